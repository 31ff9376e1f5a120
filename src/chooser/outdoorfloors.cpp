// The page of floors over outdoor air (step 6): one supporting structure gives the subtype,
// its RA and its mass; the accept stores them for the tab.

#include "chooser/pages.h"

#include "platform/db/database.h"
#include "shell/context.h"

using namespace Qt::Literals::StringLiterals;

namespace chooser {

namespace {

struct Page
{
    AppContext &ctx;
    Form3 &f;
    int t;
    int n;

    Page(AppContext &c, int tab)
        : ctx(c)
        , f(*c.form3)
        , t(tab)
        , n(c.form3->Form3_Familia)
    {
    }

    QString code() const { return u"SA0"_s + QString::number(n); }
    QString where() const
    {
        return u" FROM Descripciones_Suelos_Cto_Aire_ext WHERE Codigo_solucion_tipo = "_s + quoted(code());
    }

    void look(bool filled)
    {
        for (ui::Label *l : {&f.Paso06_ST_Label5(t), &f.Paso06_ST_Label9(t), &f.Paso06_ST_Label8(t)})
            filled ? filledLook(*l) : idleLook(f, *l);
        for (ui::TextBox *b : {&f.Paso06_ST_Text01(t), &f.Paso06_ST_Text03(t), &f.Paso06_ST_Text02(t)})
            filled ? filledLook(*b) : idleLook(f, *b);
    }
    void emptyBoxes()
    {
        for (ui::TextBox *b : {&f.Paso06_ST_Text01(t), &f.Paso06_ST_Text02(t), &f.Paso06_ST_Text03(t)})
            b->setText(QString());
    }

    bool lookUp()
    {
        const QString sql = u"SELECT *"_s + where() + u" AND Soportes_resistentes = "_s + quoted(f.Paso06_ST_Combo01(t).text());
        bool found = false;
        for (db::RecordSet rs = ctx.cnn.execute(sql); !rs.eof(); rs.moveNext()) {
            const QString subtype = rs.field(u"Codigo_subtipos"_s).textOrEmpty();
            if (subtype.isEmpty())
                continue;
            found = true;
            f.Paso06_ST_Text01(t).setText(subtype);
            f.Paso06_ST_Text02(t).setText(rs.field(u"RA"_s).toText());
            f.Paso06_ST_Text03(t).setText(rs.field(u"m"_s).toText());
        }
        return found;
    }

    void setUp()
    {
        emptyBoxes();
        ui::ComboBox &combo = f.Paso06_ST_Combo01(t);
        combo.clear();
        combo.setEnabled(true);
        fillList(ctx, combo, u"SELECT DISTINCT Soportes_resistentes"_s + where(), u"Soportes_resistentes"_s, true);
        f.Paso06_ST_Label1(t).setCaption(u"Solución escogida"_s);
        f.Paso06_ST_Label2(t).setCaption(code());
        f.Paso06_ST_Label3(t).setCaption(u"Suelo en contacto con el aire."_s);
        f.Paso06_ST_Label4(t).setCaption(u"Seleccione el subtipo de suelo dentro del tipo de suelo elegido"_s);
        f.Paso06_ST_Label5(t).setCaption(u" Código"_s);
        f.Paso06_ST_Label6(t).setCaption(u"P + NM +"_s);
        f.Paso06_ST_Label7(t).setCaption(u"Soporte resistente"_s);
        f.Paso06_ST_Label8(t).setCaption(u" m (kg/m2)"_s);
        f.Paso06_ST_Label9(t).setCaption(u" RA (dBA)"_s);
        f.Paso06_ST_Label10(t).setCaption(u"+ RF"_s);
        for (ui::Label *l : {&f.Paso06_ST_Label6(t), &f.Paso06_ST_Label7(t), &f.Paso06_ST_Label10(t)})
            l->setBackColor(f.codcolor_FondoLabels);
        look(false);
    }

    void combo01Change()
    {
        f.Paso06_ST_Combo01(t).setText(QString());
        emptyBoxes();
        look(false);
        f.fr3_Aceptar.setEnabled(false);
        endOfHandler(ctx, 7);
    }

    void combo01Click()
    {
        const bool found = lookUp();
        if (!found)
            emptyBoxes();
        look(found);
        f.fr3_Aceptar.setEnabled(found);
        endOfHandler(ctx, 7);
        if (!found)
            noSubtypeNotice(ctx);
    }
};

} // namespace

void F3_Paso06_InicST(AppContext &ctx, int numero)
{
    Page(ctx, numero).setUp();
}

void wireOutdoorFloorPage(AppContext &ctx)
{
    Form3 &f = *ctx.form3;
    f.Paso06_ST_Combo01(1).onChange = [&ctx] { Page(ctx, 1).combo01Change(); };
    f.Paso06_ST_Combo01(1).onClick = [&ctx] { Page(ctx, 1).combo01Click(); };
}

} // namespace chooser
