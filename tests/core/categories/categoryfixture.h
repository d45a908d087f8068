#pragma once

#include "core/db/connection.h"
#include "support/testdb.h"

#include <QStringList>

namespace vornelda::test {

// A database test with small helpers for category rows.
class CategoryDbTest : public DbTest {
protected:
    void addCategory(int id, const QString& name, int level, const QString& parent)
    {
        db->exec(QStringLiteral("INSERT INTO categories VALUES (%1, %2, '%3', %4);")
                     .arg(id)
                     .arg(sqlQuote(name))
                     .arg(level)
                     .arg(sqlQuote(parent)));
    }
    void assign(const QString& product, const QString& category)
    {
        db->exec(QStringLiteral("INSERT INTO product_categories VALUES ('', '0', %1, %2);")
                     .arg(sqlQuote(product), sqlQuote(category)));
    }
    void addProduct(int id, const QString& manufacturer)
    {
        db->exec(QStringLiteral("INSERT INTO laptop_adatbazis (id, gyarto) VALUES (%1, %2);").arg(id).arg(sqlQuote(manufacturer)));
    }
    // The category ids a product is assigned to, in key order.
    QStringList assignedTo(const QString& product)
    {
        Query q(db->connection());
        q.exec(QStringLiteral("SELECT prod_cat_category_id FROM product_categories WHERE prod_cat_product_id=")
               + sqlQuote(product) + QStringLiteral(" ORDER BY prod_cat_id;"));
        QStringList ids;
        for (int r = 1; r <= q.recordCount(); ++r)
            ids << q.value(r, QStringLiteral("prod_cat_category_id"));
        return ids;
    }
    // Every category row as "id:name:level:parent", in key order.
    QStringList categoryRows()
    {
        Query q(db->connection());
        q.exec(QStringLiteral("SELECT * FROM categories ORDER BY cat_id;"));
        QStringList rows;
        for (int r = 1; r <= q.recordCount(); ++r)
            rows << q.value(r, QStringLiteral("cat_id")) + QLatin1Char(':') + q.value(r, QStringLiteral("cat_category_name"))
                    + QLatin1Char(':') + q.value(r, QStringLiteral("cat_category_level")) + QLatin1Char(':')
                    + q.value(r, QStringLiteral("cat_category_parent_id"));
        return rows;
    }

    // Laptop(1) > HP Laptop(3) > HP Pavilion(5), HP Envy(8 via the second "HP Laptop")
    // Tablet(2) > HP Tablet(4), HP Laptop(7); Orphan(6) has no parent row.
    void loadSampleTree()
    {
        addCategory(1, QStringLiteral("Laptop"), 0, QStringLiteral("-1"));
        addCategory(2, QStringLiteral("Tablet"), 0, QStringLiteral("-1"));
        addCategory(3, QStringLiteral("HP Laptop"), 1, QStringLiteral("1"));
        addCategory(4, QStringLiteral("HP Tablet"), 1, QStringLiteral("2"));
        addCategory(5, QStringLiteral("HP Pavilion"), 2, QStringLiteral("3"));
        addCategory(6, QStringLiteral("Orphan"), 1, QStringLiteral("99"));
        addCategory(7, QStringLiteral("HP Laptop"), 1, QStringLiteral("2"));
        addCategory(8, QStringLiteral("HP Envy"), 2, QStringLiteral("7"));
    }
};

} // namespace vornelda::test
