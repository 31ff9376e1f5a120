// The value levels of the partition pages: their captions, and what is offered before and after
// a subtype lookup.

#include "chooser/partitionpages.h"

#include "platform/ui/controls.h"

using namespace Qt::Literals::StringLiterals;

namespace chooser {

void levelsWithoutValues(const LevelOptions &levels)
{
    for (int k = 0; k <= 2; ++k)
        levels[std::size_t(k)]->setCaption(levelCaption(k));
}

void levelsClosed(const LevelOptions &levels, ui::Label &heading)
{
    for (ui::OptionButton *o : levels)
        o->setEnabled(false);
    for (ui::OptionButton *o : levels)
        o->setValue(false);
    heading.setVisible(false);
    for (ui::OptionButton *o : levels)
        o->setVisible(false);
}

// Clears the grey state left by the previous subtype; disableUnreached and noSubtypeFound only
// ever disable.
void levelsReady(const LevelOptions &levels)
{
    for (ui::OptionButton *o : levels)
        o->setEnabled(true);
    for (ui::OptionButton *o : levels)
        o->setValue(false);
}

void levelsShown(const LevelOptions &levels, ui::Label &heading)
{
    heading.setVisible(true);
    for (ui::OptionButton *o : levels)
        o->setVisible(true);
}

// A missing maximum is written as 0 here, so the lookups put the "no disponibles" caption over it
// afterwards.
void showLevelValues(const LevelOptions &levels, const Levels3 &mass, const Levels3 &ra)
{
    for (std::size_t k = 0; k <= 2; ++k)
        levels[k]->setCaption(levelCaption(int(k), mass[k], ra[k]));
}

// Options and shown levels are paired by index. Under a rule asking for an RA of 45, levels of 43,
// 46 and 48 lose just the first; the others keep the state they had.
void disableUnreached(const LevelOptions &levels, const std::array<queries::Level, 3> &shown,
                      const std::function<bool(const queries::Level &)> &reaches)
{
    for (std::size_t k = 0; k <= 2; ++k)
        if (!reaches(shown[k]))
            levels[k]->setEnabled(false);
}

// level must be 0 to 2, as the index is not checked.
QString levelName(int level)
{
    static const char16_t *const names[] = {u"Valores Mínimos", u"Valores Medios", u"Valores Máximos"};
    return QString::fromUtf16(names[level]);
}

// An empty list also empties the caption, so no old reason remains in the hidden label.
void showLevelNote(ui::Label &note, const QStringList &lines)
{
    note.setCaption(lines.join(u"\r\n"_s));
    note.setVisible(!lines.isEmpty());
}

// Depends on the enabled states the lookup left, so it must run after it. One enabled level is
// enough to stay silent; threshold only appears in the text and decides nothing.
void tellWhenNoLevel(AppContext &ctx, const LevelOptions &levels, int threshold)
{
    for (const ui::OptionButton *o : levels)
        if (o->enabled())
            return;
    noticeOverChooser(ctx, u"Ningún nivel de valores de este subtipo alcanza el RA exigido ("_s + QString::number(threshold)
                               + u" dBA).\r\nElija otra opción de la lista."_s);
}

// Does not hide the options: the click handlers show them afterwards, grey and with captions that
// carry no values.
void noSubtypeFound(ui::TextBox &code, const LevelOptions &levels)
{
    code.setText(QString());
    levelsWithoutValues(levels);
    for (ui::OptionButton *o : levels)
        o->setEnabled(false);
}

} // namespace chooser
