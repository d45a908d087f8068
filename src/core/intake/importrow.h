#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace vornelda {

struct SheetRow;
class WarehouseKeywords;

// The master workbook's layout: which sheet column feeds which product column.
namespace importlayout {
inline constexpr int kFirstDataRow = 2;
inline constexpr int kLastColumn = 184;     // the last column the import reads
inline constexpr int kSorszam = 1;          // ends the data at the first empty cell
inline constexpr int kManufacturer = 7;     // gyarto
inline constexpr int kProductNumber = 15;   // product_number
inline constexpr int kName = 19;            // nev
inline constexpr int kNetPrice = 85;        // a sheet that ends before it is not in this layout
inline constexpr int kStock = 10;           // in stock when it contains "r"
inline constexpr int kCategories = 118;     // category paths
inline constexpr int kFixedPrices[3] = {142, 143, 144};
// The four translation triples (Hungarian, Slovak, Czech), in the order they are stored.
inline constexpr int kTranslations[4] = {59, 65, 79, 21};
// The sheet columns each of the 41 values of the product row comes from.
inline constexpr const char* kProductSources[41] = {
    "1",  "4",  "8",  "7",  "15", "16", "19", "27",      "36", "38, 39", "41", "42",      "43",      "45",
    "46", "47", "48", "49", "50", "51", "52", "53",      "54", "55",     "56", "57",      "58",      "59",
    "65", "72, 74", "76", "79", "78", "85", "86", "87-89", "182-184", "156", "163", "77", "21"};
} // namespace importlayout

// One data row of the workbook turned into what the import writes.
struct ImportRow {
    // The 41 values of laptop_adatbazis after its key, in column order.
    std::array<QString, 41> adat;
    // Fixed gross prices for hu, sk, cz.
    std::array<QString, 3> fixedPrices;
    // The translation triples: Hungarian text, then its Slovak and Czech translations, trimmed.
    std::array<std::array<QString, 3>, 4> translations;
    bool inStock = false;
    QString categories; // column 118, trimmed
    QString sorszam;    // column 1, trimmed (the category pass finds the product by it)
    int sheetRow = 0;   // the row's number in the sheet
    QString values;     // ProductValues of the row, once the import has made them
    QString refusal;    // why the row is not imported (a value that does not fit); empty when it is
};

// Builds the row's values: templates for the spec columns, MagicQuotes for the free texts,
// normalised numbers, flags.
ImportRow BuildImportRow(const SheetRow& row, const WarehouseKeywords& warehouses);

// The category paths of a column 118 cell: paths at "|", levels at "/", each trimmed; a path
// ends at its first empty level (no category without a name), and empty paths are left out.
QVector<QStringList> CategoryPaths(const QString& cell);

// The product insert of one row: "INSERT INTO laptop_adatbazis VALUES ('', ...);".
QString ProductInsertSql(const ImportRow& row);
// The values of that insert: "('', '...', ...)".
QString ProductValues(const ImportRow& row);

} // namespace vornelda
