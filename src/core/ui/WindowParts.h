#pragma once
// Pieces the secondary windows share: a button with its hint, today's date, and the CSV export command
// (save dialog on SaveInitialDir, the chosen folder remembered, the file written whole).

#include <QString>
#include <functional>
#include <string>

#include "core/CalendarDate.h"

class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;

namespace zazeri {

class SettingsStore;

// A push button that Enter does not press, named and with its hint (UTF-8 texts).
QPushButton* HintButton(QWidget* parent, const char* caption, const char* name, const char* hint);

// The four items 切り取り(&T), コピー(&C), 貼り付け(&P), 元に戻す(&U): the cut, copy, paste and undo of the
// cell editor that editor() gives (nothing when it gives none), as that editor's own Ctrl+X, C, V and Z do.
void AddEditorItems(QMenu* menu, const std::function<QLineEdit*()>& editor);

// Today's calendar date on this machine.
CalendarDate TodayDate();

// Proposes proposedName (CP932) in SaveInitialDir; askPath replaces the save dialog when set (it returns the
// chosen UTF-8 path, empty when cancelled). The chosen folder becomes SaveInitialDir and the settings are
// saved; then the bytes of text() are written. Failures are shown in an error box.
void ExportCsvFile(QWidget* parent, SettingsStore& store, const std::string& proposedName,
                   const std::function<QString(const QString&)>& askPath,
                   const std::function<std::string()>& text);

// The window's stored position (kept on the screen) and, with withSize, its stored size, under the
// window's class name; and the storing of both.
void RestoreWindowPlacement(QWidget* window, const SettingsStore& store, const char* className,
                            bool withSize);
void SaveWindowPlacement(const QWidget* window, SettingsStore& store, const char* className, bool withSize);

}  // namespace zazeri
