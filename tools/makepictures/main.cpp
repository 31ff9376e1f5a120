// makepictures: draws the pictures the program reads from the readable descriptions under
// data/pictures and data/help, deterministically.
//
//   makepictures tree   DATA_DIR PROGRAM_DIR   Imagenes/ of the program folder (not its
//                                              Informes/, which the report pages generator fills)
//   makepictures design DATA_DIR OUTPUT.cpp    the pictures stored with the windows, as C++ data
//   makepictures icons  DATA_DIR OUTPUT_DIR    the application icon, 256 and 48 pixels square
//   makepictures list   DATA_DIR               every file name `tree` writes, one a line
#include "pictureset.h"

#include <QGuiApplication>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString command = args.value(1);
    const bool list = command == u"list"_s && args.size() == 3;
    if (!list && (args.size() != 4 || !QStringList{u"tree"_s, u"design"_s, u"icons"_s}.contains(command))) {
        std::fprintf(stderr, "usage: makepictures tree|design|icons DATA_DIR OUTPUT | list DATA_DIR\n");
        return 2;
    }
    try {
        const makepictures::Sources sources(args[2]);
        if (list) {
            for (const QString &name : makepictures::treeNames(sources))
                std::printf("%s\n", qPrintable(name));
            return 0;
        }
        QString error;
        bool ok = false;
        if (command == u"tree"_s)
            ok = makepictures::writeTree(sources, args[3], &error);
        else if (command == u"design"_s)
            ok = makepictures::writeDesign(sources, args[3], &error);
        else
            ok = makepictures::writeIcons(sources, args[3], &error);
        if (!ok) {
            std::fprintf(stderr, "makepictures: %s\n", qPrintable(error));
            return 1;
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "makepictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
