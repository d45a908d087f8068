#pragma once

#include "core/db/connection.h"
#include "support/testdb.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace vornelda::test {

// A database test with small helpers for category rows.
class CategoryDbTest : public DbTest {
protected:
    void addCategory(int id, const QString& name, int level, const QString& parent)
    {
        db->exec(u"INSERT INTO categories VALUES (%1, %2, '%3', %4);"_s
                     .arg(id)
                     .arg(sqlQuote(name))
                     .arg(level)
                     .arg(sqlQuote(parent)));
    }
    void assign(const QString& product, const QString& category)
    {
        db->exec(u"INSERT INTO product_categories VALUES ('', '0', %1, %2);"_s
                     .arg(sqlQuote(product), sqlQuote(category)));
    }
    void addProduct(int id, const QString& manufacturer)
    {
        db->exec(u"INSERT INTO laptop_adatbazis (id, gyarto) VALUES (%1, %2);"_s.arg(id).arg(sqlQuote(manufacturer)));
    }
    // The category ids a product is assigned to, in key order.
    QStringList assignedTo(const QString& product)
    {
        Query q(db->connection());
        q.exec(u"SELECT prod_cat_category_id FROM product_categories WHERE prod_cat_product_id="_s
               + sqlQuote(product) + u" ORDER BY prod_cat_id;"_s);
        QStringList ids;
        for (int r = 1; r <= q.recordCount(); ++r)
            ids << q.value(r, u"prod_cat_category_id"_s);
        return ids;
    }
    // Every category row as "id:name:level:parent", in key order.
    QStringList categoryRows()
    {
        Query q(db->connection());
        q.exec(u"SELECT * FROM categories ORDER BY cat_id;"_s);
        QStringList rows;
        for (int r = 1; r <= q.recordCount(); ++r)
            rows << q.value(r, u"cat_id"_s) + QLatin1Char(':') + q.value(r, u"cat_category_name"_s)
                    + QLatin1Char(':') + q.value(r, u"cat_category_level"_s) + QLatin1Char(':')
                    + q.value(r, u"cat_category_parent_id"_s);
        return rows;
    }

    // Rows whose parent row is gone ("id:name"); a main category's parent '-1' is no row.
    QStringList orphans()
    {
        Query q(db->connection());
        q.exec(u"SELECT c.cat_id, c.cat_category_name FROM categories c WHERE c.cat_category_parent_id<>'-1' "
               "AND NOT EXISTS (SELECT 1 FROM categories p WHERE p.cat_id=c.cat_category_parent_id) "
               "ORDER BY c.cat_id;"_s);
        QStringList rows;
        for (int r = 1; r <= q.recordCount(); ++r)
            rows << q.value(r, u"cat_id"_s) + QLatin1Char(':') + q.value(r, u"cat_category_name"_s);
        return rows;
    }

    // Laptop(1) > HP Laptop(3) > HP Pavilion(5), HP Envy(8 via the second "HP Laptop")
    // Tablet(2) > HP Tablet(4), HP Laptop(7); Orphan(6) has no parent row.
    void loadSampleTree()
    {
        addCategory(1, u"Laptop"_s, 0, u"-1"_s);
        addCategory(2, u"Tablet"_s, 0, u"-1"_s);
        addCategory(3, u"HP Laptop"_s, 1, u"1"_s);
        addCategory(4, u"HP Tablet"_s, 1, u"2"_s);
        addCategory(5, u"HP Pavilion"_s, 2, u"3"_s);
        addCategory(6, u"Orphan"_s, 1, u"99"_s);
        addCategory(7, u"HP Laptop"_s, 1, u"2"_s);
        addCategory(8, u"HP Envy"_s, 2, u"7"_s);
    }
};

} // namespace vornelda::test
