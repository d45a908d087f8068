/*
 * Builds the three rate-table managers on the table-manager kit from one shared shape. rateManager
 * fills the caption, columns, grid messages and details fields, and routes both the checking and
 * the storing of typed values through the rate routines for the given table. valueField makes the
 * numeric value box the three forms share. openManager shows any description modally in a plain
 * TableManager.
 */
#include "gui/managers/ratemanagers.h"

#include "core/pricing/ratetables.h"
#include "core/seams/context.h"

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {
// The value box of the three details windows: "0" when left empty, and a value of "0"
// can't be saved.
RecordField valueField(const QString& label)
{
    RecordField field = RecordField::of(label);
    field.newValue = u"0"_s;
    // An empty box is stored as "0", which the rejected list then refuses, so a non-zero value has
    // to be typed.
    field.emptyValue = u"0"_s;
    field.rejected = {u"0"_s};
    field.number = true;
    return field;
}

// A rate table's manager: the parts in which the three windows differ.
ManagerDescription rateManager(const QString& caption, const QString& objectName, ManagedTable table,
                               const QStringList& titles, const QStringList& texts, QList<RecordField> fields)
{
    // The texts: no records (EDIT), no records (DELETE), no selection, the two questions.
    GridMessages messages;
    // texts must hold five entries in this order; a missing entry gives an empty message, since
    // value() returns an empty string past the end.
    messages.noRecords = texts.value(0);
    messages.noRecordsToDelete = texts.value(1);
    messages.noSelection = texts.value(2);
    messages.deleteQuestion = texts.value(3);
    messages.deleteAllQuestion = texts.value(4);
    ManagerDescription d;
    d.caption = caption;
    d.objectName = objectName;
    d.table = std::move(table);
    d.columns = titledColumns(titles);
    d.messages = std::move(messages);
    d.details.fields = std::move(fields);
    // The value goes through the number rule: refused with its message, or stored normalised.
    const ManagedTable& rates = d.table;
    // Runs before anything is stored; a returned message refuses the form's values, and the form
    // reopens with what was typed.
    d.refuseValues = [rates](const QStringList& typed, const QStringList& labels) {
        return refuseRateValues(rates, typed, labels);
    };
    // newRecord is passed through, so the rate routine decides whether the values are those of an
    // insert or an update.
    d.storedValues = [rates](const AppContext&, const QStringList& typed, bool newRecord) {
        return rateTableValues(rates, typed, newRecord);
    };
    return d;
}
} // namespace

ManagerDescription exchangeRatesManager()
{
    ManagerDescription d = rateManager(
        u"SET Exchange Rates"_s, u"ExchangeRateManager"_s, exchangeRatesTable(),
        {u"ID"_s, u"FROM"_s, u"TO"_s, u"VALUE"_s},
        {u"No records in database"_s, u"No records in database"_s, u"No record selected"_s,
         u"Do you want to delete the selected record?"_s, u"Empty database?"_s},
        {RecordField::of(u"FROM:"_s), RecordField::of(u"TO:"_s), valueField(u"VALUE:"_s)});
    // Only the exchange-rate form sets a message for invalid fields; the other two keep the
    // default.
    d.details.invalidMessage = u"Valamelyik mezo nem megfelelo"_s;
    return d;
}

ManagerDescription taxesManager()
{
    // Taxes has one text field and the value; the field list must match the table's value columns.
    return rateManager(u"Taxes"_s, u"TaxManager"_s, taxesTable(), {u"ID"_s, u"Country"_s, u"Value"_s},
                       {u"No records in database."_s, u"No records in database"_s, u"No record is selected"_s,
                        u"Delete record?"_s, u"Delete all records?"_s},
                       {RecordField::of(u"COUNTRY: "_s), valueField(u"VALUE (%):"_s)});
}

ManagerDescription profitMarginsManager()
{
    return rateManager(u"Profit Margins"_s, u"ProfitMarginManager"_s, profitMarginsTable(),
                       {u"ID"_s, u"FROM Country"_s, u"TO Country"_s, u"VALUE (%)"_s},
                       {u"No records in database"_s, u"No records in database"_s, u"No record is selected"_s,
                        u"Delete selected record?"_s, u"Delete all records?"_s},
                       {RecordField::of(u"FROM:"_s), RecordField::of(u"TO:"_s), valueField(u"VALUE (%): "_s)});
}

void openManager(AppContext& ctx, const ManagerDescription& description, QWidget* parent)
{
    // The manager takes its own copy of the description and exists only for the modal exec().
    TableManager manager(ctx, description, parent);
    manager.exec();
}

} // namespace vornelda::gui
