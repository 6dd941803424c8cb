/*
 * A dialog that proposes the rounded current time for a clock-in or clock-out cell. Prepare must
 * run before each showing: it sets the mode, the step used by "+" and "-", the labels, the raw
 * time and the proposal. On OK and in Time, the box's text is passed through StepTimeText with a
 * step of 0, so both see the same normalized form. At a session's end, the proposal replaces
 * whatever is typed and the dialog answers Accepted.
 */
#include "mainwindow/ui/ClockTimeDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/ui/FigureFit.h"
#include "core/ui/QtText.h"
#include "core/ui/WindowParts.h"

namespace zazeri {

ClockTimeDialog::ClockTimeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("TTimeAdjust");
    setWindowTitle(QString::fromUtf8("時刻自動入力"));
    helpLabel_ = new QLabel(this);
    adjustGroupBox_ = new QGroupBox(this);
    nowBox_ = new QLineEdit(this);
    nowBox_->setObjectName("NowMemo");
    nowBox_->setReadOnly(true);
    nowBox_->setAlignment(Qt::AlignRight);
    nowBox_->setToolTip(QString::fromUtf8("現在の時刻です。"));
    // The box is read-only and kept out of the focus chain; only the adjusted time takes input.
    nowBox_->setFocusPolicy(Qt::NoFocus);
    timeBox_ = new QLineEdit(this);
    timeBox_->setObjectName("TimeMemo");
    timeBox_->setAlignment(Qt::AlignRight);
    timeBox_->setToolTip(QString::fromUtf8("現在時刻から自動調整した時刻です。"));
    // Lets eventFilter select the whole time whenever this box gains focus.
    timeBox_->installEventFilter(this);
    auto* plus = new QPushButton("+", this);
    plus->setObjectName("PlusButton");
    plus->setToolTip(QString::fromUtf8("時刻を進めます。"));
    // Without auto-default, Enter pressed while "+" or "-" has focus still goes to OK, the default
    // button.
    plus->setAutoDefault(false);
    auto* minus = new QPushButton("-", this);
    minus->setObjectName("MinusButton");
    minus->setToolTip(QString::fromUtf8("時刻を遅らせます。"));
    minus->setAutoDefault(false);
    okButton_ = new QPushButton("OK", this);
    okButton_->setObjectName("OKButton");
    okButton_->setToolTip(QString::fromUtf8("表示されている時刻を確定します。"));
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
    cancelButton_->setObjectName("CancelButton");
    cancelButton_->setToolTip(QString::fromUtf8("自動入力をｷｬﾝｾﾙします。"));
    cancelButton_->setAutoDefault(false);

    // Both boxes are sized to fit the widest time text.
    for (QLineEdit* box : {nowBox_, timeBox_}) FitFigureWidth(box, kWidestTime);
    auto* group = new QGridLayout(adjustGroupBox_);
    group->addWidget(FieldLabel(adjustGroupBox_, "現在時刻", nowBox_), 0, 0);
    group->addWidget(nowBox_, 0, 1);
    group->addWidget(timeBox_, 1, 1);
    group->addWidget(minus, 1, 2);
    group->addWidget(plus, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(helpLabel_);
    layout->addWidget(adjustGroupBox_);
    layout->addLayout(buttons);

    connect(plus, &QPushButton::clicked, this, [this] { Step(+1); });
    connect(minus, &QPushButton::clicked, this, [this] { Step(-1); });
    connect(okButton_, &QPushButton::clicked, this, [this] {
        // The typed text is normalized and written back, so the user sees the form that is checked
        // and accepted.
        const std::string time = StepTimeText(ToCp932(timeBox_->text()), 0);
        timeBox_->setText(FromCp932(time));
        if (AcceptsClockText(time)) accept();  // a time past 48:00 stays in the box to be corrected
    });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void ClockTimeDialog::Prepare(ClockMode mode, const std::string& dayLabel, const AdjustedTime& time,
                              int step) {
    mode_ = mode;
    step_ = step;
    const QString word = QString::fromUtf8(mode == ClockMode::In ? "出社時刻" : "退社時刻");
    setWindowTitle(word + QString::fromUtf8("自動入力"));
    adjustGroupBox_->setTitle(word);
    timeBox_->setAccessibleName(word);
    helpLabel_->setText(FromCp932(dayLabel) + QString::fromUtf8("の") + word +
                        QString::fromUtf8("を自動入力します。"));
    nowBox_->setText(FromCp932(time.raw));
    proposal_ = FromCp932(time.adjusted);
    timeBox_->setText(proposal_);
    // Deferred to the event loop, so OK takes focus once the dialog is running rather than before
    // it is shown.
    QTimer::singleShot(0, okButton_, qOverload<>(&QWidget::setFocus));
}

std::string ClockTimeDialog::Time() const {
    // Uses the same normalization as OK, so after acceptance this returns exactly what the box
    // shows.
    return StepTimeText(ToCp932(timeBox_->text()), 0);
}

int ClockTimeDialog::AnswerAtSessionEnd() {
    // What the box shows may be half typed; the proposal is a time the register can take as it is.
    timeBox_->setText(proposal_);
    // Answers Accepted without calling accept(); the caller then reads Time, which gives the
    // proposal.
    return QDialog::Accepted;
}

void ClockTimeDialog::Step(int sign) {
    // The box's current text is stepped by step_ in the direction of sign, and the result replaces
    // it.
    timeBox_->setText(FromCp932(StepTimeText(ToCp932(timeBox_->text()), sign * step_)));
}

void ClockTimeDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Clock-out mode cancels with Esc; clock-in mode runs the main window's Esc action.
        if (mode_ == ClockMode::Out) {
            reject();
        } else {
            emit escapePressed();
        }
        return;
    }
    // Ctrl+Enter is swallowed, so it neither accepts the dialog nor reaches the default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & Qt::ControlModifier))
        return;
    QDialog::keyPressEvent(event);
}

bool ClockTimeDialog::eventFilter(QObject* object, QEvent* event) {
    if (object == timeBox_ && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, timeBox_, &QLineEdit::selectAll);
    return QDialog::eventFilter(object, event);
}

}  // namespace zazeri
