/*
 * Recognises a supplier's warehouse in a supplier text: load reads the keyword table in nk_id
 * order into a WarehouseKeywords value, and Template_Nagyraktar scans those keywords for ones the
 * text contains.
 */
#include "core/specs/warehouse.h"

#include "core/db/connection.h"
#include "core/specs/specformat.h"
#include "core/base/textcase.h"

using namespace Qt::StringLiterals;

namespace vornelda {

WarehouseKeywords WarehouseKeywords::load(Query& query)
{
    query.exec(u"SELECT nk_kulcsszo, nk_nev, nk_nagyraktar_id FROM nagyraktar_kulcsszavak ORDER BY nk_id ASC;"_s);
    QVector<Keyword> keywords;
    keywords.reserve(query.recordCount());
    for (query.first(); !query.eof(); query.next())
        keywords.append({query.value(u"nk_kulcsszo"_s),
                         query.value(u"nk_nev"_s) + GetItemDelimiter()
                             + query.value(u"nk_nagyraktar_id"_s)});
    return WarehouseKeywords(std::move(keywords));
}

QString Template_Nagyraktar(const WarehouseKeywords& keywords, const QString& text)
{
    // The default uses the same name, delimiter, id layout as the keyword values, with no name and
    // id -1. The loop never stops early, so with keywords "abc" then "ab", a text containing "abc"
    // gets the value of "ab".
    QString result = u"|-1"_s;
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
