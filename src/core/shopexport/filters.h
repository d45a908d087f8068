#pragma once

// The product filter export of a shop: for every product 28 normalised filter values
// (manufacturer, processor family, display, graphics chips, disks, ...), written as one
// file per product type ("filter_" + type + ".csv") and one file declaring the filter
// parameters of each type ("filter_parameters.csv").

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>

namespace vornelda {

class ExportRun;

// The number of filter columns.
inline constexpr int oszlop_db = 28;
using FilterRow = std::array<QString, oszlop_db>;

// The column names of a site: the Hungarian ones for "hu", the Slovak ones (which the
// Czech shop shares) for "sk" and "cz".
const QStringList& FilterColumnNames(const QString& site);
// The Hungarian column names (also the names of the column routines).
const QStringList& header_s_hu();
// The Slovak and Czech column names.
const QStringList& header_s_sk();

// The column-name prefix of a product type: for "hu" "asztali_", "laptop_", "tablet_" or
// "aio_" (type containing "asztali", "laptop", "tablet", "minden"), for "sk" and "cz"
// "stolne_", "ntb_", "tabl_" or "aio_" ("stolne", "notebook", "tablet", "all-in-one");
// tests ignore case, the last match wins; "" when none matches.
QString GetPreHeader(const QString& productType, const QString& site);
// The label of a filter column in the parameters file (the column name when it has none).
QString ChangeNameForSite(const QString& site, const QString& columnName);

// The processor family of a processor spec's manufacturer and type, for example
// "Intel i5 (3rd Generation)", "Intel Atom", "AMD A6", "Egyéb".
QString GetTipus(const QString& manufacturer, const QString& type);
// The English ordinal suffix of a digit: "st", "nd", "rd", "th" (4 to 9); "" for anything else.
QString GetFokozas(const QString& digit);
// 1-based position of the last occurrence of `part` in `text` ignoring the case of a-z; 0 if none.
int LastPos(const QString& part, const QString& text);
// The text without double quotes, trimmed.
QString MakeValid(const QString& text);
// Repeats replacing two spaces by one until none are left.
QString CollapseSpaces(const QString& text);
// The filter value of a type of "grafikus_kartya" entry per chip maker.
QString NvidiaFilterValue(const QString& type);
QString AmdFilterValue(const QString& type);
// The colour name of the last colour code of the table that `tipus` contains (exact case); "" for none.
QString ColourOfType(const QString& tipus);
// The operating system value of an operating system name (entry flagged as present).
QString OperatingSystemFilterValue(const QString& name);

// ---- The column routines -----------------------------------------------------------------
// Each reads the product through the run and returns the column's value. A row that
// cannot be read, or a spec text with fewer items than the routine reads, is reported
// ("Error in Query: " and the column's statement "SELECT <column> FROM laptop_adatbazis
// WHERE id='<id>';") and the column keeps the value it had so far.
// Column 0 is Generate_product_sku and column 1 GetMainCategory (productfields.h).

QString Generate_Filter_gyarto(ExportRun& run, const QString& id, const QString& site);
QString Generate_Filter_processzorgyarto(ExportRun& run, const QString& id, const QString& site);
QString Generate_Filter_processzortipus(ExportRun& run, const QString& id, const QString& site);
QString Generate_Filter_kijelzomeret(ExportRun& run, const QString& id, const QString& site);
QString Generate_Filter_kijelzofelbontas(ExportRun& run, const QString& id, const QString& site);
QString Generate_Filter_kijelzotipus(ExportRun& run, const QString& id, const QString& site);
QString Genreate_Filter_touchscreen(ExportRun& run, const QString& id, const QString& site);
QString Generate_Fitler_3dkijelzo(ExportRun& run, const QString& id, const QString& site);
QString Generate_Filter_grafikuskartya_nvidia(ExportRun& run, const QString& id, const QString& site);
QString Generate_Filter_grafikuskartya_amd(ExportRun& run, const QString& id, const QString& site);
QString Generate_Filter_grafikuskartya_intel(ExportRun& run, const QString& id, const QString& site);
QString Generate_Filter_merevlemeztipus(ExportRun& run, const QString& id, const QString& site);
QString Generate_Filter_merevlemezkapacitas(ExportRun& run, const QString& id, const QString& site);
QString Generate_Filter_merevlemezsebesseg(ExportRun& run, const QString& id, const QString& site);
QString Generate_Filter_memoria(ExportRun& run, const QString& id, const QString& site);
QString Generate_Filter_optikaimeghajto(ExportRun& run, const QString& id, const QString& site);
QString Generate_Filter_operaciosrendszer(ExportRun& run, const QString& id, const QString& site);
QString Generate_Filter_usb(ExportRun& run, const QString& id, const QString& site);
QString Generate_Filter_bluetooth(ExportRun& run, const QString& id, const QString& site);
QString Generate_Filter_expresscard(ExportRun& run, const QString& id, const QString& site);
QString Generate_Filter_3g(ExportRun& run, const QString& id, const QString& site);
QString Generate_Filter_ujjlenyomatolvaso(ExportRun& run, const QString& id, const QString& site);
QString Generate_Filter_billentyuzetvilagitas(ExportRun& run, const QString& id, const QString& site);
QString Generate_Filter_szin(ExportRun& run, const QString& id, const QString& site);
QString Generate_Filter_uzemido(ExportRun& run, const QString& id, const QString& site);
QString Generate_Filter_jotallas(ExportRun& run, const QString& id, const QString& site);

// ---- Rows and the run ----------------------------------------------------------------------

// The column-name row of the site.
FilterRow Generate_Filter_header(const QString& site);
// The 28 values of one product in column order. For the Slovak and Czech shops the values
// of columns 1, 7, 8, 9, 13, 17, 18, 20 to 25 are translated for the site and "hónap"
// becomes "mesiacov" in column 27.
FilterRow Generate_Filter_line(ExportRun& run, const QString& id, const QString& site);
// The columns whose values are translated for the Slovak and Czech shops.
bool isTranslatedFilterColumn(int column);

// "filter_" + type + ".csv", with characters that file names cannot hold ("/", "\", ":",
// "*", "?", "\"", "<", ">", "|") written as "_".
QString filterFileName(const QString& productType);

// The run: writes the filter file of every product type among the products and
// "filter_parameters.csv" into the site folder (which the caller created), with the
// progress window ":: GENERATE :: Progress windows (Type: Filter :: Site: <SITE>)".
// Nothing happens for an empty list. Lines go to the files as the products are
// generated; only the distinct values of each type and column are kept. Throws
// ExportWriteError when a file cannot be written; the files that were not yet replaced
// stay as they were.
void Generate_FILTER(ExportRun& run, const QStringList& ids, const QString& site);

} // namespace vornelda
