#pragma once

// A product's earlier versions, read from the system-versioned tables that make it (its row,
// fixed prices, currency, stock row and categories), putting it back as it was at a moment,
// and what changed in it since a window loaded it.

#include "core/catalog/record.h"
#include "core/seams/changeconflict.h"

#include <QList>
#include <QString>
#include <optional>

namespace vornelda {

class Prompter;
class Query;

// One version of a product: the moment it began ("YYYY-MM-DD HH:MM:SS.ffffff", the server's
// time) and the fields that changed in it, in the order of the record: the columns of
// laptop_adatbazis, then fix_ar_hu, fix_ar_sk, fix_ar_cz, valuta, raktaron ("1"/"0") and
// categories (names joined by ", ", in the order of their ids). A version that removed the
// product has `deleted` set and no changes.
struct ProductVersion {
    QString time;
    bool deleted = false;
    QList<FieldChange> changes;
};

// The versions of a product, newest first (empty for an id that never named a product).
// Throws SqlError.
QList<ProductVersion> ProductHistory(Query& query, const QString& id);

// A moment as "YYYY-MM-DD HH:MM:SS" with an optional fraction of up to six digits, in the form
// the server compares; nullopt when the text is not such a moment.
std::optional<QString> historyMoment(const QString& text);

enum class RestoreResult { Restored, NotThen, Failed };

// Puts the product back as it was at `moment` (historyMoment form): its row (inserted again
// with its id when it was deleted since), fixed prices, currency, stock row and categories, as
// one new change in one transaction, and marks it A. NotThen when the product did not exist
// at that moment (nothing written); Failed when a statement failed (reported, nothing written).
RestoreResult RestoreProduct(Query& query, Prompter& prompter, const QString& id, const QString& moment);

// The fields of `loaded` (a record as EditRecord read it) whose stored values are different
// now, named as Record::field names them; one change "product" "stored" → "deleted" when the
// product is gone. Statements that fail are reported (as EditRecord does).
QList<FieldChange> RecordChanges(Query& query, Prompter& prompter, const Record& loaded);

} // namespace vornelda
