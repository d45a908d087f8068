/*
 * Runs the comparison-site feeds: runFeed drives a FeedSink through header(), product() for each
 * product it keeps, and save(), while updating a progress window and leaving out products that
 * cannot be priced. The CSV and XML sinks write the lines or elements and replace the file only
 * when saving. The file also builds quoted CSV lines and strips characters XML forbids, both with
 * an eight-units-at-a-time SSE2 path and a scalar tail. The rest reads feeds.conf and fetches
 * product rows for the column generators.
 */
#include "core/feeds/feedframe.h"

#include "core/base/settingsfile.h"
#include "core/base/textcase.h"
#include "core/db/connection.h"
#include "core/export/exportfile.h"
#include "core/export/exportoutput.h"
#include "core/export/idlists.h"
#include "core/export/exportprogress.h"
#include "core/export/productfields.h"
#include "core/export/exportrun.h"
#include "core/seams/context.h"
#include "core/seams/errorreport.h"
#include "core/seams/prompter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cmath>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

using namespace Qt::StringLiterals;

namespace vornelda {

QString feedCaption(const QString& type, const QString& site)
{
    // Only the site is upper-cased, so "hu" gives "... :: Site: HU)".
    return u":: EXPORT :: Progress windows (Type: "_s + type + u" :: Site: "_s + upperAscii(site) + QLatin1Char(')');
}

void runFeed(ExportRun& run, const QStringList& callerIds, const QString& site, const OutputRules& rules,
             const FeedFrame& frame, FeedSink& sink)
{
    // An empty list returns before header(), so no file is opened and the previous one stays.
    if (callerIds.isEmpty())
        return;
    const bool longCaption = !frame.type.isEmpty();
    // The caption without its closing bracket: the per-product form continues it.
    const QString captionStem = longCaption
        ? u":: EXPORT :: Progress windows (Type: "_s + frame.type + u" :: Site: "_s + upperAscii(site)
        : QString();
    ExportProgress progress(run.context().progress(),
                            longCaption ? captionStem + QLatin1Char(')') : frame.fixedCaption);
    QElapsedTimer clock;
    clock.start();
    // The keep-alive lambda captures the local progress window by reference. The guard below
    // clears it on every exit, exceptions included, so the run never calls into a window that no
    // longer exists.
    run.setKeepAlive([&progress] { progress.keepAlive(); });
    struct KeepAliveReset {
        ExportRun& run;
        ~KeepAliveReset() { run.setKeepAlive({}); }
    } reset{run};

    sink.header();

    // The filter runs after header(): when no product is published, the loop is skipped and save()
    // writes a file holding only the header line or root element.
    const QStringList ids = rules.publishedOnly ? keepPublished(run, callerIds) : callerIds;

    progress.log(frame.startLine);
    LeftOutProducts leftOut;
    const qsizetype n = ids.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QString& id = ids[i];
        // The percentage is rounded from the count done. For example, with n = 3 it shows 33, 67
        // and 100.
        progress.window().setPercent(int(std::lround(double(i + 1) / double(n) * 100.0)));
        if (longCaption) {
            const qint64 elapsed = clock.elapsed();
            // The estimate is the average time per product times n, minus the time already spent.
            // For example, 4 of 10 products in 8000 ms gives 10 × 2000 − 8000 = 12000 ms left.
            const qint64 remaining = qint64(double(n) * (double(elapsed) / double(i + 1))) - elapsed;
            progress.window().setTitle(captionStem + u") "_s + QString::number(i + 1) + u" of "_s
                                       + QString::number(n) + u" | Time elapsed: "_s + formatRunTime(elapsed)
                                       + u" - ETA: "_s + formatRunTime(remaining));
        }
        // Products reserved for Grando are skipped silently here, with no log line and no mention
        // in the report.
        if (!(rules.leavesOutOnlyForGrando && IsOnlyForGrando(run, id))) {
            // An empty reason means every PriceUse of the frame could price the product. Otherwise
            // leftOut logs the product now and reports it after saving.
            const QString unpriced = unpricedReason(run.prices(), id, site, frame.prices);
            if (!unpriced.isEmpty()) {
                leftOut.leaveOut(progress, id, unpriced);
            } else {
                progress.log(frame.productLine + id);
                sink.product(id);
            }
        }
        // Called for skipped products as well, so a long run of left-out products still keeps the
        // window alive.
        progress.keepAlive();
    }
    sink.save(progress);
    // The report is reached only after save() succeeds, and it names just the file name, not the
    // full path.
    leftOut.report(run.prompter(), QFileInfo(sink.path()).fileName());
}

CsvFeedSink::CsvFeedSink(ExportRun& run, QString path, QString headerLine,
                         std::function<QString(const QString& id)> line)
    : m_run(run), m_path(std::move(path)), m_headerLine(std::move(headerLine)), m_line(std::move(line))
{
}

CsvFeedSink::~CsvFeedSink() = default;

void CsvFeedSink::header()
{
    // A fresh ExportFile is made on each header() call and tied to the run's staging folders, so
    // save() may stage the file rather than replace it directly.
    m_file = std::make_unique<ExportFile>(m_path, m_run.staging());
    if (!m_file->open())
        throw ExportWriteError(m_path, m_file->errorString());
    if (!m_headerLine.isEmpty())
        m_file->writeLine(m_headerLine);
}

void CsvFeedSink::product(const QString& id)
{
    // m_file exists only between header() and save(), so product() must be called in that window.
    m_file->writeLine(m_line(id));
}

void CsvFeedSink::save(ExportProgress&)
{
    if (!m_file->commit())
        throw ExportWriteError(m_path, m_file->errorString());
    // Releasing the file leaves the sink holding nothing after save().
    m_file.reset();
}

XmlFeedSink::XmlFeedSink(ExportRun& run, QString site, QString path, QString root, QString savingLine)
    : m_run(run), m_site(std::move(site)), m_xml(std::move(path)), m_root(std::move(root)),
      m_savingLine(std::move(savingLine))
{
}

void XmlFeedSink::header()
{
    m_xml.open();
    // open() has already written the declaration line, so the root tag comes second.
    m_xml.markupLine(u"<"_s + m_root + u">"_s);
}

void XmlFeedSink::save(ExportProgress& progress)
{
    progress.log(m_savingLine);
    m_xml.markupLine(u"</"_s + m_root + u">"_s);
    m_xml.commit(m_run.staging());
    progress.window().setPercent(100);
    // The count builds up over every value that passed through FeedXmlFile::allowed() during the
    // run.
    if (m_xml.removedCharacters() > 0)
        progress.log(QString::number(m_xml.removedCharacters()) + u" characters that XML does not allow were left out of "_s
                     + QFileInfo(m_xml.path()).fileName());
}

QString feedFilePath(ExportRun& run, const QString& shop, const QString& fileName)
{
    // ensureExportFolder gives the shop's folder, and the file name is joined to it.
    return QDir(ensureExportFolder(run.context().applicationpath, shop)).filePath(fileName);
}

QString feedFieldSql(const QString& columns, const QString& id)
{
    // The id is quoted with sqlQuote before it is placed in the statement.
    return u"SELECT "_s + columns + u" FROM laptop_adatbazis WHERE id="_s + sqlQuote(id) + QLatin1Char(';');
}

std::optional<ProductRecord> feedProduct(ExportRun& run, const QString& id, const QString& sql,
                                         bool withServerMessage)
{
    try {
        // The row itself comes from the run's product source; `sql` is used only as the text of
        // the error message.
        return run.products().product(id);
    } catch (const SqlError& e) {
        if (withServerMessage)
            Exception_Found(run.prompter(), sql, e.message());
        else
            Exception_Found_Short(run.prompter(), sql);
        return std::nullopt;
    }
}


namespace {
// Copies `size` code units from `in` to `out` with each `unit` written twice; returns the end
// of what was written. Eight code units at a time where the processor offers it: each block
// is stored whole and only as much of it kept as comes before the first `unit` in it, so the
// stores stay within the copy's own room.
QChar* copyDoubling(const QChar* in, qsizetype size, QChar* out, char16_t unit)
{
    qsizetype i = 0;
#ifdef __SSE2__
    // The unit is copied into all eight 16-bit lanes so one compare tests a whole block.
    const __m128i wanted = _mm_set1_epi16(short(unit));
    while (i + 8 <= size) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        // movemask gives two bits per 16-bit lane, so a match in lane k sets bits 2k and 2k+1.
        const int found = _mm_movemask_epi8(_mm_cmpeq_epi16(units, wanted));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), units);
        if (found == 0) {
            i += 8;
            out += 8;
            continue;
        }
        // For example, a quote in lane 3 makes bit 6 the lowest set bit, so upTo = 6/2 + 1 = 4:
        // three units plus the quote are kept, then the quote is written once more.
        const int upTo = __builtin_ctz(found) / 2 + 1; // through the first `unit` of the eight
        // The input moves on only by upTo, so the rest of the block is loaded again on the next
        // pass.
        i += upTo;
        out += upTo;
        *out++ = QChar(unit);
    }
#endif
    // Handles the last fewer-than-eight units, or the whole input when SSE2 is missing.
    for (; i < size; ++i) {
        *out++ = in[i];
        if (in[i].unicode() == unit)
            *out++ = in[i];
    }
    return out;
}
} // namespace

QString csvFeedLine(const QStringList& values)
{
    // An empty list gives an empty line, not a pair of quotes.
    if (values.isEmpty())
        return QString();
    // Every value in quotes, each quote in it doubled, commas between: the line is written
    // into room for the most it can take, then cut to what it took.
    qsizetype most = values.size() * 3 - 1;
    for (const QString& v : values)
        most += 2 * v.size();
    // The buffer starts uninitialized; only the part actually written survives the truncate below.
    QString line(most, Qt::Uninitialized);
    QChar* out = line.data();
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            *out++ = QLatin1Char(',');
        *out++ = QLatin1Char('"');
        out = copyDoubling(values[i].constData(), values[i].size(), out, u'"');
        *out++ = QLatin1Char('"');
    }
    line.truncate(out - line.constData());
    return line;
}

QString FeedSettings::fileName()
{
    return u"feeds.conf"_s;
}

FeedSettings FeedSettings::read(const QString& applicationpath)
{
    FeedSettings settings;
    // The seller's marketplace account; an installation puts its own in feeds.conf.
    settings.vateraSellerId = u"0"_s;
    settings.vateraShippingTemplateId = u"0"_s;
    // Keys other than the three tested here are ignored.
    for (const auto& [key, value] : readSettingsFile(QDir(applicationpath).filePath(fileName()))) {
        if (key == QLatin1String("olcsobbat_converter"))
            settings.olcsobbatConverter = value;
        else if (key == QLatin1String("vatera_seller_id"))
            settings.vateraSellerId = value;
        else if (key == QLatin1String("vatera_shipping_template_id"))
            settings.vateraShippingTemplateId = value;
    }
    return settings;
}

namespace {
bool allowedInXml(char32_t c)
{
    // These are the XML 1.0 Char ranges. They exclude the surrogate block, U+FFFE, U+FFFF and
    // controls below 0x20 other than tab, LF and CR.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// The first code unit at or after `from` outside U+0020..U+D7FF (what XML always allows), or
// `size`: eight code units at a time where the processor offers it.
qsizetype plainRunEnd(const QChar* data, qsizetype from, qsizetype size)
{
    qsizetype i = from;
#ifdef __SSE2__
    // c - 0x20 < 0xD7E0 as unsigned numbers, compared as signed ones with the top bit flipped.
    const __m128i low = _mm_set1_epi16(0x20);
    const __m128i top = _mm_set1_epi16(short(0x8000));
    const __m128i limit = _mm_set1_epi16(short(0xD7E0 - 0x8000));
    for (; i + 8 <= size; i += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        // For example, unit 0x41 becomes 0x21, then 0x8021 after the flip, which as a signed
        // number is below 0x57E0 and so counts as inside. Unit 0x1F becomes 0xFFFF, then 0x7FFF
        // after the flip, which is above 0x57E0 and so counts as outside.
        const __m128i inside = _mm_cmplt_epi16(_mm_xor_si128(_mm_sub_epi16(units, low), top), limit);
        // When any lane is outside, the scalar loop below finds the exact unit within the block.
        if (_mm_movemask_epi8(inside) != 0xFFFF)
            break;
    }
#endif
    while (i < size && data[i].unicode() >= 0x20 && data[i].unicode() < 0xD800)
        ++i;
    return i;
}
} // namespace

QString xmlAllowedText(const QString& text, qsizetype* removed)
{
    const qsizetype size = text.size();
    const QChar* data = text.constData();
    qsizetype i = 0;
    // Most values need nothing removed: find the first character that must go.
    for (; i < size; ++i) {
        // Units that are always allowed are skipped in bulk; the checks below handle only what
        // falls outside that range.
        i = plainRunEnd(data, i, size);
        if (i == size)
            break;
        const char16_t c = data[i].unicode();
        // A high surrogate followed by a low one is a valid pair and is passed over as two units.
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(data[i + 1].unicode())) {
            ++i;
            continue;
        }
        // An unpaired surrogate or a forbidden character ends the scan; i is then where copying
        // must start.
        if (!allowedInXml(c) || QChar::isSurrogate(c))
            break;
    }
    // When nothing must go, the original string is returned and `removed` is left unchanged.
    if (i == size)
        return text;
    QString result;
    result.reserve(size);
    // Everything before i is known to be allowed and is copied in one append.
    result.append(data, i);
    qsizetype dropped = 0;
    for (; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(data[i + 1].unicode())) {
            result.append(data[i]);
            result.append(data[i + 1]);
            ++i;
        } else if (!QChar::isSurrogate(c) && allowedInXml(c)) {
            result.append(data[i]);
        } else {
            // Each dropped code unit counts once, so an unpaired surrogate adds 1.
            ++dropped;
        }
    }
    // The count is added rather than assigned, so one counter can total many values.
    if (removed)
        *removed += dropped;
    return result;
}

} // namespace vornelda
