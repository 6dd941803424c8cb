#pragma once
// ReportPreview "印刷 - ﾌﾟﾚﾋﾞｭｰ": the one window in which every report is shown before it is printed. It
// applies the margin settings, shows the pages with zoom and page controls, changes the printer setup
// (generating the pages anew only when the paper size or orientation changed) and prints. While it is open
// the window that asked for it takes no input.

#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <functional>
#include <memory>

#include "core/ui/EntryDialog.h"

class QComboBox;
class QLineEdit;
class QPrintPreviewWidget;
class QPushButton;

namespace zazeri {

class ReportEngine;
class ListReport;
class SettingsStore;

class ReportPreview : public EntryDialog {
    Q_OBJECT

  public:
    // The store must outlive the window; the placement is restored here.
    explicit ReportPreview(SettingsStore* store, QWidget* parent = nullptr);
    ~ReportPreview() override;

    // The report to show and the window that asked for it. The window holds the report until it closes.
    void SetReport(std::shared_ptr<ReportEngine> report, QWidget* callingWindow);

    // 前ﾍﾟｰｼﾞ / 次ﾍﾟｰｼﾞ
    void PrePageButtonClick();
    void NextPageButtonClick();
    // 印刷開始: the print dialog (a PDF file is always among its choices), then the pages for the printer.
    void PrintButtonClick();
    // ﾌﾟﾘﾝﾀ設定...
    void SetupButtonClick();

    int PageTotal() const { return pageTotal_; }
    int CurrentPage() const;
    QPrintPreviewWidget* PreviewWidget() const { return preview_; }
    QComboBox* ZoomComboBox() const { return zoomBox_; }
    QLineEdit* PageNumberBox() const { return pageNumberBox_; }
    QPushButton* PrePageButton() const { return prePageButton_; }
    QPushButton* NextPageButton() const { return nextPageButton_; }
    QPushButton* PrintButton() const { return printButton_; }
    QPrinter* Printer() { return &printer_; }
    SettingsStore* Store() const { return store_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildLayout();
    void Opening();
    void Regenerate();
    void ZoomChanged(int index);
    void UpdatePageControls();
    void ShowError(const QString& text, const QString& caption);

    SettingsStore* store_;
    QPrinter printer_;
    std::shared_ptr<ReportEngine> report_;
    QPointer<QWidget> callingWindow_;
    int pageTotal_ = 0;
    QPrintPreviewWidget* preview_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QLineEdit* pageNumberBox_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* setupButton_ = nullptr;
    QPushButton* prePageButton_ = nullptr;
    QPushButton* nextPageButton_ = nullptr;
};

// The run's preview window, created on first use and kept until the program ends.
ReportPreview* PreviewWindow(SettingsStore* store);

// Shows a list report, turned to its orientation setting, in the run's preview window, callingWindow taking
// no input meanwhile; the report is released when the preview closes. A printer error gives the
// "ﾌﾟﾘﾝﾀｴﾗｰ" box.
void PreviewListReport(SettingsStore* store, std::shared_ptr<ListReport> report, QWidget* callingWindow,
                       std::function<void()> escAction);

// The "ﾌﾟﾘﾝﾀｴﾗｰ" box: "ﾌﾟﾘﾝﾀが使用できません。".
void ShowPrinterError(QWidget* parent);

}  // namespace zazeri
