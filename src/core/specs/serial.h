#pragma once

#include <QString>

namespace vornelda {

class AppContext;
class Prompter;
class Query;

// The next free serial number (sorszam) for a new product: one above the newest serial
// number that is not a sale number ("akc"), skipping numbers already taken; "0000" for an
// empty product table; "" when the main connection is not open (or no connection for the
// call can be opened). The number is not reserved.
// Throws SpecFormatError (Conversion) when the serial number it starts from is not an
// integer (for example when the ten newest are all sale numbers), and SqlError when the
// newest serial numbers cannot be read.
QString GetNextSorszam(AppContext& ctx);

// True when no product carries exactly this serial number. Runs its statement on the
// caller's query. A failing statement is reported and the number counts as free.
bool SorszamAvailable(const QString& number, Query& query, Prompter& prompter);

// Left-pads with "0" to at least four characters.
QString MakeMinimal4CharNumber(const QString& number);

} // namespace vornelda
