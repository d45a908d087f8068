#pragma once

#include <QString>

namespace vornelda {
class Query;
}

namespace vornelda::cli {

// Fills the scratch database `target` with `count` products: the catalogue of `source` copied
// as often as needed (ids moved on by the source's highest id per copy, companion rows with
// them), the reference tables once. Throws SqlError; CliExit when the source has no products.
void fillScratchCatalogue(Query& query, const QString& source, const QString& target, int count);

// The peak resident memory of this process in kB (0 when it cannot be read).
qint64 peakResidentKb();

} // namespace vornelda::cli
