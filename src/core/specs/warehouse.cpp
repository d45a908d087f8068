#include "core/specs/warehouse.h"

#include "core/db/connection.h"
#include "core/specs/specformat.h"
#include "core/text/textcase.h"

namespace vornelda {

WarehouseKeywords WarehouseKeywords::load(Query& query)
{
    query.exec(QStringLiteral(
        "SELECT nk_kulcsszo, nk_nev, nk_nagyraktar_id FROM nagyraktar_kulcsszavak ORDER BY nk_id ASC;"));
    QVector<Keyword> keywords;
    keywords.reserve(query.recordCount());
    for (query.first(); !query.eof(); query.next())
        keywords.append({query.value(QStringLiteral("nk_kulcsszo")),
                         query.value(QStringLiteral("nk_nev")) + GetItemDelimiter()
                             + query.value(QStringLiteral("nk_nagyraktar_id"))});
    return WarehouseKeywords(std::move(keywords));
}

QString Template_Nagyraktar(const WarehouseKeywords& keywords, const QString& text)
{
    QString result = QStringLiteral("|-1");
    for (const auto& k : keywords.keywords())
        if (containsIgnoreCaseAscii(text, k.keyword))
            result = k.value;
    return result;
}

QString Template_Nagyraktar(Query& query, const QString& text)
{
    return Template_Nagyraktar(WarehouseKeywords::load(query), text);
}

} // namespace vornelda
