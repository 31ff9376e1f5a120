// A catalogue text that no report box could print whole refuses the catalogue at start-up,
// before any input, naming the text, its row and the box.

#include "shelltest.h"

#include "databasefile.h"

#include "shell/noticewindow.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace {

using CutTextsAtStart = ShellTest;

TEST_F(CutTextsAtStart, ALiningNoBoxHoldsIsToldBeforeAnyInput)
{
    const QString endless = QString(u"Trasdosado de placa de yeso laminado con lana mineral "_s).repeated(8).trimmed();
    writeDatabase(QDir(folder()).filePath(u"BaseDatos.sqlite"_s),
                  u"UPDATE RI_BC_Hori SET c5 = '%1' WHERE rowid = 4;"_s.arg(endless));
    ctx = std::make_unique<AppContext>();
    modal.reply(u"ok"_s);
    EXPECT_FALSE(start());
    ASSERT_NE(ctx->form4, nullptr);
    const QString notice = ctx->form4->Avisos_Texto;
    EXPECT_TRUE(notice.startsWith(u"En la base de datos, la fila nº 4 de la tabla RI_BC_Hori (c5) da el texto «%1», de %2 "
                                  "caracteres, que la casilla c5 de la página 01 Edificios en altura/Pag 22.jpg del "
                                  "informe no imprime entero: caben "_s.arg(endless, QString::number(endless.size()))))
        << notice.toStdString();
    EXPECT_TRUE(notice.endsWith(u"\r\nLa aplicación no se puede ejecutar."_s)) << notice.toStdString();
    EXPECT_EQ(ctx->form1, nullptr);
}

TEST_F(CutTextsAtStart, AMakersLongLiningStarts)
{
    writeDatabase(QDir(folder()).filePath(u"BaseDatos.sqlite"_s),
                  u"UPDATE RI_BC_Hori SET c5 = 'Trasdosado autoportante de placa de yeso laminado de 15 mm con lana "
                  "mineral de 40 mm';"_s);
    ctx = std::make_unique<AppContext>();
    EXPECT_TRUE(start());
    EXPECT_NE(ctx->form1, nullptr);
}

} // namespace
