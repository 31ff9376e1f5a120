// The glossary (data/help/glosario.md, the help page and the manual's last chapter) explains every
// layer abbreviation of the formulas the chooser shows on the sample catalogue: every page, every
// solution type, the program started as a user starts it.

#include "databasefile.h"

#include "chooser/chooser.h"
#include "chooser/form3.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/form.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The first column of the glossary's table of formula layers ("| HP, HI | ..."), split at commas.
QSet<QString> glossaryLayers()
{
    QFile file(QStringLiteral(ARCILEX_TEST_DATA_DIR) + u"/help/glosario.md"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    QSet<QString> out;
    bool inTable = false;
    for (const QString &line : lines) {
        if (line.startsWith(u"## "_s))
            inTable = line == u"## Capas de las fórmulas"_s;
        else if (inTable && line.startsWith(u'|'))
            for (const QString &name : line.section(u'|', 1, 1).split(u','))
                if (!name.trimmed().isEmpty())
                    out.insert(name.trimmed());
    }
    return out;
}

// Shown on its page: the label and every container up to the window visible.
bool onItsPage(const ui::Control &c)
{
    for (const ui::Control *at = &c; at && at->kind() != ui::Kind::Form; at = at->container())
        if (!at->visible())
            return false;
    return true;
}

// The layer abbreviations of the formula pieces among the labels on show ("RC + ", "+ AT + C +",
// "T + (I) + CR + TC + AT"), each with the first page and type it was seen on.
void collectLayers(const ui::Control &c, const QString &where, QMap<QString, QString> &layers)
{
    static const QRegularExpression formula(u"^[A-Z0-9() +\\r\\n]*\\+[A-Z0-9() +\\r\\n]*$"_s);
    static const QRegularExpression layer(u"[A-Z][A-Z0-9]*"_s);
    if (c.kind() == ui::Kind::Label && onItsPage(c)) {
        const QString caption = static_cast<const ui::Label &>(c).caption();
        if (formula.match(caption).hasMatch())
            for (const auto &m : layer.globalMatch(caption))
                if (!layers.contains(m.captured()))
                    layers.insert(m.captured(), where + u": \""_s + caption + u'"');
    }
    for (const ui::Control *child : c.children())
        collectLayers(*child, where, layers);
}

class GlossaryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QDir program(QStringLiteral(ARCILEX_TEST_PROGRAM_DIR));
        ASSERT_TRUE(QFile::copy(program.filePath(u"BaseDatos.sqlite"_s), QDir(dir.path()).filePath(u"BaseDatos.sqlite"_s)));
        ASSERT_NO_FATAL_FAILURE(addEmptyPictureFolder(dir.path()));
        desktop::setProgramFolder(dir.path());
        desktop::setBeepHook([] {});
        desktop::setOpenHook([](const QString &) { return true; });
        ctx = std::make_unique<AppContext>();
    }

    void TearDown() override
    {
        ctx.reset();
        ui::Form::setModalHandler({});
        desktop::setProgramFolder({});
        desktop::setBeepHook({});
        desktop::setOpenHook({});
    }

    QTemporaryDir dir;
    std::unique_ptr<AppContext> ctx;
};

} // namespace

TEST_F(GlossaryTest, EveryLayerOfTheChoosersFormulasIsInTheGlossary)
{
    const QSet<QString> glossary = glossaryLayers();
    ASSERT_FALSE(glossary.isEmpty()) << "no table of formula layers in the glossary";

    ASSERT_TRUE(shell::startUp(*ctx));
    ctx->form1->Paso01_Option01(0).setValue(1); // a tall building: every page is offered
    chooser::Form3 &f = *ctx->form3;
    QMap<QString, QString> layers;
    QString where;
    // The chooser is read as it opens; a notice (a type with nothing to choose) is answered.
    ui::Form::setModalHandler([&](ui::Form &window) {
        if (&window == &f)
            collectLayers(f, where, layers);
        else if (window.applyReply(u"ok"_s))
            return;
        window.hide();
    });
    const struct
    {
        int paso, tab, first, last;
    } pages[] = {
        {2, 1, 1, 28}, {3, 1, 1, 15}, {4, 1, 1, 7},  {5, 1, 1, 3},   {6, 1, 1, 1},   {7, 0, 2, 5},
        {8, 0, 2, 5},  {10, 0, 2, 5}, {11, 0, 2, 5}, {13, 0, 1, 2}, {14, 0, 1, 1}, {20, 1, 1, 2},
    };
    for (const auto &page : pages)
        for (int familia = page.first; familia <= page.last; ++familia) {
            where = u"page %1, type %2"_s.arg(page.paso).arg(familia);
            f.Form3_Paso = page.paso;
            f.Form3_Pestana = page.tab;
            f.Form3_Familia = familia;
            chooser::ANivel2_Image01_Click(*ctx);
        }

    // The pieces were found: the roofs', the floors', the facades' and the partitions'.
    for (const QString &seen : {u"CR"_s, u"NM"_s, u"RF"_s, u"AT"_s, u"ENL"_s, u"EH"_s})
        EXPECT_TRUE(layers.contains(seen)) << seen.toStdString();
    for (auto it = layers.cbegin(); it != layers.cend(); ++it)
        EXPECT_TRUE(glossary.contains(it.key())) << it.key().toStdString() << " (" << it.value().toStdString() << ")";
}
