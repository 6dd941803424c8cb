#pragma once
// The main window's widgets and menus as the window shows them: the month boxes and buttons on top, the
// grid with its margins, the side panel's figures and buttons, the target bar, and the menu bar. Built
// once; the window connects them to its commands.

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <array>

#include "core/RegisterMonth.h"

class QMainWindow;

namespace zazeri {

class BarPaintBox;
class DayGrid;
class DayGridDelegate;
class DayGridModel;
struct CellStyleRules;

// Heights and widths of the window's parts, in pixels, as the window was drawn in its own font; parts whose
// contents need more in another style or a larger font take what they need.
constexpr int kTopTopHeight = 4;
constexpr int kTopHeight = 38;
constexpr int kSideWidth = 92;
constexpr int kMarginSize = 8;
constexpr int kBarHeight = 16;

// The side panel's figure boxes, top to bottom.
struct PanelBox {
    const char* label;
    const char* name;
    const char* hint;
    bool redWhenNegative;
};
extern const std::array<PanelBox, 7> kPanelBoxes;

struct MainWindowLayout {
    QWidget* topTopPanel = nullptr;
    QFrame* lineBevel = nullptr;
    QWidget* topPanel = nullptr;
    QWidget* topRightPanel = nullptr;
    QWidget* leftPanel = nullptr;
    QWidget* rightPanel = nullptr;
    QWidget* bottomPanel = nullptr;
    QWidget* barPanel = nullptr;
    QLineEdit* yearBox = nullptr;
    QLineEdit* monthBox = nullptr;
    // The heights of the top panel and the bar and the width of the side panels: the drawn sizes, or what
    // their contents need where that is more.
    int TopHeight() const;
    int BarHeight() const;
    int SideWidth() const;
    // The year and month in the boxes (0 where a box holds no number).
    YearMonth BoxMonth() const;
    void SetBoxMonth(YearMonth month);
    QPushButton* preButton = nullptr;
    QPushButton* todayButton = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* jumpButton = nullptr;
    QPushButton* vacationButton = nullptr;
    std::array<QLineEdit*, 7> panelBoxes{};
    QLabel* kyoteiPanel = nullptr;  // the month against the overtime agreement's limits
    QPushButton* calcButton = nullptr;
    QPushButton* totalButton = nullptr;
    QPushButton* yearCalcButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* exitButton = nullptr;
    QLabel* parPanel = nullptr;
    QLabel* mokuZanPanel = nullptr;
    QLabel* yukyuPanel = nullptr;
    BarPaintBox* barPaintBox = nullptr;
    DayGrid* grid = nullptr;
    DayGridDelegate* delegate = nullptr;

    QAction* saveItem = nullptr;
    QAction* printItem = nullptr;
    QAction* csvItem = nullptr;
    QAction* exitItem = nullptr;
    QAction* preItem = nullptr;
    QAction* todayItem = nullptr;
    QAction* nextItem = nullptr;
    QAction* jumpItem = nullptr;
    QAction* calcItem = nullptr;
    QAction* totalItem = nullptr;
    QAction* vacationItem = nullptr;
    QAction* yearCalcItem = nullptr;
    QAction* periodItem = nullptr;
    QAction* periodEndItem = nullptr;
    QAction* barItem = nullptr;
    QMenu* userMenu = nullptr;  // filled in multi-user mode
    QAction* settingItem = nullptr;
    QAction* holidayItem = nullptr;
    QAction* helpItem = nullptr;
    QAction* versionItem = nullptr;
};

// Builds the central widget and the menu bar of window; the grid shows model, drawn by rules.
MainWindowLayout BuildMainWindowLayout(QMainWindow* window, DayGridModel* model, const CellStyleRules* rules);

}  // namespace zazeri
