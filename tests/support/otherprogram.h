#pragma once

// Another program at work on the solutions database: a connection of its own that holds the
// file's write lock (BEGIN EXCLUSIVE), as a catalogue editor saving its changes does, until
// released; in this process or in a process of its own. Header-only: the test programs that use
// it link SQLite.

#include <QFile>
#include <QProcess>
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

// Another program, a process of its own (tests/support/holdlock.cpp), holding the file's write lock
// until released.
class OtherProcessLock
{
public:
    explicit OtherProcessLock(const QString &path)
    {
        QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
        m_process.start(QStringLiteral(ARCILEX_TEST_HOLDLOCK), {path});
        const bool locked = m_process.waitForStarted() && m_process.waitForReadyRead(10000)
                            && m_process.readLine().trimmed() == "bloqueada";
        EXPECT_TRUE(locked) << m_process.readAllStandardError().toStdString();
    }
    ~OtherProcessLock() { release(); }
    OtherProcessLock(const OtherProcessLock &) = delete;
    OtherProcessLock &operator=(const OtherProcessLock &) = delete;

    void release()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.write("\n");
        m_process.closeWriteChannel();
        EXPECT_TRUE(m_process.waitForFinished(10000));
    }

private:
    QProcess m_process;
};
