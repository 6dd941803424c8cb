#include "core/ui/DesktopServices.h"
#include "core/ui/DisplayRoutines.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <numeric>

#include "core/Contrast.h"
#include "core/ui/QtText.h"

namespace zazeri {

QColor ToQColor(WinColour colour, const QPalette& palette) {
    if (!IsSystemColour(colour)) return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
    switch (SystemColourIndex(colour)) {
        case 5:
            return palette.color(QPalette::Base);
        case 8:
            return palette.color(QPalette::Text);
        case 13:
            return palette.color(QPalette::Highlight);
        case 14:
            return palette.color(QPalette::HighlightedText);
        case 15:
            return palette.color(QPalette::Button);
        case 20:
            return palette.color(QPalette::Light);
        default:
            return palette.color(QPalette::Window);
    }
}

WinColour FromQColor(const QColor& colour) {
    return RgbColour(colour.red(), colour.green(), colour.blue());
}

QColor ReadableOn(const QColor& colour, const QColor& background) {
    QColor readable = ToQColor(ReadableColour(FromQColor(colour), FromQColor(background)), {});
    readable.setAlpha(colour.alpha());
    return readable;
}

void SetReadableColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    const QPalette::ColorRole ground = role == QPalette::Text         ? QPalette::Base
                                       : role == QPalette::ButtonText ? QPalette::Button
                                                                      : QPalette::Window;
    QPalette palette = widget->palette();
    palette.setColor(role, ReadableOn(colour, palette.color(ground)));
    widget->setPalette(palette);
}

QColor ReadableInCell(const QColor& colour, const QStyleOptionViewItem& cell) {
    QColor ground = cell.palette.color(QPalette::Base);
    if (cell.state & QStyle::State_Selected)
        ground = cell.palette.color(QPalette::Highlight);
    else if (cell.backgroundBrush.style() != Qt::NoBrush)
        ground = cell.backgroundBrush.color();
    return ReadableOn(colour, ground);
}

namespace {

class ReadableGridLineStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        const int value = QProxyStyle::styleHint(hint, option, widget, data);
        if (hint != SH_Table_GridLineColor || !option) return value;
        const QColor line = QColor::fromRgba(static_cast<QRgb>(value));
        return static_cast<int>(ReadableOn(line, option->palette.color(QPalette::Base)).rgba());
    }
};

}  // namespace

void KeepGridLinesReadable(QTableView* grid) {
    // The grid's own copy of the program's style; its children keep the program's style itself.
    auto* style = new ReadableGridLineStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(grid);
    grid->setStyle(style);
}

void InstallFontSubstitutes() {
    QFont::insertSubstitution(QString::fromUtf8("ＭＳ ゴシック"), "IPAGothic");
    QFont::insertSubstitution(QString::fromUtf8("ＭＳ Ｐゴシック"), "IPAPGothic");
}

namespace {

QFont FontNamed(const QString& family, QFont::StyleHint hint) {
    QFont font(family);
    // 9 points is the 12 pixels the windows were drawn for at the usual 96 dpi; in points the faces follow
    // a desktop that sets a larger font (a higher font dpi) as the rest of its programs do.
    font.setPointSizeF(9);
    if (hint != QFont::AnyStyle) font.setStyleHint(hint);
    return font;
}

// The face a Windows face name lands on here. No such face is installed, so the font database would search
// its fallbacks again for every new font and every script written in it; asked once, the face found is
// named directly from then on.
QString InstalledFamily(const char* windowsName, QFont::StyleHint hint) {
    const QString family = QFontInfo(FontNamed(QString::fromUtf8(windowsName), hint)).family();
    return family.isEmpty() ? QString::fromUtf8(windowsName) : family;
}

}  // namespace

QFont GridFont() {
    static const QString family = InstalledFamily("ＭＳ ゴシック", QFont::TypeWriter);
    return FontNamed(family, QFont::TypeWriter);
}

QFont DialogFont() {
    static const QString family = InstalledFamily("ＭＳ Ｐゴシック", QFont::AnyStyle);
    return FontNamed(family, QFont::AnyStyle);
}

namespace {

int BlankWidth(const QTableView* grid) {
    return QFontMetrics(grid->font()).horizontalAdvance(QChar(' '));
}

int GridLineWidth(const QTableView* grid) {
    return grid->showGrid() ? 1 : 0;
}

// The width the vertical scroll bar takes from the viewport. A style may draw its scroll bars wider than
// the extent it reports for the grid; the grid's scroll area lays out the bar at the bar's own size.
int ScrollBarWidth(const QTableView* grid) {
    return std::max(grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid),
                    grid->verticalScrollBar()->sizeHint().width());
}

void ApplyWidths(QTableView* grid, const std::vector<int>& widths) {
    const int blank = BlankWidth(grid);
    for (int i = 0; i < int(widths.size()); ++i)
        grid->setColumnWidth(i, blank * widths[i] + 4 + GridLineWidth(grid));
}

int ColumnsTotal(const QTableView* grid, int count) {
    int total = 0;
    for (int i = 0; i < count; ++i) total += grid->columnWidth(i);
    return total;
}

// Arranges a grid's columns again each time its viewport is resized, and when it is shown: a size the
// viewport takes while its grid is being shown reaches it without a resize event.
class ColumnKeeper : public QObject {
  public:
    using Arrange = void (*)(QTableView*, const std::vector<int>&);

    ColumnKeeper(QTableView* grid, std::vector<int> widths, Arrange arrange)
        : QObject(grid), grid_(grid), widths_(std::move(widths)), arrange_(arrange) {
        grid->viewport()->installEventFilter(this);
        arrange_(grid_, widths_);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == grid_->viewport() &&
            (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            arrange_(grid_, widths_);
        return false;
    }

  private:
    QTableView* grid_;
    std::vector<int> widths_;
    Arrange arrange_;
};

}  // namespace

void SpreadGridColumns(QTableView* grid, const std::vector<int>& widths) {
    ApplyWidths(grid, widths);
    const int count = int(widths.size());
    const int characters = std::accumulate(widths.begin(), widths.end(), 0);
    const int slack = grid->viewport()->width() - ColumnsTotal(grid, count);
    if (slack <= 0 || characters <= 0) return;
    int given = 0;
    for (int i = 0; i < count; ++i) {
        // The last column takes what the rounding leaves, so the columns end at the edge.
        const int extra = i == count - 1 ? slack - given : slack * widths[i] / characters;
        grid->setColumnWidth(i, grid->columnWidth(i) + extra);
        given += extra;
    }
}

void KeepGridColumnsSpread(QTableView* grid, const std::vector<int>& widths) {
    new ColumnKeeper(grid, widths, SpreadGridColumns);
}

QSize SizeGridToColumns(QTableView* grid, int visibleRows, const std::vector<int>& widths,
                        bool withScrollBar) {
    ApplyWidths(grid, widths);
    // QTableView's column widths include the grid line.
    const int width = 2 * grid->frameWidth() + ColumnsTotal(grid, int(widths.size())) +
                      (withScrollBar ? ScrollBarWidth(grid) : 0);
    const int rowHeight = QFontMetrics(grid->font()).height() + 2 + GridLineWidth(grid);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->verticalHeader()->setMinimumSectionSize(rowHeight);
    // Grids are sized before their window is first shown, when no child counts as visible yet.
    const bool withHeader = !grid->horizontalHeader()->isHidden();
    const int header = withHeader ? rowHeight : 0;
    if (withHeader) grid->horizontalHeader()->setFixedHeight(rowHeight);
    return QSize(width, 2 * grid->frameWidth() + header + rowHeight * visibleRows);
}

void FitGridColumns(QTableView* grid, const std::vector<int>& widths) {
    ApplyWidths(grid, widths);
    const int last = int(widths.size()) - 1;
    // The last column ends at the viewport's edge, also when that makes it narrower than its width: columns
    // reaching past the edge would give a grid without a horizontal scroll bar something to scroll to, and
    // the cursor put on a cell of the last column would scroll the first one out of view.
    const int narrowest = BlankWidth(grid) + 4 + GridLineWidth(grid);
    grid->setColumnWidth(last, std::max(grid->viewport()->width() - ColumnsTotal(grid, last), narrowest));
    grid->horizontalScrollBar()->setValue(0);
}

void KeepGridColumnsFitted(QTableView* grid, const std::vector<int>& widths) {
    new ColumnKeeper(grid, widths, FitGridColumns);
}

void PrepareCellEditor(QLineEdit* editor, bool textColumn, bool imeAutoMode) {
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    editor->setAttribute(Qt::WA_InputMethodEnabled, textColumn || !imeAutoMode);
    editor->setInputMethodHints(textColumn ? Qt::ImhNone : Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
}

void SelectClickedCell(QTableView* grid, QMouseEvent* event) {
    if (event->button() != Qt::RightButton) return;
    const QModelIndex index = grid->indexAt(event->position().toPoint());
    if (!index.isValid() || grid->selectionModel()->isSelected(index)) return;
    const auto flags = grid->selectionBehavior() == QAbstractItemView::SelectRows
                           ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                           : QItemSelectionModel::ClearAndSelect;
    grid->selectionModel()->setCurrentIndex(index, flags);
}

bool PickColour(QWidget* parent, WinColour& slot, bool choose) {
    if (!choose) {
        const bool changed = slot != 0;
        slot = 0;
        return changed;
    }
    const QColor chosen = Desktop().ChooseColour(parent, ToQColor(slot, parent->palette()));
    if (!chosen.isValid()) return false;
    slot = FromQColor(chosen);
    return true;
}

QString FontCaption(const QString& name, int pointSize) {
    return name + "  " + QString::number(pointSize) + QString::fromUtf8("ﾎﾟｲﾝﾄ");
}

void FontCaption(QLineEdit* box, const QString& name, int pointSize, int style) {
    box->setText(FontCaption(name, pointSize));
    // The box keeps its own height; only face and style show the font.
    QFont font = StyledFont(name, box->font().pointSize(), style);
    box->setFont(font);
}

QFont StyledFont(const QString& name, int pointSize, int style) {
    QFont font(name);
    if (pointSize > 0) font.setPointSize(pointSize);
    font.setBold(style & kFontBold);
    font.setItalic(style & kFontItalic);
    font.setUnderline(style & kFontUnderline);
    font.setStrikeOut(style & kFontStrikeOut);
    return font;
}

int FontStyleBits(const QFont& font) {
    return (font.bold() ? kFontBold : 0) | (font.italic() ? kFontItalic : 0) |
           (font.underline() ? kFontUnderline : 0) | (font.strikeOut() ? kFontStrikeOut : 0);
}

QRect PrimaryScreenRect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect(0, 0, 1024, 768);
}

bool WindowPositionsKnown() {
    return WindowPositionsKnown(QGuiApplication::platformName());
}

bool WindowPositionsKnown(const QString& platformName) {
    return !platformName.startsWith(QStringLiteral("wayland"));
}

QRect WorkArea(const QWidget* widget) {
    const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    if (!screen) return QRect(0, 0, 1024, 768);
    const QRect available = screen->availableGeometry();
    return available.isValid() ? available : screen->geometry();
}

}  // namespace zazeri
