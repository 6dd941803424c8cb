#include "settingsdialog/ui/SettingPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"

namespace zazeri {
namespace {

// Selects a box's text once the focus has arrived (a click would otherwise place the caret afterwards).
class SelectAllFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(object))
                QTimer::singleShot(0, box, &QLineEdit::selectAll);
        return false;
    }
};

// Rewrites a box's text by its rule when the focus leaves it.
class LeavingFilter : public QObject {
  public:
    LeavingFilter(QLineEdit* box, std::function<std::string(std::string_view)> rule)
        : QObject(box), rule_(std::move(rule)) {}

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            if (auto* box = qobject_cast<QLineEdit*>(object))
                box->setText(FromCp932(rule_(ToCp932(box->text()))));
        return false;
    }

  private:
    std::function<std::string(std::string_view)> rule_;
};

}  // namespace

void RewriteOnLeaving(QLineEdit* box, std::function<std::string(std::string_view)> rule) {
    box->installEventFilter(new LeavingFilter(box, std::move(rule)));
}

void SelectAllOnEntry(QLineEdit* box) {
    box->installEventFilter(new SelectAllFilter(box));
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
    auto* choice = new QComboBox(parent);
    choice->setObjectName(QString::fromLatin1(name));
    for (const char* item : items) choice->addItem(QString::fromUtf8(item));
    choice->setMaxVisibleItems(10);
    choice->setToolTip(QString::fromUtf8(hint));
    return choice;
}

QCheckBox* SettingCheck(QWidget* parent, const char* name, const char* caption, const char* hint) {
    auto* check = new QCheckBox(QString::fromUtf8(caption), parent);
    check->setObjectName(QString::fromLatin1(name));
    check->setToolTip(QString::fromUtf8(hint));
    return check;
}

}  // namespace zazeri
