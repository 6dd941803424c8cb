/*
 * Builds the entry boxes, drop-down lists, titled groups and check boxes that the settings pages
 * share, each with its object name and hint, and attaches text-rewriting rules to boxes.
 * RewriteOnLeaving and RewriteOnEntering each install a filter owned by the box. On the matching
 * focus event, the filter converts the box's text to CP932, runs the rule on it, and converts the
 * result back. The box's text is replaced only when the result differs. The filter never consumes
 * the event, so the box's own focus handling still follows.
 */
#include "settingsdialog/ui/SettingPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>

#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "core/ui/WindowParts.h"
#include "settingsdialog/ui/DrawnParts.h"

namespace zazeri {
namespace {

// Rewrites a box's text by its rule when the focus enters or leaves it. A context menu of the box or
// another window taking the focus neither enters nor leaves it.
class RewriteFilter : public QObject {
  public:
    // Parenting to the box ties the filter's lifetime to the box; type_ is FocusIn or FocusOut and
    // decides which focus change triggers the rule.
    RewriteFilter(QLineEdit* box, QEvent::Type type, std::function<std::string(std::string_view)> rule)
        : QObject(box), type_(type), rule_(std::move(rule)) {}

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // Only the focus type is checked here, so every other event of the box passes straight
        // through.
        if (event->type() != type_) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A popup such as the box's context menu, or another window becoming active, would
        // otherwise rewrite a half-typed text the user is still working on.
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
        if (auto* box = qobject_cast<QLineEdit*>(object)) {
            const QString text = FromCp932(rule_(ToCp932(box->text())));
            // A rule that leaves the text as it is causes no setText, so the box keeps its cursor,
            // selection and undo history.
            if (text != box->text()) box->setText(text);
        }
        // The filter always returns false, even after rewriting: the box still sees the focus
        // event.
        return false;
    }

  private:
    QEvent::Type type_;
    std::function<std::string(std::string_view)> rule_;
};

}  // namespace

void RewriteOnLeaving(QLineEdit* box, std::function<std::string(std::string_view)> rule) {
    box->installEventFilter(new RewriteFilter(box, QEvent::FocusOut, std::move(rule)));
}

void RewriteOnEntering(QLineEdit* box, std::function<std::string(std::string_view)> rule) {
    box->installEventFilter(new RewriteFilter(box, QEvent::FocusIn, std::move(rule)));
}

QLineEdit* NamedAfter(QLineEdit* box, const QCheckBox* check) {
    // The caption's '&' mnemonic markers are dropped from the spoken name, so a caption of "&Pay"
    // gives the name "Pay".
    box->setAccessibleName(QString(check->text()).remove('&'));
    return box;
}

QLineEdit* SettingBox(QWidget* parent, const char* name, const char* hint) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFont(GridFont());
    box->setToolTip(QString::fromUtf8(hint));
    SelectAllOnEntry(box);
    return box;
}

QComboBox* SettingChoice(QWidget* parent, const char* name, std::initializer_list<const char*> items,
                         const char* hint) {
    // The list's items are passed on by their start and count to the ChoiceList overload, which
    // builds the list.
    return SettingChoice(parent, name, ChoiceList(items.begin(), items.size()), hint);
}

QComboBox* SettingChoice(QWidget* parent, const char* name, ChoiceList items, const char* hint) {
    auto* choice = new QComboBox(parent);
    choice->setObjectName(QString::fromLatin1(name));
    for (const char* item : items) choice->addItem(QString::fromUtf8(item));
    // The popup shows 10 entries at a time; longer lists scroll.
    choice->setMaxVisibleItems(10);
    choice->setToolTip(QString::fromUtf8(hint));
    return choice;
}

QGroupBox* SettingGroup(QWidget* parent, const char* name, const char* title, QRect geometry) {
    QGroupBox* group = DrawnGroup(parent, QString::fromUtf8(title), geometry);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

QCheckBox* SettingCheck(QWidget* parent, const char* name, const char* caption, const char* hint) {
    auto* check = new QCheckBox(QString::fromUtf8(caption), parent);
    check->setObjectName(QString::fromLatin1(name));
    check->setToolTip(QString::fromUtf8(hint));
    return check;
}

}  // namespace zazeri
