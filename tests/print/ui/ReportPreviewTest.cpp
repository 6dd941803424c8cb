// The preview window: margins from the settings, page controls, zoom, the printer setup's regeneration rule,
// the paper error, printing, and the calling window while the preview is open.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "ScriptedDesktop.h"
#include "core/Cp932.h"
#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "print/ui/ListReport.h"
#include "print/ui/ReportPreview.h"

using namespace zazeri;

namespace {

// A list report of numbered rows; counts its generations.
struct NumberedReport : ListReport {
    // The row count is only stored here and applied in Prepare, so every generation of the report
    // lays out the same number of rows.
    NumberedReport(const SettingsRecord& settings, int rowCount)
        : ListReport(settings, true), rows(rowCount) {}
    // Each call adds one to generations, so a test can tell whether the preview rebuilt the
    // report. The header texts and row count are set again on every rebuild.
    void Prepare() override {
        ++generations;
        SetTexts({"Title", "Name", "2024/05", "  No  Row                 ", "job"});
        SetRowCount(rows);
    }
    // Row 7, for example, gives "  7  row".
    std::string RowLine(int row) const override { return "  " + std::to_string(row) + "  row"; }

    int rows;
    // Tests compare this count before and after a page setup rather than against a fixed number.
    int generations = 0;
};

}  // namespace

// Each test slot opens a fresh preview through Preview against a new calling window built in init.
class ReportPreviewTest : public QObject {
    Q_OBJECT

    // Answers the questions and dialogs of each test.
    testing::ScriptedDesktop desktop_;

  private:
    // Opens the preview of a report of rows rows from the calling window.
    NumberedReport* Preview(int rows) {
        // The raw pointer taken from owner is kept so the test can inspect the report, which stays
        // valid only while the preview keeps it alive.
        auto owner = std::make_shared<NumberedReport>(store_->record(), rows);
        NumberedReport* report = owner.get();
        // The callback counts the Escape presses that the preview passes on.
        PreviewListReport(store_.get(), owner, caller_.get(), [this] { ++escapes_; });
        // The preview holds the only reference from here on.
        watch_ = owner;
        // The window that PreviewListReport opened is looked up from the store.
        window_ = PreviewWindow(store_.get());
        // Message boxes are recorded as caption followed by text. This is installed only after the
        // preview is open, so messages shown while opening are not captured.
        desktop_.message = [this](QMessageBox::Icon, const QString& caption, const QString& text) {
            errors_ << caption + text;
        };
        return report;
    }

    // The temporary folder holds the settings store and the printed PDF for the whole run.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<QWidget> caller_;
    // Not owned; cleanup closes it when it is still visible.
    ReportPreview* window_ = nullptr;
    std::weak_ptr<NumberedReport> watch_;
    // Counts Escape presses that reach the callback.
    int escapes_ = 0;
    QStringList errors_;

  private slots:
    // One settings store serves every test, and loading it must succeed.
    void initTestCase() {
        InstallFontSubstitutes();
        dir_ = std::make_unique<QTemporaryDir>();
        store_ = std::make_unique<SettingsStore>(StorePathsFromEnvironment(dir_->path().toStdString()), "");
        std::string error;
        QVERIFY(store_->Load(&error));
    }
    // The top margin is reset to "20.0" because marginsComeFromTheSettings sets it to "x".
    void init() {
        caller_ = std::make_unique<QWidget>();
        caller_->show();
        errors_.clear();
        store_->record().pageTopMargin = "20.0";
    }
    // Closing the preview before the calling window is destroyed re-enables that window and
    // releases the report.
    void cleanup() {
        if (window_ && window_->isVisible()) window_->close();
        caller_.reset();
    }

    // Five rows fit on one page, so the page box and both page buttons stay hidden. Zoom starts at
    // fit-to-width, and focus starts on the print button.
    void aOnePageReportShowsNoPageControls() {
        Preview(5);
        QVERIFY(window_->isVisible());
        QCOMPARE(window_->PageTotal(), 1);
        QVERIFY(window_->PageNumberBox()->isHidden());
        QVERIFY(window_->PrePageButton()->isHidden());
        QVERIFY(window_->NextPageButton()->isHidden());
        QCOMPARE(window_->ZoomComboBox()->currentText(), U("ﾍﾟｰｼﾞ幅を基準に"));
        QCOMPARE(window_->PreviewWidget()->zoomMode(), QPrintPreviewWidget::FitToWidth);
        QCOMPARE(window_->focusWidget(), window_->PrintButton());
    }

    // A hundred rows make three pages. The previous button is disabled on page 1 and the next
    // button on page 3.
    void threePagesArePagedThrough() {
        Preview(100);
        QCOMPARE(window_->PageTotal(), 3);
        QVERIFY(!window_->PageNumberBox()->isHidden());
        QCOMPARE(window_->PageNumberBox()->text(), QString("1/3"));
        QVERIFY(!window_->PrePageButton()->isEnabled());
        QVERIFY(window_->NextPageButton()->isEnabled());
        QTest::mouseClick(window_->NextPageButton(), Qt::LeftButton);
        QCOMPARE(window_->PageNumberBox()->text(), QString("2/3"));
        QVERIFY(window_->PrePageButton()->isEnabled());
        QTest::mouseClick(window_->NextPageButton(), Qt::LeftButton);
        QCOMPARE(window_->PageNumberBox()->text(), QString("3/3"));
        QCOMPARE(window_->CurrentPage(), 3);
        QVERIFY(window_->PrePageButton()->isEnabled());
        QVERIFY(!window_->NextPageButton()->isEnabled());
        QTest::mouseClick(window_->PrePageButton(), Qt::LeftButton);
        QCOMPARE(window_->PageNumberBox()->text(), QString("2/3"));
    }

    // Picking "75%" switches to a custom zoom with factor 0.75. The list holds 10 entries.
    void theZoomListSetsTheZoom() {
        Preview(5);
        window_->ZoomComboBox()->setCurrentText("75%");
        QCOMPARE(window_->PreviewWidget()->zoomMode(), QPrintPreviewWidget::CustomZoom);
        QCOMPARE(window_->PreviewWidget()->zoomFactor(), 0.75);
        window_->ZoomComboBox()->setCurrentText(U("ﾍﾟｰｼﾞ全体を表示"));
        QCOMPARE(window_->PreviewWidget()->zoomMode(), QPrintPreviewWidget::FitInView);
        QCOMPARE(window_->ZoomComboBox()->count(), 10);
    }

    // Escape only reaches the callback and leaves the window open. Closing the window re-enables
    // the caller, drops the last reference to the report, and stores the window position under
    // "TPreviewForm".
    void theCallingWindowWaitsAndTheReportGoesWithThePreview() {
        Preview(5);
        QVERIFY(!caller_->isEnabled());
        QVERIFY(!watch_.expired());
        QTest::keyClick(window_, Qt::Key_Escape);
        QCOMPARE(escapes_, 1);
        QVERIFY(window_->isVisible());
        window_->move(40, 60);
        window_->close();
        QVERIFY(caller_->isEnabled());
        QVERIFY(watch_.expired());
        // The window keeps its place for the next preview.
        QCOMPARE(store_->ReadPlacement("TPreviewForm").left, std::optional<int>(window_->x()));
        QCOMPARE(store_->ReadPlacement("TPreviewForm").top, std::optional<int>(window_->y()));
    }

    // An unreadable top margin "x" gives 10 in the engine, while the left margin of 25 comes from
    // the settings.
    void marginsComeFromTheSettings() {
        store_->record().pageTopMargin = "x";
        NumberedReport* report = Preview(5);
        QCOMPARE(report->Engine().margins.top, 10.0f);
        QCOMPARE(report->Engine().margins.left, 25.0f);
    }

    // Changing only the copy count keeps the generation count as it was. Switching to landscape
    // rebuilds the report and resets the zoom from 50% back to fit-to-width, so 60 rows go from 2
    // pages to 3.
    void onlyANewPaperSizeOrOrientationRegenerates() {
        NumberedReport* report = Preview(60);
        QCOMPARE(window_->PageTotal(), 2);
        const int generations = report->generations;
        desktop_.Answer<QPageSetupDialog>([](QPageSetupDialog& dialog) {
            QPrinter* printer = dialog.printer();
            printer->setCopyCount(3);
            return int(QDialog::Accepted);
        });
        window_->SetupButtonClick();
        QCOMPARE(report->generations, generations);

        window_->ZoomComboBox()->setCurrentText("50%");
        desktop_.Answer<QPageSetupDialog>([](QPageSetupDialog& dialog) {
            QPrinter* printer = dialog.printer();
            printer->setPageOrientation(QPageLayout::Landscape);
            return int(QDialog::Accepted);
        });
        window_->SetupButtonClick();
        QVERIFY(report->generations > generations);
        QCOMPARE(report->Engine().orientation, QPageLayout::Landscape);
        QCOMPARE(window_->ZoomComboBox()->currentText(), U("ﾍﾟｰｼﾞ幅を基準に"));
        // A landscape page holds fewer rows.
        QCOMPARE(window_->PageTotal(), 3);
        QVERIFY(errors_.isEmpty());
    }

    // A 30 by 30 mm paper brings up the paper error. The engine stays on A4 and the page count
    // stays at 2.
    void aPaperTooSmallIsRefused() {
        NumberedReport* report = Preview(60);
        desktop_.Answer<QPageSetupDialog>([](QPageSetupDialog& dialog) {
            QPrinter* printer = dialog.printer();
            printer->setPageSize(QPageSize(QSizeF(30, 30), QPageSize::Millimeter));
            return int(QDialog::Accepted);
        });
        window_->SetupButtonClick();
        QCOMPARE(errors_, QStringList{U("用紙ｴﾗｰ") + U("このｻｲｽﾞの用紙には、印刷できません。")});
        QVERIFY(report->Engine().pageSize.isEquivalentTo(QPageSize(QPageSize::A4)));
        QCOMPARE(window_->PageTotal(), 2);
    }

    // Prints to a PDF and counts its page objects. Both line endings are counted, while "/Type
    // /Pages" does not match because its next character is "s". A hundred rows must give 3 pages,
    // and the preview stays open after printing.
    void printingWritesThePagesToTheChosenPrinter() {
        const QString pdf = dir_->filePath("printed.pdf");
        Preview(100);
        desktop_.Answer<QPrintDialog>([&](QPrintDialog& dialog) {
            QPrinter* printer = dialog.printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(window_->PrintButton(), Qt::LeftButton);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), qsizetype(3));
        QVERIFY(window_->isVisible());
        QVERIFY(errors_.isEmpty());
    }
};

// A full application is needed because the test drives widgets.
QTEST_MAIN(ReportPreviewTest)
#include "ReportPreviewTest.moc"
