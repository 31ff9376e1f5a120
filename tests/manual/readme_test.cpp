// README sends a user to the manual for the rules of the steps: every section it names there is a
// heading of the manual, word for word, so that the PDF's outline finds it.

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList lines(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(u'\n') : QStringList();
}

TEST(Readme, NamesSectionsTheManualHas)
{
    QSet<QString> headings;
    static const QRegularExpression heading(u"^#+ (.+)$"_s);
    for (const QString &line : lines(QStringLiteral(ARCILEX_TEST_DATA_DIR "/manual/manual.md")))
        if (const auto m = heading.match(line); m.hasMatch())
            headings.insert(m.captured(1).trimmed());
    ASSERT_FALSE(headings.isEmpty());

    const QStringList readme = lines(QStringLiteral(ARCILEX_TEST_DATA_DIR "/../README.md"));
    const qsizetype start = readme.indexOf(u"## How the steps behave"_s);
    ASSERT_GE(start, 0) << "README has no section that points into the manual";
    // The sections named in the second column of its table, each in double quotes.
    static const QRegularExpression quoted(u"\"([^\"]+)\""_s);
    int named = 0;
    for (qsizetype i = start + 1; i < readme.size() && !readme[i].startsWith(u"## "_s); ++i) {
        const QStringList cells = readme[i].split(u'|');
        if (cells.size() < 4 || cells[2].trimmed().startsWith(u"---"_s) || cells[2].contains(u"Section of"_s))
            continue;
        for (auto it = quoted.globalMatch(cells[2]); it.hasNext(); ++named) {
            const QString section = it.next().captured(1);
            EXPECT_TRUE(headings.contains(section)) << "README names «" << section.toStdString()
                                                   << "», which the manual has no heading for";
        }
    }
    EXPECT_GE(named, 10);
}

} // namespace
