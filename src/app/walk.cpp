// walk FILE...: runs each walk on a fresh application context, headless unless a platform is set.
#include "app/walkrunner.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList files = QCoreApplication::arguments().mid(1);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: walk FILE...\n");
        return 2;
    }
    int passed = 0;
    int failed = 0;
    for (const QString &file : files)
        walk::runFile(file).passed ? ++passed : ++failed;
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
