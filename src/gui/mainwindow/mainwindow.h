#pragma once

#include "core/catalog/fieldnames.h"

#include <QMainWindow>
#include <QUrl>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace vornelda {
class AppContext;
class ProductList;
} // namespace vornelda

namespace vornelda::gui {

class ClickableLabel;
class CommandSet;
class GuiSession;
class ProductListModel;
class ProductRowDelegate;

// The product list window: the grid over the list query with its quick search, sort column,
// sort direction and row limit; the price label; the toolbar, the Options menu and the grid
// menu from which every command starts; the status bar and the window's four timers.
//
// Commands are plugged in by id (see commands.h): setCommandHandler() gives an entry its
// routine and enables it; setRowCommandHandler() does the same for a command that works on
// the selected row, after the row checks. Until then an entry is shown disabled.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    enum class Timer { StatusBar = 0, Stock = 1, FilterUpdate = 2, DeleteButtons = 3 };
    // The row checks of the commands that need a selected row, each with its own messages.
    enum class RowCheck {
        ProductPage, // "No records in database" / "no record selected"
        DetailPage,  // "no records in database" / "no record is selected!"
        PictureName, // "No records in DB" / "No record is selected"
    };
    using PriceTextProvider = std::function<QString(const QString& productId, const QString& site)>;

    explicit MainWindow(AppContext& ctx, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up after the context has read the switches and connected: list query,
    // column titles, value lists, column layout, price of the first row, combo boxes,
    // timers and caption.
    void startUp();
    // Stores the column layout, frees the value lists and disconnects (once; also on close).
    void FormClose();

    AppContext& context() { return m_ctx; }
    // The run's shared data: value lists, field names, export marks.
    GuiSession& session() { return *m_session; }
    ProductList& productList() { return *m_list; }

    // --- The list ---------------------------------------------------------------------
    // The sort clause of the current sort column, direction and limit.
    QString GetOrderBy() const;
    // Runs the list query again and applies the column layout.
    bool RefreshGrid();
    // The quick search with the current text, column, sort and limit, then the column layout.
    void runQuickSearch();
    // Applies the column titles, widths and visibility (reading them first when the number
    // of columns changed).
    void DesignSetup();
    const FieldNames& fieldNames() const;

    bool hasRows() const;
    // The selected row (0-based), -1 when none.
    int selectedRow() const;
    QString selectedId() const;
    // A column of the selected row ("" when none is selected).
    QString selectedValue(const QString& column) const;
    void selectRow(int row);
    QStringList listedIds() const;

    // --- Commands ---------------------------------------------------------------------
    bool setCommandHandler(const QString& id, std::function<void()> handler);
    // A command on the selected row: the row check shows its messages; the handler gets the id.
    bool setRowCommandHandler(const QString& id, RowCheck check, std::function<void(const QString& id)> handler);
    // True when a row is selected; shows the check's message otherwise.
    bool checkSelectedRow(RowCheck check);
    // Runs a command as its menu entry would (false when it has no routine yet).
    bool triggerCommand(const QString& id);
    QAction* action(const QString& id) const;
    CommandSet& commands() { return *m_commands; }
    bool isOptionChecked(const QString& id) const;
    void setOptionChecked(const QString& id, bool checked);
    QMenu* optionsMenu() const { return m_optionsMenu; }
    QMenu* gridMenu() const { return m_gridMenu; }
    void setFilterButtonCaption(const QString& caption);
    // Places the filter panel above the grid (hidden until shown).
    void setFilterPanel(QWidget* panel);

    // --- Hooks of other parts ------------------------------------------------------------
    // The price label's text for a product id and site code ("HU", "SK", "CZ").
    void setPriceTextProvider(PriceTextProvider provider) { m_priceText = std::move(provider); }
    // The in-stock list's check, used to colour rows.
    void setInStockCheck(std::function<bool(const QString&)> check);
    // Creating (and, unless `fill` is false, filling) the value lists at start, and freeing them at close.
    void setValueListHooks(std::function<void(bool fill)> create, std::function<void()> release);
    // How addresses are opened (the system's default handler unless replaced).
    void setUrlOpener(std::function<void(const QUrl&)> opener) { m_openUrl = std::move(opener); }

    // --- Timers -------------------------------------------------------------------------
    QTimer* timer(Timer which) const { return m_timers[static_cast<int>(which)]; }
    // The routine of a timer. While it runs the timer is stopped; afterwards it starts
    // again unless the timers were stopped meanwhile.
    void setTimerHandler(Timer which, std::function<void()> handler);
    // The four timers, stopped and started around an export.
    void stopTimers();
    void startTimers();

    // --- Status bar ---------------------------------------------------------------------
    int statusPanelCount() const { return static_cast<int>(m_panels.size()); }
    QLabel* statusPanel(int index) const;
    QString statusPanelText(int index) const;
    // Sets a panel's text and its width to the text's width plus 30 pixels.
    void setStatusPanelText(int index, const QString& text);
    // Adds a panel at the end (its index), and removes it again.
    int addStatusPanel();
    void removeStatusPanel(int index);

    // --- Price --------------------------------------------------------------------------
    QString site() const;
    QString priceText() const;
    // Shows the price of the selected row for the chosen site.
    void showPrice();

    // --- Controls (for tests and the parts that extend the window) -------------------------
    QTableView* grid() const { return m_grid; }
    ProductListModel* model() const { return m_model; }
    ProductRowDelegate* rowDelegate() const { return m_delegate; }
    QLineEdit* quickSearch() const { return m_search; }
    QComboBox* searchColumnChoice() const { return m_searchColumn; }
    QComboBox* sortColumnChoice() const { return m_sortColumn; }
    QComboBox* sortDirectionChoice() const { return m_sortDirection; }
    QComboBox* limitChoice() const { return m_limit; }
    QComboBox* siteChoice() const { return m_site; }
    ClickableLabel* priceLabel() const { return m_price; }
    ClickableLabel* clearSearchIcon() const { return m_clearSearch; }

    // The caption text: title, server, database and the program's version.
    QString captionText() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void searchOrSortChanged();
    void clearQuickSearch();
    void storeDraggedColumnWidth(int column, int oldWidth, int newWidth);
    void askAndSetColumnWidth(int column);
    void updateDeleteButtons();
    void showPriceAfterCellClick();
    void showPriceOnRequest();
    void openPurchaseLink();
    void editDoubleClickedRow();
    void showGridMenu(const QPoint& position);

private:
    void buildControls();
    void buildToolbar();
    void buildStatusBar();
    void buildTimers();
    void runTimer(Timer which);
    void readFieldNames();
    // Runs a list statement of the product list (errors reported, rows kept); selects the first row.
    bool runList(const std::function<bool()>& list);
    bool serverIsOnLan() const;

    AppContext& m_ctx;
    std::unique_ptr<GuiSession> m_session;
    std::unique_ptr<ProductList> m_list;
    bool m_applyingLayout = false;
    bool m_readingFieldNames = false;
    bool m_closed = false;
    bool m_timersStopped = false;

    CommandSet* m_commands = nullptr;
    QMenu* m_optionsMenu = nullptr;
    QMenu* m_gridMenu = nullptr;
    QToolButton* m_optionsButton = nullptr;

    QTableView* m_grid = nullptr;
    ProductListModel* m_model = nullptr;
    ProductRowDelegate* m_delegate = nullptr;
    QVBoxLayout* m_centralLayout = nullptr;
    QWidget* m_filterPanel = nullptr;
    QLineEdit* m_search = nullptr;
    QComboBox* m_searchColumn = nullptr;
    ClickableLabel* m_clearSearch = nullptr;
    QComboBox* m_site = nullptr;
    ClickableLabel* m_price = nullptr;
    QComboBox* m_sortColumn = nullptr;
    QComboBox* m_sortDirection = nullptr;
    QComboBox* m_limit = nullptr;
    QList<QLabel*> m_panels;

    std::array<QTimer*, 4> m_timers{};
    std::array<std::function<void()>, 4> m_timerHandlers;

    PriceTextProvider m_priceText;
    std::function<void(bool)> m_createValueLists;
    std::function<void()> m_releaseValueLists;
    std::function<void(const QUrl&)> m_openUrl;
};

} // namespace vornelda::gui
