/*
 * Top-level windows built on Qt widgets, with the bookkeeping that windows share: lists of live
 * forms, of activation order and of open modal windows, each kept in a function-local static.
 * Showing or hiding a form goes through setVisible, which updates the activation order and raises
 * the activate and deactivate handlers. showModal builds on that, then waits in a handler or a
 * nested event loop until the form is hidden. Native close, key and move events enter through a
 * small widget class that passes them to the form. A per-form registry finds controls by name and
 * index.
 */
#include "platform/ui/form.h"

#include "platform/ui/canvaswidget.h"
#include "platform/ui/clickguard.h"
#include "platform/ui/controls.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <exception>

namespace ui {

namespace {

// Window chrome of a fixed-border window: three pixels of frame, a 22-pixel caption.
constexpr double frameInset = 3;
constexpr double captionHeight = 22;

// The last entry is the active form. A form appears here at most once, because activate() erases
// it before pushing it again.
std::vector<Form *> &activeStack()
{
    static std::vector<Form *> stack;
    return stack;
}

std::vector<Form *> &modalStack()
{
    static std::vector<Form *> stack;
    return stack;
}

std::vector<Form *> &liveForms()
{
    static std::vector<Form *> forms;
    return forms;
}

Form::ModalHandler &handlerSlot()
{
    static Form::ModalHandler handler;
    return handler;
}

class FormWidget : public QWidget
{
public:
    explicit FormWidget(Form *form)
        : QWidget(nullptr, Qt::Window)
        , m_form(form)
    {
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        event->ignore(); // the form decides, and hides itself
        m_form->userClose();
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        const int k = event->key();
        // 0 marks a key the form has no use for; it goes on to QWidget's own handling.
        const int code = k == Qt::Key_Escape                          ? key::Escape
                         : (k == Qt::Key_Return || k == Qt::Key_Enter) ? key::Enter
                         : k == Qt::Key_F1                             ? key::F1
                                                                       : 0;
        // A held key repeats, so repeats are kept from the form: otherwise holding Enter would
        // click the default control again and again.
        if (code == 0 || event->isAutoRepeat() || !m_form->userKey(code))
            QWidget::keyPressEvent(event);
    }

    void moveEvent(QMoveEvent *event) override
    {
        QWidget::moveEvent(event);
        m_form->windowMoved();
    }

private:
    Form *m_form;
};

} // namespace

Form::Form(const QString &name)
    : Control(Kind::Form, nullptr, name)
{
    liveForms().push_back(this);
    // The base version is named so that Form::setVisible and its activation steps stay out of
    // construction; the widget does not exist yet.
    Control::setVisible(false); // a window starts hidden
    auto *w = new FormWidget(this);
    auto *client = new CanvasWidget(w);
    client->paint = [this, client](QPainter &p) {
        p.fillRect(client->rect(), QColor(backColor()));
        if (!m_picture.isNull())
            p.drawImage(0, 0, m_picture.image());
    };
    client->click = [this] { userClick(); };
    client->setMouseTracking(true); // moves over the background reach the window's handler
    m_client = client;
    setWidget(w);
}

Form::~Form()
{
    // The shared lists hold raw pointers, so the form takes itself out of all three. No deactivate
    // handler runs here.
    auto &live = liveForms();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    auto &stack = activeStack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
    auto &modal = modalStack();
    modal.erase(std::remove(modal.begin(), modal.end(), this), modal.end());
    if (m_loop)
        m_loop->quit();
}

QWidget *Form::childHost() const
{
    return m_client;
}

void Form::setCaption(const QString &caption)
{
    m_caption = caption;
    widget()->setWindowTitle(caption);
}

void Form::setBorderStyle(int style)
{
    m_borderStyle = style;
    Qt::WindowFlags flags = Qt::Window;
    if (style == 0)
        flags |= Qt::FramelessWindowHint | Qt::Tool;
    else
        flags |= Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    // setWindowFlags hides a visible widget, so its state is read first and the window is shown
    // again afterwards.
    const bool shown = widget()->isVisible();
    widget()->setWindowFlags(flags);
    if (shown)
        widget()->show();
    // The insets depend on the border style, so the same outer size now gives another client size.
    applyGeometry();
}

double Form::clientLeftInset() const
{
    return m_borderStyle == 0 ? 0 : frameInset;
}

double Form::clientTopInset() const
{
    return m_borderStyle == 0 ? 0 : frameInset + captionHeight;
}

double Form::clientWidth() const
{
    return std::max(0.0, width() - 2 * clientLeftInset());
}

// The bottom frame is as thick as the side one. A bordered form 100 high leaves 100 - 25 - 3 = 72;
// a form smaller than its chrome gives 0, not a negative size.
double Form::clientHeight() const
{
    return std::max(0.0, height() - clientTopInset() - clientLeftInset());
}

void Form::setPicture(const Picture &picture)
{
    m_picture = picture;
    m_client->update();
}

void Form::applyColors()
{
    Control::applyColors();
    if (m_client)
        m_client->update();
}

void Form::clicked()
{
    if (onClick)
        onClick();
}

void Form::applyGeometry()
{
    QWidget *w = widget();
    if (!w)
        return;
    const int cw = int(std::lround(clientWidth()));
    const int ch = int(std::lround(clientHeight()));
    const QPoint at(int(std::lround(left())), int(std::lround(top())));
    // A move can deliver its move event at once; while this flag is set, windowMoved() ignores it.
    m_placing = true;
    w->move(at);
    // Left and Top are the frame's place. Before the window system has framed the window (hidden,
    // or just shown) the move above places the client area there; the frame position is then
    // handed to the window system itself, which puts the frame there once it has one.
    if (QWindow *handle = w->windowHandle(); handle && handle->handle())
        handle->setFramePosition(at);
    m_placing = false;
    w->setFixedSize(cw, ch);
    if (m_client)
        m_client->setGeometry(0, 0, cw, ch);
}

void Form::windowMoved()
{
    // A move by the window system (the user dragging the window) becomes the window's place; the
    // echo of a move in code keeps the place as it was set.
    const QPoint at = widget()->pos();
    // An echo that arrives later is known by its rounded position: with Left set to 10.4 the
    // window reports 10, and the fraction is kept.
    if (m_placing || (at.x() == std::lround(left()) && at.y() == std::lround(top())))
        return;
    keepPosition(at.x(), at.y());
}

void Form::sizeChanged()
{
    if (onResize)
        onResize();
}

// Showing a form that is already visible only brings it to the top of the activation order; hiding
// a hidden one does nothing.
void Form::setVisible(bool visible)
{
    if (visible == this->visible()) {
        if (visible)
            activate();
        return;
    }
    Control::setVisible(visible);
    if (visible) {
        // The activation readies the window it shows (pages hidden and built, yielding between
        // them): nothing is drawn until it is done, then the window is drawn once.
        widget()->setUpdatesEnabled(false);
        // The destructor turns drawing back on even when an activate handler throws; otherwise the
        // window would stay blank.
        struct Draw
        {
            QWidget *w;
            ~Draw() { w->setUpdatesEnabled(true); }
        } draw{widget()};
        activate();
    } else {
        deactivate();
        if (m_loop)
            m_loop->quit();
    }
}

bool Form::isActive() const
{
    return !activeStack().empty() && activeStack().back() == this;
}

void Form::activate()
{
    auto &stack = activeStack();
    if (!stack.empty() && stack.back() == this)
        return;
    // The previous form hears of its deactivation while it is still on top, and stays in the stack
    // below the new one. With A, B in the stack, activating A takes it out, tells B, leaves B, A
    // and then tells A.
    Form *previous = stack.empty() ? nullptr : stack.back();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
    if (previous && previous != this && previous->onDeactivate)
        previous->onDeactivate();
    stack.push_back(this);
    if (onActivate)
        onActivate();
}

void Form::deactivate()
{
    auto &stack = activeStack();
    // Read before the erase: a form that was not on top leaves the stack without raising any
    // handler.
    const bool wasActive = !stack.empty() && stack.back() == this;
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
    if (!wasActive)
        return;
    if (onDeactivate)
        onDeactivate();
    // The window below takes the activation back.
    while (!stack.empty() && !stack.back()->visible())
        stack.pop_back();
    if (!stack.empty() && stack.back()->onActivate)
        stack.back()->onActivate();
}

void Form::showModal()
{
    if (visible() && m_modal)
        throw Error(QStringLiteral("La ventana %1 ya se muestra de forma modal.").arg(name()));
    // The windows it covers are drawn as their state asks while it shows, whatever the input
    // that opens it has set on the way.
    inputDone();
    clickguard::install();
    m_modal = true;
    modalStack().push_back(this);
    widget()->setWindowModality(Qt::ApplicationModal);
    // Undoes the modal state on every way out: handler done, form hidden early, loop ended or
    // exception thrown.
    struct Done
    {
        Form *form;
        // The count on entry is compared later, so an exception already in flight when showModal
        // was called does not pass for a failure of this opening.
        int failures = std::uncaught_exceptions();
        ~Done()
        {
            auto &modal = modalStack();
            modal.erase(std::remove(modal.begin(), modal.end(), form), modal.end());
            form->m_modal = false;
            form->widget()->setWindowModality(Qt::NonModal);
            clickguard::modalClosed();
            // A window whose opening failed does not stay on screen.
            if (std::uncaught_exceptions() > failures && form->visible()) {
                // An exception leaving a destructor during unwinding would end the program, so
                // whatever the hiding raises is dropped.
                try {
                    form->setVisible(false);
                } catch (...) {
                }
            }
        }
    } done{this};

    setVisible(true);
    // An installed handler takes the place of the event loop: showModal returns as soon as it
    // does.
    if (const ModalHandler &handler = handlerSlot()) {
        handler(*this);
        return;
    }
    // An activate handler may already have hidden the form. There was no loop to quit then, so one
    // started now would have nothing to end it.
    if (!visible())
        return;
    // The modal window takes the keyboard.
    widget()->activateWindow();
    QEventLoop loop;
    m_loop = &loop;
    loop.exec(QEventLoop::DialogExec);
    m_loop = nullptr;
}

void Form::inputDone()
{
    // A copy: a hook may create or close windows.
    const std::vector<Form *> forms = allForms();
    for (Form *form : forms)
        if (form->onInputDone)
            form->onInputDone();
}

// The query handler can cancel, which skips the unload handler and leaves the window open. The
// input-done hooks run either way.
void Form::userClose()
{
    bool cancel = false;
    if (onQueryUnload)
        onQueryUnload(cancel);
    if (cancel) {
        inputDone();
        return;
    }
    if (onUnload)
        onUnload();
    hide();
    inputDone();
}

// True means the key was used. An F1 without a help handler, or a target that is unset, hidden or
// disabled, gives false and the key goes on to the widget.
bool Form::userKey(int keyCode)
{
    if (keyCode == key::F1) {
        if (!onHelp)
            return false;
        onHelp();
        inputDone();
        return true;
    }
    Control *target = keyCode == key::Enter ? m_defaultControl : keyCode == key::Escape ? m_cancelControl : nullptr;
    if (!target || !target->isShownToUser() || !target->isEnabledForUser())
        return false;
    target->userClick();
    return true;
}

// False means the text box holding the focus refused to let it go, and the focus record is
// unchanged. The form itself as target leaves the focus where it is; a control other than a text
// box clears the record.
bool Form::moveFocus(const Control &to)
{
    if (&to == this || &to == m_focusedBox)
        return true;
    if (m_focusedBox && !m_focusedBox->focusLeaves())
        return false;
    m_focusedBox = to.kind() == Kind::TextBox ? static_cast<TextBox *>(const_cast<Control *>(&to)) : nullptr;
    return true;
}

bool Form::applyReply(const QString &)
{
    return false;
}

void Form::registerControl(Control *control)
{
    // Names are matched without regard to case, and controls sharing a name are told apart by
    // index.
    m_registry[control->name().toLower()].push_back(control);
}

void Form::unregisterControl(Control *control)
{
    auto it = m_registry.find(control->name().toLower());
    if (it == m_registry.end())
        return;
    auto &list = it.value();
    list.erase(std::remove(list.begin(), list.end(), control), list.end());
    if (list.empty())
        m_registry.erase(it);
}

Control *Form::find(const QString &name, int index) const
{
    const auto it = m_registry.find(name.toLower());
    if (it == m_registry.end())
        return nullptr;
    for (Control *c : it.value())
        if (c->index() == index)
            return c;
    return nullptr;
}

std::vector<Control *> Form::findAll(const QString &name) const
{
    // An unknown name gives an empty list; the result is a copy, in order of registration.
    return m_registry.value(name.toLower());
}

void Form::setModalHandler(ModalHandler handler)
{
    // One handler serves all forms; setting an empty one brings back the event loop.
    handlerSlot() = std::move(handler);
}

Form::ModalHandler Form::modalHandler()
{
    return handlerSlot();
}

Form *Form::modalForm()
{
    return modalStack().empty() ? nullptr : modalStack().back();
}

const std::vector<Form *> &Form::allForms()
{
    // This is the live list itself, which changes as forms are created and destroyed; copy it
    // before running handlers in a loop, as inputDone() does.
    return liveForms();
}

Form *Form::activeForm()
{
    return activeStack().empty() ? nullptr : activeStack().back();
}

} // namespace ui
