/*
 * Builds the advanced filter: a list of tickable filter items and, for each item, a hidden group
 * with a search edit and a FilterValueModel list, plus a category tree for the categories item,
 * then the AND/OR choice and three buttons. Ticking an item fills its model from the session's
 * value lists and shows its group, and searching narrows a model and ticks every value it shows.
 * applyFilters collects the ticks into a ProductFilter and runs it on the window's product list,
 * and deactivateFilters unticks everything. The arrays m_groups, m_searches, m_views and m_models
 * are all indexed by filter item.
 */
#include "gui/mainwindow/filterpanel.h"

#include "core/categories/categories.h"
#include "core/categories/categoryloader.h"
#include "core/categories/categorytree.h"
#include "core/catalog/productlist.h"
#include "core/db/connection.h"
#include "core/seams/context.h"
#include "core/seams/errorreport.h"
#include "core/seams/prompter.h"
#include "core/specs/fieldlists.h"
#include "gui/mainwindow/filtervaluemodel.h"
#include "gui/session/guisession.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/managers/categorytreemodel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {
// Group widths are fixed in pixels, so the scroll area grows sideways as more items are ticked.
constexpr int GroupWidth = 230;
constexpr int CategoryGroupWidth = 380; // long category names ("Minden egyben PC - ...")
// Each value list is at least this many text lines high; the categories group uses half of it to
// leave room for its tree.
constexpr int ValueRows = 12;
} // namespace

// m_tree is owned by the panel and lent by reference to the category model created below.
FilterPanel::FilterPanel(MainWindow& window) : QWidget(nullptr), m_window(window), m_tree(std::make_unique<CategoryTree>())
{
    setObjectName(u"filterPanel"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    auto* notice = new QLabel(FilterNotice(), this);
    notice->setStyleSheet(u"font-weight: bold; color: #a00000;"_s);
    outer->addWidget(notice);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    m_items = new QListWidget(splitter);
    // Items are created in caption order, so row i of m_items is filter item i; itemChanged and
    // currentFilter rely on this.
    for (const QString& caption : FilterItemCaptions()) {
        auto* item = new QListWidgetItem(caption, m_items);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    connect(m_items, &QListWidget::itemChanged, this, &FilterPanel::itemChanged);
    // A click on an item's text toggles it, as a click on its box does (which toggles it
    // already between the press and the click).
    connect(m_items, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
        // The state at press time is kept because a click on the box has already toggled the item
        // by the time itemClicked arrives.
        m_pressedItem = item;
        m_pressedState = item->checkState();
    });
    connect(m_items, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // Example: pressed Unchecked and still Unchecked at the click means the text was clicked,
        // so the item becomes Checked; after a click on the box the states differ and nothing more
        // is done.
        if (item == m_pressedItem && item->checkState() == m_pressedState)
            item->setCheckState(m_pressedState == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        m_pressedItem = nullptr;
    });

    auto* scroll = new QScrollArea(splitter);
    scroll->setWidgetResizable(true);
    auto* groupsHost = new QWidget(scroll);
    auto* groupsLayout = new QHBoxLayout(groupsHost);
    groupsLayout->setContentsMargins(2, 2, 2, 2);
    // One menu serves every value list; m_menuList, set by rememberValueList, decides which model
    // it acts on.
    m_valueMenu = new QMenu(this);
    m_valueMenu->addAction(u"Mindent kijelöl"_s, this, &FilterPanel::checkAllValues);
    m_valueMenu->addAction(u"Semmit sem jelöl ki"_s, this, &FilterPanel::uncheckAllValues);
    m_valueMenu->addAction(u"Kijelölés megfordítása"_s, this, &FilterPanel::invertValues);

    for (int i = 0; i < FilterItemCount; ++i) {
        auto* box = new QGroupBox(FilterGroupCaption(i), groupsHost);
        box->setFixedWidth(i == FilterItemCategories ? CategoryGroupWidth : GroupWidth);
        auto* layout = new QVBoxLayout(box);
        auto* edit = new QLineEdit(box);
        edit->setPlaceholderText(u"Keresés"_s);
        layout->addWidget(edit);
        if (i == FilterItemCategories) {
            // Only the categories group gets the tree; its search edit moves the tree's current
            // item and does not search the value list.
            m_categoryModel = new CheckableCategoryModel(*m_tree, this);
            m_categoryView = makeCategoryTreeView(u"categoryView"_s, box);
            m_categoryView->setModel(m_categoryModel);
            // Names are shown whole; a longer one scrolls sideways instead of being cut.
            m_categoryView->header()->setStretchLastSection(false);
            m_categoryView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
            layout->addWidget(m_categoryView);
            connect(m_categoryView, &QTreeView::clicked, this, &FilterPanel::clickCategory);
            connect(edit, &QLineEdit::textChanged, this, &FilterPanel::searchCategory);
        }
        auto* model = new FilterValueModel(this);
        auto* view = new QListView(box);
        view->setModel(model);
        view->setUniformItemSizes(true);
        // Example: with a 16-pixel font height a list is at least 192 pixels high, and the
        // categories list 96.
        view->setMinimumHeight(view->fontMetrics().height() * ValueRows / (i == FilterItemCategories ? 2 : 1));
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        // A click anywhere on a row toggles its tick, which is why the model gives no
        // user-checkable flag.
        connect(view, &QListView::clicked, this, [model](const QModelIndex& index) {
            model->setChecked(index.row(), !model->isChecked(index.row()));
        });
        // The captured index i makes the menu act on this group's model.
        connect(view, &QListView::customContextMenuRequested, this, [this, i, view](const QPoint& pos) {
            rememberValueList(i);
            m_valueMenu->popup(view->viewport()->mapToGlobal(pos));
        });
        if (i != FilterItemCategories)
            connect(edit, &QLineEdit::textChanged, this, [model](const QString& text) { model->search(text); });
        layout->addWidget(view);
        groupsLayout->addWidget(box);
        // Groups start hidden; toggleShown and itemChanged show the groups of ticked items.
        box->hide();
        m_groups[i] = box;
        m_searches[i] = edit;
        m_views[i] = view;
        m_models[i] = model;
    }
    groupsLayout->addStretch(1);
    scroll->setWidget(groupsHost);
    splitter->addWidget(m_items);
    splitter->addWidget(scroll);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 900});
    outer->addWidget(splitter, 1);

    auto* bottom = new QHBoxLayout();
    bottom->addWidget(new QLabel(FilterOperatorLabel(), this));
    m_operator = new QComboBox(this);
    m_operator->addItems(FilterOperatorItems());
    m_operator->setCurrentIndex(0);
    bottom->addWidget(m_operator);
    bottom->addStretch(1);
    auto* apply = new QPushButton(u"Apply Filters"_s, this);
    auto* cancel = new QPushButton(u"Cancel"_s, this);
    auto* deactivate = new QPushButton(u"Deactivate Filters"_s, this);
    connect(apply, &QPushButton::clicked, this, &FilterPanel::applyFilters);
    connect(cancel, &QPushButton::clicked, this, &FilterPanel::toggleShown);
    connect(deactivate, &QPushButton::clicked, this, &FilterPanel::deactivateFilters);
    bottom->addWidget(apply);
    bottom->addWidget(cancel);
    bottom->addWidget(deactivate);
    outer->addLayout(bottom);
    setMinimumHeight(360);
}

FilterPanel::~FilterPanel() = default;

void FilterPanel::toggleShown()
{
    // Before the panel appears, each group's visibility is set again from its item's tick.
    if (!isHidden()) {
        hide();
        return;
    }
    for (int i = 0; i < FilterItemCount; ++i)
        m_groups[i]->setVisible(m_items->item(i)->checkState() == Qt::Checked);
    show();
}

QStringList FilterPanel::valuesOfItem(int item)
{
    // GetList: the value list of the column; the A list, the in-stock list; for the
    // categories every product id.
    const auto& infos = FieldLists::infos();
    // The categories item uses the first entry of FieldLists::infos(), and every other item uses
    // the entry at its own index; an index outside the table gives an empty list.
    const int index = item == FilterItemCategories ? 0 : item;
    if (index < 0 || index >= int(infos.size()))
        return {};
    return m_window.session().valueLists().items(infos[index].name);
}

void FilterPanel::setItemTicked(int item, bool ticked)
{
    if (item < 0 || item >= FilterItemCount)
        return;
    // It becomes the current row because deactivateFilters ticks the current item again.
    m_items->setCurrentRow(item);
    m_items->item(item)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void FilterPanel::itemChanged(QListWidgetItem* listItem)
{
    // deactivateFilters sets this flag while it unticks every item, so those changes skip the show
    // and hide steps below.
    if (m_changing)
        return;
    const int i = m_items->row(listItem);
    if (listItem->checkState() != Qt::Checked) {
        m_groups[i]->hide();
        return;
    }
    // The A-marker value list is read again from the database before its group is filled.
    if (i == FilterItemAMarked)
        reloadAMarkers();
    if (i == FilterItemCategories)
        loadCategories();
    showGroup(i);
    // showGroup's empty search has ticked every category value; unticking them here leaves only
    // the products of clicked categories ticked.
    if (i == FilterItemCategories)
        m_models[i]->uncheckAll();
}

void FilterPanel::showGroup(int i)
{
    m_groups[i]->show();
    // Blocking signals keeps the clear from starting a search; the model is searched with empty
    // text after its values are set, which shows and ticks all of them.
    m_searches[i]->blockSignals(true);
    m_searches[i]->clear();
    m_searches[i]->blockSignals(false);
    m_models[i]->setValues(valuesOfItem(i));
    m_models[i]->search(QString());
}

void FilterPanel::reloadAMarkers()
{
    AppContext& ctx = m_window.context();
    FieldList* list = m_window.session().valueLists().list(u"a_betu"_s);
    auto connection = ctx.openConnection();
    // Without the list or a connection the A list keeps its current values.
    if (!list || !connection)
        return;
    Query query(*connection);
    try {
        GetFieldList(query, u"a_betu"_s, *list);
    } catch (const SqlError& e) {
        Exception_Found(ctx.prompter(), e);
    }
}

void FilterPanel::loadCategories()
{
    // Checks from the previous load are dropped before the tree is loaded again.
    m_categoryModel->clearChecks();
    LoadCategories(m_window.context(), *m_tree, CategoryModeTree);
    if (m_categoryModel->rowCount() > 0)
        m_categoryView->setCurrentIndex(m_categoryModel->index(0, 0));
}

void FilterPanel::searchCategory(const QString& text)
{
    if (text.isEmpty())
        return;
    // When a node matches, the view selects and scrolls to it; with no match the selection stays
    // as it was.
    if (CategoryNode* node = m_tree->findContaining(text)) {
        const QModelIndex index = m_categoryModel->indexOf(node);
        m_categoryView->setCurrentIndex(index);
        m_categoryView->scrollTo(index);
    }
}

void FilterPanel::clickCategory(const QModelIndex& index)
{
    const CategoryNode* node = m_categoryModel->node(index);
    if (!node)
        return;
    // The box is toggled before the database lookup, so it changes even when there is no
    // connection or the category is not found.
    m_categoryModel->toggle(index);
    const bool checked = m_categoryModel->isChecked(index);
    AppContext& ctx = m_window.context();
    if (!ctx.connection())
        return;
    Query query(*ctx.connection());
    const QString categoryId =
        GetCategoryIDFromNameAndLevel(query, ctx.prompter(), node->name(), QString::number(node->depth()));
    // "-1" means the lookup found no id, and the value ticks stay as they are.
    if (categoryId == QLatin1String("-1"))
        return;
    // Every product id of the category gets the box's new state, so unticking a category also
    // unticks products that another ticked category holds.
    m_models[FilterItemCategories]->setCheckedValues(CategoryProductIds(query, ctx.prompter(), categoryId), checked);
}

void FilterPanel::checkAllValues()
{
    // m_menuList stays -1 until a context menu has been requested on some list.
    if (m_menuList < 0) {
        m_window.context().prompter().message(u"Nem talalom a megfelelo komponenst"_s);
        return;
    }
    m_models[m_menuList]->checkAll();
}

void FilterPanel::uncheckAllValues()
{
    if (m_menuList < 0) {
        m_window.context().prompter().message(u"Nem talalom a megfelelo komponenst"_s);
        return;
    }
    m_models[m_menuList]->uncheckAll();
}

void FilterPanel::invertValues()
{
    if (m_menuList < 0) {
        m_window.context().prompter().message(u"Nem talalom a megfelelo komponenst"_s);
        return;
    }
    m_models[m_menuList]->invertAll();
}

ProductFilter FilterPanel::currentFilter() const
{
    ProductFilter f;
    for (int i = 0; i < FilterItemCount; ++i) {
        // Values are collected only for ticked items; an unticked item's values stay empty.
        f.ticked[i] = m_items->item(i)->checkState() == Qt::Checked;
        if (f.ticked[i])
            f.values[i] = m_models[i]->checkedValues();
    }
    f.operatorIndex = m_operator->currentIndex();
    return f;
}

void FilterPanel::applyFilters()
{
    // A failing statement is reported; the list keeps its rows and the filter is not shown
    // as active.
    const bool ran = RunFilter(m_window.productList(), currentFilter(), m_window.GetOrderBy());
    // The first row is selected only when the filter ran.
    if (ran)
        m_window.selectRow(0);
    // The window is laid out again and the panel hidden whether or not the statement ran.
    m_window.DesignSetup();
    hide();
    if (ran)
        m_window.setFilterButtonCaption(u"FILTER - ACTIVATED"_s);
}

void FilterPanel::deactivateFilters()
{
    m_changing = true;
    for (int i = 0; i < FilterItemCount; ++i)
        m_items->item(i)->setCheckState(Qt::Unchecked);
    m_changing = false;
    // The groups are hidden directly because itemChanged skipped every untick while m_changing was
    // set.
    for (QGroupBox* g : m_groups)
        g->hide();
    // The selected item is ticked again, as a click on it does.
    if (QListWidgetItem* current = m_items->currentItem())
        current->setCheckState(Qt::Checked);
    m_window.setFilterButtonCaption(u"FILTER - DEACTIVATED"_s);
    hide();
}

} // namespace vornelda::gui
