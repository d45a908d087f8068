/*
 * Builds the SQL of the main window's product list and keeps the rows it returned. Free functions
 * turn the list window's choices (column index, direction, limit, search text) into an ORDER BY
 * clause and a full statement. ProductList runs that statement on the context's connection, copies
 * the result into ListRows as text, and swaps it in between the before and after observers.
 * RefreshGrid repeats the last statement that succeeded, and ClassifyRow picks a row's drawing
 * from selection, stock and the published text.
 */
#include "core/catalog/productlist.h"

#include "core/db/connection.h"
#include "core/db/productsource.h"
#include "core/seams/errorreport.h"
#include "core/seams/context.h"
#include "core/base/textcase.h"

using namespace Qt::StringLiterals;

namespace vornelda {

const QStringList& ProductColumns()
{
    // These indices match those of ProductColumnTitles: both lists hold 42 entries in the same
    // order.
    return ProductRecord::columns();
}

const QStringList& ProductColumnTitles()
{
    static const QStringList titles = {
        u"ID"_s,
        u"Sorszám"_s,
        u"Nagyraktár"_s,
        u"Beszerzési link"_s,
        u"Gyártó"_s,
        u"Product Number"_s,
        u"Típusmegnevezés"_s,
        u"Név"_s,
        u"Típus"_s,
        u"Processzor"_s,
        u"Kijelző"_s,
        u"Memória"_s,
        u"Merevlemez"_s,
        u"Grafikus kártya"_s,
        u"Optikai meghajtó"_s,
        u"WiFi"_s,
        u"USB"_s,
        u"Kártyaolvasó"_s,
        u"HDMI"_s,
        u"VGA"_s,
        u"Webkamera"_s,
        u"e-SATA"_s,
        u"ExpressCard"_s,
        u"BlueTooth"_s,
        u"LAN"_s,
        u"TV"_s,
        u"3G"_s,
        u"Ujjlenyomat olvasó"_s,
        u"Különlegességek"_s,
        u"Kiegészítők"_s,
        u"Akkumulátor"_s,
        u"Operációs rendszer"_s,
        u"Garancia"_s,
        u"Státusz"_s,
        u"Nettó darabár"_s,
        u"Új nettó darabár"_s,
        u"Többletnyereségek"_s,
        u"Kedvezmények"_s,
        u"Published"_s,
        u"OnSpecial"_s,
        u"Billentyűzet"_s,
        u"Extra mező"_s,
    };
    return titles;
}

QString GetFieldName(int index)
{
    const QStringList& columns = ProductColumns();
    if (index >= 0 && index < columns.size())
        return columns[index];
    // Indices 42 and 43 lie just past the 42 product columns, and -1 or any other index falls back
    // to id. For example, GetFieldName(5) is product_number.
    if (index == 42)
        return u"a_product_id"_s;
    if (index == 43)
        return u"prod_rak_product_id"_s;
    return u"id"_s;
}

const QStringList& SortDirectionItems()
{
    static const QStringList items = {u"Csökkenő"_s, u"Növekvő"_s};
    return items;
}

const QStringList& LimitItems()
{
    static const QStringList items = {u"All"_s, u"10"_s,  u"25"_s,
                                      u"50"_s,  u"100"_s, u"250"_s,
                                      u"500"_s, u"1000"_s};
    return items;
}

QString GetOrderBy(int sortColumnIndex, int directionIndex, int limitIndex)
{
    const QString direction = directionIndex == 1 ? u"DESC"_s : u"ASC"_s;
    // Example: (0, 1, 4) gives "ORDER BY id DESC LIMIT 100". A limit index of 0 ("All"), -1 or 8
    // adds no LIMIT.
    QString clause = u"ORDER BY "_s + GetFieldName(sortColumnIndex) + QLatin1Char(' ') + direction;
    if (limitIndex >= 1 && limitIndex < LimitItems().size())
        clause += u" LIMIT "_s + LimitItems()[limitIndex];
    return clause;
}

QString ListStatement(const QString& orderBy)
{
    return u"SELECT "_s + u"*"_s + u" "_s + u"FROM laptop_adatbazis "_s
        + orderBy + u";"_s;
}

std::optional<QString> QuickSearchStatement(const QString& text, int columnIndex, const QString& orderBy)
{
    const QString skeleton = u"SELECT "_s + u"*"_s + u" "_s
        + u"FROM laptop_adatbazis <item> "_s + orderBy + u";"_s;
    const QString item = u"<item>"_s;
    // With no text the placeholder is removed, leaving "laptop_adatbazis  ORDER BY ..." with two
    // spaces.
    if (text.isEmpty())
        return QString(skeleton).replace(item, QString());
    // The size counts UTF-16 units. "ab" gives no statement, while "abc" on column 1 gives "WHERE
    // sorszam LIKE '%abc%'".
    if (text.size() > 2) {
        const QString where = u"WHERE "_s + GetFieldName(columnIndex) + u" LIKE '%"_s
            + sqlEscape(text) + u"%'"_s;
        return QString(skeleton).replace(item, where);
    }
    return std::nullopt;
}

int ListRows::columnIndex(const QString& name) const
{
    const int exact = static_cast<int>(columns.indexOf(name));
    if (exact >= 0)
        return exact;
    // An exact match wins over a case-insensitive one. When neither matches the result is -1,
    // which value() answers with an empty string.
    for (int i = 0; i < columns.size(); ++i)
        if (equalsIgnoreCaseAscii(columns[i], name))
            return i;
    return -1;
}

QString ListRows::value(int row, int column) const
{
    // An out-of-range row or column, including -1 from columnIndex, yields an empty string rather
    // than failing.
    if (row < 0 || row >= rows.size() || column < 0 || column >= rows[row].size())
        return QString();
    return rows[row][column];
}

QString ListRows::value(int row, const QString& column) const
{
    return value(row, columnIndex(column));
}

ProductList::ProductList(AppContext& ctx) : m_ctx(ctx) {}

ProductList::~ProductList() = default;

void ProductList::setChangeObserver(std::function<void()> before, std::function<void()> after)
{
    m_before = std::move(before);
    m_after = std::move(after);
}

bool ProductList::RunQuery(const QString& sql)
{
    Connection* connection = m_ctx.connection();
    if (!connection)
        return false;
    Query query(*connection);
    if (!vornelda::RunQuery(m_ctx.prompter(), query, sql))
        return false;

    // The result is copied out in full before m_before runs, so the observers only ever see old
    // rows being swapped for new ones.
    ListRows fresh;
    fresh.columns = query.columnNames();
    const int columnCount = query.fieldCount();
    fresh.rows.reserve(query.recordCount());
    for (query.first(); !query.eof(); query.next()) {
        QVector<QString> row(columnCount);
        for (int c = 0; c < columnCount; ++c)
            row[c] = query.value(c);
        fresh.rows.append(std::move(row));
    }

    // State changes only here, after success: m_before still sees the old rows, and m_after sees
    // the new rows and statement.
    if (m_before)
        m_before();
    m_rows = std::move(fresh);
    m_sql = sql;
    if (m_after)
        m_after();
    return true;
}

bool ProductList::RunListQuery(const QString& orderBy)
{
    return RunQuery(ListStatement(orderBy));
}

bool ProductList::RunQuickSearch(const QString& text, int columnIndex, const QString& orderBy)
{
    const std::optional<QString> sql = QuickSearchStatement(text, columnIndex, orderBy);
    return sql && RunQuery(*sql);
}

bool ProductList::RefreshGrid()
{
    // There is nothing to repeat before the first successful list query.
    if (m_sql.isEmpty())
        return false;
    return RunQuery(m_sql);
}

QStringList ProductList::ids() const
{
    QStringList ids;
    // Without an id column c is -1, so the list still has one entry per row, each of them empty.
    const int c = m_rows.columnIndex(u"id"_s);
    ids.reserve(m_rows.rowCount());
    for (int r = 0; r < m_rows.rowCount(); ++r)
        ids.append(m_rows.value(r, c));
    return ids;
}

bool PublishedFlag(const QString& text)
{
    if (containsIgnoreCaseAscii(text, u"TRUE"_s))
        return true;
    bool ok = false;
    // Numbers are read after trimming: " 2 " and "-1" count as published, while "0", "" and "abc"
    // do not.
    const qlonglong n = text.trimmed().toLongLong(&ok);
    return ok && n != 0;
}

RowStyle ClassifyRow(bool selected, bool inStock, const QString& publishedText)
{
    if (selected)
        return RowStyle::Selected;
    if (inStock)
        return RowStyle::InStock;
    if (!PublishedFlag(publishedText))
        return RowStyle::Unpublished;
    return RowStyle::Default;
}

} // namespace vornelda
