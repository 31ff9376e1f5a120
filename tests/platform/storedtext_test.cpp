// A catalogue value's bytes as the text a maker saves once the start-up notice's requests are done:
// the length the notice tells of a text too long is this text's.

#include "platform/text/storedtext.h"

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
        {"soft hyphens and a zero-width space taken out",
         u"Forja\u00ADdo de hormi\u00ADgón\u200B con bovedilla"_s.toUtf8(), u"Forjado de hormigón con bovedilla"_s},
        {"a no-break space and a tab taken out", u"TIPO\u00A0B\t"_s.toUtf8(), u"TIPOB"_s},
        {"blanks at its ends, which print as nothing", u"  LH(7-9) "_s.toUtf8(), u"LH(7-9)"_s},
        {"a mark after a hidden character, composed with its letter", u"ceta\u00AD\u0301"_s.toUtf8(), u"cetá"_s},
        {"nothing", QByteArray(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(text::savedText(c.bytes).toStdString(), c.saved.toStdString()) << c.what;
}

} // namespace
