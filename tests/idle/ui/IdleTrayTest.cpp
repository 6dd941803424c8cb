// nappo's form with its messages and its start of zazeri recorded instead of shown and run.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include "idle/ui/IdleTray.h"

using namespace zazeri;

namespace {

// One call of the form's message callback, recorded in place of a shown box.
struct Message {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
};

// One call of the start callback. idleStillRan records whether SingleInstance still reported
// "TNappoForm" as running when the start was asked for.
struct Start {
    QString program;
    QStringList arguments;
    bool idleStillRan = false;
};

// One nappo run: its messages and the programs it started.
struct Run {
    // The message and start callbacks append to messages and starts. Those members are declared
    // before form, so they are built before it and destroyed after it. The start callback returns
    // startWorks, so passing false makes every start fail. finished watches form's Finished
    // signal, so it must be declared after form.
    explicit Run(const QStringList& arguments, bool startWorks = true)
        : form(
              arguments, "/opt/zazeri/bin",
              [this](const QString& caption, const QString& text, QMessageBox::Icon icon) {
                  messages.push_back({caption, text, icon});
              },
              [this, startWorks](const QString& program, const QStringList& args) {
                  starts.push_back({program, args, SingleInstance::Runs("TNappoForm")});
                  return startWorks;
              }),
          finished(&form, &IdleTray::Finished) {}

    // Creates the form and lets the start timer fire.
    void Begin() {
        QVERIFY(form.Create());
        form.Start();
        // Begin returns on the first of three outcomes: a visible tray icon, a window shown where
        // there is no tray, or a Finished signal.
        QTRY_VERIFY(form.TrayIcon()->isVisible() || form.NoTrayWindow() || finished.count() > 0);
    }

    std::vector<Message> messages;
    std::vector<Start> starts;
    IdleTray form;
    QSignalSpy finished;
};

}  // namespace

class IdleTrayTest : public QObject {
    Q_OBJECT

  private slots:
    // With no arguments the form ends at once. It shows exactly one message, starts nothing and
    // shows neither a tray icon nor a window.
    void WithoutArgumentsItCannotRunAlone() {
        Run run({});
        run.Begin();
        QCOMPARE(run.finished.count(), 1);
        QCOMPARE(run.messages.size(), std::size_t(1));
        QCOMPARE(run.messages[0].text, QString("単独での起動はできません。"));
        QVERIFY(run.starts.empty());
        QVERIFY(!run.form.TrayIcon()->isVisible());
        QVERIFY(!run.form.NoTrayWindow());
        // A session's end that comes while its message is shown hands nothing back: nothing was handed off.
        run.form.Shutdown();
        QVERIFY(run.starts.empty());
    }

    // Every accepted row uses "/Idle", so the lower-case "/idle" here is refused as written. The
    // message quotes the argument inside double quotes.
    void AWrongFirstArgumentIsQuoted() {
        Run run({"/idle", "0"});
        run.Begin();
        QCOMPARE(run.finished.count(), 1);
        QCOMPARE(run.messages.size(), std::size_t(1));
        QCOMPARE(run.messages[0].text, QString("起動ﾊﾟﾗﾒｰﾀｴﾗｰ！\"/idle\""));
        QVERIFY(run.starts.empty());
    }

    // The second argument is read as the icon number after its blanks are trimmed. Text that is
    // not a number, a missing argument, or a number with no image all give icon 0.
    void IconNumberFromTheSecondArgument_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("icon");
        QTest::newRow("computer") << QStringList{"/Idle", "1"} << 1;
        QTest::newRow("blanks around") << QStringList{"/Idle", " 1 "} << 1;
        QTest::newRow("not a number") << QStringList{"/Idle", "x"} << 0;
        QTest::newRow("missing") << QStringList{"/Idle"} << 0;
        QTest::newRow("no such image") << QStringList{"/Idle", "7"} << 0;
    }
    void IconNumberFromTheSecondArgument() {
        QFETCH(QStringList, arguments);
        QFETCH(int, icon);
        Run run(arguments);
        run.Begin();
        // In every row the form keeps running silently with the fixed tooltip. Its icon always
        // yields a 16 by 16 pixmap, including when it falls back to 0.
        QCOMPARE(run.finished.count(), 0);
        QVERIFY(run.messages.empty());
        QCOMPARE(run.form.IconNumber(), icon);
        QCOMPARE(run.form.TrayIcon()->toolTip(), QString("ネビラ （ｱｲﾄﾞﾙ中）"));
        QVERIFY(!run.form.TrayIcon()->icon().pixmap(16, 16).isNull());
    }

    // Exit replaces /Idle with /Down and Open replaces it with /Disp. The arguments after the
    // first are passed on as given: a blank inside the user name, a non-number icon argument, or
    // nothing at all.
    void TheMenuStartsZazeriWithItsSwitch_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("exit, user") << QStringList{"/Idle", "0", "/U:user1"} << "終了(&X)"
                                    << QStringList{"/Down", "0", "/U:user1"};
        QTest::newRow("open, multi-user")
            << QStringList{"/Idle", "1", "/M"} << "開く(&O)" << QStringList{"/Disp", "1", "/M"};
        QTest::newRow("a name with a blank")
            << QStringList{"/Idle", "0", "/U:user 1"} << "開く(&O)" << QStringList{"/Disp", "0", "/U:user 1"};
        QTest::newRow("only /Idle") << QStringList{"/Idle"} << "終了(&X)" << QStringList{"/Down"};
        QTest::newRow("number kept as given")
            << QStringList{"/Idle", "x"} << "終了(&X)" << QStringList{"/Down", "x"};
    }
    void TheMenuStartsZazeriWithItsSwitch() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, item);
        QFETCH(QStringList, expected);
        Run run(arguments);
        run.Begin();
        QAction* action = nullptr;
        for (QAction* a : run.form.TrayIconPopupMenu()->actions())
            if (a->text() == item) action = a;
        QVERIFY(action);
        action->trigger();
        QCOMPARE(run.starts.size(), std::size_t(1));
        // The program is the folder given to the form, joined with "zazeri".
        QCOMPARE(run.starts[0].program, QString("/opt/zazeri/bin/zazeri"));
        QCOMPARE(run.starts[0].arguments, expected);
        // zazeri must not find the idle program still running.
        QVERIFY(!run.starts[0].idleStillRan);
        // After starting zazeri the form hides its icon and emits Finished exactly once.
        QVERIFY(!run.form.TrayIcon()->isVisible());
        QCOMPARE(run.finished.count(), 1);
        QVERIFY(run.messages.empty());
    }

    void ClosingTheNoTrayWindowOpensZazeri() {
        Run run({"/Idle", "0", "/M"});
        run.Begin();
        // The no-tray window is only made on desktops without a system tray, so this test is
        // skipped elsewhere.
        if (!run.form.NoTrayWindow()) QSKIP("this desktop has a system tray");
        // A close that is accepted counts as Open, so zazeri starts with /Disp and the remaining
        // arguments.
        QVERIFY(run.form.NoTrayWindow()->close());
        QCOMPARE(run.starts.size(), std::size_t(1));
        QCOMPARE(run.starts[0].arguments, (QStringList{"/Disp", "0", "/M"}));
        QCOMPARE(run.finished.count(), 1);
    }

    // Without a tray the window says in one line what it is for and which of its buttons leads back, and it
    // is wide enough for that line and for its title.
    void TheNoTrayWindowSaysWhatItIsFor() {
        Run run({"/Idle", "0"});
        run.Begin();
        QWidget* window = run.form.NoTrayWindow();
        if (!window) QSKIP("this desktop has a system tray");
        // Before measuring, the window is shown normally and the test waits until it is exposed,
        // so the label has its laid-out width.
        window->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* what = window->findChild<QLabel*>("WhatLabel");
        QVERIFY(what && what->isVisible());
        QVERIFY(!what->text().contains('\n') && !what->wordWrap());
        QVERIFY2(what->width() >= what->sizeHint().width(), qPrintable(what->text()));
        QStringList buttons;
        for (const QPushButton* button : window->findChildren<QPushButton*>())
            if (button->isVisible()) buttons << button->text().remove(QRegularExpression("\\(&.\\)"));
        QStringList named;
        // Each name the label quotes in 「」 must be the text of a visible button, and 開く must be
        // among them.
        for (const QRegularExpressionMatch& m : QRegularExpression("「(.+?)」").globalMatch(what->text()))
            named << m.captured(1);
        QVERIFY2(named.contains("開く"), qPrintable(what->text()));
        for (const QString& name : named) QVERIFY2(buttons.contains(name), qPrintable(name));
        QFont bold = window->font();
        bold.setBold(true);
        // The title is measured in bold so the window width allows for a bold title bar font.
        QVERIFY(window->width() > QFontMetrics(bold).horizontalAdvance(window->windowTitle()));
    }

    // Two Shutdown calls produce a single start: /Down with the given arguments and /SessionEnd
    // appended.
    void ShutdownStartsZazeriDownOnce() {
        Run run({"/Idle", "0", "/U:user1"});
        run.Begin();
        run.form.Shutdown();
        run.form.Shutdown();
        QCOMPARE(run.starts.size(), std::size_t(1));
        QCOMPARE(run.starts[0].arguments, (QStringList{"/Down", "0", "/U:user1", "/SessionEnd"}));
    }

    // startWorks is false, so Open's start fails. The form shows one critical message and still
    // finishes.
    void AFailedStartIsReportedAndTheProgramEnds() {
        Run run({"/Idle", "0"}, false);
        run.Begin();
        run.form.Open();
        QCOMPARE(run.messages.size(), std::size_t(1));
        QCOMPARE(run.messages[0].caption, QString("起動ｴﾗｰ"));
        QCOMPARE(run.messages[0].text, QString("Zazeri.exeの起動に失敗しました。"));
        QCOMPARE(run.messages[0].icon, QMessageBox::Critical);
        QCOMPARE(run.finished.count(), 1);
    }

    // zazeri started from the menu while nappo stands in for it asks nappo for the register, which nappo
    // gives back as its Open does, passing on the activation token of that start; any other request does
    // nothing.
    void AZazeriStartOpensTheRegister() {
        // The scope guard puts back the caller's XDG_ACTIVATION_TOKEN however the test ends. The
        // variable is unset first so that only the token set for the open request can appear
        // later.
        const QByteArray saved = qgetenv("XDG_ACTIVATION_TOKEN");
        const auto restore = qScopeGuard([&saved] { qputenv("XDG_ACTIVATION_TOKEN", saved); });
        qunsetenv("XDG_ACTIVATION_TOKEN");
        Run run({"/Idle", "1", "/U:user1"});
        run.Begin();
        // An unknown request is still delivered, but it starts nothing; the size check below
        // proves that.
        QVERIFY(SingleInstance::Ask("TNappoForm", "other"));
        // The token is set only while the open request is sent and is unset right after. It reads
        // "menu-token" again later only if the form received the token with the request and put it
        // back into the environment.
        qputenv("XDG_ACTIVATION_TOKEN", "menu-token");
        QVERIFY(SingleInstance::Ask("TNappoForm", kOpenRequest));
        qunsetenv("XDG_ACTIVATION_TOKEN");
        QTRY_COMPARE(run.starts.size(), std::size_t(1));
        QCOMPARE(run.starts[0].arguments, (QStringList{"/Disp", "1", "/U:user1"}));
        QCOMPARE(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArray("menu-token"));
        QTRY_COMPARE(run.finished.count(), 1);
    }

    // The first run still holds the single-instance name. The second form's Create therefore
    // fails, and it shows no message.
    void ASecondIdleProgramEndsSilently() {
        Run first({"/Idle", "0"});
        first.Begin();
        Run second({"/Idle", "0"});
        QVERIFY(!second.form.Create());
        QVERIFY(second.messages.empty());
    }
};

// Builds the QApplication and runs every private slot of IdleTrayTest in order.
QTEST_MAIN(IdleTrayTest)
#include "IdleTrayTest.moc"
