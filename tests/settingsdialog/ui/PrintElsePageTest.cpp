// The printing and other page of the settings dialog with its password change and personal information
// dialogs, driven through the real dialog against the settings of a temporary folder.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "core/Cp932.h"
#include "core/PasswordValue.h"
#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "settingsdialog/ui/PasswordChangeDialog.h"
#include "settingsdialog/ui/PersonalInfoDialog.h"
#include "settingsdialog/ui/PrintElsePage.h"
#include "settingsdialog/ui/PrintSetupDialog.h"
#include "settingsdialog/ui/SettingsDialog.h"
#include "shared/ProgramIcon.h"

using namespace zazeri;

namespace {

// Runs answer on the modal dialog of type T once it is up; whatever else is up is closed, so that a test
// never waits on a box nobody answers.
template <typename T>
void WhenModal(std::function<void(T*)> answer) {
    // Queued on qApp, the answer runs once the caller's next blocking call (the click that opens a
    // modal dialog) has started its event loop, so WhenModal must be called before that click. It
    // looks at the active modal widget only once.
    QTimer::singleShot(0, qApp, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<T*>(modal)) {
            answer(dialog);
            // A failed check inside answer may have left it open.
            if (dialog->isVisible()) static_cast<QDialog*>(dialog)->reject();
            return;
        }
        // Anything else that is up is closed, so the blocking call returns.
        qWarning() << "unexpected modal window" << (modal ? modal->objectName() : QString("none"));
        if (modal) modal->close();
    });
}

// Answers the password change dialog with two texts and OK.
void AnswerPasswords(const QString& first, const QString& second, bool* shown = nullptr) {
    // Captures by value because the answer runs after this function has returned. When shown is
    // given, it records whether both boxes opened empty with the focus in the first.
    WhenModal<PasswordChangeDialog>([=](PasswordChangeDialog* form) {
        if (shown)
            *shown = form->PassEdit1()->text().isEmpty() && form->PassEdit2()->text().isEmpty() &&
                     form->focusWidget() == form->PassEdit1();
        form->PassEdit1()->setText(first);
        form->PassEdit2()->setText(second);
        QTest::mouseClick(form->OkButton(), Qt::LeftButton);
    });
}

}  // namespace

// init saves a store whose startup password is the hash of "old". Each test drives one
// SettingsDialog through RunDialog, then compares the in-memory record with what Saved reads from
// the file.
class PrintElsePageTest : public QObject {
    Q_OBJECT

  private:
    // The settings dialog shown modally on the store; steps run inside its modal run. A dialog the steps
    // leave open is cancelled.
    void RunDialog(const std::function<void(SettingsDialog&, PrintElsePage&)>& steps) {
        // The dialog lives only for this call, and Esc actions are counted in escActions_.
        SettingsDialog dialog(store_.get());
        QObject::connect(&dialog, &SettingsDialog::escapePressed, [this] { ++escActions_; });
        bool ran = false;
        // Capturing locals by reference works because exec() below does not return until the timer
        // has run.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.Pages()->setCurrentWidget(dialog.PrintElse());
            dialog.activateWindow();
            // Without an active window, focus and key events would not reach the page, so the
            // steps are skipped. ran then stays false and the QVERIFY after exec fails the test.
            if (QTest::qWaitForWindowActive(&dialog)) {
                steps(dialog, *dialog.PrintElse());
                ran = true;
            } else {
                qWarning() << "the settings dialog never became active";
            }
            if (dialog.isVisible()) dialog.reject();
        });
        dialog.exec();
        QVERIFY(ran);
    }

    // The settings as the file holds them.
    SettingsRecord Saved() {
        // Reads the default user's settings file through a separate store.
        SettingsStore reread(store_->paths(), "");
        std::string error;
        if (!reread.Load(&error)) qWarning() << QString::fromStdString(error);
        return reread.record();
    }

    // Leaves box by moving the focus to next, as Tab would.
    static void TypeAndLeave(QLineEdit* box, const QString& text, QWidget* next) {
        box->setFocus(Qt::TabFocusReason);
        box->setText(text);
        next->setFocus(Qt::TabFocusReason);
    }

    std::unique_ptr<QTemporaryDir> dataDir_;
    std::unique_ptr<SettingsStore> store_;
    int escActions_ = 0;

  private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void init() {
        dataDir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dataDir_->isValid());
        StorePaths paths = StorePathsFromEnvironment(dataDir_->path().toStdString());
        paths.configDir = dataDir_->filePath("config").toStdString();
        store_ = std::make_unique<SettingsStore>(paths, "");
        std::string error;
        QVERIFY(store_->Load(&error));
        // Every test starts with "old" as the stored startup password.
        store_->record().pass = HashPassword("old");
        QVERIFY(store_->Save(&error));
        escActions_ = 0;
    }

    void newStartupPasswordThenCancelKeepsTheOldOne() {
        RunDialog([&](SettingsDialog& dialog, PrintElsePage& page) {
            // A stored password shows as eight asterisks whatever its length ("old" has three). A
            // pending new one shows one asterisk per character.
            QCOMPARE(page.PassEdit()->text(), U("********"));
            QCOMPARE(page.KinPassEdit()->text(), QString());
            QVERIFY(page.PassEdit()->isReadOnly());
            QCOMPARE(page.PassEdit()->echoMode(), QLineEdit::Password);
            // Queued before the click that opens the password dialog, so it answers that dialog.
            AnswerPasswords("new", "new");
            QTest::mouseClick(page.PassChangeButton(), Qt::LeftButton);
            QCOMPARE(page.PassEdit()->text(), U("***"));
            QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
        });
        // Cancel drops the pending password from the in-memory record as well as from the file.
        QVERIFY(CheckPassword(store_->record().pass, "old"));
        QVERIFY(!CheckPassword(store_->record().pass, "new"));
        QVERIFY(CheckPassword(Saved().pass, "old"));
    }

    void twoEmptyBoxesThenRegisterRemovesThePassword() {
        RunDialog([&](SettingsDialog& dialog, PrintElsePage& page) {
            // Two empty boxes set a pending empty password, which 登 録 stores as an empty string.
            AnswerPasswords("", "");
            QTest::mouseClick(page.PassChangeButton(), Qt::LeftButton);
            QCOMPARE(page.PassEdit()->text(), QString());
            QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        });
        QCOMPARE(store_->record().pass, std::string());
        QCOMPARE(Saved().pass, std::string());
    }

    void doubleClickOnThePayPasswordBoxChangesThatPassword() {
        bool freshFirst = false;
        bool freshAgain = false;
        RunDialog([&](SettingsDialog& dialog, PrintElsePage& page) {
            AnswerPasswords("kin1", "kin1", &freshFirst);
            // A double click on the pay password box opens the same change dialog as its button,
            // and leaves the startup password box as it was.
            QTest::mouseDClick(page.KinPassEdit(), Qt::LeftButton);
            QCOMPARE(page.KinPassEdit()->text(), U("****"));
            QCOMPARE(page.PassEdit()->text(), U("********"));
            // Cancelled the second time: the pending password stays; the boxes came up empty again.
            WhenModal<PasswordChangeDialog>([&](PasswordChangeDialog* form) {
                freshAgain = form->PassEdit1()->text().isEmpty() && form->focusWidget() == form->PassEdit1();
                form->PassEdit1()->setText("other");
                QTest::mouseClick(form->CancelButton(), Qt::LeftButton);
            });
            QTest::mouseClick(page.KinPassChangeButton(), Qt::LeftButton);
            QCOMPARE(page.KinPassEdit()->text(), U("****"));
            QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        });
        QVERIFY(freshFirst);
        QVERIFY(freshAgain);
        const SettingsRecord saved = Saved();
        QVERIFY(IsHashedPasswordValue(saved.kinPass));
        // The stored pay password is hashed and checks true against "KIN1", the typed "kin1" in
        // upper case.
        QVERIFY(CheckPassword(saved.kinPass, "KIN1"));
        QVERIFY(CheckPassword(saved.pass, "old"));
    }

    void differentPasswordsAreRefusedAndEnterDoesNotConfirm() {
        // Shown on its own and not modally, so WhenModal catches the QMessageBox the mismatch
        // brings up.
        PasswordChangeDialog form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.PassEdit1()->setText("abc");
        form.PassEdit2()->setText("abd");
        QString title;
        QString text;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        QTest::mouseClick(form.OkButton(), Qt::LeftButton);
        QCOMPARE(title, U("ﾊﾟｽﾜｰﾄﾞｴﾗｰ"));
        QCOMPARE(text, U("入力された2つのﾊﾟｽﾜｰﾄﾞが異なります。"));
        QVERIFY(form.isVisible());

        form.PassEdit2()->setText("abc");
        form.PassEdit2()->setFocus();
        // Return in the second box does not accept; only the OK button does.
        QTest::keyClick(form.PassEdit2(), Qt::Key_Return);
        QVERIFY(form.isVisible());
        QTest::mouseClick(form.OkButton(), Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.Password(), U("abc"));
    }

    void memoWidthAndMarginsTakeTheirFormsOnLeaving() {
        RunDialog([&](SettingsDialog& dialog, PrintElsePage& page) {
            // A context menu taking the focus is no leaving.
            page.MemoLengthBox()->setFocus(Qt::TabFocusReason);
            page.MemoLengthBox()->setText("5");
            QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
            QApplication::sendEvent(page.MemoLengthBox(), &toMenu);
            QCOMPARE(page.MemoLengthBox()->text(), U("5"));
            // On a real leaving, a memo width of 5 is raised to 10, while 24 below stays as typed.
            TypeAndLeave(page.MemoLengthBox(), "5", page.TopMarginBox());
            QCOMPARE(page.MemoLengthBox()->text(), U("10"));
            // The margin loses its minus sign and keeps one decimal: -12.34 becomes 12.3.
            TypeAndLeave(page.LeftMarginBox(), "-12.34", page.RightMarginBox());
            QCOMPARE(page.LeftMarginBox()->text(), U("12.3"));
            TypeAndLeave(page.MemoLengthBox(), "24", page.TopMarginBox());
            QCOMPARE(page.MemoLengthBox()->text(), U("24"));
            QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        });
        const SettingsRecord saved = Saved();
        QCOMPARE(saved.printMemo, 24);
        QCOMPARE(saved.pageLeftMargin, std::string("12.3"));
    }

    void periodGraphSwitchIsOffUntilCheckedAndRegistered() {
        RunDialog([&](SettingsDialog& dialog, PrintElsePage& page) {
            QCheckBox* box = page.PrintGraphCheckBox();
            QCOMPARE(box->text(), U("期間集計表にｸﾞﾗﾌを印刷する"));
            QVERIFY(!box->isChecked());
            QVERIFY(box->isVisible());
            QVERIFY(box->parentWidget()->rect().contains(box->geometry()));
            // Checked on the page, the switch reaches both the record and the file only through 登
            // 録.
            box->setChecked(true);
            QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        });
        QVERIFY(store_->record().yearPrintGraph);
        QVERIFY(Saved().yearPrintGraph);
    }

    void trayPreviewShowsTheChosenImage() {
        // Set in the record without saving; the dialog reads the in-memory record.
        store_->record().iconSelect = 1;
        RunDialog([&](SettingsDialog&, PrintElsePage& page) {
            QCOMPARE(page.IconSelectComboBox()->currentIndex(), 1);
            // The preview shows the tray image of the chosen index at 16×16 and follows the combo
            // box.
            QCOMPARE(page.IconImage()->pixmap().toImage(), TrayImage(1).pixmap(16, 16).toImage());
            page.IconSelectComboBox()->setCurrentIndex(0);
            QCOMPARE(page.IconImage()->pixmap().toImage(), TrayImage(0).pixmap(16, 16).toImage());
        });
    }

    void printLayoutDialogFollowsThePrintSwitches() {
        store_->record().printName = true;
        store_->record().printPage = true;
        RunDialog([&](SettingsDialog&, PrintElsePage& page) {
            // Only the unsaved state of the switch on the page decides which rows the layout
            // dialog enables.
            page.PrintNameCheckBox()->setChecked(false);
            bool nameRowOff = false;
            bool pageRowOn = false;
            bool accepted = false;
            WhenModal<PrintSetupDialog>([&](PrintSetupDialog* form) {
                nameRowOff = !form->NameTitleEdit()->isEnabled() &&
                             !form->PositionComboBox(PrintSetupDialog::kNameRow)->isEnabled() &&
                             !form->FontEdit(PrintSetupDialog::kNameRow)->isEnabled() &&
                             !form->FontButton(PrintSetupDialog::kNameRow)->isEnabled();
                pageRowOn = form->PositionComboBox(PrintSetupDialog::kPageRow)->isEnabled();
                // With the name row off, its position may equal the year-month position.
                const int month = form->PositionComboBox(PrintSetupDialog::kMonthRow)->currentIndex();
                form->PositionComboBox(PrintSetupDialog::kNameRow)->setCurrentIndex(month);
                // OkButtonClick reports whether the layout dialog accepted. When it does not,
                // reject closes the dialog so the click below returns.
                accepted = form->OkButtonClick();
                if (!accepted) form->reject();
            });
            QTest::mouseClick(page.PrintLayoutButton(), Qt::LeftButton);
            QVERIFY(nameRowOff);
            QVERIFY(pageRowOn);
            QVERIFY(accepted);
        });
    }

    // The button is clicked where it shows, through the dialog's window as the mouse reaches it: nothing of
    // the page lies over it, and the click opens the print layout dialog over the settings dialog.
    void thePrintLayoutButtonOpensItsDialogWhereItIsClicked() {
        RunDialog([&](SettingsDialog& dialog, PrintElsePage& page) {
            QPushButton* button = page.PrintLayoutButton();
            QVERIFY(button->isVisible() && button->isEnabled());
            // Dialog coordinates. childAt must return the button itself, so no other widget of the
            // page lies over its centre.
            const QPoint centre = button->mapTo(&dialog, button->rect().center());
            QCOMPARE(dialog.childAt(centre), button);
            QString title;
            QWidget* over = nullptr;
            WhenModal<PrintSetupDialog>([&](PrintSetupDialog* form) {
                title = form->windowTitle();
                over = form->parentWidget() ? form->parentWidget()->window() : nullptr;
                form->reject();
            });
            // Clicked through the dialog's window, as a real mouse would reach it.
            QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
            QCOMPARE(title, U("ﾍｯﾀﾞ文字列・印刷ﾌｫﾝﾄ設定"));
            // The layout dialog's parent window is the settings dialog.
            QCOMPARE(over, &dialog);
        });
    }

    void privateInfoBoxesKeepTheirTextsWhileDisabled() {
        // Set in memory before the dialog is built; the private name box starts disabled.
        store_->record().csvNameAdd = true;
        store_->record().csvFileName = Cp932Literal("山田");
        RunDialog([&](SettingsDialog&, PrintElsePage& page) {
            WhenModal<PersonalInfoDialog>([&](PersonalInfoDialog* form) {
                QVERIFY(form->CSVFileNameEdit()->isEnabled());
                QVERIFY(!form->PrivateNameEdit()->isEnabled());
                // Unchecking disables the file name box but keeps its text, and checking again
                // brings the same text back.
                form->CSVNameAddCheckBox()->click();
                QVERIFY(!form->CSVFileNameEdit()->isEnabled());
                QCOMPARE(form->CSVFileNameEdit()->text(), U("山田"));
                form->CSVNameAddCheckBox()->click();
                QVERIFY(form->CSVFileNameEdit()->isEnabled());
                QCOMPARE(form->CSVFileNameEdit()->text(), U("山田"));
                // Esc runs the main window's Esc action and leaves the dialog open.
                QTest::keyClick(form, Qt::Key_Escape);
                QCOMPARE(escActions_, 1);
                QVERIFY(form->isVisible());
                form->CSVNameAddCheckBox()->click();
                // The final click leaves the switch off, and OK writes to the in-memory record at
                // once, before the settings dialog's own 登 録.
                QTest::mouseClick(form->OkButton(), Qt::LeftButton);
            });
            QTest::mouseClick(page.PrivateInfoButton(), Qt::LeftButton);
            QVERIFY(!store_->record().csvNameAdd);
            QCOMPARE(store_->record().csvFileName, Cp932Literal("山田"));
        });
    }

    void confirmedPrivateInfoIsDiscardedBySettingsCancel() {
        RunDialog([&](SettingsDialog& dialog, PrintElsePage& page) {
            WhenModal<PersonalInfoDialog>([&](PersonalInfoDialog* form) {
                form->PrivateNameDispCheckBox()->click();
                form->PrivateNameEdit()->setText(U("山田 太郎"));
                form->CSVMonthAddCheckBox()->click();
                QTest::mouseClick(form->OkButton(), Qt::LeftButton);
            });
            // The personal information dialog's OK writes into the in-memory record right away.
            QTest::mouseClick(page.PrivateInfoButton(), Qt::LeftButton);
            QVERIFY(store_->record().privateNameDisp);
            QCOMPARE(store_->record().privateName, Cp932Literal("山田 太郎"));
            QVERIFY(store_->record().csvMonthAdd);
            // Cancelling the settings dialog restores the record, and the file never received the
            // values.
            QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
        });
        QVERIFY(!store_->record().privateNameDisp);
        QCOMPARE(store_->record().privateName, std::string());
        QVERIFY(!store_->record().csvMonthAdd);
        QVERIFY(!Saved().privateNameDisp);
    }
};

QTEST_MAIN(PrintElsePageTest)
#include "PrintElsePageTest.moc"
