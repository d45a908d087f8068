#include "core/categories/categories.h"

#include "core/db/connection.h"
#include "core/db/errorreport.h"
#include "core/seams/context.h"
#include "core/seams/prompter.h"
#include "core/text/textcase.h"

namespace vornelda {

namespace {

void showStatement(const StatementLabel& label, bool show, const QString& sql)
{
    if (show && label)
        label(sql);
}

// A LIKE pattern that matches names beginning with `prefix`: the pattern characters of
// the prefix itself stand for themselves.
QString likePrefixLiteral(const QString& prefix)
{
    QString pattern;
    pattern.reserve(prefix.size() + 4);
    for (const QChar c : prefix) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    return QLatin1Char('\'') + sqlEscape(pattern) + QStringLiteral("%'");
}

QString mainCategoriesSql(const QString& productId)
{
    return QStringLiteral("SELECT * FROM product_categories a LEFT JOIN categories b ON "
                          "a.prod_cat_category_id=b.cat_id WHERE a.prod_cat_product_id=")
        + sqlQuote(productId) + QStringLiteral(" AND b.cat_category_level='0' ORDER BY b.cat_id DESC;");
}

// Names of the product's main categories, newest category first; false when the statement failed.
bool readMainCategoryNames(Query& query, Prompter& prompter, const QString& productId, QStringList& names)
{
    names.clear();
    if (!RunQuery(prompter, query, mainCategoriesSql(productId)))
        return false;
    for (int r = 1; r <= query.recordCount(); ++r)
        names.append(query.value(r, QStringLiteral("cat_category_name")));
    return true;
}

QString countRows(const AppContext& ctx, const QString& sql)
{
    auto connection = ctx.openConnection();
    if (!connection)
        return QStringLiteral("0");
    Query query(*connection);
    if (!RunQuery(ctx.prompter(), query, sql))
        return QStringLiteral("0");
    return QString::number(query.recordCount());
}

} // namespace

QString categoryQueryErrorText(const QString& sql, const QString& text)
{
    return shortQueryErrorText(sql) + QStringLiteral("\r\r") + text;
}

QString GetCategoryIDFromNameAndLevel(Query& query, Prompter& prompter, const QString& name, const QString& level)
{
    const QString sql = QStringLiteral("SELECT cat_id FROM categories WHERE cat_category_name=") + sqlQuote(name)
        + QStringLiteral(" AND cat_category_level=") + sqlQuote(level)
        + QStringLiteral(" ORDER BY cat_id DESC LIMIT 1;");
    if (!RunQueryShort(prompter, query, sql))
        return QStringLiteral("-1");
    return query.isEmpty() ? QStringLiteral("-1") : query.value(1, QStringLiteral("cat_id"));
}

QString GetCategoryId(Query& query, Prompter& prompter, const QString& name, bool show, const StatementLabel& label)
{
    const QString sql = QStringLiteral("SELECT cat_id FROM categories WHERE cat_category_name LIKE ")
        + likePrefixLiteral(name) + QLatin1Char(';');
    showStatement(label, show, sql);
    if (!RunQuery(prompter, query, sql))
        return QStringLiteral("-1");
    return query.isEmpty() ? QStringLiteral("-1") : query.value(1, QStringLiteral("cat_id"));
}

QString GetProductCategoryId(Query& query, Prompter& prompter, const QString& categoryId, const QString& productId,
                             const StatementLabel& label, bool show)
{
    const QString sql = QStringLiteral("SELECT prod_cat_id FROM product_categories WHERE prod_cat_product_id=")
        + sqlQuote(productId) + QStringLiteral(" AND prod_cat_category_id=") + sqlQuote(categoryId)
        + QLatin1Char(';');
    showStatement(label, show, sql);
    if (!RunQuery(prompter, query, sql))
        return QStringLiteral("-1");
    return query.isEmpty() ? QStringLiteral("-1") : query.value(1, QStringLiteral("prod_cat_id"));
}

void CreateAssociation(Query& query, Prompter& prompter, const QString& categoryId, const QString& productId,
                       const StatementLabel& label, bool show)
{
    const QString sql = QStringLiteral("INSERT INTO product_categories VALUES ('', '0', ") + sqlQuote(productId)
        + QStringLiteral(", ") + sqlQuote(categoryId) + QStringLiteral(");");
    showStatement(label, show, sql);
    RunQuery(prompter, query, sql);
}

void DeleteAssociation(Query& query, Prompter& prompter, const QString& categoryId, const QString& productId,
                       const StatementLabel& label, bool show)
{
    const QString sql = QStringLiteral("DELETE FROM product_categories WHERE prod_cat_product_id=")
        + sqlQuote(productId) + QStringLiteral(" AND prod_cat_category_id=") + sqlQuote(categoryId)
        + QLatin1Char(';');
    showStatement(label, show, sql);
    RunQuery(prompter, query, sql);
}

QString MainCategoryKind(const QString& categoryName)
{
    if (equalsIgnoreCaseAscii(categoryName, QStringLiteral("asztali")))
        return QStringLiteral("Asztali PC");
    if (equalsIgnoreCaseAscii(categoryName, QStringLiteral("laptop")))
        return QStringLiteral("Laptop");
    if (equalsIgnoreCaseAscii(categoryName, QStringLiteral("tablet")))
        return QStringLiteral("Tablet");
    if (equalsIgnoreCaseAscii(categoryName, QStringLiteral("Minden egyben PC - AIO PC")))
        return QStringLiteral("Minden egyben PC - AIO PC");
    return QString();
}

QString GetMainCategory(Query& query, Prompter& prompter, const QString& productId)
{
    QStringList names;
    readMainCategoryNames(query, prompter, productId, names);
    return MainKindOfNames(names);
}

QString GetSecondMainCategory(Query& query, Prompter& prompter, const QString& productId)
{
    QStringList names;
    if (!readMainCategoryNames(query, prompter, productId, names) || names.size() < 2)
        return QString();
    return SecondKindOfNames(names);
}

QString MainKindOfNames(const QStringList& namesNewestFirst)
{
    QString result;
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
        if (!kind.isEmpty() && kind != main)
            result = kind;
    }
    return result;
}

QString GetThirdCategory(Query& query, Prompter& prompter, const QString& productId)
{
    const QString main = GetMainCategory(query, prompter, productId);
    if (!RunQuery(prompter, query,
                  QStringLiteral("SELECT gyarto FROM laptop_adatbazis WHERE id=") + sqlQuote(productId)
                      + QLatin1Char(';')))
        return QString();
    const QString manufacturer = trimBlanks(query.value(1, QStringLiteral("gyarto")));
    if (manufacturer.isEmpty())
        return QString();
    if (!RunQuery(prompter, query,
                  QStringLiteral("SELECT cat_id FROM categories WHERE cat_category_level='1' AND cat_category_name=")
                      + sqlQuote(manufacturer + QLatin1Char(' ') + main) + QLatin1Char(';'))
        || query.isEmpty())
        return QString();
    const QString manufacturerCategory = query.value(1, QStringLiteral("cat_id"));
    if (!RunQuery(prompter, query,
                  QStringLiteral("SELECT cat_category_name FROM categories WHERE cat_category_level='2' AND "
                                 "cat_category_parent_id=")
                      + sqlQuote(manufacturerCategory) + QLatin1Char(';'))
        || query.isEmpty())
        return QString();
    return trimBlanks(replaceIgnoreCase(query.value(1, QStringLiteral("cat_category_name")), manufacturer, QString()));
}

QString GetCategoryURL(const QString& name, const QString& mainKind)
{
    const QString main = upperAscii(mainKind);
    QString result;
    if (!name.isEmpty()) {
        const QString lowered = lowerAscii(name);
        // Later matches override earlier ones.
        if (main.contains(QLatin1String("ASZTALI")))
            result = lowered + QStringLiteral("-asztali-pc");
        if (main.contains(QLatin1String(" AIO PC")))
            result = lowered + QStringLiteral("-minden-egyben-pc");
        if (main.contains(QLatin1String("LAPTOP")))
            result = lowered + QStringLiteral("-laptop");
        if (main.contains(QLatin1String("TABLET")))
            result = lowered + QStringLiteral("-tablet");
        return result;
    }
    if (main.contains(QLatin1String("ASZTALI")))
        result = QStringLiteral("asztali-pc");
    if (main == QLatin1String("LAPTOP"))
        result = QStringLiteral("laptop");
    if (main == QLatin1String("TABLET"))
        result = QStringLiteral("tablet");
    if (main == upperAscii(QStringLiteral("Minden egyben PC - AIO PC")))
        result = QStringLiteral("minden-egyben-pc-aio-pc");
    return result;
}

QString CountAssignedCategories(const AppContext& ctx, const QString& productId)
{
    return countRows(ctx, QStringLiteral("SELECT prod_cat_id FROM product_categories WHERE prod_cat_product_id=")
                              + sqlQuote(productId) + QLatin1Char(';'));
}

QString CountAssignedBlogs(const AppContext& ctx, const QString& productId)
{
    return countRows(ctx, QStringLiteral("SELECT prod_blog_id FROM product_blogs WHERE prod_blog_product_type_id='0' "
                                         "AND prod_blog_product_id=")
                              + sqlQuote(productId) + QLatin1Char(';'));
}

QString CountAssignedCustomFields(const AppContext& ctx, const QString& productId)
{
    return countRows(ctx, QStringLiteral("SELECT pcf_id FROM product_custom_fields WHERE pcf_product_type_id='0' AND "
                                         "pcf_product_id=")
                              + sqlQuote(productId) + QLatin1Char(';'));
}

QString CountAssignedModules(const AppContext& ctx, const QString& productId)
{
    return countRows(ctx, QStringLiteral("SELECT mod_id FROM modules WHERE mod_product_id=") + sqlQuote(productId)
                              + QLatin1Char(';'));
}

QString CountAssignedExtraJellemzok(const AppContext& ctx, const QString& productId)
{
    return countRows(ctx, QStringLiteral("SELECT ex_id FROM extra_jellemzok WHERE ex_product_id=")
                              + sqlQuote(productId) + QLatin1Char(';'));
}

QString CountAssignedExtraProperties(const AppContext& ctx, const QString& productId)
{
    return countRows(ctx, QStringLiteral("SELECT jell_id FROM jellemzok WHERE jell_site<>'none' AND jell_gep_id=")
                              + sqlQuote(productId) + QLatin1Char(';'));
}

} // namespace vornelda
