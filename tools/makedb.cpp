// makedb OUTPUT SCRIPT...: runs the SQL scripts in order into a new SQLite file.
// The file is written to a temporary name and renamed, so a failed build never leaves a half database.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool readFile(const char *path, std::string &out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: makedb OUTPUT SCRIPT...\n");
        return 2;
    }
    const std::string output = argv[1];
    const std::string temp = output + ".tmp";
    std::remove(temp.c_str());

    sqlite3 *db = nullptr;
    if (sqlite3_open(temp.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "makedb: cannot create %s\n", temp.c_str());
        sqlite3_close(db);
        return 1;
    }
    // A fixed page size and no journal keep the file identical from build to build.
    sqlite3_exec(db, "PRAGMA page_size = 4096; PRAGMA journal_mode = OFF;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int i = 2; i < argc; ++i) {
        std::string sql;
        if (!readFile(argv[i], sql)) {
            std::fprintf(stderr, "makedb: cannot read %s\n", argv[i]);
            sqlite3_close(db);
            std::remove(temp.c_str());
            return 1;
        }
        char *err = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::fprintf(stderr, "makedb: %s: %s\n", argv[i], err ? err : "error");
            sqlite3_free(err);
            sqlite3_close(db);
            std::remove(temp.c_str());
            return 1;
        }
    }
    for (const char *last : {"COMMIT", "VACUUM"}) {
        if (sqlite3_exec(db, last, nullptr, nullptr, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "makedb: %s: %s\n", last, sqlite3_errmsg(db));
            sqlite3_close(db);
            std::remove(temp.c_str());
            return 1;
        }
    }
    if (sqlite3_close(db) != SQLITE_OK) {
        std::fprintf(stderr, "makedb: cannot close %s\n", temp.c_str());
        std::remove(temp.c_str());
        return 1;
    }
    if (std::rename(temp.c_str(), output.c_str()) != 0) {
        std::fprintf(stderr, "makedb: cannot write %s\n", output.c_str());
        std::remove(temp.c_str());
        return 1;
    }
    return 0;
}
