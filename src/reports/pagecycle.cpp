#include "reports/compose.h"

#include "chooser/form3.h"
#include "platform/desktop/desktop.h"
#include "platform/fonts/fonts.h"
#include "platform/ui/controls.h"
#include "queries/textnumber.h"
#include "reports/engine/stamp.h"
#include "shell/context.h"
#include "shell/form1.h"

#include <QFontMetrics>
#include <QPointF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace reports {

QString TextoControl(const ui::Control &control)
{
    QString result;
    if (control.visible() && control.kind() == ui::Kind::Label)
        result = static_cast<const ui::Label &>(control).caption();
    if (control.kind() == ui::Kind::TextBox)
        result = static_cast<const ui::TextBox &>(control).text();
    if (control.kind() == ui::Kind::ComboBox) {
        const auto &combo = static_cast<const ui::ComboBox &>(control);
        if (combo.listCount() > 0)
            result = combo.text();
    }
    if (control.kind() == ui::Kind::OptionButton) {
        const auto &option = static_cast<const ui::OptionButton &>(control);
        if (option.value())
            result = option.caption();
    }
    return result;
}

QString formulaShown(const AppContext &ctx, formulas::Element element, int step, int tab)
{
    // Every type's formula is shown by the same controls; the captions are theirs.
    QStringList pieces;
    for (const formulas::Piece &p : formulas::pieces(element, formulas::types(element).front(), step)) {
        const ui::Control *control = ctx.form3->find(p.source, p.index >= 0 ? p.index : tab > 0 ? tab : -1);
        if (!control)
            throw ui::Error(u"El informe lee el control %1, que no existe."_s.arg(p.source));
        pieces << TextoControl(*control);
    }
    return joinFormula(pieces);
}

QString numberText(int value)
{
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}

QString decimalText(double value)
{
    if (!std::isfinite(value))
        return u"---"_s;
    const QString digits = queries::numberText(value);
    return digits.startsWith(u'-') ? digits : u' ' + digits;
}

namespace {

// A value a box of the program shows (a mass, an RA): digits, perhaps signed, with decimals after
// a point or comma. A number box's own text is read by typedDecimalText.
bool isTypedNumber(const QString &trimmed)
{
    static const QRegularExpression number(u"^[+-]?\\d+(?:[.,]\\d+)?$"_s);
    return number.match(trimmed).hasMatch();
}

} // namespace

QString typedDecimalText(const QString &text)
{
    // A number box's text: digits with a decimal point or comma, which may start or end it.
    static const QRegularExpression number(u"^(?=[.,]?\\d)\\d*[.,]?\\d*$"_s);
    QString t = text.trimmed();
    if (!number.match(t).hasMatch())
        return text;
    // Written as every note and question writes the box's number.
    return queries::numberText(t.replace(u',', u'.').toDouble());
}

QString wholeNumberText(const QString &text)
{
    QString t = text.trimmed();
    if (!isTypedNumber(t))
        return u"---"_s;
    t.replace(u',', u'.');
    const double v = t.toDouble();
    // Halves go to the even neighbour, as a number box's value is rounded everywhere.
    double whole = std::nearbyint(v);
    if (std::abs(whole) > 32767)
        return u"---"_s;
    return numberText(int(whole));
}

QString pageNumberText(int number)
{
    return number <= 9 ? u'0' + QString::number(number) : QString::number(number);
}

bool installationRoomChosen(const AppContext &ctx, int tab)
{
    if (tab < 1 || tab > 5)
        return false;
    const size_t t = size_t(tab);
    const ProjectState &s = ctx.state;
    // Every answer of the tab forgets the chooser's page; the wall and the combination stay
    // stored from earlier choices and count only while the page stands for the answers.
    if (s.Paso17b_Familia[t] == 0)
        return false;
    const bool wall = s.Paso17b_PV_m[t] != 0 || s.Paso17b_PV_RA[t] != 0;
    const auto &c = s.Paso17b_c[t];
    const bool combination = std::any_of(c.begin() + 1, c.end(), [](const QString &v) { return !v.trimmed().isEmpty(); });
    return wall && combination;
}

Scope &Scope::flag(const QString &name, bool on)
{
    if (on && !flags.contains(name))
        flags << name;
    if (!on)
        flags.removeAll(name);
    return *this;
}

Scope &Scope::value(const QString &name, const QString &text)
{
    values.insert(name, text);
    return *this;
}

PageCycle::PageCycle(AppContext &ctx, PageSink &sink)
    : m_ctx(ctx)
    , m_sink(sink)
    , m_ownCatalogue(Catalogue::compiled())
    , m_catalogue(m_ownCatalogue)
    , m_counter(ctx.report.NumPagina)
{
}

PageCycle::PageCycle(AppContext &ctx, PageSink &sink, const Catalogue &catalogue)
    : m_ctx(ctx)
    , m_sink(sink)
    , m_catalogue(catalogue)
    , m_counter(ctx.report.NumPagina)
{
}

namespace {

// A program fault: a layout names what the program does not have.
[[noreturn]] void fault(const QString &why)
{
    throw ui::Error(why);
}

const ui::Control &findControl(const AppContext &ctx, const QString &qualified, int index)
{
    QString name = qualified;
    QString form;
    if (const qsizetype dot = name.indexOf(u'.'); dot > 0) {
        form = name.left(dot);
        name = name.mid(dot + 1);
    }
    const ui::Control *found = nullptr;
    auto look = [&](const ui::Form *f, const QString &formName) {
        if (!f || (!form.isEmpty() && form.compare(formName, Qt::CaseInsensitive) != 0))
            return;
        if (const ui::Control *c = f->find(name, index)) {
            if (found)
                fault(u"El control %1 del informe es ambiguo."_s.arg(qualified));
            found = c;
        }
    };
    look(ctx.form1.get(), u"Form1"_s);
    look(ctx.form3.get(), u"Form3"_s);
    if (!found)
        fault(index < 0 ? u"El informe lee el control %1, que no existe."_s.arg(qualified)
                        : u"El informe lee el control %1(%2), que no existe."_s.arg(qualified).arg(index));
    return *found;
}

QVariant programValue(const AppContext &ctx, const QString &name, int index)
{
    const std::optional<QVariant> v = ctx.registry.value(name, index);
    if (!v)
        fault(u"El informe lee el valor %1(%2), que no existe."_s.arg(name).arg(index));
    return *v;
}

// What a box prints when it has no value.
const QString noValue = u"---"_s;

// What every page of an export made with the sample catalogue says under its footer.
const QString sampleLine = u"Valores de un catálogo de muestra, no de un fabricante: las soluciones y sus valores son "
                           u"datos de ejemplo."_s;

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// The text stamped at the corner of its room, fitted into it.
Stamp fittedStamp(const QString &text, const QString &font, int points, QRgb back, const QRect &room)
{
    const FittedText fitted = fitText(text, font, points, room.size());
    return Stamp{fitted.text, font, fitted.points, back, textColour, room.x(), room.y(), room};
}

// A piece of the printed form that the page shows only under a condition, stamped where and as
// the generator would have drawn it.
Stamp formText(const QString &text, const FormTextStyle &style, const QPoint &corner)
{
    // The text keeps to its own extent, as the printed form's texts do.
    const QRect box(corner, textExtent(style.font(), text));
    Stamp s{text, u"verdana"_s, style.points, paperWhite, labelInk, corner.x(), corner.y(), box};
    s.bold = style.bold;
    return s;
}

} // namespace

QString PageCycle::text(const Field &field, const Scope &scope) const
{
    QStringList parts;
    for (const SourcePart &p : field.source) {
        const int index = p.tabIndex ? scope.tab : p.index;
        switch (p.kind) {
        case SourcePart::Literal:
            parts << p.text;
            break;
        case SourcePart::Tab:
            parts << QString::number(scope.tab);
            break;
        case SourcePart::Computed:
            if (!scope.values.contains(p.text))
                fault(u"El informe no ha dado el valor %1 del campo %2."_s.arg(p.text, field.name));
            parts << scope.values.value(p.text);
            break;
        case SourcePart::Control:
            parts << TextoControl(findControl(m_ctx, p.text, index));
            break;
        case SourcePart::ControlNumber:
            parts << wholeNumberText(TextoControl(findControl(m_ctx, p.text, index)));
            break;
        case SourcePart::ControlDecimal:
            parts << typedDecimalText(TextoControl(findControl(m_ctx, p.text, index)));
            break;
        case SourcePart::Number: {
            const QVariant v = programValue(m_ctx, p.text, index);
            parts << (v.typeId() == QMetaType::Double ? decimalText(v.toDouble()) : numberText(v.toInt()));
            break;
        }
        case SourcePart::Value:
            parts << programValue(m_ctx, p.text, index).toString();
            break;
        }
    }
    return field.formula ? joinFormula(parts) : parts.join(QString());
}

std::vector<Operation> PageCycle::compose(const Layout &layout, const Scope &scope) const
{
    // The texts of the fields whose conditions hold; the stamp rewrites its own copy, so the
    // project keeps its texts.
    const size_t count = layout.fields.size();
    std::vector<bool> holds(count);
    std::vector<QString> texts(count);
    for (size_t i = 0; i < count; ++i) {
        const Field &f = layout.fields[i];
        holds[i] = f.when.holds(scope.flags);
        if (holds[i])
            texts[i] = stampText(text(f, scope), m_ctx.report.TipoInforme);
    }
    // Whether a field other than i prints in i's box, as another field's text, or as a dash
    // printed there already.
    std::vector<QPointF> dashed;
    const auto taken = [&](size_t i, bool byAny) {
        const QRectF frame = fieldFrame(layout.fields[i]);
        for (size_t j = 0; j < count; ++j) {
            const Field &g = layout.fields[j];
            if (j != i && holds[j] && (byAny || !isBlank(texts[j])) && frame.contains(QPointF(g.x, g.y)))
                return true;
        }
        return std::any_of(dashed.begin(), dashed.end(), [&](const QPointF &p) { return frame.contains(p); });
    };

    // How far down each field's text reached beyond its first line, its own move included: the
    // fields below it go down as much.
    QHash<QString, int> reached;
    std::vector<Operation> ops;
    for (const LayoutItem &item : layout.items) {
        if (item.kind == LayoutItem::Art) {
            const Artwork &a = layout.artwork[size_t(item.index)];
            if (a.kind == Artwork::Label && !a.when.empty() && a.when.holds(scope.flags))
                ops.push_back(formText(a.text, labelStyle(a), labelCorner(a)));
        } else if (item.kind == LayoutItem::Stamp) {
            const size_t i = size_t(item.index);
            const Field &f = layout.fields[i];
            const int down = f.below.isEmpty() ? 0 : reached.value(f.below);
            reached.insert(f.name, down);
            QString printed = texts[i];
            // A box never stays empty: a field with nothing to print prints the dash, unless
            // another field prints in its box; one whose condition fails and that has no box of
            // its own prints nothing.
            if (isBlank(printed)) {
                const bool elsewhere = holds[i] ? taken(i, false) : (!f.box || taken(i, true));
                if (elsewhere)
                    continue;
                printed = noValue;
                dashed.push_back(QPointF(f.x, f.y));
            }
            const Stamp stamp = fittedStamp(printed, f.font, f.points, f.grey ? fieldGrey : paperWhite,
                                            fieldRoom(f).translated(0, down));
            const int firstLine = QFontMetrics(fonts::font(f.font, f.points)).height();
            reached.insert(f.name, down + std::max(0, textExtent(fonts::font(stamp.font, stamp.points), stamp.text).height() - firstLine));
            ops.push_back(stamp);
        } else if (item.kind == LayoutItem::Ring) {
            const Mark &m = layout.marks[size_t(item.index)];
            if (!m.word.isEmpty() && !m.wordWhen.empty() && m.wordWhen.holds(scope.flags))
                ops.push_back(formText(m.word, markWordStyle(m), markWordCorner(m)));
            if (!m.when.holds(scope.flags))
                continue;
            ops.push_back(Ring{m.cx, m.cy, m.radius, m.ratio, markColour, m_ctx.report.GrosorLinea});
        }
    }
    return ops;
}

const Layout &PageCycle::layoutOf(const QString &picture) const
{
    const Layout *layout = m_catalogue.forPicture(picture);
    if (!layout)
        fault(u"No hay composición para la página %1."_s.arg(picture));
    return *layout;
}

void PageCycle::page(const QString &picture, const Scope &scope)
{
    const Layout &layout = layoutOf(picture);
    Page p;
    p.picture = picture;
    p.operations = compose(layout, scope);
    ++m_counter;
    p.number = m_counter;
    if (layout.footer != Layout::NoFooter) {
        const int points = footerPlace(layout.footer).points;
        const QString font = u"verdana"_s;
        QString name = stampText(TextoControl(m_ctx.form1->Datos_Text01(0)), m_ctx.report.TipoInforme);
        if (isBlank(name))
            name = noValue;
        p.operations.push_back(fittedStamp(name, font, points, paperWhite, footerNameRoom(layout.footer)));
        p.operations.push_back(
            fittedStamp(pageNumberText(m_counter), font, points, paperWhite, footerNumberRoom(layout.footer)));
        if (m_ctx.sampleCatalogue) {
            const SampleLinePlace place = sampleLinePlace(layout.footer);
            Stamp line = formText(sampleLine, FormTextStyle{place.points, true}, QPoint(place.x, place.y));
            line.fore = markColour;
            p.operations.push_back(line);
        }
    }
    m_sink.page(std::move(p));
}

void PageCycle::drop(const QString &picture, const Scope &scope)
{
    Page p;
    p.picture = picture;
    p.operations = compose(layoutOf(picture), scope);
    m_sink.dropped(std::move(p));
}

void PageCycle::yield()
{
    desktop::yield();
}

void PageCycle::finish()
{
    m_ctx.report.NumPagina = m_counter;
}

void detailPages(PageCycle &pc)
{
    for (int i = 1; i <= 8; ++i) {
        pc.page(u"Detalles Calmuro/Pag 0%1.jpg"_s.arg(i));
        pc.yield();
    }
}

} // namespace reports
