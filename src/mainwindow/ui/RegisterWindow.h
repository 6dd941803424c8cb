#pragma once
// The month window as the parts that run beside it (the start and end of a run, the tray) reach it.

#include <QMessageBox>
#include <string>

#include "core/RegisterMonth.h"

namespace zazeri {

class SettingsStore;

class RegisterWindow {
  public:
    virtual SettingsStore* Store() const = 0;
    // Shows the register month read from its file, whatever was typed into the month shown; false and
    // the message in error (not shown) when the file cannot be read.
    virtual bool ShowMonthFromFile(YearMonth month, std::string* error) = 0;
    // The month shown saved as 保存 saves it; false (and said) when it could not be written.
    virtual bool SaveMonthShown() = 0;
    // What was typed, saved without a question; false when it could not be written.
    virtual bool SaveTypingUnasked() = 0;
    // After the month was written beside the window: shown, and error said when ok is false.
    virtual void MonthWritten(bool ok, const std::string& error) = 0;
    // A message for the user, in a box or, when nobody can wait for one, where it can be read later.
    virtual void ShowMessage(QMessageBox::Icon icon, const QString& caption, const QString& text) = 0;
    virtual void ShowError(const std::string& cp932Message) = 0;
    // The window has closed for good.
    virtual bool IsClosed() const = 0;
    // The window closes the way the user closes it (which records the clock-out).
    virtual void CloseForShutdown() = 0;
    // The clock-out is recorded and the program is to end without the window's closing.
    virtual void EndWithoutClosing() = 0;

  protected:
    ~RegisterWindow() = default;
};

}  // namespace zazeri
