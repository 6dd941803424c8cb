// The floor of nappo's memory: a tray icon with one image and a two-item menu, and nothing else.
#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QMenu menu;
    menu.addAction("Open");
    menu.addAction("Exit", &app, &QCoreApplication::quit);
    QSystemTrayIcon tray(QIcon(QStringLiteral(":/icons/tray-overtime.png")));
    tray.setContextMenu(&menu);
    tray.show();
    return app.exec();
}
