#pragma once
// Pieces the secondary windows share: a button with its hint, today's date, and the CSV export command
// (save dialog on SaveInitialDir, the chosen folder remembered, the file written whole).

#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "core/CalendarDate.h"
#include "core/SettingsStore.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;

namespace zazeri {

struct WindowPosition;

// A label (UTF-8 text) that names the field beside it: a screen reader names the field by it, and its
// "&" key moves to the field.
QLabel* FieldLabel(QWidget* parent, const char* text, QWidget* field);
QLabel* FieldLabel(QWidget* parent, const QString& text, QWidget* field);

// A push button that Enter does not press, named and with its hint (UTF-8 texts).
QPushButton* HintButton(QWidget* parent, const char* caption, const char* name, const char* hint);

// The four items 切り取り(&T), コピー(&C), 貼り付け(&P), 元に戻す(&U): the cut, copy, paste and undo of the
// cell editor that editor() gives (nothing when it gives none), as that editor's own Ctrl+X, C, V and Z do.
void AddEditorItems(QMenu* menu, const std::function<QLineEdit*()>& editor);

// The hidden "Esc" button of a window: Esc runs escAction (the main window's Esc action, when set) and never
// closes the window. True when the key was Esc and is taken.
bool EscButton(const QKeyEvent* event, const std::function<void()>& escAction);

// Entering the box (by Tab or click) selects its whole text.
void SelectAllOnEntry(QLineEdit* box);

// The size limits of a resizable window, client sizes: it can be made no smaller than minimum and no larger
// than maximum, both held inside the work area of its screen. Maximising gives the largest size and keeps the
// window's left and top edge, unless the window would then reach past the right or bottom edge of the work
// area, when it is moved back inside. Called again whenever the limits change.
void LimitWindowSize(QWidget* window, const QSize& minimum, const QSize& maximum);

// What the data files' reads and saves had to tell since last asked (a damaged file, one kept aside before a
// save replaced it), one line each; empty when nothing.
QString DataFileNoticesText();

// Today's calendar date on this machine.
CalendarDate TodayDate();

// Proposes proposedName (CP932) in SaveInitialDir; askPath replaces the save dialog when set (it returns the
// chosen UTF-8 path, empty when cancelled). The chosen folder becomes SaveInitialDir and the settings are
// saved; then the bytes of text() are written. Failures are shown in an error box.
void ExportCsvFile(QWidget* parent, SettingsStore& store, const std::string& proposedName,
                   const std::function<std::string()>& text);

// The window's stored position (kept wholly on a screen) and, with withSize, its stored size, under the
// window's class name; and the storing of both.
void RestoreWindowPlacement(QWidget* window, const SettingsStore& store, const char* className,
                            bool withSize);
void SaveWindowPlacement(const QWidget* window, SettingsStore& store, const char* className, bool withSize);
// What SaveWindowPlacement stores: where the window is, and its size with withSize (else the stored size).
// Where the window system does not tell positions, the stored position stays as it was.
StoredPlacement PlacementToStore(const QWidget* window, const SettingsStore& store, const char* className,
                                 bool withSize);
// A window's position as stored, when the window system tells positions (none on Wayland).
std::optional<WindowPosition> ReportedPosition(const QPoint& position);
// Moves the window, at its present size, to the stored position (centred when none is stored), then by the
// least that brings it, frame and all, wholly onto a screen.
void MoveToStoredPosition(QWidget* window, const StoredPlacement& stored);

}  // namespace zazeri
