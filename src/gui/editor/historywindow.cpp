/*
 * A dialog that lists one product's stored versions and can put a chosen one back. The constructor
 * reads the versions with ProductHistory and fills a read-only, single-row-selection table: the
 * time in the first column, and the changes one per line in the second, with "deleted" first for a
 * deleted version. Selecting a row enables "Restore this version" only for a version that is not
 * deleted. restoreSelected asks first, then calls RestoreProduct, and only on
 * RestoreResult::Restored sets m_restored and accepts. RecordEditor::openHistory reads restored()
 * to decide whether to reload the stored record.
 */
#include "gui/editor/historywindow.h"

#include "core/db/connection.h"
#include "core/seams/errorreport.h"
#include "core/seams/prompter.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

HistoryWindow::HistoryWindow(Query& query, Prompter& prompter, const QString& productId, QWidget* parent)
    : QDialog(parent), m_query(query), m_prompter(prompter), m_id(productId)
{
    setWindowTitle(u"History of product "_s + productId);
    resize(760, 420);
    try {
        m_versions = ProductHistory(query, productId);
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
    }

    // The row count is the number of versions read, so a failed read above leaves a table with no
    // rows.
    m_table = new QTableWidget(static_cast<int>(m_versions.size()), 2, this);
    m_table->setHorizontalHeaderLabels({u"Time"_s, u"Changes"_s});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(true);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < m_versions.size(); ++row) {
        const ProductVersion& v = m_versions[row];
        QStringList lines;
        if (v.deleted)
            lines << u"deleted"_s;
        for (const FieldChange& c : v.changes)
            lines << changeText(c);
        // Only the first 19 characters of the stored time are shown; restoreSelected still passes
        // the full time string to RestoreProduct.
        m_table->setItem(row, 0, new QTableWidgetItem(v.time.left(19)));
        m_table->setItem(row, 1, new QTableWidgetItem(lines.join(QLatin1Char('\n'))));
    }
    m_table->resizeColumnToContents(0);
    // Row heights for the width the changes get in the window, not for the default column width.
    m_table->setColumnWidth(1, width() - m_table->columnWidth(0) - 60);
    m_table->resizeRowsToContents();

    m_restore = new QPushButton(u"Restore this version"_s, this);
    m_restore->setEnabled(false);
    auto* close = new QPushButton(u"Close"_s, this);
    connect(m_restore, &QPushButton::clicked, this, &HistoryWindow::restoreSelected);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // This repeats the rule restoreSelected checks, so the button is never enabled for a row the
    // slot would ignore.
    connect(m_table, &QTableWidget::itemSelectionChanged, this, [this] {
        const int row = m_table->currentRow();
        m_restore->setEnabled(row >= 0 && row < m_versions.size() && !m_versions[row].deleted);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_restore);
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

void HistoryWindow::restoreSelected()
{
    const int row = m_table->currentRow();
    // The slot is public and can be called without a click, so it checks the selection again;
    // deleted versions are never restored.
    if (row < 0 || row >= m_versions.size() || m_versions[row].deleted)
        return;
    const QString moment = m_versions[row].time;
    if (!m_prompter.askYesNo(u"Put product "_s + m_id + u" back as it was at "_s + moment.left(19)
                             + u"? The values shown in the editor are replaced."_s))
        return;
    // Any result other than Restored leaves the window open and m_restored false, so the editor
    // does not reload.
    if (RestoreProduct(m_query, m_prompter, m_id, moment) != RestoreResult::Restored)
        return;
    m_restored = true;
    accept();
}

} // namespace vornelda::gui
