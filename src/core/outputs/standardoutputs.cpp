/*
 * Builds the registry of every output: one shop-files output per site code, one for custom fields
 * and one for filters, then the feed outputs. Each is added as a factory that creates a fresh
 * output on demand.
 */
#include "core/outputs/standardoutputs.h"

#include "core/feeds/feedoutputs.h"
#include "core/shopexport/shopoutputs.h"

using namespace Qt::StringLiterals;

namespace vornelda {

OutputRegistry standardOutputs()
{
    OutputRegistry outputs;
    for (const QString& site : {u"hu"_s, u"sk"_s, u"cz"_s})
        outputs.add(site, [site] { return std::make_unique<ShopFilesOutput>(site); });
    outputs.add(u"customfields"_s, [] { return std::make_unique<CustomFieldsOutput>(); });
    outputs.add(u"filters"_s, [] { return std::make_unique<FiltersOutput>(); });
    addFeedOutputs(outputs);
    return outputs;
}

} // namespace vornelda
