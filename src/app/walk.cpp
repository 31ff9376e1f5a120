// walk FILE...: runs each walk on a fresh application context, headless unless a platform is set.
// WALK_GRAB=FOLDER saves each window shown (main window, chooser) as a PNG after every line that
// changes it, named by the walk, the line and the window.
#include "app/walkrunner.h"
#include "platform/ui/form.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QWidget>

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
    const QString grab = qEnvironmentVariable("WALK_GRAB");
    for (const QString &file : files) {
        walk::Observer observer;
        if (!grab.isEmpty()) {
            observer = [&grab, name = QFileInfo(file).baseName(), last = std::map<QString, QImage>()](AppContext &, int line) mutable {
                for (const ui::Form *form : ui::Form::allForms()) {
                    if (!form->visible() || !form->widget())
                        continue;
                    const QImage image = form->widget()->grab().toImage();
                    QImage &before = last[form->name()];
                    if (image == before)
                        continue;
                    before = image;
                    image.save(QDir(grab).filePath(
                        QStringLiteral("%1-%2-%3.png").arg(name).arg(line, 4, 10, QLatin1Char('0')).arg(form->name())));
                }
            };
        }
        walk::runFile(file, observer).passed ? ++passed : ++failed;
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
