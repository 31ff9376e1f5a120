#pragma once

#include <QString>

// Runs the SQL statements on the database file, creating it when it does not exist; a statement
// that fails fails the test with SQLite's message.
void writeDatabase(const QString &path, const QString &sql);

// Gives a test's program folder a picture folder that holds no picture: start-up finds the
// folder, so it tells nothing, and every picture load is skipped as missing.
void addEmptyPictureFolder(const QString &programFolder);
