/*
 * Turns one sheet row into an ImportRow and builds the SQL text for it. The 41 product values come
 * from fixed columns listed in kProductSources and pass through template functions, MagicQuotes or
 * number normalisation. Fixed prices, translation triples, the stock flag, categories and sorszam
 * come from the importlayout constants. CategoryPaths splits a category cell, and
 * ProductValues/ProductInsertSql quote each value with sqlQuote behind an empty key.
 */
#include "core/intake/importrow.h"

#include "core/base/conventions.h"
#include "core/base/sqlquote.h"
#include "core/base/textcase.h"
#include "core/intake/workbook.h"
#include "core/specs/templates.h"
#include "core/specs/warehouse.h"

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// A per-site amount: the normalised number, or "0" for an empty cell.
QString siteAmount(const SheetRow& row, int column)
{
    const QString cell = row.cell(column);
    // An empty cell becomes "0", so every site keeps a place in the joined text.
    return cell.isEmpty() ? u"0"_s : MakeValidNumericValue_save(cell);
}

QString siteAmounts(const SheetRow& row, int hu, int sk, int cz)
{
    // Three empty cells give "0|0|0"; the order is always hu, sk, cz.
    const QString joined = siteAmount(row, hu) + u"|"_s + siteAmount(row, sk) + u"|"_s + siteAmount(row, cz);
    return joined.trimmed();
}

} // namespace

ImportRow BuildImportRow(const SheetRow& row, const WarehouseKeywords& warehouses)
{
    // c gives the raw cell, t the trimmed one; which a value uses follows the column.
    auto c = [&row](int column) { return row.cell(column); };
    auto t = [&row](int column) { return row.cell(column).trimmed(); };
    ImportRow r;
    auto& a = r.adat;
    a[0] = c(1);
    a[1] = Template_Nagyraktar(warehouses, c(4));
    a[2] = t(8);
    a[3] = t(7);
    a[4] = t(15);
    a[5] = t(16);
    a[6] = t(19);
    a[7] = t(27);
    a[8] = Template_Processzor(c(36));
    // Cell 38 "a" and 39 "b" give "a|b"; only 39 "b" gives "|b"; only 38 gives "a"; both empty
    // give "".
    QString display;
    if (!c(38).isEmpty())
        display = c(38);
    if (!c(39).isEmpty())
        display = display + u"|"_s + c(39);
    a[9] = Template_Kijelzo(display);
    a[10] = Template_Memory(c(41));
    a[11] = Template_Merevlemez(c(42));
    a[12] = Template_GCard(c(43));
    a[13] = Template(c(45), 11);
    a[14] = Template(c(46), 10);
    a[15] = Template_Numbered(c(47), 0);
    a[16] = Template(c(48), 9);
    a[17] = Template(c(49), 8);
    a[18] = Template(c(50), 7);
    a[19] = Template_Numbered(c(51), 1);
    a[20] = Template(c(52), 6);
    a[21] = Template(c(53), 5);
    a[22] = Template(c(54), 4);
    a[23] = Template(c(55), 3);
    a[24] = Template(c(56), 2);
    a[25] = Template(c(57), 1);
    a[26] = Template(c(58), 0);
    a[27] = MagicQuotes(c(59));
    a[28] = MagicQuotes(c(65));
    // The two cells are joined before quoting, so an empty 74 still leaves a trailing "|".
    a[29] = Template_Akkumulator(MagicQuotes(c(72) + u"|"_s + c(74)));
    a[30] = Template_Numbered(MagicQuotes(c(76)), 2);
    a[31] = MagicQuotes(c(79));
    a[32] = MagicQuotes(c(78));
    a[33] = MakeValidNumericValue_save(c(85));
    a[34] = MakeValidNumericValue_save(c(86));
    a[35] = siteAmounts(row, 87, 88, 89);
    a[36] = siteAmounts(row, 182, 183, 184);
    a[37] = TrueOrFalse(c(156));
    a[38] = TrueOrFalse(c(163));
    a[39] = Template(c(77), 12);
    a[40] = MagicQuotes(c(21));

    // Read through row.value rather than row.cell, unlike the adat columns.
    for (int i = 0; i < 3; ++i)
        r.fixedPrices[i] = MakeValidNumericValue_save(row.value(importlayout::kFixedPrices[i]));
    // Each triple is three adjacent columns from its start: 59, 60, 61 for the first.
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 3; ++i)
            r.translations[k][i] = row.value(importlayout::kTranslations[k] + i).trimmed();
    // Any "r" in column 10, in either case, marks the product in stock.
    r.inStock = containsIgnoreCaseAscii(c(importlayout::kStock), u"r"_s);
    r.categories = row.value(importlayout::kCategories).trimmed();
    r.sorszam = c(importlayout::kSorszam).trimmed();
    r.sheetRow = row.number;
    return r;
}

// "A/B//C|D" gives ["A","B"] and ["D"]: the empty level ends the first path. "/x" gives no path at
// all, because its first level is empty.
QVector<QStringList> CategoryPaths(const QString& cell)
{
    QVector<QStringList> paths;
    for (const QString& path : StringExtract(cell, QLatin1Char('|'))) {
        QStringList levels;
        for (const QString& level : StringExtract(path.trimmed(), QLatin1Char('/'))) {
            const QString name = level.trimmed();
            if (name.isEmpty())
                break;
            levels.append(name);
        }
        if (!levels.isEmpty())
            paths.append(levels);
    }
    return paths;
}

QString ProductValues(const ImportRow& row)
{
    // The first value, '', fills the table's key column; the 41 adat values follow in order.
    QString values = u"(''"_s;
    for (const QString& v : row.adat)
        values += u", "_s + sqlQuote(v);
    values += u")"_s;
    return values;
}

QString ProductInsertSql(const ImportRow& row)
{
    return u"INSERT INTO laptop_adatbazis VALUES "_s + ProductValues(row) + u";"_s;
}

} // namespace vornelda
