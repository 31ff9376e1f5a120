#include "platform/ui/useractions.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace ui::user {

QString reachable(const Control &control)
{
    for (const Control *c = &control; c; c = c->container()) {
        if (!c->visible())
            return QStringLiteral("%1 no está visible").arg(c == &control ? control.displayName()
                                                                            : c->displayName() + QStringLiteral(" (contenedor de ") + control.displayName() + QStringLiteral(")"));
        if (!c->enabled())
            return QStringLiteral("%1 no está habilitado").arg(c == &control ? control.displayName()
                                                                               : c->displayName() + QStringLiteral(" (contenedor de ") + control.displayName() + QStringLiteral(")"));
    }
    if (Form *modal = Form::modalForm(); modal && control.form() != modal)
        return QStringLiteral("la ventana modal %1 está abierta").arg(modal->name());
    return {};
}

QString click(Control &control)
{
    if (QString why = reachable(control); !why.isEmpty())
        return why;
    control.userClick();
    return {};
}

QString type(Control &control, const QString &text)
{
    if (QString why = reachable(control); !why.isEmpty())
        return why;
    if (control.kind() == Kind::TextBox) {
        static_cast<TextBox &>(control).userType(text);
        return {};
    }
    if (control.kind() == Kind::ComboBox && static_cast<ComboBox &>(control).style() == ComboBox::DropdownCombo) {
        static_cast<ComboBox &>(control).userType(text);
        return {};
    }
    return QStringLiteral("%1 no admite texto escrito").arg(control.displayName());
}

QString key(Control &control, int keyCode, int shift)
{
    if (QString why = reachable(control); !why.isEmpty())
        return why;
    if (control.kind() == Kind::TextBox) {
        static_cast<TextBox &>(control).userKey(keyCode, shift);
        return {};
    }
    if (control.kind() == Kind::ComboBox && static_cast<ComboBox &>(control).style() == ComboBox::DropdownCombo) {
        static_cast<ComboBox &>(control).userKey(keyCode, shift);
        return {};
    }
    return QStringLiteral("%1 no admite teclas").arg(control.displayName());
}

QString paste(Control &control, const QString &text)
{
    if (QString why = reachable(control); !why.isEmpty())
        return why;
    if (control.kind() != Kind::TextBox)
        return QStringLiteral("%1 no admite pegar").arg(control.displayName());
    static_cast<TextBox &>(control).userPaste(text);
    return {};
}

QString pick(Control &control, int item)
{
    if (QString why = reachable(control); !why.isEmpty())
        return why;
    if (control.kind() != Kind::ComboBox)
        return QStringLiteral("%1 no es una lista desplegable").arg(control.displayName());
    auto &combo = static_cast<ComboBox &>(control);
    if (item < 0 || item >= combo.listCount())
        return QStringLiteral("%1 no tiene el elemento %2 (tiene %3)").arg(control.displayName()).arg(item).arg(combo.listCount());
    combo.userPick(item);
    return {};
}

QString pick(Control &control, const QString &itemText)
{
    if (control.kind() != Kind::ComboBox)
        return QStringLiteral("%1 no es una lista desplegable").arg(control.displayName());
    auto &combo = static_cast<ComboBox &>(control);
    for (int i = 0; i < combo.listCount(); ++i)
        if (combo.list(i) == itemText)
            return pick(control, i);
    return QStringLiteral("%1 no tiene el elemento \"%2\"").arg(control.displayName(), itemText);
}

QString selectTab(Control &control, int tab)
{
    if (QString why = reachable(control); !why.isEmpty())
        return why;
    if (control.kind() != Kind::TabStrip)
        return QStringLiteral("%1 no es una tira de pestañas").arg(control.displayName());
    auto &strip = static_cast<TabStrip &>(control);
    if (tab < 1 || tab > strip.tabCount())
        return QStringLiteral("%1 no tiene la pestaña %2").arg(control.displayName()).arg(tab);
    strip.userSelect(tab);
    return {};
}

QString hover(Control &control, double x, double y)
{
    // Disabled controls take mouse moves too; hidden ones and those behind a modal window do not.
    if (!control.isShownToUser())
        return QStringLiteral("%1 no está visible").arg(control.displayName());
    if (Form *modal = Form::modalForm(); modal && control.form() != modal)
        return QStringLiteral("la ventana modal %1 está abierta").arg(modal->name());
    control.userMouseMove(x, y);
    return {};
}

QString close(Form &form)
{
    if (!form.visible())
        return QStringLiteral("la ventana %1 no está abierta").arg(form.name());
    if (Form *modal = Form::modalForm(); modal && modal != &form)
        return QStringLiteral("la ventana modal %1 está abierta").arg(modal->name());
    form.userClose();
    return {};
}

int keyCodeFromName(const QString &name)
{
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("backspace"))
        return key::Backspace;
    if (n == QLatin1String("delete"))
        return key::Delete;
    if (n == QLatin1String("enter"))
        return key::Enter;
    if (n == QLatin1String("left"))
        return key::Left;
    if (n == QLatin1String("right"))
        return key::Right;
    if (n == QLatin1String("home"))
        return key::Home;
    if (n == QLatin1String("end"))
        return key::End;
    if (n == QLatin1String("escape") || n == QLatin1String("esc"))
        return key::Escape;
    return 0;
}

// ---- ModalScript -------------------------------------------------------------------------

ModalScript::ModalScript()
{
    Form::setModalHandler([this](Form &form) {
        m_opened << form.name();
        if (m_answers.empty()) {
            m_unexpected << form.name();
            form.hide();
            return;
        }
        auto answer = std::move(m_answers.front());
        m_answers.pop_front();
        answer(form);
    });
}

ModalScript::~ModalScript()
{
    Form::setModalHandler({});
}

void ModalScript::reply(const QString &answer)
{
    m_answers.push_back([this, answer](Form &form) {
        if (!form.applyReply(answer)) {
            m_unexpected << form.name() + QStringLiteral(" (respuesta \"") + answer + QStringLiteral("\")");
            form.hide();
        }
    });
}

void ModalScript::then(std::function<void(Form &)> work)
{
    m_answers.push_back(std::move(work));
}

} // namespace ui::user
