/*
 * Builds the list window that the managers share: a tool strip of command buttons with an
 * insertion point for the manager's own controls, and a read-only, single-row-selection grid over
 * a QueryTableModel. The configuration calls insert widgets at that point and store column
 * settings, and showRows applies those settings again after every load. Each command slot first
 * runs checkedCurrentRow, which tells the user through the Prompter why there is no row to act on.
 * It then asks the optional Yes/No question and only then calls the virtual newRecord, editRecord,
 * deleteRecord or deleteAllRecords that a subclass overrides. A change in any filter control emits
 * filterChanged, and the manager answers it by listing the rows again.
 */
#include "gui/managers/kit/gridwindow.h"

#include "core/db/connection.h"
#include "core/seams/prompter.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

// The titles give the column positions in order; each column keeps the GridColumn defaults of
// visible, width -1 and centred title.
QVector<GridColumn> titledColumns(const QStringList& titles)
{
    QVector<GridColumn> columns;
    for (const QString& title : titles) {
        GridColumn column;
        column.title = title;
        columns.append(column);
    }
    return columns;
}

// The match is an exact title comparison, so for titles {Id, Name, Site} and shown {Name}, only
// Name stays visible and Id and Site are hidden.
QVector<GridColumn> columnsShowing(const QStringList& titles, const QStringList& shown)
{
    QVector<GridColumn> columns = titledColumns(titles);
    for (GridColumn& column : columns)
        column.visible = shown.contains(column.title);
    return columns;
}

// ---- GridWindow --------------------------------------------------------------------------

GridWindow::GridWindow(Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_model(new QueryTableModel(this)), m_grid(new QTableView(this))
{
    m_new = new QPushButton(u"NEW"_s, this);
    m_edit = new QPushButton(u"EDIT"_s, this);
    m_delete = new QPushButton(u"DELETE"_s, this);
    m_deleteAll = new QPushButton(u"DELETE ALL"_s, this);
    m_ok = new QPushButton(u"OK"_s, this);
    m_new->setObjectName(u"newButton"_s);
    m_edit->setObjectName(u"editButton"_s);
    m_delete->setObjectName(u"deleteButton"_s);
    m_deleteAll->setObjectName(u"deleteAllButton"_s);
    m_ok->setObjectName(u"okButton"_s);
    // Turning auto-default off keeps Enter in the dialog from pressing one of these buttons.
    for (QPushButton* b : {m_new, m_edit, m_delete, m_deleteAll, m_ok})
        b->setAutoDefault(false);

    m_toolStrip = new QHBoxLayout;
    m_toolStrip->addWidget(m_new);
    m_toolStrip->addWidget(m_edit);
    m_toolStrip->addWidget(m_delete);
    m_toolStrip->addWidget(m_deleteAll);
    // The insertion point lies after DELETE ALL and before the stretch, so the manager's controls
    // line up after the commands in the order they are added, while OK stays pushed to the right.
    m_toolInsertPos = m_toolStrip->count();
    m_toolStrip->addStretch(1);
    m_toolStrip->addWidget(m_ok);

    m_grid->setObjectName(u"grid"_s);
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->setVisible(false);
    // Each row is fixed at the font height plus 6 pixels.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setAlternatingRowColors(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_toolStrip);
    layout->addWidget(m_grid, 1);

    connect(m_new, &QPushButton::clicked, this, &GridWindow::newClicked);
    connect(m_edit, &QPushButton::clicked, this, &GridWindow::editClicked);
    connect(m_delete, &QPushButton::clicked, this, &GridWindow::deleteClicked);
    connect(m_deleteAll, &QPushButton::clicked, this, &GridWindow::deleteAllClicked);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // This handles a double click on a row; a click below the rows gives an invalid index and is
    // ignored here.
    connect(m_grid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            editClicked();
    });
    // Watching the viewport lets eventFilter also catch double clicks on the empty area under the
    // rows.
    m_grid->viewport()->installEventFilter(this);
}

bool GridWindow::eventFilter(QObject* watched, QEvent* event)
{
    // When either double-click text is set, every double click in the viewport goes to
    // doubleClickGrid. Returning true keeps the view from also emitting doubleClicked, so EDIT
    // runs only once.
    const bool wholeGrid = !m_messages.doubleClickNoRecords.isEmpty() || !m_messages.doubleClickNoSelection.isEmpty();
    if (wholeGrid && watched == m_grid->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        doubleClickGrid();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void GridWindow::setColumns(const QVector<GridColumn>& columns)
{
    m_columns = columns;
    applyColumns();
}

void GridWindow::applyColumns()
{
    // Clearing first drops any titles and alignments left over from an earlier, longer column
    // list.
    m_model->clearColumnSettings();
    for (int i = 0; i < m_columns.size(); ++i) {
        const GridColumn& c = m_columns[i];
        // An empty title keeps the header that the model gives.
        if (!c.title.isEmpty())
            m_model->setColumnTitle(i, c.title);
        m_model->setColumnAlignment(i, c.alignment);
        m_model->setTitleAlignment(i, c.titleAlignment);
        // Titles and alignments go to the model for every configured position, but hiding and
        // widths touch only the columns the loaded rows have; showRows runs this again after each
        // load.
        if (i < m_model->columnCount()) {
            m_grid->setColumnHidden(i, !c.visible);
            if (c.width >= 0)
                m_grid->setColumnWidth(i, c.width);
            else if (c.visible) {
                // A column sized by its contents gets 16 pixels of margin; hidden columns without
                // a fixed width are left as they are.
                m_grid->resizeColumnToContents(i);
                m_grid->setColumnWidth(i, m_grid->columnWidth(i) + 16);
            }
        }
    }
}

void GridWindow::setNoRecordsMessage(const QString& text)
{
    // DELETE ALL also uses this text, because it falls back to noRecordsToDelete unless
    // noRecordsToDeleteAll is set.
    m_messages.noRecords = text;
    m_messages.noRecordsToDelete = text;
}

void GridWindow::addSiteChoice(const QStringList& items, int current)
{
    // Only the first call adds a site choice; later calls change nothing, not even the items.
    if (m_siteChoice)
        return;
    m_siteChoice = new QComboBox(this);
    m_siteChoice->setObjectName(u"siteChoice"_s);
    m_siteChoice->addItems(items);
    m_siteChoice->setCurrentIndex(current);
    addToolWidget(m_siteChoice);
    // The signal is connected after the first index is set, so the initial choice emits no
    // filterChanged.
    connect(m_siteChoice, &QComboBox::currentIndexChanged, this, &GridWindow::filterChanged);
}

void GridWindow::addSearchField()
{
    if (m_searchField)
        return;
    m_searchField = new QLineEdit(this);
    m_searchField->setObjectName(u"searchField"_s);
    m_searchField->setMinimumWidth(180);
    m_searchField->setClearButtonEnabled(true);
    addToolWidget(m_searchField);
    // Every edit of the text, each keystroke and the clear button alike, emits filterChanged.
    connect(m_searchField, &QLineEdit::textChanged, this, &GridWindow::filterChanged);
}

void GridWindow::setSearchLabel(const QString& label)
{
    // The label needs addSearchField to have run first; an empty label is ignored.
    if (!m_searchField || label.isEmpty())
        return;
    if (!m_searchLabel) {
        m_searchLabel = new QLabel(this);
        m_searchLabel->setBuddy(m_searchField);
        // The label goes just before the field, which lies before the insertion point, so the
        // point moves up one and later tool widgets still land after everything else. A second
        // call only changes the text.
        m_toolStrip->insertWidget(m_toolStrip->indexOf(m_searchField), m_searchLabel);
        ++m_toolInsertPos;
    }
    m_searchLabel->setText(label);
}

QComboBox* GridWindow::addFilterChoice(const QString& name, const QString& label, const QStringList& items, int current)
{
    // The name is the key: a repeated name returns the existing box and ignores the new label,
    // items and current index.
    if (QComboBox* existing = m_filterChoices.value(name))
        return existing;
    if (!label.isEmpty())
        addToolWidget(new QLabel(label, this));
    auto* choice = new QComboBox(this);
    choice->setObjectName(name + u"Choice"_s);
    choice->addItems(items);
    choice->setCurrentIndex(current);
    choice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    addToolWidget(choice);
    m_filterChoices.insert(name, choice);
    // The signal is connected after setCurrentIndex, so building the choice emits nothing.
    connect(choice, &QComboBox::currentIndexChanged, this, &GridWindow::filterChanged);
    return choice;
}

QLabel* GridWindow::addValueLabel(const QString& objectName, const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(objectName);
    label->setFrameShape(QFrame::Box);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(60);
    label->setAlignment(Qt::AlignCenter);
    addToolWidget(label);
    return label;
}

void GridWindow::setCloseCaption(const QString& caption)
{
    m_ok->setText(caption);
}

TableFilter GridWindow::filter() const
{
    // Without a site choice or a search field, the matching part of the filter is an empty string.
    TableFilter f{m_siteChoice ? m_siteChoice->currentText() : QString(),
                  m_searchField ? m_searchField->text() : QString(),
                  {},
                  {}};
    // For each filter choice, its shown text goes into choices and all its items, in order, into
    // offered, keyed by name in QMap order.
    for (auto it = m_filterChoices.cbegin(); it != m_filterChoices.cend(); ++it) {
        f.choices.insert(it.key(), it.value()->currentText());
        QStringList& items = f.offered[it.key()];
        for (int i = 0; i < it.value()->count(); ++i)
            items.append(it.value()->itemText(i));
    }
    return f;
}

void GridWindow::setCommandVisible(GridCommand command, bool visible)
{
    commandButton(command)->setVisible(visible);
}

void GridWindow::addToolWidget(QWidget* widget)
{
    // The position is increased after the insert, so the next widget goes right after this one.
    m_toolStrip->insertWidget(m_toolInsertPos++, widget);
}

QPushButton* GridWindow::commandButton(GridCommand command) const
{
    switch (command) {
    case GridCommand::New: return m_new;
    case GridCommand::Edit: return m_edit;
    case GridCommand::Delete: return m_delete;
    case GridCommand::DeleteAll: return m_deleteAll;
    }
    return nullptr;
}

void GridWindow::showRows(const Query& query)
{
    // Every column is shown again first, because a column hidden for the previous statement may
    // hold different data now; then the stored settings apply, or all columns are sized by their
    // contents.
    m_model->load(query);
    for (int i = 0; i < m_model->columnCount(); ++i)
        m_grid->setColumnHidden(i, false);
    if (!m_columns.isEmpty())
        applyColumns();
    else
        m_grid->resizeColumnsToContents();
    if (m_rowsFitText)
        m_grid->resizeRowsToContents();
    // The first row becomes current, or the selection is cleared when there are no rows.
    setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
}

void GridWindow::clearRows()
{
    m_model->clear();
}

int GridWindow::rowCount() const
{
    return m_model->rowCount();
}

int GridWindow::currentRow() const
{
    // The current row comes from the selection, not the focus index; with single selection there
    // is at most one row.
    const QModelIndexList rows = m_grid->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void GridWindow::setCurrentRow(int row)
{
    // Any row outside 0..rowCount-1, including -1, clears the selection instead.
    if (row < 0 || row >= m_model->rowCount()) {
        m_grid->clearSelection();
        return;
    }
    m_grid->selectRow(row);
    m_grid->scrollTo(m_model->index(row, 0));
}

QString GridWindow::value(int row, const QString& column) const
{
    return m_model->value(row, column);
}

QString GridWindow::currentValue(const QString& column) const
{
    return m_model->value(currentRow(), column);
}

QStringList GridWindow::columnValues(const QString& column) const
{
    QStringList values;
    const int c = m_model->columnIndex(column);
    for (int r = 0; r < m_model->rowCount(); ++r)
        values.append(m_model->value(r, c));
    return values;
}

int GridWindow::checkedCurrentRow(const QString& noRecords, const QString& noSelection)
{
    // An empty list comes before a missing selection, so with zero rows only noRecords is shown.
    if (rowCount() == 0) {
        m_prompter.message(noRecords);
        return -1;
    }
    const int row = currentRow();
    // A row of -1 is returned after the noSelection message, so callers only need to check row >=
    // 0.
    if (row < 0)
        m_prompter.message(noSelection);
    return row;
}

void GridWindow::newClicked()
{
    newRecord();
}

void GridWindow::editClicked()
{
    const int row = checkedCurrentRow(m_messages.noRecords, m_messages.noSelection);
    if (row >= 0)
        editRecord(row);
}

void GridWindow::doubleClickGrid()
{
    // Each double-click text that is not set falls back to the text EDIT uses.
    const QString noRecords = m_messages.doubleClickNoRecords.isEmpty() ? m_messages.noRecords
                                                                         : m_messages.doubleClickNoRecords;
    const QString noSelection = m_messages.doubleClickNoSelection.isEmpty() ? m_messages.noSelection
                                                                            : m_messages.doubleClickNoSelection;
    const int row = checkedCurrentRow(noRecords, noSelection);
    if (row >= 0)
        editRecord(row);
}

void GridWindow::deleteClicked()
{
    // DELETE uses noRecordsToDelete for an empty list, and noSelectionToDelete, or else
    // noSelection, when no row is selected.
    const int row = checkedCurrentRow(m_messages.noRecordsToDelete, m_messages.noSelectionToDelete.isEmpty()
                                                                         ? m_messages.noSelection
                                                                         : m_messages.noSelectionToDelete);
    if (row < 0)
        return;
    if (!m_messages.deleteQuestion.isEmpty()) {
        QString question = m_messages.deleteQuestion;
        if (!m_messages.deleteQuestionKeyColumn.isEmpty())
            question += value(row, m_messages.deleteQuestionKeyColumn);
        // The question defaults to No, and any answer but Yes leaves the row in place.
        if (!m_prompter.askYesNo(question, Prompter::DefaultButton::No))
            return;
    }
    deleteRecord(row);
}

void GridWindow::deleteAllClicked()
{
    // DELETE ALL needs rows but no selection; its empty-list text falls back to DELETE's.
    if (rowCount() == 0) {
        m_prompter.message(m_messages.noRecordsToDeleteAll.isEmpty() ? m_messages.noRecordsToDelete
                                                                    : m_messages.noRecordsToDeleteAll);
        return;
    }
    // An empty deleteAllQuestion deletes without asking.
    if (!m_messages.deleteAllQuestion.isEmpty() && !m_prompter.askYesNo(m_messages.deleteAllQuestion, Prompter::DefaultButton::No))
        return;
    deleteAllRecords();
}

} // namespace vornelda::gui
