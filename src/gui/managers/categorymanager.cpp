/*
 * Shows the category tree in a dialog, either alone (tree mode) or beside one product's assigned
 * categories (product mode). A CategoryManagerSession owns both trees and does the work. Two
 * CategoryTreeModel objects present the trees in two tree views, and each button passes the
 * selected node to the session and then adjusts expansion or selection. Product mode adds a type
 * list and an editable sub-category list, which feed category inference. A one-second timer
 * refreshes the two status panels from the session, and the models are deleted before the session
 * because they observe its trees.
 */
#include "gui/managers/categorymanager.h"

#include "core/categories/categoryinference.h"
#include "core/seams/context.h"
#include "core/seams/prompter.h"
#include "core/base/textcase.h"
#include "gui/managers/categorytreemodel.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {

// Index 0 is a placeholder. typeIndex hands the raw index to inference, so the order of these
// entries is what inference receives.
const QStringList typeChoices = {
    u"Select Type"_s,
    u"Laptop"_s,
    u"Tablet"_s,
    u"Minden Egyben PC - AIO PC"_s,
    u"Ultrabook"_s,
    u"Női laptopok"_s,
};

// Each button gets an object name, and setAutoDefault(false) keeps it from becoming the dialog's
// default button on focus, so Enter in a field does not press it.
QPushButton* makeButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    // Room for the text in bold, as the hover highlight shows it.
    QFont bold = b->font();
    bold.setBold(true);
    // A text 80 pixels wide in bold gives a minimum width of 104 pixels.
    b->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(text) + 24);
    return b;
}


} // namespace

std::unique_ptr<CategoryManager> CategoryManager::createForTree(AppContext& ctx, QWidget* parent)
{
    // Tree mode passes an empty product id, empty info and no manufacturers.
    return std::make_unique<CategoryManager>(ctx, Mode::Tree, QString(), info8{}, QStringList{}, parent);
}

std::unique_ptr<CategoryManager> CategoryManager::createForProduct(AppContext& ctx, const QString& productId,
                                                                   const info8& info,
                                                                   const QStringList& manufacturers, QWidget* parent)
{
    return std::make_unique<CategoryManager>(ctx, Mode::Product, productId, info, manufacturers, parent);
}

void CategoryManager::openTreeMode(AppContext& ctx, QWidget* parent)
{
    auto window = createForTree(ctx, parent);
    window->exec();
}

// Runs the dialog modally and returns the session's assigned count as text; the count is read
// while the window still exists, before the unique_ptr deletes it on return.
QString CategoryManager::openProductMode(AppContext& ctx, const QString& productId, const info8& info,
                                         const QStringList& manufacturers, QWidget* parent)
{
    auto window = createForProduct(ctx, productId, info, manufacturers, parent);
    window->exec();
    const QString count = window->session().assignedCount();
    return count;
}

CategoryManager::CategoryManager(AppContext& ctx, Mode mode, const QString& productId, const info8& info,
                                 const QStringList& manufacturers, QWidget* parent)
    : QDialog(parent),
      m_session(std::make_unique<CategoryManagerSession>(ctx, mode, mode == Mode::Product ? productId : QString(), info))
{
    setObjectName(u"CategoryManager"_s);
    setWindowTitle(u"Category Manager"_s);
    // The models are created before buildWindow, which sets them on the two views.
    m_allModel = new CategoryTreeModel(m_session->allCategories(), this);
    m_assignedModel = new CategoryTreeModel(m_session->assignedCategories(), this);
    buildWindow();

    if (mode == Mode::Product) {
        m_subCategoryList->addItems(m_session->subCategoryNames(manufacturers));
        // No sub-category starts selected and the edit text starts empty, so inference sees no
        // sub-category until one is chosen or typed.
        m_subCategoryList->setCurrentIndex(-1);
        m_subCategoryList->clearEditText();
        m_productIdLabel->setText(productId);
        setWindowTitle(windowTitle() + u" [product id: "_s + productId + u"]"_s);
    } else {
        // Tree mode hides the assigned pane and every product-only control, and shows NA as the
        // product id.
        m_assignedPane->hide();
        m_typeLabel->hide();
        m_typeList->hide();
        m_subCategoryLabel->hide();
        m_subCategoryList->hide();
        m_assignButton->hide();
        m_inferButton->hide();
        m_productIdLabel->setText(u"NA"_s);
    }

    // The trees are loaded once both views have their models, and in product mode the assigned
    // tree is then shown fully expanded.
    m_session->load();
    if (mode == Mode::Product)
        m_assignedView->expandAll();

    // The panels are refreshed every second, and once right away so they are filled before the
    // first tick.
    m_statusTimer = new QTimer(this);
    m_statusTimer->setInterval(1000);
    connect(m_statusTimer, &QTimer::timeout, this, &CategoryManager::updateStatusBar);
    m_statusTimer->start();
    updateStatusBar();
}

CategoryManager::~CategoryManager()
{
    // The models observe the session's trees: let them go first.
    delete m_allModel;
    delete m_assignedModel;
    // Deleting a child QObject removes it from the dialog's children, so the dialog does not
    // delete the models a second time.
    m_allModel = m_assignedModel = nullptr;
}

void CategoryManager::buildWindow()
{
    // The window stacks the top bar, the assigned pane (stretch 1), the tree pane (stretch 2) and
    // the status bar.
    auto* layout = new QVBoxLayout(this);

    // Top bar: product id, type and sub-category lists, commands.
    auto* top = new QHBoxLayout;
    m_productIdLabel = new QLabel(this);
    m_productIdLabel->setObjectName(u"productIdLabel"_s);
    QFont big = m_productIdLabel->font();
    big.setPointSize(20);
    big.setBold(true);
    m_productIdLabel->setFont(big);
    m_productIdLabel->setMinimumWidth(120);
    top->addWidget(m_productIdLabel);
    top->addSpacing(12);

    auto* typeBox = new QVBoxLayout;
    m_typeLabel = new QLabel(u"AutoAppend categories:"_s, this);
    m_typeList = new QComboBox(this);
    m_typeList->setObjectName(u"typeList"_s);
    m_typeList->addItems(typeChoices);
    m_typeList->setCurrentIndex(0);
    typeBox->addWidget(m_typeLabel);
    typeBox->addWidget(m_typeList);
    top->addLayout(typeBox);

    auto* subBox = new QVBoxLayout;
    m_subCategoryLabel = new QLabel(u"Alkategória:"_s, this);
    m_subCategoryList = new QComboBox(this);
    m_subCategoryList->setObjectName(u"subCategoryList"_s);
    m_subCategoryList->setEditable(true);
    m_subCategoryList->setInsertPolicy(QComboBox::NoInsert);
    m_subCategoryList->setMinimumWidth(220);
    // The filter is installed on both the combo box and its line edit, because in an editable
    // combo box the focus can sit on either; eventFilter reacts to focus loss on both.
    m_subCategoryList->installEventFilter(this);
    if (m_subCategoryList->lineEdit())
        m_subCategoryList->lineEdit()->installEventFilter(this);
    subBox->addWidget(m_subCategoryLabel);
    subBox->addWidget(m_subCategoryList);
    top->addLayout(subBox);
    top->addStretch(1);

    m_inferButton = makeButton(u"Kategóriák kikövetkeztetése"_s, u"inferButton"_s, this);
    m_infoButton = makeButton(u"?"_s, u"infoButton"_s, this);
    m_closeButton = makeButton(u" Close"_s, u"closeButton"_s, this);
    top->addWidget(m_inferButton, 0, Qt::AlignBottom);
    top->addWidget(m_infoButton, 0, Qt::AlignBottom);
    top->addWidget(m_closeButton, 0, Qt::AlignBottom);
    layout->addLayout(top);

    // Upper pane: the product's categories.
    m_assignedPane = new QGroupBox(u" Currently Assigned To: "_s, this);
    auto* upper = new QHBoxLayout(m_assignedPane);
    m_assignedView = makeCategoryTreeView(u"assignedView"_s, m_assignedPane);
    m_assignedView->setModel(m_assignedModel);
    upper->addWidget(m_assignedView, 1);
    auto* upperButtons = new QVBoxLayout;
    m_deleteButton = makeButton(u"Delete"_s, u"deleteButton"_s, m_assignedPane);
    m_deleteAllButton = makeButton(u"Delete All"_s, u"deleteAllButton"_s, m_assignedPane);
    upperButtons->addWidget(m_deleteButton);
    upperButtons->addWidget(m_deleteAllButton);
    upperButtons->addStretch(1);
    upper->addLayout(upperButtons);
    layout->addWidget(m_assignedPane, 1);

    // Lower pane: the whole tree.
    auto* allPane = new QGroupBox(u" Category Tree: "_s, this);
    auto* lower = new QHBoxLayout(allPane);
    m_allView = makeCategoryTreeView(u"allView"_s, allPane);
    m_allView->setModel(m_allModel);
    lower->addWidget(m_allView, 1);
    auto* lowerButtons = new QVBoxLayout;
    m_assignButton = makeButton(u"Assign"_s, u"assignButton"_s, allPane);
    m_addItemButton = makeButton(u"AddItem"_s, u"addItemButton"_s, allPane);
    m_addChildButton = makeButton(u"Add Child Item"_s, u"addChildButton"_s, allPane);
    m_editButton = makeButton(u"Edit Item"_s, u"editButton"_s, allPane);
    m_deleteItemButton = makeButton(u"Delete Item"_s, u"deleteItemButton"_s, allPane);
    for (QPushButton* b : {m_assignButton, m_addItemButton, m_addChildButton, m_editButton, m_deleteItemButton})
        lowerButtons->addWidget(b);
    lowerButtons->addStretch(1);
    auto* searchBox = new QGroupBox(u" Quick Search "_s, allPane);
    auto* searchLayout = new QVBoxLayout(searchBox);
    m_quickSearch = new QLineEdit(searchBox);
    m_quickSearch->setObjectName(u"quickSearch"_s);
    searchLayout->addWidget(m_quickSearch);
    lowerButtons->addWidget(searchBox);
    lower->addLayout(lowerButtons);
    // With stretch 2 against the assigned pane's 1, the tree pane gets two thirds of any extra
    // height.
    layout->addWidget(allPane, 2);

    // Status bar with two panels.
    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    m_allStatus = new QLabel(status);
    m_allStatus->setObjectName(u"allStatus"_s);
    m_assignedStatus = new QLabel(status);
    m_assignedStatus->setObjectName(u"assignedStatus"_s);
    status->addWidget(m_allStatus);
    status->addWidget(m_assignedStatus);
    layout->addWidget(status);

    connect(m_assignButton, &QPushButton::clicked, this, &CategoryManager::assignSelected);
    connect(m_addItemButton, &QPushButton::clicked, this, &CategoryManager::addItem);
    connect(m_addChildButton, &QPushButton::clicked, this, &CategoryManager::addChildItem);
    connect(m_editButton, &QPushButton::clicked, this, &CategoryManager::editItem);
    connect(m_deleteItemButton, &QPushButton::clicked, this, &CategoryManager::deleteItem);
    connect(m_deleteButton, &QPushButton::clicked, this, &CategoryManager::deleteAssigned);
    connect(m_deleteAllButton, &QPushButton::clicked, this, &CategoryManager::deleteAllAssigned);
    connect(m_infoButton, &QPushButton::clicked, this, &CategoryManager::showProductData);
    connect(m_inferButton, &QPushButton::clicked, this, &CategoryManager::inferCategories);
    // Close accepts the dialog, so exec returns normally in both modes.
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
    // The search runs on every change of the text, not only when Enter is pressed.
    connect(m_quickSearch, &QLineEdit::textChanged, this, &CategoryManager::quickSearch);

    resize(940, 760);
}

CategoryNode* CategoryManager::selectedNode(QTreeView* view) const
{
    // When several indexes are selected only the first decides; with none the result is null,
    // which each caller passes on to the session unchecked.
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return nullptr;
    // The static_cast relies on every view here having a CategoryTreeModel, as buildWindow sets.
    return static_cast<CategoryTreeModel*>(view->model())->node(selected.first());
}

void CategoryManager::selectNode(QTreeView* view, const CategoryNode* node)
{
    auto* model = static_cast<CategoryTreeModel*>(view->model());
    if (!node) {
        view->selectionModel()->clearSelection();
        return;
    }
    // Every ancestor is expanded first, so the node is visible before it is selected and scrolled
    // to.
    for (const CategoryNode* p = node->parent(); p; p = p->parent())
        view->expand(model->indexOf(p));
    const QModelIndex index = model->indexOf(node);
    // ClearAndSelect replaces any earlier selection and makes the node the current index.
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    view->scrollTo(index);
}

int CategoryManager::typeIndex() const
{
    return m_typeList->currentIndex();
}

QString CategoryManager::typeText() const
{
    return m_typeList->currentText();
}

QString CategoryManager::subCategoryText() const
{
    return m_subCategoryList->currentText();
}

void CategoryManager::assignSelected()
{
    // A null selection goes to the session as is; expanding afterwards shows any new assignment in
    // place.
    m_session->assign(selectedNode(m_allView));
    m_assignedView->expandAll();
}

void CategoryManager::inferCategories()
{
    // The sub-category text as typed selects its item first, as leaving the list would.
    selectSubCategoryTypedText();
    // Inference receives the type's index and text and the sub-category text; when it assigns
    // categories, the last one is selected in the full tree.
    const QVector<const CategoryNode*> assigned =
        InferProductCategories(*m_session, typeIndex(), typeText(), subCategoryText());
    if (!assigned.isEmpty())
        selectNode(m_allView, assigned.last());
    m_assignedView->expandAll();
}

void CategoryManager::addItem()
{
    m_session->addItem(selectedNode(m_allView));
}

void CategoryManager::addChildItem()
{
    CategoryNode* selection = selectedNode(m_allView);
    // The parent is expanded only when the session reports success and a node was selected; a
    // top-level item added without a selection needs no expansion.
    if (m_session->addChildItem(selection) && selection)
        m_allView->expand(m_allModel->indexOf(selection));
}

void CategoryManager::editItem()
{
    m_session->editItem(selectedNode(m_allView));
}

void CategoryManager::deleteItem()
{
    m_session->deleteItem(selectedNode(m_allView));
}

void CategoryManager::deleteAssigned()
{
    m_session->deleteAssigned(selectedNode(m_assignedView));
}

void CategoryManager::deleteAllAssigned()
{
    m_session->deleteAll();
}

void CategoryManager::quickSearch(const QString& text)
{
    // Clearing the search keeps the current selection.
    if (text.isEmpty())
        return;
    // When no node contains the text, the selection stays as it was.
    if (const CategoryNode* node = m_session->allCategories().findContaining(text))
        selectNode(m_allView, node);
}

void CategoryManager::showProductData()
{
    m_session->context().prompter().message(m_session->infoText());
}

void CategoryManager::updateStatusBar()
{
    // Each panel's width is fitted to its text plus 30 pixels, so the panels grow and shrink as
    // the texts change.
    const auto show = [](QLabel* panel, const QString& text) {
        panel->setText(text);
        panel->setFixedWidth(panel->fontMetrics().horizontalAdvance(text) + 30);
    };
    show(m_allStatus, m_session->allCategoriesStatus());
    show(m_assignedStatus, m_session->assignedCategoriesStatus());
}

void CategoryManager::selectSubCategoryTypedText()
{
    // Leaving the list with a typed text equal to one of its items (letter case of a-z
    // ignored) selects the last such item, in the item's spelling.
    const QString text = m_subCategoryList->currentText();
    if (text.isEmpty())
        return;
    // The search runs from the end, so the last equal item wins: with items "Asus" and "ASUS" and
    // the typed text "asus", "ASUS" is selected and becomes the edit text.
    for (int i = m_subCategoryList->count() - 1; i >= 0; --i) {
        if (equalsIgnoreCaseAscii(m_subCategoryList->itemText(i), text)) {
            m_subCategoryList->setCurrentIndex(i);
            m_subCategoryList->setEditText(m_subCategoryList->itemText(i));
            return;
        }
    }
}

bool CategoryManager::eventFilter(QObject* watched, QEvent* event)
{
    // Reacts to focus loss on the combo box or its line edit, then passes the event on, so the
    // normal focus handling is unchanged.
    if (event->type() == QEvent::FocusOut
        && (watched == m_subCategoryList || (m_subCategoryList && watched == m_subCategoryList->lineEdit())))
        selectSubCategoryTypedText();
    return QDialog::eventFilter(watched, event);
}

} // namespace vornelda::gui
