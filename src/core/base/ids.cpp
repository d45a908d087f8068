#include "core/base/ids.h"

namespace vornelda {

bool isValidId(const QString& id)
{
    const qsizetype start = id.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (id.size() <= start)
        return false;
    for (qsizetype i = start; i < id.size(); ++i)
        if (id[i] < QLatin1Char('0') || id[i] > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace vornelda
