/*
 * Attaches a text rule to an entry box through an event filter owned by the box. The filter waits
 * for one kind of focus event, passes the box's text to the rule in CP932, and writes back the
 * result. Focus moving to a popup or to another window is ignored.
 */
#include "settingsdialog/ui/BoxRules.h"

#include <QFocusEvent>
#include <QLineEdit>

#include "core/ui/QtText.h"

namespace zazeri {
namespace {

class BoxRuleFilter : public QObject {
  public:
    // Parented to the box, so Qt deletes the filter along with the box.
    BoxRuleFilter(QLineEdit* box, QEvent::Type type, BoxRule rule)
        : QObject(box), type_(type), rule_(std::move(rule)) {}

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != type_) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A context menu or a switch to another window does not count as entering or leaving the
        // box.
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
        auto* box = static_cast<QLineEdit*>(object);
        const QString text = FromCp932(rule_(ToCp932(box->text())));
        // The text is set only when the rule changed it, so an unchanged box keeps its cursor and
        // emits no textChanged.
        if (text != box->text()) box->setText(text);
        // Returns false so the box still handles the focus event itself.
        return false;
    }

  private:
    QEvent::Type type_;
    BoxRule rule_;
};

}  // namespace

void RuleOnEntry(QLineEdit* box, BoxRule rule) {
    box->installEventFilter(new BoxRuleFilter(box, QEvent::FocusIn, std::move(rule)));
}

void RuleOnLeave(QLineEdit* box, BoxRule rule) {
    box->installEventFilter(new BoxRuleFilter(box, QEvent::FocusOut, std::move(rule)));
}

}  // namespace zazeri
