#pragma once

#include <QStringList>

namespace vornelda {

class OutputRegistry;

// The keys of the seven feeds, in the order the export commands call the Hungarian ones
// (Heureka, the Slovak feed, last): the keys of their check marks in exportOptionTable().
const QStringList& feedKeys();

// Registers the seven comparison-site feeds under their keys.
void addFeedOutputs(OutputRegistry& registry);

} // namespace vornelda
