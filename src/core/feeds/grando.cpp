/*
 * Builds the Grando XML feed: ten column values per product, several borrowed from the Árukereső
 * generators, each written as a CDATA element of a <product> under <products>, followed by a fixed
 * status element. GrandoLookups answers the Ultrabook test, either from a set of ids loaded once
 * when the run is cached or with one query per product. The category code comes from a brand table
 * matched against the manufacturer, the main category (the kind) and the third category (the
 * series). Both prices are raised by 4% and made to end in "90", and the price is raised to the
 * discount price if it falls below it.
 */
#include "core/feeds/grando.h"

#include "core/export/idlists.h"

#include "core/base/conventions.h"
#include "core/base/textcase.h"
#include "core/categories/categories.h"
#include "core/categories/categorycache.h"
#include "core/db/connection.h"
#include "core/export/exportfile.h"
#include "core/export/exportprogress.h"
#include "core/export/exportrun.h"
#include "core/export/productfields.h"
#include "core/feeds/arukereso.h"
#include "core/feeds/feedframe.h"
#include "core/feeds/feedxml.h"
#include "core/pricing/price.h"
#include "core/seams/context.h"
#include "core/seams/errorreport.h"
#include "core/shopexport/productexport.h"
#include "core/text/productname.h"

#include <QDir>
#include <vector>

using namespace Qt::StringLiterals;

namespace vornelda {

const QStringList& grandoHeaderNames()
{
    // This order must match the order of the add() calls in Generate_Grando_line, because
    // GrandoXml pairs names and values by index.
    static const QStringList names = {u"name"_s,           u"product_id"_s, u"price"_s,        u"description"_s,
                                      u"page_link"_s,      u"discount_price"_s, u"warrantyf"_s, u"manufacturer"_s,
                                      u"image_url"_s,      u"category"_s};
    return names;
}

namespace {
QString ultrabookAssignmentSql(const QString& category, const QString& id)
{
    return u"SELECT prod_cat_id FROM product_categories WHERE prod_cat_type_id='0' AND prod_cat_product_id="_s
        + sqlQuote(id) + u" AND prod_cat_category_id="_s + sqlQuote(category) + QLatin1Char(';');
}
} // namespace

GrandoLookups::GrandoLookups(ExportRun& run) : m_run(run)
{
    // A result of "-1" means no Ultrabook category was found; isUltrabook then answers false
    // without any query.
    m_ultrabook = GetCategoryIDFromNameAndLevel(run.query(), run.prompter(), u"Ultrabook"_s, u"0"_s);
    // Without the run's cache, no set is loaded, and each product is queried on its own.
    if (m_ultrabook == QLatin1String("-1") || !run.cached())
        return;
    const QString sql = u"SELECT prod_cat_product_id FROM product_categories WHERE prod_cat_type_id='0' AND "
                        "prod_cat_category_id="_s
        + sqlQuote(m_ultrabook) + QLatin1Char(';');
    try {
        Query& q = run.query();
        q.exec(sql);
        QSet<QString> ids;
        for (q.first(); !q.eof(); q.next())
            ids.insert(q.value(0));
        // The set is stored only after the whole query succeeds, so a failure leaves m_ultrabooks
        // empty and the per-product queries take over.
        m_ultrabooks = std::move(ids);
    } catch (const SqlError&) {
        // Answered product by product; each failure is reported there.
    }
}

bool GrandoLookups::isUltrabook(const QString& id)
{
    if (m_ultrabook == QLatin1String("-1"))
        return false;
    if (m_ultrabooks)
        return m_ultrabooks->contains(id);
    const QString sql = ultrabookAssignmentSql(m_ultrabook, id);
    try {
        m_run.query().exec(sql);
        // Any returned row means the product is assigned to the Ultrabook category.
        return !m_run.query().isEmpty();
    } catch (const SqlError& e) {
        Exception_Found(m_run.prompter(), sql, e.message());
        // A failed query is reported and the product is treated as not an Ultrabook.
        return false;
    }
}

QString GetUtoTag(const QString& kind, bool ultrabook)
{
    // The Ultrabook test comes before the kind, so an Ultrabook gets "LAPTOP, ULTRABOOK" whatever
    // its kind.
    if (ultrabook)
        return u"LAPTOP, ULTRABOOK"_s;
    // The match is a case-insensitive ASCII substring, so a kind "Gamer Laptop" gives "LAPTOP,
    // NOTEBOOK". Other kinds are returned unchanged.
    if (containsIgnoreCaseAscii(kind, u"laptop"_s))
        return u"LAPTOP, NOTEBOOK"_s;
    return kind;
}

QString Generate_Grando_name(ExportRun& run, const QString& id, const QString& site, GrandoLookups* lookups)
{
    std::optional<GrandoLookups> own;
    // Without shared lookups, a fresh GrandoLookups is built for this call, which repeats the
    // Ultrabook category lookup and, in a cached run, the loading of the whole set.
    if (!lookups)
        lookups = &own.emplace(run);
    const bool ultrabook = lookups->isUltrabook(id);
    const QString tag = GetUtoTag(GetMainCategory(run, id), ultrabook);
    const auto row = feedProduct(run, id, feedFieldSql(u"gyarto, nev"_s, id));
    if (!row)
        return QString();
    // For example, gyarto "Acer", nev "X", generated name "Y" and a plain laptop kind give "Acer X
    // - Y LAPTOP, NOTEBOOK".
    return row->value(u"gyarto"_s) + QLatin1Char(' ') + row->value(u"nev"_s) + u" - "_s
        + Termeknev_generator(run.products(), run.prompter(), id, site) + QLatin1Char(' ') + tag;
}

QString Generate_Grando_product_id(ExportRun& run, const QString& id, const QString& site)
{
    // Products reserved for Grando use their sorszam as the id; all others use the SKU followed by
    // " LAPTOP, NOTEBOOK".
    if (IsOnlyForGrando(run, id)) {
        const auto row = feedProduct(run, id, feedFieldSql(u"sorszam"_s, id));
        return row ? row->value(u"sorszam"_s) : QString();
    }
    return Generate_product_sku(run, id, site) + u" "_s + u"LAPTOP, NOTEBOOK"_s;
}

QString Generate_Grando_AddPercent(double percent, const QString& price)
{
    bool ok = false;
    const qlonglong whole = price.trimmed().toLongLong(&ok);
    // A price that is not a whole number, such as "" or "12.5", is returned unchanged.
    if (!ok)
        return price;
    // For example, percent 4 and price 10000 give 10400 after rounding; the last two digits are
    // replaced, giving "10490".
    const double raised = roundHalfEven(double(whole) * (percent / 100.0 + 1.0));
    const QString digits = QString::number(qlonglong(raised));
    if (digits.size() < 2)
        return u"90"_s;
    return digits.left(digits.size() - 2) + u"90"_s;
}

QString Generate_Grando_price(ExportRun& run, const QString& id, const QString& site)
{
    return Generate_Grando_AddPercent(4, run.prices().Generate_price_with_tax(id, site, true, false));
}

QString Generate_Grando_description(ExportRun& run, const QString& id, const QString& site)
{
    return Generate_Arukereso_description(run, id, site);
}

QString Generate_Grando_page_link(ExportRun& run, const QString& id, const QString& site)
{
    const auto row = feedProduct(run, id, feedFieldSql(u"sorszam"_s, id));
    // A sorszam containing "akc" in any case links to the site's address instead of the product
    // page.
    if (row && containsIgnoreCaseAscii(row->value(u"sorszam"_s), u"akc"_s))
        return GetSiteURL(site);
    return feedProductAddress(run, id, site, u"grando"_s);
}

QString Generate_Grando_discount_price(ExportRun& run, const QString& id, const QString& site)
{
    return Generate_Grando_AddPercent(4, run.prices().Generate_price_with_tax(id, site, false, true));
}

QString Generate_Grando_warrantyf(ExportRun& run, const QString& id, const QString&)
{
    const auto row = feedProduct(run, id, feedFieldSql(u"garancia"_s, id));
    // The warranty stays as text here; GrandoXml turns it into a code only when the element is
    // written.
    return row ? trimBlanks(row->value(u"garancia"_s)) : QString();
}

QString Generate_Grando_manufacturer(ExportRun& run, const QString& id, const QString& site)
{
    return Generate_Arukereso_manufacturer(run, id, site);
}

QString Generate_Grando_image_url(ExportRun& run, const QString& id, const QString& site)
{
    return GetSiteURL(site) + u"/"_s + u"images/stories/virtuemart/product/"_s
        + Generate_product_full_image(run, id, site);
}

namespace {

QString thirdCategory(ExportRun& run, const QString& id)
{
    return run.categories().thirdCategory(id);
}

QString secondMainCategory(ExportRun& run, const QString& id)
{
    return run.categories().secondMainCategory(id);
}

// One kind group of a brand: its code when the kind matches, then series tests that
// override it in order.
struct KindGroup {
    const char* code; // nullptr: the group sets no code of its own
    // Series pairs are word-to-code entries; each word is tested against the series, and a later
    // match overwrites an earlier one.
    std::vector<std::pair<const char*, const char*>> series;
};

struct Brand {
    const char* name;
    const char* base; // nullptr: no base code
    KindGroup laptop, allInOne, netbook, tablet;
};

const std::vector<Brand>& brands()
{
    // Brands are tried in table order, and the first whose name appears in the manufacturer
    // decides the code.
    static const std::vector<Brand> table = {
        {"acer", nullptr,
         {"9602", {{"aspire", "9597"}, {"timeline", "9598"}, {"travelmate", "9600"}, {"extensa", "11002"}}},
         {"9310", {}},
         {"9599", {}},
         {"9945", {{"honeycomb", "9944"}, {"iconia", "9943"}, {"travelmate", "9946"}}}},
        {"apple", nullptr,
         {"9606",
          {{"macbook", "9604"}, {"macbook air", "9605"}, {"macbook pro", "9607"}, {"powerbook", "9603"},
           {"ibook", "11003"}}},
         {"9305", {{"imac", "9308"}}},
         {nullptr, {}},
         {"9421", {}}},
        {"asus", nullptr,
         {"9609",
          {{"a", "11495"}, {"g", "9613"}, {"k", "9612"}, {"n", "9611"}, {"p", "11496"}, {"u", "9614"}, {"x", "9608"}}},
         {"9313", {}},
         {nullptr, {{"eee", "9610"}}},
         {"9425", {}}},
        {"toshiba", "9641",
         {nullptr, {{"portege", "9646"}, {"qosmio", "9642"}, {"satellite", "9644"}, {"tecra", "9643"}}},
         {nullptr, {}},
         {nullptr, {}},
         {"9435", {{"folio", "9951"}}}},
        {"sony", "1550", {nullptr, {}}, {nullptr, {}}, {nullptr, {}}, {"9420", {}}},
        {"hp", nullptr,
         {"9626",
          {{"elitebook", "10988"}, {"envy", "9629"}, {"pavilion", "9627"}, {"probook", "10989"}, {"compaq", "9630"}}},
         {"9330",
          {{"compaq", "9324"}, {"elite", "9327"}, {"pavilion", "9329"}, {"pro", "9326"}, {"vectra", "9328"},
           {"workstation", "9325"}}},
         {nullptr, {{"mini", "9628"}}},
         {"9954", {{"touchpad", "9953"}, {"touchsmart", "9955"}}}},
        {"msi", nullptr,
         {"9635", {{"c", "9639"}, {"f", "9637"}, {"g", "9636"}, {"x", "9638"}}},
         {"9341", {{"hetis", "9340"}, {"titan", "9339"}, {"wind", "9338"}}},
         {nullptr, {{"wind", "9640"}}},
         {"9420", {}}},
        {"dell", nullptr,
         {"9616",
          {{"alienware", "9621"}, {"inspiron", "9615"}, {"latitude", "9620"}, {"precision", "11179"},
           {"vostro", "9619"}, {"xps", "9617"}, {"studio", "9618"}}},
         {"9318", {{"optiplex", "9336"}, {"precision", "9317"}, {"vostro", "9316"}}},
         {nullptr, {}},
         {"9426", {}}},
        {"google", nullptr, {nullptr, {}}, {nullptr, {}}, {nullptr, {}}, {"9426", {}}},
        {"lenovo", "425",
         {"9631", {{"essential", "9632"}, {"ideapad", "9633"}, {"thinkpad", "9634"}}},
         {"9335", {{"thinkcentre", "9332"}, {"desktop", "9334"}, {"mini", "9333"}}},
         {nullptr, {}},
         {"9430", {}}},
        {"packard bell", "10082",
         {"10082", {}},
         {nullptr, {}},
         {nullptr, {}},
         {"11147", {{"prestigio", "9991"}}}},
        {"samsung", "8296", {nullptr, {}}, {nullptr, {}}, {nullptr, {}}, {nullptr, {{"galaxy", "9434"}}}},
        {"schenker", "424", {nullptr, {}}, {nullptr, {}}, {nullptr, {}}, {"9420", {}}},
        {"yarvik", "9420", {nullptr, {}}, {nullptr, {}}, {nullptr, {}}, {nullptr, {}}},
    };
    return table;
}

bool has(const QString& text, const char* part)
{
    // The test is a case-insensitive substring test, so a one-letter series word matches any
    // series containing that letter.
    return containsIgnoreCaseAscii(text, QString::fromLatin1(part));
}

} // namespace

QString Get_Category_Number(const QString& manufacturer, const QString& series, const QString& kind,
                            const QString& secondKind)
{
    Q_UNUSED(secondKind);
    for (const Brand& brand : brands()) {
        if (!has(manufacturer, brand.name))
            continue;
        QString code = brand.base ? QString::fromLatin1(brand.base) : QString();
        // The kinds are tested in this order, and every matching kind may overwrite the code; a
        // kind containing both "laptop" and "tablet" ends with the tablet group's result.
        const std::pair<const char*, const KindGroup*> groups[] = {
            {"laptop", &brand.laptop}, {"minden egyben", &brand.allInOne}, {"netbook", &brand.netbook},
            {"tablet", &brand.tablet}};
        for (const auto& [kindWord, group] : groups) {
            if (!has(kind, kindWord))
                continue;
            if (group->code)
                code = QString::fromLatin1(group->code);
            // For example, Apple with a laptop kind and series "MacBook Air": "macbook" sets 9604,
            // "macbook air" sets 9605 and "macbook pro" does not match, so the result is 9605.
            for (const auto& [name, seriesCode] : group->series)
                if (has(series, name))
                    code = QString::fromLatin1(seriesCode);
        }
        // The first matching brand returns even when no kind matched, giving its base code or an
        // empty string. An unknown manufacturer also gives an empty string.
        return code;
    }
    return QString();
}

QString Generate_Grando_category(ExportRun& run, const QString& id, const QString&)
{
    const auto row = feedProduct(run, id, feedFieldSql(u"gyarto"_s, id));
    if (!row)
        return QString();
    // The third category is passed as the series and the main category as the kind.
    return Get_Category_Number(trimBlanks(row->value(u"gyarto"_s)), thirdCategory(run, id), GetMainCategory(run, id),
                               secondMainCategory(run, id));
}

QString grandoWarrantyCode(const QString& warranty)
{
    // "12" is tested first, so a text containing both "12" and "24" gives "7". Text containing
    // neither, or an empty one, gives "9".
    if (warranty.contains(u"12"_s))
        return u"7"_s;
    if (warranty.contains(u"24"_s))
        return u"8"_s;
    return u"9"_s;
}

QStringList Generate_Grando_line(ExportRun& run, const QString& id, const QString& site, GrandoLookups* lookups)
{
    QStringList row;
    row.reserve(10);
    const auto add = [&](const QString& value) {
        row.append(value);
        // The keep-alive runs after each column, so the progress window stays responsive within a
        // single product.
        run.keepAlive();
    };
    add(Generate_Grando_name(run, id, site, lookups));
    add(Generate_Grando_product_id(run, id, site));
    add(Generate_Grando_price(run, id, site));
    add(Generate_Grando_description(run, id, site));
    add(Generate_Grando_page_link(run, id, site));
    add(Generate_Grando_discount_price(run, id, site));
    add(Generate_Grando_warrantyf(run, id, site));
    add(Generate_Grando_manufacturer(run, id, site));
    add(Generate_Grando_image_url(run, id, site));
    add(Generate_Grando_category(run, id, site));
    // The price is never below the discount price.
    bool priceOk = false, discountOk = false;
    const qlonglong price = row[2].toLongLong(&priceOk);
    const qlonglong discount = row[5].toLongLong(&discountOk);
    // The swap happens only when both values are whole numbers. For example, price "10490" and
    // discount "11490" turn the price into "11490".
    if (priceOk && discountOk && price < discount)
        row[2] = row[5];
    return row;
}

namespace {

class GrandoXml : public XmlFeedSink {
public:
    GrandoXml(ExportRun& run, const QString& site, QString path)
        : XmlFeedSink(run, site, std::move(path), u"products"_s, u"Saving XML..."_s), m_lookups(run)
    {
    }

    void product(const QString& id) override
    {
        // m_lookups lives as long as the sink, so the Ultrabook set is loaded at most once per
        // feed.
        const QStringList row = Generate_Grando_line(m_run, id, m_site, &m_lookups);
        const QStringList& names = grandoHeaderNames();
        m_xml.markupLine(u"\t<product>"_s);
        for (qsizetype c = 0; c < names.size(); ++c) {
            // Only the warranty column is written as a code; the row keeps the text.
            if (names[c] == QLatin1String("warrantyf"))
                m_xml.cdataLine(2, names[c], grandoWarrantyCode(row[c]));
            else
                m_xml.cdataLine(2, names[c], row[c]);
        }
        m_xml.markupLine(u"\t\t<status><![CDATA[1]]></status>"_s);
        m_xml.markupLine(u"\t</product>"_s);
    }

private:
    GrandoLookups m_lookups;
};

} // namespace

QString GrandoFeed::key() const
{
    return u"grando"_s;
}

OutputRules GrandoFeed::rules() const
{
    return {.sites = {u"hu"_s}, .publishedOnly = true, .leavesOutOnlyForGrando = false, .toggleScriptWhenListed = true};
}

void GrandoFeed::write(ExportRun& run, const QStringList& ids, const QString& site)
{
    // Returning here also avoids feedFilePath, which would create the export folder.
    if (ids.isEmpty())
        return;
    // The file always goes to the "hu" shop folder, whatever the site.
    const QString path = feedFilePath(run, u"hu"_s, u"grando.xml"_s);
    GrandoXml sink(run, site, path);
    FeedFrame frame;
    frame.type = u"GRANDO"_s;
    frame.startLine = u"Export starting.."_s;
    frame.productLine = u"Exporting grando for product With ID: "_s;
    // The price from the previous net price without fixed prices, the discount price with them.
    frame.prices = {PriceUse{true, false}, PriceUse{false, true}};
    runFeed(run, ids, site, rules(), frame, sink);
}

} // namespace vornelda
