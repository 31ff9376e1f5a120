// The names an export gives its files: never hidden, never longer than the file system holds,
// cut between characters.

#include "reports/filenames.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace reports;

// The accented a is stored decomposed, one byte for the letter and two for the mark, so a limit of
// 2 must drop both and not leave a bare "a". The emoji takes four bytes, so a limit of 3 keeps
// nothing.
TEST(FileNames, CutsCountUtf8BytesAndNeverSplitACharacter)
{
    const struct
    {
        QString text;
        int bytes;
        QString kept;
    } cases[] = {
        {u"Informe"_s, 7, u"Informe"_s},
        {u"Informe"_s, 3, u"Inf"_s},
        {u"ñandú"_s, 3, u"ña"_s},
        {u"ñandú"_s, 2, u"ñ"_s},
        {u"ñandú"_s, 1, QString()},
        {u"ábaco"_s.normalized(QString::NormalizationForm_D), 2, QString()}, // a with its accent mark
        {u"😀x"_s, 3, QString()},
        {u"😀x"_s, 5, u"😀x"_s},
    };
    // Compared as UTF-8 std::string, so a null and an empty QString count as equal.
    for (const auto &c : cases)
        EXPECT_EQ(cutToBytes(c.text, c.bytes).toStdString(), c.kept.toStdString()) << c.text.toStdString() << " " << c.bytes;
}

// Trimming has to follow the cut as well: 235 letters plus " b" make 237 bytes, the cut to 236
// ends in the space, and that space must go too, leaving 235.
TEST(FileNames, TheDocumentIsNamedAfterTheProjectAsTheDiskHoldsIt)
{
    const QString long300 = QString(150, u'é'); // 300 bytes
    const struct
    {
        QString project;
        QString name;
    } cases[] = {
        {u"Torre: A/B"_s, u"Torre_ A_B"_s},
        {u".Torre"_s, u"Torre"_s},
        {u" . .Torre. "_s, u"Torre"_s},
        {u"..."_s, u"Informe"_s},
        {u"  "_s, u"Informe"_s},
        // 255 bytes less " (9999)", ".docx" and the temporary file's ".partNN": 236 bytes, 118 characters.
        {long300, QString(118, u'é')},
        {QString(235, u'a') + u" b"_s, QString(235, u'a')},
    };
    for (const auto &c : cases)
        EXPECT_EQ(documentBaseName(c.project, 255).toStdString(), c.name.toStdString()) << c.project.toStdString();
}

// Only the last component of the path is changed, so the hidden folder ".carpeta" stays, and an
// empty last component becomes "Informe".
TEST(FileNames, BitmapsAreNamedAfterTheChosenNameAsTheDiskHoldsIt)
{
    const struct
    {
        QString chosen;
        QString base;
    } cases[] = {
        {u"/x/Informe"_s, u"/x/Informe"_s},
        {u"/x/.oculto"_s, u"/x/oculto"_s},
        {u"/x/..."_s, u"/x/Informe"_s},
        {u"/x/"_s, u"/x/Informe"_s},
        {u"/x/.carpeta/Obra"_s, u"/x/.carpeta/Obra"_s},
        // 255 bytes less four digits and ".bmp.part": 242 bytes.
        {u"/x/"_s + QString(200, u'a') + QString(30, u'ñ'), u"/x/"_s + QString(200, u'a') + QString(21, u'ñ')},
    };
    // The 255 bytes limit the last component alone: 200 + 21 × 2 = 242, with "/x/" not counted.
    for (const auto &c : cases)
        EXPECT_EQ(bitmapBase(c.chosen, 255).toStdString(), c.base.toStdString()) << c.chosen.toStdString();
}
