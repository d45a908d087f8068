/*
 * Produces the olcsobbat feed: a workbook olcsobbat.xlsx with ten columns per product, most of
 * them borrowed from the Árukeresõ generators. OlcsobbatFeed::write builds an OlcsobbatSheet sink
 * and a FeedFrame and hands both to runFeed. The sink's overrides open the sheet with its header
 * row, add one row per product from Generate_Olcsobbat_line and save the sheet. On save the
 * workbook is committed and then passed to an external converter program configured in the feed
 * settings. The converter runs at once when there is no staging folder, otherwise after the staged
 * files have replaced the previous ones.
 */
#include "core/feeds/hufeeds.h"

#include "core/base/textcase.h"
#include "core/export/exportfile.h"
#include "core/export/exportfolders.h"
#include "core/export/exportprogress.h"
#include "core/export/exportrun.h"
#include "core/export/productfields.h"
#include "core/feeds/arukereso.h"
#include "core/feeds/feedframe.h"
#include "core/feeds/xlsxsheet.h"
#include "core/seams/context.h"
#include "core/shopexport/filters.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace vornelda {

// The order must match the fields array in Generate_Olcsobbat_line, one name per generator.
const QStringList& olcsobbatHeaderNames()
{
    static const QStringList names = {u"category"_s,   u"manufacturer"_s, u"name"_s,       u"id"_s,
                                      u"describe"_s,   u"properties"_s,   u"urlsite"_s,    u"urlpicture"_s,
                                      u"grossprice"_s, u"warranty"_s};
    return names;
}

// Every product gets the same category; the run, id and site are not read.
QString Generate_Olcsobbat_category(ExportRun&, const QString&, const QString&)
{
    return u"Számítógép/Komplett Számítógépek/Notebook"_s;
}

QString Generate_Olcsobbat_manufacturer(ExportRun& run, const QString& id, const QString& site)
{
    return Generate_Arukereso_manufacturer(run, id, site);
}

QString Generate_Olcsobbat_name(ExportRun& run, const QString& id, const QString&)
{
    // Reads only the tipusmegnevezes field. When no product row is found the name is empty;
    // otherwise surrounding blanks are trimmed.
    const auto row = feedProduct(run, id, feedFieldSql(u"tipusmegnevezes"_s, id));
    return row ? trimBlanks(row->value(u"tipusmegnevezes"_s)) : QString();
}

QString Generate_Olcsobbat_id(ExportRun& run, const QString& id, const QString& site)
{
    return Generate_product_sku(run, id, site);
}

QString Generate_Olcsobbat_describe(ExportRun& run, const QString& id, const QString& site)
{
    // The describe column takes the Árukeresõ name, not its description.
    return Generate_Arukereso_name(run, id, site);
}

QString Generate_Olcsobbat_properties(ExportRun&, const QString&, const QString&)
{
    return QString();
}

QString Generate_Olcsobbat_urlsite(ExportRun& run, const QString& id, const QString& site)
{
    return feedProductAddress(run, id, site, u"olcsobbat"_s);
}

QString Generate_Olcsobbat_urlpicture(ExportRun& run, const QString& id, const QString& site)
{
    return Generate_Arukereso_image_url(run, id, site);
}

QString Generate_Olcsobbat_grossprice(ExportRun& run, const QString& id, const QString& site)
{
    return Generate_Arukereso_price(run, id, site);
}

QString Generate_Olcsobbat_warranty(ExportRun& run, const QString& id, const QString& site)
{
    // Drops " hónap" in any letter case, so "24 Hónap" becomes "24".
    return replaceIgnoreCase(Generate_Filter_jotallas(run, id, site), u" hónap"_s, QString());
}

QStringList Generate_Olcsobbat_line(ExportRun& run, const QString& id, const QString& site)
{
    using Field = QString (*)(ExportRun&, const QString&, const QString&);
    // The generators run in header order, and a function-pointer table keeps one call site for all
    // ten.
    static const Field fields[] = {Generate_Olcsobbat_category,   Generate_Olcsobbat_manufacturer,
                                   Generate_Olcsobbat_name,       Generate_Olcsobbat_id,
                                   Generate_Olcsobbat_describe,   Generate_Olcsobbat_properties,
                                   Generate_Olcsobbat_urlsite,    Generate_Olcsobbat_urlpicture,
                                   Generate_Olcsobbat_grossprice, Generate_Olcsobbat_warranty};
    QStringList row;
    row.reserve(std::size(fields));
    for (Field field : fields) {
        row.append(field(run, id, site));
        // keepAlive after every field lets the interface respond while a product's lookups run.
        run.keepAlive();
    }
    return row;
}

namespace {

// Hands the workbook to the configured converter and waits for it, keeping the interface
// alive. Without a converter the step is skipped and says so; the workbook stays.
void runConverter(const QString& applicationpath, ExportProgress& progress, const QString& workbook)
{
    // The settings file is read on each call, so a converter configured between runs takes effect
    // without a restart.
    const FeedSettings settings = FeedSettings::read(applicationpath);
    if (settings.olcsobbatConverter.isEmpty()) {
        progress.log(u"No converter is configured (olcsobbat_converter in "_s + FeedSettings::fileName()
                     + u"); the workbook stays as "_s + workbook);
        return;
    }
    QString program = settings.olcsobbatConverter;
    // A relative path with a directory part, such as "tools/conv", is resolved against
    // applicationpath. A bare program name is left for QProcess to look up.
    if (QFileInfo(program).isRelative() && program.contains(QLatin1Char('/')))
        program = QDir(applicationpath).filePath(program);
    QProcess process;
    // Nothing reads the converter's output. Its errors go to the parent's error stream and its
    // standard output goes to the null device.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    // The converter receives the workbook path, the application path and the feed key, in that
    // order.
    process.start(program, {workbook, applicationpath, u"olcsobbat"_s});
    if (!process.waitForStarted()) {
        progress.log(u"The converter could not be started: "_s + program + u" ("_s + process.errorString()
                     + QLatin1Char(')'));
        return;
    }
    // The loop polls every 50 ms. waitForFinished also returns false for a process that is no
    // longer running, so the state check is what ends the loop in that case instead of spinning.
    while (!process.waitForFinished(50))
        if (process.state() == QProcess::NotRunning)
            break;
        else
            progress.keepAlive();
    // A crash or a non-zero exit code is only logged; the workbook is kept either way.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        progress.log(u"The converter ended with status "_s + QString::number(process.exitCode()));
}

// A feed sink that writes the olcsobbat workbook row by row and, once saved, starts the converter
// on it.
class OlcsobbatSheet : public FeedSink {
public:
    OlcsobbatSheet(ExportRun& run, const QString& site, QString path) : m_run(run), m_site(site), m_sheet(std::move(path))
    {
    }

    void header() override
    {
        // The sheet must be opened here, before the first writeRow. Product rows therefore depend
        // on header() having run first.
        m_sheet.open();
        m_sheet.writeRow(olcsobbatHeaderNames());
    }
    void product(const QString& id) override { m_sheet.writeRow(Generate_Olcsobbat_line(m_run, id, m_site)); }
    void save(ExportProgress& progress) override
    {
        progress.log(u"Saving Excel..."_s);
        ExportFolders* staging = m_run.staging();
        // The staging folder may be null, and in that case the commit gets nullptr.
        m_sheet.commit(staging);
        progress.window().setPercent(100);
        // The removed-character and shortened-cell counts come from the sheet after the commit and
        // are only logged when non-zero.
        if (m_sheet.removedCharacters() > 0)
            progress.log(QString::number(m_sheet.removedCharacters())
                         + u" characters that a workbook cannot hold were left out of olcsobbat.xlsx"_s);
        if (m_sheet.shortenedCells() > 0)
            progress.log(QString::number(m_sheet.shortenedCells())
                         + u" cells of olcsobbat.xlsx were cut to the 32767 characters a cell holds"_s);
        const QString applicationpath = m_run.context().applicationpath;
        const QString workbook = m_sheet.path();
        // Without staging the committed path is final, so the conversion runs in this call under
        // the run's progress window.
        if (!staging) {
            progress.log(u"Converting..."_s);
            runConverter(applicationpath, progress, workbook);
            return;
        }
        // The converter reads the workbook only once it has replaced the previous one, that
        // is after every file of the command was written.
        ProgressFactory& windows = m_run.context().progress();
        // The callback runs after save() has returned. It therefore copies both paths, and
        // captures only the progress factory by reference, which must still exist when the
        // replacement happens.
        staging->afterReplace([&windows, applicationpath, workbook] {
            // The conversion opens its own progress window, since the save's progress object is
            // not captured.
            ExportProgress converting(windows, u"Progress windows (filter export) ..."_s);
            converting.log(u"Converting..."_s);
            runConverter(applicationpath, converting, workbook);
        });
    }
    QString path() const override { return m_sheet.path(); }

private:
    ExportRun& m_run;
    QString m_site;
    XlsxSheetFile m_sheet;
};

} // namespace

QString OlcsobbatFeed::key() const
{
    return u"olcsobbat"_s;
}

OutputRules OlcsobbatFeed::rules() const
{
    // Only site hu is written. Unpublished products are not filtered out, unlike shopmania, and
    // the feed is ordered after arukereso and shopmania.
    return {.sites = {u"hu"_s},
            .publishedOnly = false,
            .leavesOutOnlyForGrando = true,
            .toggleScriptWhenListed = false,
            .runsAfter = {u"arukereso"_s, u"shopmania"_s}};
}

void OlcsobbatFeed::write(ExportRun& run, const QStringList& ids, const QString& site)
{
    // An empty id list returns before any sheet is created, so no file is written.
    if (ids.isEmpty())
        return;
    // The file path always uses site "hu", while the sink and runFeed get the given site.
    const QString path = feedFilePath(run, u"hu"_s, u"olcsobbat.xlsx"_s);
    OlcsobbatSheet sink(run, site, path);
    FeedFrame frame;
    frame.fixedCaption = u"Progress windows (filter export) ..."_s;
    frame.startLine = u"Export starting.."_s;
    frame.productLine = u"Exporting olcsobbat for product With ID: "_s;
    runFeed(run, ids, site, rules(), frame, sink);
}

} // namespace vornelda
