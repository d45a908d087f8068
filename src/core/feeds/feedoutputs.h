#pragma once

namespace vornelda {

class OutputRegistry;

// Registers the seven comparison-site feeds under the keys of their check marks in
// exportOptionTable(), in the order the export commands call them.
void addFeedOutputs(OutputRegistry& registry);

} // namespace vornelda
