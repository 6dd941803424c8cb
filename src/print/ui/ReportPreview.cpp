/*
 * One preview window per run shows a ReportEngine's pages through a QPrintPreviewWidget bound to
 * the window's own QPrinter. Each refresh of the widget emits paintRequested, whose handler calls
 * ReportEngine::Render, so every refresh lays the report out again. A show from code runs Opening,
 * which reapplies the stored margins and resets zoom and page controls, and then Regenerate, which
 * refreshes the preview and recounts its pages. The setup button tries a new paper with Generate
 * before keeping it. Closing enables the calling window again and releases the report.
 */
#include "print/ui/ReportPreview.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/SettingsStore.h"
#include "core/ui/DesktopServices.h"
#include "core/ui/FigureFit.h"
#include "core/ui/QtText.h"
#include "core/ui/SpokenNames.h"
#include "core/ui/WindowParts.h"
#include "print/ReportRules.h"
#include "print/ui/ListReport.h"
#include "print/ui/ReportEngine.h"

namespace zazeri {
namespace {

// The order is fixed: the last two items are the fit modes, found by position through
// kPageWidthItem and kWholePageItem. The others are parsed by ZoomChanged from the text before
// '%'.
const char* const kZoomItems[] = {
    "500%", "200%", "150%", "100%", "75%", "50%", "25%", "10%", "ﾍﾟｰｼﾞ幅を基準に", "ﾍﾟｰｼﾞ全体を表示"};
// The count comes from the array, so the two fit indices follow any added item as long as the fit
// items stay last.
constexpr int kZoomItemCount = sizeof kZoomItems / sizeof kZoomItems[0];
constexpr int kPageWidthItem = kZoomItemCount - 2;
constexpr int kWholePageItem = kZoomItemCount - 1;

// With autoDefault off, a focused button does not take over Enter, so Enter stays with the print
// button, which is the default.
QPushButton* Button(QWidget* parent, const char* caption, const char* name, const char* hint) {
    QPushButton* button = HintButton(parent, caption, name, hint);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

ReportPreview::ReportPreview(SettingsStore* store, QWidget* parent)
    : EntryDialog(parent), store_(store), printer_(QPrinter::HighResolution) {
    setObjectName("TPreviewForm");
    setWindowTitle(U("印刷 - ﾌﾟﾚﾋﾞｭｰ"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    // Nothing else takes input while a report is on view: the calling window may itself be modal.
    setWindowModality(Qt::ApplicationModal);
    // It shows a report and holds nothing typed.
    setProperty(kClosesAtSessionEnd, true);
    // Without a printer the pages still go to a PDF file.
    if (!printer_.isValid()) printer_.setOutputFormat(QPrinter::PdfFormat);
    // The widgets must exist before LabelTheChoices runs over the window.
    BuildLayout();
    LabelTheChoices(this);
    resize(561, 463);
    RestoreWindowPlacement(this, *store_, "TPreviewForm", store_->startupCopies().windowSize);
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::BuildLayout() {
    auto* top = new QWidget(this);
    top->setObjectName("TopPanel");
    top->setMinimumHeight(41);
    top->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* bar = new QHBoxLayout(top);
    bar->setContentsMargins(4, 4, 4, 4);
    printButton_ = HintButton(top, "印刷開始", "PrintButton", "印刷を開始します。");
    printButton_->setDefault(true);
    zoomBox_ = new QComboBox(top);
    zoomBox_->setObjectName("ZoomComboBox");
    zoomBox_->setToolTip(U("表示のｽﾞｰﾑ(拡大/縮小)を選択します。"));
    for (const char* item : kZoomItems) zoomBox_->addItem(U(item));
    zoomBox_->setMaxVisibleItems(10);
    zoomBox_->setAccessibleName(U("ｽﾞｰﾑ"));
    setupButton_ = Button(top, "ﾌﾟﾘﾝﾀ設定...", "SetupButton", "ﾌﾟﾘﾝﾀの設定を行います。");
    auto* cancel = Button(top, "閉じる", "CancelButton", "ｳｨﾝﾄﾞｳを閉じて、ﾒｲﾝｳｲﾝﾄﾞｳに戻ります。");
    prePageButton_ = Button(top, "前ﾍﾟｰｼﾞ", "PrePageButton", "前のページを表示します。");
    nextPageButton_ = Button(top, "次ﾍﾟｰｼﾞ", "NextPageButton", "次のページを表示します。");
    pageNumberBox_ = new QLineEdit(top);
    pageNumberBox_->setObjectName("PageNumberMemo");
    pageNumberBox_->setToolTip(U("表示ﾍﾟｰｼﾞ数/全体ﾍﾟｰｼﾞ数"));
    pageNumberBox_->setReadOnly(true);
    pageNumberBox_->setAccessibleName(U("ﾍﾟｰｼﾞ"));
    pageNumberBox_->setAlignment(Qt::AlignCenter);
    pageNumberBox_->setFocusPolicy(Qt::NoFocus);
    // Sized against a four-digit page and total, the widest text it is meant to show.
    FixFigureWidth(pageNumberBox_, QStringLiteral("0000/0000"));
    // The order added is the bar's order from left to right, so the page box sits between the
    // previous and next buttons.
    for (QWidget* w : std::initializer_list<QWidget*>{printButton_, zoomBox_, setupButton_, cancel,
                                                      prePageButton_, pageNumberBox_, nextPageButton_})
        bar->addWidget(w);
    bar->addStretch();

    // Bound to printer_, so the paper chosen in the setup or print dialog is the paper the preview
    // asks the report to render on.
    preview_ = new QPrintPreviewWidget(&printer_, this);
    preview_->setObjectName("QRPreview");
    preview_->setToolTip(U("実際に印刷されるﾌﾟﾚﾋﾞｭｰです。"));
    preview_->setViewMode(QPrintPreviewWidget::SinglePageView);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    layout->addWidget(preview_, 1);

    // Without a report nothing is painted and the preview stays empty. Render's result is ignored
    // here, so on paper that is too small the cut pages are still shown.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        if (report_) report_->Render(printer);
    });
    // The total is read again whenever the widget reports a new preview, keeping the page box in
    // step.
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, [this] {
        pageTotal_ = preview_->pageCount();
        UpdatePageControls();
    });
    connect(zoomBox_, &QComboBox::currentIndexChanged, this, &ReportPreview::ZoomChanged);
    connect(printButton_, &QPushButton::clicked, this, &ReportPreview::PrintButtonClick);
    connect(setupButton_, &QPushButton::clicked, this, &ReportPreview::SetupButtonClick);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(prePageButton_, &QPushButton::clicked, this, &ReportPreview::PrePageButtonClick);
    connect(nextPageButton_, &QPushButton::clicked, this, &ReportPreview::NextPageButtonClick);
}

// The total is cleared so the controls never show the previous report's count; the pages are
// generated only when the window is shown.
void ReportPreview::SetReport(std::shared_ptr<ReportEngine> report, QWidget* callingWindow) {
    report_ = std::move(report);
    callingWindow_ = callingWindow;
    pageTotal_ = 0;
}

int ReportPreview::CurrentPage() const {
    return preview_->currentPage();
}

void ReportPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Show events from the window system, such as restoring from minimised, leave zoom, page and
    // margins as they are.
    if (event->spontaneous()) return;
    Opening();
    Regenerate();
}

// Margins are read from the store at each opening, so settings changed since the last report
// apply. The page controls stay hidden until UpdatePageControls decides.
void ReportPreview::Opening() {
    if (callingWindow_) callingWindow_->setEnabled(false);
    if (report_) report_->margins = ReportMarginsOf(store_->record());
    zoomBox_->setCurrentIndex(kPageWidthItem);
    // Called directly because setCurrentIndex emits nothing when the box already holds this index.
    ZoomChanged(kPageWidthItem);
    for (QWidget* w : std::initializer_list<QWidget*>{pageNumberBox_, prePageButton_, nextPageButton_})
        w->hide();
    printButton_->setFocus(Qt::OtherFocusReason);
}

// The total is cleared first and read again after the update, which may itself emit
// previewChanged. The view goes back to page 1.
void ReportPreview::Regenerate() {
    pageTotal_ = 0;
    preview_->updatePreview();
    preview_->setCurrentPage(1);
    pageTotal_ = preview_->pageCount();
    UpdatePageControls();
}

// Index -1, an empty selection, changes nothing. Example: "150%" gives "150", which becomes a
// factor of 1.5.
void ReportPreview::ZoomChanged(int index) {
    if (index == kPageWidthItem) {
        preview_->fitToWidth();
    } else if (index == kWholePageItem) {
        preview_->fitInView();
    } else if (index >= 0) {
        const QString item = zoomBox_->itemText(index);
        preview_->setZoomFactor(item.left(item.indexOf('%')).toDouble() / 100.0);
    }
}

// The controls show only for two or more pages. Example: page 3 of 3 shows "3/3" with previous
// enabled and next disabled.
void ReportPreview::UpdatePageControls() {
    const bool several = pageTotal_ > 1;
    const int page = CurrentPage();
    for (QWidget* w : std::initializer_list<QWidget*>{pageNumberBox_, prePageButton_, nextPageButton_})
        w->setVisible(several);
    pageNumberBox_->setText(QStringLiteral("%1/%2").arg(page).arg(pageTotal_));
    prePageButton_->setEnabled(page > 1);
    nextPageButton_->setEnabled(page < pageTotal_);
}

void ReportPreview::PrePageButtonClick() {
    preview_->setCurrentPage(CurrentPage() - 1);
    UpdatePageControls();
}

void ReportPreview::NextPageButtonClick() {
    preview_->setCurrentPage(CurrentPage() + 1);
    UpdatePageControls();
}

void ReportPreview::PrintButtonClick() {
    if (!report_) return;
    // Set before the dialog so the job, or the PDF, carries the report's title.
    printer_.setDocName(report_->jobTitle);
    QPrintDialog dialog(&printer_, this);
    dialog.setWindowTitle(U("印刷"));
    if (Desktop().Exec(dialog) != QDialog::Accepted) return;
    // Render generates the pages again for the printer and the layout chosen in the dialog.
    if (!report_->Render(&printer_)) ShowError(U("ﾌﾟﾘﾝﾀが使用できません。"), U("ﾌﾟﾘﾝﾀｴﾗｰ"));
}

void ReportPreview::SetupButtonClick() {
    if (!report_) return;
    const QPageSize oldSize = report_->pageSize;
    const QPageLayout::Orientation oldOrientation = report_->orientation;
    // The dialog starts from the report's own paper with zero margins, not from the last printer
    // choice.
    printer_.setPageLayout(QPageLayout(oldSize, oldOrientation, QMarginsF(), QPageLayout::Millimeter));
    QPageSetupDialog dialog(&printer_, this);
    if (Desktop().Exec(dialog) != QDialog::Accepted) return;
    const QPageLayout chosen = printer_.pageLayout();
    // The same size and orientation keep the current pages without generating them again.
    if (chosen.pageSize().isEquivalentTo(oldSize) && chosen.orientation() == oldOrientation) return;

    report_->pageSize = chosen.pageSize();
    report_->orientation = chosen.orientation();
    report_->margins = ReportMarginsOf(store_->record());
    // A trial layout with fresh margins. On failure both the report and the printer go back to the
    // old paper, so the preview stays valid.
    if (!report_->Generate()) {
        // The report cannot be laid out on this paper: the preview stays as it was.
        report_->pageSize = oldSize;
        report_->orientation = oldOrientation;
        printer_.setPageLayout(QPageLayout(oldSize, oldOrientation, QMarginsF(), QPageLayout::Millimeter));
        ShowError(U("このｻｲｽﾞの用紙には、印刷できません。"), U("用紙ｴﾗｰ"));
        return;
    }
    // Success reopens the view, which resets the zoom to page width and shows the new pages from
    // page 1.
    Opening();
    Regenerate();
}

void ReportPreview::ShowError(const QString& text, const QString& caption) {
    Desktop().Message(this, QMessageBox::Critical, caption, text);
}

void ReportPreview::closeEvent(QCloseEvent* event) {
    // The placement is saved before anything else on the way out.
    SaveWindowPlacement(this, *store_, "TPreviewForm", store_->startupCopies().windowSize);
    if (callingWindow_) callingWindow_->setEnabled(true);
    // Cleared so a later close without a new SetReport does not enable a window that is no longer
    // waiting.
    callingWindow_ = nullptr;
    // The caller's report goes with the preview.
    report_.reset();
    QDialog::closeEvent(event);
}

// The QPointer becomes null when the window is deleted, so a deleted window is replaced on the
// next call.
ReportPreview* PreviewWindow(SettingsStore* store) {
    static QPointer<ReportPreview> window;
    // A new settings store (only tests make more than one) gets a window of its own.
    if (window && window->Store() != store) delete window.data();
    if (!window) {
        window = new ReportPreview(store);
        // Kept for the run; it goes when the program ends, its placement already stored by its closing.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, [w = window.data()] { delete w; });
    }
    return window;
}

void PreviewListReport(SettingsStore* store, std::shared_ptr<ListReport> report, QWidget* callingWindow,
                       std::function<void()> escAction) {
    ReportPreview* window = PreviewWindow(store);
    // When the printer is not valid the error box shows and the report is not shown.
    if (!window->Printer()->isValid()) {
        ShowPrinterError(callingWindow);
        return;
    }
    // The window is made once; each report brings its own Esc action.
    QObject::disconnect(window, &ReportPreview::escapePressed, nullptr, nullptr);
    if (escAction) QObject::connect(window, &ReportPreview::escapePressed, window, std::move(escAction));
    report->ApplyOrientationSetting();
    ReportEngine& engine = report->Engine();
    // An aliasing shared_ptr points at the engine inside the ListReport but owns the ListReport
    // itself, so the preview's reset in closeEvent releases the whole report.
    window->SetReport(std::shared_ptr<ReportEngine>(std::move(report), &engine), callingWindow);
    // A show from code sends the non-spontaneous show event that opens the view and generates the
    // pages; raise and activate bring the window to the front.
    window->show();
    window->raise();
    window->activateWindow();
}

void ShowPrinterError(QWidget* parent) {
    Desktop().Message(parent, QMessageBox::Critical, U("ﾌﾟﾘﾝﾀｴﾗｰ"), U("ﾌﾟﾘﾝﾀが使用できません。"));
}

}  // namespace zazeri
