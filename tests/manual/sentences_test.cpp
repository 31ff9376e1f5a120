// The manual's sentences are short: none of more than 40 words, and fewer than 20 on average.
// A sentence is counted as a reader meets it: each paragraph, list item and table cell of the
// source (the included glossary too) is cut where a sentence ends (a full stop, a question or
// exclamation mark or an ellipsis, before a capital, an opening quote or bracket); a quotation of
// the program's own words counts word by word, and the full stops inside it do not cut it.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace {

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The units of prose of a Markdown text, its inclusions taken in: paragraph lines, list items and
// table cells, without headings, settings, table rules and pictures.
QStringList prose(const QString &path)
{
    static const QRegularExpression rule(u"^\\s*\\|?[-:| ]+\\|?\\s*$"_s);
    static const QRegularExpression marker(u"^\\s*(?:[-*>]|\\d+\\.)\\s+"_s);
    QStringList units;
    for (QString line : readAll(path).split(u'\n')) {
        if (line.startsWith(u"@incluir "_s)) {
            units << prose(QFileInfo(path).dir().filePath(line.mid(9).trimmed()));
            continue;
        }
        if (line.trimmed().isEmpty() || line.startsWith(u'#') || line.startsWith(u'@') || line.startsWith(u"!["_s)
            || line.trimmed().startsWith(u"[["_s) || rule.match(line).hasMatch())
            continue;
        if (line.trimmed().startsWith(u'|'))
            units << line.trimmed().mid(1).chopped(line.trimmed().endsWith(u'|') ? 1 : 0).split(u'|');
        else
            units << line.remove(marker);
    }
    return units;
}

// The sentences of a unit of prose, each as its words.
std::vector<QStringList> sentences(QString unit)
{
    // A stop inside a quotation, but for the one that ends it, does not end the sentence.
    static const QRegularExpression quotation(u"«[^«»]*»"_s);
    static const QRegularExpression innerStop(u"[.?!](?![.?!…]*»)"_s);
    for (auto it = quotation.globalMatch(unit); it.hasNext();) {
        const auto m = it.next();
        unit.replace(m.capturedStart(), m.capturedLength(), m.captured().replace(innerStop, u" "_s));
    }
    static const QRegularExpression end(u"(?<=[.!?…])»?\\.?\\s+(?=[A-ZÁÉÍÓÚÑ¿¡(«])"_s);
    static const QRegularExpression word(u"\\w"_s);
    std::vector<QStringList> out;
    for (const QString &sentence : unit.split(end)) {
        QStringList words;
        for (const QString &w : sentence.split(u' ', Qt::SkipEmptyParts))
            if (word.match(w).hasMatch())
                words << w;
        if (!words.isEmpty())
            out.push_back(words);
    }
    return out;
}

TEST(ManualSentences, AreShort)
{
    const QStringList units = prose(QStringLiteral(ARCILEX_TEST_DATA_DIR) + u"/manual/manual.md"_s);
    ASSERT_FALSE(units.isEmpty());
    std::vector<qsizetype> lengths;
    for (const QString &unit : units) {
        for (const QStringList &words : sentences(unit)) {
            lengths.push_back(words.size());
            EXPECT_LE(words.size(), 40) << "a sentence of " << words.size() << " words: " << qPrintable(words.join(u' '));
        }
    }
    const double average = double(std::accumulate(lengths.begin(), lengths.end(), qsizetype(0))) / double(lengths.size());
    EXPECT_LT(average, 20.0) << "sentences of " << average << " words on average";
    std::printf("%zu sentences of %.1f words on average, the longest of %lld\n", lengths.size(), average,
                static_cast<long long>(*std::max_element(lengths.begin(), lengths.end())));
}

// The counting itself, on sentences whose length is known.
TEST(ManualSentences, AreCountedAsAReaderMeetsThem)
{
    const auto lengths = [](const QString &unit) {
        std::vector<qsizetype> out;
        for (const QStringList &words : sentences(unit))
            out.push_back(words.size());
        return out;
    };
    EXPECT_EQ(lengths(u"Pulse «Siguiente». El paso se completa."_s), (std::vector<qsizetype>{2, 4}));
    // A quoted notice of two sentences is one sentence of the manual.
    EXPECT_EQ(lengths(u"El aviso dice «No existe. Vuelva a instalar.» y termina."_s), (std::vector<qsizetype>{10}));
    // A quotation that ends the sentence with its own stop.
    EXPECT_EQ(lengths(u"Un ejemplo: «ME06 queda tachada.» Si no, nada."_s), (std::vector<qsizetype>{5, 3}));
    // Figures with a decimal comma or point, codes and units are words; a lone dash is not.
    EXPECT_EQ(lengths(u"Un Ld de 60,4 dBA – ya pide 32 dBA (PV02)."_s), (std::vector<qsizetype>{10}));
}

} // namespace
