#pragma once

#include "gui/managers/kit/gridwindow.h"

#include <QMap>
#include <QSize>
#include <functional>
#include <memory>

namespace vornelda {
class AppContext;
class Connection;
class Query;
} // namespace vornelda

namespace vornelda::gui {

// A window to pick one row of a list from: its rows, filter controls, SELECT and CLOSE.
struct PickDescription {
    QString caption;
    QString objectName;
    QVector<GridColumn> columns;
    // The optional site choice (no items: none) and the search field with its label.
    QStringList siteItems;
    int siteDefault = 0;
    bool searchField = true;
    QString searchLabel;
    // SELECT on an empty list / without a current row.
    QString noRecords;
    QString noSelection;
    // Shown when the window's connection cannot be opened; empty: it stays empty quietly.
    QString notConnectedMessage;
    // Runs the list statement for the filter, leaving the rows in the query.
    std::function<void(Query&, const TableFilter&)> list;
    QString selectCaption = QStringLiteral("SELECT");
    QString closeCaption = QStringLiteral("CLOSE");
    QSize size{640, 420};
};

// Lists rows on a connection of its own and lets the user pick one: SELECT (or a double
// click) checks the list, keeps the current row's values and closes; CLOSE closes without a
// pick. Each opening starts without a pick.
class PickWindow : public GridWindow {
    Q_OBJECT
public:
    PickWindow(AppContext& ctx, PickDescription description, QWidget* parent = nullptr);
    ~PickWindow() override;

    bool isConnected() const { return static_cast<bool>(m_query); }
    bool picked() const { return m_picked; }
    // A column of the picked row; empty without a pick.
    QString pickedValue(const QString& column) const { return m_pick.value(column); }
    QPushButton* selectButton() const { return m_select; }
    QPushButton* closeButton() const { return okButton(); }

    int exec() override;

public slots:
    bool listRecords();
    void selectClicked() { editClicked(); }

protected:
    void editRecord(int row) override;

private:
    PickDescription m_description;
    std::unique_ptr<Connection> m_conn;
    std::unique_ptr<Query> m_query;
    QPushButton* m_select;
    bool m_picked = false;
    QMap<QString, QString> m_pick;
};

} // namespace vornelda::gui
