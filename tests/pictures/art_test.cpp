// The generators' drawing library: material names, section geometry, greyed drawing.

#include "art/section.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::Literals::StringLiterals;

namespace {

// Both the name test and the greyed drawing test walk this list. It is written by hand, so a
// material added to the enumeration is covered by them only once it is added here too.
constexpr art::Material allMaterials[] = {
    art::Material::PerforatedBrick, art::Material::HollowBrick,  art::Material::SolidBrick,
    art::Material::ConcreteBlock,   art::Material::MineralWool,  art::Material::Polystyrene,
    art::Material::AirChamber,      art::Material::Render,       art::Material::Plaster,
    art::Material::Plasterboard,    art::Material::ConcreteSlab, art::Material::ElasticLayer,
    art::Material::FloorTile,       art::Material::RoofTile,     art::Material::Gravel,
    art::Material::Membrane,        art::Material::Soil,         art::Material::VentilatedChamber,
    art::Material::Cladding,        art::Material::Timber,
};

TEST(ArtMaterials, EveryMaterialHasOneNameThatReadsBackInAnyCase)
{
    std::set<QString> names;
    for (art::Material m : allMaterials) {
        const QString name = art::materialName(m);
        // insert() reports false in second when the name is already in the set, so two materials
        // sharing a name fail here.
        EXPECT_TRUE(names.insert(name).second) << "shared name " << name.toStdString();
        EXPECT_EQ(art::materialFromName(name), m);
        // Reading a name back must ignore blanks around it as well as case.
        EXPECT_EQ(art::materialFromName(u"  "_s + name.toUpper() + u" "_s), m);
    }
    // An unknown word and a null string both give no material, rather than some default one.
    EXPECT_FALSE(art::materialFromName(u"ladrillo"_s));
    EXPECT_FALSE(art::materialFromName(QString()));
}

TEST(ArtSection, LayersFollowEachOtherWithoutGapsAndThinOnesKeepTheirLeastThickness)
{
    const std::vector<art::Layer> layers = {
        {art::Material::Render, 15, {}},
        {art::Material::Membrane, 0.5, {}},
        {art::Material::PerforatedBrick, 115, {}},
        {art::Material::AirChamber, 30, {}},
    };
    art::SectionStyle style;
    style.scale = 0.5;
    style.minThickness = 2;
    QImage img(200, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);

    for (art::Direction d : {art::Direction::Across, art::Direction::Down}) {
        const auto boxes = art::drawSection(p, QPointF(10, 5), 60, layers, d, style);
        ASSERT_EQ(boxes.size(), layers.size());
        // Each thickness is the layer's own times the scale of 0.5, but at least 2: 15 gives 7.5,
        // 115 gives 57.5 and 30 gives 15, while the membrane's 0.5 would give 0.25 and is raised
        // to 2.
        const double expected[] = {7.5, 2, 57.5, 15};
        // Layers stack along x from 10 when drawn across, and along y from 5 when drawn down.
        double at = d == art::Direction::Across ? 10 : 5;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const QRectF &b = boxes[i];
            const double start = d == art::Direction::Across ? b.left() : b.top();
            const double thick = d == art::Direction::Across ? b.width() : b.height();
            const double length = d == art::Direction::Across ? b.height() : b.width();
            EXPECT_DOUBLE_EQ(start, at) << i;
            EXPECT_DOUBLE_EQ(thick, expected[i]) << i;
            EXPECT_DOUBLE_EQ(length, 60) << i;
            // Moving on by the drawn thickness makes any gap or overlap show as a wrong start of
            // the next box.
            at += thick;
        }
        // The total counts the raised membrane too: 7.5 + 2 + 57.5 + 15 = 82.
        EXPECT_DOUBLE_EQ(art::sectionThickness(layers, style), 82);
    }
}

// A disabled face is drawn greyed: no pixel of any material may keep a hue.
TEST(ArtSection, GreyedSectionHasNoColouredPixel)
{
    std::vector<art::Layer> layers;
    for (art::Material m : allMaterials)
        layers.push_back({m, 12, {}});
    art::SectionStyle style;
    style.greyed = true;
    // A strongly coloured outline shows that greying reaches the outlines as well as the fills.
    style.outlineColour = QColor(255, 102, 0);
    // The 20 extra pixels leave a margin of about 10 on either side of the section, which starts
    // at x = 10.
    QImage img(int(art::sectionThickness(layers, style)) + 20, 80, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    art::drawSection(p, QPointF(10, 10), 60, layers, art::Direction::Across, style);
    // Painting has to be finished before the pixels are read.
    p.end();
    int coloured = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Equal red, green and blue mean a grey, so the white background and edges blended
            // between greys pass.
            if (c.red() != c.green() || c.green() != c.blue())
                ++coloured;
        }
    EXPECT_EQ(coloured, 0);
}

} // namespace
