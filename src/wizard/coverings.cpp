// The coverings page (step 15): the floor and ceiling coverings that the chosen elements
// require, filled by the covering searches and laid out for the building type on every entry.

#include "wizard/wizard.h"

#include "platform/desktop/desktop.h"
#include "searches/searches.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/programpicture.h"
#include "shell/shell.h"
#include "shell/words.h"
#include "steps/pages.h"

using namespace Qt::Literals::StringLiterals;

namespace wizard {

namespace {

// Prepares the coverings page in two stages. The start-up block gives titles, result cells and
// labels their fonts, colours and fixed captions; the entry function runs the searches, places
// everything and raises notices. Placement is a chain: one anchor cell fixes the other cells, and
// headings, row labels and colour squares then follow the cells, so cells must be placed first.
// When there is no roof value, the upper two blocks are disabled and their cells emptied.
constexpr float rowStep = 24;     // v, kept in single precision as designed
constexpr double columnStep = 120; // d: 1800 twips

// Copies only the name and size from TitPaso(21); weight and colour are left to the caller.
void commonFont(shell::Form1 &f, ui::Control &c)
{
    c.setFontName(f.TitPaso(21).font().name);
    c.setFontSize(f.TitPaso(21).font().size);
}

// Covers both upper blocks, the storey under the roof and the one below it. Enabling leaves the
// cell texts alone, but disabling erases them, so text written to a TextB cell after a disabling
// call stays visible until the next one.
void enableUnderRoof(shell::Form1 &f, bool enabled)
{
    f.Paso15_TextB.forEach([enabled](int, ui::TextBox &cell) {
        cell.setEnabled(enabled);
        if (!enabled)
            cell.setText(QString());
        desktop::yield();
    });
    // Labels 0 to 12 belong to the two upper blocks; 13 to 19 head the intermediate storeys and
    // are left as they are.
    for (int i = 0; i <= 12; ++i) {
        f.Paso15_Label1(i).setEnabled(enabled);
        desktop::yield();
    }
}

// A cell at the top of one cell, in the column of another (plus an offset).
void placeBelow(ui::Control &cell, double top, const ui::Control &column, double offset = 0)
{
    cell.setTop(top);
    cell.setLeft(column.left() + offset);
}

} // namespace

void Paso15_StartupBlock(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    steps::pageTitle(ctx, f.TitPaso(15));
    f.TitPaso(15).setCaption(u"Particiones interiores horizontales: Diseño de recubrimientos de suelo y techo"_s);
    commonFont(f, f.TitPaso(24));
    f.TitPaso(24).setForeColor(f.ColorLetra2);
    f.TitPaso(24).setCaption(u"Recubrimientos de SUELOS (suelo flotante) y TECHOS (falsos techos)"_s);
    // The results on a grey field, bold in the text colour: white would hardly show on that grey.
    f.Paso15_TextA.forEach([&f](int, ui::TextBox &cell) {
        commonFont(f, cell);
        cell.setForeColor(f.ColorLetra2);
        cell.setBackColor(qRgb(200, 200, 200));
        cell.setFontBold(true);
        desktop::yield();
    });
    // These cells take their colours and weight from TextA(0), so the loop over TextA has to run
    // first.
    f.Paso15_TextB.forEach([&f](int, ui::TextBox &cell) {
        commonFont(f, cell);
        cell.setForeColor(f.Paso15_TextA(0).foreColor());
        cell.setBackColor(f.Paso15_TextA(0).backColor());
        cell.setFontBold(f.Paso15_TextA(0).font().bold);
        desktop::yield();
    });
    f.Paso15_Label1.forEach([&f](int, ui::Label &label) {
        commonFont(f, label);
        label.setForeColor(f.ColorLetra2);
        desktop::yield();
    });
    f.Paso15_Label1(0).setCaption(u"Recubrimientos de particiones interiores horizontales para viviendas y zonas comunes bajo cubierta:"_s);
    f.Paso15_Label1(6).setCaption(u"Recubrimientos de particiones interiores horizontales para viviendas y zonas comunes en planta inmediatamente inferior a la planta bajo cubierta:"_s);
    f.Paso15_Label1(13).setCaption(u"Recubrimientos de particiones interiores horizontales para viviendas y zonas comunes en plantas intermedias:"_s);
    for (int i : {1, 7, 14})
        f.Paso15_Label1(i).setCaption(u"Recubrimiento de techo:"_s);
    for (int i : {3, 10, 17})
        f.Paso15_Label1(i).setCaption(u"Recubrimiento de suelo:"_s);
    // The first block's ceiling row has a ΔRA label (2) but no ΔLw one, so that block uses six
    // labels, 0 to 5, and the other two use seven each.
    for (int i : {2, 4, 8, 11, 15, 18})
        f.Paso15_Label1(i).setCaption(u"ΔRA"_s);
    for (int i : {5, 9, 12, 16, 19})
        f.Paso15_Label1(i).setCaption(u"ΔLw"_s);
}

void Paso15_Enter(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    // One colour per row, in the order of the rows table below. Entries 3 and 5 are equal because
    // those two rows show the same intermediate floor covering.
    const QRgb legend[] = {qRgb(241, 108, 173), qRgb(4, 131, 186), qRgb(157, 209, 23),
                           qRgb(248, 17, 11),   qRgb(254, 221, 66), qRgb(248, 17, 11)};
    for (int i = 0; i <= 5; ++i)
        f.Paso15_Picture1(i).setBackColor(legend[i]);

    const bool floorsFound = searches::Paso15_RecubrimientosPL(ctx);
    // Above 9999 there is no roof value: the under-roof search is not run and a default result
    // stands in for it.
    const bool roof = f.RA_Cub_Desf <= 9999;
    const searches::UnderRoofCoverings underRoof = roof ? searches::Paso15_RecubrimientosBC(ctx) : searches::UnderRoofCoverings{};
    const bool roofFound = underRoof.found;
    enableUnderRoof(f, roof);

    auto &A = f.Paso15_TextA;
    auto &B = f.Paso15_TextB;
    const double v = rowStep;
    const double d = columnStep;
    // The anchor of the layout. Subtracting the frame's top keeps the cell at the same height
    // wherever the frame starts: with a frame top of 60, B(4) lands at 130, B(0) at 154, B(2) at
    // 226, B(5) at 250, A(2) at 322 and A(0) at 346. The columns stand at 250 and 370.
    B(4).setTop(190 - f.FramePaso(15).top());
    B(4).setLeft(250);
    placeBelow(B(0), B(4).top() + v, B(4));
    placeBelow(B(1), B(0).top(), B(0), d);
    // Every building type that walks this step (tall and semi-detached buildings) shows the
    // storey under the under-roof storey: the ceiling that hangs under the under-roof slab is the
    // under-roof search's, which may ask more than the intermediate storeys' ceilings. Its floor
    // is an intermediate one.
    placeBelow(B(2), B(0).top() + 3 * v, B(4));
    placeBelow(B(3), B(2).top(), B(2), d);
    placeBelow(B(5), B(2).top() + v, B(4));
    placeBelow(B(6), B(5).top(), B(5), d);
    placeBelow(A(2), B(5).top() + 3 * v, B(4));
    placeBelow(A(3), A(2).top(), A(2), d);
    placeBelow(A(0), A(2).top() + v, B(4));
    placeBelow(A(1), A(0).top(), A(0), d);
    // Copied rather than searched for, so this must come after the intermediate storeys' search.
    B(5).setText(A(0).text());
    B(6).setText(A(1).text());
    const bool tall = f.Paso01_Option01(0).value() == 1;
    shell::setPictureIfPresent(ctx, f.DatosPort_Image01(17),
                               tall ? u"Imagenes/Paso15_Envolvente-particiones horizontales1.jpg"_s
                                    : u"Imagenes/Paso15_Envolvente-particiones horizontales2.jpg"_s);

    const double margin = f.MargenIz;
    // Each heading goes above the first cell of its block. Blocks start three row steps (72) after
    // the previous block's last row, which leaves room for the 32.5 offset.
    const std::pair<int, ui::TextBox *> headers[] = {{0, &B(4)}, {6, &B(2)}, {13, &A(2)}};
    for (const auto &[label, cell] : headers)
        f.Paso15_Label1(label).move(margin, cell->top() - 32.5, 435, 26);
    // Per row: row label, ARA label, ALw label (-1 none), ALw cell, legend square.
    struct Row
    {
        // A label of -1 and a null ALw cell go together: the cell is dereferenced only when the
        // label is not negative.
        int rowLabel, araLabel, alwLabel;
        ui::TextBox *ara, *alw;
    };
    const Row rows[] = {{1, 2, -1, &B(4), nullptr}, {3, 4, 5, &B(0), &B(1)},  {7, 8, 9, &B(2), &B(3)},
                        {10, 11, 12, &B(5), &B(6)}, {14, 15, 16, &A(2), &A(3)}, {17, 18, 19, &A(0), &A(1)}};
    for (int i = 0; i <= 5; ++i) {
        const Row &row = rows[i];
        const double top = row.ara->top();
        f.Paso15_Label1(row.rowLabel).move(margin + 30, top, 142, 13);
        // The ARA cells all share the anchor's column, so its left edge serves for every row.
        f.Paso15_Label1(row.araLabel).move(B(4).left() - 30, top, 30, 13);
        if (row.alwLabel >= 0)
            f.Paso15_Label1(row.alwLabel).move(row.alw->left() - 30, top, 30, 13);
        // Reads the row label's top, so the label must have been moved already.
        f.Paso15_Picture1(i).setTop(f.Paso15_Label1(row.rowLabel).top());
        f.Paso15_Picture1(i).setLeft(margin);
    }

    // Needed a second time: the copy into B(5) and B(6) came after the first call had emptied
    // them, and would otherwise show in disabled cells.
    if (!roof)
        enableUnderRoof(f, false);
    QStringList notice;
    if (!floorsFound || !roofFound) {
        // Names both storeys when both searches failed, otherwise the one that did.
        const QString where = !floorsFound && !roofFound ? u"las plantas intermedias ni para la planta bajo cubierta"_s
                              : !floorsFound            ? u"las plantas intermedias"_s
                                                        : u"la planta bajo cubierta"_s;
        notice << u"No hay en la base de datos ninguna combinación de recubrimientos de suelo y techo "
                  u"para %1 con las separadoras, la tabiquería y el forjado elegidos.\r\nLos valores "
                  u"que faltan se muestran con «---»; revise los pasos anteriores."_s.arg(where);
    }
    // Separate from the failure above, so both notices can appear together. Each piece fills its
    // own %1 before joining; joined first, a single arg call would put the roof names where the
    // dBA figure belongs.
    if (const QStringList &roofs = underRoof.ceilingCountedBy; !roofs.isEmpty()) {
        notice << (roofs.size() == 1 ? u"La cubierta %1 cuenta en su RA"_s : u"Las cubiertas %1 cuentan en su RA"_s)
                          .arg(shell::listInWords(roofs))
                      + (roofFound ? u" con los %1 dBA de un falso techo bajo cubierta, y las combinaciones de la base "
                                     u"de datos piden menos a ese techo, o nada."_s
                                   : u" con los %1 dBA de un falso techo bajo cubierta."_s)
                            .arg(underRoof.countedCeiling)
                      + u"\r\nEl recubrimiento de techo bajo cubierta se da con esos %1 dBA: es el falso techo que la "
                        u"cubierta necesita."_s.arg(underRoof.countedCeiling);
    }
    // Shown last, once the page is laid out, as one message with a blank line between its parts.
    if (!notice.isEmpty())
        shell::showNotice(ctx, notice.join(u"\r\n\r\n"_s));
}

} // namespace wizard
