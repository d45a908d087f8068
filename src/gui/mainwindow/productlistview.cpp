// The product list window's list: list query, quick search, sort and limit, column layout,
// selection and the price label.
#include "gui/mainwindow/mainwindow.h"

#include "core/catalog/productlist.h"
#include "core/pricing/pricelabel.h"
#include "core/seams/context.h"
#include "gui/mainwindow/clickablelabel.h"
#include "gui/session/guisession.h"
#include "gui/mainwindow/productlistmodel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

// Turns the current indexes of the sort column, direction and limit boxes into the ordering text
// that the list queries take.
QString MainWindow::GetOrderBy() const
{
    return vornelda::GetOrderBy(m_sortColumn->currentIndex(), m_sortDirection->currentIndex(),
                                m_limit->currentIndex());
}

// While list() replaces the rows, m_applyingLayout is set so that storeDraggedColumnWidth ignores
// the header's resizes. On success with rows, the first row becomes the selection.
bool MainWindow::runList(const std::function<bool()>& list)
{
    // Columns are laid out again after the rows change: sizes set meanwhile are not the user's.
    m_applyingLayout = true;
    const bool ok = list();
    m_applyingLayout = false;
    if (ok && hasRows())
        selectRow(0);
    return ok;
}

const FieldNames& MainWindow::fieldNames() const
{
    return m_session->fieldNames();
}

// Uses the same guard and first-row selection as runList, inline; unlike runList it lays the
// columns out itself, and does so even when the refresh fails.
bool MainWindow::RefreshGrid()
{
    m_applyingLayout = true;
    const bool ok = m_list->RefreshGrid();
    m_applyingLayout = false;
    if (ok && hasRows())
        selectRow(0);
    DesignSetup();
    return ok;
}

void MainWindow::runQuickSearch()
{
    const QString text = m_search->text();
    const int column = m_searchColumn->currentIndex();
    const QString orderBy = GetOrderBy();
    // The lambda captures the locals by reference, which holds because runList calls it before
    // returning.
    runList([&] { return m_list->RunQuickSearch(text, column, orderBy); });
    DesignSetup();
}

void MainWindow::searchOrSortChanged()
{
    runQuickSearch();
}

void MainWindow::clearQuickSearch()
{
    {
        // Blocking the line edit's signals keeps clear() from emitting textChanged; the search
        // then runs exactly once, below.
        const QSignalBlocker blocker(m_search);
        m_search->clear();
    }
    runQuickSearch();
}

void MainWindow::readFieldNames()
{
    // The flag stays set while GetFieldNames processes events, so a DesignSetup reached from those
    // events returns early. The titles are read into a fresh set, which replaces the session's
    // only when the read has finished.
    m_readingFieldNames = true;
    FieldNames fresh;
    GetFieldNames(m_ctx, m_list->columns(), fresh, [] { QCoreApplication::processEvents(); });
    m_session->fieldNames() = fresh;
    m_readingFieldNames = false;
}

void MainWindow::DesignSetup()
{
    // Messages processed while the titles are read may bring another list query: the
    // read in progress finishes first, then its caller lays the columns out.
    if (m_readingFieldNames)
        return;
    const int columns = m_model->columnCount();
    // Titles are read again only when FieldNamesOutdated finds that the stored set does not fit
    // the current column count.
    if (FieldNamesOutdated(columns, m_session->fieldNames()))
        readFieldNames();
    QHeaderView* header = m_grid->horizontalHeader();
    m_applyingLayout = true;
    // A column with no stored field name keeps its current title, visibility and width.
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const FieldName* field = FindFieldName(m_session->fieldNames(), m_model->fieldName(c));
        if (!field)
            continue;
        m_model->setColumnTitle(c, field->realname);
        header->setSectionHidden(c, !field->visible);
        header->resizeSection(c, field->width);
    }
    m_applyingLayout = false;
}

void MainWindow::storeDraggedColumnWidth(int column, int oldWidth, int newWidth)
{
    Q_UNUSED(oldWidth);
    // Only the user's drags are stored: resizes made while a layout is applied, and resizes of
    // hidden sections, are skipped.
    if (m_applyingLayout || m_grid->horizontalHeader()->isSectionHidden(column))
        return;
    StoreColumnWidth(m_session->fieldNames(), column, newWidth);
}

void MainWindow::askAndSetColumnWidth(int column)
{
    QHeaderView* header = m_grid->horizontalHeader();
    // The prompt starts from the current width; an empty result (no width given) leaves the column
    // and the stored widths unchanged.
    const std::optional<int> width = AskColumnWidth(m_ctx.prompter(), header->sectionSize(column));
    if (!width)
        return;
    header->resizeSection(column, *width);
    StoreColumnWidth(m_session->fieldNames(), column, *width);
}

bool MainWindow::hasRows() const
{
    return !m_list->isEmpty();
}

int MainWindow::selectedRow() const
{
    const QModelIndexList rows = m_grid->selectionModel()->selectedRows();
    // With several rows selected, only the first one listed is used; -1 means nothing is selected.
    return rows.isEmpty() ? -1 : rows.first().row();
}

QString MainWindow::selectedId() const
{
    return selectedValue(u"id"_s);
}

QString MainWindow::selectedValue(const QString& column) const
{
    const int row = selectedRow();
    return row < 0 ? QString() : m_list->value(row, column);
}

void MainWindow::selectRow(int row)
{
    // An out-of-range row, including -1 and any row of an empty list, clears the selection
    // instead.
    if (row < 0 || row >= m_model->rowCount()) {
        m_grid->clearSelection();
        return;
    }
    m_grid->selectRow(row);
}

QStringList MainWindow::listedIds() const
{
    return m_list->ids();
}

// --- Price --------------------------------------------------------------------------------

QString MainWindow::site() const
{
    return m_site->currentText();
}

QString MainWindow::priceText() const
{
    return m_price->text();
}

void MainWindow::showPrice()
{
    // Nothing changes when no row is selected, so the label keeps its previous text.
    if (!hasRows() || selectedRow() < 0)
        return;
    // Without a price text provider the label is emptied.
    const QString text = m_priceText ? m_priceText(selectedId(), site()) : QString();
    m_price->setText(text);
    // A price the stored values do not give carries its reason, which the narrow label may
    // cut: the hint shows it whole.
    m_price->setToolTip(text.contains(QLatin1String(" (")) ? priceLabelHint() + u"\n"_s + text : priceLabelHint());
}

// On a LAN server the price is fetched at once; otherwise the label asks for a click, and
// showPriceOnRequest then fetches it.
void MainWindow::showPriceAfterCellClick()
{
    if (serverIsOnLan())
        showPrice();
    else
        m_price->setText(u"Click here to get price"_s);
}

void MainWindow::showPriceOnRequest()
{
    // Acts only off the LAN, since on the LAN the cell click has already shown the price.
    if (!serverIsOnLan())
        showPrice();
}

void MainWindow::openPurchaseLink()
{
    // An empty or whitespace-only link opens nothing; QUrl::fromUserInput also accepts a link that
    // has no scheme.
    const QString link = selectedValue(u"beszerzesi_link"_s).trimmed();
    if (link.isEmpty())
        return;
    m_openUrl(QUrl::fromUserInput(link));
}

} // namespace vornelda::gui
