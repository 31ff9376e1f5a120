#pragma once

// An SQLite connection that closes itself.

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

} // namespace db::read
