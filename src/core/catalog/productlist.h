#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

namespace vornelda {

class AppContext;

// The 42 columns of laptop_adatbazis in their binding order (list index 0 to 41).
const QStringList& ProductColumns();
// Their titles in the list window's choices ("ID", "Sorszám", ... "Extra mező").
const QStringList& ProductColumnTitles();

// Column name of a list index: 0 to 41 the product columns, 42 a_product_id,
// 43 prod_rak_product_id, anything else id.
QString GetFieldName(int index);

// Items of the sort direction and row limit choices, and the defaults of the list window.
const QStringList& SortDirectionItems(); // "Csökkenő", "Növekvő"
const QStringList& LimitItems();         // "All", "10", ... "1000"
inline constexpr int DefaultQuickSearchColumn = 1; // "Sorszám"
inline constexpr int DefaultSortColumn = 0;        // "ID"
inline constexpr int DefaultSortDirection = 1;     // "Növekvő"
inline constexpr int DefaultLimit = 4;             // "100"

// The sort clause: "ORDER BY " + column + " " + direction [+ " LIMIT " + n].
// Direction index 0 ("Csökkenő") gives ASC, 1 ("Növekvő") DESC, no choice (-1) ASC.
// Limit index 1 to 7 gives the limit of that item; "All" (0) or no choice gives none.
QString GetOrderBy(int sortColumnIndex, int directionIndex, int limitIndex);

// The list statement: "SELECT * FROM laptop_adatbazis " + sort clause + ";".
QString ListStatement(const QString& orderBy);

// The quick search statement for a search text and the index of the search column.
// An empty text lists everything; one or two characters give no statement (nothing runs);
// from the third character a LIKE search on the column. The text is escaped, so quotes
// in it are searched for rather than ending the literal.
std::optional<QString> QuickSearchStatement(const QString& text, int columnIndex, const QString& orderBy);

// The rows of one list query, kept as text; row numbers here are 0-based.
struct ListRows {
    QStringList columns;
    QVector<QVector<QString>> rows;

    int columnIndex(const QString& name) const;
    int rowCount() const { return static_cast<int>(rows.size()); }
    QString value(int row, int column) const;
    QString value(int row, const QString& column) const;
};

// The product list of the main window: the list query on the main connection and the
// rows it returned. A statement that fails is reported and leaves the rows (and the
// statement that produced them) as they were.
class ProductList {
public:
    explicit ProductList(AppContext& ctx);
    ~ProductList();

    // Runs `sql` as the list query; false (after the report) when it failed or there is
    // no main connection.
    bool RunQuery(const QString& sql);
    // The list of every product in the given order (a sort clause of GetOrderBy).
    bool RunListQuery(const QString& orderBy);
    // The quick search (QuickSearchStatement); false when nothing ran or the statement failed.
    bool RunQuickSearch(const QString& text, int columnIndex, const QString& orderBy);
    // Runs the list query again with its current text.
    bool RefreshGrid();

    // The statement whose rows are listed ("" before the first list query).
    const QString& statement() const { return m_sql; }
    const ListRows& rows() const { return m_rows; }
    const QStringList& columns() const { return m_rows.columns; }
    int recordCount() const { return m_rows.rowCount(); }
    bool isEmpty() const { return m_rows.rows.isEmpty(); }
    QString value(int row, const QString& column) const { return m_rows.value(row, column); }
    // The id of every listed row, first to last.
    QStringList ids() const;

    // Called before and after the rows are replaced (the grid's model resets itself).
    void setChangeObserver(std::function<void()> before, std::function<void()> after);

private:
    AppContext& m_ctx;
    QString m_sql;
    ListRows m_rows;
    std::function<void()> m_before;
    std::function<void()> m_after;
};

// How a row of the list is drawn.
enum class RowStyle {
    Default,     // the grid's own drawing
    Selected,    // sel_color: blue, white bold text
    InStock,     // rak_color: yellow, black bold text
    Unpublished, // publ_color: red, white italic text
};

// The text form of the published flag counts as published when it reads true
// ("True" in any letter case, or a non-zero number).
bool PublishedFlag(const QString& text);

// The selected row is always blue; otherwise stock beats unpublished.
RowStyle ClassifyRow(bool selected, bool inStock, const QString& publishedText);

} // namespace vornelda
