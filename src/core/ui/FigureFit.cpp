#include "core/ui/FigureFit.h"

#include <QAbstractSpinBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>
#include <functional>

namespace zazeri {
namespace {

// QLineEdit keeps this much room on either side of its text, inside the style's contents rect.
constexpr int kLineEditSideMargin = 2;

QStyleOptionFrame LineEditOption(const QLineEdit* box, int width, int height) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = QRect(0, 0, width, height);
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (box->isReadOnly()) option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    return option;
}

// The room a box of this width leaves its text, as QLineEdit paints it.
int TextRoom(const QLineEdit* box, int width, int height) {
    const QStyleOptionFrame option = LineEditOption(box, width, height);
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    return contents.marginsRemoved(box->textMargins()).width() - 2 * kLineEditSideMargin;
}

// The text's advance, and the caret's pixel behind it, which QLineEdit also wants room for.
int TextNeed(const QFontMetricsF& metrics, const QString& text) {
    return int(std::ceil(metrics.horizontalAdvance(text))) + 2;
}

// Runs fit now and again whenever the widget's style or font changes.
class RefitOnChange : public QObject {
  public:
    RefitOnChange(QWidget* widget, std::function<void()> fit) : QObject(widget), fit_(std::move(fit)) {
        widget->installEventFilter(this);
        fit_();
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::StyleChange || type == QEvent::FontChange || type == QEvent::Polish) fit_();
        return false;
    }

  private:
    std::function<void()> fit_;
};

// A label draws its text inside its frame and margins.
int LabelWidthFor(const QLabel* label, const QString& text) {
    const QMargins margins = label->contentsMargins();
    return TextNeed(QFontMetricsF(label->font()), text) + 2 * label->frameWidth() + 2 * label->margin() +
           margins.left() + margins.right();
}

}  // namespace

int LineEditWidthFor(const QLineEdit* box, const QString& text) {
    const int need = TextNeed(QFontMetricsF(box->font()), text);
    const QMargins margins = box->contentsMargins();
    const int height = box->sizeHint().height();
    const QMargins textMargins = box->textMargins();
    const QSize contents(need + 2 * kLineEditSideMargin + textMargins.left() + textMargins.right(), height);
    const QStyleOptionFrame option = LineEditOption(box, contents.width(), height);
    int width = box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, box).width();
    // Styles pad their frames differently from what they take off again for the text: whatever the
    // style's sizes say, the width is the one that leaves the text its room.
    for (int step = 0; step < 4; ++step) {
        const int room = TextRoom(box, width, height);
        if (room >= need) break;
        width += need - room;
    }
    return width + margins.left() + margins.right();
}

void FixFigureWidth(QLineEdit* box, const QString& widest) {
    new RefitOnChange(box, [box, widest] { box->setFixedWidth(LineEditWidthFor(box, widest)); });
}

void FitFigureWidth(QAbstractSpinBox* box) {
    new RefitOnChange(box,
                      [box] { box->setMinimumWidth(box->sizeHint().width() + 2 * kLineEditSideMargin); });
}

void FitFigureWidth(QLineEdit* box, const QString& widest) {
    new RefitOnChange(box, [box, widest] { box->setMinimumWidth(LineEditWidthFor(box, widest)); });
}

void FixFigureWidth(QLabel* label, const QString& widest, int atLeast) {
    new RefitOnChange(label, [label, widest, atLeast] {
        label->setFixedWidth(std::max(atLeast, LabelWidthFor(label, widest)));
    });
}

void FitFigureWidth(QLabel* label, const QString& widest) {
    new RefitOnChange(label, [label, widest] { label->setMinimumWidth(LabelWidthFor(label, widest)); });
}

}  // namespace zazeri
