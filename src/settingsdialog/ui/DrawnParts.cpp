#include "settingsdialog/ui/DrawnParts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <vector>

namespace zazeri {
namespace {

// Where a part of a page was drawn, and whether it was drawn across the page.
constexpr char kDrawnAt[] = "drawnAt";
constexpr char kDrawnAcross[] = "drawnAcross";
constexpr char kDrawnGrows[] = "drawnGrows";
constexpr int kPageMargin = 8;
constexpr int kPartSpacing = 8;
constexpr int kHalfPage = 215;
constexpr int kAcrossPage = 300;  // a part drawn wider than this spans both columns

// A group that asks for at least the size it was drawn at: in the style and font it was drawn for, the page
// looks as drawn; where its contents need more, it takes more.
class SizedAsDrawn : public QGroupBox {
  public:
    SizedAsDrawn(const QString& title, QSize drawn, QWidget* parent)
        : QGroupBox(title, parent), drawn_(drawn) {}
    QSize minimumSizeHint() const override { return QGroupBox::minimumSizeHint().expandedTo(drawn_); }
    QSize sizeHint() const override { return QGroupBox::sizeHint().expandedTo(drawn_); }

  private:
    QSize drawn_;
};

}  // namespace

QGroupBox* DrawnGroup(QWidget* parent, const QString& title, QRect geometry) {
    auto* group = new SizedAsDrawn(title, geometry.size(), parent);
    PlaceAsDrawn(group, geometry.topLeft(), geometry.width() > kAcrossPage);
    return group;
}

void PlaceAsDrawn(QWidget* part, QPoint drawnAt, bool across) {
    part->setProperty(kDrawnAt, drawnAt);
    if (across) part->setProperty(kDrawnAcross, true);
}

void LetGrow(QWidget* part) {
    part->setProperty(kDrawnGrows, true);
}

void ArrangeAsDrawn(QWidget* page) {
    std::vector<QWidget*> parts;
    for (QWidget* part : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (part->property(kDrawnAt).isValid()) parts.push_back(part);
    const auto drawnAt = [](const QWidget* part) { return part->property(kDrawnAt).toPoint(); };
    const auto grows = [](const QWidget* part) { return part->property(kDrawnGrows).toBool(); };
    std::stable_sort(parts.begin(), parts.end(),
                     [&](const QWidget* a, const QWidget* b) { return drawnAt(a).y() < drawnAt(b).y(); });
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    pageLayout->setSpacing(kPartSpacing);
    // Parts drawn across the page stand alone; those between them stand in two columns, each part in the
    // column its left edge was drawn in, top to bottom. The page's spare height goes to a part that grows,
    // else it stays below the parts.
    std::array<QVBoxLayout*, 2> columns{};
    std::array<bool, 2> columnGrows{};
    const auto closeColumns = [&] {
        for (int c = 0; c < 2; ++c)
            if (columns[c] && !columnGrows[c]) columns[c]->addStretch();
        columns = {};
        columnGrows = {};
    };
    bool anyGrows = false;
    for (QWidget* part : parts) {
        if (part->property(kDrawnAcross).toBool()) {
            closeColumns();
            pageLayout->addWidget(part);
            continue;
        }
        if (!columns[0]) {
            auto* band = new QHBoxLayout;
            band->setSpacing(kPartSpacing + 3);
            for (QVBoxLayout*& column : columns) {
                column = new QVBoxLayout;
                column->setSpacing(kPartSpacing);
                band->addLayout(column);
            }
            band->addStretch();
            pageLayout->addLayout(band);
        }
        const int c = drawnAt(part).x() < kHalfPage / 2 ? 0 : 1;
        columns[c]->addWidget(part, grows(part) ? 1 : 0);
        if (grows(part)) {
            columnGrows[c] = true;
            anyGrows = true;
            pageLayout->setStretchFactor(pageLayout->itemAt(pageLayout->count() - 1)->layout(), 1);
        }
    }
    closeColumns();
    if (!anyGrows) pageLayout->addStretch();
}

}  // namespace zazeri
