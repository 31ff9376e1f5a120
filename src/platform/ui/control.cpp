/*
 * Keeps each control's properties in its own fields and copies them to a Qt widget once there is
 * one. Setters may therefore run before setWidget, which applies the stored geometry, font,
 * colours and flags. Controls form a tree through their containers, and the window, the visibility
 * and the enabled state a user meets are found by climbing it. Mouse and focus events reach the
 * program's handlers through the WidgetEvents filter on the widget, while the user... methods
 * start the same kind of input from code.
 */
#include "platform/ui/control.h"

#include "platform/fonts/fonts.h"
#include "platform/ui/form.h"
#include "platform/ui/palettestyle.h"
#include "platform/ui/userinput.h"

#include <QEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace ui {

const char *const floatingProperty = "arcilexFloating";

// The base class holds the message as UTF-8 for what(); the QString is kept as well so that
// message() needs no conversion.
Error::Error(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

QFont Font::toQFont() const
{
    return fonts::font(name, size, bold, italic, underline);
}

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::Form: return u"Form"_s;
    case Kind::Label: return u"Label"_s;
    case Kind::TextBox: return u"TextBox"_s;
    case Kind::ComboBox: return u"ComboBox"_s;
    case Kind::OptionButton: return u"OptionButton"_s;
    case Kind::CheckBox: return u"CheckBox"_s;
    case Kind::CommandButton: return u"CommandButton"_s;
    case Kind::Frame: return u"Frame"_s;
    case Kind::PictureBox: return u"PictureBox"_s;
    case Kind::Image: return u"Image"_s;
    case Kind::VScrollBar: return u"VScrollBar"_s;
    case Kind::Timer: return u"Timer"_s;
    case Kind::Line: return u"Line"_s;
    case Kind::TabStrip: return u"TabStrip"_s;
    case Kind::ImageOption: return u"Opciones"_s;
    }
    // Reached only by a value outside the enumeration. Without a default case, a compiler can warn
    // when a new kind is missing above.
    return {};
}

Control::Control(Kind kind, Control *container, const QString &name, int index)
    : m_kind(kind)
    , m_container(container)
    , m_name(name)
    , m_index(index)
{
    // A window is not a Form yet while this base is built: only a control inside one asks for it.
    if (m_container) {
        m_container->addChild(this);
        if (Form *f = m_container->form())
            f->registerControl(this);
    }
}

Control::~Control()
{
    // Likewise a window is no longer a Form here; its controls have left its registry before.
    if (m_container)
        if (Form *f = m_container->form())
            f->unregisterControl(this);
    // Children are not deleted with their container. Their link to it is cleared so that their own
    // destructors do not reach back into a destroyed object.
    for (Control *child : m_children)
        child->m_container = nullptr;
    if (m_container)
        m_container->removeChild(this);
    // The QPointer is null if Qt has already destroyed the widget along with its parent, so it is
    // never deleted twice.
    delete m_widget.data();
}

QString Control::displayName() const
{
    // Index 0 is a real array element: "Campo" with index 0 gives "Campo(0)", and only a negative
    // index leaves the bare name.
    return m_index < 0 ? m_name : u"%1(%2)"_s.arg(m_name).arg(m_index);
}

Form *Control::form() const
{
    const Control *c = this;
    while (c->m_container)
        c = c->m_container;
    // The topmost control may not be a window, for instance after a container has been destroyed,
    // and callers then get null. The cast relies on Kind::Form being given to Form objects alone.
    return c->m_kind == Kind::Form ? static_cast<Form *>(const_cast<Control *>(c)) : nullptr;
}

void Control::addChild(Control *child)
{
    m_children.push_back(child);
}

void Control::removeChild(Control *child)
{
    m_children.erase(std::remove(m_children.begin(), m_children.end(), child), m_children.end());
}

void Control::setVisible(bool visible)
{
    m_visible = visible;
    if (m_widget)
        m_widget->setVisible(visible);
}

void Control::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!m_widget)
        return;
    m_widget->setEnabled(enabled);
    // The colours depend on m_enabled, so the flag has to be stored before this call.
    applyColors();
    m_widget->update();
}

bool Control::isShownToUser() const
{
    for (const Control *c = this; c; c = c->m_container)
        if (!c->m_visible)
            return false;
    return true;
}

bool Control::isEnabledForUser() const
{
    for (const Control *c = this; c; c = c->m_container)
        if (!c->m_enabled)
            return false;
    return true;
}

void Control::setLeft(double v)
{
    m_left = v;
    applyGeometry();
}

void Control::setTop(double v)
{
    m_top = v;
    applyGeometry();
}

void Control::setWidth(double v)
{
    // Compared before the field is overwritten. sizeChanged() runs last, when the field and the
    // widget already have the new size, and not at all if the size stays the same.
    const bool changed = v != m_width;
    m_width = v;
    applyGeometry();
    if (changed)
        sizeChanged();
}

void Control::setHeight(double v)
{
    const bool changed = v != m_height;
    m_height = v;
    applyGeometry();
    if (changed)
        sizeChanged();
}

void Control::move(double left, double top, double width, double height)
{
    // All four values are stored before anything is applied, so the widget is placed once and a
    // change of both width and height raises one sizeChanged().
    const bool changed = width != m_width || height != m_height;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    applyGeometry();
    if (changed)
        sizeChanged();
}

void Control::move(double left, double top)
{
    m_left = left;
    m_top = top;
    applyGeometry();
}

void Control::keepPosition(double left, double top)
{
    m_left = left;
    m_top = top;
}

void Control::applyGeometry()
{
    if (!m_widget)
        return;
    // Round the edges, not the sizes, so that fractional neighbours abut.
    const long x0 = std::lround(m_left);
    const long y0 = std::lround(m_top);
    // With left 10.4 and width 20.2, the edges 10.4 and 30.6 round to 10 and 31, so the widget is
    // 21 pixels wide and a neighbour starting at 30.6 begins at 31. Rounding the width to 20 would
    // leave a gap. A negative width or height counts as zero.
    const long x1 = std::lround(m_left + std::max(0.0, m_width));
    const long y1 = std::lround(m_top + std::max(0.0, m_height));
    m_widget->setGeometry(int(x0), int(y0), int(x1 - x0), int(y1 - y0));
    if (m_viewport) {
        // The part of the control inside the viewport, in the control's own pixels; a control
        // wholly outside it shows nothing (an empty mask would show all of it).
        const QRect window = m_viewport->toAlignedRect().translated(-int(x0), -int(y0)) & m_widget->rect();
        // For a viewport of height 50 from the container's top, a control at top 40 and height 20
        // keeps its first 10 rows. The one-pixel region at (-1, -1) lies outside the widget, which
        // hides it entirely.
        m_widget->setMask(window.isEmpty() ? QRegion(-1, -1, 1, 1) : QRegion(window));
    }
}

void Control::setViewport(const QRectF &inContainer)
{
    m_viewport = inContainer;
    // The mask is worked out again with each placement, since it is relative to the control's own
    // corner.
    applyGeometry();
}

void Control::setFont(const Font &font)
{
    m_font = font;
    applyFont();
}

void Control::setFontName(const QString &name)
{
    m_font.name = name;
    applyFont();
}

void Control::setFontSize(double size)
{
    m_font.size = size;
    applyFont();
}

void Control::setFontBold(bool bold)
{
    m_font.bold = bold;
    applyFont();
}

void Control::applyFont()
{
    if (m_widget)
        m_widget->setFont(m_font.toQFont());
}

void Control::setForeColor(QRgb color)
{
    m_foreColor = color;
    applyColors();
}

void Control::setBackColor(QRgb color)
{
    m_backColor = color;
    applyColors();
}

void Control::applyColors()
{
    if (!m_widget)
        return;
    // Starting from the widget's current palette keeps the roles that are not set here.
    QPalette p = m_widget->palette();
    // Text is greyed by the control's own flag; inside a disabled container it keeps its colour.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // This form of setColor writes the role for every colour group, so the disabled grey must
        // come after it. It also wipes an earlier grey once the control is enabled again.
        p.setColor(role, QColor(m_foreColor));
        if (!m_enabled)
            p.setColor(QPalette::Disabled, role, QColor(disabledTextColor));
    }
    p.setColor(QPalette::Window, QColor(m_backColor));
    p.setColor(QPalette::Base, QColor(m_backColor));
    p.setColor(QPalette::Button, QColor(m_backColor));
    m_widget->setPalette(p);
}

void Control::setToolTipText(const QString &text)
{
    m_toolTip = text;
    if (m_widget)
        m_widget->setToolTip(text);
}

void Control::bringToFront()
{
    if (m_widget)
        m_widget->raise();
}

void Control::sendToBack()
{
    if (m_widget)
        m_widget->lower();
}

void Control::setFloating(bool floating)
{
    m_floating = floating;
    if (m_widget)
        m_widget->setProperty(floatingProperty, floating);
}

void Control::setFocus()
{
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
}

void Control::setTabStop(bool tabStop)
{
    if (!m_widget)
        return;
    const Qt::FocusPolicy policy = m_widget->focusPolicy();
    // Adding the Tab flag to a widget that takes no focus would make it focusable, so such a
    // widget is left alone.
    if (policy == Qt::NoFocus)
        return;
    m_widget->setFocusPolicy(tabStop ? Qt::FocusPolicy(policy | Qt::TabFocus) : Qt::FocusPolicy(policy & ~Qt::TabFocus));
}

void Control::setWidget(QWidget *widget)
{
    m_widget = widget;
    if (!widget)
        return;
    // Also the widgets Qt makes inside it, such as a tab bar's scroll buttons.
    widget->setStyle(paletteStyle());
    for (QWidget *part : widget->findChildren<QWidget *>())
        part->setStyle(paletteStyle());
    // Without tracking, Qt reports moves only while a button is held, and onMouseMove would miss
    // plain hovering.
    widget->setMouseTracking(true);
    // A mouse event belongs to the control under the pointer, never also to its containers.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    // The filter is a child of the widget and is destroyed with it.
    widget->installEventFilter(new WidgetEvents(this, widget));
    if (m_floating)
        widget->setProperty(floatingProperty, true);
    // Values set before the widget existed were only stored; from here on they reach it.
    applyGeometry();
    applyFont();
    applyColors();
    widget->setVisible(m_visible);
    widget->setEnabled(m_enabled);
}

bool Control::userMayChange() const
{
    // The control's own handler decides alone, even when the window has one too. With neither
    // handler, or outside any window, the change is allowed.
    if (onBeforeUserChange)
        return onBeforeUserChange();
    const Form *window = form();
    return !window || window == this || !window->onBeforeUserChange || window->onBeforeUserChange();
}

void Control::userClick()
{
    // The input object is declared in the if statement, so it lives until clicked() has returned.
    // If takeFocus() gives false, the control is not clicked.
    if (UserInput input(*this); input.takeFocus())
        clicked();
}

void Control::userMouseMove(double x, double y, int button)
{
    if (onMouseMove)
        onMouseMove(button, 0, x, y);
}

void Control::userMouseLeave()
{
    if (onMouseLeave)
        onMouseLeave();
}

// ---- WidgetEvents ------------------------------------------------------------------------

WidgetEvents::WidgetEvents(Control *control, QObject *parent)
    : QObject(parent)
    , m_control(control)
{
}

// Buttons add up: left and right held together give 3, and none gives 0.
static int vbButtons(Qt::MouseButtons b)
{
    int r = 0;
    if (b & Qt::LeftButton)
        r |= 1;
    if (b & Qt::RightButton)
        r |= 2;
    if (b & Qt::MiddleButton)
        r |= 4;
    return r;
}

// Modifiers add up as well: Ctrl with Alt gives 2 + 4 = 6.
int vbShiftState(Qt::KeyboardModifiers m)
{
    int r = 0;
    if (m & Qt::ShiftModifier)
        r |= 1;
    if (m & Qt::ControlModifier)
        r |= 2;
    if (m & Qt::AltModifier)
        r |= 4;
    return r;
}

bool WidgetEvents::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(event);
        // A move passes all the buttons held, so the value may be a sum or 0; a press or release
        // passes the single button that changed.
        if (m_control->onMouseMove)
            m_control->onMouseMove(vbButtons(e->buttons()), vbShiftState(e->modifiers()), e->position().x(),
                                   e->position().y());
        break;
    }
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (m_control->onMouseDown)
            m_control->onMouseDown(vbButtons(e->button()), vbShiftState(e->modifiers()), e->position().x(),
                                   e->position().y());
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *e = static_cast<QMouseEvent *>(event);
        // The released button is no longer among buttons(), so it has to be read from button().
        if (m_control->onMouseUp)
            m_control->onMouseUp(vbButtons(e->button()), vbShiftState(e->modifiers()), e->position().x(),
                                 e->position().y());
        break;
    }
    case QEvent::Leave:
        m_control->userMouseLeave();
        break;
    case QEvent::FocusIn:
        if (m_control->onGotFocus)
            m_control->onGotFocus();
        break;
    default:
        break;
    }
    // False lets the event go on to the widget, so the program's handlers run before the widget's
    // own handling and never replace it.
    return false;
}

} // namespace ui
