#include "databasefile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>

void writeDatabase(const QString &path, const QString &sql)
{
    sqlite3 *handle = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    char *err = nullptr;
    const int rc = sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &err);
    const std::string why = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(handle);
    ASSERT_EQ(rc, SQLITE_OK) << why;
}

void addEmptyPictureFolder(const QString &programFolder)
{
    const QDir dir(programFolder);
    ASSERT_TRUE(dir.mkpath(QStringLiteral("Imagenes")));
    QFile placeholder(dir.filePath(QStringLiteral("Imagenes/sin_imagenes.txt")));
    ASSERT_TRUE(placeholder.open(QIODevice::WriteOnly));
}
