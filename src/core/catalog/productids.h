#pragma once

#include <QString>
#include <QStringList>

namespace vornelda {

class Query;

// The check of product ids that a user typed (a command line, a list pasted in): each must
// be written with digits only and name a product of laptop_adatbazis.
struct ProductIdCheck {
    QStringList malformed; // not digits only
    QStringList missing;   // well formed, but no such product
    // The ids as the table writes them, in the order given ("007" becomes "7"); only the
    // ids that passed.
    QStringList ids;

    bool ok() const { return malformed.isEmpty() && missing.isEmpty(); }
    // One line per id that failed; "" when all passed.
    QString message() const;
};

// The id of every product, in id order ("SELECT id FROM laptop_adatbazis ORDER BY id;") or
// newest first ("SELECT id FROM laptop_adatbazis ORDER BY id DESC;"); SqlError when it fails.
QStringList AllProductIds(Query& query, bool newestFirst = false);

// Checks the ids with one statement for the whole list; SqlError when it fails.
ProductIdCheck checkProductIds(Query& query, const QStringList& ids);

} // namespace vornelda
