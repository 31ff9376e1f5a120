#pragma once

#include <QString>

// Runs the SQL statements on the database file, creating it when it does not exist; a statement
// that fails fails the test with SQLite's message.
void writeDatabase(const QString &path, const QString &sql);
