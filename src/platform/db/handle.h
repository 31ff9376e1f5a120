#pragma once

// An SQLite connection of the read that closes itself, and what every such connection is set to.

#include <sqlite3.h>

namespace db::read {

struct Handle
{
    sqlite3 *db = nullptr;
    Handle() = default;
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    ~Handle() { sqlite3_close(db); }
};

// SQLite's temporary data of a connection the read makes (sorts, temporary tables) in memory,
// never in files of the temporary folder.
inline void tempInMemory(sqlite3 *db)
{
    sqlite3_exec(db, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
}

} // namespace db::read
