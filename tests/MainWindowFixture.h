// A main window on a settings store of its own in a temporary data folder, showing one register month, as
// the tests of the windows it opens need it.
#pragma once

#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "ScriptedDesktop.h"
#include "app/ui/ProgramWindows.h"
#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "mainwindow/ui/EntryDialogs.h"
#include "mainwindow/ui/MainWindow.h"
#include "mainwindow/ui/MonthNavigation.h"
#include "mainwindow/ui/PeriodViewCommands.h"
#include "mainwindow/ui/UserSwitcher.h"
#include "register/MonthStore.h"
#include "register/SettingsRules.h"
#include "rules/WorkRules.h"

namespace zazeri::testing {

// A month typed on other days: written to its file as a save writes it, and shown.
inline bool ShowWritten(MainWindow& window, MonthRecord month) {
    MonthContext context;
    std::string error;
    const SettingsRecord& settings = window.Store()->record();
    if (!MonthContextOf(*window.Store(), &context, &error) ||
        !SaveMonth(month, context, WorkRulesOf(settings), PaySettingsOf(settings), &error)) {
        qWarning() << QString::fromStdString(error);
        return false;
    }
    return window.LoadMonthShown(month.year, month.month, true);
}

struct MainWindowFixture {
    // The settings as edit leaves them (saved), the month year/month shown. False with a warning on failure.
    bool Open(int year, int month, const std::function<void(SettingsStore&)>& edit = {}) {
        dataDir = std::make_unique<QTemporaryDir>();
        store = std::make_unique<SettingsStore>(StorePathsFromEnvironment(dataDir->path().toStdString()), "");
        std::string error;
        if (!store->Load(&error)) return Fail(error);
        if (edit) edit(*store);
        if (!store->Save(&error)) return Fail(error);
        desktop.Reset();
        main = MakeMainWindow();
        if (!main->AttachStore(store.get(), &error)) return Fail(error);
        main->RestorePlacement();
        if (!main->LoadMonthShown(year, month, true)) return Fail("month not loaded");
        main->show();
        return QTest::qWaitForWindowExposed(main.get());
    }
    // A register month as its file holds it now (a new month when there is none).
    MonthRecord StoredMonth(int year, int month) const {
        MonthContext context;
        std::string error;
        MonthRecord record;
        if (!MonthContextOf(*store, &context, &error) || !LoadMonth(record, year, month, context, &error))
            qWarning() << QString::fromStdString(error);
        return record;
    }

    // Another window comes to the front, then the main window again, as when the user comes back to it.
    bool BringBack() {
        QWidget other;
        other.show();
        other.activateWindow();
        if (!QTest::qWaitForWindowActive(&other)) return false;
        main->activateWindow();
        return QTest::qWaitForWindowActive(main.get());
    }

    void Close() {
        main.reset();
        store.reset();
        dataDir.reset();
    }

    // Answers the questions and dialogs the test scripts; the real thing for the rest.
    ScriptedDesktop desktop;
    std::unique_ptr<QTemporaryDir> dataDir;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<MainWindow> main;

  private:
    static bool Fail(const std::string& error) {
        qWarning() << QString::fromStdString(error);
        return false;
    }
};

}  // namespace zazeri::testing
