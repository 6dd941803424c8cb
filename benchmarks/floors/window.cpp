// The floor of zazeri's start: an empty main window with the widgets zazeri's window shows at start (menu
// bar, a day grid of the same size, the side panel's boxes and buttons, a status bar), nothing computed,
// nothing read. Timed with ZAZERI_QUIT_WHEN_SHOWN=1, as zazeri is.
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "shared/QuitWhenShown.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* menu : {"File", "Search", "View", "Options", "Help"})
        window.menuBar()->addMenu(menu)->addAction("Item");
    auto* central = new QWidget;
    auto* outer = new QVBoxLayout(central);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLineEdit);
    top->addWidget(new QLineEdit);
    for (const char* caption : {"<<", "Today", ">>", "Month", "Leave"})
        top->addWidget(new QPushButton(caption));
    outer->addLayout(top);
    auto* middle = new QHBoxLayout;
    auto* grid = new QTableWidget(31, 9);
    grid->verticalHeader()->hide();
    middle->addWidget(grid, 1);
    auto* side = new QGridLayout;
    for (int row = 0; row < 7; ++row) {
        side->addWidget(new QLabel("Box"), row, 0);
        side->addWidget(new QLineEdit, row, 1);
    }
    for (int row = 7; row < 12; ++row) side->addWidget(new QPushButton("Button"), row, 0, 1, 2);
    middle->addLayout(side);
    outer->addLayout(middle, 1);
    window.setCentralWidget(central);
    window.statusBar()->showMessage("---%");
    window.resize(560, 520);
    zazeri::QuitWhenShown::IfAsked(&window);
    window.show();
    return app.exec();
}
