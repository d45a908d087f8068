#pragma once

// Removing products: one product with its side rows ("Delete"), or the whole product table
// ("Delete All"). The questions are the caller's; these routines only write.

#include <QString>

namespace vornelda {

class Prompter;
class Query;

// Deletes the product row and then, each only after the earlier ones succeeded, its
// categories, fixed prices, currency, stock row, extra properties and modules, all in one
// transaction: a failure takes every delete back. A failure of the product row shows
// "Couldn't delete record with id: ..."; a later failure the statement, the server message
// and what could not be deleted. True when the product and its rows were deleted.
bool DeleteRecord(Query& query, Prompter& prompter, const QString& id);

// Empties laptop_adatbazis and then the side rows of every product, in one transaction with
// DELETE (never TRUNCATE): the key counter goes on, so a new product never takes the id of an
// old one whose rows in other tables stay (the server keeps the counter over a restart:
// InnoDB on MariaDB 10.2.4 and later). Every failure is shown and takes all of it back. True
// when the whole chain ran.
bool DeleteAllRecords(Query& query, Prompter& prompter);

} // namespace vornelda
