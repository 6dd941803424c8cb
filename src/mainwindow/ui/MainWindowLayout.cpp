/*
 * Builds the whole main window on a new central widget in one vertical column: a thin bevel strip,
 * the month boxes and navigation buttons, a middle row with a left margin, the grid and the side
 * panel, a bottom margin, then the target bar; after that it builds the menu bar. Every widget and
 * action is parented under the window, and the returned MainWindowLayout only holds pointers to
 * them, so copying it copies no widgets. Fixed panel sizes are set only after every child is laid
 * out, because TopHeight, BarHeight and SideWidth read the layouts' minimum sizes. Nothing is
 * connected here; the window wires the buttons and actions to its commands.
 */
#include "mainwindow/ui/MainWindowLayout.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenuBar>
#include <QVBoxLayout>

#include "core/TextForms.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/FigureFit.h"
#include "core/ui/QtText.h"
#include "core/ui/WindowParts.h"
#include "mainwindow/ui/BarPaintBox.h"
#include "mainwindow/ui/DayGrid.h"
#include "mainwindow/ui/DayGridDelegate.h"
#include "mainwindow/ui/DayGridModel.h"
#include "mainwindow/ui/MenuItems.h"

namespace zazeri {

// The index of an entry is both its slot in MainWindowLayout::panelBoxes and its row in the side
// panel's grid layout. redWhenNegative also decides how wide the box is made.
const std::array<PanelBox, 7> kPanelBoxes = {{
    {"出勤", "SyukinMemo", "出勤した日数", false},
    {"休出", "KyujituMemo", "休日出勤した日数", false},
    {"普通", "ZanTMemo", "普通残業時間の合計", true},
    {"深夜", "SZanTMemo", "深夜残業時間の合計", true},
    {"合計", "KeiTMemo", "普通＋深夜残業時間の合計", true},
    {"目標", "MokuTMemo", "目標までの残り残業時間(ﾏｲﾅｽで不足時間)", true},
    {"勤務", "KinmuTMemo", "定時内と残業時間を含めた総勤務時間", true},
}};

namespace {

// The object name is the only thing set, so a panel's size comes from whatever the builder sets on
// it later.
QWidget* Panel(QWidget* parent, const char* name) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    return panel;
}

QPushButton* Button(QWidget* parent, const char* caption, const char* name) {
    auto* button = new QPushButton(U(caption), parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// Read-only, right-aligned and NoFocus: these boxes only show figures, and NoFocus keeps them out
// of the Tab order.
QLineEdit* ValueBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    box->setFont(GridFont());
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// A button of a panel may be narrower than its style would make it, but never narrower than its caption.
void KeepCaption(QPushButton* button, int padding = 12) {
    button->setMinimumWidth(QFontMetrics(button->font()).horizontalAdvance(button->text()) + padding);
}

// The figures of the bar say what they are; their text is the figure itself.
QLabel* BarLabel(QWidget* parent, const char* name, const char* what, const QString& widest) {
    auto* label = new QLabel(parent);
    label->setAccessibleDescription(U(what));
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(GridFont());
    FixFigureWidth(label, widest, 36);
    return label;
}

}  // namespace

// The grid is given model, and its delegate is built with the same model and rules.
MainWindowLayout BuildMainWindowLayout(QMainWindow* window, DayGridModel* model,
                                       const CellStyleRules* rules) {
    MainWindowLayout ui;
    auto* central = new QWidget(window);
    central->setObjectName("ClientArea");
    window->setCentralWidget(central);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // The bevel is placed by absolute geometry rather than by a layout, so its width is the
    // window's width at the moment of building.
    ui.topTopPanel = Panel(central, "TopTopPanel");
    ui.topTopPanel->setFixedHeight(kTopTopHeight);
    ui.lineBevel = new QFrame(ui.topTopPanel);
    ui.lineBevel->setObjectName("LineBevel");
    ui.lineBevel->setFrameShape(QFrame::HLine);
    ui.lineBevel->setFrameShadow(QFrame::Sunken);
    ui.lineBevel->setGeometry(0, 0, window->width(), 2);
    outer->addWidget(ui.topTopPanel);

    ui.topPanel = Panel(central, "TopPanel");
    auto* top = new QHBoxLayout(ui.topPanel);
    // The left margin equals kMarginSize, the fixed width of leftPanel, so the month boxes line up
    // with the grid's left edge.
    top->setContentsMargins(kMarginSize, 4, 0, 4);
    top->setSpacing(4);
    ui.yearBox = ValueBox(ui.topPanel, "YearMemo");
    FixFigureWidth(ui.yearBox, "0000");
    ui.monthBox = ValueBox(ui.topPanel, "MonthMemo");
    FixFigureWidth(ui.monthBox, "00");
    ui.preButton = Button(ui.topPanel, "<< 前月", "PreButton");
    ui.todayButton = Button(ui.topPanel, "当 月", "TodayButton");
    ui.nextButton = Button(ui.topPanel, "次月 >>", "NextButton");
    ui.jumpButton = Button(ui.topPanel, "指定月", "JumpButton");
    top->addWidget(ui.yearBox);
    top->addWidget(FieldLabel(ui.topPanel, "年", ui.yearBox));
    top->addWidget(ui.monthBox);
    top->addWidget(FieldLabel(ui.topPanel, "月", ui.monthBox));
    top->addSpacing(8);
    // Fixed size policies keep the four navigation buttons at their caption width, so the stretch
    // that follows pushes topRightPanel to the right edge.
    for (QPushButton* b : {ui.preButton, ui.todayButton, ui.nextButton, ui.jumpButton}) {
        KeepCaption(b, 16);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        top->addWidget(b);
    }
    top->addStretch();
    ui.topRightPanel = Panel(ui.topPanel, "TopRightPanel");
    auto* topRight = new QHBoxLayout(ui.topRightPanel);
    topRight->setContentsMargins(2, 0, 6, 0);
    ui.vacationButton = Button(ui.topRightPanel, "有給休暇...", "VacationButton");
    KeepCaption(ui.vacationButton);
    topRight->addWidget(ui.vacationButton);
    // topRightPanel later gets the same SideWidth as rightPanel, which places the vacation button
    // directly above the side panel.
    top->addWidget(ui.topRightPanel);
    outer->addWidget(ui.topPanel);

    // In the middle row only the grid has a stretch factor (1), so it takes all the spare width;
    // both side parts have fixed widths.
    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    ui.leftPanel = Panel(central, "LeftPanel");
    ui.leftPanel->setFixedWidth(kMarginSize);
    middle->addWidget(ui.leftPanel);
    ui.grid = new DayGrid(central);
    ui.grid->setFont(GridFont());
    ui.grid->horizontalHeader()->setFont(GridFont());
    ui.grid->setModel(model);
    ui.delegate = new DayGridDelegate(ui.grid, model, rules);
    ui.grid->setItemDelegate(ui.delegate);
    ui.grid->setAccessibleName(U("勤務表"));
    middle->addWidget(ui.grid, 1);

    ui.rightPanel = Panel(central, "RightPanel");
    auto* right = new QVBoxLayout(ui.rightPanel);
    right->setContentsMargins(6, 0, 8, 0);
    right->setSpacing(2);
    auto* boxes = new QGridLayout;
    boxes->setVerticalSpacing(2);
    // Boxes are created in kPanelBoxes order, so row i always pairs label i with box i.
    for (int i = 0; i < int(kPanelBoxes.size()); ++i) {
        const PanelBox& box = kPanelBoxes[i];
        ui.panelBoxes[i] = ValueBox(ui.rightPanel, box.name);
        ui.panelBoxes[i]->setToolTip(U(box.hint));
        // The boxes that turn red below zero hold times; the others count days of a month, in halves.
        FitFigureWidth(ui.panelBoxes[i], box.redWhenNegative ? kWidestTime : QStringLiteral("00.0"));
        boxes->addWidget(FieldLabel(ui.rightPanel, box.label, ui.panelBoxes[i]), i, 0);
        boxes->addWidget(ui.panelBoxes[i], i, 1);
    }
    right->addLayout(boxes);
    // Under the figures it is judged from: two lines, so that it keeps the panel's width.
    ui.kyoteiPanel = new QLabel(ui.rightPanel);
    ui.kyoteiPanel->setObjectName("KyoteiPanel");
    ui.kyoteiPanel->setFrameShape(QFrame::Panel);
    ui.kyoteiPanel->setFrameShadow(QFrame::Sunken);
    ui.kyoteiPanel->setAlignment(Qt::AlignCenter);
    ui.kyoteiPanel->setFont(GridFont());
    ui.kyoteiPanel->setAutoFillBackground(true);
    ui.kyoteiPanel->hide();  // until the settings ask for the checks
    // The agreement panel sits below the figure boxes and above the command buttons. It is hidden
    // here, so it takes no room until it is shown.
    right->addWidget(ui.kyoteiPanel);
    right->addSpacing(8);
    ui.calcButton = Button(ui.rightPanel, "再計算", "CalcButton");
    ui.totalButton = Button(ui.rightPanel, "金額表示...", "TotalButton");
    ui.totalButton->setToolTip(U("１ヶ月の給与金額を計算･表示します。"));
    ui.yearCalcButton = Button(ui.rightPanel, "期間集計...", "YearCalcButton");
    ui.saveButton = Button(ui.rightPanel, "保  存", "SaveButton");
    ui.exitButton = Button(ui.rightPanel, "終  了", "ExitButton");
    for (QPushButton* b : {ui.calcButton, ui.totalButton, ui.yearCalcButton, ui.saveButton, ui.exitButton}) {
        KeepCaption(b);
        right->addWidget(b);
    }
    right->addStretch();
    middle->addWidget(ui.rightPanel);
    // The middle row gets stretch 1, so it takes all the spare height; the top panel, bottom
    // margin and bar keep fixed heights.
    outer->addLayout(middle, 1);

    ui.bottomPanel = Panel(central, "BottomPanel");
    ui.bottomPanel->setFixedHeight(kMarginSize);
    outer->addWidget(ui.bottomPanel);

    ui.barPanel = Panel(central, "BarPanel");
    auto* bar = new QHBoxLayout(ui.barPanel);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    // Each sample string is the widest text the label is expected to show, so the width stays
    // fixed as the figures change.
    ui.parPanel = BarLabel(ui.barPanel, "ParPanel", "目標達成率", "-999%");
    ui.mokuZanPanel = BarLabel(ui.barPanel, "MokuZanPanel", "目標までの1日あたりの残業時間", "99:59");
    ui.yukyuPanel = BarLabel(ui.barPanel, "YukyuPanel", "有給休暇の残日数と目標残日数の差", "-99.5");
    ui.barPaintBox = new BarPaintBox(ui.barPanel);
    ui.barPaintBox->setAccessibleName(U("目標達成率"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui.parPanel, ui.mokuZanPanel, ui.yukyuPanel, ui.barPaintBox})
        bar->addWidget(w);
    // The paint box takes whatever width is left after the three fixed-width labels.
    bar->setStretchFactor(ui.barPaintBox, 1);
    // Because the leave label is hidden, the paint box grows into its width until the label is
    // shown.
    ui.yukyuPanel->hide();  // until the settings ask for it
    outer->addWidget(ui.barPanel);

    // This runs last because the layouts now hold all their children. Example: a top row whose
    // layout needs 42 px in a larger font gets 42 px instead of kTopHeight's 38.
    ui.topPanel->setFixedHeight(ui.TopHeight());
    ui.topRightPanel->setFixedWidth(ui.SideWidth());
    ui.rightPanel->setFixedWidth(ui.SideWidth());
    ui.barPanel->setFixedHeight(ui.BarHeight());

    QMenuBar* menuBar = window->menuBar();
    QMenu* file = menuBar->addMenu(U("ﾌｧｲﾙ(&F)"));
    file->setObjectName("FileMenu");
    ui.saveItem = AddItem(file, "保存(&S)", "SaveItem", QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addSeparator();
    ui.printItem = AddItem(file, "印刷(&P)...", "PrintItem");
    ui.csvItem = AddItem(file, "CSVﾌｧｲﾙ出力(&O)...", "CsvItem");
    file->addSeparator();
    ui.exitItem = AddItem(file, "終了(&X)", "ExitItem");

    QMenu* search = menuBar->addMenu(U("検索(&S)"));
    search->setObjectName("SearchMenu");
    ui.preItem = AddItem(search, "前月(&P)", "PreItem");
    ui.todayItem = AddItem(search, "当月(&T)", "TodayItem");
    ui.nextItem = AddItem(search, "次月(&N)", "NextItem");
    search->addSeparator();
    ui.jumpItem = AddItem(search, "指定月(&J)...", "JumpItem");

    QMenu* view = menuBar->addMenu(U("表示(&V)"));
    view->setObjectName("ViewMenu");
    ui.calcItem = AddItem(view, "再計算(&C)", "CalcItem");
    view->addSeparator();
    ui.totalItem = AddItem(view, "金額表示(&K)...", "TotalItem");
    ui.vacationItem = AddItem(view, "有給休暇(&Y)...", "VacationItem");
    ui.yearCalcItem = AddItem(view, "期間集計(&S)...", "YearCalcItem");
    view->addSeparator();
    ui.periodItem = AddItem(view, "任意期間一覧(&T)...", "PeriodItem");
    ui.periodEndItem = AddItem(view, "任意期間解除(&R)", "PeriodEndItem");
    view->addSeparator();
    ui.barItem = AddItem(view, "目標達成率(&M)", "MokuhyoBarItem");
    ui.barItem->setCheckable(true);

    ui.userMenu = menuBar->addMenu(U("切り替え(&C)"));
    ui.userMenu->setObjectName("UserMenu");
    // Only the menu's action is hidden, so the menu exists and can be filled before it is made
    // visible.
    ui.userMenu->menuAction()->setVisible(false);  // only in multi-user mode

    QMenu* options = menuBar->addMenu(U("ｵﾌﾟｼｮﾝ(&O)"));
    options->setObjectName("OptionMenu");
    ui.settingItem = AddItem(options, "環境設定(&E)...", "SettingItem");
    options->addSeparator();
    ui.holidayItem = AddItem(options, "祝祭日読み込み", "HolidayItem");

    QMenu* help = menuBar->addMenu(U("ﾍﾙﾌﾟ(&H)"));
    help->setObjectName("HelpMenu");
    ui.helpItem = AddItem(help, "ﾍﾙﾌﾟ(&H)...", "HelpItem");
    ui.versionItem = AddItem(help, "ﾊﾞｰｼﾞｮﾝ情報(&A)...", "VersionItem");

    // The period item starts unchecked and the end item starts disabled. The window changes both
    // when the period view is switched on.
    ui.periodItem->setCheckable(true);
    ui.periodEndItem->setEnabled(false);
    return ui;
}

// Takes the larger of the drawn height and the layout's minimum height, so the top row never
// shrinks below either value.
int MainWindowLayout::TopHeight() const {
    return std::max(kTopHeight, topPanel->layout()->minimumSize().height());
}

// The same rule as TopHeight, applied to the bar: at least kBarHeight, or more if the labels' font
// needs it.
int MainWindowLayout::BarHeight() const {
    return std::max(kBarHeight, barPanel->layout()->minimumSize().height());
}

// A single width covers both topRightPanel and rightPanel. It is the largest of kSideWidth and the
// two layouts' minimum widths, so the vacation button and the side panel stay the same width.
int MainWindowLayout::SideWidth() const {
    return std::max({kSideWidth, rightPanel->layout()->minimumSize().width(),
                     topRightPanel->layout()->minimumSize().width()});
}

// Each box is parsed from its CP932 text with a default of 0. For example, "123" in the year box
// and an empty month box give {123, 0}.
YearMonth MainWindowLayout::BoxMonth() const {
    return {ParseIntDef(ToCp932(yearBox->text()), 0), ParseIntDef(ToCp932(monthBox->text()), 0)};
}

// Numbers are written without zero padding, so month 3 shows as "3". BoxMonth reads that back as
// 3.
void MainWindowLayout::SetBoxMonth(YearMonth month) {
    yearBox->setText(QString::number(month.year));
    monthBox->setText(QString::number(month.month));
}

}  // namespace zazeri
