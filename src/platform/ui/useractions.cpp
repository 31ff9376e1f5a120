/*
 * Plays a user's actions on controls and windows, and answers with an empty text or with the
 * reason, in Spanish, why the action was not possible. Most actions pass a gate first: `reachable`
 * for clicks, keys, picks and the like, `pointable` for hover and wheel, which lets disabled
 * controls through. Both gates end in `coverText`, which works out whether any part of the control
 * is left uncovered. Only then is the control cast to its kind and its user method called.
 * ModalScript plays the user inside modal windows, through the handler it sets on Form.
 */
#include "platform/ui/useractions.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QApplication>
#include <QRegion>
#include <QWheelEvent>
#include <QWidget>

namespace ui::user {

namespace {

// A widget that a mouse press over it would reach (and so keeps from whatever lies below it).
bool takesMouse(const QObject *object)
{
    if (!object->isWidgetType())
        return false;
    const auto *w = static_cast<const QWidget *>(object);
    // isHidden tells only of the widget's own flag, so a child of a window that is not on screen
    // still counts as lying there.
    return !w->isWindow() && !w->isHidden() && !w->testAttribute(Qt::WA_TransparentForMouseEvents)
           && !w->property(floatingProperty).toBool();
}

// The part of w that counts, its mask or else its whole rectangle. Adding pos() moves it into the
// parent's coordinates, and offset moves it from there into those of the widget being judged. With
// the judged widget at (25,5) and w at (30,10) in one parent, offset is (-25,-5) and the area
// starts at (5,5).
QRegion area(const QWidget *w, QPoint offset)
{
    const QRegion mask = w->mask();
    return (mask.isEmpty() ? QRegion(w->rect()) : mask).translated(w->pos() + offset);
}

// The name of the control a widget belongs to, for the message.
QString controlOf(const QWidget *w, const Form &form)
{
    // The nearest ancestor is tried first, each against the form's whole control tree, so a widget
    // nested inside a control's own widget is named after that control and not after its
    // container.
    for (; w; w = w->parentWidget()) {
        std::vector<const Control *> stack{&form};
        while (!stack.empty()) {
            const Control *c = stack.back();
            stack.pop_back();
            // A form also owns the widget that hosts its controls, which may differ from its own.
            if (c->widget() == w || (c->kind() == Kind::Form && c->childHost() == w))
                return c->displayName();
            stack.insert(stack.end(), c->children().begin(), c->children().end());
        }
    }
    return form.name();
}

// What keeps the mouse from every part of a control: another widget lying over it, or the edge
// of a container it lies outside of. A control without an area of its own is not judged.
struct Cover
{
    const QWidget *by = nullptr;
    bool outside = false; // by is a container the control lies outside of
};

// Starts with the whole rectangle of the control's widget and takes away what others cover, level
// by level up to the window. The control counts as covered only when nothing is left, so a single
// free pixel is enough to reach it.
Cover coverOf(const Control &control)
{
    QWidget *w = control.kind() == Kind::Form ? control.childHost() : control.widget();
    if (!w || w->rect().isEmpty())
        return {};
    // Kept in w's own coordinates throughout; everything subtracted or intersected is translated
    // into them first.
    QRegion free(w->rect());
    // The control's own controls take the mouse over the parts they lie on.
    for (const Control *child : control.children()) {
        const QWidget *cw = child->widget();
        if (cw && cw != w && takesMouse(cw) && w->isAncestorOf(cw))
            free -= area(cw, w->mapFrom(cw->parentWidget(), QPoint(0, 0)));
    }
    // The last widget that took a piece of the free area, and so the one named when nothing
    // remains.
    const QWidget *last = nullptr;
    for (const QWidget *level = w; !level->isWindow() && level->parentWidget(); level = level->parentWidget()) {
        const QWidget *parent = level->parentWidget();
        const QPoint offset = w->mapFrom(parent, QPoint(0, 0));
        // A parent clips its children. A control 100 wide at x 150 in a parent 200 wide keeps only
        // its x from 0 to 49.
        free &= (parent->mask().isEmpty() ? QRegion(parent->rect()) : parent->mask()).translated(offset);
        // If no sibling has taken anything so far, the clipping alone emptied the area and the
        // control lies outside this parent.
        if (free.isEmpty())
            return {last ? last : parent, !last};
        const QObjectList &siblings = parent->children();
        // Qt keeps child widgets in stacking order, so only those after this level's widget in the
        // list lie above it.
        for (qsizetype i = siblings.indexOf(level) + 1; i < siblings.size(); ++i) {
            if (!takesMouse(siblings.at(i)))
                continue;
            const auto *sibling = static_cast<const QWidget *>(siblings.at(i));
            const QRegion over = area(sibling, offset);
            if (!free.intersects(over))
                continue;
            // In the example above offset is -150, so a later sibling 60 wide at x 140 spans x
            // from -10 to 49 here. If it is tall enough, it takes all that the clipping left and
            // is the one named.
            free -= over;
            last = sibling;
        }
        if (free.isEmpty())
            return {last, false};
    }
    // The area can be empty here only if the loop did not run, w being a window or having no
    // parent. Its own controls then cover it, and it is given as its own cover.
    return free.isEmpty() ? Cover{w, false} : Cover{};
}

QString coverText(const Control &control)
{
    const Cover cover = coverOf(control);
    // The form is needed to turn the covering widget into a control name, so a control without one
    // is not reported as covered.
    if (!cover.by || !control.form())
        return {};
    const QString by = controlOf(cover.by, *control.form());
    return cover.outside ? QStringLiteral("%1 queda fuera de la parte visible de %2").arg(control.displayName(), by)
                         : QStringLiteral("%1 está tapado por %2").arg(control.displayName(), by);
}

} // namespace

// Goes from the control outwards and reports the first hidden or disabled link, testing visibility
// before the enabled flag at each one. An enabled button in a disabled frame is refused with the
// frame's name, followed by the button's in brackets. The modal window and the covering widgets
// are looked at only once the whole chain has passed.
QString reachable(const Control &control)
{
    for (const Control *c = &control; c; c = c->container()) {
        if (!c->visible())
            return QStringLiteral("%1 no está visible").arg(c == &control ? control.displayName()
                                                                            : c->displayName() + QStringLiteral(" (contenedor de ") + control.displayName() + QStringLiteral(")"));
        if (!c->enabled())
            return QStringLiteral("%1 no está habilitado").arg(c == &control ? control.displayName()
                                                                               : c->displayName() + QStringLiteral(" (contenedor de ") + control.displayName() + QStringLiteral(")"));
    }
    if (Form *modal = Form::modalForm(); modal && control.form() != modal)
        return QStringLiteral("la ventana modal %1 está abierta").arg(modal->name());
    if (QString covered = coverText(control); !covered.isEmpty())
        return covered;
    return {};
}

QString click(Control &control)
{
    if (QString why = reachable(control); !why.isEmpty())
        return why;
    control.userClick();
    return {};
}

QString type(Control &control, const QString &text)
{
    if (QString why = reachable(control); !why.isEmpty())
        return why;
    if (control.kind() == Kind::TextBox) {
        static_cast<TextBox &>(control).userType(text);
        return {};
    }
    // The kind must be tested before the cast, as style() exists only on a combo box. Other combo
    // styles fall through to the refusal below.
    if (control.kind() == Kind::ComboBox && static_cast<ComboBox &>(control).style() == ComboBox::DropdownCombo) {
        static_cast<ComboBox &>(control).userType(text);
        return {};
    }
    return QStringLiteral("%1 no admite texto escrito").arg(control.displayName());
}

QString key(Control &control, int keyCode, int shift)
{
    // Enter and Esc on a window reach it wherever the pointer is.
    if (control.kind() == Kind::Form) {
        auto &form = static_cast<Form &>(control);
        if (!form.visible())
            return QStringLiteral("la ventana %1 no está abierta").arg(form.name());
        // An open modal window still takes its own keys; it blocks only the other windows.
        if (Form *modal = Form::modalForm(); modal && modal != &form)
            return QStringLiteral("la ventana modal %1 está abierta").arg(modal->name());
        form.userKey(keyCode);
        return {};
    }
    if (QString why = reachable(control); !why.isEmpty())
        return why;
    if (control.kind() == Kind::TextBox) {
        static_cast<TextBox &>(control).userKey(keyCode, shift);
        return {};
    }
    if (control.kind() == Kind::ComboBox && static_cast<ComboBox &>(control).style() == ComboBox::DropdownCombo) {
        static_cast<ComboBox &>(control).userKey(keyCode, shift);
        return {};
    }
    return QStringLiteral("%1 no admite teclas").arg(control.displayName());
}

QString paste(Control &control, const QString &text)
{
    if (QString why = reachable(control); !why.isEmpty())
        return why;
    if (control.kind() != Kind::TextBox)
        return QStringLiteral("%1 no admite pegar").arg(control.displayName());
    static_cast<TextBox &>(control).userPaste(text);
    return {};
}

QString pick(Control &control, int item)
{
    if (QString why = reachable(control); !why.isEmpty())
        return why;
    if (control.kind() != Kind::ComboBox)
        return QStringLiteral("%1 no es una lista desplegable").arg(control.displayName());
    auto &combo = static_cast<ComboBox &>(control);
    // Items count from 0: with three of them, 0 to 2 are accepted and 3 is refused.
    if (item < 0 || item >= combo.listCount())
        return QStringLiteral("%1 no tiene el elemento %2 (tiene %3)").arg(control.displayName()).arg(item).arg(combo.listCount());
    combo.userPick(item);
    return {};
}

// Finds the first item whose text matches exactly, case included, and leaves the rest to the pick
// by index. Reachability is tested there, so a text that is not in the list is reported even for a
// control the user cannot reach.
QString pick(Control &control, const QString &itemText)
{
    if (control.kind() != Kind::ComboBox)
        return QStringLiteral("%1 no es una lista desplegable").arg(control.displayName());
    auto &combo = static_cast<ComboBox &>(control);
    for (int i = 0; i < combo.listCount(); ++i)
        if (combo.list(i) == itemText)
            return pick(control, i);
    return QStringLiteral("%1 no tiene el elemento \"%2\"").arg(control.displayName(), itemText);
}

QString selectTab(Control &control, int tab)
{
    if (QString why = reachable(control); !why.isEmpty())
        return why;
    if (control.kind() != Kind::TabStrip)
        return QStringLiteral("%1 no es una tira de pestañas").arg(control.displayName());
    auto &strip = static_cast<TabStrip &>(control);
    // Tabs count from 1, unlike combo items: with three tabs, 1 to 3 are accepted and 0 is
    // refused.
    if (tab < 1 || tab > strip.tabCount())
        return QStringLiteral("%1 no tiene la pestaña %2").arg(control.displayName()).arg(tab);
    strip.userSelect(tab);
    return {};
}

QString scroll(Control &control, int value)
{
    if (QString why = reachable(control); !why.isEmpty())
        return why;
    if (control.kind() != Kind::VScrollBar)
        return QStringLiteral("%1 no es una barra de desplazamiento").arg(control.displayName());
    // The value is handed on as given; no range is tested here.
    static_cast<VScrollBar &>(control).userSetValue(value);
    return {};
}

namespace {

// Whether the pointer can be over the control, or why not. Disabled controls take mouse moves
// too; hidden ones and those behind a modal window or another control do not.
QString pointable(const Control &control)
{
    if (!control.isShownToUser())
        return QStringLiteral("%1 no está visible").arg(control.displayName());
    if (Form *modal = Form::modalForm(); modal && control.form() != modal)
        return QStringLiteral("la ventana modal %1 está abierta").arg(modal->name());
    return coverText(control);
}

} // namespace

QString hover(Control &control, double x, double y)
{
    if (QString why = pointable(control); !why.isEmpty())
        return why;
    control.userMouseMove(x, y);
    return {};
}

QString wheel(Control &control, int notches)
{
    // A disabled control passes the wheel on to its container.
    if (QString why = pointable(control); !why.isEmpty())
        return why;
    QWidget *w = control.kind() == Kind::Form ? control.childHost() : control.widget();
    if (!w)
        return QStringLiteral("%1 no recibe la rueda del ratón").arg(control.displayName());
    const QPointF at = QRectF(w->rect()).center();
    // Qt counts 120 to a wheel notch, positive when turned away from the user, hence the minus
    // sign: 2 notches down become -240.
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    // Delivery is synchronous, so the event can live on the stack. The result is not looked at: an
    // empty answer means the event was sent, not that something scrolled.
    QApplication::sendEvent(w, &e);
    return {};
}

QString leave(Control &control)
{
    // Covering widgets are not considered, so the pointer can still leave a control that something
    // has come to lie over.
    if (!control.isShownToUser())
        return QStringLiteral("%1 no está visible").arg(control.displayName());
    if (Form *modal = Form::modalForm(); modal && control.form() != modal)
        return QStringLiteral("la ventana modal %1 está abierta").arg(modal->name());
    control.userMouseLeave();
    return {};
}

QString press(Control &control)
{
    if (QString why = reachable(control); !why.isEmpty())
        return why;
    // The handlers are called directly, down before up. Whether there is an up handler is tested
    // only after the down one has run, so one set or cleared meanwhile counts.
    if (control.onMouseDown)
        control.onMouseDown(1, 0, 1, 1);
    if (control.onMouseUp)
        control.onMouseUp(1, 0, 1, 1);
    return {};
}

QString close(Form &form)
{
    if (!form.visible())
        return QStringLiteral("la ventana %1 no está abierta").arg(form.name());
    if (Form *modal = Form::modalForm(); modal && modal != &form)
        return QStringLiteral("la ventana modal %1 está abierta").arg(modal->name());
    // An empty answer means the close was asked for; whether the form is still open afterwards is
    // not tested.
    form.userClose();
    return {};
}

int keyCodeFromName(const QString &name)
{
    // Spaces around the name and its case do not matter, so " Esc " gives key::Escape.
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("backspace"))
        return key::Backspace;
    if (n == QLatin1String("delete"))
        return key::Delete;
    if (n == QLatin1String("enter"))
        return key::Enter;
    if (n == QLatin1String("left"))
        return key::Left;
    if (n == QLatin1String("right"))
        return key::Right;
    if (n == QLatin1String("home"))
        return key::Home;
    if (n == QLatin1String("end"))
        return key::End;
    if (n == QLatin1String("escape") || n == QLatin1String("esc"))
        return key::Escape;
    if (n == QLatin1String("tab"))
        return key::Tab;
    if (n == QLatin1String("up"))
        return key::Up;
    if (n == QLatin1String("down"))
        return key::Down;
    if (n == QLatin1String("shift"))
        return key::Shift;
    if (n == QLatin1String("f1"))
        return key::F1;
    return 0;
}

// ---- ModalScript -------------------------------------------------------------------------

ModalScript::ModalScript()
{
    // The handler holds `this`, so the script must stay alive until its destructor takes the
    // handler away; a copy would not be the one the handler works on.
    Form::setModalHandler([this](Form &form) {
        m_opened << form.name();
        if (m_answers.empty()) {
            m_unexpected << form.name();
            form.hide();
            return;
        }
        // The answer leaves the queue before it runs, because it may open another modal window and
        // so enter this handler again. With A and B waiting, a window opened by A takes B while A
        // is still running.
        auto answer = std::move(m_answers.front());
        m_answers.pop_front();
        answer(form);
    });
}

ModalScript::~ModalScript()
{
    Form::setModalHandler({});
}

void ModalScript::reply(const QString &answer)
{
    // Nothing is applied yet: the text is captured by value and tried when its window opens. A
    // window that refuses it is listed with the answer as unexpected and hidden.
    m_answers.push_back([this, answer](Form &form) {
        if (!form.applyReply(answer)) {
            m_unexpected << form.name() + QStringLiteral(" (respuesta \"") + answer + QStringLiteral("\")");
            form.hide();
        }
    });
}

void ModalScript::then(std::function<void(Form &)> work)
{
    // Shares one queue with reply(), so the order of the calls to both is the order in which
    // windows are answered.
    m_answers.push_back(std::move(work));
}

} // namespace ui::user
