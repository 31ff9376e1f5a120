/*
 * Turns the line-based picture descriptions into face and block records, and stops at the first
 * mistake with an exception that names the file and line. Both readers split the file into lines,
 * skip blank lines and lines starting with "#", and report positions as index plus one. Face lines
 * are checked completely here, down to their layers. Blocks are only split into keys and values,
 * so a missing key or a badly written size shows up later, when a drawing routine asks the block
 * for it.
 */
#include "description.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace makepictures {

void fail(const QString &file, int line, const QString &what)
{
    const QString message = file + u':' + QString::number(line) + u": "_s + what;
    throw DescriptionError(message.toStdString());
}

namespace {

QStringList readLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(path, 0, u"cannot be read"_s);
    // Splitting on the line feed alone leaves a carriage return at the end of lines from a CRLF
    // file; both readers trim each line, which removes it.
    return QString::fromUtf8(f.readAll()).split(u'\n');
}

} // namespace

// Accepts blanks around the numbers and the "x", so "800x522" and " 800 x 522 " both give
// QSize(800, 522). Signs, decimals and a capital X are refused.
QSize parseSize(const QString &text, const QString &file, int line)
{
    static const QRegularExpression re(u"^\\s*(\\d+)\\s*x\\s*(\\d+)\\s*$"_s);
    const auto m = re.match(text);
    if (!m.hasMatch())
        fail(file, line, u"a size is written WIDTHxHEIGHT, not \""_s + text + u'"');
    return QSize(m.captured(1).toInt(), m.captured(2).toInt());
}

// Each item is cut at blanks, so a material name must be a single word. "perforado 115; lana 40 b"
// gives two layers and, when asked for, the flags false and true. The flags are appended, so the
// caller passes an empty vector to keep them in step with the layers.
std::vector<art::Layer> parseLayers(const QString &text, const QString &file, int line, std::vector<bool> *banded)
{
    std::vector<art::Layer> layers;
    for (const QString &item : text.split(u';', Qt::SkipEmptyParts)) {
        const QStringList parts = item.simplified().split(u' ');
        if (parts.size() < 2 || parts.size() > 3)
            fail(file, line, u"a layer is \"material thickness\", not \""_s + item.trimmed() + u'"');
        const auto material = art::materialFromName(parts[0]);
        if (!material)
            fail(file, line, u"unknown material \""_s + parts[0] + u'"');
        bool ok = false;
        const double thickness = parts[1].toDouble(&ok);
        if (!ok || thickness <= 0)
            fail(file, line, u"the thickness of \""_s + item.trimmed() + u"\" is not a positive number"_s);
        if (parts.size() == 3 && parts[2] != u"b"_s)
            fail(file, line, u"only \"b\" (on elastic bands) may follow a thickness"_s);
        layers.push_back({*material, thickness, {}});
        // One flag is stored per layer, false included, because the drawing code looks flags up by
        // layer index.
        if (banded)
            banded->push_back(parts.size() == 3);
    }
    if (layers.empty())
        fail(file, line, u"no layers"_s);
    return layers;
}

std::vector<FaceSpec> readFaces(const QString &path)
{
    static const QStringList drawings = {u"across"_s, u"ground"_s, u"down"_s, u"slope"_s, u"stand"_s, u"bands"_s};
    std::vector<FaceSpec> faces;
    const QStringList lines = readLines(path);
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Four fields, then the layers, which may hold "||" themselves.
        QStringList fields = line.split(u'|');
        // A second section puts "||" into the last field, which the split cuts as well. "a|b|c|d|x
        // 1||y 2" comes apart into seven pieces, and joining those from the fifth on gives back "x
        // 1||y 2".
        if (fields.size() > 5)
            fields = fields.mid(0, 4) << QStringList(fields.mid(4)).join(u'|');
        if (fields.size() != 5)
            fail(path, i + 1, u"a face line has five fields separated by \"|\""_s);
        const QStringList head = fields[0].simplified().split(u' ');
        if (head.size() != 2 || !head[0].contains(u'/'))
            fail(path, i + 1, u"the first field is \"folder/number WIDTHxHEIGHT\""_s);
        FaceSpec f;
        f.folder = head[0].section(u'/', 0, 0);
        f.number = head[0].section(u'/', 1);
        f.size = parseSize(head[1], path, i + 1);
        f.code = fields[1].trimmed();
        // The separator is a slash with a blank on both sides, so a slash inside a word stays in
        // the caption line.
        for (const QString &c : fields[2].split(u" / "_s))
            f.caption << c.trimmed();
        if (f.caption.size() > 2)
            fail(path, i + 1, u"a caption has at most two lines"_s);
        f.drawing = fields[3].trimmed();
        if (!drawings.contains(f.drawing))
            fail(path, i + 1, u"unknown drawing \""_s + f.drawing + u'"');
        const QStringList sections = fields[4].split(u"||"_s);
        if (sections.size() > 2)
            fail(path, i + 1, u"a face has at most two sections"_s);
        f.layers = parseLayers(sections[0], path, i + 1, &f.banded);
        // The second section is read without a place for flags, so a "b" there is accepted but not
        // kept.
        if (sections.size() == 2)
            f.second = parseLayers(sections[1], path, i + 1);
        faces.push_back(std::move(f));
    }
    return faces;
}

// The fallback applies only when the key is absent. A line "text =" stores one empty string, which
// is returned as it is. A repeated key gives its values in file order, one per line.
QString Block::value(const QString &key, const QString &fallback) const
{
    const QStringList v = values.value(key);
    return v.isEmpty() ? fallback : v.join(u'\n');
}

// Checks only that the key is present; an empty value passes. The error points at the block's
// header line, since values do not keep line numbers of their own.
QString Block::required(const QString &key) const
{
    if (!values.contains(key))
        fail(file, line, u"["_s + name + u"] needs \""_s + key + u'"');
    return value(key);
}

QSize Block::size() const
{
    return parseSize(required(u"size"_s), file, line);
}

// Every header starts a new block, even when its name was used before, and the blocks keep the
// order of the file.
std::vector<Block> readBlocks(const QString &path)
{
    std::vector<Block> blocks;
    const QStringList lines = readLines(path);
    for (int i = 0; i < lines.size(); ++i) {
        const QString raw = lines[i];
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            Block b;
            b.name = line.mid(1, line.size() - 2);
            b.file = path;
            b.line = i + 1;
            blocks.push_back(std::move(b));
            continue;
        }
        if (blocks.empty())
            fail(path, i + 1, u"a value before the first [name]"_s);
        const qsizetype eq = line.indexOf(u'=');
        // Covers both a line without "=" (-1) and one that starts with it (0), which would have an
        // empty key. Only the first "=" separates, so a value may contain more of them.
        if (eq <= 0)
            fail(path, i + 1, u"a line is \"key = value\""_s);
        blocks.back().values[line.left(eq).trimmed()] << line.mid(eq + 1).trimmed();
    }
    return blocks;
}

} // namespace makepictures
