#include "platform/db/database.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/control.h"
#include "shell/context.h"
#include "shell/shell.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void endWithError(const QString &message)
{
    QMessageBox::critical(nullptr, QStringLiteral("Arcilex"),
                          QStringLiteral("Se ha producido un error inesperado y el programa se cerrará.\n\n%1").arg(message));
    std::fflush(nullptr);
    std::_Exit(1); // nothing to save: the database is only read
}

// Unexpected failures inside event handlers end the program with a clear message.
class Application : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const db::Error &e) {
            endWithError(e.message());
        } catch (const ui::Error &e) {
            endWithError(e.message());
        } catch (const std::exception &e) {
            endWithError(QString::fromUtf8(e.what()));
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Arcilex"));
    desktop::installToolkitTranslation(); // without it Qt's dialogs stay in English

    try {
        AppContext ctx;
        if (!shell::startUp(ctx))
            return EXIT_FAILURE; // told in the notice window
        return app.exec();
    } catch (const db::Error &e) {
        endWithError(e.message());
    } catch (const ui::Error &e) {
        endWithError(e.message());
    }
}
