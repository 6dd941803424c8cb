#include "idle/ui/IdleTray.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include "core/ui/DesktopServices.h"
#include "shared/ProgramIcon.h"

namespace zazeri {
namespace {

const QString kZazeriProgram = QStringLiteral("zazeri");

int IconNumberOf(const QStringList& arguments) {
    if (arguments.size() < 2) return 0;
    bool ok = false;
    const int n = arguments[1].trimmed().toInt(&ok);
    return ok ? TrayImageNumber(n) : 0;
}

}  // namespace

IdleTray::IdleTray(QStringList arguments, QString programFolder, Messenger messenger, Starter starter,
                   QObject* parent)
    : QObject(parent),
      arguments_(std::move(arguments)),
      programFolder_(std::move(programFolder)),
      messenger_(std::move(messenger)),
      starter_(std::move(starter)),
      guard_(QStringLiteral("TNappoForm")),
      menu_(std::make_unique<QMenu>()) {
    minimizeTimer_.setSingleShot(true);
    minimizeTimer_.setInterval(1);
    connect(&minimizeTimer_, &QTimer::timeout, this, &IdleTray::MinimizeTimerTimer);

    menu_->addAction(QStringLiteral("開く(&O)"), this, &IdleTray::Open);
    menu_->addSeparator();
    menu_->addAction(QStringLiteral("終了(&X)"), this, &IdleTray::Exit);
    trayIcon_ = new QSystemTrayIcon(this);
    trayIcon_->setToolTip(Title());
    trayIcon_->setContextMenu(menu_.get());
    connect(trayIcon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick) Open();
    });
    // zazeri started from the menu while this program stands in for it: the user wants the register back,
    // as Open gives it (once this program is up; before that the start has not been checked yet).
    connect(&guard_, &SingleInstance::Asked, this, [this](const QByteArray& request) {
        if (request == kOpenRequest && (trayIcon_->isVisible() || noTrayWindow_)) Open();
    });
}

IdleTray::~IdleTray() = default;

const QString& IdleTray::NoTrayText() {
    static const QString text =
        QStringLiteral("ネビラを閉じている間、待機しています。「開く」でネビラに戻ります。");
    return text;
}

const QString& IdleTray::Title() {
    static const QString title = QStringLiteral("ネビラ （ｱｲﾄﾞﾙ中）");
    return title;
}

void IdleTray::BoxMessenger(const QString& caption, const QString& text, QMessageBox::Icon icon) {
    Desktop().Message(nullptr, icon, caption, text);
}

bool IdleTray::DetachedStarter(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

bool IdleTray::Create() {
    return guard_.Claim();
}

void IdleTray::Start() {
    minimizeTimer_.start();
}

void IdleTray::MinimizeTimerTimer() {
    minimizeTimer_.stop();
    // A start refused here hands nothing back, also when the session ends while its message is shown.
    ending_ = arguments_.isEmpty() || arguments_[0] != QStringLiteral("/Idle");
    if (arguments_.isEmpty()) {
        messenger_(Title(), QStringLiteral("単独での起動はできません。"), QMessageBox::Warning);
        emit Finished();
        return;
    }
    if (arguments_[0] != QStringLiteral("/Idle")) {
        messenger_(Title(), QStringLiteral("起動ﾊﾟﾗﾒｰﾀｴﾗｰ！\"") + arguments_[0] + "\"", QMessageBox::Warning);
        emit Finished();
        return;
    }
    iconNumber_ = IconNumberOf(arguments_);
    const QIcon icon = TrayImage(iconNumber_);
    trayIcon_->setIcon(icon);
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        trayIcon_->show();
        return;
    }
    ShowNoTrayWindow(icon);
}

void IdleTray::ShowNoTrayWindow(const QIcon& icon) {
    noTrayWindow_ = std::make_unique<QWidget>();
    noTrayWindow_->setWindowTitle(Title());
    noTrayWindow_->setWindowIcon(icon);
    auto* layout = new QVBoxLayout(noTrayWindow_.get());
    // Whoever finds this window in the task bar learns what it is for and the way back.
    auto* what = new QLabel(NoTrayText());
    what->setObjectName("WhatLabel");
    layout->addWidget(what);
    auto* buttons = new QHBoxLayout;
    auto* open = new QPushButton(QStringLiteral("開く(&O)"));
    auto* exit = new QPushButton(QStringLiteral("終了(&X)"));
    buttons->addStretch();
    buttons->addWidget(open);
    buttons->addWidget(exit);
    layout->addLayout(buttons);
    connect(open, &QPushButton::clicked, this, &IdleTray::Open);
    connect(exit, &QPushButton::clicked, this, &IdleTray::Exit);
    // The window system draws the title in a font of its own, with the icon and its buttons beside it: a
    // bold face of the window's font with room for four title-bar buttons keeps the title whole.
    QFont titleFont = noTrayWindow_->font();
    titleFont.setBold(true);
    const int titleBar = noTrayWindow_->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(Title()) + 4 * titleBar;
    noTrayWindow_->setMinimumWidth(std::max(layout->sizeHint().width(), titleWidth));
    noTrayWindow_->adjustSize();
    // Closing the window must not leave this program running unseen (zazeri will not start while it runs):
    // it does what Open does.
    noTrayWindow_->installEventFilter(this);
    guard_.SetWindow(noTrayWindow_.get());
    noTrayWindow_->showMinimized();
}

bool IdleTray::eventFilter(QObject* watched, QEvent* event) {
    if (watched == noTrayWindow_.get() && event->type() == QEvent::Close) Open();
    return QObject::eventFilter(watched, event);
}

void IdleTray::Open() {
    Restart(QStringLiteral("/Disp"));
}

void IdleTray::Exit() {
    Restart(QStringLiteral("/Down"));
}

void IdleTray::Shutdown() {
    // zazeri is told why: at a session's end nobody is left to answer its clock time dialog, while after
    // this program's own Exit the user is there to confirm the time.
    Restart(QStringLiteral("/Down"), true);
}

void IdleTray::Restart(const QString& switchText, bool sessionEnd) {
    if (ending_) return;
    ending_ = true;
    minimizeTimer_.stop();
    trayIcon_->hide();
    if (noTrayWindow_) noTrayWindow_->hide();
    QStringList arguments{switchText};
    if (arguments_.size() >= 2) arguments << arguments_[1];
    if (arguments_.size() >= 3) arguments << arguments_[2];
    if (sessionEnd) arguments << QStringLiteral("/SessionEnd");
    // zazeri refuses to start while this program runs: give the name up first.
    guard_.Release();
    if (!starter_(programFolder_ + "/" + kZazeriProgram, arguments))
        messenger_(QStringLiteral("起動ｴﾗｰ"), QStringLiteral("Zazeri.exeの起動に失敗しました。"),
                   QMessageBox::Critical);
    emit Finished();
}

}  // namespace zazeri
