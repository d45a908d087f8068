/*
 * Builds and runs the SQL behind product categories: it looks up category ids by name and level,
 * lists child categories, adds and removes a product's rows in product_categories, and works out a
 * product's kind from its level-0 categories. It also finds the product line, turns names into URL
 * slugs and counts a product's companion rows. Most functions run one statement at a time on the
 * caller's Query and Prompter, so each call replaces the query's previous result. The count
 * functions open a connection of their own through the AppContext. Answers are text: "-1" means
 * not found and "" means no kind.
 */
#include "core/categories/categories.h"

#include "core/db/connection.h"
#include "core/seams/errorreport.h"
#include "core/seams/context.h"
#include "core/seams/prompter.h"
#include "core/base/sqlquote.h"
#include "core/base/textcase.h"

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// Shows the statement only when the caller asked for it and also passed a label, so an empty
// std::function is never called.
void showStatement(const StatementLabel& label, bool show, const QString& sql)
{
    if (show && label)
        label(sql);
}

// Shows (when asked) and runs a lookup: the column of its first row, "-1" when the statement
// fails or finds nothing.
QString lookUpId(Query& query, Prompter& prompter, const QString& sql, const QString& column,
                 const StatementLabel& label, bool show)
{
    // The label sees the statement before it runs, so it shows even when the run then fails.
    showStatement(label, show, sql);
    if (!RunQuery(prompter, query, sql))
        return u"-1"_s;
    // Rows are counted from 1, and of several matching rows only the first is read.
    return query.isEmpty() ? u"-1"_s : query.value(1, column);
}

// A LIKE pattern that matches names beginning with `prefix`: the pattern characters of
// the prefix itself stand for themselves.
QString likePrefixLiteral(const QString& prefix)
{
    // Example: "HP_1" becomes the pattern HP\_1, which goes through sqlEscape, is quoted and gets
    // % after it. So "HP_1 Pro" matches but "HPX1" does not, because the underscore no longer
    // stands for any character.
    QString pattern;
    pattern.reserve(prefix.size() + 4);
    for (const QChar c : prefix) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    return QLatin1Char('\'') + sqlEscape(pattern) + u"%'"_s;
}

QString mainCategoriesSql(const QString& productId)
{
    // Only level-0 categories assigned to the product are returned, in descending cat_id, so the
    // names come newest first as MainKindOfNames expects.
    return u"SELECT * FROM product_categories a LEFT JOIN categories b ON "
                          "a.prod_cat_category_id=b.cat_id WHERE a.prod_cat_product_id="_s
        + sqlQuote(productId) + u" AND b.cat_category_level='0' ORDER BY b.cat_id DESC;"_s;
}

// Names of the product's main categories, newest category first; false when the statement failed.
bool readMainCategoryNames(Query& query, Prompter& prompter, const QString& productId, QStringList& names)
{
    // Cleared first, so a failed statement leaves no names from an earlier call.
    names.clear();
    if (!RunQuery(prompter, query, mainCategoriesSql(productId)))
        return false;
    names = query.columnValues(u"cat_category_name"_s);
    return true;
}

QString countRows(const AppContext& ctx, const QString& sql)
{
    // Each count gets its own connection and leaves any Query the caller holds untouched. A failed
    // connection and a failed statement both read as "0".
    auto connection = ctx.openConnection();
    if (!connection)
        return u"0"_s;
    Query query(*connection);
    if (!RunQuery(ctx.prompter(), query, sql))
        return u"0"_s;
    // The answer is the number of rows the statement returned, as decimal text.
    return QString::number(query.recordCount());
}

} // namespace

QString categoryQueryErrorText(const QString& sql, const QString& text)
{
    return shortQueryErrorText(sql) + u"\r\r"_s + text;
}

QString GetCategoryIDFromNameAndLevel(Query& query, Prompter& prompter, const QString& name, const QString& level)
{
    const QString sql = u"SELECT cat_id FROM categories WHERE cat_category_name="_s + sqlQuote(name)
        + u" AND cat_category_level="_s + sqlQuote(level)
        + u" ORDER BY cat_id DESC LIMIT 1;"_s;
    // RunQueryShort deals with a failed statement. The caller then sees "-1", the same answer as
    // when no category has this name on this level.
    if (!RunQueryShort(prompter, query, sql))
        return u"-1"_s;
    return query.isEmpty() ? u"-1"_s : query.value(1, u"cat_id"_s);
}

std::optional<QStringList> ChildCategoryNames(Query& query, Prompter& prompter, int level, const QString& parentId)
{
    // Every level other than 1 gets the level-2 statement.
    const QString sql = level == 1
        ? QString(u"SELECT cat_category_name FROM categories WHERE cat_category_level='1' AND cat_category_parent_id="_s
            + sqlQuote(parentId) + u" "_s + u"ORDER BY cat_category_name ASC;"_s)
        : QString(u"SELECT cat_category_name FROM categories WHERE cat_category_parent_id="_s + sqlQuote(parentId) + u" "_s
            + u"AND cat_category_level='2' "_s + u"ORDER BY cat_category_name ASC;"_s);
    QStringList names;
    // The statement runs directly here, so an error can be told apart from an empty list: a
    // SqlError gives nullopt, while no children gives an empty list.
    try {
        query.exec(sql);
        for (int r = 1; r <= query.recordCount(); ++r)
            names << query.value(r, u"cat_category_name"_s);
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
        return std::nullopt;
    }
    return names;
}

std::optional<QString> NewestCategoryLevel(Query& query, const QString& name)
{
    // There is no catch here, so a SqlError from exec reaches the caller.
    query.exec(u"SELECT cat_category_level FROM categories WHERE cat_category_name="_s + sqlQuote(name)
               + u" ORDER BY cat_id DESC LIMIT 1;"_s);
    if (query.isEmpty())
        return std::nullopt;
    return query.value(1, u"cat_category_level"_s);
}

QString GetCategoryId(Query& query, Prompter& prompter, const QString& name, bool show, const StatementLabel& label)
{
    const QString sql = u"SELECT cat_id FROM categories WHERE cat_category_name LIKE "_s
        + likePrefixLiteral(name) + QLatin1Char(';');
    return lookUpId(query, prompter, sql, u"cat_id"_s, label, show);
}

QString GetProductCategoryId(Query& query, Prompter& prompter, const QString& categoryId, const QString& productId,
                             const StatementLabel& label, bool show)
{
    const QString sql = u"SELECT prod_cat_id FROM product_categories WHERE prod_cat_product_id="_s
        + sqlQuote(productId) + u" AND prod_cat_category_id="_s + sqlQuote(categoryId)
        + QLatin1Char(';');
    return lookUpId(query, prompter, sql, u"prod_cat_id"_s, label, show);
}

void CreateAssociation(Query& query, Prompter& prompter, const QString& categoryId, const QString& productId,
                       const StatementLabel& label, bool show)
{
    // The first two values, '' and '0', fill the table's leading columns; the product id and then
    // the category id follow.
    const QString sql = u"INSERT INTO product_categories VALUES ('', '0', "_s + sqlQuote(productId)
        + u", "_s + sqlQuote(categoryId) + u");"_s;
    showStatement(label, show, sql);
    // The result of RunQuery is not passed back, so the caller cannot tell from here whether the
    // insert happened.
    RunQuery(prompter, query, sql);
}

void DeleteAssociation(Query& query, Prompter& prompter, const QString& categoryId, const QString& productId,
                       const StatementLabel& label, bool show)
{
    const QString sql = u"DELETE FROM product_categories WHERE prod_cat_product_id="_s
        + sqlQuote(productId) + u" AND prod_cat_category_id="_s + sqlQuote(categoryId)
        + QLatin1Char(';');
    showStatement(label, show, sql);
    RunQuery(prompter, query, sql);
}

QString MainCategoryKind(const QString& categoryName)
{
    // Whole names are compared with ASCII letters case-folded, so "LAPTOP" stands for "Laptop" but
    // "Laptopok" stands for no kind.
    if (equalsIgnoreCaseAscii(categoryName, u"asztali"_s))
        return u"Asztali PC"_s;
    if (equalsIgnoreCaseAscii(categoryName, u"laptop"_s))
        return u"Laptop"_s;
    if (equalsIgnoreCaseAscii(categoryName, u"tablet"_s))
        return u"Tablet"_s;
    if (equalsIgnoreCaseAscii(categoryName, u"Minden egyben PC - AIO PC"_s))
        return u"Minden egyben PC - AIO PC"_s;
    return QString();
}

QString GetMainCategory(Query& query, Prompter& prompter, const QString& productId)
{
    QStringList names;
    // A failed statement leaves names empty, so the answer is "", the same as for a product that
    // has no kind.
    readMainCategoryNames(query, prompter, productId, names);
    return MainKindOfNames(names);
}

QString GetSecondMainCategory(Query& query, Prompter& prompter, const QString& productId)
{
    QStringList names;
    // A failed statement or fewer than two main categories both give "".
    if (!readMainCategoryNames(query, prompter, productId, names) || names.size() < 2)
        return QString();
    return SecondKindOfNames(names);
}

QString MainKindOfNames(const QStringList& namesNewestFirst)
{
    QString result;
    // Example: the names newest first ["Laptop" (cat_id 9), "Tablet" (cat_id 3)] give "Tablet",
    // the kind of the lowest cat_id.
    for (const QString& name : namesNewestFirst) {
        const QString kind = MainCategoryKind(name);
        if (!kind.isEmpty())
            result = kind; // the last match, the lowest cat_id, wins
    }
    return result;
}

QString SecondKindOfNames(const QStringList& namesNewestFirst)
{
    if (namesNewestFirst.size() < 2)
        return QString();
    const QString main = MainKindOfNames(namesNewestFirst);
    QString result;
    for (const QString& name : namesNewestFirst) {
        const QString kind = MainCategoryKind(name);
        // Example: ["Asztali", "Laptop", "Tablet"] has the main kind "Tablet", and the last other
        // kind, "Laptop", is the answer. Two names that both mean "Laptop" give "", because they
        // are the same kind as the main one.
        if (!kind.isEmpty() && kind != main)
            result = kind;
    }
    return result;
}

QString GetThirdCategory(Query& query, Prompter& prompter, const QString& productId)
{
    // The kind is read before the other statements because they reuse the same query.
    const QString main = GetMainCategory(query, prompter, productId);
    if (!RunQuery(prompter, query,
                  u"SELECT gyarto FROM laptop_adatbazis WHERE id="_s + sqlQuote(productId)
                      + QLatin1Char(';')))
        return QString();
    const QString manufacturer = trimBlanks(query.value(1, u"gyarto"_s));
    if (manufacturer.isEmpty())
        return QString();
    // The manufacturer category is the level-1 one named after manufacturer and kind, such as "HP
    // Laptop"; a missing row gives "".
    if (!RunQuery(prompter, query,
                  u"SELECT cat_id FROM categories WHERE cat_category_level='1' AND cat_category_name="_s
                      + sqlQuote(manufacturer + QLatin1Char(' ') + main) + QLatin1Char(';'))
        || query.isEmpty())
        return QString();
    const QString manufacturerCategory = query.value(1, u"cat_id"_s);
    // This statement has no ORDER BY, so "first" means whichever level-2 child the server returns
    // first.
    if (!RunQuery(prompter, query,
                  u"SELECT cat_category_name FROM categories WHERE cat_category_level='2' AND "
                                 "cat_category_parent_id="_s
                      + sqlQuote(manufacturerCategory) + QLatin1Char(';'))
        || query.isEmpty())
        return QString();
    // Example: the manufacturer "HP" and the child "HP Pavilion" give "Pavilion". The
    // manufacturer's name is removed wherever it appears, ignoring letter case.
    return trimBlanks(replaceIgnoreCase(query.value(1, u"cat_category_name"_s), manufacturer, QString()));
}

QString GetCategoryURL(const QString& name, const QString& mainKind)
{
    // The kind is compared in upper case. With a name every test is a substring test, and a later
    // test overrides an earlier one: ("HP", "Minden egyben PC - AIO PC") matches only " AIO PC"
    // and gives "hp-minden-egyben-pc".
    const QString main = upperAscii(mainKind);
    QString result;
    if (!name.isEmpty()) {
        const QString lowered = lowerAscii(name);
        // Later matches override earlier ones.
        if (main.contains(QLatin1String("ASZTALI")))
            result = lowered + u"-asztali-pc"_s;
        if (main.contains(QLatin1String(" AIO PC")))
            result = lowered + u"-minden-egyben-pc"_s;
        if (main.contains(QLatin1String("LAPTOP")))
            result = lowered + u"-laptop"_s;
        if (main.contains(QLatin1String("TABLET")))
            result = lowered + u"-tablet"_s;
        return result;
    }
    // Without a name only "ASZTALI" is a substring test; the other kinds must match in full. So
    // ("", "Gamer Laptop") gives "".
    if (main.contains(QLatin1String("ASZTALI")))
        result = u"asztali-pc"_s;
    if (main == QLatin1String("LAPTOP"))
        result = u"laptop"_s;
    if (main == QLatin1String("TABLET"))
        result = u"tablet"_s;
    if (main == upperAscii(u"Minden egyben PC - AIO PC"_s))
        result = u"minden-egyben-pc-aio-pc"_s;
    return result;
}

QString CountAssignedCategories(const AppContext& ctx, const QString& productId)
{
    return countRows(ctx, u"SELECT prod_cat_id FROM product_categories WHERE prod_cat_product_id="_s
                              + sqlQuote(productId) + QLatin1Char(';'));
}

QString CountAssignedBlogs(const AppContext& ctx, const QString& productId)
{
    return countRows(ctx, u"SELECT prod_blog_id FROM product_blogs WHERE prod_blog_product_type_id='0' "
                                         "AND prod_blog_product_id="_s
                              + sqlQuote(productId) + QLatin1Char(';'));
}

QString CountAssignedCustomFields(const AppContext& ctx, const QString& productId)
{
    return countRows(ctx, u"SELECT pcf_id FROM product_custom_fields WHERE pcf_product_type_id='0' AND "
                                         "pcf_product_id="_s
                              + sqlQuote(productId) + QLatin1Char(';'));
}

QString CountAssignedModules(const AppContext& ctx, const QString& productId)
{
    // The copies a clone carries in `modules` and the modules of the three shops' tables,
    // which the modules manager edits: the button counts what its window shows.
    const QString id = sqlQuote(productId);
    // UNION ALL keeps every row, so the answer is the total over the four tables, with each
    // table's rows counted separately.
    return countRows(ctx, u"SELECT mod_id FROM modules WHERE mod_product_id="_s + id
                              + u" UNION ALL SELECT mod_id FROM modules_hu WHERE mod_product_id="_s + id
                              + u" UNION ALL SELECT mod_id FROM modules_sk WHERE mod_product_id="_s + id
                              + u" UNION ALL SELECT mod_id FROM modules_cz WHERE mod_product_id="_s + id
                              + QLatin1Char(';'));
}

QString CountAssignedExtraJellemzok(const AppContext& ctx, const QString& productId)
{
    // The texts of the site-specific property window (extra_jellemzok is never written).
    return countRows(ctx, u"SELECT ex_id FROM extra_jellemzo WHERE ex_product_id="_s
                              + sqlQuote(productId) + QLatin1Char(';'));
}

QString CountAssignedExtraProperties(const AppContext& ctx, const QString& productId)
{
    // Only properties whose jell_site is not 'none' are counted.
    return countRows(ctx, u"SELECT jell_id FROM jellemzok WHERE jell_site<>'none' AND jell_gep_id="_s
                              + sqlQuote(productId) + QLatin1Char(';'));
}

} // namespace vornelda
