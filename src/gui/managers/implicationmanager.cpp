/*
 * Two windows for category implications. The manager grid, described to TableManager, lists
 * implicated categories with their trigger categories. ImplicationDetailsWindow edits one
 * implication as a checkable category tree. NEW and EDIT both go through runDetails; EDIT
 * preselects the row's "name|id" item and locks it, and the grid is listed again once the window
 * closes. The details window needs fillImplicatedCategories before use. Choosing a category loads
 * the category tree, builds one tree item per node in m_items, and ticks the stored triggers. SAVE
 * writes the ticked nodes and may then offer to run the association fix for the category's rule.
 */
#include "gui/managers/implicationmanager.h"

#include "core/catalog/associationrun.h"
#include "core/categories/categoryloader.h"
#include "core/categories/implications.h"
#include "core/db/connection.h"
#include "core/seams/context.h"
#include "core/seams/prompter.h"
#include "gui/managers/categorytreemodel.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

// ---- Implication Details ------------------------------------------------------------------------

ImplicationDetailsWindow::ImplicationDetailsWindow(AppContext& ctx, Connection& connection, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_connection(connection)
{
    setWindowTitle(u"Implication Details"_s);
    setObjectName(u"implicationDetails"_s);
    auto* layout = new QVBoxLayout(this);

    layout->addWidget(new QLabel(u"Implicated Category:"_s, this));
    m_implicated = new QComboBox(this);
    m_implicated->setObjectName(u"implicatedList"_s);
    layout->addWidget(m_implicated);

    layout->addWidget(new QLabel(u"Trigger Categories"_s, this));
    m_tree = new QTreeWidget(this);
    setUpCategoryTreeView(m_tree, u"triggerTree"_s);
    layout->addWidget(m_tree, 1);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(u"Search:"_s, this));
    m_search = new QLineEdit(this);
    m_search->setObjectName(u"search"_s);
    searchRow->addWidget(m_search, 1);
    layout->addLayout(searchRow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_save = new QPushButton(u"SAVE"_s, this);
    m_save->setObjectName(u"saveButton"_s);
    m_cancel = new QPushButton(u"CANCEL"_s, this);
    m_cancel->setObjectName(u"cancelButton"_s);
    buttons->addWidget(m_save);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    resize(520, 640);

    // The search runs on every change of the text, not only when the edit is left.
    connect(m_implicated, &QComboBox::currentIndexChanged, this, &ImplicationDetailsWindow::implicatedCategoryChanged);
    connect(m_search, &QLineEdit::textChanged, this, &ImplicationDetailsWindow::search);
    connect(m_save, &QPushButton::clicked, this, &ImplicationDetailsWindow::save);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

ImplicationDetailsWindow::~ImplicationDetailsWindow() = default;

void ImplicationDetailsWindow::fillImplicatedCategories()
{
    Query query(m_connection);
    const QStringList items = implicatedCategoryItems(query, m_ctx.prompter());
    // Signals are blocked so that filling the list and selecting item 0 load no tree. Item 0
    // counts as no choice, as the index < 1 tests in implicatedCategoryChanged and save show.
    QSignalBlocker block(m_implicated);
    m_implicated->clear();
    m_implicated->addItems(items);
    m_implicated->setCurrentIndex(0);
}

bool ImplicationDetailsWindow::chooseImplicatedCategory(const QString& item)
{
    const int index = m_implicated->findText(item, Qt::MatchExactly);
    if (index < 0)
        return false;
    // setCurrentIndex emits nothing when the index is already current, so the slot is called
    // directly to load the tree in that case too.
    if (index == m_implicated->currentIndex())
        implicatedCategoryChanged(index);
    else
        m_implicated->setCurrentIndex(index);
    return true;
}

void ImplicationDetailsWindow::implicatedCategoryChanged(int index)
{
    // m_items is cleared together with the tree so it never holds pointers to deleted items.
    // m_categories is cleared so LoadCategories fills it anew.
    m_tree->clear();
    m_items.clear();
    m_categories.clear();
    // Index 0, or -1 for an empty list, leaves the tree empty.
    if (index < 1)
        return;
    const QString id = implicatedCategoryId(m_implicated->itemText(index));
    // The tree stays disabled while loading, because the progress callback runs
    // QApplication::processEvents and the user could otherwise click into a half-built tree.
    m_tree->setEnabled(false);
    LoadCategories(m_ctx, m_categories, CategoryModeTree);
    showTree();
    Query query(m_connection);
    // The triggers of id are returned as nodes of m_categories. A node without a tree item is
    // skipped.
    const QVector<CategoryNode*> triggers =
        Load_implications(query, m_ctx.prompter(), m_categories, id, [] { QApplication::processEvents(); });
    for (const CategoryNode* node : triggers) {
        QTreeWidgetItem* item = itemOf(node);
        if (!item)
            continue;
        item->setCheckState(0, Qt::Checked);
        // Every ancestor of a ticked trigger is expanded so the tick is visible.
        for (QTreeWidgetItem* p = item; p; p = p->parent())
            p->setExpanded(true);
    }
    m_tree->setEnabled(true);
}

void ImplicationDetailsWindow::showTree()
{
    for (const CategoryNode* node : m_categories.nodes()) {
        // A node whose parent has no item yet becomes a top-level item. A child therefore lands
        // under its parent only when nodes() lists the parent first.
        QTreeWidgetItem* parent = node->parent() ? m_items.value(node->parent()) : nullptr;
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
        item->setText(0, node->name());
        // Every node, inner or leaf, is made checkable and starts unchecked.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        m_items.insert(node, item);
    }
}

QTreeWidgetItem* ImplicationDetailsWindow::itemOf(const CategoryNode* node) const
{
    return m_items.value(node);
}

void ImplicationDetailsWindow::search(const QString& text)
{
    const QString wanted = text.trimmed();
    // A blank search leaves the current item unchanged. Otherwise the node findContaining returns,
    // if it has an item, becomes current.
    if (wanted.isEmpty())
        return;
    if (const CategoryNode* node = m_categories.findContaining(wanted))
        if (QTreeWidgetItem* item = itemOf(node))
            m_tree->setCurrentItem(item);
}

QVector<const CategoryNode*> ImplicationDetailsWindow::checkedNodes() const
{
    QVector<const CategoryNode*> checked;
    // The nodes are walked in m_categories order, so the result follows the tree rather than the
    // order in which boxes were ticked.
    for (const CategoryNode* node : m_categories.nodes()) {
        const QTreeWidgetItem* item = itemOf(node);
        if (item && item->checkState(0) == Qt::Checked)
            checked.append(node);
    }
    return checked;
}

QStringList ImplicationDetailsWindow::checkedPaths() const
{
    QStringList paths;
    for (const CategoryNode* node : checkedNodes())
        paths.append(CategoryTree::path(node));
    return paths;
}

bool ImplicationDetailsWindow::setChecked(const QString& path, bool checked)
{
    // The first node whose path equals path gets its tick set. The result is false when no node
    // matches.
    for (const CategoryNode* node : m_categories.nodes()) {
        if (CategoryTree::path(node) == path) {
            itemOf(node)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
            return true;
        }
    }
    return false;
}

void ImplicationDetailsWindow::save()
{
    const QVector<const CategoryNode*> checked = checkedNodes();
    // Index 0 means no choice, and is saved with an empty item.
    const QString item = m_implicated->currentIndex() < 1 ? QString() : m_implicated->currentText();
    Query query(m_connection);
    // When saving fails the window stays open and nothing more is asked.
    if (!SaveImplications(query, m_ctx.prompter(), item, m_categories, checked,
                          [] { QApplication::processEvents(); }))
        return;
    const QString name = implicatedCategoryName(item);
    // A negative rule means the category has no rule: the user is told so and the window still
    // closes. Otherwise a yes runs the fix for that rule, through m_fixRunner when one is set.
    const int rule = implicationRuleOf(name);
    if (rule < 0) {
        m_ctx.prompter().message(implicationWithoutRuleMessage(name));
    } else if (m_ctx.prompter().askYesNo(implicationFixQuestion())) {
        if (m_fixRunner)
            m_fixRunner(rule);
        else
            FIXASSOC_Main(m_ctx, rule, false, false, QString());
    }
    // The window is accepted after any successful save, whatever the user answered.
    accept();
}

// ---- Implication Manager ------------------------------------------------------------------------

ManagerDescription implicationManager()
{
    ManagerDescription d;
    d.caption = u"Implication Manager"_s;
    d.objectName = u"implicationManager"_s;
    d.table.table = u"category_implications"_s;
    d.table.key = u"impl_parent_category_id"_s;
    // The grid lists through a fixed statement. The key, the parent category id, is what EDIT and
    // DELETE read from a row.
    d.table.list = fixedListStatement(implicationGridStatement());
    d.columns = columnsShowing(implicationGridTitles(), {u"Parent Category"_s, u"Child Categories"_s});
    d.columns[1].width = 200;
    d.rowsFitText = true;
    // DELETE ALL is not offered for implications.
    d.hiddenCommands = {GridCommand::DeleteAll};
    d.closeCaption = u"CLOSE"_s;
    // Each command says in its own words why it has nothing to work on; a double click anywhere
    // on the grid, also on an empty one, is the grid's command.
    d.messages.noRecords = u"No items in database"_s;
    d.messages.noSelection = u"No record has been selected"_s;
    d.messages.noRecordsToDelete = u"No records listed"_s;
    d.messages.deleteQuestion = u"Do you really want to delete the selected implications?"_s;
    d.messages.doubleClickNoRecords = u"No records listed"_s;
    d.messages.doubleClickNoSelection = u"No item has been selected"_s;
    d.size = {720, 480};
    return d;
}

ImplicationManager::ImplicationManager(AppContext& ctx, QWidget* parent)
    : TableManager(ctx, implicationManager(), parent)
{
}

void ImplicationManager::runDetails(const QString& implicatedItem)
{
    if (!query())
        return;
    {
        // The details window lives in an inner scope, so it is destroyed before listRecords
        // refreshes the grid. m_showDetails, when set, runs the window in place of exec.
        ImplicationDetailsWindow details(context(), query()->connection(), this);
        details.setFixRunner(m_fixRunner);
        details.fillImplicatedCategories();
        if (!implicatedItem.isEmpty()) {
            details.chooseImplicatedCategory(implicatedItem);
            // On EDIT the list is locked so another implicated category cannot be chosen; it is
            // locked even when the item was not found.
            details.implicatedList()->setEnabled(false);
        }
        if (m_showDetails)
            m_showDetails(details);
        else
            details.exec();
    }
    // The grid is listed again whether the window was saved or cancelled.
    listRecords();
}

void ImplicationManager::newRecord()
{
    runDetails(QString());
}

void ImplicationManager::editRecord(int row)
{
    // The item is built as name, "|", id, which must match a text of the implicated list exactly
    // for chooseImplicatedCategory to select it.
    runDetails(value(row, u"impl_parent_category_name"_s) + QLatin1Char('|') + value(row, u"impl_parent_category_id"_s));
}

void ImplicationManager::deleteRecord(int row)
{
    if (!query())
        return;
    // The implications are deleted by the row's parent category id, with the prompter passed for
    // any messages, and the grid is then listed again.
    DeleteImplications(*query(), prompter(), value(row, u"impl_parent_category_id"_s));
    listRecords();
}

} // namespace vornelda::gui
