// The note of the struck types: types told together by their reason, the best reach of a group,
// the remedies, the paragraphs around them, and codes in words.

#include "queries/struck.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using queries::StruckType;

// A reach of 0 means there is none to tell: the reach text stays empty. Any other value becomes
// the text that replaces %1 in the reason, so 44 gives "44 dBA".
StruckType type(const QString &code, const QString &one, const QString &several, int reach = 0, const QString &remedy = {},
                const QString &severalRemedy = {})
{
    return {nullptr, code, one, several, reach, reach ? QString::number(reach) + u" dBA"_s : QString(), remedy, severalRemedy};
}

TEST(StruckNote, TypesSharingAReasonAndRemedyAreToldTogetherWithTheBestReachOfTheGroup)
{
    queries::StruckTypes struck;
    const QString one = u"la cubierta necesita 50 dBA y la del catálogo llega a %1"_s;
    const QString several = u"la cubierta necesita 50 dBA y las del catálogo llegan como mucho a %1"_s;
    // QB06 is added between QB13 and QB14 to show that types of one group need not be neighbours.
    // QB16 shares the reason but has no remedy, so it forms its own group.
    struck.add(type(u"QB13"_s, one, several, 44, u"Sin huecos bastarían 47 dBA"_s));
    struck.add(type(u"QB06"_s, u"la base de datos no tiene cubiertas de ese tipo"_s, u"… de esos tipos"_s));
    struck.add(type(u"QB14"_s, one, several, 41, u"Sin huecos bastarían 47 dBA"_s));
    struck.add(type(u"QB15"_s, one, several, 38, u"Sin huecos bastarían 47 dBA"_s));
    struck.add(type(u"QB16"_s, one, several, 36));

    // Groups follow the order of their first type. The group of three uses the plural reason with
    // 44, the best of 44, 41 and 38; QB06 and QB16 stand alone and use the singular one.
    EXPECT_EQ(queries::struckNote(struck),
              u"QB13 a QB15 quedan tachadas: la cubierta necesita 50 dBA y las del catálogo llegan como mucho a 44 dBA. "
              u"Sin huecos bastarían 47 dBA.\r\n\r\nQB06 queda tachada: la base de datos no tiene cubiertas de ese tipo."
              u"\r\n\r\nQB16 queda tachada: la cubierta necesita 50 dBA y la del catálogo llega a 36 dBA."_s)
        << "a type the remedy would not help is told apart";

    // Only the types the filter passes are told, with the best reach among them.
    EXPECT_EQ(queries::struckNote(struck, [](const StruckType &t) { return t.code == u"QB15"_s; }),
              u"QB15 queda tachada: la cubierta necesita 50 dBA y la del catálogo llega a 38 dBA. Sin huecos bastarían "
              u"47 dBA."_s);
    // When the filter passes no type the note is empty, just as when nothing was struck.
    EXPECT_EQ(queries::struckNote(struck, [](const StruckType &) { return false; }), QString());
}

TEST(StruckNote, OpeningAndEndingOnlyAroundTypesTold)
{
    queries::StruckTypes struck;
    // Turns the ending of the participle: "tachado" here, "tachadas" in the test above.
    struck.feminine = false;
    // The opening is given without a full stop and gets one in the note, while the ending already
    // has its own and must not get a second.
    struck.opening = u"Un suelo debe alcanzar 37 dBA"_s;
    struck.ending = u"Con esta base de datos no se puede diseñar este suelo."_s;
    EXPECT_EQ(queries::struckNote(struck), QString()) << "no type struck, no note";

    // With one type struck the opening and ending appear, each as a paragraph of its own around
    // the reason.
    struck.add(type(u"SA01"_s, u"ningún suelo lo alcanza"_s, u"ningún suelo lo alcanza"_s));
    EXPECT_EQ(queries::struckNote(struck), u"Un suelo debe alcanzar 37 dBA.\r\n\r\nSA01 queda tachado: ningún suelo lo "
                                           u"alcanza.\r\n\r\nCon esta base de datos no se puede diseñar este suelo."_s);
}

TEST(StruckNote, CodesInWords)
{
    // Three codes with consecutive numbers are joined as a range, as in "QB01 a QB03", but two are
    // still listed, as in "QB05 y QB06". FC18, FC20 and FC22 skip numbers, so they are listed one
    // by one.
    const struct
    {
        QStringList codes;
        QString words;
    } cases[] = {
        {{u"QB01"_s}, u"QB01"_s},
        {{u"FC18"_s, u"FC20"_s, u"FC22"_s}, u"FC18, FC20 y FC22"_s},
        {{u"QB01"_s, u"QB02"_s, u"QB03"_s, u"QB05"_s, u"QB06"_s}, u"QB01 a QB03, QB05 y QB06"_s},
        {{u"PV03"_s, u"PV04"_s, u"PV05"_s}, u"PV03 a PV05"_s},
        {{u"MT 01"_s, u"MT 02"_s, u"MT 03"_s}, u"MT 01 a MT 03"_s},
        {{u"ME09"_s, u"QB10"_s, u"QB11"_s}, u"ME09, QB10 y QB11"_s}, // another prefix breaks the run
        {{u"PV04 (TIPO B)"_s, u"PV05 (TRIPLE)"_s}, u"PV04 (TIPO B) y PV05 (TRIPLE)"_s},
        {{u"«Tabique apoyado sobre el forjado»"_s, u"«Tabique sobre bandas elásticas»"_s},
         u"«Tabique apoyado sobre el forjado» y «Tabique sobre bandas elásticas»"_s},
    };
    // The codes are printed on failure, since the cases have no names to tell them apart.
    for (const auto &c : cases)
        EXPECT_EQ(queries::codesInWords(c.codes), c.words) << c.codes.join(u", "_s).toStdString();
}

} // namespace
