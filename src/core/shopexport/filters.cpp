#include "core/shopexport/filters.h"

#include "core/seams/context.h"
#include "core/shopexport/exportfile.h"
#include "core/shopexport/exportprogress.h"
#include "core/shopexport/exportrun.h"
#include "core/shopexport/productfields.h"
#include "core/specs/fieldlists.h"
#include "core/text/textcase.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace vornelda {

// ---- Names and labels ------------------------------------------------------------------------

const QStringList& header_s_hu()
{
    static const QStringList names = {
        QStringLiteral("product_sku"), QStringLiteral("product_type_name"), QStringLiteral("gyarto"),
        QStringLiteral("processzorgyarto"), QStringLiteral("processzortipus"), QStringLiteral("kijelzomeret"),
        QStringLiteral("kijelzofelbontas"), QStringLiteral("kijelzotipus"), QStringLiteral("touchscreen"),
        QStringLiteral("3dkijelzo"), QStringLiteral("grafikuskartya_nvidia"), QStringLiteral("grafikuskartya_amd"),
        QStringLiteral("grafikuskartya_intel"), QStringLiteral("merevlemeztipus"),
        QStringLiteral("merevlemezkapacitas"), QStringLiteral("merevlemezsebesseg"), QStringLiteral("memoria"),
        QStringLiteral("optikaimeghajto"), QStringLiteral("operaciosrendszer"), QStringLiteral("usb"),
        QStringLiteral("bluetooth"), QStringLiteral("expresscard"), QStringLiteral("3g"),
        QStringLiteral("ujjlenyomatolvaso"), QStringLiteral("billentyuzetvilagitas"), QStringLiteral("szin"),
        QStringLiteral("uzemido"), QStringLiteral("jotallas")};
    return names;
}

const QStringList& header_s_sk()
{
    static const QStringList names = {
        QStringLiteral("product_sku"), QStringLiteral("product_type_name"), QStringLiteral("vyrobca"),
        QStringLiteral("proc_vyrobca"), QStringLiteral("proc_type"), QStringLiteral("vel_disp"),
        QStringLiteral("rozl_disp"), QStringLiteral("disp_type"), QStringLiteral("touchscreen"),
        QStringLiteral("3d_disp"), QStringLiteral("gcard_nvidia"), QStringLiteral("gcard_amd"),
        QStringLiteral("gcard_intel"), QStringLiteral("hdd_type"), QStringLiteral("hdd_kapacita"),
        QStringLiteral("hdd_rychl"), QStringLiteral("pamet"), QStringLiteral("odd"), QStringLiteral("os"),
        QStringLiteral("usb"), QStringLiteral("bluetooth"), QStringLiteral("expresscard"), QStringLiteral("3g"),
        QStringLiteral("odtl_prst"), QStringLiteral("podsv_klav"), QStringLiteral("farba"),
        QStringLiteral("vydr_bat"), QStringLiteral("zaruka")};
    return names;
}

namespace {
bool isSlovakOrCzech(const QString& site)
{
    return equalsIgnoreCaseAscii(site, QStringLiteral("sk")) || equalsIgnoreCaseAscii(site, QStringLiteral("cz"));
}
} // namespace

const QStringList& FilterColumnNames(const QString& site)
{
    return isSlovakOrCzech(site) ? header_s_sk() : header_s_hu();
}

QString GetPreHeader(const QString& productType, const QString& site)
{
    static const std::pair<const char*, const char*> hu[] = {
        {"asztali", "asztali_"}, {"laptop", "laptop_"}, {"tablet", "tablet_"}, {"minden", "aio_"}};
    static const std::pair<const char*, const char*> skcz[] = {
        {"stolne", "stolne_"}, {"notebook", "ntb_"}, {"tablet", "tabl_"}, {"all-in-one", "aio_"}};
    QString prefix;
    if (equalsIgnoreCaseAscii(site, QStringLiteral("hu"))) {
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
    static const QHash<QString, QString> hu = {
        {QStringLiteral("gyarto"), QStringLiteral("Gyártó")},
        {QStringLiteral("processzorgyarto"), QStringLiteral("Processzor (gyártó)")},
        {QStringLiteral("processzortipus"), QStringLiteral("Processzor (típus)")},
        {QStringLiteral("kijelzomeret"), QStringLiteral("Kijelzõ (méret)")},
        {QStringLiteral("kijelzofelbontas"), QStringLiteral("Kijelzõ (felbontás)")},
        {QStringLiteral("kijelzotipus"), QStringLiteral("Kijelzõ (típus)")},
        {QStringLiteral("touchscreen"), QStringLiteral("Kijelzõ (TouchScreen)")},
        {QStringLiteral("3dkijelzo"), QStringLiteral("Kijelzõ (3D)")},
        {QStringLiteral("grafikuskartya_nvidia"), QStringLiteral("Grafikus Kártya (nVidia)")},
        {QStringLiteral("grafikuskartya_amd"), QStringLiteral("Grafikus Kártya (AMD)")},
        {QStringLiteral("grafikuskartya_intel"), QStringLiteral("Grafikus Kártya (Intel)")},
        {QStringLiteral("merevlemeztipus"), QStringLiteral("Merevlemez (típus)")},
        {QStringLiteral("merevlemezkapacitas"), QStringLiteral("Merevlemez (kapacitás)")},
        {QStringLiteral("merevlemezsebesseg"), QStringLiteral("Merevlemez (sebesség)")},
        {QStringLiteral("memoria"), QStringLiteral("Memória")},
        {QStringLiteral("optikaimeghajto"), QStringLiteral("Optikai meghajtó")},
        {QStringLiteral("operaciosrendszer"), QStringLiteral("Operációs rendszer")},
        {QStringLiteral("usb"), QStringLiteral("USB")},
        {QStringLiteral("bluetooth"), QStringLiteral("BlueTooth")},
        {QStringLiteral("expresscard"), QStringLiteral("Express Card")},
        {QStringLiteral("3g"), QStringLiteral("3G")},
        {QStringLiteral("ujjlenyomatolvaso"), QStringLiteral("Ujjlenyomat olvasó")},
        {QStringLiteral("billentyuzetvilagitas"), QStringLiteral("Billentyûzet világítás")},
        {QStringLiteral("szin"), QStringLiteral("Szín")},
        {QStringLiteral("uzemido"), QStringLiteral("Üzemidõ")},
        {QStringLiteral("jotallas"), QStringLiteral("Jótállás")}};
    static const QHash<QString, QString> sk = {
        {QStringLiteral("touchscreen"), QStringLiteral("Obrazovka (TouchScreen)")},
        {QStringLiteral("usb"), QStringLiteral("USB")},
        {QStringLiteral("bluetooth"), QStringLiteral("BlueTooth")},
        {QStringLiteral("expresscard"), QStringLiteral("Express Card")},
        {QStringLiteral("3g"), QStringLiteral("3G")}};
    if (equalsIgnoreCaseAscii(site, QStringLiteral("hu")))
        return hu.value(columnName, columnName);
    if (equalsIgnoreCaseAscii(site, QStringLiteral("sk")))
        return sk.value(columnName, columnName);
    return columnName;
}

QString filterFileName(const QString& productType)
{
    QString name = productType;
    for (QChar& c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 32)
            c = QLatin1Char('_');
    return QStringLiteral("filter_") + name + QStringLiteral(".csv");
}

// ---- Rows ------------------------------------------------------------------------------------

FilterRow Generate_Filter_header(const QString& site)
{
    FilterRow row;
    const QStringList& names = FilterColumnNames(site);
    for (int i = 0; i < oszlop_db; ++i)
        row[i] = names[i];
    return row;
}

bool isTranslatedFilterColumn(int column)
{
    static const int translated[] = {1, 7, 8, 9, 13, 17, 18, 20, 21, 22, 23, 24, 25};
    return std::find(std::begin(translated), std::end(translated), column) != std::end(translated);
}

FilterRow Generate_Filter_line(ExportRun& run, const QString& id, const QString& site)
{
    FilterRow row;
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
        for (int c = 0; c < oszlop_db; ++c)
            if (isTranslatedFilterColumn(c))
                row[c] = run.translate(row[c], site);
        row[27].replace(QStringLiteral("hónap"), QStringLiteral("mesiacov"));
    }
    return row;
}

// ---- The run ---------------------------------------------------------------------------------

namespace {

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
    QString name;
    std::unique_ptr<ExportFile> file;
    std::array<FieldList, oszlop_db - 2> values;
};

void commitOrThrow(ExportFile& file)
{
    if (!file.commit())
        throw ExportWriteError(file.path(), file.errorString());
}

} // namespace

void Generate_FILTER(ExportRun& run, const QStringList& ids, const QString& site)
{
    if (ids.isEmpty())
        return;
    const QString title =
        QStringLiteral(":: GENERATE :: Progress windows (Type: Filter :: Site: ") + site.toUpper() + QLatin1Char(')');
    ExportProgress progress(run.context().progress(), title);
    const QString folder = exportFolderPath(run.context().applicationpath, site);
    const FilterRow header = Generate_Filter_header(site);
    progress.log(QStringLiteral("Export starting.."));

    // Types are told apart ignoring the case of a-z, under the spelling met first, as the
    // sorted list of types keeps them.
    std::vector<std::unique_ptr<ProductTypeOutput>> types;
    QHash<QString, ProductTypeOutput*> typeByKey;

    const int count = static_cast<int>(ids.size());
    for (int n = 1; n <= count; ++n) {
        const QString& id = ids[n - 1];
        progress.window().setPercent(int(std::lround(double(n) / count * 100.0)));
        progress.window().setTitle(title + QStringLiteral(" %1 of %2").arg(n).arg(count));
        progress.log(QStringLiteral("Creating filters for product With ID: ") + id);
        const FilterRow row = Generate_Filter_line(run, id, site);

        const QString key = upperAscii(row[1]);
        ProductTypeOutput* type = typeByKey.value(key);
        if (!type) {
            auto created = std::make_unique<ProductTypeOutput>();
            created->name = row[1];
            created->file = std::make_unique<ExportFile>(folder + filterFileName(row[1]));
            if (!created->file->open())
                throw ExportWriteError(created->file->path(), created->file->errorString());
            FilterRow typeHeader = header;
            for (int c = 2; c < oszlop_db; ++c)
                typeHeader[c] = GetPreHeader(created->name, site) + header[c];
            created->file->writeLine(filterLine(typeHeader));
            type = created.get();
            typeByKey.insert(key, type);
            types.push_back(std::move(created));
        }
        type->file->writeLine(filterLine(row));
        for (int c = 2; c < oszlop_db; ++c)
            type->values[c - 2].add(row[c]);
        progress.keepAlive();
    }

    // Product types in ascending order ignoring case.
    FieldList typeNames;
    for (const auto& t : types)
        typeNames.add(t->name);
    typeNames.sort();
    for (const QString& name : typeNames.items()) {
        ProductTypeOutput& type = *typeByKey.value(upperAscii(name));
        progress.log(QStringLiteral("Exporting filters for category: ") + name);
        progress.log(QStringLiteral("Exporting header..."));
        progress.log(QStringLiteral("Exporting Data..."));
        commitOrThrow(*type.file);
    }

    progress.window().setPercent(0);
    progress.log(QStringLiteral("Exporting filter parameters..."));
    ExportFile parameters(folder + QStringLiteral("filter_parameters.csv"));
    if (!parameters.open())
        throw ExportWriteError(parameters.path(), parameters.errorString());
    progress.log(QStringLiteral("Exporting header..."));
    parameters.writeLine(QStringList{AddTextDelimiter(QStringLiteral("product_type_name")),
                                     AddTextDelimiter(QStringLiteral("parameter_name")),
                                     AddTextDelimiter(QStringLiteral("parameter_label")),
                                     AddTextDelimiter(QStringLiteral("parameter_multiselect")),
                                     AddTextDelimiter(QStringLiteral("parameter_type")),
                                     AddTextDelimiter(QStringLiteral("parameter_values"))}
                             .join(QLatin1Char(',')));
    progress.log(QStringLiteral("Exporting data..."));
    for (const QString& name : typeNames.items()) {
        ProductTypeOutput& type = *typeByKey.value(upperAscii(name));
        const QString prefix = GetPreHeader(name, site);
        for (int c = 2; c < oszlop_db; ++c) {
            FieldList& values = type.values[c - 2];
            values.sort();
            parameters.writeLine(QStringList{AddTextDelimiter(name), AddTextDelimiter(prefix + header[c]),
                                             AddTextDelimiter(ChangeNameForSite(site, header[c])),
                                             AddTextDelimiter(QStringLiteral("Y")), AddTextDelimiter(QStringLiteral("S")),
                                             AddTextDelimiter(values.items().join(QLatin1Char(';')))}
                                     .join(QLatin1Char(',')));
        }
    }
    commitOrThrow(parameters);
}

} // namespace vornelda
