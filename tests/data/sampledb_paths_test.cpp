// Walks through the sample database for every building type, with single-leaf and two-leaf-only
// envelopes, with and without a roof: each step finds a qualifying solution for the golden picks.

#include "walkthrough.h"

#include <cctype>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace sampledb;

namespace {

// ---- Scenarios -------------------------------------------------------------------------------------

std::vector<Scenario> scenarios()
{
    // The loops give sixteen scenarios (four building types, two envelopes, roof or not) and ten
    // hand-written ones follow. The generated ones set only name, building, envelope and roof, so
    // their wall, partition and slab picks stay at the Scenario defaults.
    std::vector<Scenario> list;
    for (Building b : {EnAltura, Adosado, AdosadosIndep, Aislado})
        for (bool single : {false, true})
            for (bool roof : {false, true}) {
                Scenario s;
                // The name also becomes the gtest name once its punctuation is dropped, so
                // scenarios must differ in letters or digits, not only in commas or blanks.
                s.name = std::string(buildingName(b)) + (single ? ", single-leaf" : ", two-leaf")
                         + (roof ? ", roof" : ", no roof");
                s.building = b;
                s.singleLeaf = single;
                s.roof = roof;
                list.push_back(s);
            }

    Scenario pv02;
    pv02.name = "En altura, PV02 on every wall step, partition BC14";
    pv02.building = EnAltura;
    pv02.singleLeaf = false;
    pv02.roof = true;
    // In a wall pick the number is the partition type and the list holds its leaves: one for type
    // 2, two for types 3 and 4, three for type 5.
    pv02.w7 = pv02.w10 = {2, {u"LP(24-28)"_s}};
    pv02.w8 = pv02.w11 = {2, {u"LM(11,5-13)"_s}};
    pv02.partitionType = 1;
    pv02.partitionLeaf = u"BC14"_s;
    list.push_back(pv02);

    // Copied from pv02, so it keeps the building and the roof; the envelope, the answers, the four
    // wall picks and the partition are replaced. A change to pv02 reaches this scenario only
    // through the fields not set again here.
    Scenario pv02No = pv02;
    pv02No.name = "En altura, PV02 answered No, single-leaf";
    pv02No.singleLeaf = true;
    pv02No.answer7 = pv02No.answer10 = 7;
    pv02No.w7 = pv02No.w10 = {2, {u"LM(11,5-13)"_s}};
    pv02No.w8 = pv02No.w11 = {4, {u"LM(11,5-13)"_s, u"LH(7-9)"_s}};
    pv02No.partitionType = 2;
    pv02No.partitionLeaf = u"LH(>=10)"_s;
    list.push_back(pv02No);

    Scenario banded;
    banded.name = "En altura, PV04 and PV05";
    banded.building = EnAltura;
    banded.singleLeaf = false;
    banded.roof = true;
    banded.w7 = {4, {u"LM(11,5-13)"_s, u"LH(7-9)"_s}};
    banded.w8 = {5, {u"LH(7-9)"_s, u"LM(11,5-13)"_s, u"LH(7-9)"_s}};
    banded.w10 = {5, {u"LH(7-9)"_s, u"LP(11,5-13)"_s, u"LH(7-9)"_s}, 2};
    banded.w11 = {4, {u"LP(24-28)"_s, u"LHGF(5-6)"_s}};
    banded.slab = u"Losa maciza de hormigón armado, canto 20"_s;
    list.push_back(banded);

    Scenario tc41;
    tc41.name = "En altura, ceramic-board roof asks for the ceiling improvement";
    tc41.building = EnAltura;
    tc41.singleLeaf = true;
    tc41.roof = true;
    tc41.roofType = u"QB13"_s;
    tc41.roofSupport = u"Tablero cerámico sobre viguetas de hormigón"_s;
    tc41.w11 = {4, {u"LM(11,5-13)"_s, u"LH(7-9)"_s}};
    tc41.improvementQuestion = true;
    list.push_back(tc41);

    // Same roof and step 11 wall as tc41, with the envelope flipped to two leaves. The improvement
    // question is then not expected, so the pair shows that it depends on the envelope.
    Scenario tc41Two = tc41;
    tc41Two.name = "En altura, ceramic-board roof, two-leaf envelope";
    tc41Two.singleLeaf = false;
    tc41Two.improvementQuestion = false;
    list.push_back(tc41Two);

    Scenario shallow;
    shallow.name = "En altura, protected rooms 2.7 m deep";
    shallow.building = EnAltura;
    shallow.singleLeaf = false;
    shallow.roof = true;
    shallow.depth = u"2.7"_s;
    shallow.w7 = {3, {u"LH(>=10)"_s, u"LH(7-9)"_s}};
    shallow.w8 = {4, {u"LM(11,5-13)"_s, u"LH(7-9)"_s}};
    shallow.w10 = {5, {u"LH(7-9)"_s, u"LM(11,5-13)"_s, u"LH(7-9)"_s}};
    shallow.slab = u"Forjado unidireccional con bovedilla de hormigón, canto 25+5"_s;
    list.push_back(shallow);

    // Keeps the slab and the step 8 wall of shallow while the depth goes from 2.7 to 4 and the
    // picks of steps 7, 10 and 11 change.
    Scenario deep = shallow;
    deep.name = "En altura, protected rooms 4 m deep";
    deep.depth = u"4"_s;
    deep.w7 = pv03();
    deep.w10 = {2, {u"LP(24-28)"_s}};
    deep.answer10 = 7;
    deep.w11 = {4, {u"LM(11,5-13)"_s, u"LH(7-9)"_s}};
    list.push_back(deep);

    Scenario adosadoPV02;
    adosadoPV02.name = "Adosado, PV02, single-leaf, ceramic-board roof";
    adosadoPV02.building = Adosado;
    adosadoPV02.singleLeaf = true;
    adosadoPV02.roof = true;
    adosadoPV02.roofType = u"QB14"_s;
    adosadoPV02.roofSupport = u"Doble tablero cerámico sobre vigas de madera"_s;
    adosadoPV02.w7 = adosadoPV02.w10 = {2, {u"LP(24-28)"_s}};
    adosadoPV02.partitionLeaf = u"BC14"_s;
    list.push_back(adosadoPV02);

    Scenario indep;
    indep.name = "Adosados independientes, PV04, inclined roof";
    indep.building = AdosadosIndep;
    indep.singleLeaf = true;
    indep.roof = true;
    indep.roofType = u"QB09"_s;
    indep.roofSupport = u"Losa inclinada de hormigón armado"_s;
    indep.w7 = indep.w10 = {4, {u"LP(11,5-13)"_s, u"LHGF(5-6)"_s}, 0};
    indep.partitionLeaf = u"BC14"_s;
    indep.slab = u"Losa maciza de hormigón armado, canto 25"_s;
    list.push_back(indep);

    Scenario aislado;
    aislado.name = "Aislado, ceramic-board roof, light slab";
    aislado.building = Aislado;
    aislado.singleLeaf = false;
    aislado.roof = true;
    aislado.roofType = u"QB15"_s;
    aislado.roofSupport = u"Tablero cerámico sobre vigas de madera"_s;
    aislado.partitionLeaf = u"BC14"_s;
    aislado.slab = u"Forjado unidireccional con bovedilla cerámica, canto 22+4"_s;
    list.push_back(aislado);
    return list;
}

class SampleDatabasePaths : public ::testing::TestWithParam<Scenario>
{
};

TEST_P(SampleDatabasePaths, EveryStepFindsASolution)
{
    // Each scenario gets a Db of its own. It is declared before the Walk built on it, so it is
    // destroyed after it.
    Db db;
    Walk walk(db, GetParam());
    walk.run();
}

INSTANTIATE_TEST_SUITE_P(Walks, SampleDatabasePaths, ::testing::ValuesIn(scenarios()),
                         [](const ::testing::TestParamInfo<Scenario> &info) {
                             // gtest takes only letters, digits and underscores here and rejects
                             // duplicates: "En altura, protected rooms 4 m deep" becomes
                             // "Enalturaprotectedrooms4mdeep".
                             std::string name;
                             // The cast is needed because a plain char can be negative for a byte
                             // outside ASCII, and std::isalnum is undefined for such a value.
                             for (char c : info.param.name)
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

} // namespace
