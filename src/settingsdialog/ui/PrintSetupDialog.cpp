/*
 * Builds and runs the dialog that edits the report titles, the paper orientation of each report,
 * the name line, the six report fonts and the print positions held in a SettingsRecord. The
 * constructor builds the controls, copies the record into them and into the working font copies in
 * fonts_, then enables or disables the name, page and date rows by the three switches. Font
 * buttons change only fonts_. OkButtonClick checks the positions for clashes, then writes titles,
 * orientations, positions and fonts back to the record and accepts. Cancel rejects and leaves the
 * record as it was. Edit wraps construction, labelling, the optional escape hook and the modal
 * run.
 */
#include "settingsdialog/ui/PrintSetupDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/DesktopServices.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "core/ui/SpokenNames.h"
#include "core/ui/WindowParts.h"
#include "register/SettingRanges.h"
#include "settingsdialog/ui/FixedPitchFontDialog.h"

namespace zazeri {
namespace {

// One line of the header group: the object name of the title edit, its label, its tooltip and the
// object name of its orientation box.
struct TitleRow {
    const char* name;
    const char* label;
    const char* hint;
    const char* mukiName;
};

// The order (monthly, period, leave) must match the title and orientation arrays in ShowValues and
// OkButtonClick, which are indexed by the same i.
const TitleRow kTitleRows[] = {
    {"ZazeriTitleEdit", "残業時間一覧表ﾀｲﾄﾙ(１ヶ月)", "残業時間一覧表(１ヶ月)のﾀｲﾄﾙを設定します。",
     "ZazeriPrintMukiComboBox"},
    {"YearTitleEdit", "残業時間一覧表ﾀｲﾄﾙ(期間集計)", "残業時間一覧表(期間集計)のﾀｲﾄﾙを設定します。",
     "YearPrintMukiComboBox"},
    {"YukyuTitleEdit", "有給休暇一覧表ﾀｲﾄﾙ", "有給休暇一覧表のﾀｲﾄﾙを設定します。", "YukyuPrintMukiComboBox"},
};

// One row of the font group; its index is the FontRow value, and its button tag is that index plus
// one.
struct FontRowText {
    const char* prefix;  // control names: prefix + "FontEdit", "FontButton", "PositionComboBox"
    const char* label;
    const char* positionHint;  // nullptr: no position
};

// The row order must match the record's fonts array and the positions arrays in ShowValues and
// OkButtonClick. The list row's null hint gives it no position box.
const FontRowText kFontRows[kReportFontCount] = {
    {"Title", "一覧表ﾀｲﾄﾙ", "一覧表ﾀｲﾄﾙの印刷位置を設定します。"},
    {"Name", "所属と氏名", "所属と氏名の印刷位置を設定します。"},
    {"Month", "一覧表年月", "残業ﾃﾞｰﾀの年月の印刷位置を設定します。"},
    {"List", "一覧表ﾃﾞｰﾀ", nullptr},
    {"Page", "ﾍﾟｰｼﾞ数", "ﾍﾟｰｼﾞ数の印刷位置を設定します。"},
    {"Date", "印刷日付", "印刷日付の印刷位置を設定します。"},
};

QComboBox* ListBox(QWidget* parent, const QString& name, ChoiceList items, const char* hint) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (const char* item : items) box->addItem(U(item));
    box->setToolTip(U(hint));
    return box;
}

// The item of a stored choice; a value outside the list selects nothing, as the list shows it.
void Select(QComboBox* box, int value) {
    box->setCurrentIndex(value >= 0 && value < box->count() ? value : -1);
}

// A box that selects nothing keeps the stored value.
int Selected(const QComboBox* box, int stored) {
    // Paired with Select: a stored value of 7 in a three-item list shows as no selection (-1), and
    // OK then writes 7 back unchanged.
    return box->currentIndex() < 0 ? stored : box->currentIndex();
}

}  // namespace

// BuildLayout must run first, because ShowValues and EnableRow use the controls it creates.
PrintSetupDialog::PrintSetupDialog(SettingsRecord* record, bool printName, bool printPage, bool printDate,
                                   QWidget* parent)
    : EntryDialog(parent), record_(record) {
    setObjectName("TPrintSettingForm");
    setWindowTitle(U("ﾍｯﾀﾞ文字列・印刷ﾌｫﾝﾄ設定"));
    BuildLayout();
    ShowValues();
    // The name switch also disables the name line in the header group, not only the name font row.
    EnableRow(kNameRow, printName);
    nameTitleEdit_->setEnabled(printName);
    nameTitleLabel_->setEnabled(printName);
    EnableRow(kPageRow, printPage);
    EnableRow(kDateRow, printDate);
    setFixedSize(sizeHint());
}

void PrintSetupDialog::BuildLayout() {
    const char* mukiHint = "印刷する用紙の向きを設定します。";

    auto* headerGroup = new QGroupBox(U("ﾍｯﾀﾞ文字列設定"), this);
    headerGroup->setObjectName("HeaderStringGroupBox");
    auto* header = new QGridLayout(headerGroup);
    for (int i = 0; i < 3; ++i) {
        const TitleRow& row = kTitleRows[i];
        titleEdits_[i] = new QLineEdit(headerGroup);
        titleEdits_[i]->setObjectName(row.name);
        titleEdits_[i]->setToolTip(U(row.hint));
        SelectAllOnEntry(titleEdits_[i]);
        mukiBoxes_[i] = ListBox(headerGroup, row.mukiName, kPaperOrientationItems, mukiHint);
        header->addWidget(FieldLabel(headerGroup, row.label, titleEdits_[i]), i, 0);
        mukiBoxes_[i]->setAccessibleName(U(row.label) + U("の用紙の向き"));
        header->addWidget(titleEdits_[i], i, 1);
        header->addWidget(mukiBoxes_[i], i, 2);
    }
    nameTitleEdit_ = new QLineEdit(headerGroup);
    nameTitleEdit_->setObjectName("NameTitleEdit");
    nameTitleEdit_->setToolTip(U("所属と氏名を設定します。"));
    SelectAllOnEntry(nameTitleEdit_);
    nameTitleLabel_ = FieldLabel(headerGroup, "所属と氏名", nameTitleEdit_);
    header->addWidget(nameTitleLabel_, 3, 0);
    // The name line has no orientation box, so its edit spans columns 1 and 2.
    header->addWidget(nameTitleEdit_, 3, 1, 1, 2);
    header->setColumnStretch(1, 1);

    auto* fontGroup = new QGroupBox(U("印刷ﾌｫﾝﾄと位置設定"), this);
    fontGroup->setObjectName("PrintFontPositionGroupBox");
    auto* fonts = new QGridLayout(fontGroup);
    for (int row = 0; row < kReportFontCount; ++row) {
        const FontRowText& text = kFontRows[row];
        const QString prefix = QString::fromLatin1(text.prefix);
        fontEdits_[row] = new QLineEdit(fontGroup);
        fontLabels_[row] = FieldLabel(fontGroup, text.label, fontEdits_[row]);
        fontEdits_[row]->setObjectName(prefix + "FontEdit");
        // The caption is set only by ShowFont. The font can be changed only through the row's
        // button.
        fontEdits_[row]->setReadOnly(true);
        fontEdits_[row]->setFocusPolicy(Qt::NoFocus);
        fontEdits_[row]->setToolTip(U("設定されているﾌｫﾝﾄとｻｲｽﾞです。"));
        // Wide enough for about 26 digit widths of the caption.
        fontEdits_[row]->setMinimumWidth(fontEdits_[row]->fontMetrics().horizontalAdvance(QChar('0')) * 26);
        fontButtons_[row] = new QPushButton(U("ﾌｫﾝﾄ"), fontGroup);
        fontButtons_[row]->setObjectName(prefix + "FontButton");
        fontButtons_[row]->setToolTip(U("印刷する文字のﾌｫﾝﾄやｻｲｽﾞを設定します。"));
        fontButtons_[row]->setAutoDefault(false);
        // The tag is row + 1 (1 … 6), the same value the lambda passes; FontButtonClick subtracts
        // one again.
        fontButtons_[row]->setProperty("tag", row + 1);
        connect(fontButtons_[row], &QPushButton::clicked, this, [this, row] { FontButtonClick(row + 1); });
        fonts->addWidget(fontLabels_[row], row, 0);
        fonts->addWidget(fontEdits_[row], row, 1);
        fonts->addWidget(fontButtons_[row], row, 2);
        // Only rows with a hint get a position box. positionBoxes_[kListRow] stays null, which is
        // why EnableRow, ShowValues and OkButtonClick check for null.
        if (text.positionHint) {
            positionBoxes_[row] =
                ListBox(fontGroup, prefix + "PositionComboBox", kPrintPositionItems, text.positionHint);
            positionBoxes_[row]->setAccessibleName(U(text.label) + U("の位置"));
            fonts->addWidget(positionBoxes_[row], row, 3);
        }
    }
    fonts->setColumnStretch(1, 1);

    okButton_ = new QPushButton(U("確 定"), this);
    okButton_->setObjectName("OkButton");
    okButton_->setDefault(true);
    okButton_->setToolTip(
        U("このｳｨﾝﾄﾞｳの設定内容を確定します。\n【注意】環境設定の[登録]ﾎﾞﾀﾝで最終的に登録されます。"));
    cancelButton_ = new QPushButton(U("ｷｬﾝｾﾙ"), this);
    cancelButton_->setObjectName("CancelButton");
    cancelButton_->setAutoDefault(false);
    cancelButton_->setToolTip(U("ｷｬﾝｾﾙし、環境設定ｳｲﾝﾄﾞｳに戻ります。"));
    connect(okButton_, &QPushButton::clicked, this, &PrintSetupDialog::OkButtonClick);
    // Cancel writes nothing, since the record is changed only in OkButtonClick.
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headerGroup);
    layout->addWidget(fontGroup);
    layout->addLayout(buttons);
}

void PrintSetupDialog::ShowValues() {
    const SettingsRecord& r = *record_;
    const std::string* titles[] = {&r.zazeriTitle, &r.yearTitle, &r.yukyuTitle};
    const int mukis[] = {r.zazeriPrintMuki, r.yearPrintMuki, r.yukyuPrintMuki};
    for (int i = 0; i < 3; ++i) {
        titleEdits_[i]->setText(FromCp932(*titles[i]));
        Select(mukiBoxes_[i], mukis[i]);
    }
    nameTitleEdit_->setText(FromCp932(r.nameTitle));
    // The 0 for the list row is never used, because that row has no position box.
    const int positions[] = {r.titlePosition, r.namePosition, r.monthPosition, 0,
                             r.pagePosition,  r.datePosition};
    for (int row = 0; row < kReportFontCount; ++row) {
        if (positionBoxes_[row]) Select(positionBoxes_[row], positions[row]);
        // Working copies: the record's fonts change only when 確 定 copies fonts_ back.
        fonts_[row] = r.fonts[row];
        ShowFont(row);
    }
}

void PrintSetupDialog::ShowFont(int row) {
    const ReportFont& font = fonts_[row];
    FontCaption(fontEdits_[row], FromCp932(font.name), font.size, font.style);
}

void PrintSetupDialog::EnableRow(int row, bool enabled) {
    // Null members are skipped, so the list row's missing position box is harmless.
    for (QWidget* w : std::initializer_list<QWidget*>{fontLabels_[row], fontEdits_[row], fontButtons_[row],
                                                      positionBoxes_[row]})
        if (w) w->setEnabled(enabled);
}

void PrintSetupDialog::FontButtonClick(int tag) {
    // Tags outside 1 … 6 are ignored.
    if (tag < 1 || tag > kReportFontCount) return;
    ReportFont& font = fonts_[tag - 1];
    QString face = FromCp932(font.name);
    int size = font.size;
    int style = font.style;
    // The test hook replaces the real chooser when set. The face travels as a QString and is
    // converted back to CP932 only on success.
    const bool chosen = chooseFont ? chooseFont(&face, &size, &style) : PickFont(this, &face, &size, &style);
    if (!chosen) return;
    // Only a confirmed choice replaces the working copy. A cancelled chooser leaves the font and
    // caption as they were.
    font = {ToCp932(face), size, style};
    ShowFont(tag - 1);
}

bool PrintSetupDialog::OkButtonClick() {
    // A box that is off (its text is not printed) takes no place.
    const auto place = [this](int row) { return positionBoxes_[row]->currentIndex(); };
    const auto shown = [this](int row) { return positionBoxes_[row]->isEnabled(); };
    // Name and month count as one shown pair only when both rows are enabled. The month row is
    // never disabled here, so in practice the name switch decides.
    const PlaceClash clash =
        PrintPlaceClash({place(kNameRow), place(kMonthRow), place(kPageRow), place(kDateRow),
                         shown(kNameRow) && shown(kMonthRow), shown(kPageRow), shown(kDateRow)});
    const QString message = U(PlaceClashMessage(clash));
    // On a name/month clash focus goes to the name box, and on any other clash to the page box.
    if (clash != PlaceClash::kNone)
        positionBoxes_[clash == PlaceClash::kNameMonth ? kNameRow : kPageRow]->setFocus(Qt::OtherFocusReason);
    // Nothing is written to the record when a message is shown; the dialog stays open.
    if (!message.isEmpty()) {
        Desktop().Message(this, QMessageBox::Warning, U("設定エラー"), message);
        return false;
    }

    SettingsRecord& r = *record_;
    std::string* titles[] = {&r.zazeriTitle, &r.yearTitle, &r.yukyuTitle};
    int* mukis[] = {&r.zazeriPrintMuki, &r.yearPrintMuki, &r.yukyuPrintMuki};
    for (int i = 0; i < 3; ++i) {
        *titles[i] = ToCp932(titleEdits_[i]->text());
        *mukis[i] = Selected(mukiBoxes_[i], *mukis[i]);
    }
    r.nameTitle = ToCp932(nameTitleEdit_->text());
    int* positions[] = {&r.titlePosition, &r.namePosition, &r.monthPosition,
                        nullptr,          &r.pagePosition, &r.datePosition};
    // The list row's null entry is skipped.
    for (int row = 0; row < kReportFontCount; ++row)
        if (positions[row]) *positions[row] = Selected(positionBoxes_[row], *positions[row]);
    r.fonts = fonts_;
    accept();
    return true;
}

// The dialog lives on the stack for the duration of the modal run. record must outlive it.
bool PrintSetupDialog::Edit(QWidget* parent, SettingsRecord* record, bool printName, bool printPage,
                            bool printDate, std::function<void()> escAction) {
    PrintSetupDialog dialog(record, printName, printPage, printDate, parent);
    LabelTheChoices(&dialog);
    // The dialog is the connection's context, so the connection ends with the dialog.
    if (escAction) QObject::connect(&dialog, &PrintSetupDialog::escapePressed, &dialog, std::move(escAction));
    // True only when OkButtonClick accepted, which happens only after the position check passes.
    return Desktop().Exec(dialog) == QDialog::Accepted;
}

}  // namespace zazeri
