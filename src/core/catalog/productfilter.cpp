/*
 * These functions build the advanced filter's captions and its SQL. FilterStatement walks the 45
 * items in index order, asks FilterClause for the clause of each ticked item, and joins the
 * non-empty clauses with the operator that GetOperandus gives for the chosen index. It adds the
 * a_betu and product_raktaron joins only when their items produce a clause. RunFilter passes the
 * finished text to ProductList::RunQuery, and the category helpers read ids from
 * product_categories and categories.
 */
#include "core/catalog/productfilter.h"

#include "core/base/conventions.h"
#include "core/base/sqlquote.h"
#include "core/catalog/productlist.h"
#include "core/db/connection.h"
#include "core/seams/errorreport.h"

using namespace Qt::StringLiterals;

namespace vornelda {

const QStringList& FilterItemCaptions()
{
    // The list is built once, on the first call, from the product column titles: two titles are
    // replaced and three items are appended, which take indexes 42 to 44.
    static const QStringList captions = [] {
        QStringList c = ProductColumnTitles();
        c[22] = u"Express Card"_s;
        c[41] = u"Extra mező a termék neve mellett"_s;
        c << u"A betűvel megjelölt gépek"_s << u"Raktáron van a típusból"_s << u"Kategóriák"_s;
        return c;
    }();
    return captions;
}

QString FilterGroupCaption(int item)
{
    if (item == FilterItemInStock)
        return u"Raktáron van a készülék"_s;
    // An index outside the list gives an empty caption through value().
    return FilterItemCaptions().value(item);
}

QString FilterNotice()
{
    return u"Minden beállított szűrő egyszerre aktiválódik így csak azokat jelöld be amelyeket használni szeretnéd!"_s;
}

QString FilterOperatorLabel()
{
    return u"A lekérdezések között használatos logikai operáns:"_s;
}

const QStringList& FilterOperatorItems()
{
    static const QStringList items = {u"ÉS (AND)"_s, u"VAGY (OR)"_s};
    return items;
}

QString FilterClause(int item, const QStringList& values)
{
    const QString column = GetFieldName(item);
    QString clause;
    for (const QString& v : values) {
        const QString test = u"("_s + column + u"="_s + sqlQuote(v) + u")"_s;
        if (clause.isEmpty())
            clause = test;
        else
            clause += u" OR "_s + test;
    }
    // For example, {"1"} on published gives "(published='1')" unchanged, while {"1","0"} gives
    // "((published='1') OR (published='0'))". The test looks at the whole text, so one value such
    // as 'Motorola' is also wrapped, and the extra parentheses don't change the result.
    if (clause.contains(u"AND"_s, Qt::CaseInsensitive) || clause.contains(u"OR"_s, Qt::CaseInsensitive))
        clause = u"("_s + clause + u")"_s;
    return clause;
}

QString FilterStatement(const ProductFilter& filter, const QString& orderBy)
{
    // The clauses are kept per index so that, after the loop, the A-marked and in-stock entries
    // show whether their joins are needed.
    std::array<QString, FilterItemCount> clauses;
    QString joined;
    for (int i = 0; i < FilterItemCount; ++i) {
        if (!filter.ticked[i])
            continue;
        clauses[i] = FilterClause(i, filter.values[i]);
        // A ticked item with no ticked values adds nothing and no operator.
        if (clauses[i].isEmpty())
            continue;
        if (joined.isEmpty())
            joined = clauses[i];
        else
            joined += u" "_s + GetOperandus(filter.operatorIndex) + u" "_s + clauses[i];
    }
    QString base = u"SELECT * FROM laptop_adatbazis"_s;
    const bool aMarked = !clauses[FilterItemAMarked].isEmpty();
    const bool inStock = !clauses[FilterItemInStock].isEmpty();
    // The product table is aliased "a" only when a join follows, and the joins name the marker and
    // stock tables b and c.
    if (aMarked || inStock)
        base += u" a"_s;
    if (aMarked)
        base += u" LEFT JOIN a_betu b ON a.id=b.a_product_id"_s;
    if (inStock)
        base += u" LEFT JOIN product_raktaron c ON a.id=c.prod_rak_product_id"_s;
    if (joined.isEmpty())
        return base + u" "_s + orderBy + u";"_s;
    return base + u" WHERE "_s + joined + u" "_s + orderBy + u";"_s;
}

QString IdListStatement(const QStringList& ids)
{
    // An empty string tells the caller that there is nothing to run.
    if (ids.isEmpty())
        return {};
    const QString list = sqlQuoteList(ids);
    // The same quoted list is used twice: IN selects the rows and FIELD orders them as given.
    return u"SELECT * FROM laptop_adatbazis WHERE id IN ("_s + list + u") ORDER BY FIELD(id, "_s + list + u");"_s;
}

bool RunFilter(ProductList& list, const ProductFilter& filter, const QString& orderBy)
{
    return list.RunQuery(FilterStatement(filter, orderBy));
}

QStringList CategoryProductIds(Query& query, Prompter& prompter, const QString& categoryId)
{
    const QString sql = u"SELECT prod_cat_product_id FROM product_categories WHERE prod_cat_type_id='0' AND "_s
                        u"prod_cat_category_id="_s + sqlQuote(categoryId) + u" ORDER BY prod_cat_id DESC;"_s;
    QStringList ids;
    try {
        query.exec(sql);
        // When the statement fails, the list stays empty after the report.
        ids = query.columnValues(u"prod_cat_product_id"_s);
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
    }
    return ids;
}

QString CategoryIdByName(Query& query, const QString& name)
{
    query.exec(u"SELECT cat_id FROM categories WHERE cat_category_name="_s + sqlQuote(name) +
               u" ORDER BY cat_id DESC LIMIT 1;"_s);
    // "-1" stands for no category of that name; a failing statement throws SqlError to the caller.
    if (query.isEmpty())
        return u"-1"_s;
    return query.value(1, u"cat_id"_s);
}

} // namespace vornelda
