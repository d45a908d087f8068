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
