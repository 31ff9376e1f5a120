/*
 * Does the editing of a one-line text field itself and leaves a QLineEdit only to show the result.
 * Keys reach the same press and release pair from the event filter or from typeText and typeKey.
 * The text lives behind the hooks: a change is worked out as a whole new string and goes through
 * commit, which asks the owner, calls the edited hook and places the caret. Anchor and caret are
 * kept here and pushed to the view; mouse selections are copied back.
 */
#include "platform/ui/textediting.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/userinput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <utility>

namespace ui {

// Letters and digits have the same value in both code sets; function keys count from 112, so F5 is
// 112 + 4 = 116. A key with no entry gives 0, and keyDown still runs.
int vbKeyCode(const QKeyEvent *e)
{
    const int k = e->key();
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return k;
    switch (k) {
    case Qt::Key_Backspace: return key::Backspace;
    case Qt::Key_Tab: return key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return key::Enter;
    case Qt::Key_Escape: return key::Escape;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return key::End;
    case Qt::Key_Home: return key::Home;
    case Qt::Key_Left: return key::Left;
    case Qt::Key_Up: return key::Up;
    case Qt::Key_Right: return key::Right;
    case Qt::Key_Down: return key::Down;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return key::Delete;
    case Qt::Key_Shift: return key::Shift;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Period: return 190;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Minus: return 189;
    default:
        if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
            return 112 + (k - Qt::Key_F1);
        return 0;
    }
}

namespace {

// A sign without a key here, such as é, gives Key_unknown: keyDown then gets 0, yet the sign is
// typed, because edit takes it from the event's text.
Qt::Key qtKeyFor(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    if ((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9'))
        return Qt::Key(u);
    switch (u) {
    case u'.': return Qt::Key_Period;
    case u',': return Qt::Key_Comma;
    case u'-': return Qt::Key_Minus;
    case u' ': return Qt::Key_Space;
    default: return Qt::Key_unknown;
    }
}

Qt::Key qtKeyForVb(int vbKey)
{
    switch (vbKey) {
    case key::Backspace: return Qt::Key_Backspace;
    case key::Tab: return Qt::Key_Tab;
    case key::Enter: return Qt::Key_Return;
    case key::Escape: return Qt::Key_Escape;
    case key::End: return Qt::Key_End;
    case key::Home: return Qt::Key_Home;
    case key::Left: return Qt::Key_Left;
    case key::Up: return Qt::Key_Up;
    case key::Right: return Qt::Key_Right;
    case key::Down: return Qt::Key_Down;
    case key::Delete: return Qt::Key_Delete;
    case key::Shift: return Qt::Key_Shift;
    case key::F1: return Qt::Key_F1;
    default:
        if ((vbKey >= 'A' && vbKey <= 'Z') || (vbKey >= '0' && vbKey <= '9'))
            return Qt::Key(vbKey);
        return Qt::Key_unknown;
    }
}

// The C0 and C1 control characters and DEL: a key may carry one (Delete sends DEL, Ctrl+A
// sends 1), a paste may hold some, and no box takes any.
bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control;
}

// A pasted text as a one-line box takes it: each line break or tab a blank, no other control.
QString oneLine(const QString &text)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            continue; // CR LF is one break
        // Tested before isControl, since tabs and line breaks are control characters too and would
        // otherwise vanish: a, CR LF, b, tab, c becomes "a b c".
        const bool blank = c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85)
                           || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
        if (blank)
            line += u' ';
        else if (!isControl(c))
            line += c;
    }
    return line;
}

// Word moves stop where a run of letters and digits, of other signs, or of blanks begins.
int charClass(QChar c)
{
    if (c.isSpace())
        return 0;
    return c.isLetterOrNumber() || c == u'_' ? 1 : 2;
}

// Keys the field leaves to its window or its combo box: focus moves, the list keys, the
// function keys and the modifier keys on their own.
bool passesOn(const QKeyEvent *e)
{
    const int k = e->key();
    if (k >= Qt::Key_F1 && k <= Qt::Key_F35)
        return true;
    switch (k) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

} // namespace

// The view may be null; editing then works on the hooks' text alone. The text and edited hooks are
// called without a test, so they must be set.
TextEditing::TextEditing(const Control &owner, QLineEdit *view, Hooks hooks)
    : m_owner(owner)
    , m_view(view)
    , m_hooks(std::move(hooks))
{
    if (m_view) {
        m_view->installEventFilter(this);
        // The field's own menu, drag and drop and input methods would change its text without
        // passing commit, so they are turned off.
        m_view->setContextMenuPolicy(Qt::NoContextMenu);
        m_view->setDragEnabled(false);
        m_view->setAcceptDrops(false);
        m_view->setAttribute(Qt::WA_InputMethodEnabled, false);
        // Selections made with the mouse.
        QObject::connect(m_view, &QLineEdit::selectionChanged, this, [this] { takeViewSelection(); });
        QObject::connect(m_view, &QLineEdit::cursorPositionChanged, this, [this] { takeViewSelection(); });
        // Every edit goes through the layer; one that reached the field some other way is undone.
        QObject::connect(m_view, &QLineEdit::textEdited, this, [this] { reshow(); });
    }
}

// Needs a view, which its callers make sure of. Setting the text moves the field's cursor, so
// signals are blocked to keep takeViewSelection from overwriting the anchor and caret restored
// below.
void TextEditing::reshow()
{
    const QString shown = m_hooks.shown ? m_hooks.shown() : m_hooks.text();
    if (m_view->text() != shown) {
        const QSignalBlocker block(m_view);
        m_view->setText(shown);
    }
    setSelection(m_anchor, m_caret);
}

// The cursor sits at one end of the selection and the anchor is the other: for a selection from 2
// to 5, a cursor at 2 gives anchor 5, a cursor at 5 gives anchor 2.
void TextEditing::takeViewSelection()
{
    const int caret = m_view->cursorPosition();
    m_caret = caret;
    m_anchor = caret;
    if (m_view->hasSelectedText()) {
        const int start = m_view->selectionStart();
        m_anchor = caret == start ? start + m_view->selectionLength() : start;
    }
}

// The ends are clamped at each read because the text is held behind the hooks and may have become
// shorter: anchor 8 and caret 3 in a text of 5 give start 3 and length 2.
int TextEditing::selStart() const
{
    const int size = int(m_hooks.text().size());
    return std::min(std::clamp(m_anchor, 0, size), std::clamp(m_caret, 0, size));
}

int TextEditing::selLength() const
{
    const int size = int(m_hooks.text().size());
    return std::abs(std::clamp(m_anchor, 0, size) - std::clamp(m_caret, 0, size));
}

void TextEditing::select(int start, int length)
{
    const int size = int(m_hooks.text().size());
    start = std::clamp(start, 0, size);
    setSelection(start, start + std::clamp(length, 0, size - start));
}

void TextEditing::setSelection(int anchor, int caret)
{
    const int size = int(m_hooks.text().size());
    m_anchor = std::clamp(anchor, 0, size);
    m_caret = std::clamp(caret, 0, size);
    if (m_view) {
        const QSignalBlocker block(m_view);
        // A backward selection needs a negative length to leave the cursor at its left end: anchor
        // 5 and caret 2 become setSelection(5, -3).
        if (m_anchor != m_caret)
            m_view->setSelection(m_anchor, m_caret - m_anchor);
        else
            m_view->setCursorPosition(m_caret);
    }
}

// Callers may pass -1 or one past the end; setSelection clamps it, so an arrow key at either edge
// stays put.
void TextEditing::moveCaret(int to, bool extend)
{
    setSelection(extend ? m_anchor : to, to);
}

// Skips the blanks to the left, then the whole run before them: in "foo bar" position 7 goes to 4,
// and 4 goes to 0.
int TextEditing::wordLeft(int from) const
{
    const QString text = m_hooks.text();
    int i = std::clamp(from, 0, int(text.size()));
    while (i > 0 && charClass(text.at(i - 1)) == 0)
        --i;
    const int kind = i > 0 ? charClass(text.at(i - 1)) : 0;
    while (i > 0 && charClass(text.at(i - 1)) == kind)
        --i;
    return i;
}

int TextEditing::wordRight(int from) const
{
    const QString text = m_hooks.text();
    const int size = int(text.size());
    int i = std::clamp(from, 0, size);
    const int kind = i < size ? charClass(text.at(i)) : 0;
    while (kind != 0 && i < size && charClass(text.at(i)) == kind)
        ++i;
    while (i < size && charClass(text.at(i)) == 0)
        ++i;
    return i;
}

// The one way a new text reaches the edited hook. An unchanged text skips the owner's check and
// the hook but still moves the caret, which select clamps to the text the hook left.
void TextEditing::commit(const QString &text, int cursor)
{
    if (text != m_hooks.text()) {
        if (!m_owner.userMayChange()) {
            if (m_view)
                reshow(); // the field shows the text kept
            return;
        }
        try {
            m_hooks.edited(text);
        } catch (...) {
            select(cursor, 0); // the text is in: so is the caret, whatever its handler met
            throw;
        }
    }
    select(cursor, 0);
}

void TextEditing::copySelection() const
{
    QClipboard *clip = QGuiApplication::clipboard();
    if (clip && selLength() > 0)
        clip->setText(m_hooks.text().mid(selStart(), selLength()));
}

void TextEditing::replaceSelection(const QString &insert)
{
    QString text = m_hooks.text();
    const int start = selStart();
    const int length = selLength();
    QString piece = insert;
    if (maxLength > 0) {
        // The selected part makes room for the new one: with maxLength 5 and four characters, one
        // of them selected, room is 5 - (4 - 1) = 2, so "xyz" goes in as "xy".
        const int room = maxLength - (int(text.size()) - length);
        // A full box keeps its selection; an empty piece is a deletion and goes on even when the
        // text is over the limit.
        if (room <= 0 && !piece.isEmpty())
            return;
        piece.truncate(std::max(0, room));
    }
    text.replace(start, length, piece);
    commit(text, start + int(piece.size()));
}

// The UserInput object lives until edit returns, so the hooks run within this key's input. A press
// refused the focus is consumed, and the flag makes its release be skipped too.
bool TextEditing::keyPress(QKeyEvent *e)
{
    UserInput input(m_owner);
    m_pressRefused = !input.takeFocus();
    m_pressInput = UserInput::current();
    return m_pressRefused || edit(e);
}

// True means the key is finished here, false that it goes on to the field. keyDown runs first, for
// shortcuts and locked boxes too.
bool TextEditing::edit(QKeyEvent *e)
{
    int code = vbKeyCode(e);
    const int shift = vbShiftState(e->modifiers());
    if (m_hooks.keyDown)
        m_hooks.keyDown(code, shift);
    if (e->matches(QKeySequence::Paste)) {
        const QClipboard *clip = QGuiApplication::clipboard();
        paste(clip ? clip->text() : QString());
        return true;
    }
    if (e->matches(QKeySequence::Cut)) {
        if (!locked && selLength() > 0) {
            copySelection();
            replaceSelection(QString());
        }
        return true;
    }
    if (e->matches(QKeySequence::Copy)) {
        copySelection();
        return true;
    }
    if (e->matches(QKeySequence::SelectAll)) {
        setSelection(0, int(m_hooks.text().size()));
        return true;
    }
    // The field's own undo history would bypass commit, so these keys are swallowed.
    if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo))
        return true;
    // Tab and Shift+Tab ask the leaving hook, which holds the focus by returning false; with Ctrl,
    // Alt or Meta down it is not asked.
    const bool tab = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
    if (tab && m_hooks.leaving && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        && !m_hooks.leaving())
        return true; // the focus stays
    if (passesOn(e))
        return false;

    const bool commandKey = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    int ascii = 0;
    switch (e->key()) {
    case Qt::Key_Backspace:
        if (!commandKey)
            ascii = key::Backspace;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter: ascii = key::Enter; break;
    case Qt::Key_Escape: ascii = key::Escape; break;
    default:
        // A key's text is typed unless it is a control: Delete's DEL goes to its branch below. A
        // character beyond 16 bits (an emoji) is taken whole, never half of its surrogate pair.
        if (!e->text().isEmpty() && !isControl(e->text().at(0)) && !commandKey)
            ascii = int(e->text().toUcs4().value(0));
    }
    if (ascii != 0) {
        if (m_hooks.keyPress)
            m_hooks.keyPress(ascii);
        // The hook can turn the code to 0, which drops the key; a locked box still runs the hook
        // but takes no text.
        if (ascii == 0 || locked)
            return true;
        if (ascii == key::Backspace) {
            // Without a selection the character before the caret is selected, so one path serves
            // both cases; at position 0 nothing is selected and the text stays as it is.
            if (selLength() == 0 && selStart() > 0)
                select(selStart() - 1, 1);
            replaceSelection(QString());
        } else if (ascii > 0xFFFF || !isControl(QChar(char16_t(ascii)))) {
            // Codes past 0xFFFF skip the control test, as cutting them to 16 bits could fake a
            // control: 0x1000D would become 0x000D. Enter and Escape, being controls, type
            // nothing.
            const char32_t typed = char32_t(ascii);
            replaceSelection(QString::fromUcs4(&typed, 1));
        }
        return true;
    }
    switch (e->key()) {
    case Qt::Key_Delete:
        if (!locked && !commandKey) {
            if (selLength() == 0 && selStart() < m_hooks.text().size())
                select(selStart(), 1);
            replaceSelection(QString());
        }
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End: {
        // Shift extends the selection from its anchor; Ctrl moves by words.
        const bool extend = e->modifiers() & Qt::ShiftModifier;
        const bool byWord = e->modifiers() & Qt::ControlModifier;
        // An arrow without Shift or Ctrl drops a selection to its edge: with 1 to 4 selected, Left
        // goes to 1 and Right to 4, not one further.
        const bool collapse = !extend && !byWord && selLength() > 0;
        int to = 0;
        if (e->key() == Qt::Key_Left)
            to = byWord ? wordLeft(m_caret) : collapse ? selStart() : m_caret - 1;
        else if (e->key() == Qt::Key_Right)
            to = byWord ? wordRight(m_caret) : collapse ? selStart() + selLength() : m_caret + 1;
        else if (e->key() == Qt::Key_End)
            to = int(m_hooks.text().size());
        moveCaret(to, extend);
        return true;
    }
    default:
        // Any other key would edit the field behind the program's back.
        return true;
    }
}

// Auto-repeat releases leave before the flag is cleared, so a held key runs keyUp once, at its
// real release. The input number kept at the press is used once, then reset to 0.
void TextEditing::keyRelease(QKeyEvent *e)
{
    if (e->isAutoRepeat())
        return;
    if (std::exchange(m_pressRefused, false))
        return;
    if (const UserInput input(m_owner, std::exchange(m_pressInput, 0)); m_hooks.keyUp)
        m_hooks.keyUp(vbKeyCode(e), vbShiftState(e->modifiers()));
}

// The hook gets the text already made one line, and runs for a locked box too; only after it is an
// empty text or a locked box turned away.
void TextEditing::paste(QString text)
{
    UserInput input(m_owner);
    if (!input.takeFocus())
        return;
    text = oneLine(text);
    if (m_hooks.paste)
        m_hooks.paste(text);
    if (text.isEmpty() || locked)
        return;
    replaceSelection(text);
}

// The events go straight to keyPress and keyRelease, so no view is needed. Capitals carry no Shift
// modifier.
void TextEditing::typeText(const QString &text)
{
    // One key a sign, as a keyboard gives it: a sign past U+FFFF comes whole, both its units in one event.
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype units = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QChar c = text[i];
        const QString sign = text.sliced(i, units);
        i += units;
        QKeyEvent press(QEvent::KeyPress, qtKeyFor(c), Qt::NoModifier, sign);
        keyPress(&press);
        QKeyEvent release(QEvent::KeyRelease, qtKeyFor(c), Qt::NoModifier, sign);
        keyRelease(&release);
    }
}

// In shift, 1 is Shift, 2 Ctrl and 4 Alt. Ctrl wins over Shift for letters: Ctrl+C gives 'C' - 'A'
// + 1 = 3, a control that edit does not type.
QString keyText(int vbKey, int shift)
{
    switch (vbKey) {
    case key::Backspace: return QStringLiteral("\b");
    case key::Tab: return shift & 1 ? QString() : QStringLiteral("\t"); // Shift+Tab is Backtab, with none
    case key::Enter: return QStringLiteral("\r");
    case key::Escape: return QString(QChar(0x1b));
    case key::Delete: return QString(QChar(0x7f));
    default: break;
    }
    if (vbKey >= 'A' && vbKey <= 'Z') {
        if (shift & 2)
            return QString(QChar(char16_t(vbKey - 'A' + 1))); // Ctrl+A is 1
        return QString(QChar(char16_t(shift & 1 ? vbKey : vbKey - 'A' + 'a')));
    }
    if (vbKey >= '0' && vbKey <= '9')
        return QString(QChar(char16_t(vbKey)));
    return {};
}

void TextEditing::typeKey(int vbKey, int shift)
{
    const Qt::Key k = vbKey == key::Tab && (shift & 1) ? Qt::Key_Backtab : qtKeyForVb(vbKey);
    const QString text = keyText(vbKey, shift);
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, shift & 1);
    modifiers.setFlag(Qt::ControlModifier, shift & 2);
    modifiers.setFlag(Qt::AltModifier, shift & 4);
    // The Shift key itself goes down with Shift held, and comes up with it let go.
    QKeyEvent press(QEvent::KeyPress, k, modifiers | (vbKey == key::Shift ? Qt::ShiftModifier : Qt::NoModifier), text);
    // The result is dropped: a key that edit would pass on, such as Tab, goes no further here.
    keyPress(&press);
    QKeyEvent release(QEvent::KeyRelease, k, modifiers, text);
    keyRelease(&release);
}

bool TextEditing::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the selection: as a paste of the layer, where it is released.
        auto *e = static_cast<QMouseEvent *>(event);
        if (watched != m_view)
            return false;
        if (e->button() != Qt::MiddleButton) {
            // A press brings the focus into the field: the box that had it lets it go first.
            Form *window = m_owner.form();
            // A refused move swallows the press, so the field's cursor stays where it was.
            return event->type() == QEvent::MouseButtonPress && window && !window->moveFocus(m_owner);
        }
        if (event->type() == QEvent::MouseButtonRelease && m_view->rect().contains(e->position().toPoint())) {
            const QClipboard *clip = QGuiApplication::clipboard();
            if (clip && clip->supportsSelection() && !locked) {
                const QString text = clip->text(QClipboard::Selection);
                if (!text.isEmpty()) {
                    // Placing the caret first makes the text land under the pointer instead of
                    // replacing the old selection.
                    select(m_view->cursorPositionAt(e->position().toPoint()), 0);
                    paste(text);
                }
            }
        }
        return true;
    }
    case QEvent::KeyPress:
        return keyPress(static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease:
        // Taken here, so that it does not reach a combo box around the field a second time.
        keyRelease(static_cast<QKeyEvent *>(event));
        return true;
    case QEvent::InputMethod:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace ui
