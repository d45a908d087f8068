#pragma once

#include "core/export/exportoutput.h"

namespace vornelda {

// Every output this program offers, keyed as the check marks of exportOptionTable(): the
// shop files of each site ("hu", "sk", "cz"), "customfields" and "filters", and the
// comparison-site feeds by their names. A feed without an entry here is reported as not
// available when its mark is ticked.
OutputRegistry standardOutputs();

} // namespace vornelda
