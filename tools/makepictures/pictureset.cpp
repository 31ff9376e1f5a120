/*
 * Joins the descriptions to the files made from them. Building a Sources reads the descriptions
 * and checks the names before anything is drawn. The faces and pictures then become a list of
 * names with drawing functions, which is either just listed or drawn, encoded and written item by
 * item. The design blocks are split by kind: an appicon becomes PNG files, the rest become arrays
 * in a generated C++ source. The drawing functions refer into the Sources, which must therefore
 * outlive them unchanged.
 */
#include "pictureset.h"

#include "design.h"
#include "faces.h"
#include "help.h"
#include "output.h"
#include "scenes.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace makepictures {

namespace {

const QString faceFolders[] = {u"pi"_s, u"do"_s, u"di"_s};
// Runs parallel to faceFolders: look 0 is "pi" with Plain, 1 is "do" with Selected, 2 is "di" with
// Disabled. A new look needs an entry in both arrays and a higher bound in the loops that count to
// 3.
const FaceLook faceLooks[] = {FaceLook::Plain, FaceLook::Selected, FaceLook::Disabled};

QString faceName(const FaceSpec &f, int look)
{
    return u"Imagenes/bot/"_s + f.folder + u'/' + faceFolders[look] + u'/' + f.number + u".jpg"_s;
}

// One picture of the tree: its name and how to draw it.
struct Item
{
    // The path relative to the program folder; its extension also chooses the file format when the
    // item is written.
    QString name;
    std::function<QImage()> draw;
};

std::vector<Item> treeItems(const Sources &s)
{
    // The lambdas hold references to elements of s.faces and s.pictures, so those vectors must not
    // be resized while the list is in use. The loop counter look is captured by value because it
    // is gone by the time draw runs.
    std::vector<Item> items;
    for (const FaceSpec &f : s.faces)
        for (int look = 0; look < 3; ++look)
            items.push_back({faceName(f, look), [&f, look] { return drawFace(f, faceLooks[look]); }});
    for (const Block &b : s.pictures) {
        if (b.value(u"kind"_s) == u"help"_s) {
            const HelpPage page{b.size(), b.value(u"scrolled"_s) == u"yes"_s};
            const QString source = s.helpDir + u'/' + b.required(u"source"_s);
            items.push_back({b.name, [&s, page, source] { return drawHelp(source, page, s.faces); }});
        } else {
            // Any kind but "help" goes to drawScene, which rejects an unknown one when the picture
            // is drawn, not while the list is built.
            items.push_back({b.name, [&b] { return drawScene(b); }});
        }
    }
    return items;
}

} // namespace

Sources::Sources(const QString &dir)
    : dataDir(dir)
    , faces(readFaces(dir + u"/pictures/faces.txt"_s))
    , pictures(readBlocks(dir + u"/pictures/pictures.txt"_s))
    , design(readBlocks(dir + u"/pictures/design.txt"_s))
    , helpDir(dir + u"/help"_s)
{
    // One set serves faces and pictures, so a picture block cannot take the file name of a button
    // face either.
    QSet<QString> names;
    for (const FaceSpec &f : faces)
        for (int look = 0; look < 3; ++look)
            if (Q_UNLIKELY(names.contains(faceName(f, look))))
                fail(dir + u"/pictures/faces.txt"_s, 0, u"two faces named "_s + faceName(f, look));
            else
                names.insert(faceName(f, look));
    for (const Block &b : pictures) {
        if (!b.name.startsWith(u"Imagenes/"_s) || b.name.startsWith(u"Imagenes/Informes/"_s))
            fail(b.file, b.line, u"a picture of the tree is named Imagenes/... outside Imagenes/Informes/"_s);
        if (names.contains(b.name))
            fail(b.file, b.line, u"two pictures named "_s + b.name);
        names.insert(b.name);
        // The results of these two calls are dropped: they are made here so that a block's size
        // and kind are looked at while loading, before the first file is written.
        b.size();
        b.required(u"kind"_s);
    }
}

QStringList treeNames(const Sources &sources)
{
    QStringList names;
    for (const Item &item : treeItems(sources))
        names << item.name;
    return names;
}

bool writeTree(const Sources &sources, const QString &programDir, QString *error)
{
    for (const Item &item : treeItems(sources)) {
        // Drawing inside the loop keeps one picture in memory at a time. Files written before a
        // failure stay on disk.
        const QImage image = item.draw();
        if (!writeFile(programDir + u'/' + item.name, encode(image, item.name), error))
            return false;
    }
    return true;
}

bool writeDesign(const Sources &sources, const QString &outputCpp, QString *error)
{
    QByteArray cpp = "// Drawn by makepictures from data/pictures/design.txt: the pictures stored with the windows.\n"
                     "#include <cstddef>\n\nnamespace shell::artwork::storeddata {\n\nnamespace {\n";
    // The entry table grows alongside the arrays in cpp and is appended after them, because its
    // rows name p0, p1 and so on, which must be declared first.
    QByteArray table;
    int n = 0;
    for (const Block &b : sources.design) {
        // Skipped before n is used, so the array numbers have no gaps and n ends as the entry
        // count.
        if (b.value(u"kind"_s) == u"appicon"_s)
            continue;
        // The name "x.png" serves to select the PNG encoder; no such file is written.
        const QByteArray png = encode(drawDesign(b, sources.faces), u"x.png"_s);
        cpp += "const unsigned char p" + QByteArray::number(n) + "[] = {";
        for (qsizetype i = 0; i < png.size(); ++i) {
            if (i % 24 == 0)
                cpp += "\n   ";
            // The cast keeps bytes above 127 positive: a PNG's first byte, 0x89, is printed as 137
            // and not as -119.
            cpp += ' ' + QByteArray::number(uchar(png[i])) + ',';
        }
        cpp += "\n};\n";
        table += "    {\"" + b.name.toUtf8() + "\", p" + QByteArray::number(n) + ", sizeof p" + QByteArray::number(n) + "},\n";
        ++n;
    }
    // The extern declarations matter: a const at namespace scope has internal linkage in C++, and
    // without them other sources could not link to entries and entryCount.
    cpp += "\n} // namespace\n\nstruct Entry\n{\n    const char *name;\n    const unsigned char *data;\n"
           "    std::size_t size;\n};\n\nextern const Entry entries[];\nextern const std::size_t entryCount;\n\n"
           "const Entry entries[] = {\n" + table + "};\nconst std::size_t entryCount = " + QByteArray::number(n) +
           ";\n\n} // namespace shell::artwork::storeddata\n";
    return writeFile(outputCpp, cpp, error);
}

bool writeIcons(const Sources &sources, const QString &outputDir, QString *error)
{
    for (const Block &b : sources.design) {
        if (b.value(u"kind"_s) != u"appicon"_s)
            continue;
        for (const int side : {256, 48}) {
            // The sources are const, so a copy of the block gets the new size, for example
            // "256x256".
            Block sized = b;
            sized.values[u"size"_s] = QStringList{QString::number(side) + u'x' + QString::number(side)};
            const QString path = outputDir + u"/hicolor/"_s + QString::number(side) + u'x' + QString::number(side) +
                                 u"/apps/arcilex.png"_s;
            if (!writeFile(path, encode(drawScene(sized), path), error))
                return false;
        }
        // The first appicon block ends the search; later ones are not read.
        return true;
    }
    *error = u"design.txt has no appicon"_s;
    return false;
}

} // namespace makepictures
