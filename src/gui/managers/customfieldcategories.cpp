/*
 * Builds the window that links custom-field definitions to categories: a CategoryTree shown
 * through a CategoryTreeModel on one side, a DefinitionsGrid of a site's definitions on the other.
 * Double-clicking a tree row or choosing a grid row writes the choice into one of two labels, and
 * ASSIGN or DELETE ASSIGNMENT passes those labels' texts to AssignCustomFieldToCategory and keeps
 * the result for lastRun(). The window opens its own connection; without it m_query stays null, so
 * listing, assigning and removing do nothing and the tree is never loaded.
 */
#include "gui/managers/customfieldcategories.h"

#include "core/categories/categoryloader.h"
#include "core/categories/categorytree.h"
#include "core/db/connection.h"
#include "core/seams/context.h"
#include "core/seams/errorreport.h"
#include "core/seams/prompter.h"
#include "gui/managers/categorytreemodel.h"
#include "gui/managers/kit/gridwindow.h"
#include "gui/managers/kit/tablemanager.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeView>
#include <QVBoxLayout>
#include <functional>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {

// The definitions grid of the window: a grid window shown inside it, without commands of its
// own; a double click on a row chooses it.
class DefinitionsGrid : public GridWindow {
public:
    // Qt::Widget turns the grid window into a child widget that sits in the dialog's layout
    // instead of a separate window.
    DefinitionsGrid(Prompter& prompter, QWidget* parent, std::function<void(int)> choose)
        : GridWindow(prompter, parent), m_choose(std::move(choose))
    {
        setWindowFlags(Qt::Widget);
        // Hides the four editing commands and the OK button; choosing a row goes through the
        // editRecord override below.
        for (GridCommand c : {GridCommand::New, GridCommand::Edit, GridCommand::Delete, GridCommand::DeleteAll})
            setCommandVisible(c, false);
        okButton()->hide();
        GridMessages messages;
        messages.noRecords = u"No records listed"_s;
        messages.noSelection = u"No record selected"_s;
        setMessages(messages);
        addSiteChoice({u"HU"_s, u"SK"_s, u"CZ"_s});
        addSearchField();
        QVector<GridColumn> columns = titledColumns(customFieldTitles());
        // ID and CART ATRIBUTE stay in the column list but are not shown; every other title is
        // visible.
        for (GridColumn& column : columns)
            column.visible = column.title != QLatin1String("ID") && column.title != QLatin1String("CART ATRIBUTE");
        setColumns(columns);
    }

protected:
    // Instead of opening an editor, hands the row to the window's callback.
    void editRecord(int row) override { m_choose(row); }

private:
    std::function<void(int)> m_choose;
};

} // namespace

CategoryCustomFieldsWindow::CategoryCustomFieldsWindow(AppContext& ctx, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_categories(std::make_unique<CategoryTree>())
{
    setWindowTitle(u"Assign Custom Fields to categories"_s);
    setObjectName(u"CategoryCustomFieldsWindow"_s);

    m_model = new CategoryTreeModel(*m_categories, this);
    m_tree = makeCategoryTreeView(u"categoryTree"_s, this);
    m_tree->setModel(m_model);
    m_treeSearch = new QLineEdit(this);
    m_treeSearch->setObjectName(u"categorySearch"_s);
    m_treeSearch->setPlaceholderText(u"Search category"_s);
    // The callback shows the row's id, name and the grid's lowercased current site in the field
    // label; run() later passes that label text on, so the label is the only place the choice is
    // kept.
    m_grid = new DefinitionsGrid(ctx.prompter(), this, [this](int row) {
        m_fieldLabel->setText(customFieldChoiceLabel(m_grid->value(row, u"cf_id"_s), m_grid->value(row, u"cf_name"_s),
                                                     m_grid->filter().site.toLower()));
    });
    // Both labels start with the not-chosen text; if ASSIGN is pressed before any choice, that
    // text is what run() passes on.
    m_categoryLabel = new QLabel(notChosenLabel(), this);
    m_fieldLabel = new QLabel(notChosenLabel(), this);
    m_categoryLabel->setObjectName(u"selectedCategory"_s);
    m_fieldLabel->setObjectName(u"selectedCustomField"_s);
    for (QLabel* label : {m_categoryLabel, m_fieldLabel})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_assign = new QPushButton(u"ASSIGN"_s, this);
    m_remove = new QPushButton(u"DELETE ASSIGNMENT"_s, this);
    m_close = new QPushButton(u"CLOSE"_s, this);
    m_assign->setObjectName(u"assignButton"_s);
    m_remove->setObjectName(u"deleteAssignmentButton"_s);
    m_close->setObjectName(u"closeButton"_s);
    // With autoDefault off, Enter in a search field does not press ASSIGN, DELETE ASSIGNMENT or
    // CLOSE.
    for (QPushButton* b : {m_assign, m_remove, m_close})
        b->setAutoDefault(false);

    auto* treeSide = new QVBoxLayout;
    treeSide->addWidget(m_tree, 1);
    treeSide->addWidget(m_treeSearch);
    auto* sides = new QHBoxLayout;
    // Stretch factors 2 and 3 give the tree two fifths of the width and the grid three fifths.
    sides->addLayout(treeSide, 2);
    sides->addWidget(m_grid, 3);
    auto* choices = new QFormLayout;
    choices->addRow(u"Selected category:"_s, m_categoryLabel);
    choices->addRow(u"Selected custom field:"_s, m_fieldLabel);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(choices, 1);
    bottom->addWidget(m_assign);
    bottom->addWidget(m_remove);
    bottom->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sides, 1);
    layout->addLayout(bottom);
    resize(980, 560);

    connect(m_treeSearch, &QLineEdit::textChanged, this, &CategoryCustomFieldsWindow::searchCategory);
    connect(m_tree, &QTreeView::doubleClicked, this, &CategoryCustomFieldsWindow::chooseCategory);
    connect(m_assign, &QPushButton::clicked, this, &CategoryCustomFieldsWindow::assign);
    connect(m_remove, &QPushButton::clicked, this, &CategoryCustomFieldsWindow::removeAssignment);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    // Without a connection the window still opens, but the grid stays empty, its filter changes
    // are not connected and the tree is not loaded.
    m_conn = openWindowConnection(ctx);
    if (!m_conn) {
        ctx.prompter().message(u"Can't connect to mysql server"_s);
        return;
    }
    m_query = std::make_unique<Query>(*m_conn);
    // Connected only once m_query exists; each site or search change relists the definitions.
    connect(m_grid, &GridWindow::filterChanged, this, &CategoryCustomFieldsWindow::listDefinitions);
    listDefinitions();
    LoadCategories(ctx, *m_categories, CategoryModeTree);
}

CategoryCustomFieldsWindow::~CategoryCustomFieldsWindow()
{
    // The query is destroyed before the connection it runs on is closed.
    m_query.reset();
    if (m_conn)
        m_conn->disconnect();
}

bool CategoryCustomFieldsWindow::listDefinitions()
{
    if (!m_query)
        return false;
    const TableFilter filter = m_grid->filter();
    // When the query fails, showRows is skipped and the grid keeps its previous rows.
    if (!RunQuery(m_ctx.prompter(), *m_query, customFieldsPickStatement(filter.site, filter.search)))
        return false;
    m_grid->showRows(*m_query);
    return true;
}

void CategoryCustomFieldsWindow::searchCategory(const QString& text)
{
    // An empty tree or search text leaves the selection unchanged; otherwise the node
    // findContaining returns becomes current and is scrolled into view, and with no match nothing
    // changes.
    if (m_categories->isEmpty() || text.isEmpty())
        return;
    if (CategoryNode* node = m_categories->findContaining(text)) {
        const QModelIndex index = m_model->indexOf(node);
        m_tree->setCurrentIndex(index);
        m_tree->scrollTo(index);
    }
}

void CategoryCustomFieldsWindow::chooseCategory()
{
    // Reads the view's current index; a missing node leaves the category label as it was.
    const CategoryNode* node = m_model->node(m_tree->currentIndex());
    if (node)
        m_categoryLabel->setText(categoryChoiceLabel(node->name(), node->depth()));
}

void CategoryCustomFieldsWindow::assign()
{
    run(CategoryAssignMode::Assign);
}

void CategoryCustomFieldsWindow::removeAssignment()
{
    run(CategoryAssignMode::Remove);
}

void CategoryCustomFieldsWindow::run(CategoryAssignMode mode)
{
    if (!m_query)
        return;
    // The progress window lets the window repaint during a long run; the window itself takes
    // no commands until the run has ended.
    setEnabled(false);
    // The guard re-enables the window whenever run() leaves, including when
    // AssignCustomFieldToCategory throws.
    const auto enableAgain = qScopeGuard([this] { setEnabled(true); });
    // Each run, assign or remove, replaces the previous result.
    m_lastRun = AssignCustomFieldToCategory(*m_query, m_ctx.prompter(), m_ctx.progress(), m_categoryLabel->text(),
                                            m_fieldLabel->text(), mode);
}

} // namespace vornelda::gui
