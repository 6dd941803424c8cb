// zazeri-cli report monthly YEAR MONTH --pdf F | report period START END --pdf F | report leave --pdf F
// The pages of a printed report, laid out as the preview shows them, written to a PDF file. Runs on Qt's
// offscreen platform: no display is needed.

#include <QGuiApplication>
#include <cstdlib>

#include "cli/LedgerCommand.h"
#include "cli/LoadSettings.h"
#include "cli/MonthCommand.h"
#include "cli/PeriodArgs.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "print/ui/LeaveReport.h"
#include "print/ui/MonthReport.h"
#include "print/ui/PeriodReport.h"
#include "register/SettingsRules.h"

namespace zazeri::cli {
namespace {

// The Qt application the report's fonts and PDF writer need, on the offscreen platform.
class OffscreenApplication {
  public:
    OffscreenApplication() {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        application_ = std::make_unique<QGuiApplication>(argc_, argv_);
        InstallFontSubstitutes();
    }

  private:
    int argc_ = 1;
    char name_[16] = "zazeri-cli";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};

// The report's pages with its orientation and the margin settings, as the preview prints them.
int WritePdf(const CliContext& context, ListReport& report, const std::string& path) {
    QString error;
    if (!report.WritePdf(QString::fromStdString(path), &error))
        return context.Fail(kExitFileError, ToCp932(error));
    return kExitOk;
}

int ReportMonthly(const CliContext& context, const Args& args, const std::string& pdf) {
    if (args.size() != 3) return context.FailUsage("report");
    int year = 0;
    int month = 0;
    if (!ReadYearMonth(context, args[1], args[2], &year, &month)) return kExitBadArguments;
    ShownMonth shown(context);
    if (const int status = LoadShownMonth(context, year, month, &shown)) return status;

    OffscreenApplication application;
    const SettingsRecord& settings = shown.store.record();
    MonthReport form(settings, {year, month, &shown.month, [&] {
                                    return RecalculateStoredMonth(shown.month, shown.context,
                                                                  WorkRulesOf(settings),
                                                                  PaySettingsOf(settings));
                                }});
    return WritePdf(context, form, pdf);
}

int ReportPeriod(const CliContext& context, const Args& args, const std::string& pdf) {
    if (args.size() != 3) return context.FailUsage("report");
    Period period;
    if (!ReadPeriod(context, args[1], args[2], &period)) return kExitBadArguments;
    SettingsStore store(context.paths, context.user);
    std::string error;
    if (!LoadSettings(context, store, &error)) return context.Fail(kExitFileError, error);

    OffscreenApplication application;
    QString pdfError;
    if (!WritePeriodReportPdf(store, period, QString::fromStdString(pdf), &pdfError))
        return context.Fail(kExitFileError, ToCp932(pdfError));
    return kExitOk;
}

int ReportLeave(const CliContext& context, const Args& args, const std::string& pdf) {
    if (args.size() != 1) return context.FailUsage("report");
    SettingsStore store(context.paths, context.user);
    LeaveLedger ledger;
    if (const int status = LoadUserLedger(context, &store, &ledger)) return status;

    OffscreenApplication application;
    LeaveReport form(store.record(), ledger, [&] { ledger.Recalculate(); });
    return WritePdf(context, form, pdf);
}

}  // namespace

int CmdReport(const CliContext& context, const Args& args) {
    // The PDF file is the last two arguments.
    if (args.size() < 3 || args[args.size() - 2] != "--pdf" || args.back().empty())
        return context.FailUsage("report");
    const std::string pdf = args.back();
    const Args reportArgs(args.begin(), args.end() - 2);
    const std::string& kind = reportArgs[0];
    if (kind == "monthly") return ReportMonthly(context, reportArgs, pdf);
    if (kind == "period") return ReportPeriod(context, reportArgs, pdf);
    if (kind == "leave") return ReportLeave(context, reportArgs, pdf);
    return context.FailUsage("report");
}

}  // namespace zazeri::cli
