#include "core/catalog/statuspanels.h"

#include "core/db/connection.h"

namespace vornelda {

namespace {

// "SELECT COUNT(...)" panels: label + first column + "db", or the failure text.
std::optional<QString> countPanel(Query& q, const QString& sql, const QString& label, const QString& failure)
{
    try {
        q.exec(sql);
        if (q.isEmpty())
            return std::nullopt;
        return label + q.value(0) + QStringLiteral("db");
    } catch (const SqlError&) {
        return failure;
    }
}

// Panels that count rows of a statement's result.
std::optional<QString> rowsPanel(Query& q, const QString& sql, const QString& label, const QString& failure)
{
    try {
        q.exec(sql);
        return label + QString::number(q.recordCount()) + QStringLiteral("db");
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
        q.exec(QStringLiteral("SELECT cat_id FROM categories WHERE cat_category_level='0' AND "
                              "cat_category_parent_id='-1' AND cat_category_name")
               + condition + QLatin1Char(';'));
        if (q.isEmpty())
            return std::nullopt;
        catId = q.value(QStringLiteral("cat_id"));
    } catch (const SqlError&) {
        return lookupFailure;
    }
    return countPanel(q,
                      QStringLiteral("SELECT COUNT(prod_cat_id) FROM product_categories WHERE prod_cat_category_id=")
                          + sqlQuote(catId) + QStringLiteral(" AND prod_cat_type_id='0';"),
                      label + QStringLiteral(": "), label + QStringLiteral(": XXdb"));
}

} // namespace

StatusPanelTexts StatusBarTexts(Connection& connection)
{
    Query q(connection);
    StatusPanelTexts t;
    t[0] = countPanel(q, QStringLiteral("SELECT COUNT(id) FROM laptop_adatbazis;"), QStringLiteral("Termékek: "),
                      QStringLiteral("Termékek: XXdb"));
    t[1] = countPanel(q, QStringLiteral("SELECT COUNT(id) FROM laptop_adatbazis WHERE published='1';"),
                      QStringLiteral("Publ: "), QStringLiteral("Publ: XXdb"));
    t[2] = countPanel(q, QStringLiteral("SELECT COUNT(id) FROM laptop_adatbazis WHERE published='0';"),
                      QStringLiteral("Not publ: "), QStringLiteral("Not publ: XXdb"));
    t[3] = countPanel(q, QStringLiteral("SELECT COUNT(id) FROM laptop_adatbazis WHERE special='1';"),
                      QStringLiteral("Spec: "), QStringLiteral("Spec: XXdb"));
    t[4] = countPanel(q, QStringLiteral("SELECT COUNT(id) FROM laptop_adatbazis WHERE special='0';"),
                      QStringLiteral("Not Spec: "), QStringLiteral("Not Spec: XXdb"));
    t[5] = categoryPanel(q, QStringLiteral("='Laptop'"), QStringLiteral("Laptop"),
                         QStringLiteral("Nem találom a \"Laptop\" kategóriát"));
    t[6] = categoryPanel(q, QStringLiteral(" LIKE 'Minden %'"), QStringLiteral("AiO"),
                         QStringLiteral("Nem találom a \"Minden egyben PC\" kategóriát"));
    t[7] = categoryPanel(q, QStringLiteral("='Tablet'"), QStringLiteral("Tablet"),
                         QStringLiteral("Nem találom a \"Tablet\" kategóriát"));
    t[8] = rowsPanel(q, QStringLiteral("SELECT prod_rak_id FROM product_raktaron WHERE prod_rak_product_type_id='0';"),
                     QStringLiteral("Raktáron: "), QStringLiteral("Raktáron: 0db"));
    t[9] = rowsPanel(q, QStringLiteral("SELECT a_id FROM a_betu;"), QStringLiteral("A betû: "),
                     QStringLiteral("A betû: 0db"));
    return t;
}

} // namespace vornelda
