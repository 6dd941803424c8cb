// Several users in one installation: the caption that names whose register is shown, the user menu of
// multi-user mode and the switch between users. Each test has its own settings and data folders.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include "core/Cp932.h"
#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "mainwindow/ui/ZazeriMain.h"

using namespace zazeri;

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

}  // namespace

class UserSwitchTest : public QObject {
    Q_OBJECT

  private:
    StorePaths Paths() const {
        StorePaths paths = StorePathsFromEnvironment(dataDir_->filePath("data").toStdString());
        paths.configDir = dataDir_->filePath("config").toStdString();
        return paths;
    }

    // A user with a settings key (first-run values, changed by edit) and a data folder.
    void AddUser(const char* utf8Name, const std::function<void(SettingsRecord&)>& edit = {}) {
        SettingsStore store(Paths(), Cp932Literal(utf8Name));
        std::string error;
        QVERIFY(store.Load(&error));
        if (edit) {
            edit(store.record());
            QVERIFY(store.Save(&error));
        }
        QVERIFY(EnsureUserDataFolder(Paths(), Cp932Literal(utf8Name), &error));
    }

    // The window as the program starts it for the command line's user.
    void Open(const CommandLine& line) {
        window_.reset();
        std::string user;
        if (!line.user.empty()) QVERIFY(CheckUserName(line.user, &user, nullptr));
        store_ = std::make_unique<SettingsStore>(Paths(), user);
        std::string error;
        QVERIFY(store_->Load(&error));
        window_ = std::make_unique<TZazeriMain>();
        window_->now = [] { return QDateTime(QDate(2004, 3, 10), QTime(12, 0)); };
        window_->askSave = [this] {
            ++saveQuestions_;
            return saveAnswer_;
        };
        window_->SetStartup(line);
        QVERIFY(window_->AttachStore(store_.get(), &error));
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

  private:
    std::unique_ptr<QTemporaryDir> dataDir_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<TZazeriMain> window_;
    int saveQuestions_ = 0;
    QMessageBox::StandardButton saveAnswer_ = QMessageBox::Cancel;
};

QTEST_MAIN(UserSwitchTest)
#include "UserSwitchTest.moc"
