/*
 * Gives access to the project state in two ways: by step number, for the separating walls, and by
 * program name, through the registry. Registration builds each name as text and pairs it with a
 * field, so renaming a field does not change the name that lookups use. Plain values and per-tab
 * arrays are bound under one name, level arrays under one name per tab, and the chosen
 * combination's columns through callbacks that read the state when called. The state passed in
 * must outlive those callbacks.
 */
#include "steps/projectstate.h"

#include "platform/ui/control.h"
#include "shell/stateregistry.h"

// Returns a reference into this object, so callers change the stored wall directly, as the
// separating-wall handlers do when they set PV_Familia to 0.
SeparatingWallState &ProjectState::separatingWall(int paso)
{
    switch (paso) {
    case 7: return Paso07;
    case 8: return Paso08;
    case 10: return Paso10;
    case 11: return Paso11;
    default:
        // Any other number, 9 included, throws instead of falling back to some wall, so a wrong
        // step cannot overwrite another step's values.
        throw ui::Error(QStringLiteral("El paso %1 no tiene separadora.").arg(paso));
    }
}

namespace steps {

namespace {

// Levels of one tab: "Name(i)" reads level i of the tab on show is not addressable; the walks
// read them as NAME_TAB(level), e.g. Paso02_FC_RA_Completa_3(1).
template<size_t N, size_t L>
void bindLevels(StateRegistry &r, const QString &name, const std::array<std::array<int, L>, N> &values)
{
    // Starts at 1 because element 0 stands for no tab. The array's size sets the range: 11
    // elements give the suffixes _1 to _10, 6 elements give _1 to _5.
    for (size_t t = 1; t < N; ++t)
        r.bind(QStringLiteral("%1_%2").arg(name).arg(t), values[t]);
}

// The step text is the prefix of each name, so "Paso07" yields "Paso07_PV_RA". The four wall steps
// thus share one set of suffixes, and a field added to SeparatingWallState needs one line here to
// be reachable by name for all of them.
void bindWall(StateRegistry &r, const QString &step, const SeparatingWallState &w)
{
    r.bind(step + QStringLiteral("_PV_Familia"), w.PV_Familia);
    r.bind(step + QStringLiteral("_Masa_Pared_completa"), w.Masa_Pared_completa);
    r.bind(step + QStringLiteral("_RA_Pared_completa"), w.RA_Pared_completa);
    r.bind(step + QStringLiteral("_Masa_Hoja"), w.Masa_Hoja);
    r.bind(step + QStringLiteral("_RA_Hoja"), w.RA_Hoja);
    r.bind(step + QStringLiteral("_PV_m"), w.PV_m);
    r.bind(step + QStringLiteral("_PV_RA"), w.PV_RA);
    r.bind(step + QStringLiteral("_m_Consulta"), w.m_Consulta);
    r.bind(step + QStringLiteral("_RA_Consulta"), w.RA_Consulta);
}

} // namespace

// Names are written out one by one, so a new field of ProjectState stays unknown to the registry
// until it gets a line here. The rows in Paso17b_Comb and the acceptedType table are not
// registered.
void registerProjectState(StateRegistry &r, const ProjectState &s)
{
    r.bind(QStringLiteral("Paso02_FC_Familia"), s.Paso02_FC_Familia);
    bindLevels(r, QStringLiteral("Paso02_FC_Masa_Completa"), s.Paso02_FC_Masa_Completa);
    bindLevels(r, QStringLiteral("Paso02_FC_RA_Completa"), s.Paso02_FC_RA_Completa);
    bindLevels(r, QStringLiteral("Paso02_FC_Masa_Hoja_Principal"), s.Paso02_FC_Masa_Hoja_Principal);
    r.bind(QStringLiteral("Paso02_FC_m"), s.Paso02_FC_m);
    r.bind(QStringLiteral("Paso02_FC_RA"), s.Paso02_FC_RA);
    r.bind(QStringLiteral("Paso02_FC_m_HojaPrincipal"), s.Paso02_FC_m_HojaPrincipal);

    r.bind(QStringLiteral("Paso03_QB_Familia"), s.Paso03_QB_Familia);
    r.bind(QStringLiteral("Paso03_QB_m"), s.Paso03_QB_m);
    r.bind(QStringLiteral("Paso03_QB_RA"), s.Paso03_QB_RA);
    r.bind(QStringLiteral("Paso03_QB_Elem_constr"), s.Paso03_QB_Elem_constr);

    r.bind(QStringLiteral("Paso04_ME_Familia"), s.Paso04_ME_Familia);
    bindLevels(r, QStringLiteral("Paso04_ME_Masa_Completa"), s.Paso04_ME_Masa_Completa);
    bindLevels(r, QStringLiteral("Paso04_ME_RA_Completa"), s.Paso04_ME_RA_Completa);
    bindLevels(r, QStringLiteral("Paso04_ME_Masa_Hoja_Principal"), s.Paso04_ME_Masa_Hoja_Principal);
    r.bind(QStringLiteral("Paso04_ME_m"), s.Paso04_ME_m);
    r.bind(QStringLiteral("Paso04_ME_RA"), s.Paso04_ME_RA);
    // This array has the facade length, 11, although the step has five tabs; its elements 6 to 10
    // are bound too but carry no tab's value.
    r.bind(QStringLiteral("Paso04_ME_m_HojaPrincipal"), s.Paso04_ME_m_HojaPrincipal);

    r.bind(QStringLiteral("Paso05_MT_Familia"), s.Paso05_MT_Familia);
    bindLevels(r, QStringLiteral("Paso05_MT_Masa_Completa"), s.Paso05_MT_Masa_Completa);
    bindLevels(r, QStringLiteral("Paso05_MT_RA_Completa"), s.Paso05_MT_RA_Completa);
    r.bind(QStringLiteral("Paso05_MT_m"), s.Paso05_MT_m);
    r.bind(QStringLiteral("Paso05_MT_RA"), s.Paso05_MT_RA);

    r.bind(QStringLiteral("Paso06_ST_Familia"), s.Paso06_ST_Familia);
    r.bind(QStringLiteral("Paso06_ST_m"), s.Paso06_ST_m);
    r.bind(QStringLiteral("Paso06_ST_RA"), s.Paso06_ST_RA);

    // The prefixes must match the step numbers that separatingWall accepts, so that a name and a
    // number lead to the same wall.
    bindWall(r, QStringLiteral("Paso07"), s.Paso07);
    bindWall(r, QStringLiteral("Paso08"), s.Paso08);
    bindWall(r, QStringLiteral("Paso10"), s.Paso10);
    bindWall(r, QStringLiteral("Paso11"), s.Paso11);

    r.bind(QStringLiteral("Paso13_PV_Familia"), s.Paso13_PV_Familia);
    r.bind(QStringLiteral("Paso13_Masa_Pared_completa"), s.Paso13_Masa_Pared_completa);
    r.bind(QStringLiteral("Paso13_RA_Pared_completa"), s.Paso13_RA_Pared_completa);
    r.bind(QStringLiteral("Paso13_PV_m"), s.Paso13_PV_m);
    r.bind(QStringLiteral("Paso13_PV_RA"), s.Paso13_PV_RA);

    r.bind(QStringLiteral("Paso14_PH_Familia"), s.Paso14_PH_Familia);
    r.bind(QStringLiteral("Paso14_PH_RA"), s.Paso14_PH_RA);
    r.bind(QStringLiteral("Paso14_PH_Lnw"), s.Paso14_PH_Lnw);
    r.bind(QStringLiteral("Paso14_PH_temp"), s.Paso14_PH_temp);
    r.bind(QStringLiteral("Paso14_Admite_lho"), s.Paso14_Admite_lho);
    r.bind(QStringLiteral("Paso14_Admite_ubc"), s.Paso14_Admite_ubc);
    r.bind(QStringLiteral("Paso14_Admite_ubh"), s.Paso14_Admite_ubh);

    r.bind(QStringLiteral("Paso17b_Familia"), s.Paso17b_Familia);
    r.bind(QStringLiteral("Paso17b_Tipo_Hori"), s.Paso17b_Tipo_Hori);
    r.bind(QStringLiteral("Paso17b_Tabla_Hori"), s.Paso17b_Tabla_Hori);
    r.bind(QStringLiteral("Paso17b_Elem_constr"), s.Paso17b_Elem_constr);
    // Three levels per tab here, against two in steps 2, 4 and 5; bindLevels takes the count from
    // the array's type.
    bindLevels(r, QStringLiteral("Paso17b_Masa_Pared_completa"), s.Paso17b_Masa_Pared_completa);
    bindLevels(r, QStringLiteral("Paso17b_RA_Pared_completa"), s.Paso17b_RA_Pared_completa);
    bindLevels(r, QStringLiteral("Paso17b_Masa_Hoja"), s.Paso17b_Masa_Hoja);
    bindLevels(r, QStringLiteral("Paso17b_RA_Hoja"), s.Paso17b_RA_Hoja);
    r.bind(QStringLiteral("Paso17b_PV_m"), s.Paso17b_PV_m);
    r.bind(QStringLiteral("Paso17b_PV_RA"), s.Paso17b_PV_RA);
    r.bind(QStringLiteral("Paso17b_Comb_RA1H"), s.Paso17b_Comb_RA1H);
    r.bind(QStringLiteral("Paso17b_c_RA1H"), s.Paso17b_c_RA1H);
    // Paso17b_c1(t) .. Paso17b_c10(t): the chosen combination's column per tab.
    for (int c = 1; c <= 10; ++c) {
        // The column c is captured by value, since the loop variable changes and then ends, while
        // s is captured by reference, so a later read sees the combination chosen by then.
        r.add(QStringLiteral("Paso17b_c%1").arg(c), [&s, c](int tab) -> std::optional<QVariant> {
            // Keeps the index inside the six-element array and off its unused element 0: tabs 0
            // and 6 both give no value instead of an empty text.
            if (tab < 1 || tab > 5)
                return std::nullopt;
            // Tab first, then column: Paso17b_c3(2) reads Paso17b_c[2][3].
            return QVariant(s.Paso17b_c[size_t(tab)][size_t(c)]);
        });
    }
}

} // namespace steps
