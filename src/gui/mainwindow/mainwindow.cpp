// The product list window: controls, start-up, close, commands, timers and status bar.
// The list itself (queries, column layout, selection, price) is in productlistview.cpp.
#include "gui/mainwindow/mainwindow.h"

#include "core/catalog/productlist.h"
#include "core/db/connection.h"
#include "core/base/conventions.h"
#include "core/seams/context.h"
#include "core/seams/prompter.h"
#include "gui/dialogs/openaddress.h"
#include "gui/mainwindow/clickablelabel.h"
#include "gui/mainwindow/commands.h"
#include "gui/session/guisession.h"
#include "gui/mainwindow/productlistmodel.h"
#include "gui/mainwindow/rowdelegate.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {
// These fixed panels are built with the window. Panel 0 starts 100 px wide and the others 50 px,
// until setStatusPanelText sizes a panel to its text.
constexpr int StatusPanels = 11;
constexpr int FirstPanelWidth = 100;
constexpr int OtherPanelWidth = 50;
// The number of visible items applied to every combo box in startUp.
constexpr int ComboRows = 16;

// Creates a combo box with the items, selects `current` and sizes the box to its longest item.
QComboBox* makeChoice(const QStringList& items, int current, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->addItems(items);
    box->setCurrentIndex(current);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}
} // namespace

// The command set is created before the build steps, because the toolbar, the Options menu and the
// grid menu add their actions to it. Session and product list exist from the initialiser list
// onward. By default addresses open through openAddress with the context's prompter. The
// purchase-link command is the only routine registered by the window itself.
MainWindow::MainWindow(AppContext& ctx, QWidget* parent)
    : QMainWindow(parent), m_ctx(ctx), m_session(std::make_unique<GuiSession>(ctx)),
      m_list(std::make_unique<ProductList>(ctx))
{
    setWindowTitle(u"Vornelda"_s);
    m_commands = new CommandSet(this);
    m_openUrl = [this](const QUrl& url) { openAddress(m_ctx.prompter(), url); };

    buildToolbar();
    buildControls();
    buildStatusBar();
    buildTimers();
    resize(1360, 820);

    setRowCommandHandler(cmd::VisitPurchaseLink, RowCheck::ProductPage,
                         [this](const QString&) { openPurchaseLink(); });
}

MainWindow::~MainWindow()
{
    // The model goes with the window's children, after the list: detach it first.
    m_list->setChangeObserver({}, {});
}

void MainWindow::buildToolbar()
{
    QToolBar* toolbar = addToolBar(u"Toolbar"_s);
    toolbar->setObjectName(u"toolbar"_s);
    toolbar->setMovable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QStyle* s = style();
    // add registers a command under its id, gives it an icon from the current style and places it
    // on the toolbar. Its routine comes later through setCommandHandler.
    const auto add = [&](const char* id, const QString& caption, QStyle::StandardPixmap icon) {
        QAction* action = m_commands->addCommand(QString::fromLatin1(id), caption);
        action->setIcon(s->standardIcon(icon));
        toolbar->addAction(action);
    };
    add(cmd::Add, u"Add"_s, QStyle::SP_FileIcon);
    add(cmd::Edit, u"Edit"_s, QStyle::SP_FileDialogDetailedView);
    add(cmd::Clone, u"Clone"_s, QStyle::SP_FileDialogNewFolder);
    add(cmd::Delete, u"Delete"_s, QStyle::SP_DialogDiscardButton);
    add(cmd::DeleteAll, u"Delete All"_s, QStyle::SP_TrashIcon);
    toolbar->addSeparator();
    // The caption is replaced later through setFilterButtonCaption.
    add(cmd::Filter, u"FILTER - DEACTIVATED"_s, QStyle::SP_FileDialogContentsView);
}

void MainWindow::buildControls()
{
    auto* central = new QWidget(this);
    m_centralLayout = new QVBoxLayout(central);
    m_centralLayout->setContentsMargins(4, 4, 4, 0);
    m_centralLayout->setSpacing(4);

    auto* bar = new QHBoxLayout;
    bar->setSpacing(6);

    m_search = new QLineEdit(central);
    m_search->setObjectName(u"quickSearch"_s);
    m_search->setMinimumWidth(180);
    // Lists the product column titles, starting at DefaultQuickSearchColumn.
    m_searchColumn = makeChoice(ProductColumnTitles(), DefaultQuickSearchColumn, central);
    m_clearSearch = new ClickableLabel(central);
    m_clearSearch->setPixmap(style()->standardIcon(QStyle::SP_LineEditClearButton).pixmap(16, 16));
    m_clearSearch->setCursor(Qt::PointingHandCursor);
    bar->addWidget(m_search, 1);
    bar->addWidget(m_searchColumn);
    bar->addWidget(m_clearSearch);
    bar->addSpacing(12);

    bar->addWidget(new QLabel(u"Select site:"_s, central));
    m_site = makeChoice({u"HU"_s, u"SK"_s, u"CZ"_s}, 0, central);
    bar->addWidget(m_site);
    m_price = new ClickableLabel(central);
    m_price->setObjectName(u"priceLabel"_s);
    m_price->setToolTip(u"Regular Price / Fix Price"_s);
    m_price->setMinimumWidth(170);
    QFont priceFont = m_price->font();
    priceFont.setBold(true);
    m_price->setFont(priceFont);
    bar->addWidget(m_price);
    bar->addSpacing(12);

    m_optionsMenu = new QMenu(u"Options"_s, this);
    // The Options menu is built from the command set and the session. isOptionChecked reads its
    // checkable actions by id.
    buildOptionsMenu(*m_commands, m_optionsMenu, *m_session);
    m_optionsButton = new QToolButton(central);
    m_optionsButton->setText(u"Options"_s);
    m_optionsButton->setMenu(m_optionsMenu);
    m_optionsButton->setPopupMode(QToolButton::InstantPopup);
    m_optionsButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(m_optionsButton);
    bar->addSpacing(12);

    bar->addWidget(new QLabel(u"Rendezés oszlopa:"_s, central));
    // The sort column offers the quick search's columns; its default is the first.
    QStringList sortItems;
    // Copies the titles item by item, so both boxes offer the same columns in the same order.
    for (int i = 0; i < m_searchColumn->count(); ++i)
        sortItems.append(m_searchColumn->itemText(i));
    m_sortColumn = makeChoice(sortItems, DefaultSortColumn, central);
    bar->addWidget(m_sortColumn);
    bar->addWidget(new QLabel(u"Rendezési sorrend:"_s, central));
    m_sortDirection = makeChoice(SortDirectionItems(), DefaultSortDirection, central);
    bar->addWidget(m_sortDirection);
    bar->addWidget(new QLabel(u"LIMIT:"_s, central));
    m_limit = makeChoice(LimitItems(), DefaultLimit, central);
    bar->addWidget(m_limit);
    m_centralLayout->addLayout(bar);

    m_grid = new QTableView(central);
    m_grid->setObjectName(u"productGrid"_s);
    m_model = new ProductListModel(*m_list, this);
    m_delegate = new ProductRowDelegate(this);
    m_grid->setModel(m_model);
    m_grid->setItemDelegate(m_delegate);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With CustomContextMenu, a right-click emits customContextMenuRequested, which showGridMenu
    // handles.
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_grid->setWordWrap(false);
    // Fixed row height: the font's height plus 6 px.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->hide();
    QHeaderView* header = m_grid->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setHighlightSections(false);
    // A minimum of 1 px lets a column be narrowed to almost nothing.
    header->setMinimumSectionSize(1);
    // The filter shows the price after each key release on the grid, so moving the selection with
    // the keyboard updates the label.
    m_grid->installEventFilter(this);
    m_centralLayout->addWidget(m_grid, 1);
    setCentralWidget(central);

    m_gridMenu = new QMenu(this);
    buildGridMenu(*m_commands, m_gridMenu);

    // A change of the search text or of any of the four boxes runs searchOrSortChanged. A change
    // of site only refreshes the price.
    connect(m_search, &QLineEdit::textChanged, this, &MainWindow::searchOrSortChanged);
    for (QComboBox* box : {m_searchColumn, m_sortColumn, m_sortDirection, m_limit})
        connect(box, &QComboBox::currentIndexChanged, this, &MainWindow::searchOrSortChanged);
    connect(m_clearSearch, &ClickableLabel::doubleClicked, this, &MainWindow::clearQuickSearch);
    connect(m_site, &QComboBox::currentIndexChanged, this, &MainWindow::showPrice);
    connect(m_price, &ClickableLabel::clicked, this, &MainWindow::showPriceOnRequest);
    connect(header, &QHeaderView::sectionResized, this, &MainWindow::storeDraggedColumnWidth);
    connect(header, &QHeaderView::sectionClicked, this, &MainWindow::askAndSetColumnWidth);
    connect(m_grid, &QTableView::clicked, this, &MainWindow::showPriceAfterCellClick);
    connect(m_grid, &QTableView::doubleClicked, this, &MainWindow::editDoubleClickedRow);
    connect(m_grid, &QTableView::customContextMenuRequested, this, &MainWindow::showGridMenu);
}

void MainWindow::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    for (int i = 0; i < StatusPanels; ++i) {
        auto* panel = new QLabel(bar);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setFixedWidth(i == 0 ? FirstPanelWidth : OtherPanelWidth);
        bar->addWidget(panel);
        m_panels.append(panel);
    }
}

void MainWindow::buildTimers()
{
    // Intervals in milliseconds, in Timer enum order: StatusBar 2 s, Stock 15 s, FilterUpdate 10
    // min, DeleteButtons 100 ms. The loop index is cast to Timer, so this order must match the
    // enum values 0 to 3.
    const std::array<int, 4> intervals = {2000, 15000, 600000, 100};
    for (int i = 0; i < 4; ++i) {
        auto* timer = new QTimer(this);
        timer->setInterval(intervals[i]);
        // Each timeout goes through runTimer, which ignores a timer that has no handler.
        connect(timer, &QTimer::timeout, this, [this, i] { runTimer(static_cast<Timer>(i)); });
        m_timers[i] = timer;
    }
    // DeleteButtons uses the window's own routine; the other three get theirs from setTimerHandler
    // callers.
    m_timerHandlers[static_cast<int>(Timer::DeleteButtons)] = [this] { updateDeleteButtons(); };
}

void MainWindow::startUp()
{
    // Without a connection the list query, field names, value lists, layout and price are skipped.
    // The combo boxes, timers and caption are still set up.
    if (m_ctx.isConnected()) {
        const QString orderBy = GetOrderBy();
        // The sort clause is computed before the query runs and is captured by reference for it.
        runList([&] { return m_list->RunListQuery(orderBy); });
        readFieldNames();
        if (m_createValueLists)
            m_createValueLists(!m_ctx.switches.disable_filterupdate);
        DesignSetup();
        // Off the office LAN the price is not fetched at start; the label asks for a click
        // instead.
        if (serverIsOnLan())
            showPrice();
        else
            m_price->setText(u"Click here to get price"_s);
    }
    // findChildren searches recursively, so this also reaches combo boxes in a filter panel
    // already placed under the central widget.
    for (QComboBox* box : findChildren<QComboBox*>()) {
        box->setMaxVisibleItems(ComboRows);
        // Styles with a menu-like popup show every item; the list popup keeps to 16 rows.
        box->setStyleSheet(u"QComboBox { combobox-popup: 0; }"_s);
    }
    m_timersStopped = false;
    // DeleteButtons is not among these; it starts only when startTimers starts all four.
    for (Timer t : {Timer::StatusBar, Timer::Stock, Timer::FilterUpdate})
        timer(t)->start();
    setWindowTitle(captionText());
}

void MainWindow::FormClose()
{
    // m_closed makes the close steps run once, whether they come from closeEvent or from a direct
    // call.
    if (m_closed)
        return;
    m_closed = true;
    // Timers are stopped first. Once m_closed is set, runTimer and startTimers no longer restart
    // them.
    for (QTimer* t : m_timers)
        t->stop();
    if (!m_ctx.isConnected())
        return;
    // Events are processed while the layout is stored, so the window stays responsive.
    SetFieldNames(m_ctx, m_session->fieldNames(), [] { QCoreApplication::processEvents(); });
    if (m_releaseValueLists)
        m_releaseValueLists();
    // Disconnects last, after the layout and the value lists have used the connection.
    m_ctx.connection()->disconnect();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyRelease)
        showPrice();
    // The filter only watches events; it always hands them on to the base class.
    return QMainWindow::eventFilter(watched, event);
}

QString MainWindow::captionText() const
{
    // Without settings, server and database are empty in the caption.
    const QString server = m_ctx.settings ? m_ctx.settings->server : QString();
    const QString database = m_ctx.settings ? m_ctx.settings->database : QString();
    return MainCaption(server, database, FileVersion(QApplication::applicationFilePath()));
}

bool MainWindow::serverIsOnLan() const
{
    return m_ctx.settings && isOfficeLan(m_ctx.settings->server);
}

// --- Commands ---------------------------------------------------------------------------

bool MainWindow::setCommandHandler(const QString& id, std::function<void()> handler)
{
    return m_commands->setHandler(id, std::move(handler));
}

bool MainWindow::setRowCommandHandler(const QString& id, RowCheck check,
                                      std::function<void(const QString& id)> handler)
{
    // The wrapper runs the row check when triggered and passes the id selected at that moment. On
    // a failed check the handler does not run.
    return m_commands->setHandler(id, [this, check, handler = std::move(handler)] {
        if (checkSelectedRow(check))
            handler(selectedId());
    });
}

bool MainWindow::checkSelectedRow(RowCheck check)
{
    // Each check kind has its own pair of messages; only the text differs.
    QString empty, none;
    switch (check) {
    case RowCheck::ProductPage:
        empty = u"No records in database"_s;
        none = u"no record selected"_s;
        break;
    case RowCheck::DetailPage:
        empty = u"no records in database"_s;
        none = u"no record is selected!"_s;
        break;
    case RowCheck::PictureName:
        empty = u"No records in DB"_s;
        none = u"No record is selected"_s;
        break;
    }
    // An empty list is reported before a missing selection, so the empty-list message wins when
    // both apply.
    if (!hasRows()) {
        m_ctx.prompter().message(empty);
        return false;
    }
    if (selectedRow() < 0) {
        m_ctx.prompter().message(none);
        return false;
    }
    return true;
}

bool MainWindow::triggerCommand(const QString& id)
{
    return m_commands->trigger(id);
}

QAction* MainWindow::action(const QString& id) const
{
    return m_commands->action(id);
}

bool MainWindow::isOptionChecked(const QString& id) const
{
    const QAction* a = m_commands->action(id);
    // An unknown id counts as unchecked.
    return a && a->isChecked();
}

void MainWindow::setOptionChecked(const QString& id, bool checked)
{
    if (QAction* a = m_commands->action(id))
        a->setChecked(checked);
}

void MainWindow::setFilterButtonCaption(const QString& caption)
{
    if (QAction* a = m_commands->action(cmd::Filter))
        a->setText(caption);
}

void MainWindow::setFilterPanel(QWidget* panel)
{
    // The previous panel is only taken out of the layout. It is neither deleted nor reparented
    // here.
    if (m_filterPanel)
        m_centralLayout->removeWidget(m_filterPanel);
    m_filterPanel = panel;
    if (panel) {
        panel->setParent(centralWidget());
        panel->hide();
        // Index 1 places the panel between the search/sort bar (index 0) and the grid.
        m_centralLayout->insertWidget(1, panel);
    }
}

void MainWindow::showGridMenu(const QPoint& position)
{
    // The position arrives in viewport coordinates and is mapped to global coordinates for the
    // popup.
    m_gridMenu->popup(m_grid->viewport()->mapToGlobal(position));
}

void MainWindow::editDoubleClickedRow()
{
    // A double-click acts like the Edit toolbar command. It does nothing while Edit has no
    // routine.
    m_commands->trigger(cmd::Edit);
}

// --- Hooks ------------------------------------------------------------------------------

void MainWindow::setInStockCheck(std::function<bool(const QString&)> check)
{
    m_delegate->setInStockCheck(std::move(check));
    // Repaints so the rows are coloured with the new check.
    m_grid->viewport()->update();
}

void MainWindow::setValueListHooks(std::function<void(bool)> create, std::function<void()> release)
{
    m_createValueLists = std::move(create);
    m_releaseValueLists = std::move(release);
}

// --- Timers -----------------------------------------------------------------------------

void MainWindow::setTimerHandler(Timer which, std::function<void()> handler)
{
    m_timerHandlers[static_cast<int>(which)] = std::move(handler);
}

void MainWindow::runTimer(Timer which)
{
    // The timer stays stopped while its handler runs, so a long handler that processes events is
    // not entered again by the same timer. It restarts only if neither stopTimers nor FormClose
    // happened in the meantime.
    const int i = static_cast<int>(which);
    if (!m_timerHandlers[i])
        return;
    QTimer* t = m_timers[i];
    t->stop();
    m_timerHandlers[i]();
    if (!m_timersStopped && !m_closed)
        t->start();
}

void MainWindow::stopTimers()
{
    m_timersStopped = true;
    for (QTimer* t : m_timers)
        t->stop();
}

void MainWindow::startTimers()
{
    // After close, starting does nothing, so a late start from an export cannot revive the timers.
    if (m_closed)
        return;
    m_timersStopped = false;
    for (QTimer* t : m_timers)
        t->start();
}

void MainWindow::updateDeleteButtons()
{
    const bool empty = !hasRows();
    // Both delete commands are blocked while the list is empty. The 100 ms timer re-evaluates
    // this.
    m_commands->setBlocked(cmd::Delete, empty);
    m_commands->setBlocked(cmd::DeleteAll, empty);
}

// --- Status bar -------------------------------------------------------------------------

QLabel* MainWindow::statusPanel(int index) const
{
    // QList::value returns nullptr for an index out of range, which the callers below check.
    return m_panels.value(index);
}

QString MainWindow::statusPanelText(int index) const
{
    const QLabel* panel = statusPanel(index);
    return panel ? panel->text() : QString();
}

void MainWindow::setStatusPanelText(int index, const QString& text)
{
    QLabel* panel = statusPanel(index);
    if (!panel)
        return;
    panel->setText(text);
    // Width is the text's advance plus 30 px: a text 70 px wide gives a panel 100 px wide.
    panel->setFixedWidth(panel->fontMetrics().horizontalAdvance(text) + 30);
}

int MainWindow::addStatusPanel()
{
    auto* panel = new QLabel(statusBar());
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setFixedWidth(OtherPanelWidth);
    statusBar()->addWidget(panel);
    m_panels.append(panel);
    // The new panel is always last, so its index is the count minus one.
    return static_cast<int>(m_panels.size()) - 1;
}

void MainWindow::removeStatusPanel(int index)
{
    // An index out of range is ignored.
    if (index < 0 || index >= m_panels.size())
        return;
    QLabel* panel = m_panels.takeAt(index);
    statusBar()->removeWidget(panel);
    // Taking the panel out shifts every later panel's index down by one. The label is deleted once
    // control returns to the event loop.
    panel->deleteLater();
}

} // namespace vornelda::gui
