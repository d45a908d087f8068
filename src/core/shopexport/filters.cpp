/*
 * Builds the shop filter export: each product becomes a 28-value row from the column routines, and
 * Slovak and Czech sites get some of its values translated. Generate_FILTER groups the rows by
 * product type, comparing types while ignoring a-z case. On the first product of a type it opens
 * that type's staged file and writes a header whose column names carry the type's prefix. It
 * writes every row at once and collects columns 2 to 27 per type. Type files are then committed in
 * sorted order, and finally the parameters file is written and committed.
 */
#include "core/shopexport/filters.h"

#include "core/seams/context.h"
#include "core/export/exportfile.h"
#include "core/export/exportprogress.h"
#include "core/export/exportrun.h"
#include "core/export/productfields.h"
#include "core/specs/fieldlists.h"
#include "core/base/textcase.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace vornelda {

// ---- Names and labels ------------------------------------------------------------------------

const QStringList& header_s_hu()
{
    // The order must match the row indexes set in Generate_Filter_line, and Generate_Filter_header
    // reads entries 0 to oszlop_db-1, so the list needs at least 28 names.
    static const QStringList names = {
        u"product_sku"_s, u"product_type_name"_s, u"gyarto"_s,
        u"processzorgyarto"_s, u"processzortipus"_s, u"kijelzomeret"_s,
        u"kijelzofelbontas"_s, u"kijelzotipus"_s, u"touchscreen"_s,
        u"3dkijelzo"_s, u"grafikuskartya_nvidia"_s, u"grafikuskartya_amd"_s,
        u"grafikuskartya_intel"_s, u"merevlemeztipus"_s,
        u"merevlemezkapacitas"_s, u"merevlemezsebesseg"_s, u"memoria"_s,
        u"optikaimeghajto"_s, u"operaciosrendszer"_s, u"usb"_s,
        u"bluetooth"_s, u"expresscard"_s, u"3g"_s,
        u"ujjlenyomatolvaso"_s, u"billentyuzetvilagitas"_s, u"szin"_s,
        u"uzemido"_s, u"jotallas"_s};
    return names;
}

const QStringList& header_s_sk()
{
    // Position for position this parallels the Hungarian list, so column c means the same value in
    // both.
    static const QStringList names = {
        u"product_sku"_s, u"product_type_name"_s, u"vyrobca"_s,
        u"proc_vyrobca"_s, u"proc_type"_s, u"vel_disp"_s,
        u"rozl_disp"_s, u"disp_type"_s, u"touchscreen"_s,
        u"3d_disp"_s, u"gcard_nvidia"_s, u"gcard_amd"_s,
        u"gcard_intel"_s, u"hdd_type"_s, u"hdd_kapacita"_s,
        u"hdd_rychl"_s, u"pamet"_s, u"odd"_s, u"os"_s,
        u"usb"_s, u"bluetooth"_s, u"expresscard"_s, u"3g"_s,
        u"odtl_prst"_s, u"podsv_klav"_s, u"farba"_s,
        u"vydr_bat"_s, u"zaruka"_s};
    return names;
}

namespace {
// Compares ignoring ASCII case, so "SK" and "Cz" also count.
bool isSlovakOrCzech(const QString& site)
{
    return equalsIgnoreCaseAscii(site, u"sk"_s) || equalsIgnoreCaseAscii(site, u"cz"_s);
}
} // namespace

// Every site other than sk and cz, including an empty or unknown one, gets the Hungarian names.
const QStringList& FilterColumnNames(const QString& site)
{
    return isSlovakOrCzech(site) ? header_s_sk() : header_s_hu();
}

QString GetPreHeader(const QString& productType, const QString& site)
{
    // The loops below do not stop at a match, so the last matching entry wins: the hu type "Laptop
    // tablet" gets "tablet_".
    static const std::pair<const char*, const char*> hu[] = {
        {"asztali", "asztali_"}, {"laptop", "laptop_"}, {"tablet", "tablet_"}, {"minden", "aio_"}};
    static const std::pair<const char*, const char*> skcz[] = {
        {"stolne", "stolne_"}, {"notebook", "ntb_"}, {"tablet", "tabl_"}, {"all-in-one", "aio_"}};
    // Stays empty when no word matches, and for sites other than hu, sk and cz.
    QString prefix;
    if (equalsIgnoreCaseAscii(site, u"hu"_s)) {
        for (const auto& [word, p] : hu)
            if (containsIgnoreCaseAscii(productType, QLatin1String(word)))
                prefix = QLatin1String(p);
    } else if (isSlovakOrCzech(site)) {
        for (const auto& [word, p] : skcz)
            if (containsIgnoreCaseAscii(productType, QLatin1String(word)))
                prefix = QLatin1String(p);
    }
    return prefix;
}

QString ChangeNameForSite(const QString& site, const QString& columnName)
{
    // Keyed by the Hungarian column names with exact case, which is what header[c] holds for a hu
    // site.
    static const QHash<QString, QString> hu = {
        {u"gyarto"_s, u"Gyártó"_s},
        {u"processzorgyarto"_s, u"Processzor (gyártó)"_s},
        {u"processzortipus"_s, u"Processzor (típus)"_s},
        {u"kijelzomeret"_s, u"Kijelzõ (méret)"_s},
        {u"kijelzofelbontas"_s, u"Kijelzõ (felbontás)"_s},
        {u"kijelzotipus"_s, u"Kijelzõ (típus)"_s},
        {u"touchscreen"_s, u"Kijelzõ (TouchScreen)"_s},
        {u"3dkijelzo"_s, u"Kijelzõ (3D)"_s},
        {u"grafikuskartya_nvidia"_s, u"Grafikus Kártya (nVidia)"_s},
        {u"grafikuskartya_amd"_s, u"Grafikus Kártya (AMD)"_s},
        {u"grafikuskartya_intel"_s, u"Grafikus Kártya (Intel)"_s},
        {u"merevlemeztipus"_s, u"Merevlemez (típus)"_s},
        {u"merevlemezkapacitas"_s, u"Merevlemez (kapacitás)"_s},
        {u"merevlemezsebesseg"_s, u"Merevlemez (sebesség)"_s},
        {u"memoria"_s, u"Memória"_s},
        {u"optikaimeghajto"_s, u"Optikai meghajtó"_s},
        {u"operaciosrendszer"_s, u"Operációs rendszer"_s},
        {u"usb"_s, u"USB"_s},
        {u"bluetooth"_s, u"BlueTooth"_s},
        {u"expresscard"_s, u"Express Card"_s},
        {u"3g"_s, u"3G"_s},
        {u"ujjlenyomatolvaso"_s, u"Ujjlenyomat olvasó"_s},
        {u"billentyuzetvilagitas"_s, u"Billentyûzet világítás"_s},
        {u"szin"_s, u"Szín"_s},
        {u"uzemido"_s, u"Üzemidõ"_s},
        {u"jotallas"_s, u"Jótállás"_s}};
    // Only five Slovak labels exist; other sk columns come back as their own column name.
    static const QHash<QString, QString> sk = {
        {u"touchscreen"_s, u"Obrazovka (TouchScreen)"_s},
        {u"usb"_s, u"USB"_s},
        {u"bluetooth"_s, u"BlueTooth"_s},
        {u"expresscard"_s, u"Express Card"_s},
        {u"3g"_s, u"3G"_s}};
    if (equalsIgnoreCaseAscii(site, u"hu"_s))
        return hu.value(columnName, columnName);
    if (equalsIgnoreCaseAscii(site, u"sk"_s))
        return sk.value(columnName, columnName);
    // Sites other than hu and sk, cz included, get the column name unchanged.
    return columnName;
}

QString filterFileName(const QString& productType)
{
    QString name = productType;
    // Each forbidden character and each control character below 32 becomes "_": "Notebook/Laptop"
    // gives "filter_Notebook_Laptop.csv".
    for (QChar& c : name)
        if (u"/\\:*?\"<>|"_s.contains(c) || c.unicode() < 32)
            c = QLatin1Char('_');
    return u"filter_"_s + name + u".csv"_s;
}

// ---- Rows ------------------------------------------------------------------------------------

FilterRow Generate_Filter_header(const QString& site)
{
    FilterRow row;
    const QStringList& names = FilterColumnNames(site);
    // Cells are filled from the site's column names; a default FilterRow holds empty strings.
    for (int i = 0; i < oszlop_db; ++i)
        row[i] = names[i];
    return row;
}

bool isTranslatedFilterColumn(int column)
{
    // The column indexes whose values go through run.translate for sk and cz; column 27 is handled
    // apart.
    static const int translated[] = {1, 7, 8, 9, 13, 17, 18, 20, 21, 22, 23, 24, 25};
    return std::find(std::begin(translated), std::end(translated), column) != std::end(translated);
}

FilterRow Generate_Filter_line(ExportRun& run, const QString& id, const QString& site)
{
    FilterRow row;
    // Each routine reads the product through the run; the index of each assignment must match its
    // name's position in the column-name lists.
    row[0] = Generate_product_sku(run, id, site);
    row[1] = GetMainCategory(run, id);
    row[2] = Generate_Filter_gyarto(run, id, site);
    row[3] = Generate_Filter_processzorgyarto(run, id, site);
    row[4] = Generate_Filter_processzortipus(run, id, site);
    row[5] = Generate_Filter_kijelzomeret(run, id, site);
    row[6] = Generate_Filter_kijelzofelbontas(run, id, site);
    row[7] = Generate_Filter_kijelzotipus(run, id, site);
    row[8] = Genreate_Filter_touchscreen(run, id, site);
    row[9] = Generate_Fitler_3dkijelzo(run, id, site);
    row[10] = Generate_Filter_grafikuskartya_nvidia(run, id, site);
    row[11] = Generate_Filter_grafikuskartya_amd(run, id, site);
    row[12] = Generate_Filter_grafikuskartya_intel(run, id, site);
    row[13] = Generate_Filter_merevlemeztipus(run, id, site);
    row[14] = Generate_Filter_merevlemezkapacitas(run, id, site);
    row[15] = Generate_Filter_merevlemezsebesseg(run, id, site);
    row[16] = Generate_Filter_memoria(run, id, site);
    row[17] = Generate_Filter_optikaimeghajto(run, id, site);
    row[18] = Generate_Filter_operaciosrendszer(run, id, site);
    row[19] = Generate_Filter_usb(run, id, site);
    row[20] = Generate_Filter_bluetooth(run, id, site);
    row[21] = Generate_Filter_expresscard(run, id, site);
    row[22] = Generate_Filter_3g(run, id, site);
    row[23] = Generate_Filter_ujjlenyomatolvaso(run, id, site);
    row[24] = Generate_Filter_billentyuzetvilagitas(run, id, site);
    row[25] = Generate_Filter_szin(run, id, site);
    row[26] = Generate_Filter_uzemido(run, id, site);
    row[27] = Generate_Filter_jotallas(run, id, site);
    // The Slovak and Czech shops get the words of the values in their language. (The
    // Hungarian file keeps the Hungarian words whatever other shops are exported with it.)
    if (isSlovakOrCzech(site)) {
        // Translation runs after all columns are filled, and column 1 (the type) is translated
        // too, so sk and cz files are grouped and named by the translated type.
        for (int c = 0; c < oszlop_db; ++c)
            if (isTranslatedFilterColumn(c))
                row[c] = run.translate(row[c], site);
        // Every "hónap" in column 27 is replaced after translation, because 27 is not a translated
        // column: "24 hónap" becomes "24 mesiacov".
        row[27].replace(u"hónap"_s, u"mesiacov"_s);
    }
    return row;
}

// ---- The run ---------------------------------------------------------------------------------

namespace {

// A product's row: its values noted when they hold the text delimiter.
QString filterLine(ExportRun& run, const QString& file, const QString& site, const QString& id, const FilterRow& row)
{
    // The file passed is the bare file name, without the folder.
    return shopFileLine(run, file, site, id, FilterColumnNames(site), QStringList(row.cbegin(), row.cend()));
}

// Used for the header line: every field is delimited and the fields are joined with commas, with
// no product reported.
QString filterLine(const FilterRow& row)
{
    QStringList fields;
    fields.reserve(oszlop_db);
    for (const QString& v : row)
        fields.append(AddTextDelimiter(v));
    return fields.join(QLatin1Char(','));
}

// One product type of the run: its file, written as the products come, and the distinct
// values of its filter columns (2 to 27) for the parameters file.
struct ProductTypeOutput {
    // The spelling of the type as first met; it gives both the file name and the parameters file's
    // type.
    QString name;
    std::unique_ptr<ExportFile> file;
    // Index c-2 holds column c, so 26 lists cover columns 2 to 27.
    std::array<FieldList, oszlop_db - 2> values;
};

void commitOrThrow(ExportFile& file)
{
    // A failed commit becomes an ExportWriteError carrying the file's path and error text.
    if (!file.commit())
        throw ExportWriteError(file.path(), file.errorString());
}

} // namespace

void Generate_FILTER(ExportRun& run, const QStringList& ids, const QString& site)
{
    // Returns before any progress window or file is made.
    if (ids.isEmpty())
        return;
    const QString title =
        u":: GENERATE :: Progress windows (Type: Filter :: Site: "_s + site.toUpper() + QLatin1Char(')');
    ExportProgress progress(run.context().progress(), title);
    RunWindow window(run, progress);
    const QString folder = exportFolderPath(run.context().applicationpath, site);
    const FilterRow header = Generate_Filter_header(site);
    progress.log(u"Export starting.."_s);

    // Types are told apart ignoring the case of a-z, under the spelling met first, as the
    // sorted list of types keeps them.
    std::vector<std::unique_ptr<ProductTypeOutput>> types;
    QHash<QString, ProductTypeOutput*> typeByKey;

    const int count = static_cast<int>(ids.size());
    // n is 1-based so the last product shows 100%: with 3 products, n=1 gives round(33.3) = 33.
    for (int n = 1; n <= count; ++n) {
        const QString& id = ids[n - 1];
        progress.window().setPercent(int(std::lround(double(n) / count * 100.0)));
        progress.window().setTitle(title + u" %1 of %2"_s.arg(n).arg(count));
        progress.log(u"Creating filters for product With ID: "_s + id);
        const FilterRow row = Generate_Filter_line(run, id, site);

        // The key is the type in upper case: "Laptop" and "LAPTOP" share one file, named after
        // whichever came first.
        const QString key = upperAscii(row[1]);
        ProductTypeOutput* type = typeByKey.value(key);
        if (!type) {
            auto created = std::make_unique<ProductTypeOutput>();
            created->name = row[1];
            created->file = std::make_unique<ExportFile>(folder + filterFileName(row[1]), run.staging());
            // An open failure throws at once, leaving the type files opened so far uncommitted.
            if (!created->file->open())
                throw ExportWriteError(created->file->path(), created->file->errorString());
            FilterRow typeHeader = header;
            // Columns 0 and 1 keep plain names: for hu, type "Gamer Laptop" gives "laptop_gyarto"
            // in column 2.
            for (int c = 2; c < oszlop_db; ++c)
                typeHeader[c] = GetPreHeader(created->name, site) + header[c];
            // The header goes in before the type's first product line.
            created->file->writeLine(filterLine(typeHeader));
            type = created.get();
            typeByKey.insert(key, type);
            types.push_back(std::move(created));
        }
        type->file->writeLine(filterLine(run, filterFileName(type->name), site, id, row));
        // Columns 0 and 1 are not collected; they get no parameter lines.
        for (int c = 2; c < oszlop_db; ++c)
            type->values[c - 2].add(row[c]);
        progress.keepAlive();
    }

    // Product types in ascending order ignoring case.
    FieldList typeNames;
    for (const auto& t : types)
        typeNames.add(t->name);
    typeNames.sort();
    // The lookup works because each name in typeNames is the stored first spelling, whose
    // upper-case form is the key.
    for (const QString& name : typeNames.items()) {
        ProductTypeOutput& type = *typeByKey.value(upperAscii(name));
        progress.log(u"Exporting filters for category: "_s + name);
        progress.log(u"Exporting header..."_s);
        progress.log(u"Exporting Data..."_s);
        // Commits run in sorted order; if one throws, later type files and the parameters file are
        // never committed.
        commitOrThrow(*type.file);
    }

    // The progress bar restarts from 0 for the parameters stage.
    progress.window().setPercent(0);
    progress.log(u"Exporting filter parameters..."_s);
    ExportFile parameters(folder + u"filter_parameters.csv"_s, run.staging());
    if (!parameters.open())
        throw ExportWriteError(parameters.path(), parameters.errorString());
    progress.log(u"Exporting header..."_s);
    parameters.writeLine(delimitedLine({u"product_type_name"_s, u"parameter_name"_s, u"parameter_label"_s,
                                        u"parameter_multiselect"_s, u"parameter_type"_s, u"parameter_values"_s}));
    progress.log(u"Exporting data..."_s);
    for (const QString& name : typeNames.items()) {
        ProductTypeOutput& type = *typeByKey.value(upperAscii(name));
        const QString prefix = GetPreHeader(name, site);
        // Each type gets one line per column 2 to 27, 26 lines in all, so 3 types give 78 lines
        // after the header.
        for (int c = 2; c < oszlop_db; ++c) {
            FieldList& values = type.values[c - 2];
            // Values are sorted in place, then joined with ";".
            values.sort();
            // The name is the type prefix plus the site's column name, and the label comes from
            // ChangeNameForSite. Multiselect is always "Y" and the type is always "S".
            parameters.writeLine(delimitedLine({name, prefix + header[c], ChangeNameForSite(site, header[c]), u"Y"_s,
                                                u"S"_s, values.items().join(QLatin1Char(';'))}));
        }
    }
    // The parameters file is committed after all type files have been committed.
    commitOrThrow(parameters);
}

} // namespace vornelda
