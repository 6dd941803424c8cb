// The floor of zazeri's start: an empty main window with the widgets zazeri's window shows at start (menu
// bar, a day grid of the same size, the side panel's boxes and buttons, a status bar), nothing computed,
// nothing read. Timed with ZAZERI_QUIT_WHEN_SHOWN=1, as zazeri is.
//
// With --texts the same window carries what zazeri's shows: Japanese captions and a month of clock times
// in the Japanese grid font. Loading that font and drawing Japanese text is the platform's part of
// zazeri's start, which no program showing them can avoid.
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
#include <utility>

#include "shared/QuitWhenShown.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool texts = app.arguments().contains(QStringLiteral("--texts"));
    const auto text = [texts](const char* plain, const char* japanese) {
        return texts ? QString::fromUtf8(japanese) : QString::fromLatin1(plain);
    };
    QMainWindow window;
    for (const auto& [plain, japanese] : {std::pair{"File", "ファイル(&F)"},
                                          {"Search", "検索(&S)"},
                                          {"View", "表示(&V)"},
                                          {"Options", "オプション(&O)"},
                                          {"Help", "ヘルプ(&H)"}})
        window.menuBar()->addMenu(text(plain, japanese))->addAction(text("Item", "項目"));
    auto* central = new QWidget;
    auto* outer = new QVBoxLayout(central);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLineEdit);
    top->addWidget(new QLineEdit);
    for (const auto& [plain, japanese] : {std::pair{"<<", "<< 前月"},
                                          {"Today", "当 月"},
                                          {">>", "次月 >>"},
                                          {"Month", "指定月"},
                                          {"Leave", "有給休暇..."}})
        top->addWidget(new QPushButton(text(plain, japanese)));
    outer->addLayout(top);
    auto* middle = new QHBoxLayout;
    auto* grid = new QTableWidget(31, 9);
    grid->verticalHeader()->hide();
    if (texts) {
        grid->setFont(QFont(QStringLiteral("IPAGothic")));
        const char* const weekdays[] = {"月", "火", "水", "木", "金", "土", "日"};
        for (int row = 0; row < 31; ++row) {
            const QString cells[] = {
                QStringLiteral("%1/%2").arg(5, 2).arg(row + 1, 2),
                QString::fromUtf8(weekdays[row % 7]),
                QString(),
                QStringLiteral(" 8:%1").arg(40 + row % 20),
                QStringLiteral("%1:%2").arg(18 + row % 5).arg(row % 60, 2, 10, QChar('0')),
                QStringLiteral(" 1:%1").arg(row % 60, 2, 10, QChar('0')),
                QString(),
                QStringLiteral(" 9:30"),
                row % 9 == 0 ? QString::fromUtf8("打ち合わせ") : QString()};
            for (int column = 0; column < 9; ++column)
                grid->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
    }
    middle->addWidget(grid, 1);
    auto* side = new QGridLayout;
    for (int row = 0; row < 7; ++row) {
        side->addWidget(new QLabel(text("Box", "残業時間")), row, 0);
        side->addWidget(new QLineEdit, row, 1);
    }
    for (int row = 7; row < 12; ++row)
        side->addWidget(new QPushButton(text("Button", "出 勤")), row, 0, 1, 2);
    middle->addLayout(side);
    outer->addLayout(middle, 1);
    window.setCentralWidget(central);
    window.statusBar()->showMessage("---%");
    window.resize(560, 520);
    zazeri::QuitWhenShown::IfAsked(&window);
    window.show();
    return app.exec();
}
