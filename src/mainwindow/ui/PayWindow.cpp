/*
 * Shows the pay figures in read-only boxes arranged in titled groups. The constructor builds an
 * empty row for the groups and an OK button that only hides the window, then calls Fill once so
 * the boxes exist before any figures arrive. Fill creates widgets only on its first call, from the
 * order and group names of the fields it is given. Later calls just look up each box by name and
 * set its text, enabled state and colour. Esc is passed on as a signal rather than closing the
 * dialog.
 */
#include "mainwindow/ui/PayWindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/DisplayRoutines.h"
#include "core/ui/FigureFit.h"
#include "core/ui/QtText.h"
#include "core/ui/WindowParts.h"

namespace zazeri {

namespace {

// The hint of each field, by control name.
const std::map<QString, const char*>& Hints() {
    // Built once on first use; the keys are the boxes' object names, and a name missing here gets
    // no tooltip.
    static const std::map<QString, const char*> hints = {
        {"KihonMemo", "基本支給額"},
        {"TeateMemo", "手当金額"},
        {"ElseMemo", "その他支給金額"},
        {"ZanMemo", "平日の普通残業単価"},
        {"SZanMemo", "平日の深夜残業単価"},
        {"KZanMemo", "休日の普通残業単価"},
        {"KSZanMemo", "休日の深夜残業単価"},
        {"HZanMemo", "法定休日の普通残業単価"},
        {"HSZanMemo", "法定休日の深夜残業単価"},
        {"Zan60Memo", "月60時間を超えた普通残業の単価（空欄は通常の単価）"},
        {"SZan60Memo", "月60時間を超えた深夜残業の単価（空欄は通常の単価）"},
        {"TenbikiMemo", "給与天引き金額"},
        {"MokuMemo", "目標手取額"},
        {"MokuTimeMemo", "設定した目標残業時間"},
        {"KakeMemo", "支給金額に対する手取り額の率(%)"},
        {"HeijituMemo", "会社平日日数"},
        {"KyujituMemo", "会社休日日数"},
        {"HeiSyukinMemo", "平日の出勤日数"},
        {"KyuSyukinMemo", "休日の出勤日数"},
        {"SyukinKeiMemo", "出勤日数の合計"},
        {"YuuKyuMemo", "有給休暇を取得した日数"},
        {"DaikyuMemo", "代休を取得した日数"},
        {"KeeKinMemo", "欠勤した日数"},
        {"GeeKeiMemo", "月間合計日数"},
        {"ChikokuMemo", "遅刻した日数"},
        {"SoutaiMemo", "早退した日数"},
        {"ZanTMemo", "平日の普通残業時間の合計"},
        {"SZanTMemo", "平日の深夜残業時間の合計"},
        {"KZanTMemo", "休日の普通残業時間の合計"},
        {"KSZanTMemo", "休日の深夜残業時間の合計"},
        {"HZanTMemo", "法定休日の普通残業時間の合計"},
        {"HSZanTMemo", "法定休日の深夜残業時間の合計"},
        {"Zan60TMemo", "月60時間を超えた普通残業時間（日の順に数え、法定休日を除く）"},
        {"SZan60TMemo", "月60時間を超えた深夜残業時間（日の順に数え、法定休日を除く）"},
        {"TZanTMemo", "普通残業時間の合計"},
        {"TSZanTMemo", "深夜残業時間の合計"},
        {"TKeiTMemo", "残業時間の総合計"},
        {"KinmuTimeMemo", "定時内と残業時間を含めた総勤務時間"},
        {"SyusyaMemo", "平均出社時刻（区分が[無し]の日のみ）"},
        {"TaisyaMemo", "平均退社時刻（区分が[無し]の日のみ）"},
        {"ZanheiMemo", "平均残業時間（区分が[無し]の日のみ）"},
        {"MokuTMemo", "目標までの残り残業時間(ﾏｲﾅｽで不足時間)"},
        {"ZanKinMemo", "残業手当合計金額"},
        {"ZanKin60Memo", "残業手当のうち月60時間を超えた残業の単価による金額"},
        {"SikyuMemo", "給与支給合計金額"},
        {"TedoriMemo", "給与手取り金額"},
    };
    return hints;
}

// The unit written after a field.
const std::map<QString, const char*>& Units() {
    // KakeMemo is the only field given a unit label.
    static const std::map<QString, const char*> units = {{"KakeMemo", "%"}};
    return units;
}

}  // namespace

PayWindow::PayWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("TTotal");
    setWindowTitle(QString::fromUtf8("給与金額"));
    auto* layout = new QVBoxLayout(this);
    groups_ = new QHBoxLayout;
    layout->addLayout(groups_);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKButton");
    ok->setDefault(true);
    // Hide keeps the window and its boxes alive for the next time it is shown.
    connect(ok, &QPushButton::clicked, this, &QDialog::hide);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    // This first Fill builds the boxes, so the field list returned for empty arguments decides
    // which boxes exist from then on.
    Fill(PayFieldTexts({}, {}, {}));
}

void PayWindow::keyPressEvent(QKeyEvent* event) {
    // Emits escapePressed instead of QDialog's own reject, which leaves the receiver to decide
    // what Esc does.
    if (event->key() == Qt::Key_Escape) {
        emit escapePressed();
        return;
    }
    QDialog::keyPressEvent(event);
}

QLineEdit* PayWindow::Field(const QString& name) const {
    // Gives nullptr for a name that has no box.
    auto it = fields_.find(name);
    return it == fields_.end() ? nullptr : it->second;
}

void PayWindow::Fill(const std::vector<PayField>& fields) {
    // Only the first call builds widgets; a field that later calls bring and the first did not is
    // skipped when Fill looks up the boxes.
    if (fields_.empty()) {
        QGroupBox* group = nullptr;
        QGridLayout* grid = nullptr;
        std::string groupName;
        int row = 0;
        for (const PayField& f : fields) {
            // A new group starts whenever the name differs from the field before it, so groups A,
            // A, B, A make three boxes. Each group's rows count again from 0.
            if (!group || f.group != groupName) {
                groupName = f.group;
                group = new QGroupBox(FromCp932(f.group), this);
                grid = new QGridLayout(group);
                grid->setVerticalSpacing(2);
                groups_->addWidget(group, 0, Qt::AlignTop);
                row = 0;
            }
            auto* box = new QLineEdit(group);
            const QString name = QString::fromStdString(f.name);
            box->setObjectName(name);
            box->setReadOnly(true);
            box->setAlignment(Qt::AlignRight);
            box->setFocusPolicy(Qt::NoFocus);
            box->setFont(GridFont());
            // Sized to fit "000,000,000" in the grid font, so every figure box has the same width.
            FixFigureWidth(box, QStringLiteral("000,000,000"));
            if (auto hint = Hints().find(name); hint != Hints().end())
                box->setToolTip(QString::fromUtf8(hint->second));
            grid->addWidget(FieldLabel(group, FromCp932(f.label), box), row, 0);
            grid->addWidget(box, row, 1);
            if (auto unit = Units().find(name); unit != Units().end())
                grid->addWidget(new QLabel(U(unit->second), group), row, 2);
            ++row;
            fields_[name] = box;
        }
        // A fixed-size constraint makes the window follow the layout's size hint once all boxes
        // are in place, so it cannot be resized.
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    for (const PayField& f : fields) {
        QLineEdit* box = Field(QString::fromStdString(f.name));
        if (!box) continue;
        box->setText(FromCp932(f.text));
        box->setEnabled(f.enabled);
        // Red text for a negative-looking field; otherwise the dialog's normal text colour, which
        // also undoes an earlier red.
        SetReadableColour(box, QPalette::Text, f.red ? QColor(255, 0, 0) : palette().color(QPalette::Text));
    }
}

}  // namespace zazeri
