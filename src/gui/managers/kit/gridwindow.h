#pragma once

#include "core/db/managedtable.h"
#include "gui/managers/kit/querytablemodel.h"

#include <QDialog>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vornelda {
class Prompter;
class Query;
} // namespace vornelda

namespace vornelda::gui {

// How a grid shows one column (by position); applied again after every load.
struct GridColumn {
    QString title;
    bool visible = true;
    int width = -1; // pixels; -1 leaves the width to the contents
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Alignment titleAlignment = Qt::AlignCenter;
};

// Columns with these titles, all visible, sized by their contents.
QVector<GridColumn> titledColumns(const QStringList& titles);
// Columns with these titles sized by their contents, only the ones named in `shown` visible.
QVector<GridColumn> columnsShowing(const QStringList& titles, const QStringList& shown);

// The texts a list window shows before its commands act. Each manager has its own.
struct GridMessages {
    // EDIT on an empty list.
    QString noRecords = QStringLiteral("No records in database");
    // DELETE and DELETE ALL on an empty list.
    QString noRecordsToDelete = QStringLiteral("No records in database");
    // EDIT and DELETE without a current row.
    QString noSelection = QStringLiteral("No record is selected");
    // The Yes/No questions before DELETE and DELETE ALL; an empty text asks nothing.
    QString deleteQuestion;
    QString deleteAllQuestion;
    // DELETE ALL on an empty list, when it differs from noRecordsToDelete.
    QString noRecordsToDeleteAll;
    // DELETE without a current row, when it differs from noSelection.
    QString noSelectionToDelete;
    // When set, DELETE asks deleteQuestion followed by the row's value of this column.
    QString deleteQuestionKeyColumn;
    // When either is set, a double click anywhere on the grid (also below the rows) is EDIT
    // with these texts for an empty list and a missing current row (the unset one as EDIT's);
    // otherwise a double click on a row is EDIT.
    QString doubleClickNoRecords;
    QString doubleClickNoSelection;
};

enum class GridCommand { New, Edit, Delete, DeleteAll };

// The list-and-detail window that the managers share: a tool strip with NEW, EDIT,
// DELETE and DELETE ALL, the optional site choice and search field, room for the
// manager's own filter controls, OK at the right, and below it a read-only grid with
// whole-row selection over the rows of a statement.
//
// The commands check the grid first (the GridMessages) and ask the delete questions,
// then call the manager's newRecord / editRecord / deleteRecord / deleteAllRecords.
// Double-clicking a row is EDIT. A change of the site choice or the search text emits
// filterChanged(). The window never builds statements: the manager runs core routines
// and shows their rows.
class GridWindow : public QDialog {
    Q_OBJECT
public:
    explicit GridWindow(Prompter& prompter, QWidget* parent = nullptr);

    // ---- Configuration
    void setColumns(const QVector<GridColumn>& columns);
    void setCommandVisible(GridCommand command, bool visible);
    // Adds a control of the manager to the tool strip, after the command buttons.
    void addToolWidget(QWidget* widget);
    void setMessages(const GridMessages& messages) { m_messages = messages; }
    const GridMessages& messages() const { return m_messages; }
    // The empty-list text of every command.
    void setNoRecordsMessage(const QString& text);
    void setNoSelectionMessage(const QString& text) { m_messages.noSelection = text; }
    void setDeleteQuestion(const QString& text) { m_messages.deleteQuestion = text; }
    void setDeleteAllQuestion(const QString& text) { m_messages.deleteAllQuestion = text; }
    // A site choice in the tool strip with these items, `current` chosen.
    void addSiteChoice(const QStringList& items, int current = 0);
    // A search field in the tool strip.
    void addSearchField();
    // A label before the search field.
    void setSearchLabel(const QString& label);
    // A labelled choice of the manager in the tool strip (no label when empty); a change emits
    // filterChanged(), and filter().choices[name] holds its shown text.
    QComboBox* addFilterChoice(const QString& name, const QString& label, const QStringList& items, int current = 0);
    QComboBox* filterChoice(const QString& name) const { return m_filterChoices.value(name); }
    // A framed label in the tool strip that shows a value of the window (a product id).
    QLabel* addValueLabel(const QString& objectName, const QString& text);
    // The caption of the closing button at the right ("OK" unless set).
    void setCloseCaption(const QString& caption);
    // Each row as high as its word-wrapped text, after every load.
    void setRowsFitText(bool fit) { m_rowsFitText = fit; }

    // ---- Filter
    // The site choice as shown ("" without one) and the search text as typed.
    TableFilter filter() const;
    QComboBox* siteChoice() const { return m_siteChoice; }
    QLineEdit* searchField() const { return m_searchField; }

    // ---- Rows
    // Shows the rows of an executed statement; the first row becomes the current one.
    void showRows(const Query& query);
    void clearRows();
    int rowCount() const;
    // The current row (0-based); -1 when no row is selected.
    int currentRow() const;
    void setCurrentRow(int row);
    QString value(int row, const QString& column) const;
    QString currentValue(const QString& column) const;
    // One column of every listed row, in grid order.
    QStringList columnValues(const QString& column) const;

    QTableView* grid() const { return m_grid; }
    QueryTableModel* model() const { return m_model; }
    QPushButton* commandButton(GridCommand command) const;
    QPushButton* okButton() const { return m_ok; }
    Prompter& prompter() const { return m_prompter; }

signals:
    void filterChanged();

public slots:
    void newClicked();
    void editClicked();
    void deleteClicked();
    void deleteAllClicked();
    // A double click on the grid: EDIT with the double-click texts of the GridMessages.
    void doubleClickGrid();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void newRecord() {}
    virtual void editRecord(int row) { (void)row; }
    virtual void deleteRecord(int row) { (void)row; }
    virtual void deleteAllRecords() {}

private:
    // The row the command works on, or -1 after the message that says why there is none.
    int checkedCurrentRow(const QString& noRecords, const QString& noSelection);
    void applyColumns();

    Prompter& m_prompter;
    QueryTableModel* m_model;
    QTableView* m_grid;
    QHBoxLayout* m_toolStrip;
    int m_toolInsertPos = 0;
    QPushButton* m_new;
    QPushButton* m_edit;
    QPushButton* m_delete;
    QPushButton* m_deleteAll;
    QPushButton* m_ok;
    QComboBox* m_siteChoice = nullptr;
    QLineEdit* m_searchField = nullptr;
    QLabel* m_searchLabel = nullptr;
    QMap<QString, QComboBox*> m_filterChoices;
    QVector<GridColumn> m_columns;
    GridMessages m_messages;
    bool m_rowsFitText = false;
};

} // namespace vornelda::gui
