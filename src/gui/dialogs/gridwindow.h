#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

using namespace Qt::StringLiterals;

class QHBoxLayout;
class QPushButton;
class QTableView;

namespace vornelda {
class Prompter;
class Query;
} // namespace vornelda

namespace vornelda::gui {

// The rows of a statement, copied from a core Query and shown read-only.
class QueryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QueryTableModel(QObject* parent = nullptr);

    void load(const Query& query);
    void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const QStringList& columnNames() const { return m_columns; }
    int columnIndex(const QString& name) const;
    // A value by row (0-based) and column name; "" off the rows or for an unknown column.
    QString value(int row, const QString& column) const;
    QString value(int row, int column) const;

    void setColumnTitle(int column, const QString& title);
    void setColumnAlignment(int column, Qt::Alignment alignment);
    void setTitleAlignment(int column, Qt::Alignment alignment);
    void clearColumnSettings();

private:
    QStringList m_columns;
    QVector<QVector<QString>> m_rows;
    QHash<int, QString> m_titles;
    QHash<int, Qt::Alignment> m_alignments;
    QHash<int, Qt::Alignment> m_titleAlignments;
};

// How a grid shows one column (by position); applied again after every load.
struct GridColumn {
    QString title;
    bool visible = true;
    int width = -1; // pixels; -1 leaves the width to the contents
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Alignment titleAlignment = Qt::AlignCenter;
};

enum class GridCommand { New, Edit, Delete, DeleteAll };

// The list-and-detail window that the managers share: a tool strip with NEW, EDIT,
// DELETE and DELETE ALL, room for the manager's own filter controls, OK at the right,
// and below it a read-only grid with whole-row selection over the rows of a statement.
//
// The commands check the grid first ("No records in database", "No record is selected",
// the texts can be changed) and ask the delete questions, then call the manager's
// newRecord / editRecord / deleteRecord / deleteAllRecords. Double-clicking a row is EDIT.
// The window never builds statements: the manager runs core routines and shows their rows.
class GridWindow : public QDialog {
    Q_OBJECT
public:
    explicit GridWindow(Prompter& prompter, QWidget* parent = nullptr);

    // ---- Configuration
    void setColumns(const QVector<GridColumn>& columns);
    void setCommandVisible(GridCommand command, bool visible);
    // Adds a control of the manager to the tool strip, after the command buttons.
    void addToolWidget(QWidget* widget);
    void setNoRecordsMessage(const QString& text) { m_noRecords = text; }
    void setNoSelectionMessage(const QString& text) { m_noSelection = text; }
    // The Yes/No questions before DELETE and DELETE ALL; an empty text asks nothing.
    void setDeleteQuestion(const QString& text) { m_deleteQuestion = text; }
    void setDeleteAllQuestion(const QString& text) { m_deleteAllQuestion = text; }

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

public slots:
    void newClicked();
    void editClicked();
    void deleteClicked();
    void deleteAllClicked();

protected:
    virtual void newRecord() {}
    virtual void editRecord(int row) { (void)row; }
    virtual void deleteRecord(int row) { (void)row; }
    virtual void deleteAllRecords() {}

private:
    // The row the command works on, or -1 after the message that says why there is none.
    int checkedCurrentRow();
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
    QVector<GridColumn> m_columns;
    QString m_noRecords = u"No records in database"_s;
    QString m_noSelection = u"No record is selected"_s;
    QString m_deleteQuestion;
    QString m_deleteAllQuestion;
};

} // namespace vornelda::gui
