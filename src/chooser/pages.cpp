#include "chooser/pages.h"

#include "layout/layout.h"
#include "platform/db/database.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "steps/steps.h"

using namespace Qt::Literals::StringLiterals;

namespace chooser {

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

void noSubtypeNotice(AppContext &ctx)
{
    noticeOverChooser(ctx, u"No hay ningún subtipo con código para esta elección en la base de datos.\r\n"
                           u"Elija otra opción de la lista."_s);
}

QString typePicture(const QString &folder, int n)
{
    return folder + (n <= 9 ? u"0"_s : QString()) + QString::number(n) + u".jpg"_s;
}

} // namespace chooser
