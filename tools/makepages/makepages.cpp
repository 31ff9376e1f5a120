// Draws every report page picture from the layouts compiled into the report engine:
//     makepages OUTPUT_FOLDER      (OUTPUT_FOLDER is the program folder's Imagenes/Informes)
// 1240 × 1754 JPEG files under their exact names; the same layouts give the same files.

#include "form.h"

#include "reports/engine/layout.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace makepages {
bool drawDetail(QPainter &painter, const QString &name, const QRectF &rect);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makepages OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    try {
        const reports::Catalogue catalogue = reports::Catalogue::compiled();
        for (const QString &picture : catalogue.pictures()) {
            const QString path = out.filePath(picture);
            QDir().mkpath(QFileInfo(path).absolutePath());
            const QImage image = makepages::drawPage(*catalogue.forPicture(picture), makepages::drawDetail);
            QImageWriter writer(path, "jpeg");
            writer.setQuality(90);
            if (!writer.write(image)) {
                std::fprintf(stderr, "makepages: %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
                return 1;
            }
        }
    } catch (const reports::LayoutError &e) {
        std::fprintf(stderr, "makepages: %s\n", e.message().toUtf8().constData());
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "makepages: %s\n", e.what());
        return 1;
    }
    return 0;
}
