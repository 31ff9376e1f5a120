#pragma once

// The window toolkit layer. Every control keeps its own properties (Visible, Enabled,
// caption, geometry in design pixels, font, colours) and raises its events synchronously
// through the std::function members that the program sets. Program logic reads these
// properties, never the Qt widget's state.

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <QFont>
#include <QRect>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace ui {

class Form;

// A fault of the program's use of the layer (a missing array element, a bad value).
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

constexpr QRgb rgb(int r, int g, int b)
{
    return qRgb(r, g, b);
}

// The widget property that marks a floating control's widget (Control::setFloating).
extern const char *const floatingProperty;

// The grey that a disabled control draws its text in.
constexpr QRgb disabledTextColor = qRgb(128, 128, 128);

// The shift state that mouse and key handlers receive: 1 Shift, 2 Ctrl, 4 Alt.
int vbShiftState(Qt::KeyboardModifiers modifiers);

// Fonts are given in points as the designs give them and drawn at the pixel size they
// have at 96 dots per inch, so that layouts do not depend on the screen.
struct Font
{
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    QFont toQFont() const;
    bool operator==(const Font &) const = default;
};

enum class Kind {
    Form,
    Label,
    TextBox,
    ComboBox,
    OptionButton,
    CheckBox,
    CommandButton,
    Frame,
    PictureBox,
    Image,
    VScrollBar,
    Timer,
    Line,
    TabStrip,
    ImageOption,
};

QString kindName(Kind kind);

// A caption as its control paints it: the text (line breaks as '\n'), laid out with these flags
// and font in this rectangle of the control's widget.
struct DrawnText
{
    QString text;
    QRect rect;
    int flags = 0;
    QFont font;
    bool operator==(const DrawnText &) const = default;
};

class Control
{
public:
    using MouseHandler = std::function<void(int button, int shift, double x, double y)>;

    Control(Kind kind, Control *container, const QString &name, int index = -1);
    virtual ~Control();
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    Kind kind() const { return m_kind; }
    QString name() const { return m_name; }
    int index() const { return m_index; } // -1 outside a control array
    QString displayName() const;          // Name or Name(index)
    Control *container() const { return m_container; }
    Form *form() const;
    const std::vector<Control *> &children() const { return m_children; }

    // The control's own flags: a hidden or disabled container does not change them.
    bool visible() const { return m_visible; }
    virtual void setVisible(bool visible);
    bool enabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled);
    // Whether a user can reach it: it and every container up to its window visible and enabled.
    bool isShownToUser() const;
    bool isEnabledForUser() const;

    // Geometry in design pixels, relative to the container.
    double left() const { return m_left; }
    double top() const { return m_top; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void move(double left, double top, double width, double height);
    void move(double left, double top);
    // Shows the control only where it lies inside this rectangle of its container, as a list
    // scrolled behind a window: wherever it moves, the rest of it (and of its controls) is neither
    // drawn nor reached.
    void setViewport(const QRectF &inContainer);

    const Font &font() const { return m_font; }
    void setFont(const Font &font);
    void setFontName(const QString &name);
    void setFontSize(double size);
    void setFontBold(bool bold);

    QRgb foreColor() const { return m_foreColor; }
    void setForeColor(QRgb color);
    QRgb backColor() const { return m_backColor; }
    void setBackColor(QRgb color);

    QString toolTipText() const { return m_toolTip; }
    void setToolTipText(const QString &text);
    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

    void bringToFront();
    void sendToBack();
    // A floating panel (the tooltip) follows the pointer: it never keeps the user from what lies
    // under it, so it covers nothing in the user actions' reach.
    bool floating() const { return m_floating; }
    void setFloating(bool floating);
    // Gives the control the keyboard focus, now or when its window is next active.
    void setFocus();
    // Whether Tab reaches the control; a click still gives it the focus when it takes any.
    void setTabStop(bool tabStop);

    // The caption the control paints, for checks of what a user sees; none for a control that
    // paints no caption of its own.
    virtual std::optional<DrawnText> drawnText() const { return std::nullopt; }

    QWidget *widget() const { return m_widget.data(); }
    // The widget that holds this control's children.
    virtual QWidget *childHost() const { return widget(); }

    MouseHandler onMouseMove;
    MouseHandler onMouseDown;
    MouseHandler onMouseUp;
    // The pointer has left the control: onto another control, the window's background, or out of
    // the window.
    std::function<void()> onMouseLeave;
    std::function<void()> onGotFocus; // the control has just taken the keyboard focus
    // Asked before a user input changes the control: a click on an option button or an image
    // option button that is not selected, a pick of another list item, an edit of the text. False
    // drops the input before anything changes; nothing is raised. A control without it asks its
    // window's. Changes made in code never ask.
    std::function<bool()> onBeforeUserChange;
    bool userMayChange() const;

    // Simulated user input: the same code paths that the widget's events run. A click is a
    // user input (UserInput): refused, it does nothing.
    void userClick();
    void userMouseMove(double x, double y, int button = 0);
    void userMouseLeave();

    // An input on the control was dropped because the control does not take it (ui::takesInput);
    // a control that answers such a click (a struck image option beeps) does it here.
    virtual void inputRefused() const {}

protected:
    // What a click does to the control.
    virtual void clicked() {}
    void setWidget(QWidget *widget);
    virtual void applyGeometry();
    virtual void applyFont();
    virtual void applyColors();
    virtual void sizeChanged() {}
    // Takes the place the control was moved to from outside (the window system), drawing nothing.
    void keepPosition(double left, double top);
    // Routes the widget's mouse moves and presses to the handlers (call from the widget's events).
    friend class WidgetEvents;

private:
    void addChild(Control *child);
    void removeChild(Control *child);

    Kind m_kind;
    Control *m_container;
    QString m_name;
    int m_index;
    std::vector<Control *> m_children;
    QPointer<QWidget> m_widget;
    bool m_visible = true;
    bool m_enabled = true;
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    std::optional<QRectF> m_viewport;
    Font m_font;
    QRgb m_foreColor = qRgb(0, 0, 0);
    QRgb m_backColor = qRgb(240, 240, 240);
    QString m_toolTip;
    QString m_tag;
    bool m_floating = false;
};

// Connects a widget's mouse events to a control's handlers; installed by setWidget.
class WidgetEvents : public QObject
{
    Q_OBJECT
public:
    explicit WidgetEvents(Control *control, QObject *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Control *m_control;
};

} // namespace ui
