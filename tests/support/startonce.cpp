// startonce [FOLDER]: one start of the program on the program folder FOLDER (its bytes), or on its
// own folder as the program finds it, as a user starts it, in a process of its own: every notice is
// answered at once. Ends with 0 when the program started, 1 when it refused to.
#include "clockahead.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/useractions.h"
#include "shell/context.h"
#include "shell/shell.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc > 2) {
        std::fprintf(stderr, "uso: startonce [CARPETA]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The catalogue is written a moment before: it need not wait to be quiet.
    ClockAhead::setAsDefault();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Arcilex"));
    if (argc == 2)
        desktop::setProgramFolderBytes(argv[1]);
    desktop::setBeepHook([] {});
    desktop::setOpenHook([](const QString &) { return true; });
    ui::user::ModalScript notices; // answers none: each notice closes as it opens
    AppContext ctx;
    return shell::startUp(ctx) ? 0 : 1;
}
