/*
 * Runs the steps that the chooser's pages have in common, from a subtype query to the look of the
 * page after it. A page's handler passes its query to lookUpSubtype, which shows the code and
 * hands each coded row back so that the page can read its values and captions. The result then
 * decides the look of the code area and whether the accept button works; structurePicked does this
 * for pages with one structure combo. endOfHandler closes the handler, and a notice to the user
 * comes after it. The type, tab and step in hand are read from the Form3 window, so they must be
 * set before a page calls in here.
 */
#include "chooser/pages.h"

#include "layout/layout.h"
#include "platform/db/database.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/wallpage.h"
#include "steps/steps.h"

using namespace Qt::Literals::StringLiterals;

namespace chooser {

// The window is held by reference, but tab and type are copied here. A TabPage kept while
// Form3_Familia changes would go on working with the old type.
TabPage::TabPage(AppContext &c, int tab)
    : ctx(c)
    , f(*c.form3)
    , t(tab)
    , n(c.form3->Form3_Familia)
{
}

void endOfHandler(AppContext &ctx, int firstCleared)
{
    layout::F3_VistaDePaso(ctx);
    F3_ResetPasos(ctx, firstCleared);
}

int buildingType(AppContext &ctx)
{
    return steps::TipoEdificio(*ctx.form1);
}

void idleLook(Form3 &f, ui::Label &caption)
{
    caption.setBackColor(f.codcolor_FondoOptButton);
    caption.setForeColor(greyedText);
}

void filledLook(ui::Label &caption)
{
    caption.setBackColor(highlightBack);
    caption.setForeColor(highlightText);
}

void idleLook(Form3 &f, ui::TextBox &box)
{
    box.setBackColor(f.codColor);
}

void filledLook(ui::TextBox &box)
{
    box.setBackColor(filledBox);
}

QString quoted(const QString &text)
{
    return u"'"_s + db::sqlText(text) + u"'"_s;
}

// ---- Subtypes ----------------------------------------------------------------------------------

bool lookUpSubtype(AppContext &ctx, const QString &sql, ui::TextBox &box,
                   const std::function<void(const db::RecordSet &)> &row)
{
    // A row with an empty code is passed over without ending the loop. With the codes "", "A1" and
    // "A2", box ends with "A2", row runs twice and the result is true. When no row has a code, box
    // keeps its earlier text, so the caller has to empty it.
    bool found = false;
    for (db::RecordSet rs = ctx.cnn.execute(sql); !rs.eof(); rs.moveNext()) {
        const QString subtype = rs.field(u"Codigo_subtipos"_s).textOrEmpty();
        if (subtype.isEmpty())
            continue;
        found = true;
        box.setText(subtype);
        // The callback is optional, and calling an empty std::function would throw.
        if (row)
            row(rs);
    }
    return found;
}

void noSubtypeNotice(AppContext &ctx)
{
    noticeOverChooser(ctx, u"No hay ningún subtipo con código para esta elección en la base de datos.\r\n"
                           u"Elija otra opción de la lista."_s);
}

void nothingToChoose(AppContext &ctx, const QString &text)
{
    noticeOverChooser(ctx, text);
    ctx.form3->hide();
}

namespace {

// Whether the main window's step still offers, for the tab the page serves, a solution type other
// than the one opened.
bool otherTypeOffered(AppContext &ctx)
{
    // Only a button whose value is 0 counts as still offered. The result merely selects the
    // wording of the notice in nothingToChoose.
    shell::Form1 &f = *ctx.form1;
    const Form3 &w = *ctx.form3;
    const int t = w.Form3_Pestana;
    const int n = w.Form3_Familia;
    // These button lists count from 0 while types count from 1: with type 2 open, the entry at
    // index 1 is skipped. Each entry is itself an array with one button per tab.
    const auto anyOffered = [&](const auto &buttons) {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (int(i) + 1 != n && (*buttons[i])(t).value() == 0)
                return true;
        return false;
    };
    // Sections are numbered from 1 like the types, so i is compared with n directly. They have no
    // button per tab, and a hidden section does not count as an offer.
    const auto anySection = [&](const ui::ControlArray<ui::ImageOption> &sections, int last) {
        for (int i = 1; i <= last; ++i)
            if (i != n && sections(i).visible() && sections(i).value() == 0)
                return true;
        return false;
    };
    switch (w.Form3_Paso) {
    case 2: return anyOffered(steps::facadeTypes(f));
    case 3: return anyOffered(steps::roofTypes(f));
    case 4: return anyOffered(steps::partyWallTypes(f));
    case 5: return anyOffered(steps::groundWallTypes(f));
    case 7:
    case 8:
    case 10:
    case 11: return anySection(shell::wallPage(f, w.Form3_Paso).sections, 5);
    case 13: return anySection(f.Paso13_Option01, 2);
    case 20: return true; // the installation room's page has its other wall type
    default: return false; // a step with a single type
    }
}

} // namespace

// May be called after every filling of the list, since a list with items makes it return at once.
void nothingToChoose(AppContext &ctx, const ui::ComboBox &firstList)
{
    if (firstList.listCount() != 0)
        return;
    const QString none = u"No hay en la base de datos ningún subtipo de este tipo de solución que cumpla la exigencia."_s;
    // The advice must match what the main window still allows: another type is suggested when one
    // is open there, otherwise the user is sent back to the answers or the database.
    nothingToChoose(ctx, otherTypeOffered(ctx)
                             ? none + u"\r\nElija otro tipo de solución."_s
                             : none + u"\r\nEl paso no ofrece ningún otro tipo: revise las respuestas de este paso y de "
                                      u"los anteriores, o emplee una base de datos más completa."_s);
}

// ---- Value levels ------------------------------------------------------------------------------

Levels2 twoLevels(const db::RecordSet &rs, const QString &column)
{
    return {rs.field(column + u"_Minima"_s).toInt16(), rs.field(column + u"_Media"_s).toInt16()};
}

// The maximum's ending is a parameter because the columns differ: "Masa_Pared_completa" is read
// with "_Maximo", "Masa_H1" with "_Maxima". The other two endings are fixed.
void readLevels(const db::RecordSet &rs, const QString &column, const QString &maximum, Levels3 &levels)
{
    levels[0] = rs.field(column + u"_Minima"_s).toInt16();
    levels[1] = rs.field(column + u"_Media"_s).toInt16();
    const db::Value max = rs.field(column + maximum);
    levels[2] = max.isNull() ? 0 : max.toInt16();
}

namespace {

// Both arrays are indexed by level and must keep the order minimum, mean, maximum.
const char16_t *const levelNames[] = {u"Valores Mínimos", u"Valores Medios", u"Valores Máximos"};
const char16_t *const levelGuarantees[] = {u"garantizados por TODOS los ladrillos del mercado.",
                                           u"garantizados por LA MAYORÍA de ladrillos del mercado.",
                                           u"garantizados por DETERMINADOS ladrillos del mercado."};

} // namespace

QString levelCaption(int level)
{
    // Only the partition catalogue has maximum values, and not in every row.
    if (level == 2)
        return u"Valores Máximos: no disponibles en el catálogo."_s;
    return QString::fromUtf16(levelNames[level]) + u": m (kg/m²) / RA (dBA) "_s + QString::fromUtf16(levelGuarantees[level]);
}

QString levelCaption(int level, const QString &mass, const QString &ra)
{
    return QString::fromUtf16(levelNames[level]) + u": m "_s + mass + u" kg/m² / RA "_s + ra + u" dBA "_s
         + QString::fromUtf16(levelGuarantees[level]);
}

QString levelCaption(int level, int mass, int ra)
{
    return levelCaption(level, QString::number(mass), QString::number(ra));
}

QString wholeElementCaption(const db::RecordSet &rs, int level)
{
    // Each level but 0 takes the mean columns, so passing 2 would put mean figures under the
    // maximum's name.
    const QString suffix = level == 0 ? u"_Minima"_s : u"_Media"_s;
    return levelCaption(level, rs.field(u"Masa_Completa"_s + suffix).toText(), rs.field(u"RA_completa"_s + suffix).toText());
}

void showMainLeafMass(ui::Label &caption, ui::TextBox &box, int mass)
{
    caption.setCaption(u"Masa de la hoja principal: "_s);
    filledLook(caption);
    box.setText(QString::number(mass) + u" kg/m²"_s);
    box.setVisible(true);
}

void hideMainLeafMass(Form3 &f, ui::Label &caption, ui::TextBox &box)
{
    caption.setCaption(QString());
    caption.setBackColor(f.codColor);
    // Hides the box without emptying it; the old mass stays in its text until showMainLeafMass
    // writes a new one.
    box.setVisible(false);
}

// ---- Pages with one structure combo ------------------------------------------------------------

void areaLook(Form3 &f, const StructureArea &a, bool filled)
{
    for (ui::Label *l : a.captions)
        filled ? filledLook(*l) : idleLook(f, *l);
    for (ui::TextBox *b : a.boxes)
        filled ? filledLook(*b) : idleLook(f, *b);
}

void emptyBoxes(const StructureArea &a)
{
    for (ui::TextBox *b : a.boxes)
        b->setText(QString());
}

void structureTyped(AppContext &ctx, const StructureArea &a)
{
    // Typed text is wiped, not searched for, so typing cannot select a structure.
    a.combo.setText(QString());
    emptyBoxes(a);
    areaLook(*ctx.form3, a, false);
    ctx.form3->fr3_Aceptar.setEnabled(false);
    endOfHandler(ctx, a.firstCleared);
}

void structurePicked(AppContext &ctx, const StructureArea &a, bool found)
{
    // lookUpSubtype leaves the boxes alone when it finds nothing, so the previous structure's code
    // and values have to be removed here.
    if (!found)
        emptyBoxes(a);
    areaLook(*ctx.form3, a, found);
    // These pages have no level to choose afterwards, so a found subtype is enough to accept. The
    // partition pages wait for a level.
    ctx.form3->fr3_Aceptar.setEnabled(found);
    endOfHandler(ctx, a.firstCleared);
    // Told last, when the page is already laid out again and the later steps are cleared.
    if (!found)
        noSubtypeNotice(ctx);
}

// ---- Type codes and pictures -------------------------------------------------------------------

QString twoDigitCode(const QString &prefix, int n)
{
    return prefix + (n <= 9 ? u"0"_s : QString()) + QString::number(n);
}

QString typePicture(const QString &folder, int n)
{
    // The number is appended directly, so folder must end with its separator: "a/" and 5 give
    // "a/05.jpg".
    return twoDigitCode(folder, n) + u".jpg"_s;
}

} // namespace chooser
