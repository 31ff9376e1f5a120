#include "randomuser.h"

#include "journal.h"
#include "liveheap.h"
#include "promises.h"
#include "watchdog.h"

#include "app/otherprogram.h"
#include "app/walkrunner.h"
#include "chooser/form3.h"
#include "platform/db/database.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/useractions.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"
#include "wizard/wizard.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <exception>
#include <iterator>
#include <optional>
#include <random>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace randomuse {

namespace {

// A window left open this many actions is then worked towards its accept button; still open
// after as many more, it cannot be left.
constexpr int leaveAfter = 80;
constexpr int stuckAfter = 600;
constexpr int maxPresses = 3;
constexpr int maxTypedText = 2000; // characters

// A progress session spends up to this many actions on a step it has just come to before Next
// draws it, so that what a complete step does not need (another answer, a second-level page, an
// export) is also done; and it ends this many actions after it first reaches the report step, so
// that the next session starts another project, likely of another building type.
constexpr int lingerUpTo = 10;
constexpr int afterReport = 200;

// Enter and Tab finish a number typed in a box, as a click elsewhere in the window does.
const char *const keyNames[] = {"Backspace", "Delete", "Enter", "Tab", "Left", "Right", "Home", "End", "Escape"};

enum class Act { Click, Press, Pick, Tab, Type, Paste, Key, Hover, Scroll };

struct Candidate
{
    ui::Control *control;
    Act act;
    double weight;
    QString given; // a scripted action's text, key, item or tab; none: drawn
};

bool isAccept(const ui::Control &c)
{
    return c.name().endsWith(u"Aceptar"_s);
}

// Controls that take the user back or aside rather than forward.
bool isDetour(const ui::Control &c)
{
    const QString n = c.name();
    return n == u"PasoAnterior"_s || n == u"Menu_Pasos"_s || n == u"Ayuda_Picture1"_s || n == u"DatosPort_Image01"_s;
}

// A question none of whose answers is chosen yet: an option button with no selected sibling.
bool unanswered(const ui::Control &c)
{
    const ui::Control *box = c.container();
    if (!box)
        return false;
    for (const ui::Control *sibling : box->children()) {
        if (sibling->kind() == ui::Kind::OptionButton && static_cast<const ui::OptionButton *>(sibling)->value())
            return false;
        if (sibling->kind() == ui::Kind::ImageOption && static_cast<const ui::ImageOption *>(sibling)->value() == 1)
            return false;
    }
    return true;
}

// The chooser page whose frame is shown, by its Form3_Paso number (the chooser's page table:
// Frame_Pasos(8) belongs to no page); 0 for none.
int chooserPageOnScreen(const chooser::Form3 &f)
{
    static const int pages[] = {2, 3, 4, 5, 7, 14, 6, 8, 0, 10, 11, 13, 20, 21};
    for (int i = 0; i < int(std::size(pages)); ++i)
        if (f.Frame_Pasos.exists(i) && f.Frame_Pasos(i).visible())
            return pages[i];
    return 0;
}

class Session
{
public:
    Session(const Options &options, Summary &summary, std::mt19937 &rng, Watchdog &watchdog, int index, int actions)
        : m_options(options)
        , m_summary(summary)
        , m_rng(rng)
        , m_watchdog(watchdog)
        , m_index(index)
        , m_budget(actions)
    {
    }

    void run();

private:
    void act(bool leaving);
    std::optional<Candidate> scripted(ui::Form &top);
    void take(const Candidate &chosen, ui::Form *modal);
    void collect(ui::Form &form, ui::Control &c, bool leaving, std::vector<Candidate> &out) const;
    double weight(const ui::Control &c, Act act, bool leaving) const;
    QString perform(ui::Control &c, Act act, const QString &given, QString &line, int &keys);
    void onModal(ui::Form &form);
    void answer(ui::Form &form);
    void finding(const QString &what);
    QString reference(const ui::Control &c) const;
    QString randomText(bool plausible, bool longRuns);
    bool givenAnswer(const ui::Control &c) const;
    void pickAnswersToChange(ui::Control &c);
    void lean();
    void keepPromises(const Candidate &chosen, const QString &line, const ui::TextBox *editingBefore);
    void checkOffer();
    void otherProgramActs();
    void otherProgram(const QString &what);
    void live();
    void replayWithoutOtherProgram();
    bool scripting() const { return !m_options.script.isEmpty(); }
    int below(int n) { return n <= 1 ? 0 : int(m_rng() % std::uint32_t(n)); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_rng) < p; }

    const Options &m_options;
    Summary &m_summary;
    std::mt19937 &m_rng;
    Watchdog &m_watchdog;
    int m_index;
    int m_budget;
    bool m_progress = false; // leaning towards progress now
    double m_wander = 0.1;   // how much a progress session still goes back and aside
    double m_toChooser = 60; // how readily it opens the second level
    int m_type = 0;          // the building type it leans towards (Paso01_Option01 index)
    int m_step = -1;         // the main window's step on screen
    int m_linger = 0;        // actions it still spends there before Next draws it
    int m_reportAt = -1;     // the action at which it first reached the report step
    // A wandering session leans towards progress from m_legFrom to m_legTo (none if equal), until
    // it reaches the report step or, leaning towards an export, until it has exported both ways.
    int m_legFrom = 0;
    int m_legTo = 0;
    bool m_towardsExport = false;
    QSet<QString> m_exported; // the kinds of export this session completed
    QSet<const ui::Control *> m_toChange; // answers the program gave that it leans to change
    int m_done = 0;
    int m_line = 0;           // the next line of the script
    QStringList m_replies;    // the script's replies waiting for their windows
    int m_presses = 0;
    bool m_stop = false;
    bool m_found = false; // a finding ended the session
    bool m_kept = false;
    AppContext *m_ctx = nullptr;
    Journal m_journal;
    std::vector<qint64> m_nested; // time spent in windows opened by the actions under way

    // What the README promises, checked on the actions on the main window itself (m_depth 1): the
    // clearing questions asked in the action under way and answered "No", and whether it opened
    // a window the user worked in.
    int m_depth = 0;
    int m_asked = 0;
    int m_refused = 0;
    bool m_opened = false;
    // A click on an option that only shows other types, with the answers before it.
    bool m_looking = false;
    Answers m_beforeLook;
    // "No" to a clearing question keeps the answers as they were when it was asked, or, when it
    // finishes a number waiting in its box, as they were before that box was first changed (not
    // known once something else was decided in between); a number its step refused on the way
    // changes nothing of that.
    Answers m_atQuestion;
    Answers m_editStart;
    const ui::TextBox *m_editStartBox = nullptr; // the box m_editStart was read for
    bool m_editStartValid = false;
    bool m_waitingBefore = false; // the box being edited held a number waiting as the action began
    const ui::TextBox *m_editing = nullptr;
    // The offer of each step page as it was left, with the answers then (its own struck types
    // apart): entered again with the same answers, whatever the way in, it offers the same.
    struct Left
    {
        Answers answers;
        Offer offer;
    };
    QHash<int, Left> m_left;
    int m_accepted = 0;   // chooser pages accepted
    int m_offerStep = -1; // the step whose page m_offer was read from
    Offer m_offer;        // its offer after the last action, when it showed
    bool m_offerShown = false;

    // Another program at work on the catalogue now and then: it holds the file locked, writes
    // another catalogue, nothing or half of it over it, or deletes it, for a span of actions, and
    // then lets it go or puts it back. Nothing the user sees changes: the session, done again
    // without it, opens the same windows and leaves the same state after each action.
    std::optional<walk::OtherProgram> m_other;
    int m_otherLeft = 0;        // actions the other program's work lasts
    bool m_otherWorked = false; // in this session
    QMap<int, Seen> m_seen;     // after each action on the main window, by its walk's last line
};

// An option button not selected, whose question still holds an answer the program gave that the
// session leans to change.
bool Session::givenAnswer(const ui::Control &c) const
{
    if (static_cast<const ui::OptionButton &>(c).value() || !c.container())
        return false;
    for (const ui::Control *sibling : c.container()->children())
        if (m_toChange.contains(sibling) && static_cast<const ui::OptionButton *>(sibling)->value())
            return true;
    return false;
}

// Each option button the program selected as it started is, by chance, one whose question the
// session leans to answer otherwise, so that the steps and pages behind other answers are reached.
void Session::pickAnswersToChange(ui::Control &c)
{
    if (c.kind() == ui::Kind::OptionButton && static_cast<ui::OptionButton &>(c).value() && chance(0.5))
        m_toChange.insert(&c);
    for (ui::Control *child : c.children())
        pickAnswersToChange(*child);
}

QString Session::reference(const ui::Control &c) const
{
    if (c.kind() == ui::Kind::Form)
        return c.name();
    return c.form()->name() + u'.' + c.displayName();
}

void Session::finding(const QString &what)
{
    if (m_found)
        return;
    m_stop = true;
    m_found = true;
    m_kept = true;
    const QString line = QString(what).replace(u"\r\n"_s, u" / "_s).replace(u'\n', u' ');
    m_journal.line(u"# "_s + line);
    m_summary.findings << line + u" (walk: "_s + m_journal.path() + u')';
}

QString Session::randomText(bool plausible, bool longRuns)
{
    if (plausible) {
        static const char *const numbers[] = {"20", "65", "3", "0", "45", "60.4", "70.5", "2.5", "10", "55", "65.", "3."};
        return QString::fromLatin1(numbers[below(std::size(numbers))]);
    }
    QString text;
    const int pieces = 1 + below(4);
    for (int i = 0; i < pieces; ++i) {
        switch (below(7)) {
        case 0: text += QString::number(below(10000)); break;
        case 1: text += u'.'; break;
        case 2: text += u','; break;
        case 3: text += QChar(u'a' + below(26)); break;
        case 4: text += u'\''; break;
        case 5:
            // Long digit runs are pasted; typed, each key would be an action of its own.
            text += longRuns ? QString(20 + below(380), QChar(u'0' + below(10))) : QString::number(below(1000000));
            break;
        default: text += QString::number(below(100)) + u'.' + QString::number(below(10)); break;
        }
    }
    return text;
}

double Session::weight(const ui::Control &c, Act act, bool leaving) const
{
    using ui::Kind;
    double w = 1;
    switch (act) {
    case Act::Click:
        switch (c.kind()) {
        case Kind::CommandButton:
        case Kind::OptionButton:
        case Kind::ImageOption:
        case Kind::CheckBox: w = 3; break;
        case Kind::Image: w = 2; break;
        case Kind::Form: w = 0.3; break;
        default: w = 0.5; break;
        }
        break;
    case Act::Press: w = 2; break;
    case Act::Pick: w = 3; break;
    case Act::Tab: w = 1.5; break;
    case Act::Type: w = 2; break;
    case Act::Paste: w = 1; break;
    case Act::Key: w = c.kind() == Kind::Form ? 0.3 : 1; break;
    case Act::Hover: w = 1; break;
    case Act::Scroll: w = 1; break;
    }
    if (!m_progress && !leaving)
        return w;

    // Towards progress: forward steps, choices still to make, accept buttons; little for what
    // goes back or aside, or for clicks on what only shows something.
    double bonus = 0;
    if (act == Act::Click && c.name() == u"PasoSiguiente"_s)
        bonus = leaving || m_linger > 0 ? 0 : 150;
    else if (act == Act::Click && c.name() == u"Paso01_Option01"_s && !leaving)
        // Its own building type; another one clears every later step, so it weighs little.
        return c.index() == m_type && static_cast<const ui::ImageOption &>(c).value() != 1 ? w + 100 : 0.1 * m_wander * w;
    else if (act == Act::Click && c.kind() == Kind::OptionButton && !leaving && givenAnswer(c))
        bonus = 20;
    else if (act == Act::Press && m_towardsExport)
        // The report buttons with an odd index export bitmaps, the others a document.
        bonus = m_exported.contains(c.index() % 2 == 1 ? u"bmp"_s : u"docx"_s) ? 0 : 150;
    else if (act == Act::Click && c.name() == u"ANivel2_Image01"_s)
        bonus = leaving ? 0 : m_toChooser;
    else if (act == Act::Click && isAccept(c))
        bonus = leaving ? 400 : 80;
    else if (act == Act::Click && (c.kind() == Kind::OptionButton || c.kind() == Kind::ImageOption) && unanswered(c))
        bonus = 10;
    else if (act == Act::Pick && static_cast<const ui::ComboBox &>(c).listIndex() < 0)
        bonus = 15;
    else if (act == Act::Type && c.kind() == Kind::TextBox && c.form()->name() == u"Form1"_s
             && static_cast<const ui::TextBox &>(c).text().isEmpty())
        bonus = 10;
    const bool showsOnly = act == Act::Click
                           && (c.kind() == Kind::Label || c.kind() == Kind::Frame || c.kind() == Kind::PictureBox
                               || c.kind() == Kind::Form);
    if (isDetour(c) || act == Act::Hover || showsOnly)
        return leaving ? 0 : m_wander * w;
    // On its way to an export a session mostly keeps the answers it gave.
    if (m_towardsExport && !leaving && bonus == 0 && act == Act::Click
        && (c.kind() == Kind::OptionButton || c.kind() == Kind::ImageOption))
        return 0.3 * w;
    if (leaving)
        return bonus > 0 ? bonus : 0.05 * w;
    return w + bonus;
}

void Session::collect(ui::Form &form, ui::Control &c, bool leaving, std::vector<Candidate> &out) const
{
    using ui::Kind;
    // The floating tooltip follows the pointer: a user does not act on it. Where it stands
    // depends on a timer, which a replay would not meet at the same moment.
    if (!c.visible() || !c.enabled() || c.floating())
        return;
    static const QRegularExpression walkName(u"^\\w+$"_s);
    const bool named = c.kind() == Kind::Form
                       || (form.find(c.name(), c.index()) == &c && walkName.match(c.name()).hasMatch());
    const bool sized = c.kind() == Kind::Form || (c.width() > 0 && c.height() > 0);
    if (named && sized) {
        const auto add = [&](Act act) {
            const double w = weight(c, act, leaving);
            if (w > 0)
                out.push_back({&c, act, w, {}});
        };
        switch (c.kind()) {
        case Kind::Form:
            add(Act::Click);
            add(Act::Key);
            break;
        case Kind::TextBox:
            // A box already holding a long text is typed into no more, so that a long session's
            // memory is not the user's own text growing without end.
            if (static_cast<const ui::TextBox &>(c).text().size() < maxTypedText) {
                add(Act::Type);
                add(Act::Paste);
            }
            add(Act::Key);
            add(Act::Hover);
            break;
        case Kind::ComboBox: {
            const auto &combo = static_cast<const ui::ComboBox &>(c);
            if (combo.listCount() > 0)
                add(Act::Pick);
            if (combo.style() == ui::ComboBox::DropdownCombo) {
                add(Act::Type);
                add(Act::Key);
            }
            add(Act::Hover);
            break;
        }
        case Kind::TabStrip:
            add(Act::Tab);
            add(Act::Hover);
            break;
        case Kind::VScrollBar:
            add(Act::Scroll);
            break;
        case Kind::Timer:
        case Kind::Line:
            break;
        default:
            add(Act::Click);
            add(Act::Hover);
            break;
        }
        // An export takes seconds: a few per session.
        if (c.onMouseUp && c.kind() != Kind::Form && m_options.exports && m_presses < maxPresses)
            add(Act::Press);
    }
    for (ui::Control *child : c.children())
        collect(form, *child, leaving, out);
}

// Performs the action and writes its walk line first; the text says why the user could not. Keys
// counts the key presses of typed text.
QString Session::perform(ui::Control &c, Act act, const QString &given, QString &line, int &keys)
{
    keys = 1;
    const QString ref = reference(c);
    switch (act) {
    case Act::Click:
        line = u"click "_s + ref;
        m_journal.action(line);
        return ui::user::click(c);
    case Act::Press:
        ++m_presses;
        line = u"press "_s + ref;
        m_journal.action(line);
        return ui::user::press(c);
    case Act::Hover:
        line = u"hover "_s + ref;
        m_journal.action(line);
        return ui::user::hover(c);
    case Act::Pick: {
        if (given.startsWith(u'"')) {
            line = u"pick "_s + ref + u' ' + given;
            m_journal.action(line);
            return ui::user::pick(c, walk::unquote(given));
        }
        const int item = given.isEmpty() ? below(static_cast<ui::ComboBox &>(c).listCount()) : given.toInt();
        line = u"pick "_s + ref + u' ' + QString::number(item);
        m_journal.action(line);
        return ui::user::pick(c, item);
    }
    case Act::Tab: {
        const int tab = given.isEmpty() ? 1 + below(static_cast<ui::TabStrip &>(c).tabCount()) : given.toInt();
        line = u"tab "_s + ref + u' ' + QString::number(tab);
        m_journal.action(line);
        return ui::user::selectTab(c, tab);
    }
    case Act::Scroll: {
        const auto &bar = static_cast<ui::VScrollBar &>(c);
        const int lo = std::min(bar.min(), bar.max());
        const int hi = std::max(bar.min(), bar.max());
        const int value = !given.isEmpty() ? given.toInt() : chance(0.2) ? (chance(0.5) ? lo : hi) : lo + below(hi - lo + 1);
        line = u"scroll "_s + ref + u' ' + QString::number(value);
        m_journal.action(line);
        return ui::user::scroll(c, value);
    }
    case Act::Type:
    case Act::Paste: {
        const bool plausible = m_progress && chance(0.8);
        const QString text = given.isEmpty() ? randomText(plausible, act == Act::Paste) : given;
        line = (act == Act::Type ? u"type "_s : u"paste "_s) + ref + u' ' + text;
        if (act == Act::Type)
            keys = int(text.size());
        m_journal.action(line);
        return act == Act::Type ? ui::user::type(c, text) : ui::user::paste(c, text);
    }
    case Act::Key: {
        const QString name = !given.isEmpty()                ? given
                             : c.kind() == ui::Kind::Form ? (chance(0.5) ? u"Enter"_s : u"Escape"_s)
                                                         : QString::fromLatin1(keyNames[below(std::size(keyNames))]);
        line = u"key "_s + ref + u' ' + name;
        m_journal.action(line);
        return ui::user::key(c, ui::user::keyCodeFromName(name));
    }
    }
    return {};
}

void Session::act(bool leaving)
{
    ui::Form *modal = ui::Form::modalForm();
    ui::Form &top = modal ? *modal : static_cast<ui::Form &>(*m_ctx->form1);
    if (scripting()) {
        if (const std::optional<Candidate> next = scripted(top))
            take(*next, modal);
        return;
    }
    std::vector<Candidate> candidates;
    collect(top, top, leaving, candidates);
    while (!candidates.empty() && !m_stop) {
        double total = 0;
        for (const Candidate &c : candidates)
            total += c.weight;
        double r = std::uniform_real_distribution<double>(0, total)(m_rng);
        std::size_t i = 0;
        while (i + 1 < candidates.size() && r >= candidates[i].weight)
            r -= candidates[i++].weight;
        const Candidate chosen = candidates[i];
        if (!ui::user::reachable(*chosen.control).isEmpty()
            && !(chosen.act == Act::Key && chosen.control->kind() == ui::Kind::Form)) {
            candidates.erase(candidates.begin() + std::ptrdiff_t(i));
            continue;
        }
        take(chosen, modal);
        return;
    }
    if (!m_stop)
        finding(u"nada que hacer en la ventana "_s + top.name());
}

// The next action of the script, its replies queued; none at its end or on a line it cannot read.
std::optional<Candidate> Session::scripted(ui::Form &top)
{
    const QStringList &script = m_options.script;
    while (m_line < script.size() && !m_stop
           && (script[m_line].startsWith(u"reply "_s) || script[m_line].startsWith(u"catalogue "_s))) {
        const QString &text = script[m_line++];
        if (text.startsWith(u"reply "_s))
            m_replies << text.mid(6);
        else
            otherProgram(text.mid(10));
    }
    if (m_stop)
        return std::nullopt;
    if (m_line >= script.size()) {
        if (ui::Form::modalForm())
            finding(u"el guion termina con la ventana "_s + top.name() + u" abierta"_s);
        m_stop = true;
        return std::nullopt;
    }
    const QString &text = script[m_line++];
    static const QRegularExpression pattern(u"^(\\w+) (\\S+)(?: (.*))?$"_s);
    const QRegularExpressionMatch m = pattern.match(text);
    static const QHash<QString, Act> acts = {{u"click"_s, Act::Click}, {u"press"_s, Act::Press}, {u"pick"_s, Act::Pick},
                                             {u"tab"_s, Act::Tab},     {u"type"_s, Act::Type},   {u"paste"_s, Act::Paste},
                                             {u"key"_s, Act::Key},     {u"hover"_s, Act::Hover}, {u"scroll"_s, Act::Scroll}};
    const walk::ControlRef ref = walk::parseControlRef(m.captured(2));
    ui::Form *form = ref.form == u"Form3"_s ? static_cast<ui::Form *>(m_ctx->form3.get())
                     : ref.form == u"Form1"_s ? static_cast<ui::Form *>(m_ctx->form1.get())
                                             : &top;
    ui::Control *control = nullptr;
    if (form && (m.captured(2) == form->name()))
        control = form;
    else if (form && ref.valid)
        control = form->find(ref.name, ref.index);
    if (!m.hasMatch() || !acts.contains(m.captured(1)) || !control) {
        finding(u"el guion no se entiende: "_s + text);
        return std::nullopt;
    }
    return Candidate{control, acts.value(m.captured(1)), 1, m.captured(3)};
}

// Does the action and checks what it must keep.
void Session::take(const Candidate &chosen, ui::Form *modal)
{
    const int scriptLine = m_line - 1;
    QString line;
    // An action on the main window itself: what it must keep is read before it.
    const bool onMain = ++m_depth == 1 && !modal;
    const ui::TextBox *editingBefore = m_editing;
    if (onMain) {
        m_asked = m_refused = 0;
        m_opened = false;
        m_waitingBefore = m_editing && m_editing->unfinished();
        // An edit of another box than the one being edited starts with the answers as they are.
        const bool edit = chosen.control->kind() == ui::Kind::TextBox
                          && (chosen.act == Act::Type || chosen.act == Act::Paste || chosen.act == Act::Key);
        if (edit && chosen.control != m_editing) {
            const auto &box = static_cast<const ui::TextBox &>(*chosen.control);
            const Answers now = answersOf(*m_ctx);
            if (holdsRefusedNumber(*m_ctx, box)) {
                // A number its step refuses is never finished, however the box was left: the edit
                // that led to it goes on, while nothing else was decided since it began.
                const auto others = [&box](const Answers &a) { return apartFrom(a, box, ui::Kind::TextBox); };
                m_editStartValid = m_editStartValid && m_editStartBox == &box
                                   && differences(others(m_editStart), others(now)).isEmpty();
            } else {
                m_editStart = now;
                m_editStartValid = !m_waitingBefore;
            }
            m_editStartBox = &box;
        }
        // A box with the focus finishes its number first, which may ask and change answers.
        m_looking = chosen.act == Act::Click && showsTypesOnly(*m_ctx->form1, *chosen.control)
                    && !static_cast<const ui::OptionButton *>(chosen.control)->value() && !m_ctx->form1->focusedBox();
        if (m_looking)
            m_beforeLook = answersOf(*m_ctx);
    }
    QElapsedTimer timer;
    timer.start();
    m_nested.push_back(0);
    QString refused;
    int keys = 1;
    const QStringList written = m_ctx->report.files;
    try {
        refused = perform(*chosen.control, chosen.act, chosen.given, line, keys);
    } catch (const db::Error &e) {
        finding(u"error de base de datos en \""_s + line + u"\": "_s + e.message());
    } catch (const ui::Error &e) {
        finding(u"error en \""_s + line + u"\": "_s + e.message());
    } catch (const std::exception &e) {
        finding(u"excepción en \""_s + line + u"\": "_s + QString::fromUtf8(e.what()));
    }
    // Within the action: a question it raises is the action's.
    if (scripting() && m_options.meddle)
        m_options.meddle(*m_ctx, scriptLine);
    m_watchdog.actionEnded();
    --m_depth;
    const qint64 elapsed = timer.nsecsElapsed();
    const qint64 own = elapsed - m_nested.back();
    m_nested.pop_back();
    if (!m_nested.empty())
        m_nested.back() += elapsed;
    ++m_done;
    ++m_summary.actions;

    if (!refused.isEmpty())
        finding(u"la acción \""_s + line + u"\" no se pudo hacer: "_s + refused);
    // Typed text is a key press for each character, each a user action of its own.
    const double ms = double(own) / 1e6 / keys;
    if (ms > m_summary.slowestMs) {
        m_summary.slowestMs = ms;
        m_summary.slowestAction = line;
    }
    if (ms > m_options.slowActionMs) {
        m_summary.slow << u"%1 ms: %2 (walk: %3)"_s.arg(qRound(ms)).arg(line, m_journal.path());
        // Named again: the actions of the windows it opened may stand between.
        m_journal.line(u"# acción lenta (%1 ms): %2"_s.arg(qRound(ms)).arg(line));
        m_kept = true;
    }
    if (m_ctx->programEnded)
        finding(u"el programa terminó tras \""_s + line + u'"');
    if (std::exchange(m_ctx->clearing.unasked, 0) > 0)
        finding(u"se borraron respuestas sin preguntar tras \""_s + line + u'"');
    // The random user induces no fault (its save answers are folders that can be written, the
    // page pictures are whole): an export that failed, whatever the notice that told it, is a
    // finding.
    if (!m_ctx->report.failure.isEmpty())
        finding(u"la exportación falló en \""_s + line + u"\": "_s
                + QString(m_ctx->report.failure).replace(u"\r\n"_s, u" / "_s));
    // An export that ended whole has files of its own and no failure (each export starts both anew).
    if (m_ctx->report.files != written && !m_ctx->report.files.isEmpty() && m_ctx->report.failure.isEmpty()) {
        const QString kind = QFileInfo(m_ctx->report.files.first()).suffix();
        ++m_summary.exports[kind];
        m_exported.insert(kind);
    }
    const int step = wizard::stepOnScreen(*m_ctx->form1);
    m_summary.steps.insert(step);
    if (step != m_step) {
        m_step = step;
        m_linger = below(lingerUpTo + 1);
    } else if (m_linger > 0) {
        --m_linger;
    }
    if (step == 19 && m_reportAt < 0)
        m_reportAt = m_done;
    if (ui::Form::modalForm() == m_ctx->form3.get())
        if (const int page = chooserPageOnScreen(*m_ctx->form3))
            m_summary.chooserPages.insert(page);
    if (isAccept(*chosen.control) && chosen.control->form() == m_ctx->form3.get() && !m_ctx->form3->visible())
        ++m_accepted;
    if (onMain && !m_stop && !ui::Form::modalForm()) {
        keepPromises(chosen, line, editingBefore);
        m_seen.insert(m_journal.lastRunLine(), seenOf(*m_ctx));
    }
    if (m_options.memoryEvery > 0 && m_summary.actions % m_options.memoryEvery == 0) {
        std::printf("%s: %d acciones, memoria en uso %ld kB (imágenes guardadas %lld kB), residente %ld kB "
                    "(máxima %ld kB)\n",
                    qPrintable(m_options.name), m_summary.actions, liveHeapKb(), m_ctx->pictures.bytes() / 1024,
                    residentKb(), peakResidentKb());
        std::fflush(stdout);
    }
}

// What the README promises, after an action on the main window: "No" to a clearing question
// keeps every answer as it was before the change began; a note quotes the number its box holds;
// "Siguiente" and the step menu unlock only a complete step; a page entered again offers what it
// offered when left, its answers the same.
void Session::keepPromises(const Candidate &chosen, const QString &line, const ui::TextBox *editingBefore)
{
    shell::Form1 &f = *m_ctx->form1;
    const ui::TextBox *box = chosen.control->kind() == ui::Kind::TextBox ? static_cast<const ui::TextBox *>(chosen.control) : nullptr;
    const bool typing = chosen.act == Act::Type || chosen.act == Act::Paste || chosen.act == Act::Key;
    // Enter and Tab finish the number; the other keys go on editing it.
    const bool finishing = box && chosen.act == Act::Key && (line.endsWith(u" Enter"_s) || line.endsWith(u" Tab"_s));
    const bool otherBox = box && typing && editingBefore && box != editingBefore;
    if (m_refused > 0 && m_asked == 1 && !m_opened && !(m_waitingBefore && (otherBox || !m_editStartValid))) {
        const QString changed = differences(m_waitingBefore ? m_editStart : m_atQuestion, answersOf(*m_ctx));
        if (!changed.isEmpty())
            finding(u"tras «No» a la pregunta de \""_s + line + u"\" no todo quedó como estaba: "_s + changed);
    }
    // A box is being edited while it keeps the focus from its first change to Enter, Tab or an
    // input elsewhere; what leaves it the focus (pointing, scrolling, the window's keys, a click on
    // the bare window or on the box) leaves it so.
    const ui::TextBox *focused = f.focusedBox();
    if (box && typing && !finishing && focused == box)
        m_editing = box;
    else if (finishing || focused != m_editing)
        m_editing = nullptr;
    if (m_editing && (m_asked > 0 || m_opened))
        m_editStartValid = false;

    // An option that only shows other types asks nothing and changes no answer.
    if (m_looking) {
        const QString what = u"«"_s + reference(*chosen.control) + u"» solo muestra otros tipos"_s;
        if (m_asked > 0)
            finding(u"tras \""_s + line + u"\" se preguntó «"_s + m_ctx->clearing.question + u"» y "_s + what);
        else if (const QString changed = differences(apartFrom(m_beforeLook, *chosen.control->container(), ui::Kind::OptionButton),
                                                     apartFrom(answersOf(*m_ctx), *chosen.control->container(), ui::Kind::OptionButton));
                 !changed.isEmpty())
            finding(u"tras \""_s + line + u"\" cambiaron respuestas y "_s + what + u": "_s + changed);
    }
    checkOffer();
    if (const QString wrong = misquotedNumber(*m_ctx); !wrong.isEmpty())
        finding(u"tras \""_s + line + u"\" "_s + wrong);
    if (const QString wrong = notOneNumber(*m_ctx); !wrong.isEmpty())
        finding(u"tras \""_s + line + u"\" "_s + wrong);
    if (const QString stuck = deadEnd(*m_ctx); !stuck.isEmpty())
        finding(u"tras \""_s + line + u"\" "_s + stuck);
    if (const QString missing = incompleteness(*m_ctx); !missing.isEmpty())
        if (const QString open = unlocked(*m_ctx); !open.isEmpty())
            finding(u"tras \""_s + line + u"\" el paso "_s + QString::number(wizard::stepOnScreen(f))
                    + u" no está completo ("_s + missing + u") y "_s + open);
}

void Session::checkOffer()
{
    shell::Form1 &f = *m_ctx->form1;
    const int step = wizard::stepOnScreen(f);
    const ui::Frame *page = offerPage(*m_ctx);
    if (step != m_offerStep) {
        // The page left: kept with the answers now, if its offer is still the one it showed (an
        // action that asked a question or opened a window may have changed what it stood on).
        m_left.remove(m_offerStep);
        if (m_offerShown && m_asked == 0 && !m_opened) {
            const ui::Frame &leftPage = f.FramePaso(m_offerStep == 20 ? 18 : m_offerStep);
            Offer now = offerOf(*m_ctx, leftPage);
            now.note = m_offer.note;
            if (now == m_offer)
                m_left.insert(m_offerStep, {answersOf(*m_ctx, &leftPage, m_accepted), m_offer});
        }
        if (const auto left = m_left.constFind(step); page && left != m_left.cend()) {
            // Entered again with the same answers elsewhere, the page keeps its picks and its offer.
            const Offer now = offerOf(*m_ctx, *page);
            const Answers answers = answersOf(*m_ctx, page, m_accepted);
            const auto apart = [page](const Answers &a) { return apartFrom(a, *page, ui::Kind::ImageOption); };
            if (apart(answers) == apart(left->answers)) {
                Answers was = left->answers;
                Answers is = answers;
                was.remove(nullptr);
                is.remove(nullptr);
                const QString picks = differences(was, is);
                if (!picks.isEmpty() || now != left->offer) {
                    finding(u"el paso "_s + QString::number(step) + u" "_s
                            + (picks.isEmpty() ? u"ofrece otra cosa"_s : u"no conserva lo elegido ("_s + picks + u')')
                            + u" al volver a él con las mismas respuestas: "_s + offerText(now) + u"; al dejarlo: "_s
                            + offerText(left->offer));
                    return;
                }
            }
        }
        m_offerStep = step;
    }
    const ui::TextBox *focused = f.focusedBox();
    m_offerShown = page && !(focused && focused->unfinished());
    if (m_offerShown)
        m_offer = offerOf(*m_ctx, *page);
}

void Session::answer(ui::Form &form)
{
    // The reply is written before it acts, so that a crash in what it runs is in the walk. Never
    // "yes" to leaving the program; either answer to clearing answers.
    const QString name = form.name();
    QString reply = u"ok"_s;
    if (scripting()) {
        if (m_replies.isEmpty()) {
            finding(u"el guion no tiene respuesta para la ventana "_s + name + u": «"_s + m_ctx->clearing.question + u'»');
            form.hide();
            return;
        }
        reply = m_replies.takeFirst();
    } else if (name == u"Form5"_s)
        reply = chance(0.5) ? u"6"_s : u"7"_s;
    else if (name == u"ExitQuestion"_s)
        reply = u"no"_s;
    else if (name == u"ClearQuestion"_s)
        reply = chance(0.5) ? u"yes"_s : u"no"_s;
    m_journal.reply(u"reply "_s + reply);
    if (name == u"ClearQuestion"_s) {
        // What a page held when left may be cleared now.
        if (reply == u"yes"_s)
            m_left.clear();
        if (m_depth == 1) {
            if (++m_asked == 1 && !m_waitingBefore)
                m_atQuestion = answersOf(*m_ctx);
            m_refused += reply == u"no"_s;
        }
        if (const QString wrong = misquotedInQuestion(*m_ctx, m_ctx->clearing.question); !wrong.isEmpty())
            finding(wrong + u": «"_s + m_ctx->clearing.question + u'»');
        if (const QString wrong = refusedNumberAsked(*m_ctx); !wrong.isEmpty())
            finding(wrong + u": «"_s + m_ctx->clearing.question + u'»');
    }
    const bool taken = form.applyReply(reply);
    if (form.visible())
        form.hide();
    if (!taken)
        finding(u"la ventana de mensaje "_s + name + u" no admite la respuesta "_s + reply);
}

void Session::onModal(ui::Form &form)
{
    // A chooser page counts once it opens, also when it closes at once with a notice.
    if (&form == m_ctx->form3.get())
        if (const int page = chooserPageOnScreen(*m_ctx->form3))
            m_summary.chooserPages.insert(page);
    if (m_stop) {
        form.hide();
        return;
    }
    if (!form.isInteractive()) {
        answer(form);
        return;
    }
    // The chooser opens for the type picked on the step's tab, and only then.
    if (&form == m_ctx->form3.get() && m_depth == 1)
        if (const QString wrong = chooserWithoutType(*m_ctx); !wrong.isEmpty()) {
            finding(wrong);
            form.hide();
            return;
        }
    m_opened = m_opened || m_depth == 1;
    const int opened = m_done;
    while (form.visible() && !m_stop) {
        const int open = m_done - opened;
        const bool leaving = open >= leaveAfter || m_done >= m_budget;
        if (open >= leaveAfter + stuckAfter) {
            finding(u"la ventana "_s + form.name() + u" (página "_s
                    + QString::number(&form == m_ctx->form3.get() ? m_ctx->form3->Form3_Paso : 0)
                    + u") no se puede dejar sin terminar el programa"_s);
            break;
        }
        otherProgramActs();
        act(leaving);
    }
}

// Another program's work on the catalogue, between the user's actions, also in a window the
// program opened: now and then it begins, and after a span of actions it ends.
void Session::otherProgramActs()
{
    if (m_stop || !m_other || scripting())
        return;
    if (m_other->locked() || m_other->changed()) {
        if (--m_otherLeft <= 0)
            otherProgram(m_other->locked() ? u"unlock"_s : u"restore"_s);
        return;
    }
    // Mostly while a box holds a number not finished yet, which the next input elsewhere finishes.
    const ui::TextBox *box = m_ctx->form1->focusedBox();
    const bool pending = box && (box->unfinished() || box->text().endsWith(u'.'));
    if (!chance(pending ? 1.0 / 8 : 1.0 / 200))
        return;
    static const char *const kinds[] = {"lock", "lock", "lock", "replace", "empty", "cut", "delete"};
    m_otherLeft = 1 + below(20);
    otherProgram(QString::fromLatin1(kinds[below(int(std::size(kinds)))]));
}

void Session::otherProgram(const QString &what)
{
    m_journal.line(u"catalogue "_s + what);
    m_otherWorked = true;
    if (const QString why = m_other->act(what); !why.isEmpty())
        finding(u"otro programa no pudo hacer «catalogue "_s + what + u"»: "_s + why);
}

// The session done again as a walk, without the other program (its lines left as comments, so
// that the lines keep their numbers), on the program folder's own catalogue: every window opens
// as it opened, and after each action on the main window the state is the same.
void Session::replayWithoutOtherProgram()
{
    QFile written(m_journal.path());
    if (!written.open(QIODevice::ReadOnly)) {
        finding(u"no se puede leer "_s + m_journal.path());
        return;
    }
    QStringList lines = QString::fromUtf8(written.readAll()).split(u'\n');
    for (QString &line : lines)
        if (line.startsWith(u"catalogue "_s))
            line.prepend(u"# "_s);
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(u"sin-otro-programa.walk"_s);
    QFile replay(path);
    if (!replay.open(QIODevice::WriteOnly) || replay.write(lines.join(u'\n').toUtf8()) < 0) {
        finding(u"no se puede escribir "_s + path);
        return;
    }
    replay.close();
    QMap<int, Seen> seen;
    const walk::Result result = walk::runFile(path, [&](AppContext &ctx, int line) {
        m_watchdog.actionEnded();
        if (m_seen.contains(line) && ctx.form1)
            seen.insert(line, seenOf(ctx));
    });
    for (auto i = m_seen.cbegin(); i != m_seen.cend(); ++i) {
        const QString changed = differences(seen.value(i.key()), i.value());
        if (!changed.isEmpty()) {
            finding(u"con otro programa trabajando en la base de datos, «"_s + lines.value(i.key() - 1).trimmed()
                    + u"» (línea "_s + QString::number(i.key()) + u") dejó otro estado que sin él: "_s + changed);
            return;
        }
    }
    if (!result.passed)
        finding(u"sin otro programa trabajando en la base de datos, la misma sesión no es igual: "_s
                + result.failures.join(u" / "_s).replace(path, u"línea"_s));
}

// Whether a wandering session leans towards progress now. A leg that starts after wandering
// carries on with the building type the project has, if it has one.
void Session::lean()
{
    // Once there, exporting both ways takes a few actions more.
    const bool done = m_towardsExport ? m_exported.size() == 2 || m_presses >= maxPresses : m_reportAt >= 0;
    const bool leaning = !done && m_done >= m_legFrom && m_done < m_legTo;
    if (leaning && !m_progress)
        for (int i = m_ctx->form1->Paso01_Option01.lbound(); i <= m_ctx->form1->Paso01_Option01.ubound(); ++i)
            if (m_ctx->form1->Paso01_Option01.exists(i) && m_ctx->form1->Paso01_Option01(i).value() == 1)
                m_type = i;
    m_progress = leaning;
}

void Session::run()
{
    // Progress sessions differ in how straight they go, so that steps are also left half done.
    static const double wanders[] = {0.1, 0.3, 0.5};
    m_wander = wanders[below(3)];
    m_toChooser = chance(0.3) ? 5 : 60;
    // The flats building, whose project has the most steps, twice as often as each other type.
    m_type = std::max(0, below(5) - 1);
    const QString path = QDir(m_options.folder).filePath(u"%1-%2.walk"_s.arg(m_options.name).arg(m_index));
    if (!m_journal.open(path)) {
        m_summary.findings << u"no se puede escribir "_s + path;
        return;
    }
    m_watchdog.walk(path);
    live();
    m_other.reset(); // the program folder back
    if (m_otherWorked && !m_found) {
        replayWithoutOtherProgram();
        ++m_summary.replayed;
    }
    const bool keep = m_kept || m_options.keepWalks;
    m_journal.close(keep);
    if (keep)
        m_summary.walks << path;
    ++m_summary.sessions;
}

// The session itself, on a context of its own, gone when it returns.
void Session::live()
{
    AppContext ctx;
    m_ctx = &ctx;
    ui::Form::setModalHandler([this](ui::Form &form) { onModal(form); });
    desktop::setOpenHook([](const QString &) { return true; });
    desktop::setBeepHook([] {});
    // Exports write into a folder of the session's own, as a walk's do into its folder.
    QTemporaryDir documents;
    desktop::setDocumentsFolder(documents.path());
    int saved = 0;
    desktop::setSaveDialogHook([&](const QString &, const QString &filter) -> QString {
        if (chance(0.3)) {
            m_journal.reply(u"save cancel"_s);
            return {};
        }
        const QString name = u"informe%1.%2"_s.arg(++saved).arg(filter.contains(u"docx"_s) ? u"docx"_s : u"bmp"_s);
        m_journal.reply(u"save "_s + name);
        return QDir(documents.path()).filePath(name);
    });
    m_other.emplace();
    if (!m_other->error().isEmpty())
        finding(u"no se puede preparar la carpeta del programa: "_s + m_other->error());
    try {
        if (!m_stop && !shell::startUp(ctx))
            finding(u"el programa no arrancó"_s);
    } catch (const std::exception &e) {
        finding(u"error al arrancar: "_s + QString::fromUtf8(e.what()));
    }
    // A wandering session mostly starts from a project carried towards the report as a progress
    // session would, and wanders from there, so that it goes back and aside on every step and not
    // only on the first ones; half of those first export it both ways. Half of the rest wander
    // first and then carry the project they made to the report and export it: wandering sessions
    // export projects made straight and projects as wandering left them.
    if (!m_options.progress) {
        if (chance(2.0 / 3)) {
            m_towardsExport = chance(0.5);
            m_legTo = m_budget * (m_towardsExport ? 4 : 3) / 5;
        } else if (chance(0.5)) {
            m_legFrom = m_budget * 2 / 5;
            m_legTo = m_budget;
            m_towardsExport = true;
        }
        // The way to an export is long: it goes straight, and to the second level readily.
        if (m_towardsExport) {
            m_wander = 0.03;
            m_toChooser = 60;
        }
    }
    m_progress = m_options.progress;
    // A program that did not start has no window to act on: the finding ends the session.
    if (!m_stop && (m_options.progress || m_legTo > m_legFrom))
        pickAnswersToChange(*ctx.form1);
    while (!m_stop && (scripting() || m_done < m_budget)
           && !(m_options.progress && m_reportAt >= 0 && m_done - m_reportAt >= afterReport)) {
        if (!m_options.progress)
            lean();
        otherProgramActs();
        act(false);
    }
    if (!m_stop)
        m_journal.line(u"expect state PasoActual = "_s + QString::number(ctx.form1->PasoActual));
    ui::Form::setModalHandler({});
    desktop::setOpenHook({});
    desktop::setBeepHook({});
    desktop::setSaveDialogHook({});
    desktop::setDocumentsFolder({});
    m_ctx = nullptr;
}

long statusKb(const char *field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    return 0;
}

} // namespace

long residentKb()
{
    return statusKb("VmRSS:");
}

long peakResidentKb()
{
    return statusKb("VmHWM:");
}

Summary run(const Options &options)
{
    Summary summary;
    QDir().mkpath(options.folder);
    std::mt19937 rng(options.seed);
    Watchdog watchdog(options.name, options.timeLimit, options.actionTimeLimit);
    for (int index = 1; summary.actions < options.actions && summary.findings.isEmpty(); ++index) {
        const int length = std::min(options.sessionLength, options.actions - summary.actions);
        Session(options, summary, rng, watchdog, index, length).run();
        if (!options.script.isEmpty())
            break;
        // What the program's event loop does as it goes: the events Qt posted to the closed windows'
        // parts and their deferred deletions. The actions run without a loop, so that without this
        // they would pile up in the process, session after session.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        // Between sessions no window or context is left: what is in use is the process's own.
        if (options.memoryEvery > 0) {
            std::printf("%s: tras la sesión %d (%d acciones), memoria en uso %ld kB\n", qPrintable(options.name), index,
                        summary.actions, liveHeapKb());
            std::fflush(stdout);
        }
    }
    return summary;
}

} // namespace randomuse
