#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

namespace vornelda {

class AppContext;
class Prompter;

// Title, width and visibility of one result column of the list, as kept in the table
// fieldnames.
struct FieldName {
    QString fieldname;
    QString realname;
    int width = 10;
    bool visible = true;
};

// The list window's column layout, one element per result column in the query's column
// order (the window's fieldnames; its size is fieldnames_db).
using FieldNames = QVector<FieldName>;

// Statement texts of the fieldnames table.
QString FieldNameLookupStatement(const QString& fieldname);
QString FieldNameInsertStatement(const QString& fieldname, const QString& realname);
QString FieldNameCleanupStatement();
QString FieldNameUpdateStatement(const FieldName& field);

// Rebuilds `fieldnames` from the result columns and the fieldnames table, on a connection
// opened for the call. A column without a stored title is asked for ("Enter fieldnames real
// name", the column name as default, again while the answer is empty or, with the reason
// shown, too long for the table); the answer "exit"
// gives the title "NA" for this run only. `keepAlive` runs between columns.
void GetFieldNames(AppContext& ctx, const QStringList& columns, FieldNames& fieldnames,
                   const std::function<void()>& keepAlive = {});

// Writes the layout back to the fieldnames table; nothing when the layout is empty or the
// main connection is closed.
void SetFieldNames(AppContext& ctx, const FieldNames& fieldnames, const std::function<void()>& keepAlive = {});

// DesignSetup: the layout has to be read again when the grid's column count differs.
bool FieldNamesOutdated(int gridColumnCount, const FieldNames& fieldnames);
// The layout of a result column: the last element whose fieldname equals it exactly.
const FieldName* FindFieldName(const FieldNames& fieldnames, const QString& column);

// Records a column width at a column position; false when there is no element there.
bool StoreColumnWidth(FieldNames& fieldnames, int position, int width);

// The title click's question "New Width" / "Enter New Width:" with the current width as
// default. A text that is not a whole number is refused with the conversion error message;
// std::nullopt then and on Cancel.
std::optional<int> AskColumnWidth(Prompter& prompter, int currentWidth);

} // namespace vornelda
