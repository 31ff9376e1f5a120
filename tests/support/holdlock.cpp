// holdlock FILE: another program at work on a database, as a catalogue editor saving its changes:
// it takes the file's write lock (BEGIN EXCLUSIVE), says "bloqueada" on its standard output and
// keeps the lock until a line or the end of its standard input, then lets the file go unchanged.
#include <sqlite3.h>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: holdlock ARCHIVO\n");
        return 2;
    }
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "holdlock: %s\n", sqlite3_errmsg(db));
        return 1;
    }
    sqlite3_busy_timeout(db, 10000);
    char *err = nullptr;
    if (sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "holdlock: %s\n", err ? err : "");
        return 1;
    }
    std::printf("bloqueada\n");
    std::fflush(stdout);
    std::getchar();
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return 0;
}
