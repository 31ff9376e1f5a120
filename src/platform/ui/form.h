#pragma once

#include "platform/ui/control.h"
#include "platform/ui/picture.h"
#include "platform/ui/userinput.h"

#include <QHash>

#include <functional>

class QEventLoop;

namespace ui {

class TextBox;

// A top-level window. Its width and height are the outer size, frame and caption included;
// controls are placed in the client area. Activation and deactivation are raised by the
// layer itself when windows are shown and hidden, never taken from focus events.
class Form : public Control
{
public:
    explicit Form(const QString &name);
    ~Form() override;

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    int borderStyle() const { return m_borderStyle; } // 0 none, 1 fixed single, 3 fixed dialog
    void setBorderStyle(int style);
    // The background picture, drawn at its own size from the client area's top-left corner.
    Picture picture() const { return m_picture; }
    void setPicture(const Picture &picture);
    double clientWidth() const;
    double clientHeight() const;
    double clientLeftInset() const;
    double clientTopInset() const;

    void setVisible(bool visible) override;
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // Shows the window modally and returns once it is hidden. With a modal handler installed
    // (tests, walks) the handler runs instead of an event loop.
    void showModal();
    bool isModal() const { return m_modal; }
    bool isActive() const;

    std::function<void()> onActivate;
    std::function<void()> onDeactivate;
    std::function<void()> onResize;
    std::function<void(bool &cancel)> onQueryUnload; // the user closes the window
    std::function<void()> onUnload;
    std::function<void()> onClick; // a click on the window's own background

    void clicked() override;

    // The window's own part of the rule every input passes (ui::takesInput), filled in by the
    // program: whether an input on the control can still do what the user meant. None: every one.
    std::function<bool(const Control &)> onTakesInput;

    // Run once the user's outermost input on any window (a click, a key, a pick, a tab, F1, the
    // close box) has been handled, whatever it ran and whichever windows it opened, and as a
    // window opens modally: the window shows what its state asks however the input got there.
    std::function<void()> onInputDone;
    // Runs onInputDone of every window that has one.
    static void inputDone();

    // The close box: QueryUnload may cancel; otherwise Unload runs and the window hides.
    void userClose();
    // The window system moved the window (the user dragged it): Left and Top follow, raising nothing.
    void windowMoved();

    // The controls that Enter and Esc click, as a user click, when the key reaches the window
    // itself (no focused button takes it). None by default: the keys then do nothing.
    void setDefaultControl(Control *control) { m_defaultControl = control; }
    void setCancelControl(Control *control) { m_cancelControl = control; }
    // Enter or Esc on the window; false when it has no control for the key. F1 runs onHelp.
    bool userKey(int keyCode);
    std::function<void()> onHelp; // F1 reaching the window, wherever the focus is in it

    // The text box the user is in, as the user's inputs move the focus: the box last typed,
    // pasted or clicked in, until Tab leaves it or an input on another control of the window (a
    // click, a key, a pick, a tab) takes the focus, the box's onLostFocus first. None at first.
    // A window the program opens takes no focus from it; a click on the window's background or a
    // scroll bar moved takes none either.
    TextBox *focusedBox() const { return m_focusedBox; }

    // A scripted answer for a message window ("ok", "yes", "no" or a value); false when this
    // window takes no such answer.
    virtual bool applyReply(const QString &reply);
    // Windows the user works in (as opposed to message windows answered in one go).
    virtual bool isInteractive() const { return true; }

    Control *find(const QString &name, int index = -1) const;
    std::vector<Control *> findAll(const QString &name) const;

    using ModalHandler = std::function<void(Form &)>;
    static void setModalHandler(ModalHandler handler);
    static ModalHandler modalHandler();
    // The innermost modal window on show, or none.
    static Form *modalForm();
    // The active window, or none.
    static Form *activeForm();
    // Every window that exists, in creation order.
    static const std::vector<Form *> &allForms();

    QWidget *childHost() const override;

protected:
    void applyGeometry() override;
    void sizeChanged() override;
    void applyColors() override;

private:
    friend class Control;
    friend class TextBox;
    friend class TextEditing;
    friend class UserInput;
    // An input on control `to` takes the focus: the box that had it lets it go (onLostFocus),
    // or keeps it and the input is dropped (false).
    bool moveFocus(const Control &to);
    void registerControl(Control *control);
    void unregisterControl(Control *control);
    void activate();
    void deactivate();

    QString m_caption;
    int m_borderStyle = 1;
    bool m_modal = false;
    bool m_placing = false; // the layer itself is moving the window
    Control *m_defaultControl = nullptr;
    Control *m_cancelControl = nullptr;
    QEventLoop *m_loop = nullptr;
    QWidget *m_client = nullptr;
    Picture m_picture;
    QHash<QString, std::vector<Control *>> m_registry;
    TextBox *m_focusedBox = nullptr;
};

} // namespace ui
