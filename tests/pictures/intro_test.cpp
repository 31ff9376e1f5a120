// The intro pictures of steps 2, 7, 14 and 17b tell the user what to press to start the step:
// their own accept picture stays hidden while they show, and the window's next-step button
// dismisses them (the walks press it), so the hint names that button by its caption.

#include "chooserfixture.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

class IntroPictureTest : public ChooserStartTest
{
};

TEST_F(IntroPictureTest, EveryIntroNamesTheButtonThatStartsTheStep)
{
    ASSERT_TRUE(start());
    const QString button = main().PasoSiguiente.caption();
    ASSERT_FALSE(button.isEmpty());

    QFile file(QStringLiteral(ARCILEX_TEST_DATA_DIR) + u"/pictures/pictures.txt"_s);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each block's name and its lines up to the next block.
    const QStringList blocks = QString::fromUtf8(file.readAll()).split(u"\n["_s);
    QStringList intros;
    for (const QString &block : blocks) {
        if (!block.contains(u"\nkind = intro\n"_s))
            continue;
        const QString name = block.section(u']', 0, 0);
        intros << name;
        static const QRegularExpression hint(u"\nhint = ([^\n]*)"_s);
        const QRegularExpressionMatch m = hint.match(block);
        ASSERT_TRUE(m.hasMatch()) << name.toStdString();
        EXPECT_TRUE(m.captured(1).contains(u"«"_s + button + u"»"_s)) << name.toStdString() << ": " << m.captured(1).toStdString();
    }
    EXPECT_EQ(intros, (QStringList{u"Imagenes/Paso02_Portada.jpg"_s, u"Imagenes/Paso07_Portada.jpg"_s,
                                   u"Imagenes/Paso14_Portada.jpg"_s, u"Imagenes/PRI_Portada.jpg"_s}));
}
