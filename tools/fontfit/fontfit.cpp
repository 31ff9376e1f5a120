// fontfit: which installed family draws the designed fonts "verdana" and "Myriad Pro" so that most
// of the program's own texts fit their designed boxes.
//
//   QT_QPA_PLATFORM=offscreen build/tools/fontfit build/bin tests/walks/*.walk
//
// FONTFIT_SHOW=FAMILY lists the texts that do not fit in that family (by default the family the
// program maps each designed name to). FONTFIT_GRAB=FOLDER also saves the windows on show after
// every line of a walk as PNG files (walk-line-window.png, by the walk's line number), to look at them.
//
// It runs the walks on the real windows and, after every line, records each text a user can see
// (captions, text boxes, combo items) with its designed font and its box; it adds every combo item
// the sample catalogue can put in the chooser's combos, at the combos' laid-out widths. Then it
// draws each text in every candidate family at the designed pixel size and counts what fits.

#include "../../src/app/walkrunner.h"

#include "chooser/form3.h"
#include "platform/db/database.h"
#include "platform/desktop/desktop.h"
#include "platform/fonts/fonts.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/context.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <cstdio>
#include <functional>
#include <map>
#include <set>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Box
{
    QString font; // designed name, lower case
    double points = 0;
    bool bold = false;
    double width = 0, height = 0;
    bool singleLine = false; // text boxes and combo fields do not wrap
};

struct Sample
{
    QString where, text;
    Box box;
};

using Samples = std::map<QString, Sample>; // by window, control, text and box

QString key(const Sample &s)
{
    return u"%1|%2|%3|%4|%5|%6"_s.arg(s.where, s.text, s.box.font)
        .arg(s.box.points)
        .arg(s.box.width)
        .arg(s.box.height);
}

QString shown(const QString &text)
{
    QString out = text;
    out.replace(u"\r\n"_s, u"\n"_s);
    out.replace(u'\r', u'\n');
    return out;
}

void add(Samples &samples, const ui::Control &c, const QString &text, double width, double height, bool singleLine)
{
    if (text.trimmed().isEmpty() || width <= 0)
        return;
    Sample s{c.form() ? c.form()->name() + u"."_s + c.displayName() : c.displayName(), shown(text),
             {c.font().name.trimmed().toLower(), c.font().size, c.font().bold, width, height, singleLine}};
    samples.emplace(key(s), s);
}

int indicatorWidth()
{
    return QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
}

// Room for the text of an editable combo box of that size.
double comboField(double width, double height)
{
    QStyleOptionComboBox opt;
    opt.rect = QRect(0, 0, int(width), int(height));
    opt.editable = true;
    opt.frame = true;
    const QRect r = QApplication::style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField);
    return r.width() - 4; // the field's own margins
}

void record(Samples &samples, const ui::Control &c)
{
    if (!c.visible())
        return;
    switch (c.kind()) {
    case ui::Kind::Label: {
        const auto &l = static_cast<const ui::Label &>(c);
        if (!l.autoSize()) // a label sized to its caption fits it
            add(samples, c, l.caption(), c.width(), c.height(), false);
        break;
    }
    case ui::Kind::OptionButton: {
        const auto &o = static_cast<const ui::OptionButton &>(c);
        const double room = o.style() == 1 ? c.width() : c.width() - indicatorWidth() - 4;
        add(samples, c, o.caption(), room, c.height(), false);
        break;
    }
    case ui::Kind::CheckBox:
        add(samples, c, static_cast<const ui::CheckBox &>(c).caption(), c.width() - indicatorWidth() - 4, c.height(),
            false);
        break;
    case ui::Kind::CommandButton:
        add(samples, c, static_cast<const ui::CommandButton &>(c).caption(), c.width(), c.height(), false);
        break;
    case ui::Kind::TextBox: {
        const auto &t = static_cast<const ui::TextBox &>(c);
        add(samples, c, t.text(), c.width() - (t.borderStyle() ? 8 : 4), c.height(), true);
        break;
    }
    case ui::Kind::ComboBox: {
        const auto &b = static_cast<const ui::ComboBox &>(c);
        const double room = comboField(c.width(), c.height());
        add(samples, c, b.text(), room, c.height(), true);
        for (int i = 0; i < b.listCount(); ++i)
            add(samples, c, b.list(i), room, c.height(), true);
        break;
    }
    default:
        break;
    }
    for (const ui::Control *child : c.children())
        record(samples, *child);
}

void recordShown(Samples &samples)
{
    for (const ui::Form *form : ui::Form::allForms())
        if (form->visible())
            record(samples, *form);
}

// Every item the sample catalogue can put in each of the chooser's combos, at its laid-out width.
void recordCatalogue(AppContext &ctx, Samples &samples)
{
    const QString leaves = u"SELECT H1 AS v FROM Descripciones_Part_vert UNION SELECT H2 FROM Descripciones_Part_vert "
                           u"UNION SELECT H3 FROM Descripciones_Part_vert"_s;
    const struct
    {
        QString combo;
        int index;
        QString sql;
    } sources[] = {
        {u"Paso02_FC_Combo01"_s, 1, u"SELECT DISTINCT Hoja_Principal AS v FROM Descripciones_Fachadas"_s},
        {u"Paso02_FC_Combo02"_s, 1, u"SELECT DISTINCT Hoja_Secundaria AS v FROM Descripciones_Fachadas"_s},
        {u"Paso02_FC_Combo03"_s, 1, u"SELECT DISTINCT temp AS v FROM Descripciones_Fachadas"_s},
        {u"Paso03_QB_Combo01"_s, 1, u"SELECT DISTINCT Soportes_resistentes AS v FROM Descripciones_Cubiertas"_s},
        {u"Paso04_ME_Combo01"_s, 1, u"SELECT DISTINCT Hoja_Principal AS v FROM Descripciones_Medianerias"_s},
        {u"Paso04_ME_Combo02"_s, 1,
         u"SELECT Hoja_Principal AS v FROM Descripciones_Medianerias UNION SELECT Hoja_Secundaria FROM "
         u"Descripciones_Medianerias"_s},
        {u"Paso05_MT_Combo01"_s, 1, u"SELECT DISTINCT HP AS v FROM Descripciones_Muros_Cto_Terreno"_s},
        {u"Paso05_MT_Combo02"_s, 1,
         u"SELECT HP AS v FROM Descripciones_Muros_Cto_Terreno UNION SELECT HI FROM Descripciones_Muros_Cto_Terreno"_s},
        {u"Paso06_ST_Combo01"_s, 1, u"SELECT DISTINCT Soportes_resistentes AS v FROM Descripciones_Suelos_Cto_Aire_ext"_s},
        {u"Paso14_PH_Combo01"_s, -1, u"SELECT DISTINCT Soportes_resistentes AS v FROM Descripciones_Part_hori"_s},
        {u"Paso07_PV_Combo01"_s, -1, leaves}, {u"Paso07_PV_Combo02"_s, -1, leaves}, {u"Paso07_PV_Combo03"_s, -1, leaves},
        {u"Paso13_PV_Combo03"_s, -1, leaves},  {u"Paso17b_Combo01"_s, 1, leaves},   {u"Paso17b_Combo02"_s, 1, leaves},
        {u"Paso17b_Combo03"_s, 1, leaves},
    };
    for (const auto &source : sources) {
        const ui::Control *c = ctx.form3->find(source.combo, source.index);
        if (!c) {
            std::fprintf(stderr, "no combo %s\n", qPrintable(source.combo));
            continue;
        }
        const double room = comboField(c->width(), c->height());
        for (db::RecordSet rs = ctx.cnn.execute(source.sql); !rs.eof(); rs.moveNext())
            add(samples, *c, rs.field(u"v"_s).textOrEmpty(), room, c->height(), true);
    }
}

bool fits(const QFontMetricsF &fm, const Sample &s)
{
    if (s.box.singleLine)
        return fm.horizontalAdvance(s.text) <= s.box.width + 0.01;
    const QRectF r = fm.boundingRect(QRectF(0, 0, s.box.width, 1e6), Qt::TextWordWrap, s.text);
    return r.width() <= s.box.width + 0.01 && r.height() <= s.box.height + 0.01;
}

QFont candidateFont(const QString &family, const Box &box)
{
    QFont f(family);
    f.setPixelSize(fonts::pixelSize(box.points));
    f.setBold(box.bold);
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: fontfit PROGRAM_FOLDER WALK...\n");
        return 2;
    }
    desktop::setProgramFolder(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    desktop::setBeepHook([] {});

    Samples samples;
    bool catalogued = false;
    const QString grab = qEnvironmentVariable("FONTFIT_GRAB");
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        walk::runFile(path, [&](AppContext &ctx, int line) {
            if (!catalogued && ctx.form3) {
                recordCatalogue(ctx, samples);
                catalogued = true;
            }
            recordShown(samples);
            if (grab.isEmpty())
                return;
            for (const ui::Form *form : ui::Form::allForms())
                if (form->visible() && form->widget())
                    form->widget()->grab().save(QDir(grab).filePath(
                        u"%1-%2-%3.png"_s.arg(QFileInfo(path).baseName()).arg(line, 3, 10, QLatin1Char('0')).arg(form->name())));
        });
    }

    const QStringList candidates = {
        u"DejaVu Sans"_s, u"DejaVu Sans Condensed"_s, u"Liberation Sans"_s, u"Open Sans"_s, u"PT Sans"_s,
        u"PT Sans Caption"_s, u"Carlito"_s, u"Cantarell"_s, u"Lato"_s, u"Roboto"_s, u"Noto Sans"_s, u"Clear Sans"_s,
        u"Cabin"_s, u"Oxygen"_s, u"Liberation Sans Narrow"_s, u"PT Sans Narrow"_s,
    };
    const QStringList installed = QFontDatabase::families();
    for (const QString &designed : {u"verdana"_s, u"myriad pro"_s}) {
        int total = 0;
        for (const auto &[k, s] : samples)
            total += s.box.font == designed;
        std::printf("\n\"%s\": %d texts (now drawn in %s)\n", qPrintable(designed), total,
                    qPrintable(fonts::family(designed)));
        std::printf("  %-24s %6s %6s %8s %8s\n", "family", "fit", "of", "x-height", "avg.w");
        for (const QString &family : candidates) {
            if (!installed.contains(family)) {
                std::printf("  %-24s (not installed)\n", qPrintable(family));
                continue;
            }
            int fit = 0;
            for (const auto &[k, s] : samples)
                if (s.box.font == designed && fits(QFontMetricsF(candidateFont(family, s.box)), s))
                    ++fit;
            const QFontMetricsF m(candidateFont(family, {designed, designed == u"verdana"_s ? 7.5 : 9.75}));
            std::printf("  %-24s %6d %6d %8.1f %8.2f\n", qPrintable(family), fit, total, m.xHeight(),
                        m.horizontalAdvance(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"_s) / 52);
        }
    }

    // The texts that do not fit, for a look.
    const QString show = qEnvironmentVariable("FONTFIT_SHOW");
    std::printf("\nNot fitting in %s:\n", show.isEmpty() ? "the present mapping" : qPrintable(show));
    for (const auto &[k, s] : samples) {
        if (s.box.font != u"verdana"_s && s.box.font != u"myriad pro"_s)
            continue;
        if (!fits(QFontMetricsF(candidateFont(show.isEmpty() ? fonts::family(s.box.font) : show, s.box)), s))
            std::printf("  %s [%s %.2f%s, %.0fx%.0f] %s\n", qPrintable(s.where), qPrintable(s.box.font), s.box.points,
                        s.box.bold ? " bold" : "", s.box.width, s.box.height,
                        qPrintable(QString(s.text).replace(u'\n', u'|')));
    }
    return 0;
}
