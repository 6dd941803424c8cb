// The desktop of a test: installed for its lifetime, it answers every question, message and dialog the
// test scripts, and does the real thing for the rest.
#pragma once

#include <QDialog>
#include <functional>
#include <map>

#include "core/ui/DesktopServices.h"

namespace zazeri::testing {

// Each override below returns the matching scripted function's answer when that member is set and
// never reaches the base class then; when it is empty, the call goes on to DesktopServices
// unchanged.
class ScriptedDesktop : public DesktopServices {
  public:
    // Installation is tied to this object's address, which is also why copying is deleted below.
    ScriptedDesktop() { InstallDesktop(this); }
    ~ScriptedDesktop() override {
        // Only uninstalls while still the installed desktop, so a desktop installed after this one
        // stays in place when this one is destroyed.
        if (&Desktop() == this) InstallDesktop(nullptr);
    }
    ScriptedDesktop(const ScriptedDesktop&) = delete;
    ScriptedDesktop& operator=(const ScriptedDesktop&) = delete;

    // An empty function means the real behaviour; a test sets only the ones it scripts.
    std::function<QMessageBox::StandardButton()> askSave;
    std::function<FileChoice(const QString& text)> askFileChanged;
    std::function<QString(const QString& proposedPath)> askCsvPath;
    std::function<QMessageBox::StandardButton(const QString& caption, const QString& text)> ask;
    std::function<void(QMessageBox::Icon icon, const QString& caption, const QString& text)> message;
    std::function<void(QMessageBox::Icon icon, const QString& caption, const QString& text)> notice;
    std::function<QColor(const QColor& initial)> chooseColour;
    std::function<bool(const QString& program, const QStringList& arguments)> startProcess;
    std::function<bool(const QUrl& url)> openUrl;
    std::function<bool()> trayAvailable;
    std::function<Qt::KeyboardModifiers()> heldModifiers;

    // Back to doing the real thing for everything, on the system's clock, as a new program starts.
    void Reset() {
        // Assigning a fresh base copies only the DesktopServices part, so the scripted functions
        // are cleared one by one below; the object stays installed because its address does not
        // change.
        static_cast<DesktopServices&>(*this) = DesktopServices();
        askSave = {};
        askFileChanged = {};
        askCsvPath = {};
        ask = {};
        message = {};
        notice = {};
        chooseColour = {};
        startProcess = {};
        openUrl = {};
        trayAvailable = {};
        heldModifiers = {};
        answers_.clear();
    }

    // Dialogs of type Dialog are answered by answer instead of being run.
    template <typename Dialog>
    void Answer(std::function<int(Dialog&)> answer) {
        // Keyed by Dialog's own meta object, while Exec looks up the running dialog's most-derived
        // one: a subclass of Dialog is not matched, and a second Answer for the same type replaces
        // the first.
        answers_[&Dialog::staticMetaObject] = [answer](QDialog& dialog) {
            // The cast follows from the lookup, which only matches when the dialog's most-derived
            // type is Dialog.
            return answer(static_cast<Dialog&>(dialog));
        };
    }

    QMessageBox::StandardButton AskSave(QWidget* parent) override {
        return askSave ? askSave() : DesktopServices::AskSave(parent);
    }
    FileChoice AskFileChanged(QWidget* parent, const QString& text) override {
        return askFileChanged ? askFileChanged(text) : DesktopServices::AskFileChanged(parent, text);
    }
    QString AskCsvPath(QWidget* parent, const QString& proposedPath) override {
        return askCsvPath ? askCsvPath(proposedPath) : DesktopServices::AskCsvPath(parent, proposedPath);
    }
    QMessageBox::StandardButton Ask(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                    const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton,
                                    QMessageBox::StandardButton atSessionEnd) override {
        // The script sees only caption and text, not the icon, the buttons offered or the default.
        return ask ? ask(caption, text)
                   : DesktopServices::Ask(parent, icon, caption, text, buttons, defaultButton, atSessionEnd);
    }
    void Message(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                 const QString& text) override {
        // Both branches are void, which the conditional operator allows.
        message ? message(icon, caption, text) : DesktopServices::Message(parent, icon, caption, text);
    }
    void Notice(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                const QString& text) override {
        notice ? notice(icon, caption, text) : DesktopServices::Notice(parent, icon, caption, text);
    }
    int Exec(QDialog& dialog) override {
        const auto answer = answers_.find(dialog.metaObject());
        // A dialog type without an answer runs through the base Exec.
        return answer != answers_.end() ? answer->second(dialog) : DesktopServices::Exec(dialog);
    }
    QColor ChooseColour(QWidget* parent, const QColor& initial) override {
        return chooseColour ? chooseColour(initial) : DesktopServices::ChooseColour(parent, initial);
    }
    bool StartProcess(const QString& program, const QStringList& arguments) override {
        return startProcess ? startProcess(program, arguments)
                            : DesktopServices::StartProcess(program, arguments);
    }
    bool OpenUrl(const QUrl& url) override { return openUrl ? openUrl(url) : DesktopServices::OpenUrl(url); }
    bool TrayAvailable() override {
        return trayAvailable ? trayAvailable() : DesktopServices::TrayAvailable();
    }
    Qt::KeyboardModifiers HeldModifiers() override {
        return heldModifiers ? heldModifiers() : DesktopServices::HeldModifiers();
    }

  private:
    // Filled by Answer, emptied by Reset; read only by Exec.
    std::map<const QMetaObject*, std::function<int(QDialog&)>> answers_;
};

}  // namespace zazeri::testing
