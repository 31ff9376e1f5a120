// The notice window shows the whole of any text it is given: every line inside the label, above
// the accept button, at the designed size; the window grows downwards for a text its designed
// size does not hold.
#include "drawntext.h"

#include "pictures/pictures.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/ui/useractions.h"
#include "shell/context.h"
#include "shell/noticewindow.h"
#include "shell/shell.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace {

// A copy of what the open window showed, so that the tests can check it after show() has answered
// and left the notice.
struct Shown
{
    // One description for each finding. An empty list is the passing result, and the tests print
    // the joined list when it is not empty.
    QStringList cut; // the drawn-text findings
    int pixels = 0;  // the size the text is drawn at
    QString toolTip;
    // Whole pixels. The tests expect 121 for a short text and more than that for one that needs a
    // taller window.
    int windowHeight = 0;
};

// Queues the callback first and then opens the notice, because the callback has to be waiting when
// the window appears. It writes into the local result by reference, so it must run before this
// function returns. If it never ran, pixels and windowHeight would stay 0 and fail the checks for
// 10 and 121, so an unopened notice cannot pass for a whole one.
Shown show(AppContext &ctx, const QString &text)
{
    ui::user::ModalScript modal;
    Shown shown;
    modal.then([&shown](ui::Form &form) {
        const auto &notice = static_cast<const shell::Form4 &>(form);
        // The check covers the whole form and not just the label, so a finding on the accept
        // button would count as well.
        for (const drawntext::Finding &f : drawntext::check(form))
            shown.cut << f.describe();
        shown.pixels = notice.Avisos_Label.drawnText()->font.pixelSize();
        shown.toolTip = notice.Avisos_Label.widget()->toolTip();
        // The label has to be exactly as tall as its frame: if one grew for a long text without
        // the other, this would fail.
        EXPECT_DOUBLE_EQ(notice.Avisos_Label.height(), notice.Avisos_Marco.height());
        // This bound and the next form a chain from top to bottom: the frame ends no lower than
        // the button's top, and the button ends inside the window. They are EXPECTs, so a failure
        // still reaches the reply below and the notice gets answered.
        EXPECT_LE(notice.Avisos_Marco.top() + notice.Avisos_Marco.height(), notice.Avisos_Aceptar.top());
        EXPECT_LE(notice.Avisos_Aceptar.top() + notice.Avisos_Aceptar.height(), notice.height());
        // The widget's height is a whole number, so the form's height is cut to an int before
        // comparing; the widget must have followed the form when it grew.
        EXPECT_EQ(notice.widget()->height(), int(notice.height()));
        shown.windowHeight = int(notice.height());
        // The reply comes last, since everything above is read from the window while it is still
        // shown.
        form.applyReply(u"ok"_s);
    });
    shell::showNotice(ctx, text);
    return shown;
}

TEST(Notice, TheLongestTextsShowWhole)
{
    // A deep folder of the user's and the picture folder of a program installed under /usr/local.
    const QString folder = u"/home/usuario/Documentos/Proyectos 2024/Edificio de viviendas en la calle Mayor 12"_s;
    // Serves both texts built on the damaged picture below, where the long folder name adds to the
    // wrapping.
    const QString pictures = u"/usr/local/lib/arcilex/Imagenes/Informes/04 Viviendas unifamiliares aisladas"_s;
    const QString bitmap = folder + u"/Informe acústico12.bmp"_s;
    const QString damaged =
        u"La imagen de página %1/Pag 12.jpg está dañada: mide 10 × 10 píxeles en lugar de 1240 × 1754."_s.arg(pictures);
    // Where a text has %1 and %2, both go in with one arg() call, which replaces them in a single
    // pass, so a percent sign inside a path is not taken for a place marker. The write failures
    // and the list of unreadable pictures come from the program's own functions, so a longer
    // wording there is measured here too.
    const QStringList texts = {
        u"No se ha podido escribir el informe en archivos de imagen.\r\nPágina 12, archivo %1:\r\n%2\r\n"
        "Se han guardado las páginas 1 a 11 en la misma carpeta."_s.arg(bitmap, desktop::writeFailure(ENOSPC, bitmap)),
        u"No se ha podido escribir el informe en archivos de imagen.\r\nPágina 12, archivo %1:\r\n%2\r\n"
        "Se han guardado las páginas 1 a 11 en la misma carpeta."_s.arg(bitmap, damaged),
        u"Se ha producido un error creando el documento de Word.\r\n"
        "Inténtelo de nuevo o exporte el informe a archivos de imagen en formato BMP.\r\nPágina 12: "_s + damaged,
        u"En la base de datos, estos valores no son válidos:\r\n• la columna Masa_Pared_completa_Maximo de la"
        " tabla Descripciones_Part_vert, fila PV01.2, tiene el número 41 guardado como texto, donde se"
        " necesita un número entero;\r\n• la columna RA_Pared_completa_Maximo de la tabla"
        " Descripciones_Part_vert, fila PV01.2, tiene el texto «cuarenta y uno» donde se necesita un número"
        " entero;\r\n• la columna Masa_Pared_completa_Media de la tabla Descripciones_Part_vert, filas"
        " PV01.2, PV01.3, PV02.12 y PV03.12, tiene el número 41 guardado como texto, donde se necesita un"
        " número entero.\r\nLa aplicación no se puede ejecutar."_s,
        u"En la base de datos, estos valores no son válidos:\r\n• la columna Masa_Pared_completa_Maximo de la"
        " tabla Descripciones_Part_vert, fila PV05.12, no tiene valor y Masa_H2_Maxima sí: el nivel máximo"
        " de un PV05 necesita la masa y el RA de la pared y de la hoja H2;\r\n• la columna"
        " RA_Pared_completa_Maximo de la tabla Descripciones_Part_vert, fila PV05.12, no tiene valor y"
        " Masa_H2_Maxima sí: el nivel máximo de un PV05 necesita la masa y el RA de la pared y de la hoja"
        " H2;\r\n• la columna Campo3 de la tabla 38_AD_BC_Cviv_F1H, combinaciones 1 a 28, 30 y 32 a 108,"
        " filas nº 1 a 28, 30 y 32 a 108, tiene 10000, que no está entre 10 y 120.\r\nLa aplicación no se"
        " puede ejecutar."_s,
        u"En la base de datos, estos valores están repetidos:\r\n• la tabla Descripciones_Fachadas tiene las"
        " filas FC21.12 y FC21.13 con FC21 / LP(11,5-13) / LHGF(>=10) / Anclado en las columnas"
        " Codigo_solucion_tipo, Hoja_Principal, Hoja_Secundaria y temp: las listas las muestran como una"
        " sola opción y la fila FC21.12 no se puede elegir;\r\n• la tabla Descripciones_Part_hori tiene las"
        " filas PH01.12 y PH02.3 con Forjado unidireccional con bovedilla de hormigón, canto 30+5 en la"
        " columna Soportes_resistentes: las listas las muestran como una sola opción y la fila PH01.12 no se"
        " puede elegir;\r\n• la tabla Descripciones_Muros_Cto_Terreno tiene las filas MT03.12 y MT03.13 con"
        " MT 03 / LP(24-28) / LHGF(5-6) en las columnas Codigo_solucion_tipo, HP y HI: las listas las"
        " muestran como una sola opción.\r\nLa aplicación no se puede ejecutar."_s,
        u"En la base de datos, estos valores no son válidos:\r\n• la columna Soportes_resistentes de la tabla"
        " Descripciones_Suelos_Cto_Aire_ext, fila SA01.12, tiene espacios en blanco al principio y al final"
        " del texto «Forjado unidireccional con bovedilla cerámica, canto 25+5»;\r\n• la columna"
        " Codigo_solucion_tipo de la tabla Descripciones_Muros_Cto_Terreno, fila MT03.12, tiene el código"
        " «MT 04», que no es un tipo de solución del programa (en esta tabla, MT 01 a MT 03);\r\n• la"
        " columna c10 de la tabla RI_BC_Hori, filas nº 112 y 113 (TC41 / ubh / F1H / 45 / TIPO B), tiene un"
        " carácter de control, U+0000, entre «Trasdosado cerámico» y « LHGF(5-6) + AT».\r\nLa aplicación no"
        " se puede ejecutar."_s,
        u"No se puede leer la tabla 20_AL_BC_CvivSizcC_F2H de la base de datos: usa el orden de textos es_ES, que el "
        "programa no conoce.\r\nLa aplicación no se puede ejecutar."_s,
        u"Se ha producido un error creando el documento de Word.\r\n"
        "Inténtelo de nuevo o exporte el informe a archivos de imagen en formato BMP.\r\n"
        "No se puede escribir el archivo %1/Edificio de viviendas en la calle Mayor 12 (2).docx. %2"_s.arg(
            folder, desktop::writeFailure(ENOTDIR, folder + u"/Edificio de viviendas en la calle Mayor 12 (2).docx"_s)),
        pictures::unreadablePicturesNotice(
            {u"La imagen Imagenes/AY_P17b_Nivel2_G_TRASDOSADOS.jpg está vacía."_s,
             u"La imagen Imagenes/AY_P2-5_D_RECINT_INSTALACIONES.jpg está dañada."_s,
             u"No hay permiso para leer la imagen Imagenes/Paso15_Envolvente-particiones horizontales1.jpg."_s,
             u"La imagen Imagenes/bot/fachadas/pi/01.jpg está vacía."_s, u"La imagen Imagenes/bot/fachadas/pi/02.jpg está vacía."_s,
             u"La imagen Imagenes/bot/fachadas/pi/03.jpg está vacía."_s, u"La imagen Imagenes/bot/fachadas/pi/04.jpg está vacía."_s,
             u"La imagen Imagenes/bot/fachadas/pi/05.jpg está vacía."_s}),
        u"No se puede leer la base de datos /usr/local/lib/arcilex/BaseDatos.sqlite: su usuario no tiene permiso para "
        "leer BaseDatos.sqlite-wal, el archivo donde SQLite guarda los cambios que aún no ha pasado a la base de datos. "
        "Dé a su usuario permiso de lectura sobre ese archivo, o pídaselo a quien administra el equipo.\r\nLa aplicación "
        "no se puede ejecutar."_s,
        u"La base de datos /usr/local/lib/arcilex/BaseDatos.sqlite ha cambiado mientras el programa estaba abierto: "
        "ahora es otra base de datos.\r\nLo último que ha hecho no se ha completado; el resto del diseño sigue como "
        "estaba. El informe se puede exportar. Para que el diseño y el informe no mezclen dos catálogos, el programa no "
        "usará la base de datos nueva hasta que se cierre y se vuelva a abrir."_s,
        u"La base de datos /usr/local/lib/arcilex/BaseDatos.sqlite ha cambiado mientras el programa estaba abierto: el "
        "archivo está dañado (cortado o sobrescrito en parte).\r\nEl diseño sigue como estaba. El informe se puede "
        "exportar. Para seguir con el diseño, vuelva a poner en su sitio la base de datos con la que se abrió el "
        "programa."_s,
    };
    // The same context serves each notice in this test, so whatever one text leaves behind in it
    // is there when the next one is shown.
    AppContext ctx;
    for (const QString &text : texts) {
        // Names the text in each failure message, including those of the geometry checks that run
        // inside show().
        SCOPED_TRACE(text.toStdString());
        const Shown shown = show(ctx, text);
        EXPECT_TRUE(shown.cut.isEmpty()) << shown.cut.join(u'\n').toStdString();
        // A text squeezed in with a smaller font would leave no findings in the list above, so the
        // size is checked separately.
        EXPECT_EQ(shown.pixels, 10) << "drawn at the designed size";
        EXPECT_TRUE(shown.toolTip.isEmpty());
    }

    // Longer than the designed window holds: the window grows, and the last line is drawn inside it.
    const QString longest = u"Texto de aviso muy largo. "_s.repeated(40) + u"\r\nLa aplicación no se puede ejecutar."_s;
    // The sentence has 26 characters with its trailing blank, so 40 repeats give 1040 characters
    // in one paragraph. It has to wrap at its blanks, and the short closing paragraph after it is
    // the part that would fall out of a window that had not grown.
    const Shown tall = show(ctx, longest);
    EXPECT_TRUE(tall.cut.isEmpty()) << tall.cut.join(u'\n').toStdString();
    EXPECT_EQ(tall.pixels, 10);
    EXPECT_TRUE(tall.toolTip.isEmpty());
    // Together with the 10 pixels above, this shows that the room came from a taller window and
    // not from smaller letters.
    EXPECT_GT(tall.windowHeight, 121);
    // And a short one afterwards in the designed window again.
    const Shown again = show(ctx, u"Falta la carpeta de imágenes.\r\nLa aplicación continúa adelante."_s);
    EXPECT_TRUE(again.cut.isEmpty());
    // The exact designed height is required, not just a smaller one: the growth for the previous
    // text must not carry over.
    EXPECT_EQ(again.windowHeight, 121);
}

// An address or a path a notice gives can be selected with the mouse and copied with Ctrl+C, in a
// notice that looks as before until something is selected; Enter still accepts it.
TEST(Notice, TheAddressItGivesCanBeSelectedAndCopied)
{
    const QString address = u"https://arcilex.example/"_s;
    const QString path = u"/home/usuario/Documentos/Informe (2).docx"_s;
    AppContext ctx;
    ui::user::ModalScript modal;
    // Stays false unless the callback runs and finds the form hidden after Return, so a notice
    // that never opened also fails the check at the end.
    bool accepted = false;
    modal.then([&](ui::Form &form) {
        auto &notice = static_cast<shell::Form4 &>(form);
        QWidget *label = notice.Avisos_Label.widget();
        // A copy of the text, font and rectangle as first drawn; the mouse positions below are
        // worked out from it.
        const ui::DrawnText drawn = *notice.Avisos_Label.drawnText();
        const QFontMetricsF metrics(drawn.font);
        // The middle of line n of the text, a little in from its start or its end.
        const auto onLine = [&](int n, bool end) {
            return QPointF(end ? drawn.rect.right() - 2 : drawn.rect.left() + 2,
                           drawn.rect.top() + (n + 0.5) * metrics.height());
        };
        // Follows Qt's convention for mouse events: a move names no button of its own, and the
        // buttons argument says which are held. sendEvent delivers at once, so the result can be
        // checked on the next line.
        const auto mouse = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, label->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(label, &event);
        };
        const auto key = [&](int k, Qt::KeyboardModifiers modifiers) {
            QKeyEvent press(QEvent::KeyPress, k, modifiers);
            QCoreApplication::sendEvent(label, &press);
            QKeyEvent release(QEvent::KeyRelease, k, modifiers);
            QCoreApplication::sendEvent(label, &release);
        };
        // Taken before the label gets the focus, so that the later comparison with this picture
        // would also show a mark drawn for the focus itself.
        const QImage before = label->grab().toImage();

        label->setFocus();
        // A drag over the first line selects what it passes.
        mouse(QEvent::MouseButtonPress, onLine(0, false) - QPointF(2, 0), Qt::LeftButton);
        // The press fell on the left edge itself, at left + 2 - 2, so the first letter belongs to
        // the selection. The move with the button held then stretches it to the end of the line.
        mouse(QEvent::MouseMove, onLine(0, true), Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, onLine(0, true), Qt::NoButton);
        EXPECT_EQ(notice.Avisos_Label.selectedText(), u"La dirección es:"_s);
        // The selection has to be visible too, not just reported by selectedText().
        EXPECT_NE(label->grab().toImage(), before);
        // A click clears the selection: the notice looks as it did, with no focus mark.
        mouse(QEvent::MouseButtonPress, onLine(0, false), Qt::LeftButton);
        // Released where it was pressed, with no move between, so this is a click and not a short
        // drag.
        mouse(QEvent::MouseButtonRelease, onLine(0, false), Qt::NoButton);
        EXPECT_TRUE(notice.Avisos_Label.selectedText().isEmpty());
        EXPECT_EQ(label->grab().toImage(), before);

        // A double click on the address selects it whole; Ctrl+C copies it, and Ctrl+A then Ctrl+C
        // the whole text.
        mouse(QEvent::MouseButtonPress, onLine(1, false), Qt::LeftButton);
        // The order Qt delivers for a double click: press, release, then a double-click event in
        // place of the second press, and its own release.
        mouse(QEvent::MouseButtonRelease, onLine(1, false), Qt::NoButton);
        mouse(QEvent::MouseButtonDblClick, onLine(1, false), Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, onLine(1, false), Qt::NoButton);
        // The address holds a colon, slashes and a dot, where selecting by words would stop; the
        // expected selection runs to the closing slash.
        EXPECT_EQ(notice.Avisos_Label.selectedText(), address);
        key(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), address);

        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_C, Qt::ControlModifier);
        // The copied lines are joined by a bare \n, whatever line ends the notice's text was given
        // with.
        EXPECT_EQ(QGuiApplication::clipboard()->text(),
                  u"La dirección es:\n%1\nNo hay ningún programa que la abra; ábrala con un navegador web."_s.arg(address));

        // Enter, with the text holding the keyboard, accepts the notice.
        key(Qt::Key_Return, Qt::NoModifier);
        // Read straight after the key and before the fallback reply, which would also close the
        // form and so hide a Return that did nothing.
        accepted = !form.visible();
        if (form.visible())
            form.applyReply(u"ok"_s);
    });
    // Nothing opens an address here.
    desktop::setOpenHook([](const QString &) { return false; });
    // The hook's false makes the opening fail, and that is what leads to the notice the callback
    // above is waiting for.
    shell::openAddressOrTell(ctx, address);
    // An empty hook replaces the refusing one, so that it does not stay in place for tests that
    // run later.
    desktop::setOpenHook({});
    EXPECT_TRUE(accepted);

    // The saved report's path: a third click selects its whole line, blanks and all.
    modal.then([&](ui::Form &form) {
        auto &notice = static_cast<shell::Form4 &>(form);
        QWidget *label = notice.Avisos_Label.widget();
        const ui::DrawnText drawn = *notice.Avisos_Label.drawnText();
        // One and a half line heights down is the middle of the second line, where the path stands
        // after the first \r\n; 30 pixels in from the left is well within it.
        const QPointF at(drawn.rect.left() + 30, drawn.rect.top() + 1.5 * QFontMetricsF(drawn.font).height());
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The double-click event counts as a press, so the left button is held for it; after a
            // release no button is.
            const bool down = type != QEvent::MouseButtonRelease;
            QMouseEvent event(type, at, label->mapToGlobal(at), Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(label, &event);
        }
        // The path has a blank before "(2)", so a selection that ended at blanks would give just a
        // part of it.
        EXPECT_EQ(notice.Avisos_Label.selectedText(), path);
        form.applyReply(u"ok"_s);
    });
    // The line breaks around %1 give the path a line to itself; the click position and the
    // selection of the whole line both rely on that.
    shell::showNotice(ctx, u"El informe se ha guardado en:\r\n%1\r\nNo hay ningún programa que lo abra; ábralo con un "
                           u"procesador de textos."_s.arg(path));
}

// A catalogue text a notice quotes, copied out of it, is the text the catalogue holds: the no-break
// space that keeps a formula's "+" with the word before it is for drawing only. Whatever is copied,
// the whole notice or a drag over the quote.
TEST(Notice, AQuotedTextCopiesAsTheCatalogueHoldsIt)
{
    // 11 + 3 + 11 + 3 + 7 = 35 characters, the number the notice's text states.
    const QString quoted = u"LP(11,5-13) + LP(11,5-13) + LH(7-9)"_s;
    const QString text = u"En la base de datos, la fila PV02.5 de la tabla Descripciones_Part_vert da en H1 el texto «%1», de "
                         "35 caracteres, que no cabe entero.\r\nLa aplicación no se puede ejecutar."_s.arg(quoted);
    AppContext ctx;
    ui::user::ModalScript modal;
    modal.then([&](ui::Form &form) {
        auto &notice = static_cast<shell::Form4 &>(form);
        QWidget *label = notice.Avisos_Label.widget();
        // Makes sure the drawn text really differs from the catalogue's. Without a no-break space
        // in it, the copy checks below would prove nothing.
        ASSERT_TRUE(notice.Avisos_Label.drawnText()->text.contains(u"\u00a0+"_s));
        const auto key = [&](int k) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::ControlModifier);
            QCoreApplication::sendEvent(label, &press);
        };
        label->setFocus();
        key(Qt::Key_A);
        key(Qt::Key_C);
        // The line ends are reduced to \n, as in the copy. The comparison is exact, so one
        // no-break space left in the clipboard would fail it, although it looks like a blank.
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), QString(text).replace(u"\r\n"_s, u"\n"_s).toStdString());
        EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(quoted));
        // A drag from the quote's first letter to its last.
        const ui::DrawnText drawn = *notice.Avisos_Label.drawnText();
        const QFontMetricsF metrics(drawn.font);
        // Turns a character's index into a point on the label by laying the text out again with
        // the same font, width and word wrapping. If these differed from what the label uses, the
        // drag would start or end on the wrong letter.
        const auto at = [&](qsizetype character) {
            // The drawn caption laid out as drawn: the position of a character of its first lines.
            QTextLayout layout(drawn.text, drawn.font);
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            double y = 0;
            QPointF point;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                // The width comes first, because it decides how much text the line takes; its
                // length, height and cursor positions are meaningful after that.
                line.setLineWidth(drawn.rect.width());
                line.setPosition(QPointF(0, y));
                // Both ends are included, so an index at a wrap matches two lines and the later
                // one wins: with a first line of 60 characters, index 60 gives the start of the
                // second line.
                if (character >= line.textStart() && character <= line.textStart() + line.textLength())
                    point = QPointF(line.cursorToX(int(character)), y + line.height() / 2);
                y += line.height();
            }
            layout.endLayout();
            // The layout counts from its own corner, so the corner of the drawn text is added to
            // get label coordinates.
            return point + QPointF(drawn.rect.topLeft());
        };
        // The index is found in the given text but used on the drawn one. The two agree here
        // because the \r\n, which may be shortened for drawing, comes after the quote, and a
        // no-break space takes the place of one blank.
        const qsizetype from = text.indexOf(quoted);
        const auto mouse = [&](QEvent::Type type, QPointF point) {
            QMouseEvent event(type, point, label->mapToGlobal(point), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(label, &event);
        };
        mouse(QEvent::MouseButtonPress, at(from));
        // The position after the last character, from + 35, so that the closing parenthesis is
        // inside the selection.
        mouse(QEvent::MouseMove, at(from + quoted.size()));
        mouse(QEvent::MouseButtonRelease, at(from + quoted.size()));
        EXPECT_EQ(notice.Avisos_Label.selectedText().toStdString(), quoted.toStdString());
        // Copies the dragged part over the whole text left in the clipboard by the first copy, so
        // the check below cannot pass on the old contents.
        key(Qt::Key_C);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), quoted.toStdString());
        form.applyReply(u"ok"_s);
    });
    shell::showNotice(ctx, text);
}

} // namespace
