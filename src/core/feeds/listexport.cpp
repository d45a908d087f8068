/*
 * Builds a spreadsheet of the products in a list. XLSExport asks for a file name, refuses an empty
 * list and calls WriteListWorkbook. WriteListWorkbook opens the sheet inside the writeOutputs
 * callback, writes the title row and then one row per list row made by ListExportRow.
 * ListExportRow copies most cells from the list row and derives the SKU, main category, name and
 * gross price through an ExportRun that reads on its own copy of the database connection. Lock and
 * write failures reported by writeOutputs come back as ExportWriteError, which XLSExport turns
 * into a message.
 */
#include "core/feeds/listexport.h"

#include "core/catalog/productlist.h"
#include "core/db/connection.h"
#include "core/export/exportrun.h"
#include "core/export/outputwriting.h"
#include "core/export/productfields.h"
#include "core/feeds/xlsxsheet.h"
#include "core/seams/context.h"
#include "core/seams/progress.h"
#include "core/seams/prompter.h"
#include "core/shopexport/productexport.h"
#include "core/specs/renderings.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace vornelda {

const QStringList& ListExportTitles()
{
    // The order here must match the order in which ListExportRow appends its values. A title added
    // to one list and not the other shifts every later cell by one column.
    static const QStringList titles = {
        u"Sorszám"_s,         u"SKU"_s,          u"Kategória"_s,          u"Termékmegnevezés"_s,
        u"Bruttó ár"_s,       u"Processzor"_s,   u"Kijelzõ"_s,            u"Memória"_s,
        u"Merevlemez"_s,      u"Grafikus kártya"_s, u"Optikai meghajtó"_s, u"WiFi"_s,
        u"USB"_s,             u"Kártyaolvasó"_s, u"HDMI"_s,               u"VGA (D-SUB)"_s,
        u"Webkamera"_s,       u"e-SATA"_s,       u"ExpressCard"_s,        u"BlueTooth"_s,
        u"LAN"_s,             u"TV - Tuner"_s,   u"3G"_s,                 u"Ujjlenyomat olvasó"_s,
        u"Különlegességek"_s, u"Kiegészítõk"_s,  u"Cella"_s,              u"Üzemidõ"_s,
        u"Operaciós rendszer"_s, u"Garancia"_s,
    };
    return titles;
}

QStringList ListExportRow(ExportRun& run, const ListRows& rows, int row, int number)
{
    const QString id = rows.value(row, u"id"_s);
    // Reads the named column of the current list row, so each cell below names only its column
    // key.
    auto col = [&](const char* name) { return rows.value(row, QString::fromLatin1(name)); };
    // A built value "A+B" fills the Cella and Üzemidõ columns with "A" and "B". Without a '+', the
    // second column is empty, because QStringList::value gives an empty string for a missing
    // index.
    const QStringList battery = Build_Akkumulator(col("akkumulator")).split(QLatin1Char('+'));
    QStringList v;
    v.reserve(30);
    // The row number, SKU, category, name and price come first, computed for site hu.
    // kulonlegessegek, kiegeszitok and garancia are copied unchanged, and the rest go through the
    // Build helpers.
    v << QString::number(number) << Generate_product_sku(run, id, u"hu"_s) << GetMainCategory(run, id)
      << Generate_name(run, id, u"hu"_s) << Generate_price_with_tax(run, id, u"hu"_s)
      << Build_Processzor(col("processzor")) << Build_Kijelzo(col("kijelzo")) << Build_Memory(col("memoria"))
      << Build_Merevlemez(col("merevlemez")) << build_GCard(col("grafikus_kartya")) << Build(col("optikai_meghajto"))
      << Build(col("wifi")) << Build_Numbered(col("usb")) << Build(col("kartyaolvaso")) << Build(col("hdmi"))
      << Build(col("vga")) << Build_Numbered(col("webkamera")) << Build(col("esata")) << Build(col("express_card"))
      << Build(col("bluetooth")) << Build(col("lan")) << Build(col("tv")) << Build(col("3g"))
      << Build(col("ujjlenyomat_olvaso")) << col("kulonlegessegek") << col("kiegeszitok") << battery.value(0)
      << battery.value(1) << Build_Numbered(col("operacios_rendszer")) << col("garancia");
    return v;
}

QString GetFileNameForExport(Prompter& prompter, const QString& filter, const QString& initialDirectory)
{
    // The filter "*.xlsx" becomes "*.xlsx (*.xlsx)", and an empty filter passes an empty string.
    const QString dialogFilter = filter.isEmpty() ? QString() : filter + u" ("_s + filter + u")"_s;
    const std::optional<QString> chosen = prompter.chooseFile(QString(), dialogFilter, true);
    // A dismissed dialog and an answer of only blanks both give the empty string that callers read
    // as cancelled.
    if (!chosen || chosen->trimmed().isEmpty())
        return {};
    QString name = *chosen;
    // With initialDirectory "/app", the answer "list" becomes "/app/list", while an absolute
    // answer stays as typed.
    if (!initialDirectory.isEmpty() && QFileInfo(name).isRelative())
        name = QDir(initialDirectory).filePath(name);
    // "*.xlsx" gives ".xlsx" for a name typed without an extension.
    static const QRegularExpression pattern(u"^\\*(\\.[A-Za-z0-9]+)$"_s);
    const QRegularExpressionMatch m = pattern.match(filter);
    // The filter must be exactly "*." plus letters and digits. "list" with "*.xlsx" becomes
    // "list.xlsx", while "list.csv" keeps its own suffix.
    if (m.hasMatch() && QFileInfo(name).suffix().isEmpty())
        name += m.captured(1);
    return name;
}

int WriteListWorkbook(AppContext& ctx, const ListRows& rows, const QString& fileName, UntranslatedPolicy untranslated)
{
    int written = 0;
    const OutputWriteResult result = writeOutputs(ctx, nullptr, FolderLockPolicy{}, [&](ExportFolders& folders) {
        // The target's folder is locked before the sheet is opened. A refused lock shows up after
        // the call as result.lockFailed.
        folders.lockFolder(QFileInfo(fileName).absolutePath());
        XlsxSheetFile sheet(fileName);
        sheet.open();
        sheet.writeRow(ListExportTitles());
        // When the context has no connection, or its copy cannot be opened, the whole block is
        // skipped. The committed workbook then holds only the title row and the function returns
        // 0.
        std::unique_ptr<Connection> connection = ctx.connection() ? ctx.connection()->openCopy() : nullptr;
        if (connection) {
            // The ids are collected in list order, so the run is prepared for exactly the listed
            // products.
            const QStringList ids = [&] {
                QStringList l;
                for (int r = 0; r < rows.rowCount(); ++r)
                    l.append(rows.value(r, u"id"_s));
                return l;
            }();
            ExportRun run(ctx, *connection, ExportOptions{}, ids);
            // The untranslated policy is set on the run's dictionary before prepare() and before
            // any name is generated.
            run.dictionary().setPolicy(untranslated);
            run.prepare(ids);
            const auto progress = ctx.progress().open(u"export"_s, u"Export View To Excel"_s);
            const int n = rows.rowCount();
            for (int r = 0; r < n; ++r) {
                progress->keepAlive();
                sheet.writeRow(ListExportRow(run, rows, r, r + 1));
                ++written;
                // The 64-bit product keeps (r + 1) * 100 from overflowing for long lists. For
                // example, with n = 3 the steps are 33, 66 and 100. Inside the loop n is at least
                // 1, so there is no division by zero.
                progress->setPercent(static_cast<int>((r + 1) * 100LL / n));
            }
            progress->addLog(u"Finished"_s);
        }
        // The commit runs whether or not rows were written, so a title-only workbook still
        // replaces the file.
        sheet.commit(&folders);
    });
    // A lock failure is reported ahead of any write failure.
    if (result.lockFailed)
        throw ExportWriteError(fileName, result.lockMessage);
    if (!result.writeFailures.isEmpty()) {
        QString reason = result.writeFailures.join(u"; "_s);
        // The joined text loses a leading "<fileName>: " because the error already carries the
        // path. For example, "/a/x.xlsx: disk full" becomes "disk full". Only the first failure's
        // prefix is removed.
        if (reason.startsWith(fileName + u": "_s))
            reason = reason.mid(fileName.size() + 2);
        throw ExportWriteError(fileName, reason);
    }
    return written;
}

bool XLSExport(AppContext& ctx, const ListRows& rows)
{
    Prompter& prompter = ctx.prompter();
    const QString name = GetFileNameForExport(prompter, u"*.xlsx"_s, ctx.applicationpath);
    // The dialog comes before the row check, so an empty list is only refused after a name was
    // given.
    if (name.isEmpty()) {
        prompter.message(u"You have not specified a filename. Export Aborting."_s);
        return false;
    }
    if (rows.rowCount() == 0) {
        prompter.message(u"There are no records to export"_s);
        return false;
    }
    try {
        // The default policy Ask applies, and the returned row count is not used.
        WriteListWorkbook(ctx, rows, name);
    } catch (const ExportWriteError& e) {
        prompter.message(u"Writing "_s + e.path() + u" failed: "_s + e.message());
        return false;
    }
    prompter.message(u"Finished"_s);
    return true;
}

} // namespace vornelda
