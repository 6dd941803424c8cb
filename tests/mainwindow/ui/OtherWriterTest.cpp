// The shown month's file written by another program (zazeri-cli here) while the window holds the month: the
// window shows what the file holds, asks when something typed here meets it, and neither side is lost.
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "ScriptedDesktop.h"
#include "MainWindowFixture.h"
#include "core/Cp932.h"
#include "core/TextForms.h"
#include "mainwindow/ui/DayGridModel.h"
#include "register/DayEntry.h"
#include "register/SettingsRules.h"

using namespace zazeri;
using FileChoice = FileChoice;

namespace {

void SetCell(MainWindow& window, int row, int column, const QString& text) {
    window.Model()->setData(window.Model()->index(row - 1, column), text, Qt::EditRole);
}

}  // namespace

class OtherWriterTest : public QObject {
    Q_OBJECT

    testing::MainWindowFixture fixture_;
    MainWindow* window_ = nullptr;
    QStringList questions_;
    FileChoice choice_ = FileChoice::KeepMine;

    // zazeri-cli on the window's data folder, started and left running.
    void StartCli(QProcess& cli, const QStringList& arguments) {
        cli.start(ZAZERI_CLI, QStringList{"--data-dir", fixture_.dataDir->path()} + arguments);
    }
    // Its clock-out for day of April 2004 at hour:minute; returns the time it wrote ("" when it did not).
    static QString WrittenTime(QProcess& cli) {
        if (!cli.waitForFinished(60000) || cli.exitCode() != 0) {
            qWarning() << cli.readAllStandardError();
            return {};
        }
        const auto match = QRegularExpression(R"((\d+:\d\d) written)").match(cli.readAllStandardOutput());
        return match.hasMatch() ? match.captured(1) : QString();
    }
    QString ClockOut(int day, const QString& time) {
        QProcess cli;
        StartCli(cli, {"clock-out", "--at", QString("2004-04-%1 %2").arg(day, 2, 10, QChar('0')).arg(time)});
        return WrittenTime(cli);
    }
    // April 2004 as its file holds it.
    MonthRecord FileMonth() { return fixture_.StoredMonth(2004, 4); }
    static QString Text(const std::string& cp932) {
        return QString::fromStdString(Cp932ToUtf8(TrimBlanks(cp932)));
    }

  private slots:
    void init() {
        QVERIFY(fixture_.Open(2004, 4));
        window_ = fixture_.main.get();
        questions_.clear();
        choice_ = FileChoice::KeepMine;
        fixture_.desktop.askFileChanged = [this](const QString& text) {
            questions_ << text;
            return choice_;
        };
    }
    void cleanup() { fixture_.Close(); }

    // Nothing typed: the window shows the file as it is now, before a save and on coming to the front.
    void nothingTypedShowsTheFile() {
        QVERIFY(!ClockOut(10, "18:30").isEmpty());
        QVERIFY(window_->SaveMonthShown());
        QVERIFY(!Text(window_->Month().rows[9].clockOut).isEmpty());
        QVERIFY(!Text(FileMonth().rows[9].clockOut).isEmpty());

        QVERIFY(!ClockOut(11, "19:00").isEmpty());
        QVERIFY(fixture_.BringBack());
        QTRY_VERIFY(!Text(window_->Month().rows[10].clockOut).isEmpty());
        QVERIFY(!window_->Month().IsModified());
        QVERIFY(questions_.isEmpty());
    }

    // Typing here and a clock-out there in other fields, the same day's memo among them: laid over the file
    // without a question, and both kept.
    void typingInOtherFieldsIsLaidOverUnasked() {
        SetCell(*window_, 5, kColMemo, "typed");
        SetCell(*window_, 10, kColMemo, "same day");
        QVERIFY(!ClockOut(10, "18:30").isEmpty());
        QVERIFY(window_->SaveMonthShown());
        QVERIFY(questions_.isEmpty());
        const MonthRecord file = FileMonth();
        QCOMPARE(Text(file.rows[4].memo), QString("typed"));
        QCOMPARE(Text(file.rows[9].memo), QString("same day"));
        QCOMPARE(Text(file.rows[9].clockOut), QString("18:30"));
        QCOMPARE(window_->Month().rows[9].clockOut, file.rows[9].clockOut);
        QVERIFY(!window_->Month().IsModified());
    }

    // The same field typed here and written there: the question names that row; each answer does what it
    // says, and the rows changed on one side only are kept whatever the answer.
    void typingMeetsTheFile_data() {
        QTest::addColumn<int>("choice");
        QTest::newRow("keep mine") << int(FileChoice::KeepMine);
        QTest::newRow("take the file's") << int(FileChoice::TakeFile);
        QTest::newRow("cancel") << int(FileChoice::Cancel);
    }
    void typingMeetsTheFile() {
        QFETCH(int, choice);
        choice_ = FileChoice(choice);
        SetCell(*window_, 5, kColMemo, "typed");
        SetCell(*window_, 10, kColClockOut, "21:00");
        QVERIFY(!ClockOut(10, "18:30").isEmpty());
        QVERIFY(!ClockOut(12, "19:00").isEmpty());
        QCOMPARE(window_->SaveMonthShown(), choice_ != FileChoice::Cancel);
        QCOMPARE(questions_.size(), 1);
        QVERIFY2(questions_[0].contains("4/10") && questions_[0].contains("21:00") &&
                     questions_[0].contains("18:30") && !questions_[0].contains("4/12"),
                 qPrintable(questions_[0]));

        const MonthRecord file = FileMonth();
        QCOMPARE(Text(file.rows[11].clockOut), QString("19:00"));  // the other program's other row stays
        QCOMPARE(Text(file.rows[9].clockOut),
                 choice_ == FileChoice::KeepMine ? QString("21:00") : QString("18:30"));
        QCOMPARE(Text(file.rows[4].memo), choice_ == FileChoice::KeepMine ? QString("typed") : QString());
        QCOMPARE(Text(window_->Month().rows[9].clockOut),
                 choice_ == FileChoice::TakeFile ? QString("18:30") : QString("21:00"));
        QCOMPARE(window_->Month().IsModified(), choice_ == FileChoice::Cancel);
    }

    // The window's saves and zazeri-cli's clock-outs at the same moment, round after round: every memo typed
    // here and every clock-out written there ends up in the file.
    void savesBesideClockOutsLoseNothing() {
        constexpr int kRounds = 100;
        int asked = 0;
        QString error;
        fixture_.desktop.message = [&](QMessageBox::Icon, const QString&, const QString& text) {
            error = text;
        };
        for (int round = 0; round < kRounds; ++round) {
            const int memoRow = round % 30 + 1;
            const int clockOutDay = (round * 7) % 30 + 1;
            const QString memo = QString("r%1").arg(round);
            const QString time = QString("%1:%2").arg(17 + round / 60).arg(round % 60, 2, 10, QChar('0'));
            SetCell(*window_, memoRow, kColMemo, memo);
            QProcess cli;
            StartCli(cli, {"clock-out", "--at",
                           QString("2004-04-%1 %2").arg(clockOutDay, 2, 10, QChar('0')).arg(time)});
            // Saved at once, or about when the command writes (its start takes a good part of 0.1 s).
            QThread::msleep(round % 8 * 20);
            QVERIFY2(window_->SaveMonthShown(), qPrintable(error));
            const QString written = WrittenTime(cli);
            QVERIFY2(!written.isEmpty(), qPrintable(memo));
            const MonthRecord file = FileMonth();
            QCOMPARE(Text(file.rows[memoRow - 1].memo), memo);
            QCOMPARE(Text(file.rows[clockOutDay - 1].clockOut), written);
            // The window catches up with a clock-out written after its save.
            QVERIFY(window_->MeetChangedFile());
            QCOMPARE(Text(window_->Month().rows[clockOutDay - 1].clockOut), written);
            asked += questions_.size();
            questions_.clear();
        }
        qInfo() << kRounds << "rounds, the question came" << asked << "times";
    }

    // Another program holds the folder: the save says so after a while and keeps the typing.
    void aHeldFolderStopsTheSave() {
        SetCell(*window_, 3, kColMemo, "typed");
        MonthContext context;
        std::string error;
        QVERIFY(MonthContextOf(*fixture_.store, &context, &error));
        QProcess holder;
        holder.start("flock",
                     {"--no-fork", QString::fromStdString(context.dataFolder + "/.lock"), "sleep", "60"});
        QVERIFY(holder.waitForStarted());
        QTest::qWait(300);
        QStringList errors;
        fixture_.desktop.message = [&](QMessageBox::Icon, const QString&, const QString& text) {
            errors << text;
        };
        QVERIFY(!window_->SaveMonthShown());
        holder.kill();
        holder.waitForFinished();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].contains("書き込み中"), qPrintable(errors[0]));
        QVERIFY(window_->Month().IsModified());
        QVERIFY(window_->SaveMonthShown());
        QCOMPARE(Text(FileMonth().rows[2].memo), QString("typed"));
    }
};

QTEST_MAIN(OtherWriterTest)
#include "OtherWriterTest.moc"
