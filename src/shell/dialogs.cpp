// The notice window, the ceiling-improvement choice and the window helpers.

#include "shell/shell.h"

#include "platform/desktop/desktop.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/artwork.h"
#include "shell/form1.h"
#include "shell/noticewindow.h"
#include "shell/programpicture.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

constexpr QRgb defaultTextColour = qRgb(51, 51, 51);

// The screen's room for a window, and where a message window stands in it: over the main window
// while it shows, never past its edges; on the screen before the main window shows.
QRectF screenArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? QRectF(screen->availableGeometry()) : QRectF(0, 0, 4000, 4000);
}

QRectF messageArea(const AppContext &ctx)
{
    const QRectF screen = screenArea();
    if (const shell::Form1 *main = ctx.form1.get(); main && main->visible()) {
        const QRectF both = QRectF(main->left(), main->top(), main->width(), main->height()).intersected(screen);
        if (!both.isEmpty())
            return both;
    }
    return screen;
}

// Centred in the area; where the area is too small (a main window mostly off the screen), as
// near its centre as the screen lets the whole window show.
void centreIn(ui::Form &form, const QRectF &area)
{
    const QRectF screen = screenArea();
    const auto place = [](double centre, double size, double low, double high) {
        return std::round(std::clamp(centre - size / 2, low, std::max(low, high - size)));
    };
    form.move(place(area.center().x(), form.width(), screen.left(), screen.right()),
              place(area.center().y(), form.height(), screen.top(), screen.bottom()));
}

ui::Font verdana75()
{
    return ui::Font{u"verdana"_s, 7.5};
}

shell::Form4 &form4(AppContext &ctx)
{
    if (ctx.form4)
        return *ctx.form4;
    ctx.form4 = std::make_unique<Form4>();
    Form4 &f = *ctx.form4;
    // Layout at load.
    f.move(f.left(), f.top(), 600, 121);
    f.setBackColor(qRgb(255, 255, 255));
    f.Avisos_Aceptar.move(97, 109 - 18, 60, 18);
    setPictureIfPresent(ctx, f.Avisos_Aceptar, u"Imagenes/ACEPTAR_C_OFF.gif"_s);
    f.Avisos_Marco.move(97, f.Avisos_Aceptar.top() - (96 - 18 - 5) - 5, 482, 96 - 18 - 5);
    f.Avisos_Marco.setBackColor(f.backColor());
    f.Avisos_Label.move(0, 0, 482, 96 - 18 - 5);
    f.Avisos_Label.setFont(verdana75());
    f.Avisos_Label.setForeColor(ctx.form1 ? ctx.form1->ColorLetra2 : defaultTextColour);
    f.Avisos_Label.setBackStyle(0);

    f.onActivate = [&ctx, &f] {
        desktop::beep();
        setPictureIfPresent(ctx, f.Avisos_Aceptar, u"Imagenes/ACEPTAR_C_ON.gif"_s);
        f.Avisos_Label.setCaption(f.Avisos_Texto);
    };
    f.Avisos_Aceptar.onClick = [&f] { f.hide(); };
    f.Avisos_Aceptar.onMouseMove = [&ctx, &f](int, int, double, double) {
        setPictureIfPresent(ctx, f.Avisos_Aceptar, u"Imagenes/ACEPTAR_C_ON.gif"_s);
    };
    const auto normalFace = [&ctx, &f](int, int, double, double) {
        setPictureIfPresent(ctx, f.Avisos_Aceptar, u"Imagenes/ACEPTAR_C_OFF.gif"_s);
    };
    f.Avisos_Label.onMouseMove = normalFace;
    f.Avisos_Marco.onMouseMove = normalFace;
    f.onMouseMove = normalFace;
    f.Avisos_Aceptar.onMouseLeave = [normalFace] { normalFace(0, 0, 0, 0); };
    // No close box: only the accept button closes the notice.
    f.onQueryUnload = [](bool &cancel) { cancel = true; };
    return f;
}

// The notice window at its designed size, or taller by what a longer text needs, up to the
// height of the area it stands in: the text's frame grows downwards and the accept button stays
// below it. A text taller still keeps its size and scrolls in the frame, the bar beside it.
void fitNotice(Form4 &f, const QString &text, const QRectF &area)
{
    constexpr int textLeft = 97, textTop = 13, textWidth = 482, textHeight = 73, gap = 5, below = 12;
    constexpr int barWidth = 15, barGap = 4;
    f.Avisos_Label.setCaption(text);
    const auto heightAt = [&f](int width) {
        f.Avisos_Label.move(0, 0, width, textHeight);
        const ui::DrawnText drawn = *f.Avisos_Label.drawnText();
        const QFontMetricsF metrics(drawn.font);
        return std::pair{int(std::ceil(metrics.boundingRect(QRectF(0, 0, drawn.rect.width(), 1e6), drawn.flags, drawn.text)
                                           .height())),
                         int(std::ceil(metrics.height()))};
    };
    const int most = std::max(textHeight, int(area.height() - textTop - gap - f.Avisos_Aceptar.height() - below));
    auto [needed, line] = heightAt(textWidth);
    const bool scrolls = needed > most;
    const int width = scrolls ? textWidth - barWidth - barGap : textWidth;
    if (scrolls)
        needed = heightAt(width).first;
    const int height = std::clamp(needed, textHeight, most);
    f.Avisos_Marco.move(textLeft, textTop, width, height);
    f.Avisos_Label.setHeight(std::max(needed, height));
    ui::VScrollBar &bar = f.Avisos_Barra;
    bar.move(textLeft + textWidth - barWidth, textTop, barWidth, height);
    bar.setMax(std::max(0, needed - height));
    bar.setSmallChange(line);
    bar.setLargeChange(std::max(line, height - line));
    bar.setValue(0);
    f.Avisos_Label.setTop(0);
    bar.setVisible(scrolls);
    f.Avisos_Aceptar.setTop(textTop + height + gap);
    const int windowHeight = int(f.Avisos_Aceptar.top() + f.Avisos_Aceptar.height()) + below;
    f.setPicture(artwork::messagePanel(windowHeight));
    f.move(f.left(), f.top(), f.width(), windowHeight);
}

shell::Form5 &form5(AppContext &ctx)
{
    if (ctx.form5)
        return *ctx.form5;
    ctx.form5 = std::make_unique<Form5>();
    Form5 &f = *ctx.form5;
    f.Label1.setFont(verdana75());
    f.Image1.onClick = [&f] {
        f.Valor = 6;
        f.hide();
    };
    f.Image2.onClick = [&f] {
        f.Valor = 7;
        f.hide();
    };
    // Answered from the keyboard too: Tab moves between the two, Space or Enter answers with
    // the focused one, the first one focused as the window opens. Esc answers nothing.
    f.Image1.setKeyboardButton(true);
    f.Image2.setKeyboardButton(true);
    f.onActivate = [&f] { f.Image1.setFocus(); };
    f.onQueryUnload = [](bool &cancel) { cancel = true; };
    return f;
}

} // namespace

void showNotice(AppContext &ctx, const QString &text)
{
    Form4 &f = form4(ctx);
    f.Avisos_Texto = text;
    const QRectF area = messageArea(ctx);
    fitNotice(f, text, area);
    centreIn(f, area);
    f.showModal();
}

namespace {

// The window a word the desktop's opener leaves to tell is for: none without a main window.
QObject *mainWindow(const AppContext &ctx)
{
    return ctx.form1 ? ctx.form1->widget() : nullptr;
}

} // namespace

void openDocumentOrTell(AppContext &ctx, const QString &path, const QString &whenMissing, const QString &whenNoProgram)
{
    const auto tell = [&ctx, whenNoProgram] { showNotice(ctx, whenNoProgram); };
    if (!QFileInfo(path).isFile())
        showNotice(ctx, whenMissing);
    else if (!desktop::openDocument(path, mainWindow(ctx), tell))
        tell();
}

void openAddressOrTell(AppContext &ctx, const QString &address)
{
    const auto tell = [&ctx, address] {
        showNotice(ctx, u"La dirección es:\r\n%1\r\nNo hay ningún programa que la abra; ábrala con un navegador web."_s.arg(address));
    };
    if (!desktop::openUrl(address, mainWindow(ctx), tell))
        tell();
}

int MostrarMsgboxEspecial(AppContext &ctx, const QString &, int, const QString &, int, const QString &, int,
                          const QString &)
{
    Form5 &f = form5(ctx);
    centreIn(f, messageArea(ctx));
    f.showModal();
    return f.Valor;
}

void BloquearVentana(AppContext &, ui::Form &form, bool removeClose, bool removeSize, [[maybe_unused]] bool removeMove)
{
    QWidget *w = form.widget();
    Qt::WindowFlags flags = w->windowFlags();
    // A framed window with the default decorations: spell them out, so that a removal holds.
    if (!flags.testAnyFlags(Qt::FramelessWindowHint | Qt::CustomizeWindowHint))
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                 | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    if (removeClose) {
        flags &= ~Qt::WindowCloseButtonHint;
        form.onQueryUnload = [](bool &cancel) { cancel = true; };
    }
    // Size: the layer fixes every window's size; maximising is what is left to take away.
    // Minimising stays.
    if (removeSize)
        flags &= ~Qt::WindowMaximizeButtonHint;
    // Move: window managers move any framed window; a borderless one (the help window) has
    // nothing to drag it by. Nothing more can be done.
    if (flags != w->windowFlags()) {
        const bool shown = w->isVisible();
        w->setWindowFlags(flags);
        if (shown)
            w->show();
    }
}

void AjustarAnchoCombo(AppContext &, ui::Form &, ui::ComboBox &combo)
{
    // Measured in the list's font: an average letter of another font made the long acoustic areas
    // open a list half again as wide as their text, past the window.
    combo.setDropDownWidth(combo.itemsWidth());
}

} // namespace shell
