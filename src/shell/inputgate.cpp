// The input gate of the windows that read the database: the file's lock and its changes are
// met before an input changes anything.

#include "shell/shell.h"

#include "platform/desktop/desktop.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/userinput.h"
#include "shell/form1.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

// What the notices say of the design: an input refused before it changed anything, or one whose
// read failed half-way, after its handler may have changed part of a step.
const QString designKept = u"\r\nEl diseño sigue como estaba."_s;
const QString inputCut = u"\r\nLo último que ha hecho no se ha completado; el resto del diseño sigue como estaba."_s;

QString changeNotice(const AppContext &ctx, db::FileState state, const QString &design)
{
    const QString path = QDir::toNativeSeparators(QFileInfo(ctx.cnn.path()).absoluteFilePath());
    QString what;
    switch (state) {
    case db::FileState::Emptied: what = u"el archivo se ha quedado vacío (0 bytes)"_s; break;
    case db::FileState::NotADatabase: what = u"el archivo ya no es una base de datos"_s; break;
    case db::FileState::Damaged: what = u"el archivo está dañado (cortado o sobrescrito en parte)"_s; break;
    case db::FileState::Replaced:
    case db::FileState::Unchanged: what = u"ahora es otra base de datos"_s; break;
    }
    QString notice = u"La base de datos %1 ha cambiado mientras el programa estaba abierto: %2."_s.arg(path, what)
                     + design + u" El informe se puede exportar."_s;
    if (state == db::FileState::Replaced)
        return notice + u" Para que el diseño y el informe no mezclen dos catálogos, el programa no usará la base de "
                        u"datos nueva hasta que se cierre y se vuelva a abrir."_s;
    return notice + u" Para seguir con el diseño, vuelva a poner en su sitio la base de datos con la que se abrió "
                    u"el programa."_s;
}

// The gate of one window; `tell` shows its notices.
struct Gate
{
    AppContext &ctx;
    std::function<void(const QString &)> tell;
    // The user input (ui::UserInput::current) last refused: the rest of it (the click after the
    // number box it left) is refused with it, without waiting or telling again.
    unsigned long long refusedInput = 0;

    // Whether the file still holds the catalogue the program started with; a change is told once,
    // and each later input it drops only beeps.
    bool fileKept(const QString &design = designKept)
    {
        const db::FileState state = ctx.cnn.fileState();
        if (state == db::FileState::Unchanged)
            return true;
        if (state == ctx.toldChange) {
            desktop::beep();
            return false;
        }
        ctx.toldChange = state;
        tell(changeNotice(ctx, state, design));
        return false;
    }

    // A read that failed: told by what became of the file, or by the failure itself.
    void readFailed(const db::Error &e, const QString &design)
    {
        if (!fileKept(design))
            return;
        tell(e.message() + design);
    }

    bool enter()
    {
        const unsigned long long input = ui::UserInput::current();
        if (input != 0 && input == refusedInput)
            return false;
        if (admits())
            return true;
        refusedInput = input;
        return false;
    }

    bool admits()
    {
        // Looked at before the read too, so that a file emptied or overwritten is told as such and
        // not by what SQLite makes of it.
        if (!fileKept())
            return false;
        try {
            ctx.cnn.beginRead();
        } catch (const db::Busy &e) {
            tell(e.message() + designKept);
            return false;
        } catch (const db::Error &e) {
            readFailed(e, designKept);
            return false;
        }
        if (!fileKept()) {
            ctx.cnn.endRead();
            return false;
        }
        ctx.toldChange = db::FileState::Unchanged; // the file holds its catalogue: a new change is told again
        return true;
    }

    void failed(std::exception_ptr failure)
    {
        try {
            std::rethrow_exception(failure);
        } catch (const db::Busy &e) {
            tell(e.message() + inputCut);
        } catch (const db::Error &e) {
            readFailed(e, inputCut);
        }
    }
};

// The inputs whose handlers read nothing of the database.
bool readsNothing(const AppContext &ctx, const ui::Control &c)
{
    const QString name = c.name();
    // The covers' help and links, the chooser's help.
    if (name == u"DatosPort_Image01"_s)
        return true;
    const Form1 &f = *ctx.form1;
    // A click on the bare main window, which runs nothing (a number box keeps its number waiting).
    if (&c == &f)
        return true;
    // The chooser's accept writes what was chosen, read when it was picked.
    if (c.form() != &f)
        return name == u"fr3_Aceptar"_s || name == u"Ayuda_Picture1"_s;
    if (name == u"Datos_Text01"_s || name == u"Paso18_Image"_s || name == u"salir"_s)
        return true;
    if (name == u"Ayuda_Picture1"_s)
        return c.index() != 8; // the second-level button opens the chooser
    // The report step, where a design whose catalogue is locked or changed is still exported.
    if (name == u"Menu_Pasos"_s)
        return c.index() == 19;
    // Paging the covers and the project-data form.
    if (&c == &f.PasoSiguiente || &c == &f.PasoAnterior)
        return f.Fr_Datos.visible();
    return false;
}

} // namespace

void guardInputs(AppContext &ctx, ui::Form &form, std::function<void(const QString &)> tell)
{
    if (!tell)
        tell = [&ctx](const QString &text) { showNotice(ctx, text); };
    const auto g = std::make_shared<Gate>(Gate{ctx, std::move(tell)});
    ui::InputGate gate;
    gate.asks = [&ctx](const ui::Control &c) { return !readsNothing(ctx, c); };
    gate.enter = [g] { return g->enter(); };
    gate.leave = [&ctx] { ctx.cnn.endRead(); };
    gate.again = [g] { return g->fileKept(); };
    gate.failed = [g](std::exception_ptr failure) { g->failed(failure); };
    form.setInputGate(std::move(gate));
}

} // namespace shell
