#pragma once

// What the benchmarks share: a scratch database filled with N products copied from the
// configured catalogue (dropped again when the object goes), the process's peak memory, the
// time and size of a mariadb-dump of a database, and the bytes written into a folder.

#include "core/db/connectionsettings.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

namespace vornelda {

class AppContext;
class Connection;
class Query;

// A database of `count` products: the source database's catalogue copied as often as
// needed (ids moved on by the source's highest id per copy, companion rows with them), the
// reference tables copied once. The database is dropped when the object is destroyed.
// Throws std::runtime_error (with the statement's message) when it cannot be made.
class ScratchCatalog {
public:
    ScratchCatalog(Connection& admin, const QString& name, int count);
    ~ScratchCatalog();
    ScratchCatalog(const ScratchCatalog&) = delete;
    ScratchCatalog& operator=(const ScratchCatalog&) = delete;

    // The admin connection's settings with the scratch database.
    const ConnectionSettings& settings() const { return m_settings; }
    // Connects a benchmark's context to the scratch database. Throws std::runtime_error
    // ("Cannot open " + the database's name) when it cannot.
    void connect(AppContext& bench) const;
    // The product ids, highest first (the order of the export commands' lists).
    const QStringList& ids() const { return m_ids; }

private:
    void drop();

    Connection& m_admin;
    ConnectionSettings m_settings;
    QStringList m_ids;
};

// Copies the catalogue of `source` into the empty database `target` (see ScratchCatalog).
void fillBenchDatabase(Query& q, const QString& source, const QString& target, int count);

// ---- The statements of single benchmarks on a scratch catalogue (SqlError when one fails)

// The custom field benchmark's setup: a category "Bench custom field category" holding every
// product and a Hungarian definition "bench_field".
struct CustomFieldBench {
    QString cfId;     // the definition's id
    int products = 0; // the products in the category
};
CustomFieldBench setUpCustomFieldBench(Query& q);
// The custom field benchmark's comparison: the definition assigned to every product of the
// bench category with a read and a write per product.
void assignBenchFieldPerProduct(Query& q, const QString& cfId);
// The association benchmark's start: every assignment to the main-level categories of these
// names and every "A" mark removed, so each rule has all its assignments to make again.
void clearSpecialAssignments(Query& q, const QStringList& names);
// Marks the product with "A" ("Export All Items" needs one).
void markBenchProduct(Query& q, const QString& id);
// Adds generated products with one statement per table: each product's values after its id
// (the id comes from the table), the ids to mark with "A" and the ids in stock.
void insertBenchProducts(Query& q, const QList<QStringList>& products, const QStringList& marked,
                         const QStringList& inStock);
// The number of products of the catalogue.
int countBenchProducts(Query& q);

// The process's peak resident memory in kB (0 when it cannot be read).
qint64 peakMemoryKb();

struct DumpFigures {
    qint64 milliseconds = -1; // -1 when mariadb-dump can't run
    qint64 bytes = 0;
};
// How long mariadb-dump takes to dump the database to nothing, and how much it writes
// (measured by a second dump into a temporary file, so the timed one does no disk work).
DumpFigures dumpFigures(const ConnectionSettings& settings);

// The bytes of the files in a folder (and its subfolders).
qint64 folderBytes(const QString& folder);
// "12.3 MB".
QString megabytes(qint64 bytes);

} // namespace vornelda
