#pragma once

#include <QString>

namespace vornelda {

class Query;

// A run that reads one consistent state of the database: while it lives, every statement on
// the session reads the catalogue as it was when it began (REPEATABLE READ, a transaction
// started WITH CONSISTENT SNAPSHOT), so a product saved meanwhile is read either entirely as
// before or entirely as after. end() (or going away) commits what the session wrote meanwhile
// and goes back to reading the newest rows.
class ReadSnapshot {
public:
    explicit ReadSnapshot(Query& query); // throws SqlError
    ~ReadSnapshot();
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;

    void end();

private:
    Query& m_query;
    bool m_open = false;
};

} // namespace vornelda
