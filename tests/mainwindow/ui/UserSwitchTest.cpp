// Several users in one installation: the caption that names whose register is shown, the user menu of
// multi-user mode and the switch between users. Each test has its own settings and data folders.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include "MainWindowFixture.h"
#include "ScriptedDesktop.h"
#include "app/ui/ProgramWindows.h"
#include "core/Cp932.h"
#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "core/ui/QtText.h"
#include "mainwindow/ui/DayGridModel.h"
#include "mainwindow/ui/MainWindow.h"
#include "register/SettingsRules.h"

using namespace zazeri;

namespace {

// Returns each action's text in menu order, so comparisons see the &-mnemonic prefix and any
// doubled &.
QStringList Captions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* action : menu->actions()) captions << action->text();
    return captions;
}

// Index of the first checked action, or -1 if none is checked; it shows which user the menu marks
// as current.
int CheckedItem(const QMenu* menu) {
    const QList<QAction*> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i)
        if (actions[i]->isChecked()) return i;
    return -1;
}

}  // namespace

// init and cleanup give every test a new temporary folder, store and window, so no test sees
// another's users.
class UserSwitchTest : public QObject {
    Q_OBJECT

    // Answers the questions and dialogs of each test; reset with every window made.
    testing::ScriptedDesktop desktop_;

  private:
    // Both folders sit in the test's temporary folder; configDir replaces whatever
    // StorePathsFromEnvironment set. init must have made dataDir_.
    StorePaths Paths() const {
        StorePaths paths = StorePathsFromEnvironment(dataDir_->filePath("data").toStdString());
        paths.configDir = dataDir_->filePath("config").toStdString();
        return paths;
    }

    // A user with a settings key (first-run values, changed by edit) and a data folder.
    void AddUser(const char* utf8Name, const std::function<void(SettingsRecord&)>& edit = {}) {
        // Names are given as UTF-8 and stored as Cp932. Load gives first-run values for a new key,
        // and Save runs only when an edit is passed.
        SettingsStore store(Paths(), Cp932Literal(utf8Name));
        std::string error;
        QVERIFY(store.Load(&error));
        if (edit) {
            edit(store.record());
            QVERIFY(store.Save(&error));
        }
        // The folder is needed besides the key: the user menu lists only data folders that have
        // one.
        QVERIFY(EnsureUserDataFolder(Paths(), Cp932Literal(utf8Name), &error));
    }

    // The window as the program starts it for the command line's user.
    void Open(const CommandLine& line) {
        // The window holds a pointer to its store, so it goes before the next assignment frees the
        // old store.
        window_.reset();
        std::string user;
        // An empty name opens the default user; any other name goes through CheckUserName, whose
        // output is the store's key.
        if (!line.user.empty()) QVERIFY(CheckUserName(line.user, &user, nullptr));
        store_ = std::make_unique<SettingsStore>(Paths(), user);
        std::string error;
        QVERIFY(store_->Load(&error));
        // Each new window gets a reset desktop, a fixed clock at noon on 10 March 2004 and a save
        // question that counts its calls and returns saveAnswer_.
        desktop_.Reset();
        window_ = MakeMainWindow();
        desktop_.clock = ClockAt(QDateTime(QDate(2004, 3, 10), QTime(12, 0)));
        desktop_.askSave = [this] {
            ++saveQuestions_;
            return saveAnswer_;
        };
        window_->SetStartup(line);
        QVERIFY(window_->AttachStore(store_.get(), &error));
    }

    // March 2004 of a user with a clock-in on its first row, saved as the window saves it.
    void SaveMarch(const char* utf8Name, const char* clockIn) {
        // Uses its own store, not store_, and saves with that user's work and pay rules, so the
        // window later loads this month.
        SettingsStore store(Paths(), Cp932Literal(utf8Name));
        std::string error;
        MonthContext context;
        MonthRecord month;
        QVERIFY(store.Load(&error) && MonthContextOf(store, &context, &error));
        QVERIFY(LoadMonth(month, 2004, 3, context, &error));
        month.rows[0].clockIn = clockIn;
        QVERIFY(
            SaveMonth(month, context, WorkRulesOf(store.record()), PaySettingsOf(store.record()), &error));
    }

    void TypeIntoMarch() {
        // Writes a memo through the model as typing would, leaving the month modified so a switch
        // must ask about saving.
        QVERIFY(window_->LoadMonthShown(2004, 3, true));
        window_->Model()->setData(window_->Model()->index(1, kColMemo), U("typed"), Qt::EditRole);
        QVERIFY(window_->Month().IsModified());
    }

  private slots:
    void init() {
        dataDir_ = std::make_unique<QTemporaryDir>();
        saveQuestions_ = 0;
        saveAnswer_ = QMessageBox::Cancel;
    }
    void cleanup() {
        window_.reset();
        store_.reset();
        dataDir_.reset();
    }

    void captionNamesWhoseRegisterIsShown() {
        AddUser("night", [](SettingsRecord& r) {
            r.privateNameDisp = true;
            r.privateName = Cp932Literal("山田 太郎");
        });
        AddUser("blank", [](SettingsRecord& r) {
            r.privateNameDisp = true;
            r.privateName = "   ";
        });
        // The second CommandLine field is the multi-user flag: with it the default user is
        // captioned (ｶﾚﾝﾄ), without it the caption is the program name alone; a blank private name
        // falls back to the user name.
        const struct {
            CommandLine line;
            const char* caption;
        } cases[] = {
            {{"night", false, false, false}, "ネビラ - 山田 太郎"},
            {{"blank", false, false, false}, "ネビラ - blank"},
            {{"", true, false, false}, "ネビラ - (ｶﾚﾝﾄ)"},
            {{"", false, false, false}, "ネビラ"},
        };
        for (const auto& c : cases) {
            Open(c.line);
            QCOMPARE(window_->windowTitle(), U(c.caption));
        }
        // The settings dialog's confirm changes the private name; the caption follows when told.
        store_->record().privateNameDisp = true;
        store_->record().privateName = Cp932Literal("佐藤");
        window_->SetCaption();
        QCOMPARE(window_->windowTitle(), U("ネビラ - 佐藤"));
    }

    void menuListsDataFoldersWithAKeySorted() {
        // Users are added out of order, and noKey has a folder but no key; the menu shows entry 0
        // for the default user, then A, b and c.
        for (const char* user : {"b", "A", "c"}) AddUser(user);
        QVERIFY(QDir().mkpath(dataDir_->filePath("data/noKey")));
        Open({"", true, false, false});
        QMenu* menu = window_->Layout().userMenu;
        QVERIFY(menu->menuAction()->isVisible());
        QCOMPARE(Captions(menu), (QStringList{U("&0 (ｶﾚﾝﾄ)"), "&1 A", "&2 b", "&3 c"}));
        QCOMPARE(CheckedItem(menu), 0);
        QVERIFY(menu->actions()[2]->actionGroup()->isExclusive());
    }

    void tenthUserHasTheLetterA() {
        // Eleven users plus the default make twelve entries; after &0 to &9 the mnemonics go on
        // with &A and &B. R&D sorts first, with its & doubled.
        for (const char* user : {"u01", "u02", "u03", "u04", "u05", "u06", "u07", "u08", "u09", "u10", "R&D"})
            AddUser(user);
        Open({"", true, false, false});
        const QStringList captions = Captions(window_->Layout().userMenu);
        QCOMPARE(captions.size(), 12);
        QCOMPARE(captions[1], "&1 R&&D");  // shown as "R&D"
        QCOMPARE(captions[9], "&9 u08");
        QCOMPARE(captions[10], "&A u09");
        QCOMPARE(captions[11], "&B u10");
    }

    void withoutMultiUserTheMenuIsHidden() {
        AddUser("night");
        Open({"night", false, false, false});
        QVERIFY(!window_->Layout().userMenu->menuAction()->isVisible());
        QVERIFY(window_->Layout().userMenu->actions().isEmpty());
    }

    void choosingTheCurrentUserDoesNothing() {
        AddUser("b");
        Open({"", true, false, false});
        TypeIntoMarch();
        // Entry 0 is the user already shown: nothing is asked, the typed change stays and so does
        // the user.
        window_->Layout().userMenu->actions()[0]->trigger();
        QCOMPARE(saveQuestions_, 0);
        QVERIFY(window_->Month().IsModified());
        QCOMPARE(store_->currentUser(), std::string());
    }

    void stoppedSwitchKeepsTheUser() {
        AddUser("b");
        Open({"", true, false, false});
        TypeIntoMarch();
        // With the default Cancel answer, the switch asks once and stops; user, check mark,
        // caption and unsaved change all stay.
        window_->Layout().userMenu->actions()[1]->trigger();
        QCOMPARE(saveQuestions_, 1);
        QCOMPARE(store_->currentUser(), std::string());
        QCOMPARE(CheckedItem(window_->Layout().userMenu), 0);
        QCOMPARE(window_->windowTitle(), U("ネビラ - (ｶﾚﾝﾄ)"));
        QVERIFY(window_->Month().IsModified());
    }

    void switchShowsTheOtherUsersMonthAndSettings() {
        AddUser("b", [](SettingsRecord& r) {
            r.privateNameDisp = true;
            r.privateName = Cp932Literal("山田");
            r.escKeyMin = false;
        });
        SaveMarch("b", " 8:11");
        SaveMarch("", " 9:22");
        {
            SettingsStore defaultUser(Paths(), "");
            std::string error;
            QVERIFY(defaultUser.Load(&error));
            defaultUser.record().escKeyMin = true;
            QVERIFY(defaultUser.Save(&error));
        }
        Open({"", true, false, false});
        TypeIntoMarch();
        QCOMPARE(window_->Month().rows[0].clockIn, std::string(" 9:22"));
        // No lets the switch go on without saving the typed memo.
        saveAnswer_ = QMessageBox::No;
        window_->Layout().userMenu->actions()[1]->trigger();
        QCOMPARE(saveQuestions_, 1);
        QCOMPARE(store_->currentUser(), std::string("b"));
        QCOMPARE(CheckedItem(window_->Layout().userMenu), 1);
        QCOMPARE(window_->windowTitle(), U("ネビラ - 山田"));
        QCOMPARE(window_->Month().year, 2004);
        QCOMPARE(window_->Month().month, 3);
        QCOMPARE(window_->Month().rows[0].clockIn, std::string(" 8:11"));
        // After the switch the record is b's, with escKeyMin false, while startupCopies keeps the
        // default user's true.
        QVERIFY(!store_->record().escKeyMin);
        QVERIFY(store_->startupCopies().escKeyMin);  // Esc still minimises as the start-up user set it
        // And back: the default user's month again, nothing asked when nothing was typed.
        window_->Layout().userMenu->actions()[0]->trigger();
        QCOMPARE(saveQuestions_, 1);
        QCOMPARE(window_->Month().rows[0].clockIn, std::string(" 9:22"));
        QCOMPARE(window_->windowTitle(), U("ネビラ - (ｶﾚﾝﾄ)"));
    }

  private:
    // Members are destroyed in reverse order, so window_ goes before store_ and dataDir_ even
    // without cleanup.
    std::unique_ptr<QTemporaryDir> dataDir_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<MainWindow> window_;
    int saveQuestions_ = 0;
    QMessageBox::StandardButton saveAnswer_ = QMessageBox::Cancel;
};

// QTEST_MAIN supplies main and runs every private slot; the moc include is needed for a Q_OBJECT
// class defined in a .cpp.
QTEST_MAIN(UserSwitchTest)
#include "UserSwitchTest.moc"
