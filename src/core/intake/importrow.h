#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace vornelda {

struct SheetRow;
class WarehouseKeywords;

// The master workbook's layout: which sheet column feeds which product column.
namespace importlayout {
inline constexpr int kFirstDataRow = 2;
inline constexpr int kLastColumn = 184;     // the last column the import reads
inline constexpr int kSorszam = 1;          // ends the data at the first empty cell
inline constexpr int kStock = 10;           // in stock when it contains "r"
inline constexpr int kCategories = 118;     // category paths
inline constexpr int kFixedPrices[3] = {142, 143, 144};
// The four translation triples (Hungarian, Slovak, Czech), in the order they are stored.
inline constexpr int kTranslations[4] = {59, 65, 79, 21};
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
    QString values;     // ProductValues of the row, once the import has made them
};

// Builds the row's values: templates for the spec columns, MagicQuotes for the free texts,
// normalised numbers, flags.
ImportRow BuildImportRow(const SheetRow& row, const WarehouseKeywords& warehouses);

// The product insert of one row: "INSERT INTO laptop_adatbazis VALUES ('', ...);".
QString ProductInsertSql(const ImportRow& row);
// The values of that insert: "('', '...', ...)".
QString ProductValues(const ImportRow& row);

} // namespace vornelda
