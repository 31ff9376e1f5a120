/*
 * Turns a project title or a chosen path into names that fit a byte limit, and looks in folders
 * for names already taken. Both base-name functions clean the text and shorten it with cutToBytes,
 * holding back a fixed reserve for the endings added later. The folder lookups only read: they
 * create and delete nothing.
 */
#include "reports/filenames.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace reports {

namespace {

const QString unnamed = u"Informe"_s;

// " (9999)", ".docx" and the ".partNN" of the document's temporary file beside it.
constexpr int documentRoom = 7 + 5 + 7;
// "9999" and ".bmp.part".
constexpr int bitmapRoom = 4 + 9;

QString withoutLeadingDots(QString name)
{
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    return name;
}

} // namespace

QString cutToBytes(const QString &text, int bytes)
{
    if (text.toUtf8().size() <= bytes)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype kept = 0;
    // Adds whole graphemes until the next would pass the limit; the finder's -1 past the end also
    // stops the loop. "aé" cut to 2 bytes gives "a".
    for (qsizetype at = characters.toNextBoundary(); at > 0; at = characters.toNextBoundary()) {
        if (QStringView(text).left(at).toUtf8().size() > bytes)
            break;
        kept = at;
    }
    return text.left(kept);
}

QString documentBaseName(const QString &project, int longestName)
{
    static const QRegularExpression bad(u"[\\\\/:*?\"<>|\\x00-\\x1f]"_s);
    QString name = project;
    name.replace(bad, u"_"_s);
    const auto trimmed = [](QString s) {
        for (;;) {
            s = s.trimmed();
            const qsizetype before = s.size();
            s = withoutLeadingDots(s);
            while (s.endsWith(u'.'))
                s.chop(1);
            // Dropping a dot can uncover a blank, so passes repeat until one drops no dot: "a. ."
            // becomes "a. ", then "a".
            if (s.size() == before)
                return s;
        }
    };
    // Trimmed again because the cut can leave a blank or dot at the end.
    name = trimmed(cutToBytes(trimmed(name), longestName - documentRoom));
    return name.isEmpty() ? unnamed : name;
}

QString newDocumentPath(const QString &folder, const QString &base)
{
    const QDir dir(folder);
    QString path = dir.filePath(base + u".docx"_s);
    // exists() follows links, so a dangling link needs its own test to count as taken.
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = dir.filePath(u"%1 (%2).docx"_s.arg(base).arg(n));
    return path;
}

QString bitmapBase(const QString &chosen, int longestName)
{
    // Without a slash this is -1, which makes the folder empty and the whole text the name.
    const qsizetype slash = chosen.lastIndexOf(u'/');
    const QString folder = chosen.left(slash + 1);
    QString name = withoutLeadingDots(chosen.mid(slash + 1));
    if (name.isEmpty())
        name = unnamed;
    return folder + cutToBytes(name, longestName - bitmapRoom);
}

QStringList bitmapPagesPast(const QString &base, int last)
{
    const QFileInfo info(base);
    const QString name = info.fileName();
    const QString ending = u".bmp"_s;
    const QString lastNumber = QString::number(last);
    // Numbers without leading zeros compare by their length first.
    const auto below = [](const QString &a, const QString &b) { return a.size() != b.size() ? a.size() < b.size() : a < b; };
    QStringList numbers;
    for (const QString &file : QDir(info.absolutePath()).entryList(QDir::Files)) {
        // The length test leaves at least one character for front() below.
        if (file.size() <= name.size() + ending.size() || !file.startsWith(name) || !file.endsWith(ending))
            continue;
        const QString number = file.sliced(name.size(), file.size() - name.size() - ending.size());
        if (number.front() == u'0' || !std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            continue;
        // Compared as text, so long digit runs cannot overflow: past 9, "10" is kept and "8" is
        // not.
        if (below(lastNumber, number))
            numbers << number;
    }
    std::sort(numbers.begin(), numbers.end(), below);
    return numbers;
}

} // namespace reports
