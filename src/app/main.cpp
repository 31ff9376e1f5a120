#include "platform/db/database.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/form.h"
#include "shell/noticewindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Arcilex"));

    const QString database = desktop::programPath(QStringLiteral("BaseDatos.sqlite"));
    if (!QFileInfo::exists(database)) {
        shell::NoticeWindow notice;
        notice.showNotice(QStringLiteral("No existe la base de datos.\r\nLa aplicación no se puede ejecutar."));
        return 0;
    }

    db::Connection cnn;
    try {
        cnn.open(database);
    } catch (const db::Error &e) {
        QMessageBox::critical(nullptr, QStringLiteral("Arcilex"), e.message());
        return 1;
    }

    ui::Form form1(QStringLiteral("Form1"));
    form1.setCaption(QStringLiteral("Arcilex"));
    form1.move(0, 0, 800, 522);
    form1.onUnload = [&app] { app.quit(); };
    form1.show();
    return app.exec();
}
