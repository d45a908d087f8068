// The record commands without a window: clone, delete, delete-all, edit --set and add --set.
// They run the editor's own load and save routines, so a typed text goes through the same
// templates and checks as in the window.
#include "cli/cli.h"

#include "core/catalog/history.h"
#include "core/catalog/record.h"
#include "core/catalog/recorddelete.h"
#include "core/catalog/recordsave.h"
#include "core/db/connection.h"
#include "core/specs/serial.h"
#include "core/specs/specformat.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::cli;

namespace {

// The FIELD=TEXT pairs of the --set options, in order.
QList<std::pair<QString, QString>> fieldSettings(Invocation& inv, const QStringList& args)
{
    // Every argument given must be --set followed by a value; anything else is a usage error, so
    // callers pass only the part after the id.
    QList<std::pair<QString, QString>> out;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] != QLatin1String("--set") || i + 1 >= args.size())
            inv.usageError();
        const QString pair = args[++i];
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        // The test eq <= 0 rejects a pair without '=' as well as one with an empty field name.
        if (eq <= 0)
            inv.usageError(u"--set takes FIELD=TEXT"_s);
        const QString field = pair.left(eq);
        // A default Record is used only to ask whether the field name exists; id is refused
        // explicitly even though Record knows it.
        Record probe;
        if (!probe.field(field) || field.compare(u"id"_s, Qt::CaseInsensitive) == 0)
            inv.usageError(u"unknown field: "_s + field + u" (fields: "_s
                           + (recordColumns().mid(1) + recordSideFields()).join(u", "_s) + u")"_s);
        // Only the first '=' splits the pair, so A=x=y sets A to "x=y"; repeated fields stay in
        // order, and the later value is applied last.
        out.append({field, pair.mid(eq + 1)});
    }
    return out;
}

// On success the outcome's id is printed on its own line; on failure ExitFailed is returned
// without any text here.
int finishSave(Invocation& inv, const SaveOutcome& outcome)
{
    if (!outcome.saved())
        return ExitFailed;
    inv.out << outcome.id << '\n';
    return ExitOk;
}

const bool registered = [] {
    registerCommand({u"clone"_s, u"ID"_s, u"copies a product with its companion rows; prints the new id"_s,
                     [](Invocation& inv) {
                         if (inv.args.size() != 1)
                             inv.usageError();
                         const QString id = inv.requireProductId(inv.args[0]);
                         Query q(*inv.ctx.connection());
                         Record record;
                         try {
                             // From here on inv.ctx.unique_id names the copy, and every failure
                             // path below deletes it so that no partial product is left behind.
                             CloneRecord(inv.ctx, q, id, record);
                             CreateDummyCompanionRows(q, inv.prompter, id, inv.ctx.unique_id);
                         } catch (const SqlError& e) {
                             DeleteWithId(q, inv.prompter, inv.ctx.unique_id);
                             throw CliExit(ExitFailed, u"The product could not be cloned: "_s + e.message());
                         } catch (const SpecFormatError& e) {
                             DeleteWithId(q, inv.prompter, inv.ctx.unique_id);
                             throw CliExit(ExitFailed, u"No serial number could be drawn: "_s + e.message());
                         }
                         Record form;
                         try {
                             // readableRecord turns the stored record into its editor form and
                             // throws on a malformed spec text.
                             form = readableRecord(record);
                         } catch (const SpecFormatError& e) {
                             DeleteWithId(q, inv.prompter, inv.ctx.unique_id);
                             throw CliExit(ExitFailed, u"A stored spec text of the product is malformed: "_s + e.message());
                         }
                         const CategoryChoice categories = LoadCategoryChoice(q, inv.prompter, record.id);
                         const SaveOutcome outcome = SaveRecord(inv.ctx, q, form, categories, SaveMode::Add);
                         // A failed save removes the half-made copy too, before finishSave reports
                         // the outcome.
                         if (!outcome.saved())
                             DeleteWithId(q, inv.prompter, inv.ctx.unique_id);
                         return finishSave(inv, outcome);
                     }});
    registerCommand({u"edit"_s, u"ID --set FIELD=TEXT [--set FIELD=TEXT ...]"_s,
                     u"changes fields of a product as the editor would; prints the id"_s, [](Invocation& inv) {
                         // An id plus at least one --set pair means three or more arguments.
                         if (inv.args.size() < 3)
                             inv.usageError();
                         // Field names are checked before the id, so a bad field is reported
                         // without touching the database.
                         const auto settings = fieldSettings(inv, inv.args.mid(1));
                         const QString id = inv.requireProductId(inv.args[0]);
                         Query q(*inv.ctx.connection());
                         Record record;
                         if (!EditRecord(q, inv.prompter, id, record))
                             throw CliExit(ExitFailed, u"The product could not be read: "_s + id);
                         Record form;
                         try {
                             form = readableRecord(record);
                         } catch (const SpecFormatError& e) {
                             throw CliExit(ExitFailed, u"A stored spec text of the product is malformed: "_s + e.message());
                         }
                         for (const auto& [field, text] : settings)
                             setRecordField(form, field, text);
                         const CategoryChoice categories = LoadCategoryChoice(q, inv.prompter, id);
                         // Someone else's change since the read is never overwritten silently.
                         QStringList changed;
                         // RecordChanges compares the stored row with record as it was read above;
                         // every field it names goes into the error, and nothing is saved.
                         for (const FieldChange& c : RecordChanges(q, inv.prompter, record))
                             changed << c.field;
                         if (!changed.isEmpty())
                             throw CliExit(ExitFailed, u"Product "_s + id + u" was changed by someone else meanwhile ("_s
                                                           + changed.join(u", "_s) + u"); nothing was saved"_s);
                         return finishSave(inv, SaveRecord(inv.ctx, q, form, categories, SaveMode::Edit));
                     }});
    registerCommand({u"add"_s, u"--set FIELD=TEXT [--set FIELD=TEXT ...]"_s,
                     u"adds a product from typed field texts; prints the new id"_s, [](Invocation& inv) {
                         // add takes no id, so every argument must be a --set pair; with no
                         // arguments the record keeps the values NewRecord gives it.
                         const auto settings = fieldSettings(inv, inv.args);
                         inv.requireConnection();
                         Query q(*inv.ctx.connection());
                         Record form;
                         try {
                             // NewRecord draws the serial number; both an SqlError and a
                             // SpecFormatError are reported as a failed draw.
                             form = NewRecord(inv.ctx);
                         } catch (const SqlError& e) {
                             throw CliExit(ExitFailed, u"No serial number could be drawn: "_s + e.message());
                         } catch (const SpecFormatError& e) {
                             throw CliExit(ExitFailed, u"No serial number could be drawn: "_s + e.message());
                         }
                         // form.id is set from inv.ctx.unique_id as it stands after NewRecord.
                         form.id = QString::number(inv.ctx.unique_id);
                         for (const auto& [field, text] : settings)
                             setRecordField(form, field, text);
                         // An empty CategoryChoice saves the new product without any category.
                         const SaveOutcome outcome = SaveRecord(inv.ctx, q, form, CategoryChoice{}, SaveMode::Add);
                         return finishSave(inv, outcome);
                     }});
    registerCommand({u"delete"_s, u"ID"_s, u"deletes a product and its side rows (asks first)"_s,
                     [](Invocation& inv) {
                         if (inv.args.size() != 1)
                             inv.usageError();
                         const QString id = inv.requireProductId(inv.args[0]);
                         // The default answer is No; declining leaves the product in place and
                         // still exits with ExitOk.
                         if (!inv.prompter.askYesNo(u"Delete Selected Record?"_s, Prompter::DefaultButton::No))
                             return ExitOk;
                         Query q(*inv.ctx.connection());
                         return DeleteRecord(q, inv.prompter, id) ? ExitOk : ExitFailed;
                     }});
    registerCommand({u"delete-all"_s, u"ID[,ID...]"_s,
                     u"empties the product table, as Delete All over the listed products does (asks first)"_s,
                     [](Invocation& inv) {
                         if (inv.args.size() != 1)
                             inv.usageError();
                         // The id list is only validated; DeleteAllRecords empties the whole table
                         // whatever ids were listed.
                         const QStringList ids = idListArgument(inv.args[0]);
                         inv.requireConnection();
                         if (ids.isEmpty()) {
                             inv.prompter.message(u"There are no records in database!"_s);
                             return ExitFailed;
                         }
                         // The returned list is not used; the call only makes sure every listed id
                         // exists before the question is asked.
                         inv.requireProductIds(ids);
                         if (!inv.prompter.askYesNo(u"Truncate DB laptop_adatbazis?"_s, Prompter::DefaultButton::No))
                             return ExitOk;
                         Query q(*inv.ctx.connection());
                         return DeleteAllRecords(q, inv.prompter) ? ExitOk : ExitFailed;
                     }});
    return true;
}();

} // namespace
