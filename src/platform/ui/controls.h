#pragma once

#include "platform/ui/control.h"
#include "platform/ui/picture.h"

#include <QStringList>

#include <functional>
#include <memory>

class QTimer;

namespace ui {

class TextEditing;

// Alignment of a caption or a text, as the designs number it.
enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

// Key codes of the program's key events.
namespace key {
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Shift = 16;
constexpr int Escape = 27;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Delete = 46;
constexpr int F1 = 112;
} // namespace key

class Label : public Control
{
public:
    Label(Control *container, const QString &name, int index = -1);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    int alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wordWrap);
    int backStyle() const { return m_backStyle; } // 0 transparent, 1 opaque
    void setBackStyle(int style);
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    // A caption that its fixed box cannot hold is drawn smaller, down to this size in points,
    // and shows whole as the tooltip when even that cuts it; 0 (the default) never shrinks it.
    void setShrinkFloor(double points);
    // The caption can be selected with the mouse (a drag, a double click for a word, a third click
    // for its line) and copied with Ctrl+C; Ctrl+A selects it whole. It looks the same until a part
    // is selected, which shows highlighted.
    void setSelectable(bool selectable);
    // What is selected, as the caption holds it (its line breaks as LF), whatever drawing changed.
    QString selectedText() const;

    std::function<void()> onClick;
    void clicked() override;
    std::optional<DrawnText> drawnText() const override;

protected:
    void applyFont() override;
    void sizeChanged() override;

private:
    void fitSize();
    void fitFont();
    void refresh();

    QString m_caption;
    QString m_drawnCaption; // the caption as drawn and measured
    int m_alignment = AlignLeft;
    bool m_autoSize = false;
    bool m_wordWrap = false;
    int m_backStyle = 1;
    int m_borderStyle = 0;
    bool m_fitting = false;
    bool m_selectable = false;
    int m_anchor = 0, m_cursor = 0; // the selection, in the drawn caption: empty when they meet
    class Selection;
    friend class Selection;
    int m_inkMargin = 0; // room beside an auto-sized caption for letters that overhang it
    double m_shrinkFloor = 0;
    std::optional<QFont> m_shownFont; // the size the caption is drawn at, when smaller than designed

    struct FitInputs
    {
        QString caption, toolTip;
        int alignment;
        bool autoSize, wordWrap;
        Font font;
        int backStyle, borderStyle;
        double shrinkFloor, left, top, width, height;
        bool operator==(const FitInputs &) const = default;
    };
    std::optional<FitInputs> m_fitted; // what the last refresh fitted, and the box it left
};

// A one-line text box. The program's handlers see every key: key-down, key-press (which may
// drop the key by setting it to 0; Enter comes as 13 and edits nothing), the change of the text,
// key-up; and the focus leaving the box.
class TextBox : public Control
{
public:
    TextBox(Control *container, const QString &name, int index = -1);
    ~TextBox() override;

    QString text() const;
    void setText(const QString &text); // raises Change when the text differs
    int selStart() const;
    void setSelStart(int pos);
    int selLength() const;
    void setSelLength(int length);
    QString selText() const;
    int maxLength() const;
    void setMaxLength(int length);
    bool locked() const;
    void setLocked(bool locked);
    int alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    int appearance() const { return m_appearance; } // 0 flat, 1 three-dimensional
    void setAppearance(int appearance);
    int borderStyle() const { return m_borderStyle; } // 0 none, 1 fixed single
    void setBorderStyle(int style);

    std::function<void()> onChange;
    std::function<void(int &keyAscii)> onKeyPress;
    std::function<void(int &keyCode, int shift)> onKeyDown;
    std::function<void(int keyCode, int shift)> onKeyUp;
    // A paste offers its text here first; the handler may change it or empty it to refuse it.
    std::function<void(QString &text)> onPaste;
    // The focus leaves the box (Form::focusedBox): Tab or Shift+Tab in it, or an input on another
    // control of its window. False keeps the focus in the box and drops the input that would
    // have moved it. It runs as an input of the box.
    std::function<bool()> onLostFocus;
    // An edit the program has not taken yet (a number waiting to be finished), set by its handlers.
    bool unfinished() const { return m_unfinished; }
    void setUnfinished(bool unfinished) { m_unfinished = unfinished; }
    // While onChange runs: whether the change is the user's edit (typed, pasted, cut, deleted)
    // rather than a text set in code.
    bool changedByUser() const { return m_userChange; }

    // Simulated user input through the same paths as the keyboard.
    void userType(const QString &text);
    void userKey(int keyCode, int shift = 0);
    void userPaste(const QString &text);

private:
    friend class TextEditing;
    friend class Form;
    void editedByUser(const QString &text);
    // Raises onLostFocus as an input of the box; false when the box keeps the focus.
    bool focusLeaves();
    QString m_text;
    bool m_userChange = false;
    bool m_unfinished = false;
    std::unique_ptr<TextEditing> m_editing;
    int m_alignment = AlignLeft;
    int m_appearance = 1;
    int m_borderStyle = 1;
};

class ComboBox : public Control
{
public:
    enum Style { DropdownCombo = 0, DropdownList = 2 };

    ComboBox(Control *container, const QString &name, int index = -1, Style style = DropdownCombo);
    ~ComboBox() override;

    Style style() const { return m_style; }

    // Filling the list never selects an item: the list index and the text stay as they are.
    void addItem(const QString &item, int at = -1);
    void removeItem(int at);
    void clear(); // empties the list and the text, raising no event
    int listCount() const { return int(m_items.size()); }
    QString list(int i) const;
    qint32 itemData(int i) const;
    void setItemData(int i, qint32 data);

    int listIndex() const { return m_listIndex; }
    void setListIndex(int i); // the item's text becomes the text; raises Click when it changes
    QString text() const;
    void setText(const QString &text); // raises Change when the text differs

    // Width of the drop-down list in pixels; 0 keeps it as wide as the box.
    double dropDownWidth() const { return m_dropDownWidth; }
    void setDropDownWidth(double width);
    // The width the drop-down list needs to show its widest item whole.
    double itemsWidth() const;
    // The width of a field that draws each item of its list whole on one line, in its own font.
    double fieldWidthForItems() const;

    // How many lines the field may take for a chosen text that one line cannot show: the field
    // grows downwards by the lines it needs, up to this many (its height may hold more).
    int maxLines() const { return m_maxLines; }
    void setMaxLines(int lines);
    // The height of a field that holds that many lines of its smallest text.
    double heightForLines(int lines) const;

    std::function<void()> onClick;  // the user picked an item (also the same one again)
    std::function<void()> onChange; // the edit text changed by typing or by code
    // While onClick runs: whether the user picked the item that was chosen already, so that
    // neither the list index nor the text changed.
    bool repicked() const { return m_repicked; }
    // While onBeforeUserChange runs: whether the change asked about is a pick from the list,
    // rather than an edit of the text.
    bool picking() const { return m_picking; }
    std::function<void(int &keyAscii)> onKeyPress;
    std::function<void(int keyCode, int shift)> onKeyUp;

    void userPick(int i);
    void userType(const QString &text);
    void userKey(int keyCode, int shift = 0);

    // The chosen text as the field draws it: whole on one line, smaller (down to three quarters
    // of its size) when that shows it whole, whole on the lines the field has or may take, or
    // without words that every other item shares; while the user edits it, whole as typed.
    std::optional<DrawnText> drawnText() const override;
    // How the field would draw this text, were it chosen (in the field grown for it).
    DrawnText drawnTextFor(const QString &text) const;

protected:
    void applyFont() override;
    void applyGeometry() override;
    void sizeChanged() override;

private:
    friend class TextEditing;
    struct Field
    {
        DrawnText drawn;
        int growth = 0; // how far the field grows below its height for the lines drawn
    };
    Field fieldFor(const QString &text) const;
    // The width of the list's widest item in the designed font, in whole pixels.
    double widestItem() const;
    // The fonts the field draws its text in, largest first: the designed one, then smaller down
    // to three quarters of it (9 px at least). The list keeps the designed size.
    std::vector<QFont> fieldFonts() const;
    void syncWidget();
    // The field's font and text as drawn for the chosen text, and the height it grows to; a text
    // that does not hold on one line at the designed size shows whole as the tooltip; the list is
    // wide enough for its widest item, whatever drop-down width the program asked for.
    void fitHints();
    void editedByUser(const QString &text);
    void setUserEditing(bool editing);

    Style m_style;
    QStringList m_items;
    std::vector<qint32> m_data;
    int m_listIndex = -1;
    QString m_text;
    double m_dropDownWidth = 0;
    bool m_repicked = false;
    std::unique_ptr<TextEditing> m_editing;
    // The user is editing the field (a press in it, or a key that edits): it draws the text as it
    // is until the combo loses the focus or its text is set.
    bool m_userEditing = false;
    bool m_picking = false;
    std::optional<DrawnText> m_shown; // the chosen text as the field draws it when the user is not editing
    int m_maxLines = 1;
    int m_growth = 0;
};

// A click handler for the combo that runs only when the pick changed its choice.
inline std::function<void()> onNewChoice(const ComboBox &combo, std::function<void()> handler)
{
    return [&combo, handler = std::move(handler)] {
        if (!combo.repicked())
            handler();
    };
}

// Option buttons are exclusive among the option buttons of one container. Setting the value
// to true in code or by a user click on an unselected button clears the others and runs
// onClick before returning; a click on the selected button and setting false run nothing.
class OptionButton : public Control
{
public:
    OptionButton(Control *container, const QString &name, int index = -1);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    bool value() const { return m_value; }
    void setValue(bool value);
    int style() const { return m_style; } // 0 standard, 1 graphical
    void setStyle(int style);
    int alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    Picture picture() const { return m_picture; }
    void setPicture(const Picture &picture);

    std::function<void()> onClick;
    void clicked() override;
    std::optional<DrawnText> drawnText() const override;

private:
    QString m_caption;
    bool m_value = false;
    int m_style = 0;
    int m_alignment = AlignLeft;
    Picture m_picture;
};

class CheckBox : public Control
{
public:
    CheckBox(Control *container, const QString &name, int index = -1);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    int value() const { return m_value; } // 0 unchecked, 1 checked, 2 grayed
    void setValue(int value);              // raises Click when it changes

    std::function<void()> onClick;
    void clicked() override;
    std::optional<DrawnText> drawnText() const override;

private:
    QString m_caption;
    int m_value = 0;
};

class CommandButton : public Control
{
public:
    CommandButton(Control *container, const QString &name, int index = -1);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    int style() const { return m_style; } // 0 standard, 1 graphical
    void setStyle(int style);
    Picture picture() const { return m_picture; }
    void setPicture(const Picture &picture);
    Picture downPicture() const { return m_downPicture; }
    void setDownPicture(const Picture &picture);
    Picture disabledPicture() const { return m_disabledPicture; }
    void setDisabledPicture(const Picture &picture);

    std::function<void()> onClick;
    void clicked() override;
    std::optional<DrawnText> drawnText() const override;

private:
    // The picture the graphical style shows in place of the caption; null when none does.
    const Picture *shownFace() const;

    QString m_caption;
    int m_style = 0;
    Picture m_picture, m_downPicture, m_disabledPicture;
};

class Frame : public Control
{
public:
    Frame(Control *container, const QString &name, int index = -1);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    int borderStyle() const { return m_borderStyle; } // 0 none, 1 fixed single
    void setBorderStyle(int style);

    std::function<void()> onClick;
    void clicked() override;
    std::optional<DrawnText> drawnText() const override;

private:
    QString m_caption;
    int m_borderStyle = 1;
};

// A picture box draws its picture at its own size from the top-left corner and can hold
// controls. Drawing on it (the report pages) goes to its picture through image().
class PictureBox : public Control
{
public:
    PictureBox(Control *container, const QString &name, int index = -1);

    Picture picture() const { return m_picture; }
    void setPicture(const Picture &picture);
    QImage &image() { return m_picture.image(); }
    void refresh();
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

    std::function<void()> onClick;
    void clicked() override;

private:
    Picture m_picture;
    bool m_autoSize = false;
    int m_borderStyle = 1;
};

// An image without a border. Without Stretch it takes the size of the picture it is given;
// with Stretch the picture fills the control.
class Image : public Control
{
public:
    Image(Control *container, const QString &name, int index = -1);

    Picture picture() const { return m_picture; }
    void setPicture(const Picture &picture);
    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);
    // An image drawn as a button works as one from the keyboard too: it takes the focus by Tab,
    // and Space or Enter clicks it.
    void setKeyboardButton(bool button);

    std::function<void()> onClick;
    void clicked() override;

private:
    Picture m_picture;
    bool m_stretch = false;
};

class VScrollBar : public Control
{
public:
    VScrollBar(Control *container, const QString &name, int index = -1);

    int min() const { return m_min; }
    void setMin(int v);
    int max() const { return m_max; }
    void setMax(int v);
    int value() const { return m_value; }
    void setValue(int v); // raises Change when it changes
    int smallChange() const { return m_small; }
    void setSmallChange(int v);
    int largeChange() const { return m_large; }
    void setLargeChange(int v);

    std::function<void()> onChange;
    std::function<void()> onScroll;

    void userSetValue(int v);
    // The mouse wheel over the area (a list this bar scrolls) and over its controls moves the bar,
    // as the wheel over the bar itself does.
    void takeWheelOver(Control &area);

private:
    void sync();
    int m_min = 0, m_max = 32767, m_value = 0, m_small = 1, m_large = 1;
};

class Timer : public Control
{
public:
    Timer(Control *container, const QString &name, int index = -1);
    ~Timer() override;

    int interval() const { return m_interval; }
    void setInterval(int ms);
    void setEnabled(bool enabled) override;

    std::function<void()> onTimer;
    void fire(); // one tick, as the timer would

private:
    void restart();
    QTimer *m_timer;
    int m_interval = 0;
};

class Line : public Control
{
public:
    Line(Control *container, const QString &name, int index = -1);

    double x1() const { return m_x1; }
    double y1() const { return m_y1; }
    double x2() const { return m_x2; }
    double y2() const { return m_y2; }
    void setPoints(double x1, double y1, double x2, double y2);
    void setX1(double v) { setPoints(v, m_y1, m_x2, m_y2); }
    void setY1(double v) { setPoints(m_x1, v, m_x2, m_y2); }
    void setX2(double v) { setPoints(m_x1, m_y1, v, m_y2); }
    void setY2(double v) { setPoints(m_x1, m_y1, m_x2, v); }
    QRgb borderColor() const { return m_color; }
    void setBorderColor(QRgb color);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);

private:
    double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    QRgb m_color = qRgb(0, 0, 0);
    int m_borderWidth = 1;
};

// A tab bar over sibling frames. Tabs are numbered from 1.
class TabStrip : public Control
{
public:
    TabStrip(Control *container, const QString &name, int index = -1);

    int tabCount() const { return int(m_captions.size()); }
    void addTab(const QString &caption);
    void setTabCount(int count); // adds numbered tabs or removes the last ones
    QString tabCaption(int tab) const;
    void setTabCaption(int tab, const QString &caption);
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int tab); // raises Click when it changes

    std::function<void()> onClick;
    // Raises Click, also on the selected tab; false when the input was refused (UserInput).
    bool userSelect(int tab);

private:
    void sync();
    QStringList m_captions;
    int m_selected = 0;
    int m_refusedTab = 0; // a click refused: the bar moving there is undone
};

// The image option button: faces for unselected (0), selected (1) and disabled (2).
// Setting the value in code raises nothing; a user click at 0 or 1 sets 1 and raises Click
// (also when already 1); a click at 2 only beeps.
class ImageOption : public Control
{
public:
    ImageOption(Control *container, const QString &name, int index = -1);

    int value() const { return m_value; }
    void setValue(int value);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QString toolTipTexto() const { return toolTipText(); }
    void setToolTipTexto(const QString &text) { setToolTipText(text); }
    Picture picture() const { return m_picture; }
    void setPicture(const Picture &picture);
    Picture downPicture() const { return m_downPicture; }
    void setDownPicture(const Picture &picture);
    Picture disabledPicture() const { return m_disabledPicture; }
    void setDisabledPicture(const Picture &picture);
    // The face on show and the back colour, as drawn.
    Picture currentFace() const;
    QRgb faceColor() const { return m_faceColor; }

    std::function<void()> onClick;
    void clicked() override;
    void inputRefused() const override; // a click at 2 only beeps
    // While onClick runs: whether the user clicked the button at 1, already selected.
    bool reclicked() const { return m_reclicked; }
    std::optional<DrawnText> drawnText() const override;

private:
    void refresh();
    int m_value = 0;
    bool m_reclicked = false;
    int m_face = 0; // the face shown: follows 0, 1, 2 only
    QRgb m_faceColor;
    QString m_caption = QStringLiteral("Caption");
    Picture m_picture, m_downPicture, m_disabledPicture;
};

} // namespace ui
