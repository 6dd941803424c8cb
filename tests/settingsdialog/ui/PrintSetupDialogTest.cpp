// The print layout dialog: position checks, working copies of the fonts, the enable rules and the storing.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "ScriptedDesktop.h"
#include "AccessibleNames.h"
#include "core/Cp932.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "settingsdialog/ui/FixedPitchFontDialog.h"
#include "settingsdialog/ui/PrintSetupDialog.h"

using namespace zazeri;

namespace {

// The exact text shown when the page-number and print-date rows share a position; the message hook
// collects it and the tests compare it whole, so any change to the dialog's wording must be
// repeated here.
const QString kPageDateMessage = U("[ﾍﾟｰｼﾞ数]と[印刷日付]の印刷位置を同じ設定にする事はできません。");
// The exact text for a clash between the name row and the month row, compared whole in the same
// way as the page and date message.
const QString kNameMonthMessage = U("[所属と氏名]と[一覧表年月]の印刷位置を同じ設定にする事はできません。");

}  // namespace

// Each test opens the dialog on record_, which init() has reset, and reads back any refusal
// through the message hook that Open installs.
class PrintSetupDialogTest : public QObject {
    Q_OBJECT

    // Answers the questions and dialogs of each test.
    testing::ScriptedDesktop desktop_;

  private:
    // The three flags switch on the name, page and date rows. Every message box goes into
    // warnings_ and captions_, so a refusal can be checked without a modal box. Each call replaces
    // the hook, so when a test opens a second form, the later one still reports into the same
    // lists.
    std::unique_ptr<PrintSetupDialog> Open(bool name, bool page, bool date) {
        auto form = std::make_unique<PrintSetupDialog>(&record_, name, page, date);
        desktop_.message = [this](QMessageBox::Icon, const QString& caption, const QString& text) {
            warnings_ << text;
            captions_ << caption;
        };
        form->show();
        return form;
    }

    // The dialog reads this record when it opens and writes it only on confirm, so tests set
    // fields before Open and check them afterwards.
    SettingsRecord record_;
    QStringList warnings_;
    QStringList captions_;

  private slots:
    // Runs once, before the first test, so every dialog built later is affected by it.
    void initTestCase() { InstallFontSubstitutes(); }
    // Runs before each test: a default record and empty lists keep one test's stored values and
    // warnings out of the next.
    void init() {
        record_ = SettingsRecord();
        warnings_.clear();
        captions_.clear();
    }

    void showsTheStoredValues() {
        // Only these three fields differ from the defaults: row 1's title comes from yearTitle,
        // while row 0's title and the other values come from the default record.
        record_.yearTitle = Cp932Literal("期間の表");
        record_.yukyuPrintMuki = 1;
        record_.datePosition = 0;
        auto form = Open(true, true, true);
        QCOMPARE(form->TitleEdit(0)->text(), U("残業時間一覧表"));
        QCOMPARE(form->TitleEdit(1)->text(), U("期間の表"));
        QCOMPARE(form->NameTitleEdit()->text(), U("所属：ＸＸＸＸＸ課  氏名：ＸＸ ＸＸ"));
        // yukyuPrintMuki = 1 shows in combo 2, and combo 0 keeps its default entry.
        QCOMPARE(form->MukiComboBox(2)->currentText(), U("横"));
        QCOMPARE(form->MukiComboBox(0)->currentText(), U("縦"));
        QCOMPARE(form->PositionComboBox(PrintSetupDialog::kTitleRow)->currentText(), U("中央"));
        // datePosition 0 selects the first entry of the position list.
        QCOMPARE(form->PositionComboBox(PrintSetupDialog::kDateRow)->currentText(), U("左寄せ"));
        // The list row has no position choice, so the accessor returns null for it.
        QVERIFY(!form->PositionComboBox(PrintSetupDialog::kListRow));
        QCOMPARE(form->FontEdit(PrintSetupDialog::kTitleRow)->text(), U("ＭＳ ゴシック  12ﾎﾟｲﾝﾄ"));
        QCOMPARE(form->FontEdit(PrintSetupDialog::kPageRow)->text(), U("ＭＳ ゴシック  7ﾎﾟｲﾝﾄ"));
        // The font box only shows the chosen font: it is read-only and cannot take focus, so
        // changes go through the font button.
        QVERIFY(form->FontEdit(PrintSetupDialog::kListRow)->isReadOnly());
        QCOMPARE(form->FontEdit(PrintSetupDialog::kListRow)->focusPolicy(), Qt::NoFocus);
    }

    // Each title box by its row's label, each font box by its own, the lists of the font dialog by theirs.
    void everyFieldIsNamedByItsLabel() {
        auto form = Open(true, true, true);
        // UnnamedFields gives the fields that have no accessible name; an empty join means none is
        // left unnamed, and a failure prints the names that are missing.
        QCOMPARE(accessible_names::UnnamedFields(form.get()).join(", "), QString());
        QCOMPARE(accessible_names::SpokenName(form->NameTitleEdit()), U("所属と氏名"));
        // The two title boxes are the same kind of widget; different spoken names show that each
        // takes the label of its own row.
        QVERIFY(accessible_names::SpokenName(form->TitleEdit(0)) !=
                accessible_names::SpokenName(form->TitleEdit(1)));
        // The font dialog is checked on its own, because the print dialog opens it only when a
        // font button is clicked.
        FixedPitchFontDialog fonts;
        fonts.show();
        QCOMPARE(accessible_names::UnnamedFields(&fonts).join(", "), QString());
    }

    void samePageAndDatePositionIsRefusedWhileBothAreEnabled() {
        record_.pagePosition = 1;
        record_.datePosition = 1;
        auto form = Open(false, true, true);
        // With page and date both at position 1 and both rows on, confirming returns false, keeps
        // the dialog open, moves focus to the page combo and leaves the record unchanged.
        QVERIFY(!form->OkButtonClick());
        QCOMPARE(warnings_, QStringList{kPageDateMessage});
        QCOMPARE(captions_, QStringList{U("設定エラー")});
        QVERIFY(form->isVisible());
        QCOMPARE(form->focusWidget(), form->PositionComboBox(PrintSetupDialog::kPageRow));
        QCOMPARE(record_.pagePosition, 1);

        // With the date off, the same choice is accepted.
        warnings_.clear();
        auto accepted = Open(false, true, false);
        accepted->TitleEdit(0)->setText(U("月の表"));
        // With the date row off the pair is not checked, and the edited title is stored in
        // zazeriTitle in the record's encoding.
        QVERIFY(accepted->OkButtonClick());
        QVERIFY(warnings_.isEmpty());
        QCOMPARE(accepted->result(), int(QDialog::Accepted));
        QCOMPARE(record_.zazeriTitle, Cp932Literal("月の表"));
    }

    void nameAndMonthMessageWinsWhenBothPairsClash() {
        auto form = Open(true, true, true);
        // Both pairs now clash: name and month at index 2, page and date at index 1.
        form->PositionComboBox(PrintSetupDialog::kNameRow)->setCurrentIndex(2);
        form->PositionComboBox(PrintSetupDialog::kMonthRow)->setCurrentIndex(2);
        form->PositionComboBox(PrintSetupDialog::kPageRow)->setCurrentIndex(1);
        form->PositionComboBox(PrintSetupDialog::kDateRow)->setCurrentIndex(1);
        // This orientation change comes before the refusal; record_.zazeriPrintMuki stays 0 below,
        // so a refused confirm stores nothing at all.
        form->MukiComboBox(0)->setCurrentIndex(1);
        // A real click on OK runs the same checks as OkButtonClick, and only the name and month
        // message is shown, so that pair is checked first and checking stops at the first clash.
        QTest::mouseClick(form->OkButton(), Qt::LeftButton);
        QCOMPARE(warnings_, QStringList{kNameMonthMessage});
        QCOMPARE(form->focusWidget(), form->PositionComboBox(PrintSetupDialog::kNameRow));
        QCOMPARE(record_.zazeriPrintMuki, 0);
        QCOMPARE(record_.namePosition, 0);

        // Name off: only the page and date clash remains.
        warnings_.clear();
        auto nameOff = Open(false, true, true);
        nameOff->PositionComboBox(PrintSetupDialog::kNameRow)->setCurrentIndex(2);
        nameOff->PositionComboBox(PrintSetupDialog::kMonthRow)->setCurrentIndex(2);
        // The page combo is not touched here, yet index 1 for the date still clashes with it, as
        // the expected message shows.
        nameOff->PositionComboBox(PrintSetupDialog::kDateRow)->setCurrentIndex(1);
        QVERIFY(!nameOff->OkButtonClick());
        QCOMPARE(warnings_, QStringList{kPageDateMessage});
    }

    void theSwitchesEnableTheirRows() {
        // Only the page row is on: the title box, font button and position combo of the name row
        // and of the date row are disabled. The month and list rows have no switch and stay
        // enabled.
        auto form = Open(false, true, false);
        QVERIFY(!form->NameTitleEdit()->isEnabled());
        QVERIFY(!form->FontButton(PrintSetupDialog::kNameRow)->isEnabled());
        QVERIFY(!form->PositionComboBox(PrintSetupDialog::kNameRow)->isEnabled());
        QVERIFY(form->PositionComboBox(PrintSetupDialog::kPageRow)->isEnabled());
        QVERIFY(!form->FontButton(PrintSetupDialog::kDateRow)->isEnabled());
        QVERIFY(!form->PositionComboBox(PrintSetupDialog::kDateRow)->isEnabled());
        QVERIFY(form->PositionComboBox(PrintSetupDialog::kMonthRow)->isEnabled());
        QVERIFY(form->FontButton(PrintSetupDialog::kListRow)->isEnabled());
    }

    void aChosenFontIsStoredOnlyByConfirm() {
        int chooserCalls = 0;
        QString offeredFace;
        int offeredSize = 0;
        auto form = Open(true, true, true);
        // The chooser gets the current face and size through pointers and writes its choice back
        // through them; returning true accepts the choice.
        form->chooseFont = [&](QString* face, int* size, int* style) {
            ++chooserCalls;
            offeredFace = *face;
            offeredSize = *size;
            *face = "IPAGothic";
            *size = 11;
            *style = kFontBold;
            return true;
        };
        // Index 4 selects the list row, as the checks on FontEdit(kListRow) and the offered face
        // and size of 9 show.
        form->FontButtonClick(4);  // the list font
        QCOMPARE(chooserCalls, 1);
        QCOMPARE(offeredFace, U("ＭＳ ゴシック"));
        QCOMPARE(offeredSize, 9);
        // The working copy updates the font box at once, including the bold style, while record_
        // still holds the old font.
        QCOMPARE(form->FontEdit(PrintSetupDialog::kListRow)->text(), U("IPAGothic  11ﾎﾟｲﾝﾄ"));
        QVERIFY(form->FontEdit(PrintSetupDialog::kListRow)->font().bold());
        // Cancel drops the working copy, and the record keeps the stored list font.
        QTest::mouseClick(form->CancelButton(), Qt::LeftButton);
        QCOMPARE(record_.fonts[PrintSetupDialog::kListRow].name, Cp932Literal("ＭＳ ゴシック"));
        QCOMPARE(record_.fonts[PrintSetupDialog::kListRow].size, 9);

        // Opening again shows the stored font; a cancelled chooser changes nothing; 確 定 stores the copy.
        auto again = Open(true, true, true);
        QCOMPARE(again->FontEdit(PrintSetupDialog::kListRow)->text(), U("ＭＳ ゴシック  9ﾎﾟｲﾝﾄ"));
        // This chooser writes a face and size but returns false, so the working copy must stay as
        // it was.
        again->chooseFont = [](QString* face, int* size, int*) {
            *face = "IPAGothic";
            *size = 20;
            return false;
        };
        again->FontButtonClick(1);
        QCOMPARE(again->FontEdit(PrintSetupDialog::kTitleRow)->text(), U("ＭＳ ゴシック  12ﾎﾟｲﾝﾄ"));
        again->chooseFont = [](QString* face, int* size, int* style) {
            *face = "IPAGothic";
            *size = 8;
            *style = kFontItalic;
            return true;
        };
        // Index 6 changes the date row, as the kDateRow entry read back shows. Confirming stores
        // the whole copy, and the title row's size of 12 shows that the refused choice was not
        // kept.
        again->FontButtonClick(6);
        QVERIFY(again->OkButtonClick());
        QCOMPARE(record_.fonts[PrintSetupDialog::kDateRow].name, std::string("IPAGothic"));
        QCOMPARE(record_.fonts[PrintSetupDialog::kDateRow].size, 8);
        QCOMPARE(record_.fonts[PrintSetupDialog::kDateRow].style, int(kFontItalic));
        QCOMPARE(record_.fonts[PrintSetupDialog::kTitleRow].size, 12);
    }

    void escDoesNotCloseTheDialog() {
        int escapes = 0;
        auto form = Open(true, true, true);
        // Esc emits escapePressed once and the dialog stays visible.
        QObject::connect(form.get(), &PrintSetupDialog::escapePressed, [&] { ++escapes; });
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QCOMPARE(escapes, 1);
        QVERIFY(form->isVisible());
    }

    void theChooserOffersFixedPitchFontsOnly() {
        // Only fixed-pitch families are listed: the two Gothic faces are included, and their
        // proportional P variants are left out.
        const QStringList families = FixedPitchFamilies();
        QVERIFY(families.contains("IPAGothic"));
        QVERIFY(families.contains(U("ＭＳ ゴシック")));
        QVERIFY(!families.contains("IPAPGothic"));
        QVERIFY(!families.contains(U("ＭＳ Ｐゴシック")));
        FixedPitchFontDialog dialog;
        // SetChoice sets the face, the size and a combination of style flags, and the accessors
        // give them back unchanged.
        dialog.SetChoice(U("ＭＳ ゴシック"), 9, kFontBold | kFontUnderline);
        QCOMPARE(dialog.Face(), U("ＭＳ ゴシック"));
        QCOMPARE(dialog.PointSize(), 9);
        QCOMPARE(dialog.Style(), int(kFontBold | kFontUnderline));
        // Row 1 of the style list gives italic, while the underline set before survives the
        // change; the list sets only the weight and slant.
        dialog.StyleList()->setCurrentRow(1);
        QCOMPARE(dialog.Style(), int(kFontItalic | kFontUnderline));
        // A size of 13 is kept exactly as given.
        dialog.SetChoice("IPAGothic", 13, kFontItalic);
        QCOMPARE(dialog.PointSize(), 13);
    }
};

QTEST_MAIN(PrintSetupDialogTest)
#include "PrintSetupDialogTest.moc"
