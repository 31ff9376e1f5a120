// makescreens PROGRAM_FOLDER WALK OUTPUT_FOLDER: the screens of the user manual, grabbed from the
// program's own windows along a walk (tests/walks/README.md) on the catalogue of the program folder.
//
// A comment line "# pantalla NAME WINDOW [X Y WIDTH HEIGHT]" in the walk grabs WINDOW (Form1, the
// main window, or Form3, the chooser) as it stands once the action line above it is done, into
// OUTPUT_FOLDER/NAME.png: the whole window, or the rectangle given in the window's pixels, framed,
// so that the manual can show what a figure speaks of at its own size. Several lines after one action grab
// several parts of the same window.
// The walk must pass, and every screen it names must be grabbed: otherwise nothing is written and
// the tool fails, so that the manual never shows a screen the program no longer draws.

#include "../../src/app/walkrunner.h"

#include "platform/desktop/desktop.h"
#include "platform/ui/form.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHashFunctions>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>
#include <QWidget>

#include <cstdio>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Screen
{
    QString name;
    QString window;
    int afterLine = 0; // the action line it shows the window after
    QRect part;        // in the window's pixels; null: the whole window
    int line = 0;
    QImage image;
    QSize outside; // the window's size, when the part does not lie within it
};

// The screens a walk names, each with the action line above its comment; false (and a message)
// when the walk cannot be read or a comment is malformed.
bool readScreens(const QString &path, std::vector<Screen> &screens)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "makescreens: cannot read %s\n", qPrintable(path));
        return false;
    }
    static const QRegularExpression mark(u"^#\\s*pantalla\\b\\s*(.*)$"_s);
    static const QRegularExpression args(u"^([a-z0-9-]+)\\s+(Form1|Form3)(?:\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)\\s+(\\d+))?$"_s);
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    int number = 0, lastAction = 0;
    while (!in.atEnd()) {
        ++number;
        const QString line = in.readLine().trimmed();
        if (line.isEmpty())
            continue;
        if (!line.startsWith(u'#')) {
            lastAction = number;
            continue;
        }
        const auto m = mark.match(line);
        if (!m.hasMatch())
            continue;
        const auto a = args.match(m.captured(1).trimmed());
        if (!a.hasMatch() || lastAction == 0) {
            std::fprintf(stderr,
                         "makescreens: %s:%d: write \"# pantalla NAME Form1\" (or Form3), optionally followed by X Y "
                         "WIDTH HEIGHT, after an action\n",
                         qPrintable(path), number);
            return false;
        }
        QRect part;
        if (a.hasCaptured(3)) {
            part = QRect(a.captured(3).toInt(), a.captured(4).toInt(), a.captured(5).toInt(), a.captured(6).toInt());
            if (part.isEmpty()) {
                std::fprintf(stderr, "makescreens: %s:%d: the part of the window is empty\n", qPrintable(path), number);
                return false;
            }
        }
        screens.push_back({a.captured(1), a.captured(2), lastAction, part, number, {}, {}});
    }
    return true;
}

// A part of a window, framed by a thin grey line (the colour of the manual's table rules): its
// edges, where the window goes on, do not melt into the page.
QImage framed(const QImage &window, const QRect &part)
{
    QImage image = window.copy(part).convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setPen(QColor(190, 190, 190));
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

// PNG bytes of an image: no time or text chunks, so the same image gives the same file.
QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(0); // the smallest file: PNG loses nothing
    writer.write(image.convertToFormat(QImage::Format_RGB32));
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    QHashSeed::setDeterministicGlobalSeed();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: makescreens PROGRAM_FOLDER WALK OUTPUT_FOLDER\n");
        return 2;
    }
    desktop::setProgramFolder(QDir(arguments[1]).absolutePath());
    std::vector<Screen> screens;
    if (!readScreens(arguments[2], screens))
        return 1;

    // The last time the walk stands after a screen's line with its window shown: the chooser's
    // "Aceptar" is seen once the main window took what it returned.
    const walk::Result result = walk::runFile(arguments[2], [&screens](AppContext &, int line) {
        for (Screen &screen : screens) {
            if (screen.afterLine != line)
                continue;
            for (const ui::Form *form : ui::Form::allForms()) {
                if (form->name() != screen.window || !form->visible() || !form->widget())
                    continue;
                const QImage window = form->widget()->grab().toImage();
                const bool within = screen.part.isNull() || window.rect().contains(screen.part);
                screen.image = !within ? QImage() : screen.part.isNull() ? window : framed(window, screen.part);
                screen.outside = within ? QSize() : window.size();
            }
        }
    });
    if (!result.passed) {
        std::fprintf(stderr, "makescreens: the walk %s failed\n", qPrintable(arguments[2]));
        return 1;
    }
    bool all = true;
    for (const Screen &screen : screens) {
        if (screen.outside.isValid()) {
            std::fprintf(stderr, "makescreens: %s:%d: the part %d %d %d %d does not lie within the %s of %d x %d pixels\n",
                         qPrintable(arguments[2]), screen.line, screen.part.x(), screen.part.y(), screen.part.width(),
                         screen.part.height(), qPrintable(screen.window), screen.outside.width(), screen.outside.height());
            all = false;
        } else if (screen.image.isNull()) {
            std::fprintf(stderr, "makescreens: %s: no %s on show for the screen %s\n", qPrintable(arguments[2]),
                         qPrintable(screen.window), qPrintable(screen.name));
            all = false;
        }
    }
    if (!all)
        return 1;

    const QDir output(arguments[3]);
    if (!output.mkpath(u"."_s)) {
        std::fprintf(stderr, "makescreens: cannot make %s\n", qPrintable(arguments[3]));
        return 1;
    }
    for (const Screen &screen : screens) {
        const QString path = output.filePath(screen.name + u".png"_s);
        const QByteArray bytes = png(screen.image);
        // An unchanged screen keeps its file, and its time.
        QFile old(path);
        if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes)
            continue;
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            std::fprintf(stderr, "makescreens: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
