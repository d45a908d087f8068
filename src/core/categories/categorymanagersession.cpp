#include "core/categories/categorymanagersession.h"

#include "core/categories/categories.h"
#include "core/categories/categoryloader.h"
#include "core/db/connection.h"
#include "core/db/errorreport.h"
#include "core/seams/context.h"
#include "core/seams/prompter.h"
#include "core/specs/texthelpers.h"
#include "core/text/textcase.h"

#include <algorithm>

namespace vornelda {

CategoryManagerSession::CategoryManagerSession(AppContext& ctx, Mode mode, QString productId, info8 info)
    : m_ctx(ctx), m_mode(mode), m_productId(std::move(productId)), m_info(std::move(info))
{
    if (m_ctx.isConnected())
        m_connection = m_ctx.openConnection();
}

CategoryManagerSession::~CategoryManagerSession() = default;

bool CategoryManagerSession::isConnected() const
{
    return m_connection && m_connection->isConnected();
}

void CategoryManagerSession::load()
{
    LoadCategories(m_ctx, m_all, CategoryModeTree);
    if (m_mode == Mode::Product)
        LoadCategories(m_ctx, m_assigned, CategoryModeProduct, m_productId);
}

QStringList CategoryManagerSession::subCategoryNames(const QStringList& manufacturers)
{
    if (!isConnected())
        return {};
    Query query(*m_connection);
    if (!RunQuery(m_ctx.prompter(), query,
                  QStringLiteral("SELECT cat_category_name FROM categories WHERE cat_category_level='2' ORDER BY "
                                 "cat_id;")))
        return {};
    QStringList names;
    for (int r = 1; r <= query.recordCount(); ++r)
        names.append(query.value(r, QStringLiteral("cat_category_name")));
    // A sorted list without duplicates, letter case ignored; of equal names the first read stays.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    names.erase(std::unique(names.begin(), names.end(),
                            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }),
                names.end());
    for (QString& name : names) {
        for (const QString& manufacturer : manufacturers) {
            if (!manufacturer.isEmpty() && name.contains(manufacturer, Qt::CaseInsensitive))
                name = replaceIgnoreCase(name, manufacturer, QString());
        }
        name = trimBlanks(name);
    }
    return names;
}

void CategoryManagerSession::assign(const CategoryNode* selection)
{
    const QString path = GetCategoryPath(m_ctx.prompter(), m_all, m_all.indexOf(selection));
    AddNewCategory(m_ctx, m_assigned, path, m_productId);
}

QString CategoryManagerSession::categoryIdForNode(const QString& name, int level, const QString& failureText)
{
    Query query(*m_connection);
    const QString sql = QStringLiteral("SELECT cat_id FROM categories WHERE cat_category_name=") + sqlQuote(name)
        + QStringLiteral(" AND cat_category_level=") + sqlQuote(QString::number(level)) + QLatin1Char(';');
    try {
        query.exec(sql);
        if (!query.isEmpty())
            return query.value(1, QStringLiteral("cat_id"));
    } catch (const SqlError&) {
        Exception_Found(m_ctx.prompter(), sql, failureText);
    }
    return QStringLiteral("-1");
}

namespace {
void insertCategory(Connection& connection, Prompter& prompter, const QString& name, int level, const QString& parentId)
{
    Query query(connection);
    const QString sql = QStringLiteral("INSERT INTO categories VALUES ('', ") + sqlQuote(name) + QStringLiteral(", ")
        + sqlQuote(QString::number(level)) + QStringLiteral(", ") + sqlQuote(parentId) + QStringLiteral(");");
    try {
        query.exec(sql);
    } catch (const SqlError&) {
        Exception_Found(prompter, sql, QStringLiteral("Nem lehetett az új kategóriát hozzáadni az adatbázishoz!"));
    }
}

const QString parentIdFailure = QStringLiteral("Nem lehetett a szülõelem egyedi id-jét lekérni a szervertõl!");
} // namespace

CategoryNode* CategoryManagerSession::addItem(CategoryNode* selection)
{
    Prompter& prompter = m_ctx.prompter();
    const QString name = EnterElem(prompter, QString());
    if (name.isEmpty())
        return nullptr;
    CategoryNode* parent = selection ? selection->parent() : nullptr;
    CategoryNode* added = parent ? m_all.addChild(parent, name) : m_all.addTopLevel(name);
    if (!isConnected()) {
        prompter.message(QStringLiteral("You are not connected to the database"));
        return added;
    }
    const int level = selection ? selection->depth() : 0;
    const QString parentId = parent ? categoryIdForNode(parent->name(), parent->depth(), parentIdFailure)
                                    : QStringLiteral("-1");
    insertCategory(*m_connection, prompter, name, level, parentId);
    return added;
}

CategoryNode* CategoryManagerSession::addChildItem(CategoryNode* selection)
{
    Prompter& prompter = m_ctx.prompter();
    if (!selection) {
        prompter.message(QStringLiteral("Nincs kijelölve elem ezért nemtudom hova rakjam az új elemet!"));
        return nullptr;
    }
    const QString name = EnterElem(prompter, QString());
    if (name.isEmpty())
        return nullptr;
    CategoryNode* added = m_all.addChild(selection, name);
    if (!isConnected()) {
        prompter.message(QStringLiteral("You are not connected to database"));
        return added;
    }
    const QString parentId = categoryIdForNode(selection->name(), selection->depth(), parentIdFailure);
    insertCategory(*m_connection, prompter, name, selection->depth() + 1, parentId);
    return added;
}

void CategoryManagerSession::editItem(CategoryNode* selection)
{
    Prompter& prompter = m_ctx.prompter();
    if (!selection) {
        prompter.message(QStringLiteral("Nincs kijelölve elem!"));
        return;
    }
    const QString name = EnterElem(prompter, selection->name());
    if (name.isEmpty())
        return;
    if (!isConnected()) {
        prompter.message(QStringLiteral("You are not connected to server"));
    } else {
        const QString failure = QStringLiteral("Nem sikerült módosítani a kategória nevét az adatbázisban!");
        const QString level = QString::number(selection->depth());
        Query query(*m_connection);
        QString sql = QStringLiteral("SELECT cat_id, cat_category_parent_id FROM categories WHERE cat_category_name=")
            + sqlQuote(selection->name()) + QStringLiteral(" AND cat_category_level=") + sqlQuote(level)
            + QStringLiteral(" ORDER BY cat_id DESC LIMIT 1;");
        try {
            query.exec(sql);
            if (!query.isEmpty()) {
                const QString id = query.value(1, QStringLiteral("cat_id"));
                const QString parentId = query.value(1, QStringLiteral("cat_category_parent_id"));
                sql = QStringLiteral("UPDATE categories SET cat_category_name=") + sqlQuote(name)
                    + QStringLiteral(" WHERE cat_id=") + sqlQuote(id) + QStringLiteral(" AND cat_category_level=")
                    + sqlQuote(level) + QStringLiteral(" AND cat_category_parent_id=") + sqlQuote(parentId)
                    + QLatin1Char(';');
                query.exec(sql);
            }
        } catch (const SqlError&) {
            Exception_Found(prompter, sql, failure);
        }
    }
    m_all.rename(selection, name);
}

void CategoryManagerSession::deleteItem(CategoryNode* selection)
{
    Prompter& prompter = m_ctx.prompter();
    if (!selection) {
        prompter.message(QStringLiteral("Nincs kijelölve elem!"));
        return;
    }
    if (selection->hasChildren()) {
        if (!prompter.askYesNo(QStringLiteral("Delete Child Items?"))) {
            prompter.message(QStringLiteral("Ahhoz, hogy ezt az elemet törölhesd az alelemeit is törölnod kell!"));
            return;
        }
        DeleteChilds(m_ctx, m_all, selection, CategoryModeTree, m_productId);
    }
    DeleteEntry(m_connection.get(), prompter, m_all, selection, CategoryModeTree, m_productId);
}

void CategoryManagerSession::deleteAssigned(CategoryNode* selection)
{
    Prompter& prompter = m_ctx.prompter();
    if (m_assigned.isEmpty()) {
        prompter.message(QStringLiteral("Nincs mit törölni!"));
        return;
    }
    if (!selection) {
        prompter.message(QStringLiteral("Nincs kijelölve elem!"));
        return;
    }
    if (!prompter.askYesNo(QStringLiteral("Are you sure you want to delete the selected item?")))
        return;
    if (selection->hasChildren())
        DeleteChilds(m_ctx, m_assigned, selection, CategoryModeProduct, m_productId);
    DeleteEntry(m_connection.get(), prompter, m_assigned, selection, CategoryModeProduct, m_productId);
}

void CategoryManagerSession::deleteAll()
{
    Prompter& prompter = m_ctx.prompter();
    if (m_assigned.isEmpty() || !prompter.askYesNo(QStringLiteral("Empty all entries?")))
        return;
    m_assigned.clear();
    if (!isConnected()) {
        prompter.message(QStringLiteral("You are not connected to the server!"));
        return;
    }
    Query query(*m_connection);
    const QString sql = QStringLiteral("DELETE FROM product_categories WHERE prod_cat_product_id=")
        + sqlQuote(m_productId) + QLatin1Char(';');
    try {
        query.exec(sql);
    } catch (const SqlError& e) {
        Exception_Found(prompter, sql,
                        e.message() + QStringLiteral("\r\r")
                            + QStringLiteral("Nem sikerült törölni a kategóriákat az adatbzásiból!"));
    }
}

QString CategoryManagerSession::allCategoriesStatus() const
{
    return QStringLiteral("All Categories: ") + QString::number(m_all.count()) + QStringLiteral("db");
}

QString CategoryManagerSession::assignedCategoriesStatus() const
{
    return QStringLiteral("Assigned Categories: ") + QString::number(m_assigned.count()) + QStringLiteral("db");
}

QString CategoryManagerSession::assignedCount() const
{
    return CountAssignedCategories(m_ctx, m_productId);
}

} // namespace vornelda
