/*
 * Builds the texts of the main window's ten counting panels by running one statement per panel on
 * a single shared Query, in panel order. Count panels read the first column of a COUNT statement,
 * row panels count the rows a statement returns, and category panels first look up a top-level
 * category and then count its product rows. A failed statement yields the panel's fallback text,
 * with "XX" or 0 in place of the number. A count with no row, or a category that is not found,
 * yields no value, so that panel keeps its old text.
 */
#include "core/catalog/statuspanels.h"

#include "core/db/connection.h"

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// "SELECT COUNT(...)" panels: label + first column + "db", or the failure text.
std::optional<QString> countPanel(Query& q, const QString& sql, const QString& label, const QString& failure)
{
    try {
        q.exec(sql);
        // An empty result gives nullopt rather than a blank count, so the caller leaves the panel
        // as it was.
        if (q.isEmpty())
            return std::nullopt;
        // With label "Publ: " and a count of 12 this yields "Publ: 12db".
        return label + q.value(0) + u"db"_s;
    } catch (const SqlError&) {
        return failure;
    }
}

// Panels that count rows of a statement's result.
std::optional<QString> rowsPanel(Query& q, const QString& sql, const QString& label, const QString& failure)
{
    try {
        q.exec(sql);
        // The number is how many rows came back, so the statement only needs to select one key
        // column; an empty result still yields "…: 0db", not nullopt.
        return label + QString::number(q.recordCount()) + u"db"_s;
    } catch (const SqlError&) {
        return failure;
    }
}

// Main category panels: look the category up, then count its products.
std::optional<QString> categoryPanel(Query& q, const QString& condition, const QString& label,
                                     const QString& lookupFailure)
{
    QString catId;
    try {
        // The category must be at level 0 with parent -1; the condition is appended as given, e.g.
        // "='Laptop'" or " LIKE 'Minden %'".
        q.exec(u"SELECT cat_id FROM categories WHERE cat_category_level='0' AND "
                              "cat_category_parent_id='-1' AND cat_category_name"_s
               + condition + QLatin1Char(';'));
        if (q.isEmpty())
            return std::nullopt;
        catId = q.value(u"cat_id"_s);
    } catch (const SqlError&) {
        return lookupFailure;
    }
    // The count reuses the same Query, so catId is read before it runs; a failed count gives
    // "Laptop: XXdb", while a failed lookup gives the lookup's own failure text.
    return countPanel(q,
                      u"SELECT COUNT(prod_cat_id) FROM product_categories WHERE prod_cat_category_id="_s
                          + sqlQuote(catId) + u" AND prod_cat_type_id='0';"_s,
                      label + u": "_s, label + u": XXdb"_s);
}

} // namespace

StatusPanelTexts StatusBarTexts(Connection& connection)
{
    Query q(connection);
    StatusPanelTexts t;
    t[0] = countPanel(q, u"SELECT COUNT(id) FROM laptop_adatbazis;"_s, u"Termékek: "_s,
                      u"Termékek: XXdb"_s);
    t[1] = countPanel(q, u"SELECT COUNT(id) FROM laptop_adatbazis WHERE published='1';"_s,
                      u"Publ: "_s, u"Publ: XXdb"_s);
    t[2] = countPanel(q, u"SELECT COUNT(id) FROM laptop_adatbazis WHERE published='0';"_s,
                      u"Not publ: "_s, u"Not publ: XXdb"_s);
    t[3] = countPanel(q, u"SELECT COUNT(id) FROM laptop_adatbazis WHERE special='1';"_s,
                      u"Spec: "_s, u"Spec: XXdb"_s);
    t[4] = countPanel(q, u"SELECT COUNT(id) FROM laptop_adatbazis WHERE special='0';"_s,
                      u"Not Spec: "_s, u"Not Spec: XXdb"_s);
    t[5] = categoryPanel(q, u"='Laptop'"_s, u"Laptop"_s,
                         u"Nem találom a \"Laptop\" kategóriát"_s);
    t[6] = categoryPanel(q, u" LIKE 'Minden %'"_s, u"AiO"_s,
                         u"Nem találom a \"Minden egyben PC\" kategóriát"_s);
    t[7] = categoryPanel(q, u"='Tablet'"_s, u"Tablet"_s,
                         u"Nem találom a \"Tablet\" kategóriát"_s);
    t[8] = rowsPanel(q, u"SELECT prod_rak_id FROM product_raktaron WHERE prod_rak_product_type_id='0';"_s,
                     u"Raktáron: "_s, u"Raktáron: 0db"_s);
    t[9] = rowsPanel(q, u"SELECT a_id FROM a_betu;"_s, u"A betû: "_s,
                     u"A betû: 0db"_s);
    return t;
}

} // namespace vornelda
