#pragma once
// A page of the settings dialog, and the entry boxes the pages share.

#include <QRect>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/SettingsRecord.h"
#include "register/SettingRanges.h"

class QCheckBox;
class QGroupBox;
class QComboBox;
class QLineEdit;

namespace zazeri {

class SettingPage : public QWidget {
    Q_OBJECT

  public:
    using QWidget::QWidget;

    // Every control from the settings in memory, then the page's dependency rules once, so that enabled
    // states match the values.
    virtual void Fill(const SettingsRecord& record) = 0;
    // Every control back into the record. Time texts go in as the boxes hold them: the dialog normalises
    // the time pairs afterwards.
    virtual void Store(SettingsRecord& record) const = 0;

  signals:
    // Esc taken by a control of the page itself (a grid, a dialog the page opens), not by the dialog: the
    // dialog passes it on as its own.
    void escapePressed();
};

// A single-line box of a settings page: right-aligned, in the fixed-pitch grid font, with its hint shown;
// entering it selects its whole text.
QLineEdit* SettingBox(QWidget* parent, const char* name, const char* hint);
// A drop-down list of a settings page (no typing, up to 10 entries shown) with the items (UTF-8) and hint.
QComboBox* SettingChoice(QWidget* parent, const char* name, ChoiceList items, const char* hint);
QComboBox* SettingChoice(QWidget* parent, const char* name, std::initializer_list<const char*> items,
                         const char* hint);
// A titled group of a settings page at its place in the page.
QGroupBox* SettingGroup(QWidget* parent, const char* name, const char* title, QRect geometry);
// A check box of a settings page with its caption and hint (UTF-8).
QCheckBox* SettingCheck(QWidget* parent, const char* name, const char* caption, const char* hint);
// The box a check box switches on, named for a screen reader by the check box's caption.
QLineEdit* NamedAfter(QLineEdit* box, const QCheckBox* check);
// Leaving the box rewrites its text by rule (CP932 in and out), as the box's own check on leaving.
void RewriteOnLeaving(QLineEdit* box, std::function<std::string(std::string_view)> rule);
// Entering the box rewrites its text by rule before its whole text is selected.
void RewriteOnEntering(QLineEdit* box, std::function<std::string(std::string_view)> rule);
}  // namespace zazeri
