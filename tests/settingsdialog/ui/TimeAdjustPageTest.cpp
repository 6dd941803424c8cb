// The time adjustment page through the real settings dialog: what the controls show of the stored settings,
// the dependency rules, and what 登 録 stores.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "core/Cp932.h"
#include "core/SettingsStore.h"
#include "core/TextForms.h"
#include "core/UserRoot.h"
#include "core/ui/DisplayRoutines.h"
#include "settingsdialog/ui/SettingsDialog.h"
#include "settingsdialog/ui/TimeAdjustPage.h"

using namespace zazeri;

class TimeAdjustPageTest : public QObject {
    Q_OBJECT

  private:
    // A store of its own whose saved settings are first changed by edit.
    void OpenStore(const std::function<void(SettingsRecord&)>& edit) {
        // The store's data and config folders both sit inside this test's own temporary folder,
        // which init() makes anew for each test, so no test sees another's settings.
        StorePaths paths = StorePathsFromEnvironment(dir_->filePath("data").toStdString());
        paths.configDir = dir_->filePath("config").toStdString();
        // The record is loaded, edited and saved before the dialog is built, so the dialog starts
        // from the edited settings and Saved() can tell them apart from what OK later writes.
        store_ = std::make_unique<SettingsStore>(paths, "");
        std::string error;
        QVERIFY(store_->Load(&error));
        edit(store_->record());
        QVERIFY(store_->Save(&error));
        dialog_ = std::make_unique<SettingsDialog>(store_.get());
    }

    // The dialog is shown modally; act runs while it is open and ends it.
    void Run(const std::function<void()>& act) {
        // With the dialog as context, the zero-delay shot fires only once exec() below is running
        // its modal loop, so act finds the dialog open. If act leaves early, for instance through
        // a failed QVERIFY, the reject still ends exec() and the test cannot hang.
        QTimer::singleShot(0, dialog_.get(), [this, act] {
            act();
            if (dialog_->isVisible()) dialog_->reject();
        });
        // Blocks until act's OK click or the fallback reject closes the dialog.
        dialog_->exec();
    }

    // The settings as saved on disk.
    SettingsRecord Saved() {
        // A second store over the same paths rereads the files, so the checks see what was written
        // and not store_'s in-memory record. A failed load only warns, and the comparisons that
        // follow then fail on whatever reread holds.
        SettingsStore reread(store_->paths(), "");
        std::string error;
        if (!reread.Load(&error)) qWarning() << QString::fromStdString(error);
        return reread.record();
    }

    // Looks up a child of the time adjustment page by object name. qFatal stops the whole run on a
    // missing name, so a renamed control fails at once instead of through a null pointer.
    template <typename T>
    T* Control(const char* name) {
        T* control = dialog_->TimeAdjust()->findChild<T*>(QString::fromLatin1(name));
        if (!control) qFatal("no control %s", name);
        return control;
    }

    // The button the named group holds under that id. QButtonGroup gives null for an unknown id.
    QAbstractButton* Choice(const char* group, int index) {
        return Control<QButtonGroup>(group)->button(index);
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<SettingsDialog> dialog_;

  private slots:
    // Runs once before all tests, not once per test.
    void initTestCase() { InstallFontSubstitutes(); }
    // Replacing the pointer destroys the previous QTemporaryDir, which removes that test's files.
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    // The dialog goes first because it was given store_.get() and must not outlive the store.
    void cleanup() {
        dialog_.reset();
        store_.reset();
    }

    // Stored values must appear in the matching controls. OK must store the edited controls and
    // keep the untouched ones, startTime2 at 3 and endAutoIn at 2.
    void controlsShowTheSettingsAndOkStoresThem() {
        OpenStore([](SettingsRecord& r) {
            r.startAdjustSelect = 2;
            r.startTime2 = 3;
            r.endAutoIn = 2;
            r.zazeriTime2 = 6;
            r.clickAutoSelect = 1;
            // The second time, " 0:30" with its leading space, is what ZanLowLimitMemo is expected
            // to show unchanged.
            r.fullDayStandardWork = {Cp932Literal(" 8:00"), Cp932Literal(" 0:30")};
        });
        Run([this] {
            QVERIFY(Choice("StartAdjustRadioGroup", 2)->isChecked());
            QCOMPARE(Control<QComboBox>("StartTimeComboBox")->currentText(),
                     QString::fromUtf8("15分間隔で調整する。"));
            QVERIFY(Choice("EndAutoInRadioGroup", 2)->isChecked());
            QVERIFY(Choice("ClickAutoRadioGroup", 1)->isChecked());
            QCOMPARE(Control<QLineEdit>("ZanLowLimitMemo")->text(), QString(" 0:30"));
            QCOMPARE(Control<QComboBox>("EndOverWriteComboBox")->maxVisibleItems(), 10);

            Choice("ZazeriAdjustRadioGroup", 3)->click();
            Control<QComboBox>("ZazeriTimeComboBox")->setCurrentIndex(4);
            Choice("ClickAutoRadioGroup", 0)->click();
            // Entered without the leading space, so the check below compares the parsed minutes
            // rather than the text.
            Control<QLineEdit>("ZanLowLimitMemo")->setText("0:45");
            // One click has to leave calcTimeAdjust true, so the box must start unchecked.
            Control<QCheckBox>("CalcTimeAdjustCheckBox")->click();
            // Run's fallback reject only acts if the dialog is still visible after this.
            dialog_->OkButtonClick();
        });
        const SettingsRecord saved = Saved();
        QCOMPARE(saved.zazeriAdjustSelect, 3);
        QCOMPARE(saved.zazeriTime2, 4);
        QCOMPARE(saved.clickAutoSelect, 0);
        QCOMPARE(saved.calcTimeAdjust, true);
        QCOMPARE(saved.startTime2, 3);
        QCOMPARE(saved.endAutoIn, 2);
        // "0:45" parses to 45 minutes.
        QCOMPARE(ParseTimeText(saved.fullDayStandardWork.second), 45);
    }

    // Checked flags stored with startAutoIn 0 must show unchecked and disabled. The cleared state
    // is what OK stores.
    void noAutomaticClockInClearsAndDisablesItsOptions() {
        OpenStore([](SettingsRecord& r) {
            r.startAutoIn = 0;
            r.startPassSkip = true;
            r.startAutoMinimize = true;
        });
        Run([this] {
            auto* skip = Control<QCheckBox>("StartPassSkipCheckBox");
            QVERIFY(!skip->isChecked());
            QVERIFY(!skip->isEnabled());
            QVERIFY(!Control<QCheckBox>("StartAutoMinimizeCheckBox")->isEnabled());
            QVERIFY(!Control<QComboBox>("StartTeijiInComboBox")->isEnabled());

            // Fully automatic enables them; back to none clears them again.
            Choice("StartAutoInRadioGroup", 1)->click();
            QVERIFY(skip->isEnabled());
            QVERIFY(Control<QComboBox>("StartTeijiInComboBox")->isEnabled());
            skip->click();
            QVERIFY(skip->isChecked());
            Choice("StartAutoInRadioGroup", 0)->click();
            QVERIFY(!skip->isChecked());
            QVERIFY(!skip->isEnabled());
            dialog_->OkButtonClick();
        });
        QCOMPARE(Saved().startPassSkip, false);
        QCOMPARE(Saved().startAutoMinimize, false);
    }

    // Choosing id 0 disables the interval box without resetting it: index 5 survives both the
    // disabling and the re-enabling.
    void noRoundingDisablesTheIntervalButKeepsIt() {
        OpenStore([](SettingsRecord& r) {
            r.startAdjustSelect = 3;
            r.startTime2 = 5;
        });
        Run([this] {
            auto* interval = Control<QComboBox>("StartTimeComboBox");
            QVERIFY(interval->isEnabled());
            Choice("StartAdjustRadioGroup", 0)->click();
            QVERIFY(!interval->isEnabled());
            QCOMPARE(interval->currentIndex(), 5);
            Choice("StartAdjustRadioGroup", 3)->click();
            QVERIFY(interval->isEnabled());
            QCOMPARE(interval->currentIndex(), 5);
            Choice("StartAdjustRadioGroup", 0)->click();
            dialog_->OkButtonClick();
        });
        QCOMPARE(Saved().startAdjustSelect, 0);
        QCOMPARE(Saved().startTime2, 5);  // a disabled box still stores its choice
    }

    // Only id 1 enables the overwrite box, and ids 0 and 2 disable it. Nothing is stored here
    // because Run's reject closes the dialog.
    void overwriteChoiceOnlyForFullyAutomaticClockOut() {
        OpenStore([](SettingsRecord& r) { r.endAutoIn = 1; });
        Run([this] {
            auto* overwrite = Control<QComboBox>("EndOverWriteComboBox");
            QVERIFY(overwrite->isEnabled());
            Choice("EndAutoInRadioGroup", 2)->click();
            QVERIFY(!overwrite->isEnabled());
            Choice("EndAutoInRadioGroup", 1)->click();
            QVERIFY(overwrite->isEnabled());
            Choice("EndAutoInRadioGroup", 0)->click();
            QVERIFY(!overwrite->isEnabled());
        });
    }
};

QTEST_MAIN(TimeAdjustPageTest)
#include "TimeAdjustPageTest.moc"
