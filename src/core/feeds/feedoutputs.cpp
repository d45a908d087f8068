/*
 * Registers the seven feed outputs under their keys. Each key gets a factory lambda that makes a
 * new feed object each time it is called, and the add calls run in the listed order.
 */
#include "core/feeds/feedoutputs.h"

#include "core/export/exportoutput.h"
#include "core/feeds/arukereso.h"
#include "core/feeds/grando.h"
#include "core/feeds/heureka.h"
#include "core/feeds/hufeeds.h"
#include "core/feeds/vatera.h"

using namespace Qt::StringLiterals;

namespace vornelda {

void addFeedOutputs(OutputRegistry& registry)
{
    // Each factory returns a std::unique_ptr, so the registry's caller owns each feed object it
    // gets.
    registry.add(u"arukereso"_s, [] { return std::make_unique<ArukeresoFeed>(); });
    registry.add(u"argep"_s, [] { return std::make_unique<ArgepFeed>(); });
    registry.add(u"shopmania"_s, [] { return std::make_unique<ShopManiaFeed>(); });
    registry.add(u"olcsobbat"_s, [] { return std::make_unique<OlcsobbatFeed>(); });
    registry.add(u"grando"_s, [] { return std::make_unique<GrandoFeed>(); });
    registry.add(u"vatera"_s, [] { return std::make_unique<VateraFeed>(); });
    registry.add(u"heureka"_s, [] { return std::make_unique<HeurekaFeed>(); });
}

} // namespace vornelda
