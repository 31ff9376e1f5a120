// readonce FILE: reads the catalogue at FILE as the program does, in a process of its own, and
// prints what the read tests ask of it (readtest.h's valuesIn) on one line and, where the read
// failed, the failure as the standard error tells it on the next: for reads under faults of the
// system that this process alone is to meet (faultyreads).
#include "clockahead.h"
#include "readtest.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: readonce ARCHIVO\n");
        return 2;
    }
    // The catalogue is written a moment before: it need not wait to be quiet.
    ClockAhead::setAsDefault();
    const QString path = QString::fromLocal8Bit(argv[1]);
    std::printf("%s\n", readtest::valuesIn(path).c_str());
    try {
        db::Connection conn;
        conn.open(path);
    } catch (const db::ReadError &e) {
        std::printf("%s\n", qPrintable(db::describe(e.failure())));
    }
    return 0;
}
