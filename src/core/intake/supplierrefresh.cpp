/*
 * Refreshes product net prices and stock flags from a supplier's CSV price list. REFRESH_ATC
 * downloads and unpacks the archive, decodes and splits each non-empty line, and hands it to
 * AtcReader. AtcReader gathers lines into batches, looks each batch's products up by
 * product_number in one statement, reads their stock flags, and applies each line to the products
 * it matched. Within a batch, every product has one shared ProductState, so later lines compare
 * against what earlier lines wrote. Counters and problems build up in the caller's RefreshResult,
 * which the final summary message reads; REFRESHAll asks first, then runs the ticked suppliers in
 * order on one query.
 */
#include "core/intake/supplierrefresh.h"

#include "core/base/conventions.h"
#include "core/base/sqlquote.h"
#include "core/catalog/markers.h"
#include "core/db/columnlimits.h"
#include "core/db/connection.h"
#include "core/db/numberrule.h"
#include "core/seams/context.h"
#include "core/seams/errorreport.h"
#include "core/seams/prompter.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QSettings>
#include <QStringDecoder>
#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// Lines held before one lookup; the lookup's CASE expression gets one branch per distinct key in
// the batch.
constexpr int kLinesPerLookup = 200;

// One line of the price list, split at ";" and trimmed.
struct PriceLine {
    QStringList fields;
    // Counts only non-empty lines, in step with result.linesRead, so refusal messages name the
    // same line as the count.
    int number = 0; // from 1, as the file counts its non-empty lines
    // Columns count from 1. A column of 0, a negative one, or one past the line's last field gives
    // an empty string, which callers treat as an empty field.
    QString field(int column) const { return column >= 1 && column <= fields.size() ? fields[column - 1] : QString(); }
};

// A product as the lookup found it, kept up to date with the changes of the run.
struct ProductState {
    QString id;
    // The uj_netto_darabar text as read, or as this run last wrote it.
    QString price;
    // Stays false unless the stock query finds the product.
    bool inStock = false;
};

// Each line is decoded on its own. Valid UTF-8 is taken as is; otherwise windows-1250 if that
// codec is available; otherwise Latin-1, which accepts every byte. A file can therefore mix
// encodings line by line.
QString decodeLine(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder central("windows-1250");
    if (central.isValid()) {
        text = central(bytes);
        if (!central.hasError())
            return text;
    }
    return QString::fromLatin1(bytes);
}

// nullopt when the normalized text does not parse as a double, so callers can tell "no number"
// from zero.
std::optional<double> number(const QString& text)
{
    bool ok = false;
    const double value = MakeValidNumericValue_save(text).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// A stock field ("12", ">10", "5+", "0") through the number rule's stock: the quantity as the
// rule stores it ("" for an empty field), or why it is refused.
NumberCheck stockQuantity(const QString& text)
{
    // Leading comparison signs and the spaces after them are dropped, and trailing '+' too: ">10"
    // becomes "10", "> = 3" becomes "3", "5+" becomes "5".
    QString t = text.trimmed();
    while (!t.isEmpty() && (t[0] == QLatin1Char('>') || t[0] == QLatin1Char('<') || t[0] == QLatin1Char('=')))
        t = t.mid(1).trimmed();
    while (t.endsWith(QLatin1Char('+')))
        t.chop(1);
    // Nothing left means the empty check that stands for an empty field, so the product's stock
    // flag is left alone.
    if (t.isEmpty())
        return {};
    return checkNumber({NumberKind::Stock, u"készlet"_s, 1, nullptr}, t);
}

// Holds references to the caller's query, options, settings and result, so it must not outlive
// them. m_changed spans the whole run, so a product changed in several batches is counted once in
// productsChanged.
class AtcReader {
public:
    AtcReader(AppContext& ctx, Query& query, const RefreshOptions& options, const AtcSettings& settings,
              RefreshResult& result)
        : m_ctx(ctx), m_query(query), m_options(options), m_settings(settings), m_result(result)
    {
    }

    // Flushes when the batch is full; the caller must call flush() once more after the last line
    // to process the remainder.
    void add(PriceLine line)
    {
        m_lines.append(std::move(line));
        if (m_lines.size() >= kLinesPerLookup)
            flush();
    }
    void flush();

private:
    // The part numbers a line is looked up by: the configured column, or every field.
    QStringList keysOf(const PriceLine& line) const
    {
        // With a part column, only that field is a key; an empty part gives no key, so the line
        // can match nothing.
        if (m_settings.partColumn > 0) {
            const QString part = line.field(m_settings.partColumn);
            return part.isEmpty() ? QStringList() : QStringList{part};
        }
        // Without a part column, every non-empty field is tried as a part number. Such matches are
        // only counted, because flush() calls apply() only when a part column is set.
        QStringList keys;
        for (const QString& f : line.fields)
            if (!f.isEmpty())
                keys.append(f);
        return keys;
    }
    void apply(const PriceLine& line, QVector<ProductState*>& products);

    AppContext& m_ctx;
    Query& m_query;
    const RefreshOptions& m_options;
    const AtcSettings& m_settings;
    RefreshResult& m_result;
    QVector<PriceLine> m_lines;
    QSet<QString> m_changed;
};

void AtcReader::flush()
{
    if (m_lines.isEmpty())
        return;
    // Keys are made unique across the batch. Each key's position becomes the number the CASE
    // returns for it.
    QStringList keys;
    QHash<QString, int> keyIndex;
    for (const PriceLine& line : m_lines)
        for (const QString& k : keysOf(line))
            if (!keyIndex.contains(k)) {
                keyIndex.insert(k, int(keys.size()));
                keys.append(k);
            }
    // One lookup for the batch; the server says which part number each product matched.
    QHash<int, QVector<ProductState>> found;
    if (!keys.isEmpty()) {
        // For example, keys "A1" and "B2" give CASE WHEN product_number='A1' THEN 0 WHEN
        // product_number='B2' THEN 1 END, so each returned row says which key matched it.
        QString cases = u"CASE"_s;
        for (int i = 0; i < keys.size(); ++i)
            cases += u" WHEN product_number="_s + sqlQuote(keys[i]) + u" THEN "_s + QString::number(i);
        cases += u" END"_s;
        const QString sql = u"SELECT "_s + cases + u" AS n, id, published, uj_netto_darabar FROM laptop_adatbazis "
                                                   "WHERE product_number IN ("_s
            + sqlQuoteList(keys) + u");"_s;
        try {
            m_query.exec(sql);
            for (m_query.first(); !m_query.eof(); m_query.next())
                found[m_query.value(0).toInt()].append(
                    {m_query.value(u"id"_s), m_query.value(u"uj_netto_darabar"_s), false});
        } catch (const SqlError&) {
            ++m_result.failedStatements;
            m_ctx.prompter().message(u"Error in Query:\r\r"_s + sql);
        }
    }
    // The stock flags of the products found, when they may change.
    if (m_settings.partColumn > 0 && m_settings.stockColumn > 0 && m_options.availability && !found.isEmpty()) {
        QStringList ids;
        for (const auto& products : std::as_const(found))
            for (const ProductState& p : products)
                ids.append(p.id);
        // A product counts as in stock when it has any product_raktaron row of type '0'. DISTINCT
        // plus the set covers products with several such rows.
        const QString sql = u"SELECT DISTINCT prod_rak_product_id FROM product_raktaron WHERE "
                            "prod_rak_product_type_id='0' AND prod_rak_product_id IN ("_s
            + sqlQuoteList(ids) + u");"_s;
        try {
            m_query.exec(sql);
            QSet<QString> inStock;
            for (m_query.first(); !m_query.eof(); m_query.next())
                inStock.insert(m_query.value(0).trimmed());
            for (auto& products : found)
                for (ProductState& p : products)
                    p.inStock = inStock.contains(p.id);
        } catch (const SqlError&) {
            ++m_result.failedStatements;
            m_ctx.prompter().message(u"Error in Query:\r\r"_s + sql);
        }
    }
    // Every product keeps one state for the batch, so a later line sees an earlier change.
    QHash<QString, ProductState*> byId;
    for (auto& products : found)
        for (ProductState& p : products)
            if (!byId.contains(p.id))
                byId.insert(p.id, &p);
    for (const PriceLine& line : std::as_const(m_lines)) {
        // found.value() returns a copy, so each matched product's shared state is fetched through
        // byId by id. No product is added twice for one line.
        QVector<ProductState*> products;
        for (const QString& k : keysOf(line))
            for (const ProductState& p : found.value(keyIndex.value(k)))
                if (ProductState* state = byId.value(p.id); state && !products.contains(state))
                    products.append(state);
        // Unmatched lines are neither counted nor applied.
        if (products.isEmpty())
            continue;
        ++m_result.linesMatched;
        if (m_settings.partColumn > 0)
            apply(line, products);
    }
    // Empties the batch for the next lines; productsChanged is refreshed from the run-wide set
    // after every batch.
    m_lines.clear();
    m_result.productsChanged = int(m_changed.size());
}

void AtcReader::apply(const PriceLine& line, QVector<ProductState*>& products)
{
    Prompter& prompter = m_ctx.prompter();
    // A price or quantity that is no number its field can hold is reported, and the line is
    // skipped: nothing of it is written.
    const auto skipLine = [&](const QString& refusal) {
        // Recorded as "ATC line N (part) skipped: reason".
        m_result.problems.append(u"ATC line "_s + QString::number(line.number) + u" ("_s
                                 + line.field(m_settings.partColumn) + u") skipped: "_s + refusal);
    };
    std::optional<double> price;
    QString priceText;
    if (m_options.prices && m_settings.priceColumn > 0) {
        // A price list's empty or zero price means "no price", never a free product.
        if (!line.field(m_settings.priceColumn).isEmpty()) {
            const std::optional<NumberField> field =
                productNumberField(columnLimits(m_query.connection()), u"uj_netto_darabar"_s);
            // Checked against the database column's number rule. A refusal skips the whole line
            // before any write, stock included.
            const NumberCheck checked = checkNumber(*field, line.field(m_settings.priceColumn));
            if (!checked.accepted())
                return skipLine(checked.refusal);
            // The checked text is what gets written; its numeric value is used only for
            // comparison.
            priceText = checked.value;
            price = number(priceText);
        }
        // Zero or a negative price means no price update; for example, "0" gives no UPDATE.
        if (price && *price <= 0)
            price.reset();
    }
    std::optional<bool> inStock;
    if (m_options.availability && m_settings.stockColumn > 0) {
        const NumberCheck stock = stockQuantity(line.field(m_settings.stockColumn));
        if (!stock.accepted())
            return skipLine(stock.refusal);
        if (!stock.value.isEmpty())
            inStock = stock.value != QLatin1String("0");
    }
    for (ProductState* p : products) {
        if (price) {
            // The comparison is numeric, so a stored "100.00" against a listed "100" gives no
            // UPDATE. A stored price that does not parse is always overwritten.
            const auto current = number(p->price);
            if (!current || *current != *price) {
                const QString sql = u"UPDATE laptop_adatbazis SET uj_netto_darabar="_s + sqlQuote(priceText)
                    + u" WHERE id="_s + sqlQuote(p->id) + u";"_s;
                try {
                    // The state and counters change only when both the UPDATE and AddToMarkerA
                    // succeed. Otherwise the failure is counted and reported through
                    // Exception_Found.
                    m_query.exec(sql);
                    AddToMarkerA(m_query, prompter, p->id);
                    p->price = priceText;
                    ++m_result.pricesChanged;
                    m_changed.insert(p->id);
                } catch (const SqlError& e) {
                    ++m_result.failedStatements;
                    Exception_Found(prompter, e);
                }
            }
        }
        // Acts only on a real flip of the flag. A product flipped twice in one run adds two stock
        // changes but is counted once among the changed products.
        if (inStock && *inStock != p->inStock) {
            ChangeRaktaron(m_query, prompter, QString(), p->id, *inStock ? u"1"_s : u"0"_s);
            p->inStock = *inStock;
            ++m_result.stockChanged;
            m_changed.insert(p->id);
        }
    }
}

} // namespace

// A missing file gives the defaults of AtcSettings. Negative columns become 0, which means unused.
AtcSettings ReadAtcSettings(const QString& applicationpath)
{
    AtcSettings s;
    const QString path = applicationpath + QString::fromUtf16(kSupplierSettingsFile);
    if (!QFile::exists(path))
        return s;
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(u"ATC"_s);
    s.url = file.value(u"url"_s).toString().trimmed();
    s.partColumn = std::max(0, file.value(u"part_column"_s, 0).toInt());
    s.priceColumn = std::max(0, file.value(u"price_column"_s, 0).toInt());
    s.stockColumn = std::max(0, file.value(u"stock_column"_s, 0).toInt());
    // Clamped to 1..30 seconds: 45 gives 30000 ms, and 0 or a non-number gives 1000 ms.
    const int seconds = file.value(u"timeout_seconds"_s, 30).toInt();
    s.timeoutMs = std::clamp(seconds, 1, 30) * 1000;
    bool ok = false;
    const qint64 megabytes = file.value(u"max_download_mb"_s, kDownloadLimitMb).toLongLong(&ok);
    // A non-number or a value below 1 falls back to kDownloadLimitMb; values above 1048576 are
    // capped. For example, 200 gives 209715200 bytes.
    s.maxDownloadBytes = (ok && megabytes >= 1 ? std::min<qint64>(megabytes, 1 << 20) : kDownloadLimitMb) * 1024 * 1024;
    return s;
}

// Needs exactly three comma-separated items. "1,,6" sets part 1, price 0 and stock 6; "1,4",
// "a,2,3" and "-1,2,3" fail. The settings are assigned only after all three items parse, so a
// failure leaves them untouched.
bool ParseAtcColumns(const QString& text, AtcSettings& settings)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 3)
        return false;
    int columns[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const QString p = parts[i].trimmed();
        if (p.isEmpty())
            continue;
        bool ok = false;
        columns[i] = p.toInt(&ok);
        if (!ok || columns[i] < 0)
            return false;
    }
    settings.partColumn = columns[0];
    settings.priceColumn = columns[1];
    settings.stockColumn = columns[2];
    return true;
}

RefreshResult REFRESH_AGEM(Query&)
{
    // A default result, whose status is NotRun.
    return {};
}

RefreshResult REFRESH_eDSystem(Query&)
{
    return {};
}

RefreshResult REFRESH_Asbis(Query&)
{
    return {};
}

namespace {
// A download limit as the settings give it: whole megabytes, else bytes.
QString sizeText(qint64 bytes)
{
    // For example, 209715200 gives "200 MB" and 1000 gives "1000 bytes".
    constexpr qint64 megabyte = 1024 * 1024;
    return bytes % megabyte == 0 ? QString::number(bytes / megabyte) + u" MB"_s : QString::number(bytes) + u" bytes"_s;
}

} // namespace

RefreshResult REFRESH_ATC(AppContext& ctx, Query& query, const RefreshOptions& options, const AtcSettings& settings)
{
    RefreshResult result;
    Prompter& prompter = ctx.prompter();
    const QString app = ctx.applicationpath;
    // Without an address, nothing is downloaded and the result reports DownloadFailed.
    if (settings.url.isEmpty()) {
        result.status = RefreshResult::Status::DownloadFailed;
        prompter.message(u"No download address is set for ATC: add url= to the [ATC] section of "_s
                         + QString::fromUtf16(kSupplierSettingsFile) + u" in "_s + app);
        return result;
    }
    bool tooLarge = false;
    // tooLarge tells the size-limit failure apart from the others, so the message can name
    // max_download_mb.
    if (!Download_File(app, settings.url, u"atc.zip"_s, settings.timeoutMs, settings.maxDownloadBytes, &tooLarge)) {
        result.status = RefreshResult::Status::DownloadFailed;
        if (tooLarge)
            prompter.message(u"Can't download: \r\r"_s + settings.url + u"\r\rThe file is larger than "_s
                             + sizeText(settings.maxDownloadBytes) + u", the limit set by max_download_mb in "_s
                             + QString::fromUtf16(kSupplierSettingsFile) + u"."_s);
        else
            prompter.message(u"Can't download: \r\r"_s + settings.url + u"\r\rMaybe network is down?"_s);
        return result;
    }
    result.csvPath = UnpackZip(app + u"atc.zip"_s, app, true, &result.problems);
    // An empty path means no CSV file came out; the problems, if any, say why.
    if (result.csvPath.isEmpty()) {
        result.status = RefreshResult::Status::NoCsv;
        // An archive that could not be read is worth saying; one without a CSV file ends quietly.
        if (!result.problems.isEmpty())
            prompter.message(GenerateOutputMessageFromList(QStringList{u"ATC: no price list came out of the archive."_s}
                                                           + result.problems));
        return result;
    }
    // Set before the file opens, so a CSV that cannot be opened still reports Read, with zero
    // lines.
    result.status = RefreshResult::Status::Read;
    QFile csv(result.csvPath);
    if (!csv.open(QIODevice::ReadOnly)) {
        prompter.message(u"Can't read "_s + result.csvPath);
        return result;
    }
    AtcReader reader(ctx, query, options, settings, result);
    bool first = true;
    while (!csv.atEnd()) {
        QByteArray bytes = csv.readLine();
        // The UTF-8 byte order mark is removed from the first line only.
        if (first && bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        first = false;
        // Strips both CR and LF, so CRLF and LF files split alike.
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        // Blank and whitespace-only lines are not counted, so line numbers count non-empty lines
        // only.
        if (bytes.trimmed().isEmpty())
            continue;
        ++result.linesRead;
        PriceLine line;
        line.number = result.linesRead;
        for (const QString& f : StringExtract(decodeLine(bytes), QLatin1Char(';')))
            line.fields.append(f.trimmed());
        reader.add(std::move(line));
    }
    // Processes the last, partial batch.
    reader.flush();

    QStringList summary{u"ATC price list: "_s + result.csvPath,
                        u"Lines read: "_s + QString::number(result.linesRead),
                        u"Lines matched: "_s + QString::number(result.linesMatched),
                        u"Products changed: "_s + QString::number(result.productsChanged)};
    // Without a part column the summary says nothing changed. The change counts are listed only
    // when some product changed.
    if (settings.partColumn <= 0)
        summary.append(u"No part number column is set for ATC in "_s + QString::fromUtf16(kSupplierSettingsFile)
                       + u": nothing was changed."_s);
    else if (result.productsChanged > 0)
        summary.append(u"New net prices: "_s + QString::number(result.pricesChanged) + u", stock changes: "_s
                       + QString::number(result.stockChanged));
    summary += result.problems;
    prompter.message(GenerateOutputMessageFromList(summary));
    return result;
}

RefreshResult REFRESHAll(AppContext& ctx, const RefreshOptions& options, const AtcSettings& settings)
{
    // No, or no main connection, gives a default result without running anything.
    if (!ctx.prompter().askYesNo(u"Proceed With REFRESH?"_s))
        return {};
    if (!ctx.connection())
        return {};
    Query query(*ctx.connection());
    RefreshResult atc;
    if (options.agem)
        REFRESH_AGEM(query);
    if (options.atc)
        atc = REFRESH_ATC(ctx, query, options, settings);
    if (options.edSystem)
        REFRESH_eDSystem(query);
    if (options.asbis)
        REFRESH_Asbis(query);
    // Only the ATC result comes back; the other routines' results are dropped.
    return atc;
}

} // namespace vornelda
