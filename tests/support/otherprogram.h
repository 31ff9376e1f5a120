#pragma once

// Another program at work on the solutions database: a connection of its own that holds the
// file's write lock (BEGIN EXCLUSIVE), as a catalogue editor saving its changes does, until
// released. Header-only: the test programs that use it link SQLite.

#include <QFile>
#include <QString>

#include <gtest/gtest.h>
#include <sqlite3.h>

class OtherProgramLock
{
public:
    explicit OtherProgramLock(const QString &path)
    {
        QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
        EXPECT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        char *err = nullptr;
        EXPECT_EQ(sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
    }
    ~OtherProgramLock() { release(); }
    OtherProgramLock(const OtherProgramLock &) = delete;
    OtherProgramLock &operator=(const OtherProgramLock &) = delete;

    // Ends the transaction (nothing was written) and lets the file go.
    void release()
    {
        if (!m_db)
            return;
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
        m_db = nullptr;
    }

private:
    sqlite3 *m_db = nullptr;
};
