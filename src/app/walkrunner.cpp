/*
 * Plays a walk, a text of one command a line, against a freshly started program and records what
 * does not come out as written. The whole text is loaded first; then each line is taken in turn
 * and carried out as a user action, a change to the catalogue, a queued answer or a comparison. A
 * modal window without a queued answer runs the following lines from inside the line that opened
 * it, so the position and the abort flag are shared between nested levels. Answers for windows and
 * save dialogs must therefore be queued before the line that needs them. A line that cannot be
 * carried out stops the walk, while a failed comparison is only recorded.
 */
#include "app/walkrunner.h"

#include "app/otherprogram.h"
#include "platform/db/database.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/useractions.h"
#include "shell/context.h"
#include "shell/shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <deque>
#include <optional>

namespace walk {

namespace {

// The reverse of unquote(): what a failure message prints between quotes can be pasted into a walk
// as the expected text. A tab comes out as \t, and a backslash is doubled so that it is not read
// back as the start of an escape.
QString escape(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"': out += QStringLiteral("\\\""); break;
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        default: out += c;
        }
    }
    return out;
}

// Texts get quotes and numbers do not, so a message tells the text "5" from the number 5. An
// invalid value prints as (nada), which differs from the empty text, printed as "".
QString show(const QVariant &v)
{
    if (!v.isValid())
        return QStringLiteral("(nada)");
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.typeId() == QMetaType::QString)
        return QLatin1Char('"') + escape(v.toString()) + QLatin1Char('"');
    return v.toString();
}

// Bool counts as a number here, which lets matches() accept 1 for true and 0 for false.
bool isNumeric(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// Compares an actual value with the expectation as written: true/false, a number, a quoted text.
bool matches(const QVariant &actual, const QString &expected)
{
    bool quoted = false;
    const QString text = unquote(expected, &quoted);
    // A quoted expectation compares the value's text exactly, case included; the number 5 matches
    // "5", but a boolean never matches a quoted "true".
    if (quoted)
        return actual.typeId() != QMetaType::Bool && actual.isValid() && actual.toString() == text;
    // Unquoted true or false also fits numbers by being zero or not, so a value of 2 matches true.
    // A text value fails here, even one that spells true.
    if (text == QLatin1String("true") || text == QLatin1String("false")) {
        const bool want = text == QLatin1String("true");
        if (actual.typeId() == QMetaType::Bool)
            return actual.toBool() == want;
        if (isNumeric(actual))
            return (actual.toDouble() != 0) == want;
        return false;
    }
    // Whatever else is unquoted has to read as a number; a bare word matches nothing, so expected
    // texts need their quotes.
    bool ok = false;
    const double want = text.toDouble(&ok);
    if (!ok || !actual.isValid())
        return false;
    if (isNumeric(actual))
        return std::abs(actual.toDouble() - want) < 1e-9;
    // A text holding a number is compared by value: "007" matches 7, and would differ only if the
    // expectation were quoted.
    bool okActual = false;
    const double got = actual.toString().toDouble(&okActual);
    return okActual && std::abs(got - want) < 1e-9;
}

// The files an export saved as `name` wrote in the folder: its pages NAME1.ext, NAME2.ext, … of a
// bitmap export, or the file itself.
QStringList exportFiles(const QDir &folder, const QString &name)
{
    // For "plan.png" the base is "plan" and the extension ".png", giving plan1.png, plan2.png and
    // so on; a name without an extension gives plan1, plan2.
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString ext = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QStringList files;
    // Pages are counted from 1 up to the first gap: with plan1.png and plan3.png there, only
    // plan1.png is listed.
    for (int page = 1; folder.exists(base + QString::number(page) + ext); ++page)
        files << base + QString::number(page) + ext;
    // The plain name is looked for only when there is no page 1, so numbered pages win when both
    // exist.
    if (files.isEmpty() && folder.exists(name))
        files << name;
    return files;
}

// `other` when the export saved as `name` wrote the same files, byte for byte, as the one saved as
// `other`; otherwise what differs.
QString sameExport(const QDir &folder, const QString &name, const QString &other)
{
    const QStringList mine = exportFiles(folder, name);
    const QStringList theirs = exportFiles(folder, other);
    // Having no files counts as a difference; otherwise two exports that wrote nothing would pass
    // as the same. Equal counts also make theirs[i] valid in the loop below.
    if (mine.isEmpty() || mine.size() != theirs.size())
        return QStringLiteral("%1 archivos frente a %2").arg(mine.size()).arg(theirs.size());
    for (qsizetype i = 0; i < mine.size(); ++i) {
        QFile a(folder.filePath(mine[i]));
        QFile b(folder.filePath(theirs[i]));
        if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.readAll() != b.readAll())
            return QStringLiteral("%1 distinto de %2").arg(mine[i], theirs[i]);
    }
    // The caller compares this with the name on the right of the "=", so returning that same name
    // is what makes the expectation pass, and any message returned above makes it fail and is
    // printed as the value got.
    return other;
}

// What the last export stamped at (x, y) of its first page drawn over a picture, from
// `"PICTURE" X Y`: the text ("" for nothing there; several joined by " | "); nothing when the
// line is not written so.
std::optional<QString> stampedAt(const reports::ExportState &report, const QString &where)
{
    // Takes a line such as "map.bmp" 120 45: the quotes are required, and both coordinates are
    // whole numbers without a sign.
    static const QRegularExpression form(QStringLiteral("^(\"[^\"]*\")\\s+(\\d+)\\s+(\\d+)$"));
    const QRegularExpressionMatch m = form.match(where);
    if (!m.hasMatch())
        return std::nullopt;
    const QString picture = unquote(m.captured(1));
    // The page index found among the pictures is used for the stamps as well, so both lists have
    // to run in the same page order; the size check below covers a page that has no entry for
    // stamps.
    const qsizetype page = report.pictures.indexOf(picture);
    if (page < 0 || size_t(page) >= report.stamped.size())
        return QStringLiteral("(ninguna página sobre %1)").arg(picture);
    QStringList texts;
    // Coordinates must be equal, not near: a text at (120, 46) is not found when asking for (120,
    // 45).
    for (const reports::ExportState::Stamped &s : report.stamped[size_t(page)])
        if (s.x == m.captured(2).toInt() && s.y == m.captured(3).toInt())
            texts << s.text;
    return texts.join(QStringLiteral(" | "));
}

// Reads a property by its name in any case. Position, size, visible and enabled are answered for
// every kind; the rest depends on the kind, and an unsupported pair gives nullopt, which execute()
// reports as an error in the walk. A new kind or property has to be added here before a walk can
// check it.
std::optional<QVariant> property(ui::Control &c, const QString &prop)
{
    const QString p = prop.toLower();
    using ui::Kind;
    if (p == QLatin1String("visible"))
        return QVariant(c.visible());
    if (p == QLatin1String("enabled"))
        return QVariant(c.enabled());
    if (p == QLatin1String("left"))
        return QVariant(c.left());
    if (p == QLatin1String("top"))
        return QVariant(c.top());
    if (p == QLatin1String("width"))
        return QVariant(c.width());
    if (p == QLatin1String("height"))
        return QVariant(c.height());
    // The casts below rely on kind() telling the control's real class, since static_cast checks
    // nothing at run time.
    switch (c.kind()) {
    case Kind::Label:
        if (p == QLatin1String("caption"))
            return QVariant(static_cast<ui::Label &>(c).caption());
        break;
    case Kind::TextBox:
        if (p == QLatin1String("text"))
            return QVariant(static_cast<ui::TextBox &>(c).text());
        break;
    case Kind::ComboBox: {
        auto &combo = static_cast<ui::ComboBox &>(c);
        if (p == QLatin1String("text"))
            return QVariant(combo.text());
        if (p == QLatin1String("listindex"))
            return QVariant(combo.listIndex());
        if (p == QLatin1String("listcount"))
            return QVariant(combo.listCount());
        break;
    }
    case Kind::OptionButton:
        if (p == QLatin1String("value"))
            return QVariant(static_cast<ui::OptionButton &>(c).value());
        if (p == QLatin1String("caption"))
            return QVariant(static_cast<ui::OptionButton &>(c).caption());
        break;
    case Kind::CheckBox:
        if (p == QLatin1String("value"))
            return QVariant(static_cast<ui::CheckBox &>(c).value());
        if (p == QLatin1String("caption"))
            return QVariant(static_cast<ui::CheckBox &>(c).caption());
        break;
    case Kind::CommandButton:
        if (p == QLatin1String("caption"))
            return QVariant(static_cast<ui::CommandButton &>(c).caption());
        break;
    case Kind::Frame:
        if (p == QLatin1String("caption"))
            return QVariant(static_cast<ui::Frame &>(c).caption());
        break;
    case Kind::ImageOption:
        if (p == QLatin1String("value"))
            return QVariant(static_cast<ui::ImageOption &>(c).value());
        if (p == QLatin1String("caption"))
            return QVariant(static_cast<ui::ImageOption &>(c).caption());
        break;
    case Kind::VScrollBar:
        if (p == QLatin1String("value"))
            return QVariant(static_cast<ui::VScrollBar &>(c).value());
        break;
    case Kind::TabStrip:
        // Both names give the index of the selected tab, not the tab itself.
        if (p == QLatin1String("value") || p == QLatin1String("selecteditem"))
            return QVariant(static_cast<ui::TabStrip &>(c).selectedIndex());
        break;
    case Kind::Form:
        if (p == QLatin1String("caption"))
            return QVariant(static_cast<ui::Form &>(c).caption());
        break;
    default:
        break;
    }
    return std::nullopt;
}

// The state of one walk, from its text to its result. Nothing is reset after run(), so an object
// serves for a single run.
class Runner
{
public:
    Runner(const QString &path, const Observer &observer)
        : m_path(path)
        , m_observer(observer)
    {
    }

    Result run();

private:
    struct Line
    {
        // The line's place in the file, counting blank lines and remarks, for use in messages; it
        // is not an index into m_lines.
        int number;
        QString text;
    };

    // Records and prints a failure but does not stop anything: the caller decides that by
    // returning false or setting m_aborted.
    void fail(int line, const QString &message);
    bool step(); // runs the next line; false stops the walk
    bool execute(const Line &line);
    ui::Control *resolve(const QString &ref, int line);
    void onModal(ui::Form &form);

    void observe()
    {
        if (m_observer && m_ctx)
            m_observer(*m_ctx, m_current);
    }

    QString m_path;
    Observer m_observer;
    std::vector<Line> m_lines;
    // Index of the next line to take, shared by the loop in run() and the loops in onModal(), so a
    // line run inside a window is not run again outside it.
    size_t m_next = 0;
    int m_current = 0;
    // Once set it is not cleared: every loop, nested ones included, ends at its next test.
    bool m_aborted = false;
    // Answers for modal windows, used in the order they were queued, one for each window.
    std::deque<QString> m_replies;
    std::deque<QString> m_saves; // answers to the save dialog: a name in m_folder, or empty
    QStringList m_opened;        // documents (their file names) and web addresses opened so far
    QTemporaryDir m_folder;      // the walk's own folder: save answers and the documents folder
    Result m_result;
    // Points at the context local to run(), and is null before and after it.
    AppContext *m_ctx = nullptr;
    // Created before the context in run() and destroyed with the Runner after it, so the program
    // works on the copied folder for the context's whole life.
    std::optional<OtherProgram> m_other; // for a walk with `catalogue` lines
};

void Runner::fail(int line, const QString &message)
{
    const QString text = QStringLiteral("%1:%2: %3").arg(m_path).arg(line).arg(message);
    m_result.passed = false;
    m_result.failures << text;
    std::fprintf(stdout, "%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

// Finds the one control a reference names, among all forms and without looking at whether they are
// visible. Null means the failure has already been reported, so callers just return false.
ui::Control *Runner::resolve(const QString &text, int line)
{
    const ControlRef ref = parseControlRef(text);
    if (!ref.valid) {
        fail(line, QStringLiteral("control mal escrito: %1").arg(text));
        return nullptr;
    }
    // All the finds are gathered instead of stopping at the first, since a name present in two
    // forms must be refused rather than settled by the order of the forms.
    std::vector<ui::Control *> found;
    for (ui::Form *form : ui::Form::allForms()) {
        if (!ref.form.isEmpty() && form->name().compare(ref.form, Qt::CaseInsensitive) != 0)
            continue;
        // A form can be named like a control: in "expect Form1.caption" the part before the last
        // dot is Form1 itself. The continue keeps a control of the same name inside that form from
        // making the reference ambiguous.
        if (ref.index < 0 && ref.name.compare(form->name(), Qt::CaseInsensitive) == 0) {
            found.push_back(form);
            continue;
        }
        if (ui::Control *c = form->find(ref.name, ref.index))
            found.push_back(c);
    }
    if (found.empty()) {
        fail(line, QStringLiteral("no existe el control %1").arg(text));
        return nullptr;
    }
    if (found.size() > 1) {
        fail(line, QStringLiteral("el control %1 es ambiguo: escriba Form1. o Form3. delante").arg(text));
        return nullptr;
    }
    return found.front();
}

// Runs while the line that opened the window is still inside execute(). A queued reply is used
// first, even for an interactive window; without one, an interactive window takes the next lines
// of the walk and another kind is a failure. The window is hidden on return in every case.
void Runner::onModal(ui::Form &form)
{
    // Kept because the lines run below move m_current, and the failures here belong to the line
    // that opened the window.
    const int openedAt = m_current;
    if (!m_replies.empty()) {
        const QString reply = m_replies.front();
        m_replies.pop_front();
        if (!form.applyReply(reply)) {
            fail(openedAt, QStringLiteral("la ventana %1 no admite la respuesta %2").arg(form.name(), reply));
            m_aborted = true;
        }
        // Applying the reply may already have closed the window; one that refused it is closed
        // here too.
        if (form.visible())
            form.hide();
        return;
    }
    if (!form.isInteractive()) {
        fail(openedAt, QStringLiteral("se abrió la ventana %1 sin respuesta preparada (reply)").arg(form.name()));
        m_aborted = true;
        form.hide();
        return;
    }
    // The user works in the window: the next lines run inside it until it closes.
    observe();
    // A line in here may open a further window, which nests another call of onModal(). The loop
    // ends when the window closes, the walk aborts or the lines run out, and the outer loop goes
    // on from wherever m_next has reached.
    while (form.visible() && !m_aborted && m_next < m_lines.size())
        step();
    // Still visible means that the lines ran out or the walk aborted; only the first is reported
    // here, as the abort has its own message.
    if (form.visible()) {
        if (!m_aborted)
            fail(openedAt, QStringLiteral("el recorrido terminó con la ventana %1 abierta").arg(form.name()));
        m_aborted = true;
        form.hide();
    }
}

bool Runner::step()
{
    // Moved on before the line runs: if the line opens a window, onModal() must find the following
    // line here, not this one again.
    const Line line = m_lines[m_next++];
    m_current = line.number;
    bool ok = false;
    // An error thrown by the program becomes a failure of this line, and ok stays false, which
    // stops the walk. An exception of a type not caught below goes on up to the caller.
    try {
        ok = execute(line);
    } catch (const db::Error &e) {
        fail(line.number, QStringLiteral("error de base de datos: %1").arg(e.message()));
    } catch (const ui::Error &e) {
        fail(line.number, QStringLiteral("error: %1").arg(e.message()));
    } catch (const std::exception &e) {
        fail(line.number, QStringLiteral("error: %1").arg(QString::fromUtf8(e.what())));
    }
    if (!ok)
        m_aborted = true;
    else
        observe();
    // Ending the program is fine on the last line only; with lines left it is a failure. Testing
    // m_aborted first avoids a second report from the outer line when this happened inside a
    // window.
    if (!m_aborted && m_ctx->programEnded && m_next < m_lines.size()) {
        fail(line.number, QStringLiteral("el programa terminó en esta línea"));
        m_aborted = true;
    }
    return !m_aborted;
}

// Carries out one line. False stops the walk and comes only after fail() has given the reason;
// true means go on.
bool Runner::execute(const Line &line)
{
    const QString text = line.text;
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    // The verb is read in any case, while the rest keeps its case, as it may be text to type or
    // compare.
    const QString verb = (space < 0 ? text : text.left(space)).toLower();
    const QString rest = space < 0 ? QString() : text.mid(space + 1).trimmed();

    // Cuts at the first space only: "Text1 hello world" gives "Text1" and "hello world". A control
    // reference holds no spaces, so the first one always ends it.
    auto split = [](const QString &s) -> std::pair<QString, QString> {
        const qsizetype sp = s.indexOf(QLatin1Char(' '));
        if (sp < 0)
            return {s, QString()};
        return {s.left(sp), s.mid(sp + 1)};
    };
    // User actions and catalogue changes answer with an empty text when done and the reason
    // otherwise; this turns that into the result of the line.
    auto act = [&](const QString &why) {
        if (why.isEmpty())
            return true;
        fail(line.number, QStringLiteral("no se puede hacer \"%1\": %2").arg(text, why));
        return false;
    };

    if (verb == QLatin1String("reply")) {
        // Only queued here; a reply written after the line that opens its window comes too late
        // for it.
        m_replies.push_back(unquote(rest));
        return true;
    }
    if (verb == QLatin1String("save")) {
        const QString name = unquote(rest);
        // The answer is a file directly in m_folder, which is where "expect files", "expect file"
        // and "expect same" look, so a name with a folder in it is refused.
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
            fail(line.number, QStringLiteral("save NOMBRE (un nombre de archivo sin carpeta) o save cancel"));
            return false;
        }
        // An empty answer stands for the dialog being cancelled.
        m_saves.push_back(name == QLatin1String("cancel") ? QString() : QDir(m_folder.path()).filePath(name));
        return true;
    }
    if (verb == QLatin1String("press")) {
        // Mouse down and up on the control, for controls that act on the release.
        ui::Control *c = resolve(rest, line.number);
        return c && act(ui::user::press(*c));
    }
    if (verb == QLatin1String("click")) {
        ui::Control *c = resolve(rest, line.number);
        return c && act(ui::user::click(*c));
    }
    if (verb == QLatin1String("type")) {
        const auto [ref, value] = split(rest);
        ui::Control *c = resolve(ref, line.number);
        // The value goes on as written: quotes and backslashes are not taken off, unlike in reply
        // and save.
        return c && act(ui::user::type(*c, value));
    }
    if (verb == QLatin1String("paste")) {
        const auto [ref, value] = split(rest);
        ui::Control *c = resolve(ref, line.number);
        return c && act(ui::user::paste(*c, value));
    }
    if (verb == QLatin1String("hover")) {
        ui::Control *c = resolve(rest, line.number);
        return c && act(ui::user::hover(*c));
    }
    if (verb == QLatin1String("leave")) {
        ui::Control *c = resolve(rest, line.number);
        return c && act(ui::user::leave(*c));
    }
    if (verb == QLatin1String("key")) {
        const auto [ref, name] = split(rest);
        ui::Control *c = resolve(ref, line.number);
        if (!c)
            return false;
        // "Shift+" in front holds Shift down: Shift+Home selects up to the start.
        QString keyName = name.trimmed();
        int shift = 0;
        if (keyName.startsWith(QLatin1String("shift+"), Qt::CaseInsensitive)) {
            shift = 1;
            keyName = keyName.mid(6);
        }
        const int code = ui::user::keyCodeFromName(keyName);
        // Zero is the sign for an unknown key name, so it cannot be sent as a key.
        if (code == 0) {
            fail(line.number, QStringLiteral("tecla desconocida: %1").arg(name));
            return false;
        }
        return act(ui::user::key(*c, code, shift));
    }
    if (verb == QLatin1String("pick")) {
        const auto [ref, item] = split(rest);
        ui::Control *c = resolve(ref, line.number);
        if (!c)
            return false;
        bool quoted = false;
        const QString itemText = unquote(item.trimmed(), &quoted);
        // Quotes choose by text and a bare number by number: pick Combo1 "3" looks for the item
        // reading 3, pick Combo1 3 passes the number 3.
        if (quoted)
            return act(ui::user::pick(*c, itemText));
        bool ok = false;
        const int n = item.trimmed().toInt(&ok);
        if (!ok) {
            fail(line.number, QStringLiteral("elemento mal escrito: %1").arg(item));
            return false;
        }
        return act(ui::user::pick(*c, n));
    }
    // A control and a whole number: the tab to select, the scroll bar's value, the wheel's notches.
    const auto withNumber = [&](const QString &what, const auto &action) {
        const auto [ref, number] = split(rest);
        ui::Control *c = resolve(ref, line.number);
        if (!c)
            return false;
        bool ok = false;
        const int n = number.trimmed().toInt(&ok);
        if (!ok) {
            fail(line.number, QStringLiteral("%1 mal escrito: %2").arg(what, number));
            return false;
        }
        return act(action(*c, n));
    };
    if (verb == QLatin1String("tab"))
        return withNumber(QStringLiteral("número de pestaña"), ui::user::selectTab);
    if (verb == QLatin1String("scroll"))
        return withNumber(QStringLiteral("valor"), ui::user::scroll);
    if (verb == QLatin1String("wheel"))
        return withNumber(QStringLiteral("número de pasos de la rueda"), ui::user::wheel);
    if (verb == QLatin1String("catalogue")) {
        if (!m_other || !OtherProgram::knows(rest)) {
            fail(line.number, QStringLiteral("catalogue lock, unlock, replace, empty, cut, delete o restore"));
            return false;
        }
        return act(m_other->act(rest));
    }
    if (verb == QLatin1String("expect")) {
        // The first "=" divides the line, so the expected text may contain more of them, as in
        // Label1.caption = "a=b".
        const qsizetype eq = rest.indexOf(QLatin1Char('='));
        if (eq < 0) {
            fail(line.number, QStringLiteral("falta \"=\" en la comprobación"));
            return false;
        }
        const QString lhs = rest.left(eq).trimmed();
        const QString expected = rest.mid(eq + 1).trimmed();
        std::optional<QVariant> actual;
        if (lhs.compare(QLatin1String("files"), Qt::CaseInsensitive) == 0) {
            // Counts every file in the walk's folder, so each page of an export adds one.
            actual = QVariant(int(QDir(m_folder.path()).entryList(QDir::Files).size()));
        } else if (lhs.compare(QLatin1String("pages"), Qt::CaseInsensitive) == 0) {
            actual = QVariant(int(m_ctx->report.pictures.size()));
        } else if (lhs.compare(QLatin1String("opened"), Qt::CaseInsensitive) == 0) {
            actual = QVariant(m_opened.join(QStringLiteral(", ")));
        } else if (lhs.compare(QLatin1String("sequence"), Qt::CaseInsensitive) == 0) {
            actual = QVariant(m_ctx->report.pictures.join(QStringLiteral(", ")));
        } else if (lhs.startsWith(QLatin1String("same "), Qt::CaseInsensitive)) {
            // The name on the right must be quoted, as in same "a.png" = "b.png": the value is a
            // text, and matches() accepts a bare word for none.
            actual = QVariant(sameExport(QDir(m_folder.path()), unquote(lhs.mid(5).trimmed()), unquote(expected)));
        } else if (lhs.startsWith(QLatin1String("stamped "), Qt::CaseInsensitive)) {
            const std::optional<QString> text = stampedAt(m_ctx->report, lhs.mid(8).trimmed());
            if (!text) {
                fail(line.number, QStringLiteral("comprobación mal escrita: stamped \"IMAGEN\" X Y"));
                return false;
            }
            actual = QVariant(*text);
        } else if (lhs.startsWith(QLatin1String("file "), Qt::CaseInsensitive)) {
            actual = QVariant(QFileInfo::exists(QDir(m_folder.path()).filePath(unquote(lhs.mid(5).trimmed()))));
        } else if (lhs.startsWith(QLatin1String("state "), Qt::CaseInsensitive)) {
            const ControlRef ref = parseControlRef(lhs.mid(6).trimmed());
            // Names a window shares with another are registered with the window in front.
            const QString name = ref.form.isEmpty() ? ref.name : ref.form + QLatin1Char('.') + ref.name;
            // The registry is asked for the name first, so that a missing value below can only be
            // blamed on the index.
            if (!ref.valid || !m_ctx->registry.contains(name)) {
                fail(line.number, QStringLiteral("valor de estado desconocido: %1").arg(lhs.mid(6).trimmed()));
                return false;
            }
            actual = m_ctx->registry.value(name, ref.index);
            if (!actual) {
                fail(line.number, QStringLiteral("índice fuera de rango: %1").arg(lhs.mid(6).trimmed()));
                return false;
            }
        } else {
            // The last dot sets off the property, since the control may carry its form:
            // Form3.List1(2).text asks for "text" of Form3.List1(2).
            const qsizetype dot = lhs.lastIndexOf(QLatin1Char('.'));
            if (dot < 0) {
                fail(line.number, QStringLiteral("falta la propiedad en %1").arg(lhs));
                return false;
            }
            ui::Control *c = resolve(lhs.left(dot), line.number);
            if (!c)
                return false;
            actual = property(*c, lhs.mid(dot + 1));
            if (!actual) {
                fail(line.number, QStringLiteral("%1 no tiene la propiedad %2").arg(c->displayName(), lhs.mid(dot + 1)));
                return false;
            }
        }
        if (!matches(*actual, expected))
            fail(line.number, QStringLiteral("expected %1 = %2, got %3").arg(lhs, expected, show(*actual)));
        return true; // a failed expectation does not stop the walk
    }
    fail(line.number, QStringLiteral("orden desconocida: %1").arg(verb));
    return false;
}

// Loads the walk, starts the program with its dialogs and opened documents diverted to this
// object, runs the lines and puts the hooks back. The order matters: the catalogue copy comes
// before the context, and the hooks before startUp().
Result Runner::run()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fail(0, QStringLiteral("no se puede leer el archivo"));
        return m_result;
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    int number = 0;
    while (!in.atEnd()) {
        // Counted before blank lines and remarks are skipped, so messages give the number an
        // editor shows.
        ++number;
        const QString raw = in.readLine();
        const QString trimmed = raw.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        m_lines.push_back({number, trimmed});
        // Found while loading, because the copy has to be the program folder before the program
        // starts; later catalogue lines share the one made here.
        if (trimmed.startsWith(QLatin1String("catalogue ")) && !m_other)
            m_other.emplace();
    }
    // Returning here is possible without cleaning up, as no hook has been set yet.
    if (m_other && !m_other->error().isEmpty()) {
        fail(0, m_other->error());
        return m_result;
    }

    AppContext ctx;
    m_ctx = &ctx;
    // The hooks hold a pointer to this object, so they must be replaced before it goes, as is done
    // at the end. They are set before startUp() so that a window opened while starting reaches
    // onModal() too.
    ui::Form::setModalHandler([this](ui::Form &form) { onModal(form); });
    desktop::setOpenHook([this](const QString &what) {
        // A document is kept by its file name alone, because the walk's folder has another path on
        // every run: /tmp/x/manual.pdf is listed as manual.pdf. A web address is not an absolute
        // path and stays whole.
        m_opened << (QFileInfo(what).isAbsolute() ? QFileInfo(what).fileName() : what);
        return true;
    });
    desktop::setBeepHook([] {});
    desktop::setDocumentsFolder(m_folder.path());
    // WALK_KEEP_FILES=1 keeps what the walk wrote, to look at it.
    if (qEnvironmentVariableIsSet("WALK_KEEP_FILES")) {
        m_folder.setAutoRemove(false);
        std::fprintf(stderr, "%s: files in %s\n", qPrintable(m_path), qPrintable(m_folder.path()));
    }
    desktop::setSaveDialogHook([this](const QString &, const QString &) {
        // An unexpected save dialog is recorded as a failure but answered as cancelled, so the
        // walk goes on.
        if (m_saves.empty()) {
            fail(m_current, QStringLiteral("se abrió el diálogo de guardar sin respuesta preparada (save)"));
            return QString();
        }
        const QString answer = m_saves.front();
        m_saves.pop_front();
        return answer;
    });
    try {
        if (!shell::startUp(ctx)) {
            fail(1, QStringLiteral("el programa terminó al arrancar"));
            m_aborted = true;
        }
    } catch (const std::exception &e) {
        fail(1, QStringLiteral("error al arrancar: %1").arg(QString::fromUtf8(e.what())));
        m_aborted = true;
    }
    // The first view, before the main loop; its number is 0 unless lines already ran in a window
    // opened while starting.
    if (!m_aborted)
        observe();
    while (!m_aborted && m_next < m_lines.size())
        step();
    // Answers left over mean that a window the walk counted on never opened. After an abort they
    // are to be expected, so nothing is said.
    if (!m_aborted && !m_replies.empty())
        fail(m_current, QStringLiteral("quedan respuestas sin usar: %1").arg(QStringList(m_replies.begin(), m_replies.end()).join(QStringLiteral(", "))));
    if (!m_aborted && !m_saves.empty())
        fail(m_current, QStringLiteral("quedan respuestas al diálogo de guardar sin usar"));
    // From here on the program can no longer call back into this object, which matters because the
    // context is destroyed only after the return.
    ui::Form::setModalHandler({});
    desktop::setSaveDialogHook({});
    desktop::setOpenHook([](const QString &) { return true; }); // nothing opens once the walk is over
    desktop::setDocumentsFolder({});
    m_ctx = nullptr;
    return m_result;
}

} // namespace

// Splits [form.]name[(index)]: Form3.List1(2) gives Form3, List1 and 2, and Text1 gives an empty
// form and index -1, the sign for no index. Anything else comes back with valid not set, which
// callers must test first.
ControlRef parseControlRef(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^(?:(\\w+)\\.)?(\\w+)(?:\\((-?\\d+)\\))?$"));
    ControlRef ref;
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return ref;
    ref.form = m.captured(1);
    ref.name = m.captured(2);
    ref.index = m.captured(3).isEmpty() ? -1 : m.captured(3).toInt();
    ref.valid = true;
    return ref;
}

// Takes off the quotes and resolves the escapes. Text without a quote at both ends returns
// unchanged, and wasQuoted, which may be null, lets the caller tell "5" from 5.
QString unquote(const QString &text, bool *wasQuoted)
{
    if (wasQuoted)
        *wasQuoted = false;
    // The size test keeps a lone quote, which both starts and ends the text, from counting as a
    // quoted one.
    if (text.size() < 2 || !text.startsWith(QLatin1Char('"')) || !text.endsWith(QLatin1Char('"')))
        return text;
    if (wasQuoted)
        *wasQuoted = true;
    QString out;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        QChar c = text.at(i);
        // An escape needs a character before the closing quote. A backslash right in front of that
        // quote stays as it is: "C:\" gives C:\.
        if (c == QLatin1Char('\\') && i + 2 < text.size()) {
            const QChar n = text.at(++i);
            switch (n.unicode()) {
            case u'r': c = QLatin1Char('\r'); break;
            case u'n': c = QLatin1Char('\n'); break;
            case u't': c = QLatin1Char('\t'); break;
            // Any other escaped character stands for itself, which covers \" and \\.
            default: c = n;
            }
        }
        out += c;
    }
    return out;
}

// Uses a new Runner for each file, so no queue, position or folder passes from one walk to the
// next. The result is returned by value, since the Runner, with its folder and its catalogue copy,
// ends here.
Result runFile(const QString &path, const Observer &observer)
{
    Runner runner(path, observer);
    return runner.run();
}

} // namespace walk
