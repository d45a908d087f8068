/*
 * Turns the shared list window into a picker. The four commands are hidden, SELECT is added after
 * the filter controls, and the closing button rejects the dialog instead of accepting it. The
 * window opens a connection of its own; if that fails, it stays empty and listRecords does
 * nothing. Otherwise every filter change runs the description's list function and shows its rows.
 * SELECT and a double click both go through editClicked's checks to editRecord, which copies the
 * current row into the pick and accepts.
 */
#include "gui/managers/kit/pickwindow.h"

#include "core/db/connection.h"
#include "core/seams/context.h"
#include "core/seams/errorreport.h"
#include "core/seams/prompter.h"
#include "gui/managers/kit/tablemanager.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

PickWindow::PickWindow(AppContext& ctx, PickDescription description, QWidget* parent)
    : GridWindow(ctx.prompter(), parent), m_description(std::move(description))
{
    setWindowTitle(m_description.caption);
    setObjectName(m_description.objectName);
    for (GridCommand command : {GridCommand::New, GridCommand::Edit, GridCommand::Delete, GridCommand::DeleteAll})
        setCommandVisible(command, false);
    GridMessages messages;
    messages.noRecords = m_description.noRecords;
    messages.noSelection = m_description.noSelection;
    setMessages(messages);
    if (!m_description.siteItems.isEmpty())
        addSiteChoice(m_description.siteItems, m_description.siteDefault);
    if (m_description.searchField) {
        addSearchField();
        setSearchLabel(m_description.searchLabel);
    }
    m_select = new QPushButton(m_description.selectCaption, this);
    m_select->setObjectName(u"selectButton"_s);
    m_select->setAutoDefault(false);
    addToolWidget(m_select);
    connect(m_select, &QPushButton::clicked, this, &PickWindow::selectClicked);
    setCloseCaption(m_description.closeCaption);
    // Removing OK's connection to this window drops the accept that GridWindow set up, so CLOSE
    // ends with reject and no pick.
    disconnect(okButton(), nullptr, this, nullptr);
    connect(okButton(), &QPushButton::clicked, this, &QDialog::reject);
    setColumns(m_description.columns);
    resize(m_description.size);

    m_conn = openWindowConnection(ctx);
    // Without a connection there is no query, so isConnected is false and filter changes are never
    // connected to listRecords.
    if (!m_conn) {
        if (!m_description.notConnectedMessage.isEmpty())
            prompter().message(m_description.notConnectedMessage);
        return;
    }
    m_query = std::make_unique<Query>(*m_conn);
    connect(this, &GridWindow::filterChanged, this, &PickWindow::listRecords);
    listRecords();
}

PickWindow::~PickWindow()
{
    // The query is built on the connection, so it is released before the connection closes.
    m_query.reset();
    if (m_conn)
        m_conn->disconnect();
}

int PickWindow::exec()
{
    // Clearing the pick here means a window opened again never reports the pick from an earlier
    // run.
    m_picked = false;
    m_pick.clear();
    return GridWindow::exec();
}

bool PickWindow::listRecords()
{
    if (!m_query || !m_description.list)
        return false;
    try {
        m_description.list(*m_query, filter());
    } catch (const SqlError& e) {
        Exception_Found(prompter(), e);
        return false;
    }
    showRows(*m_query);
    return true;
}

void PickWindow::editRecord(int row)
{
    m_pick.clear();
    // The pick is keyed by model column name; if two columns share a name, the later column's
    // value replaces the earlier one.
    for (int c = 0; c < model()->columnCount(); ++c)
        m_pick.insert(model()->columnNames().value(c), model()->value(row, c));
    m_picked = true;
    accept();
}

} // namespace vornelda::gui
