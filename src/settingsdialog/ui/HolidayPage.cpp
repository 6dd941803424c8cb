/*
 * Builds the holiday settings page out of six groups and lays them out with ArrangeAsDrawn. It
 * moves the page's values between a SettingsRecord and the widgets, and the calendar grid between
 * a HolidayTable and the widgets. The grid has one row per table day, with a date label, a mark
 * and a name column. The user's entries are cell text. The national holidays of the clock's
 * current year, as the page's switches define them, are shown as placeholders and recomputed
 * whenever a switch toggles or the grid is filled. The nine background colours and their switches
 * are edited in working arrays and reach the record only through Store.
 */
#include "settingsdialog/ui/HolidayPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <iterator>

#include "core/TextForms.h"
#include "core/ui/DesktopServices.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/FigureFit.h"
#include "core/ui/QtText.h"
#include "core/ui/ReadableLabel.h"
#include "core/ui/WindowParts.h"
#include "register/SettingsRules.h"
#include "settingsdialog/CalendarPageRules.h"
#include "settingsdialog/ui/DrawnParts.h"
#include "settingsdialog/ui/SettingGrid.h"

namespace zazeri {
namespace {

// Grid columns: the fixed date label, the holiday mark and the memo name.
constexpr int kLabelColumn = 0;
constexpr int kMarkColumn = 1;
constexpr int kNameColumn = 2;

// A caption on a group's title line, at its right end.
void KeepAtTitleEnd(QLabel* label) {
    // Right end of the parent group, 8 pixels in, on its top line. It relies on the label's width
    // being current, which is why ShowNationalHolidays calls adjustSize first.
    label->move(label->parentWidget()->width() - label->width() - 8, 0);
}

// Keeps the caption there as the group is laid out anew (another font or style, a larger dialog).
class TitleEndKeeper : public QObject {
  public:
    // Parented to the label, so it is deleted together with it.
    explicit TitleEndKeeper(QLabel* label) : QObject(label), label_(label) {}

  protected:
    // Returns false, so the group still handles every event itself, its resizes included.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) KeepAtTitleEnd(label_);
        return false;
    }

  private:
    QLabel* label_;
};

// A grid owned by the group, with the tight margins and spacing that all of this page's small
// groups share.
QGridLayout* GroupGrid(QGroupBox* group) {
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    return grid;
}

QLineEdit* NumberBox(QWidget* parent, const char* name, const char* hint) {
    QLineEdit* box = SettingBox(parent, name, hint);
    // As wide as six zero figures.
    FixFigureWidth(box, QString(6, QChar('0')));
    return box;
}

// A switch of the holiday group: the setting, the check box's name, its caption and hint (UTF-8).
struct HolidaySwitch {
    // A member pointer, so that Fill and StoreHolidaySwitches can read and write every switch
    // through this one table.
    bool SettingsRecord::*setting;
    const char* name;
    const char* caption;
    const char* hint;
};

// The check boxes and holidayCheckBoxes_ are built in this order, and Fill and
// StoreHolidaySwitches pair them with it by position.
const HolidaySwitch kHolidaySwitches[] = {
    {&SettingsRecord::newYearDay, "NewYearDayCheckBox", "元日", "元日を休日とします。"},
    {&SettingsRecord::seijinDay, "SeijinDayCheckBox", "成人の日", "成人の日を休日とします。"},
    {&SettingsRecord::foundationDay, "FoundationDayCheckBox", "建国記念の日", "建国記念の日を休日とします。"},
    {&SettingsRecord::emperorDay, "EmperorDayCheckBox", "天皇誕生日", "天皇誕生日を休日とします。"},
    {&SettingsRecord::springDay, "SpringDayCheckBox", "春分の日", "春分の日を休日とします。"},
    {&SettingsRecord::showaDay, "ShowaDayCheckBox", "昭和の日", "昭和の日を休日とします。"},
    {&SettingsRecord::constitutionDay, "ConstitutionDayCheckBox", "憲法記念日", "憲法記念日を休日とします。"},
    {&SettingsRecord::greeneryDay, "GreeneryDayCheckBox", "みどりの日", "みどりの日を休日とします。"},
    {&SettingsRecord::childrenDay, "ChildrenDayCheckBox", "こどもの日", "こどもの日を休日とします。"},
    {&SettingsRecord::oceanDay, "OceanDayCheckBox", "海の日", "海の日を休日とします。"},
    {&SettingsRecord::mountainDay, "MountainDayCheckBox", "山の日", "山の日を休日とします。"},
    {&SettingsRecord::oldManDay, "OldManDayCheckBox", "敬老の日", "敬老の日を休日とします。"},
    {&SettingsRecord::autumnDay, "AutumnDayCheckBox", "秋分の日", "秋分の日を休日とします。"},
    {&SettingsRecord::sportDay, "SportDayCheckBox", "スポーツの日",
     "スポーツの日（2019年までは体育の日）を休日とします。"},
    {&SettingsRecord::cultureDay, "CultureDayCheckBox", "文化の日", "文化の日を休日とします。"},
    {&SettingsRecord::laborThanksDay, "LaborThanksDayCheckBox", "勤労感謝の日",
     "勤労感謝の日を休日とします。"},
    {&SettingsRecord::ceremonyDay, "CeremonyDayCheckBox", "皇室の儀式の日",
     "即位の日や大喪の礼など、その年だけの祝日を休日とします。"},
    {&SettingsRecord::substituteDay, "SubstituteDayCheckBox", "振替休日",
     "日曜日に当たる祝日の振替休日を休日とします。"},
    {&SettingsRecord::citizensDay, "CitizensDayCheckBox", "国民の休日",
     "祝日に挟まれた国民の休日を休日とします。"},
};

// The colour panel: a caption on the slot's colour that reacts to a click.
class ColourPanel : public QLabel {
  public:
    using QLabel::QLabel;
    // May be left empty; a click then does nothing.
    std::function<void()> clicked;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Fires only when the left button is released inside the panel, so pressing and dragging
        // out of it does not count.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clicked)
            clicked();
    }
};

}  // namespace

namespace {

bool IsMarkedRow(const SettingGrid* grid, int day) {
    // Day is 1-based; the mark is tested in its CP932 form.
    return IsHolidayMark(ToCp932(grid->Text(day, kMarkColumn)));
}

// Every cell of a marked row in red; the day label otherwise in the fixed column's own colour.
void ShowRowColour(SettingGrid* grid, int day) {
    // Grid rows are 0-based, hence the day - 1 below. The label column falls back to the palette's
    // button text colour, the other columns to the default brush.
    const bool marked = IsMarkedRow(grid, day);
    for (int column = kLabelColumn; column <= kNameColumn; ++column) {
        const QBrush normal = column == kLabelColumn ? grid->palette().buttonText() : QBrush();
        grid->item(day - 1, column)->setForeground(marked ? QBrush(Qt::red) : normal);
    }
}

void ToggleMark(SettingGrid* grid, int day) {
    // The mark is toggled in its CP932 form and written back as text.
    grid->SetText(day, kMarkColumn, FromCp932(ToggledHolidayMark(ToCp932(grid->Text(day, kMarkColumn)))));
}

}  // namespace

// The groups must all exist before ArrangeAsDrawn runs, because it lays out only the parts the
// page has at that moment.
HolidayPage::HolidayPage(QWidget* parent) : SettingPage(parent) {
    BuildWeekGroup();
    BuildRuleHolidayGroup();
    BuildHalfDayGroup();
    BuildGridGroup();
    BuildColourGroup();
    BuildLeaveGroup();
    ArrangeAsDrawn(this);
    connect(grid_, &SettingGrid::escapePressed, this, &SettingPage::escapePressed);
    // The grid hands focus out of itself: forward to the first leave switch, backward to the
    // afternoon half-day box.
    connect(grid_, &SettingGrid::leaveRequested, this, [this](bool forward) {
        (forward ? static_cast<QWidget*>(yuukyuKinmuCheckBox_) : afternoonLeaveDaysEdit_)
            ->setFocus(Qt::TabFocusReason);
    });
}

SettingGrid* HolidayPage::YearHolidayStringGrid() const {
    return grid_;
}

void HolidayPage::BuildWeekGroup() {
    QGroupBox* group = SettingGroup(this, "WeekHolidayGroupBox", "会社休日と区切り線", {8, 8, 165, 113});
    QGridLayout* grid = GroupGrid(group);
    const char* const days[] = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};
    // Names run from Week1CheckBox (Sunday) to Week7CheckBox (Saturday).
    for (int i = 0; i < 7; ++i) {
        const std::string name = "Week" + std::to_string(i + 1) + "CheckBox";
        weekCheckBoxes_[i] = SettingCheck(group, name.c_str(), days[i], "会社の休日を設定します。");
        // Row i % 4 and column i / 4: Sunday to Wednesday fill rows 0 to 3 of column 0, and
        // Thursday to Saturday fill rows 0 to 2 of column 1. That leaves row 3 of column 1 for the
        // line combo box.
        grid->addWidget(weekCheckBoxes_[i], i % 4, i / 4);
    }
    // Sunday's caption is shown in red and Saturday's in blue.
    const std::pair<QCheckBox*, QColor> coloured[] = {{weekCheckBoxes_[0], Qt::red},
                                                      {weekCheckBoxes_[6], Qt::blue}};
    for (const auto& [check, colour] : coloured) SetReadableCaptionColour(check, colour);
    gridLineSelectComboBox_ =
        SettingChoice(group, "GridLineSelectComboBox", kGridLineItems, "一覧表の区切り線を選択します。");
    // The combo box has no label on the page, so it is named here.
    gridLineSelectComboBox_->setAccessibleName(U("区切り線"));
    grid->addWidget(gridLineSelectComboBox_, 3, 1);
}

void HolidayPage::BuildRuleHolidayGroup() {
    QGroupBox* group = SettingGroup(this, "KyuujituGroupBox", "以下の日を休日とする", {8, 130, 165, 89});
    // This group takes the page's spare height.
    LetGrow(group);
    auto* frame = new QVBoxLayout(group);
    frame->setContentsMargins(2, 0, 2, 2);
    // More switches than the group has room for: they scroll in it, in the order of the calendar.
    auto* scroll = new QScrollArea(group);
    scroll->setObjectName("KyuujituScrollBox");
    scroll->setFrameShape(QFrame::NoFrame);
    // Resizable, so the list of switches follows the viewport's width.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* list = new QWidget(scroll);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(4, 0, 2, 0);
    column->setSpacing(1);
    for (const HolidaySwitch& holiday : kHolidaySwitches) {
        QCheckBox* check = SettingCheck(list, holiday.name, holiday.caption, holiday.hint);
        column->addWidget(check);
        holidayCheckBoxes_.push_back(check);
        // Each toggle recomputes the grid's grey national holidays.
        connect(check, &QCheckBox::toggled, this, [this] { ShowNationalHolidays(); });
    }
    scroll->setWidget(list);
    // Neither background is filled, so the group's own background shows through.
    scroll->viewport()->setAutoFillBackground(false);
    list->setAutoFillBackground(false);
    frame->addWidget(scroll);
}

void HolidayPage::BuildHalfDayGroup() {
    QGroupBox* group = SettingGroup(this, "YuuKyuuGroupBox", "半日有給休暇", {8, 227, 165, 70});
    QGridLayout* grid = GroupGrid(group);
    morningLeaveDaysEdit_ =
        NumberBox(group, "HanDayAMMemo", "午前半日休暇を取った場合の有給休暇の減算日数を設定します。");
    afternoonLeaveDaysEdit_ =
        NumberBox(group, "HanDayPMMemo", "午後半日休暇を取った場合の有給休暇の減算日数を設定します。");
    grid->addWidget(FieldLabel(group, "午前半休", morningLeaveDaysEdit_), 0, 0);
    grid->addWidget(morningLeaveDaysEdit_, 0, 1);
    grid->addWidget(FieldLabel(group, "午後半休", afternoonLeaveDaysEdit_), 1, 0);
    grid->addWidget(afternoonLeaveDaysEdit_, 1, 1);
    for (QLineEdit* box : {morningLeaveDaysEdit_, afternoonLeaveDaysEdit_})
        RewriteOnLeaving(box, HalfDayDeductionText);
}

void HolidayPage::BuildGridGroup() {
    QGroupBox* group = SettingGroup(this, "YearHolidayGroupBox", "祝祭日ｶﾚﾝﾀﾞｰ", {184, 8, 225, 210});
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 2, 6, 6);
    // One row per table day and three columns.
    grid_ = new SettingGrid(HolidayTable::kDayCount, 3, group);
    grid_->setObjectName("YearHolidayStringGrid");
    grid_->setAccessibleName(group->title());
    grid_->setToolTip(U("年間の祝日・祭日などを設定します。"));
    grid_->setHorizontalHeaderLabels({U(" 日  付 "), U("休日"), U("   メ  モ   ")});
    // Only the label column is set here; the mark and name columns come from FillHolidays.
    for (int day = 1; day <= HolidayTable::kDayCount; ++day)
        grid_->SetText(day, kLabelColumn, FromCp932(HolidayTable::DateLabel(day)));
    // 11 visible rows, the header row among them.
    grid_->setFixedSize(SizeGridToColumns(grid_, 10, {8, 4, 12}, true));
    // Centred, at the fixed size computed above.
    layout->addWidget(grid_, 0, Qt::AlignCenter);
    // The table has no year, but the law's holidays shown greyed in it are those of one year: a caption on
    // the title line, at its right end, says which.
    gridYearLabel_ = new QLabel(group);
    gridYearLabel_->setObjectName("YearHolidayYearLabel");
    gridYearLabel_->setAutoFillBackground(true);
    gridYearLabel_->setContentsMargins(2, 0, 2, 0);
    // The filter watches the group's resizes. It belongs to the label, not to the group.
    group->installEventFilter(new TitleEndKeeper(gridYearLabel_));
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* changed) {
        // Only a change in the mark column recolours its row; row + 1 turns the 0-based row into
        // the day.
        if (changed->column() == kMarkColumn) ShowRowColour(grid_, changed->row() + 1);
    });
    connect(grid_, &SettingGrid::gridCellDoubleClicked, this, [this](int day, int column) {
        // A day below 1 is ignored.
        if (day >= 1 && column == kMarkColumn) ToggleMark(grid_, day);
    });
}

void HolidayPage::BuildColourGroup() {
    QGroupBox* group = SettingGroup(this, "CellColorGroupBox", "背景色", {184, 227, 225, 49});
    QGridLayout* grid = GroupGrid(group);
    cellColorComboBox_ =
        SettingChoice(group, "CellColorComboBox",
                      {"休日", "有給", "午前", "午後", "代休", "欠勤", "半ドン", "土曜", "日曜"},
                      "背景色を設定する曜日・区分を選択します。");
    cellColorComboBox_->setAccessibleName(U("背景色を設定する曜日・区分"));
    // The empty caption is why it gets an accessible name below.
    cellColorCheckBox_ = SettingCheck(group, "CellColorCheckBox", "", "背景色を設定する場合にはﾁｪｯｸします。");
    // The switch and the colour have no caption of their own on the page.
    cellColorCheckBox_->setAccessibleName(U("背景色を設定する"));
    auto* panel = new ColourPanel(group);
    panel->setObjectName("CellColorPanel");
    panel->setAccessibleName(group->title());
    panel->setToolTip(U("ｸﾘｯｸして色を選択します。"));
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    panel->clicked = [this] { CellColorPanelClick(); };
    // Ignored horizontally, so the caption's width does not widen the group; column 2's stretch
    // gives the panel the rest of the row.
    panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    cellColorPanel_ = panel;
    grid->addWidget(cellColorComboBox_, 0, 0);
    grid->addWidget(cellColorCheckBox_, 0, 1);
    grid->addWidget(cellColorPanel_, 0, 2);
    grid->setColumnStretch(2, 1);
    // Changing the slot shows that slot's switch and colour.
    connect(cellColorComboBox_, &QComboBox::currentIndexChanged, this, [this] { CellColorComboBoxChange(); });
    // Uses clicked, not toggled: the setChecked in CellColorComboBoxChange emits no clicked, so
    // showing a slot never writes it back.
    connect(cellColorCheckBox_, &QCheckBox::clicked, this, [this](bool checked) {
        cellColorChecks_[CellColourSlot(cellColorComboBox_->currentIndex())] = checked;
    });
}

void HolidayPage::BuildLeaveGroup() {
    QGroupBox* group = SettingGroup(this, "YuukyuCalcGroupBox", "有給休暇計算", {8, 304, 401, 94});
    QGridLayout* grid = GroupGrid(group);
    yuukyuKinmuCheckBox_ = SettingCheck(group, "YuukyuKinmuCheckBox", "有給休暇も勤務時間として計算する",
                                        "有給休暇や半日休暇も勤務時間として計算します。");
    hankyu05CheckBox_ =
        SettingCheck(group, "Hankyu05CheckBox", "半日休暇の出勤日数を0.5日で計算する",
                     "半日休暇の出勤日数を0.5日で計算します。\n未チェックの場合は1.0日で計算します。");
    yukyuMokuZanDispCheckBox_ = SettingCheck(
        group, "YukyuMokuZanDispCheckBox", "目標残日数を表示する",
        "ﾒｲﾝｳｨﾝﾄﾞｳの目標達成率ﾊﾞｰに、\n[有給休暇目標残日数までの、残り有給日数]\nを表示します。");
    targetLeaveBalanceEdit_ = NumberBox(
        group, "YukyuMokuZanMemo",
        "有給休暇目標残日数を設定します。\n【ヒント】繰り越せる有給休暇日数を \n設定しておくと便利です。");
    leaveStartMonthEdit_ = NumberBox(
        group, "YukyuMonthMemo",
        "有給休暇の区切り線を引く「月」を設定してください。\n「0」を設定すると、区切り線は表示されません。");
    // Three switches in column 0; the start month sits on row 0 and the target balance on row 2,
    // to their right.
    grid->addWidget(yuukyuKinmuCheckBox_, 0, 0);
    grid->addWidget(hankyu05CheckBox_, 1, 0);
    grid->addWidget(yukyuMokuZanDispCheckBox_, 2, 0);
    grid->addWidget(FieldLabel(group, "有給開始月", leaveStartMonthEdit_), 0, 1);
    grid->addWidget(leaveStartMonthEdit_, 0, 2);
    grid->addWidget(FieldLabel(group, "目標残日数", targetLeaveBalanceEdit_), 2, 1);
    grid->addWidget(targetLeaveBalanceEdit_, 2, 2);
    grid->setColumnStretch(0, 1);
    RewriteOnLeaving(targetLeaveBalanceEdit_, DayCountText);
    RewriteOnLeaving(leaveStartMonthEdit_, LeaveStartMonthText);
    // Toggling enables or disables the target balance box.
    connect(yukyuMokuZanDispCheckBox_, &QCheckBox::toggled, this, [this] { YukyuMokuZanDispChange(); });
}

void HolidayPage::Fill(const SettingsRecord& record) {
    // Index 0 is Sunday, as in BuildWeekGroup.
    for (int i = 0; i < 7; ++i) weekCheckBoxes_[i]->setChecked(record.weekCheck[i]);
    gridLineSelectComboBox_->setCurrentIndex(record.gridLineSelect);
    // The grid's grey days are made once for all the switches, below.
    for (std::size_t i = 0; i < std::size(kHolidaySwitches); ++i) {
        // Blocks toggled for each switch, so ShowNationalHolidays runs once, at the end, instead
        // of once per switch.
        const QSignalBlocker quiet(holidayCheckBoxes_[i]);
        holidayCheckBoxes_[i]->setChecked(record.*kHolidaySwitches[i].setting);
    }
    morningLeaveDaysEdit_->setText(FromCp932(record.hanDayAM));
    afternoonLeaveDaysEdit_->setText(FromCp932(record.hanDayPM));
    // Working copies; the combo box's current slot is shown from them below.
    cellColors_ = record.cellColor;
    cellColorChecks_ = record.cellColorCheck;
    yuukyuKinmuCheckBox_->setChecked(record.yuukyuKinmu);
    hankyu05CheckBox_->setChecked(record.hankyu05);
    yukyuMokuZanDispCheckBox_->setChecked(record.yukyuMokuZanDisp);
    targetLeaveBalanceEdit_->setText(FromCp932(record.yukyuMokuZan));
    leaveStartMonthEdit_->setText(QString::number(record.yukyuMonth));

    // All three are called directly, because setChecked emits no toggled when a box already has
    // the given state.
    CellColorComboBoxChange();
    YukyuMokuZanDispChange();
    ShowNationalHolidays();
}

void HolidayPage::Store(SettingsRecord& record) const {
    for (int i = 0; i < 7; ++i) record.weekCheck[i] = weekCheckBoxes_[i]->isChecked();
    record.gridLineSelect = gridLineSelectComboBox_->currentIndex();
    StoreHolidaySwitches(record);
    record.hanDayAM = ToCp932(morningLeaveDaysEdit_->text());
    record.hanDayPM = ToCp932(afternoonLeaveDaysEdit_->text());
    record.cellColor = cellColors_;
    record.cellColorCheck = cellColorChecks_;
    record.yuukyuKinmu = yuukyuKinmuCheckBox_->isChecked();
    record.hankyu05 = hankyu05CheckBox_->isChecked();
    record.yukyuMokuZanDisp = yukyuMokuZanDispCheckBox_->isChecked();
    record.yukyuMokuZan = ToCp932(targetLeaveBalanceEdit_->text());
    // Text that does not parse is stored as 4.
    record.yukyuMonth = ParseIntDef(ToCp932(leaveStartMonthEdit_->text()), 4);
}

void HolidayPage::StoreHolidaySwitches(SettingsRecord& record) const {
    for (std::size_t i = 0; i < std::size(kHolidaySwitches); ++i)
        record.*kHolidaySwitches[i].setting = holidayCheckBoxes_[i]->isChecked();
}

// Fills the mark and name columns for every day; the label column was set when the grid was built.
void HolidayPage::FillHolidays(const HolidayTable& table) {
    for (int day = 1; day <= HolidayTable::kDayCount; ++day) {
        grid_->SetText(day, kMarkColumn, FromCp932(table.Mark(day)));
        grid_->SetText(day, kNameColumn, FromCp932(table.Name(day)));
    }
    ShowNationalHolidays();
}

void HolidayPage::ShowNationalHolidays() {
    // The switches are built, and connected, before the grid exists, so a toggle can come while
    // grid_ is still null.
    if (!grid_) return;
    // A scratch record: only its switch fields are set before HolidaySettingsOf reads them.
    SettingsRecord switches;
    StoreHolidaySwitches(switches);
    // The year comes from the desktop clock, not from the table, which has no year.
    const int year = Desktop().clock.Now().date.year;
    const NationalHolidayYear national(year, HolidaySettingsOf(switches));
    gridYearLabel_->setText(U("灰色は%1年の祝日").arg(year));
    // Sized to the new text first, because KeepAtTitleEnd places the label by its width.
    gridYearLabel_->adjustSize();
    KeepAtTitleEnd(gridYearLabel_);
    for (int day = 1; day <= HolidayTable::kDayCount; ++day) {
        const auto [month, dayOfMonth] = HolidayTable::MonthDay(day);
        const QString name = FromCp932(national.Name(month, dayOfMonth));
        const bool marked = national.IsMarked(month, dayOfMonth);
        // A day the national calendar marks shows the stored mark as a grey placeholder; any other
        // day gets an empty one.
        grid_->SetPlaceholder(day, kMarkColumn, marked ? FromCp932(StoredHolidayMark()) : QString());
        grid_->SetPlaceholder(day, kNameColumn, name);
        QString hint;
        if (!name.isEmpty())
            hint = U("%1年の祝日「%2」").arg(year).arg(name) + (marked ? QString() : U("（休日にしない）"));
        // An empty hint clears any earlier tooltip from a day that no longer has a holiday.
        for (int column : {kMarkColumn, kNameColumn}) grid_->item(day - 1, column)->setToolTip(hint);
    }
}

void HolidayPage::StoreHolidays(HolidayTable& table) const {
    // Commits an open cell edit first, so the text being typed is stored too.
    grid_->CommitEditor();
    for (int day = 1; day <= HolidayTable::kDayCount; ++day) {
        table.SetMark(day, ToCp932(grid_->Text(day, kMarkColumn)));
        table.SetName(day, ToCp932(grid_->Text(day, kNameColumn)));
    }
}

void HolidayPage::CellColorComboBoxChange() {
    const int slot = CellColourSlot(cellColorComboBox_->currentIndex());
    cellColorCheckBox_->setChecked(cellColorChecks_[slot]);
    cellColorPanel_->setText(cellColorComboBox_->currentText());
    QPalette palette = cellColorPanel_->palette();
    // The panel shows the slot's colour, converted against the page's palette, behind the slot's
    // name.
    palette.setColor(QPalette::Window, ToQColor(cellColors_[slot], this->palette()));
    cellColorPanel_->setPalette(palette);
}

void HolidayPage::CellColorPanelClick() {
    const int slot = CellColourSlot(cellColorComboBox_->currentIndex());
    WinColour colour = cellColors_[slot];
    // PickColour edits the copy; on cancel the working colour stays as it was.
    if (!PickColour(this, colour, true)) return;
    cellColors_[slot] = colour;
    CellColorComboBoxChange();
}

void HolidayPage::YukyuMokuZanDispChange() {
    targetLeaveBalanceEdit_->setEnabled(yukyuMokuZanDispCheckBox_->isChecked());
}

}  // namespace zazeri
