// The settings changed by another program (zazeri-cli here) while the windows hold them: every save of a
// window keeps the other program's value, and the main window shows the settings as they are now.
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ScriptedDesktop.h"
#include "MainWindowFixture.h"
#include "core/ui/WindowParts.h"
#include "mainwindow/ui/DayGridCommands.h"
#include "mainwindow/ui/PresetTimeDialog.h"

using namespace zazeri;

namespace {

// The ways a window saves the settings, each with the change of its own that it saves.
enum class WindowSave { MonthCsv, SettingsDialog, PresetDialog, LeaveCsv };
constexpr WindowSave kWindowSaves[] = {WindowSave::MonthCsv, WindowSave::SettingsDialog,
                                       WindowSave::PresetDialog, WindowSave::LeaveCsv};
const char* const kSaveNames[] = {"month CSV", "settings dialog", "preset dialog", "leave CSV"};

// Keys another program sets: one the settings dialog shows on a page, one of a sub-dialog, one of the CSV
// options, one the main window draws from.
const char* const kOtherKeys[] = {"Kin05", "PrivateName", "CSVFileName", "HanDayAM"};

}  // namespace

class OtherSettingsWriterTest : public QObject {
    Q_OBJECT

    testing::MainWindowFixture fixture_;
    MainWindow* window_ = nullptr;
    std::unique_ptr<QTemporaryDir> exports_;
    QStringList messages_;

    // zazeri-cli on the window's settings; its output, or "(failed)" with its complaint as a warning.
    QString Cli(const QStringList& arguments) {
        QProcess cli;
        cli.start(ZAZERI_CLI, QStringList{"--data-dir", fixture_.dataDir->path()} + arguments);
        if (!cli.waitForFinished(60000) || cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 0) {
            qWarning() << cli.readAllStandardError();
            return "(failed)";
        }
        return QString::fromUtf8(cli.readAllStandardOutput()).trimmed();
    }
    QString Stored(const QString& key) { return Cli({"config", "get", key}); }

    // Runs act in the modal dialog that opens next, once it is there.
    static void InNextModal(const std::function<void(QWidget*)>& act) {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, act] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible()) return;
            poll->stop();
            poll->deleteLater();
            act(dialog);
        });
        poll->start(10);
    }

    // The window saves the settings as save does, with its own change; the other program sets key to value
    // before that (while the dialog is open, for the dialogs). What the window's change left in the
    // settings, to be compared with what it wanted.
    void SaveFromWindow(WindowSave save, const QString& key, const QString& value, int round) {
        const auto otherSets = [&] { QCOMPARE(Cli({"config", "set", key, value}), QString()); };
        const QString folder = exports_->filePath(QString("r%1").arg(round));
        QVERIFY(QDir().mkpath(folder));
        const auto askPath = [&](const QString& proposed) {
            return QDir(folder).filePath(QFileInfo(proposed).fileName());
        };
        switch (save) {
            case WindowSave::MonthCsv:
                otherSets();
                fixture_.desktop.askCsvPath = askPath;
                window_->ExportCsv();
                QCOMPARE(Stored("SaveInitialDir"), folder);
                break;
            case WindowSave::LeaveCsv:
                otherSets();
                fixture_.desktop.askCsvPath = askPath;
                ExportCsvFile(window_, *fixture_.store, "Leave.csv", [] { return std::string("x"); });
                QCOMPARE(Stored("SaveInitialDir"), folder);
                break;
            case WindowSave::SettingsDialog:
                InNextModal([&](QWidget* dialog) {
                    otherSets();
                    dialog->findChild<QPushButton*>("OkButton")->click();
                });
                window_->ShowSettings();
                break;
            case WindowSave::PresetDialog: {
                const QString preset = QString("%1:%2").arg(7 + round % 3).arg(round % 60, 2, 10, QChar('0'));
                InNextModal([&](QWidget* dialog) {
                    otherSets();
                    auto* presets = qobject_cast<PresetTimeDialog*>(dialog);
                    QVERIFY(presets);
                    presets->Box(1)->setText(preset);
                    presets->RegisterButton()->click();
                });
                window_->GridCommands().EditPresetTimes();
                QVERIFY2(Stored("Time18").startsWith(preset + ","), qPrintable(Stored("Time18")));
                break;
            }
        }
        QVERIFY(!QApplication::activeModalWidget());
    }

  private slots:
    void init() {
        QVERIFY(fixture_.Open(2004, 4));
        window_ = fixture_.main.get();
        exports_ = std::make_unique<QTemporaryDir>();
        messages_.clear();
        fixture_.desktop.message = [this](QMessageBox::Icon, const QString&, const QString& text) {
            messages_ << text;
        };
    }
    void cleanup() { fixture_.Close(); }

    // Round after round another program sets a key and a window, loaded before, saves its own change: the
    // other program's key is in the settings afterwards, every time, and so is the window's change.
    void windowSavesKeepTheOtherProgramsKeys() {
        constexpr int kRounds = 32;
        QStringList lost;
        for (int round = 0; round < kRounds; ++round) {
            const WindowSave save = kWindowSaves[round % 4];
            const QString key = kOtherKeys[round / 4 % 4];
            // Each in a form zazeri-cli stores it: an amount, a half-day deduction, a text.
            const QString value = key == "Kin05"      ? QString::number(1000 + round)
                                  : key == "HanDayAM" ? QString("-%1.5").arg(round)
                                                      : QString("v%1").arg(round);
            SaveFromWindow(save, key, value, round);
            if (QTest::currentTestFailed()) return;
            if (Stored(key) != value) lost << QString("%1 after the %2").arg(key, kSaveNames[round % 4]);
        }
        qInfo() << kRounds << "rounds, the other program's key lost" << lost.size() << "times";
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(", ")));
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join("\n")));
    }

    // Coming to the front, the main window shows the settings as they are now (here its caption names the
    // private name another program set), and its next save keeps them.
    void theMainWindowFollowsTheSettings() {
        QCOMPARE(Cli({"config", "set", "PrivateName", "Hanako"}), QString());
        QCOMPARE(Cli({"config", "set", "PrivateNameDisp", "1"}), QString());
        QVERIFY(fixture_.BringBack());
        QTRY_VERIFY2(window_->windowTitle().contains("Hanako"), qPrintable(window_->windowTitle()));
        fixture_.desktop.askCsvPath = [this](const QString&) { return exports_->filePath("m.csv"); };
        window_->ExportCsv();
        QCOMPARE(Stored("PrivateNameDisp"), QString("1"));
    }

    // Another program holds the settings folder: the window's save says so, and its change is not lost but
    // written by the next save, beside what another program set meanwhile.
    void aHeldSettingsFolderKeepsTheChange() {
        QProcess holder;
        holder.start("flock",
                     {"--no-fork", QString::fromStdString(fixture_.store->paths().configDir + "/.lock"),
                      "sleep", "60"});
        QVERIFY(holder.waitForStarted());
        QTest::qWait(300);
        fixture_.desktop.askCsvPath = [this](const QString&) { return exports_->filePath("m.csv"); };
        window_->ExportCsv();
        holder.kill();
        holder.waitForFinished();
        QCOMPARE(messages_.size(), 1);
        QVERIFY(QFile::exists(exports_->filePath("m.csv")));  // the export itself is written all the same
        QVERIFY(Stored("SaveInitialDir") != exports_->path());
        QCOMPARE(Cli({"config", "set", "CSVFileName", "meanwhile"}), QString());
        std::string error;
        QVERIFY(fixture_.store->Save(&error));
        QCOMPARE(Stored("SaveInitialDir"), exports_->path());
        QCOMPARE(Stored("CSVFileName"), QString("meanwhile"));
    }
};

QTEST_MAIN(OtherSettingsWriterTest)
#include "OtherSettingsWriterTest.moc"
