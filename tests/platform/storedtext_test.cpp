// A catalogue value's bytes as the text a maker saves once the start-up notice's requests are done:
// the length the notice tells of a text too long is this text's.

#include "platform/text/storedtext.h"
#include "platform/text/utf8.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray encoded(QStringEncoder::Encoding encoding, const QString &text, bool mark = false)
{
    QStringEncoder encoder(encoding, mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    return encoder(text);
}

TEST(StoredText, TheTextIsAsTheMakerSavesItDoingWhatTheNoticeAsks)
{
    const QString slab = u"Forjado de hormigón con bovedilla cerámica"_s;
    const struct
    {
        const char *what;
        QByteArray bytes;
        QString saved;
    } cases[] = {
        {"a text in UTF-8 as it is", slab.toUtf8(), slab},
        {"accents written apart, composed", slab.normalized(QString::NormalizationForm_D).toUtf8(), slab},
        {"UTF-16, little-endian without a byte-order mark", encoded(QStringEncoder::Utf16LE, slab), slab},
        {"UTF-16, big-endian after its byte-order mark", encoded(QStringEncoder::Utf16BE, slab, true), slab},
        {"bytes of Latin-1, its letters", QByteArray("Bovedilla cer\xE1mica"), u"Bovedilla cerámica"_s},
        // Windows programs write Word's quotes, dashes, the ellipsis and the euro sign in 80 to 9F.
        {"Windows' quotes", QByteArray("Forjado \x93" "Ceramitec\x94 con bovedilla cer\xE1mica"),
         u"Forjado “Ceramitec” con bovedilla cerámica"_s},
        {"Windows' single quotes and ellipsis", QByteArray("LH(7-9)\x85 \x91" "a\x92"), u"LH(7-9)… ‘a’"_s},
        {"Windows' dashes, euro sign, bullet and trade mark", QByteArray("\x97 \x96 \x80 \x95 \x99 \x8A\x9A\x8C\x9C\x9F"),
         u"— – € • ™ ŠšŒœŸ"_s},
        {"the five bytes Windows leaves undefined, as nothing", QByteArray("a\x81" "b\x8D" "c\x8F" "d\x90" "e\x9D" "f"),
         u"abcdef"_s},
        // Broken UTF-8, not a Windows text: no letter is made up of its bytes, but the sign whose two
        // halves Java writes, which the maker writes whole.
        {"a sign in two halves, as a Java tool writes one past U+FFFF, as the sign",
         QByteArray("LP(24-28) \xED\xA0\xBD\xED\xB8\x80"), u"LP(24-28) \U0001F600"_s},
        {"two halves the wrong way round, as nothing", QByteArray("LP(24-28)\xED\xB8\x80\xED\xA0\xBD"), u"LP(24-28)"_s},
        {"Java's NUL, as nothing", QByteArray("LP(24-28)\xC0\x80"), u"LP(24-28)"_s},
        {"half a sign a UTF-16 tool left, as nothing", QByteArray("LH(7-9)\xED\xA0\xBE"), u"LH(7-9)"_s},
        {"half a sign beside Windows' letters", QByteArray("cer\xE1mica \xED\xB8\x80\x97 x"), u"cerámica — x"_s},
        {"Windows' í before bytes no half of a sign holds", QByteArray("Ca\xED" "da \xED\x9F"), u"Caída íŸ"_s},
        {"soft hyphens and a zero-width space taken out",
         u"Forja\u00ADdo de hormi\u00ADgón\u200B con bovedilla"_s.toUtf8(), u"Forjado de hormigón con bovedilla"_s},
        {"a no-break space between words a blank, a tab at the end out", u"TIPO\u00A0B\t"_s.toUtf8(), u"TIPO B"_s},
        {"a tab, a line break, a no-break space and a blank between two words, one blank",
         u"LHGF(5-6)\t\r\nplaca \u00A0de 15\u202Fmm\u2028y"_s.toUtf8(), u"LHGF(5-6) placa de 15 mm y"_s},
        {"a soft hyphen between blanks taken out, the blanks kept", u"placa \u00AD de"_s.toUtf8(), u"placa  de"_s},
        {"UTF-16 with a soft hyphen, a no-break space and a tab, little-endian without a byte-order mark",
         encoded(QStringEncoder::Utf16LE, u"ma\u00ADsa\u00A0≥ 480\tΔρ λ"_s), u"masa ≥ 480 Δρ λ"_s},
        {"the same, big-endian after its byte-order mark",
         encoded(QStringEncoder::Utf16BE, u"ma\u00ADsa\u00A0≥ 480\tΔρ λ"_s, true), u"masa ≥ 480 Δρ λ"_s},
        {"blanks at its ends, which print as nothing", u"  LH(7-9) "_s.toUtf8(), u"LH(7-9)"_s},
        {"a mark after a hidden character, composed with its letter", u"ceta\u00AD\u0301"_s.toUtf8(), u"cetá"_s},
        // Default-ignorable marks that draw nothing where they stand are hidden characters too.
        {"variation selectors after a letter and a digit, and the grapheme joiner, out",
         u"cerámica\uFE0F QB01.1\uFE0E con\u034F"_s.toUtf8(), u"cerámica QB01.1 con"_s},
        {"selectors that pick a sign's look kept: an emoji's, a keycap's, an ideograph's",
         u"\u2764\uFE0F \u26A0\uFE0F 1\uFE0F\u20E3 \u845B\U000E0100"_s.toUtf8(), u"\u2764\uFE0F \u26A0\uFE0F 1\uFE0F\u20E3 \u845B\U000E0100"_s},
        {"nothing", QByteArray(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(text::savedText(c.bytes).toStdString(), c.saved.toStdString()) << c.what;
}

// What the bytes that are not UTF-8 hold, so that the notice says what to do with them: halves of
// a sign, bytes Windows-1252 leaves undefined, Windows' letters.
TEST(StoredText, BytesThatAreNotUtf8AreToldApartByWhatTheyHold)
{
    const struct
    {
        const char *what;
        QByteArray bytes;
        bool halves, undefined, windows, javaNul = false;
    } cases[] = {
        {"UTF-8", QByteArray("cerámica"), false, false, false},
        {"a sign in two halves", QByteArray("\xED\xA0\xBD\xED\xB8\x80"), true, false, false},
        {"half a sign", QByteArray("LH\xED\xAF\xBF"), true, false, false},
        {"Latin-1", QByteArray("cer\xE1mica"), false, false, true},
        {"a byte Windows leaves undefined", QByteArray("LH(7-9)\x81"), false, true, false},
        {"each kind", QByteArray("\x93LH\x94\x9D\xED\xA0\x80"), true, true, true},
        {"an encoded surrogate cut short, read as Windows", QByteArray("\xED\xA0"), false, false, true},
        {"Java's NUL", QByteArray("LH\xC0\x80"), false, false, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const text::BrokenBytes broken = text::brokenBytes(c.bytes);
        EXPECT_EQ(broken.halves, c.halves);
        EXPECT_EQ(broken.undefined, c.undefined);
        EXPECT_EQ(broken.windows, c.windows);
        EXPECT_EQ(broken.javaNul, c.javaNul);
    }
}

// Characters as a reader and a text editor count them: an emoji or a mathematical letter is one,
// though UTF-16 writes it in two units.
TEST(StoredText, CharactersAreCountedAsAReaderCountsThem)
{
    const struct
    {
        QString text;
        qsizetype count;
        QString firstTwo;
    } cases[] = {
        {u"cerámica"_s, 8, u"ce"_s},
        {u"\U0001F9F1\U0001F3E0 ladrillo"_s, 11, u"\U0001F9F1\U0001F3E0"_s},
        {u"\U0001D400=\U0001D401"_s, 3, u"\U0001D400="_s},
        {u"a"_s, 1, u"a"_s},
        {QString(), 0, QString()},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(text::characterCount(c.text), c.count) << c.text.toStdString();
        EXPECT_EQ(text::firstCharacters(c.text, 2).toStdString(), c.firstTwo.toStdString());
    }
}

TEST(StoredText, MarksThatShowAsNothingAreDefaultIgnorable)
{
    for (const char32_t c : {0x00ADu, 0x034Fu, 0x200Bu, 0x200Cu, 0x200Du, 0x2060u, 0xFE0Eu, 0xFE0Fu, 0xFEFFu, 0xE0001u, 0xE0FFFu})
        EXPECT_TRUE(text::isDefaultIgnorable(c)) << std::hex << unsigned(c);
    for (const char32_t c : {0x0020u, 0x00A0u, 0x0301u, 0x200Au, 0x2010u, 0x20E3u, 0x2764u, 0xFFFDu, 0x1F9F1u, 0xE1000u})
        EXPECT_FALSE(text::isDefaultIgnorable(c)) << std::hex << unsigned(c);
}

} // namespace
