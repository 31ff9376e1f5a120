// A catalogue text that no report box could print whole refuses the catalogue at start-up,
// before any input, naming the text, its row and the box.

#include "shelltest.h"

#include "databasefile.h"

#include "shell/noticewindow.h"

#include <QDir>
#include <QRegularExpression>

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
    EXPECT_TRUE(notice.startsWith(u"En la base de datos, la fila nº 4 de la tabla RI_BC_Hori da en c5 el texto «%1», de %2 "
                                  "caracteres, que no cabe entero en la casilla «Trasdosado» de la página «Recintos de "
                                  "instalaciones: configuración A» del informe (página 22 en edificios en altura"_s
                                      .arg(endless, QString::number(endless.size()))))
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

// Three walls too long for every box: one notice names each once, and each cut to the length it
// tells, the program starts.
TEST_F(CutTextsAtStart, EveryRowTooLongIsToldOnceAndStartsCutAsTold)
{
    const QString leaf = QString(u"Fábrica de ladrillo perforado acústico de ½ pie, recibida con mortero M-7,5; "_s).repeated(3).trimmed();
    QString sql;
    for (int n = 1; n <= 3; ++n)
        sql += u"UPDATE Descripciones_Part_vert SET H2 = 'Hoja nº %2: %1' WHERE Codigo_subtipos = 'PV05.%2';"_s.arg(leaf).arg(n);
    const QString database = QDir(folder()).filePath(u"BaseDatos.sqlite"_s);
    writeDatabase(database, sql);
    modal.reply(u"ok"_s);
    EXPECT_FALSE(start());
    ASSERT_NE(ctx->form4, nullptr);
    const QString notice = ctx->form4->Avisos_Texto;
    static const QRegularExpression told(u"\u2022 la fila (PV05\\.\\d) de la tabla Descripciones_Part_vert da en H1, H2 y H3 "
                                         "los textos «[^»]*», «([^»]*)» y «[^»]*», de [^:]*: caben (\\d+) en cada uno"_s);
    QStringList rows;
    QString cut;
    for (auto m = told.globalMatch(notice); m.hasNext();) {
        const auto found = m.next();
        rows << found.captured(1);
        cut += u"UPDATE Descripciones_Part_vert SET H2 = '%1' WHERE Codigo_subtipos = '%2';"_s.arg(
            found.captured(2).left(found.captured(3).toInt()), found.captured(1));
    }
    EXPECT_EQ(rows, (QStringList{u"PV05.1"_s, u"PV05.2"_s, u"PV05.3"_s})) << notice.toStdString();
    EXPECT_EQ(notice.count(u"PV05.1"_s), 1) << notice.toStdString();

    writeDatabase(database, cut);
    ctx = std::make_unique<AppContext>();
    EXPECT_TRUE(start()) << (ctx->form4 ? ctx->form4->Avisos_Texto.toStdString() : std::string());
}

} // namespace
