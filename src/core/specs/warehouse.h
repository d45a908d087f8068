#pragma once

#include <QString>
#include <QVector>

namespace vornelda {

class Query;

// The keywords that recognise a supplier's warehouse in a supplier text, in test order,
// read from the table nagyraktar_kulcsszavak.
class WarehouseKeywords {
public:
    struct Keyword {
        QString keyword; // tested ignoring a-z case
        QString value;   // warehouse name + "|" + its id in nagyraktarak
    };

    // Reads the table through the given query (its statement is replaced); SqlError when
    // the statement fails.
    static WarehouseKeywords load(Query& query);

    WarehouseKeywords() = default;
    explicit WarehouseKeywords(QVector<Keyword> keywords) : m_keywords(std::move(keywords)) {}
    const QVector<Keyword>& keywords() const { return m_keywords; }

private:
    QVector<Keyword> m_keywords;
};

// The warehouse of a supplier text: the value of the last keyword it contains, "|-1" when
// it contains none.
QString Template_Nagyraktar(const WarehouseKeywords& keywords, const QString& text);
// The same, reading the keywords through `query` first (SqlError when that fails).
QString Template_Nagyraktar(Query& query, const QString& text);

} // namespace vornelda
