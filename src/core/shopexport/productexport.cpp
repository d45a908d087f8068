/*
 * Builds "products.csv" for one site. Sixteen field routines, each reading the product through
 * ExportRun, feed Generate_line in productHeaderNames order. ShopExportFiles pairs that file with
 * PictureFiles: open() writes the headers once, writeProduct() adds one product line and its four
 * picture lines, and commit() publishes all five files and releases them. Generate_EXPORT walks an
 * id list with a progress window, leaves out products whose price or tax is unusable, and writes
 * the rest. Its single-call form creates the folder, runs that walk and commits.
 */
#include "core/shopexport/productexport.h"

#include "core/categories/categorycache.h"
#include "core/categories/categoryloader.h"
#include "core/categories/categorytree.h"
#include "core/db/connection.h"
#include "core/base/conventions.h"
#include "core/export/leftout.h"
#include "core/pricing/price.h"
#include "core/seams/context.h"
#include "core/export/delimiterreport.h"
#include "core/export/exportfile.h"
#include "core/export/exportprogress.h"
#include "core/export/exportrun.h"
#include "core/shopexport/pictures.h"
#include "core/export/productfields.h"
#include "core/specs/renderings.h"
#include "core/specs/specformat.h"
#include "core/text/description.h"
#include "core/text/dictionary.h"
#include "core/text/productname.h"
#include "core/base/textcase.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace vornelda {

const QStringList& productHeaderNames()
{
    // The list is built once; its order must match the fields array in Generate_line.
    static const QStringList names = {
        u"product_sku"_s,         u"category_path"_s,     u"name"_s,
        u"product_s_desc"_s,      u"product_desc"_s,      u"price_with_tax"_s,
        u"product_tax"_s,         u"product_full_image"_s, u"product_thumb_image"_s,
        u"product_publish"_s,     u"product_special"_s,   u"slug"_s,
        u"metadesc"_s,            u"customtitle"_s,       u"product_discount_id"_s,
        u"shopper_group_name_price"_s};
    return names;
}

QString Generate_products_header()
{
    return delimitedLine(productHeaderNames());
}

namespace {

bool otherShopTicked(const ExportRun& run)
{
    // When either of the other two sites is ticked, category paths are translated for every site
    // written, hu included.
    return run.options().isTicked(u"sk"_s) || run.options().isTicked(u"cz"_s);
}

// The paths of the product's category tree (product mode): ancestors and node joined with
// "/", "~" inside names also "/".
QStringList productCategoryPaths(ExportRun& run, const QString& id)
{
    return run.categories().categoryPaths(id, u"/"_s);
}

} // namespace

QString Generate_category_path(ExportRun& run, const QString& id, const QString& site)
{
    QStringList paths;
    // Example with sk ticked and site "sk": "A~B/C/D" becomes "A/B/C/D", then A and B are
    // translated while C and D are kept. Several paths are joined with "|".
    for (QString path : productCategoryPaths(run, id)) {
        path.replace(QLatin1Char('~'), QLatin1Char('/'));
        if (otherShopTicked(run)) {
            QStringList names = path.split(QLatin1Char('/'));
            // qMin stops a path of a single segment from indexing past its end.
            for (int i = 0; i < qMin<qsizetype>(2, names.size()); ++i)
                names[i] = run.translate(names[i], site);
            path = names.join(QLatin1Char('/'));
        }
        paths.append(path);
    }
    return paths.join(QLatin1Char('|'));
}

QString Generate_product_s_desc(ExportRun& run, const QString& id, const QString& site)
{
    // All eight columns come from one statement; if it fails, the field stays empty.
    const QString sql = productFieldSql(u"processzor, kijelzo, memoria, merevlemez, grafikus_kartya, "
                                                       "optikai_meghajto, kiegeszitok, operacios_rendszer"_s,
                                        id);
    const auto row = readProductFields(run, id, sql);
    if (!row)
        return QString();
    QString result;
    try {
        // The processor text always starts the result, even when it is empty, and in that case the
        // first later part gets no leading comma.
        result = Build_Processzor(row->value(u"processzor"_s));
        // Each builder is wrapped in a lambda so it runs only when reached; a throw stops the ones
        // after it.
        const std::function<QString()> parts[] = {
            [&] { return Build_Kijelzo(row->value(u"kijelzo"_s)); },
            [&] { return Build_Memory(row->value(u"memoria"_s)); },
            [&] { return Build_Merevlemez(row->value(u"merevlemez"_s)); },
            [&] { return build_GCard(row->value(u"grafikus_kartya"_s)); },
            [&] { return Build(row->value(u"optikai_meghajto"_s)); },
            [&] { return run.translate(row->value(u"kiegeszitok"_s), site); },
            [&] { return Build_Numbered(row->value(u"operacios_rendszer"_s)); },
        };
        for (const auto& part : parts) {
            const QString text = part();
            if (text.isEmpty())
                continue;
            // Semicolons are stripped from what has been built so far before each append, so a
            // semicolon in the last appended part survives. For example, "P;" followed by "K"
            // gives "P, K".
            result.remove(QLatin1Char(';'));
            if (!result.isEmpty())
                result += u", "_s;
            result += text;
        }
    } catch (const SpecFormatError&) {
        reportFieldError(run.prompter(), sql);
    } catch (const SqlError&) {
        reportFieldError(run.prompter(), sql);
    }
    return result;
}

// Each pair in the table swaps one exact inline-styled tag opening for the shop's class or id
// form.
QString ReplaceDescriptionStyles(const QString& description)
{
    static const std::pair<const char*, const char*> replacements[] = {
        {"<p style=\"font-size: 12px; line-height: 15px; margin-left: 5px; font-family: 'Federo', Arial, sans-serif;\">",
         "<p id=\"item_detail_text\">"},
        {"<table align=\"left\" cellpadding=\"5\" cellspacing=\"0\" style=\"width: 100%; border-style: solid; "
         "border-color: black; border-top-width: 2px; border-left-width: 2px; border-right-width: 1px; "
         "border-bottom-width: 0px; display: none;\" ",
         "<table align=\"left\" cellpadding=\"5\" cellspacing=\"0\" class=\"table_main_custom\" "},
        {"<th align=\"left\" style=\"border-style: solid; border-color: black; border-top-width: 0px; "
         "border-left-width: 0px; border-right-width: 0px; border-bottom-width: 1px;\">",
         "<th align=\"left\" id=\"table_th_custom1\">"},
        {"<th align=\"left\" style=\"border-style: solid; border-color: black; border-top-width: 0px; "
         "border-left-width: 1px; border-right-width: 0px; border-bottom-width: 1px;\">",
         "<th align=\"left\" id=\"table_th_custom2\">"},
        {"<p style=\"font-size: 14px; text-align: justify; margin-left: 15px; font-family: 'Federo', Arial, "
         "sans-serif; line-height: 16px;\">",
         "<p id=\"item_item_text\">"},
        {"<td align=\"left\" style=\"border-style: solid; border-color: black; border-top-width: 0px; "
         "border-left-width: 0px; border-right-width: 0px; border-bottom-width: 0px;\">",
         "<td align=\"left\" id=\"table_td_custom1\">"},
        {"<td align=\"left\" style=\"border-style: solid; border-color: black; border-top-width: 0px; "
         "border-left-width: 1px; border-right-width: 0px; border-bottom-width: 0px;\">",
         "<td align=\"left\" id=\"table_td_custom2\">"},
        {"<td align=\"left\" style=\"border-style: solid; border-color: black; border-top-width: 0px; "
         "border-left-width: 0px; border-right-width: 0px; border-bottom-width: 1px;\">",
         "<td align=\"left\" id=\"table_td_custom3\">"},
        {"<td align=\"left\" style=\"border-style: solid; border-color: black; border-top-width: 0px; "
         "border-left-width: 1px; border-right-width: 0px; border-bottom-width: 1px;\">",
         "<td align=\"left\" id=\"table_td_custom4\">"},
    };
    // The list is built once: the fixed pairs as UTF-8 text, then the toggle script mapped to
    // empty text so that it is removed.
    static const QList<std::pair<QString, QString>> patterns = [] {
        QList<std::pair<QString, QString>> list;
        for (const auto& [before, after] : replacements)
            list.append({QString::fromUtf8(before), QString::fromUtf8(after)});
        list.append({toggleScript(), QString()});
        return list;
    }();
    return replaceEachIgnoreCase(description, patterns);
}

QString Generate_product_desc(ExportRun& run, const QString& id, const QString& site)
{
    const QString description = GenerateLeiras(run, id, site);
    // The description is rewritten only when the appendToggleScript option is set; otherwise it
    // passes through unchanged.
    return run.options().appendToggleScript ? ReplaceDescriptionStyles(description) : description;
}

QString Generate_price_with_tax(ExportRun& run, const QString& id, const QString& site)
{
    return run.prices().Generate_price_with_tax(id, site, false, true);
}

QString Generate_product_tax(ExportRun& run, const QString& id, const QString& site)
{
    return run.prices().Generate_product_tax(id, site);
}

namespace {
QString productImage(ExportRun& run, const QString& id, const QString& site, const QString& ending)
{
    const auto row = readProductFields(run, id, productFieldSql(u"gyarto, tipus"_s, id));
    if (!row)
        return QString();
    // The picture number is always 01, matching Generate_pic_file_url with n "1". The ending
    // chooses the full image or its "_thumb.jpg" form.
    return upperAscii(row->value(u"gyarto"_s)) + QLatin1Char('-') + upperAscii(row->value(u"tipus"_s))
        + u"-01-"_s + GetSiteName(site) + ending;
}

QString flagField(ExportRun& run, const QString& id, const QString& column)
{
    const auto row = readProductFields(run, id, productFieldSql(column, id));
    // Only the exact text "1" gives "Y". An unreadable row, an empty value or any other value
    // gives "N".
    return row && row->value(column) == QLatin1String("1") ? u"Y"_s : u"N"_s;
}
} // namespace

QString Generate_product_full_image(ExportRun& run, const QString& id, const QString& site)
{
    return productImage(run, id, site, u".jpg"_s);
}

QString Generate_product_thumb_image(ExportRun& run, const QString& id, const QString& site)
{
    return productImage(run, id, site, u"_thumb.jpg"_s);
}

QString Generate_product_publish(ExportRun& run, const QString& id, const QString&)
{
    return flagField(run, id, u"published"_s);
}

QString Generate_product_special(ExportRun& run, const QString& id, const QString&)
{
    return flagField(run, id, u"special"_s);
}

QString Generate_slug(ExportRun& run, const QString& id, const QString& site)
{
    const QString sql = productFieldSql(u"sorszam, gyarto, nev, tipusmegnevezes"_s, id);
    const auto row = readProductFields(run, id, sql);
    if (!row)
        return QString();
    const QString sorszam = row->value(u"sorszam"_s);
    // A sorszam that contains "akc", in any letter case, makes the slug the site address itself
    // and skips the rest.
    if (containsIgnoreCaseAscii(sorszam, u"akc"_s))
        return GetSiteURL(site);
    QString text;
    try {
        // specInt can throw SpecFormatError, which is caught below. A sorszam below 11130 takes
        // tipusmegnevezes, otherwise nev is used.
        const QString middle = specInt(sorszam) < 11130 ? row->value(u"tipusmegnevezes"_s)
                                                        : row->value(u"nev"_s);
        text = row->value(u"gyarto"_s) + QLatin1Char(' ') + middle + QLatin1Char(' ') + sorszam;
    } catch (const SpecFormatError&) {
        reportFieldError(run.prompter(), sql);
        return QString();
    }
    text = text.toLower();
    // This is a single pass: three spaces become two, so longer runs shrink but can still leave
    // doubles.
    text.replace(QLatin1String("  "), QLatin1String(" "));
    // Hungarian accents (õ and û are how ő and ű were written in the shops' old code page).
    static const std::pair<const char*, const char*> letters[] = {
        {"õ", "o"}, {"ú", "u"}, {"é", "e"}, {"á", "a"}, {"û", "u"}, {"í", "i"},
        {"ó", "o"}, {"ü", "u"}, {"ö", "o"}, {"ő", "o"}, {"ű", "u"}};
    for (const auto& [from, to] : letters)
        text.replace(QString::fromUtf8(from), QString::fromUtf8(to));
    // Punctuation becomes spaces after the double-space pass. For example, "abc x-1 12000" ends as
    // "abc-x-1-12000", and "a, b" ends as "a--b".
    for (const QChar c : u"'\"+!§%/=()?,.:-_"_s)
        text.replace(c, QLatin1Char(' '));
    text.replace(QLatin1Char(' '), QLatin1Char('-'));
    return text;
}

namespace {
QString metaDescriptionText()
{
    // The fixed sentence names the hu shop; Generate_metadesc translates it for the target site.
    return u"Laptop üzletünkben megvásárolható. Ingyenes kiszállítás az ország egész területén. "
                          "További kedvezmények a "_s
        + GetSiteName(u"hu"_s) + u" oldalon."_s;
}

QString fullName(ExportRun& run, const QString& id, const QString& site)
{
    // The name is built from the run's products, dictionary and prompter. Generate_name,
    // Generate_metadesc and Generate_customtitle each build it anew.
    return Generate_name(run.products(), run.dictionary(), run.prompter(), id, site);
}
} // namespace

QString Generate_name(ExportRun& run, const QString& id, const QString& site)
{
    return fullName(run, id, site);
}

QString Generate_metadesc(ExportRun& run, const QString& id, const QString& site)
{
    return fullName(run, id, site) + QLatin1Char(' ') + run.translate(metaDescriptionText(), site);
}

QString Generate_customtitle(ExportRun& run, const QString& id, const QString& site)
{
    // The fixed suffix is translated for the site, like the meta text.
    return fullName(run, id, site) + u" | "_s + run.translate(u"SOLVENTRA laptop bolt és webáruház"_s, site);
}

QString Generate_product_discount_id(ExportRun&, const QString&, const QString&)
{
    return u"43"_s;
}

QString Generate_shopper_group_name_price(ExportRun&, const QString&, const QString&)
{
    return u"*"_s;
}

QString Generate_line(ExportRun& run, const QString& id, const QString& site)
{
    using Field = QString (*)(ExportRun&, const QString&, const QString&);
    // The order is the header order, so adding a field means adding its name to productHeaderNames
    // at the same place.
    static const Field fields[] = {
        Generate_product_sku,       Generate_category_path,       Generate_name,
        Generate_product_s_desc,    Generate_product_desc,        Generate_price_with_tax,
        Generate_product_tax,       Generate_product_full_image,  Generate_product_thumb_image,
        Generate_product_publish,   Generate_product_special,     Generate_slug,
        Generate_metadesc,          Generate_customtitle,         Generate_product_discount_id,
        Generate_shopper_group_name_price};
    QStringList values;
    for (Field field : fields) {
        values.append(field(run, id, site));
        // keepAlive runs after every field, sixteen times per product.
        run.keepAlive();
    }
    return shopFileLine(run, u"products.csv"_s, site, id, productHeaderNames(), values);
}

ShopExportFiles::ShopExportFiles(QString folder, ExportFolders* staging)
    : m_folder(std::move(folder)), m_staging(staging)
{
}

ShopExportFiles::~ShopExportFiles() = default;

void ShopExportFiles::open()
{
    // A second open is ignored, which lets several Generate_EXPORT calls append to the same files.
    if (isOpen())
        return;
    // The products file comes first: if it fails, the picture files are never created.
    m_products = std::make_unique<ExportFile>(QDir(m_folder).filePath(u"products.csv"_s), m_staging);
    if (!m_products->open())
        throw ExportWriteError(m_products->path(), m_products->errorString());
    m_products->writeLine(Generate_products_header());
    m_pictures = std::make_unique<PictureFiles>(m_folder, m_staging);
    m_pictures->open();
}

bool ShopExportFiles::isOpen() const
{
    return m_products && m_products->isOpen();
}

void ShopExportFiles::writeProduct(ExportRun& run, const QString& id, const QString& site)
{
    // open() is required first. The products line is written before the product's four picture
    // lines.
    m_products->writeLine(Generate_line(run, id, site));
    m_pictures->writeProduct(run, id, site);
}

void ShopExportFiles::commit()
{
    // Without an open there is nothing to commit, and the previous files stay.
    if (!isOpen())
        return;
    // Products are committed before the pictures, so a later picture failure throws with
    // "products.csv" already committed.
    if (!m_products->commit())
        throw ExportWriteError(m_products->path(), m_products->errorString());
    m_pictures->commit();
    // Resetting makes isOpen() false, so a later open() starts fresh files.
    m_products.reset();
    m_pictures.reset();
}

void Generate_EXPORT(ShopExportFiles& files, ExportRun& run, const QStringList& ids, const QString& site)
{
    if (ids.isEmpty())
        return;
    ExportProgress progress(run.context().progress(),
                            u":: EXPORT :: Progress windows (Site "_s + upperAscii(site) + QLatin1Char(')'));
    RunWindow window(run, progress);
    // The files are opened only once the list is known to be non-empty; later calls reuse the
    // files already open.
    files.open();
    progress.log(u"Export starting..."_s);
    progress.log(u"Connected to: "_s + run.connection().settings().server);
    LeftOutProducts leftOut;
    const int count = int(ids.size());
    // n counts from 1 for the progress step, and the id is ids[n - 1].
    for (int n = 1; n <= count; ++n) {
        const QString& id = ids[n - 1];
        progress.step(n, count);
        // The file writes the price (fixed prices honoured) and the tax: a product with either
        // unusable is left out, and named.
        const QString unpriced = unpricedReason(run.prices(), id, site, {PriceUse{}}, true);
        if (!unpriced.isEmpty()) {
            // A left-out product gets no line in any of the five files; such products are
            // collected and reported after the loop.
            leftOut.leaveOut(progress, id, unpriced);
        } else {
            progress.log(u"Exporting product With ID: "_s + id);
            files.writeProduct(run, id, site);
        }
        progress.keepAlive();
    }
    // The report is labelled with the file name and the site in capitals, for example
    // "products.csv (SK)".
    leftOut.report(run.prompter(), u"products.csv ("_s + upperAscii(site) + QLatin1Char(')'));
}

void Generate_EXPORT(ExportRun& run, const QStringList& ids, const QString& site)
{
    if (ids.isEmpty())
        return;
    // The folder is created when missing, and commit runs only if Generate_EXPORT returns without
    // throwing.
    ShopExportFiles files(ensureExportFolder(run.context().applicationpath, site), run.staging());
    Generate_EXPORT(files, run, ids, site);
    files.commit();
}

} // namespace vornelda
