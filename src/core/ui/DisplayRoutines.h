#pragma once
// Layout helpers shared by the windows: grid sizing in blank widths, right-click selection, the colour
// choice, font captions and the usable screen extent.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

#include "core/WinColour.h"

class QLineEdit;
class QTableView;
class QWidget;
class QMouseEvent;
class QStyleOptionViewItem;

namespace zazeri {

// The stored font names of the Windows program are kept as they are stored and shown with the IPA fonts.
void InstallFontSubstitutes();
// The fixed-pitch grid font of the windows: the face "ＭＳ ゴシック" is shown with, 12 px.
QFont GridFont();
// The font of the dialogs: the face "ＭＳ Ｐゴシック" is shown with, 12 px.
QFont DialogFont();

// The column widths of SizeGridToColumns, each widened in proportion to its characters so that together
// they fill the grid's visible width (inside a scroll bar when one shows); and the same again whenever that
// width changes, as when the grid is resized or its scroll bar shows or hides.
void SpreadGridColumns(QTableView* grid, const std::vector<int>& widths);
void KeepGridColumnsSpread(QTableView* grid, const std::vector<int>& widths);

// Column widths from character counts (blank width × characters + 4) and the default row height
// (font height + 2). Returns the grid's total size for the given visible rows: the columns, the frame and,
// withScrollBar, the vertical scroll bar.
QSize SizeGridToColumns(QTableView* grid, int visibleRows, const std::vector<int>& widths,
                        bool withScrollBar);
// The same widths again, the last column made as wide as what the others leave of the grid's viewport (the
// grid less its frame and, while it shows, its vertical scroll bar), and the grid scrolled back to its first
// column: the columns end at the viewport's edge, so the grid never scrolls sideways.
void FitGridColumns(QTableView* grid, const std::vector<int>& widths);
// FitGridColumns now and whenever the grid's viewport changes its width: the window resized, the vertical
// scroll bar shown or hidden as rows come and go or the grid's height changes.
void KeepGridColumnsFitted(QTableView* grid, const std::vector<int>& widths);
// A grid's cell editor: the right button reaches the grid, whose own menu for the cell replaces the editor's
// (its editing items act on this editor); with imeAutoMode the input method is on only in text columns.
void PrepareCellEditor(QLineEdit* editor, bool textColumn, bool imeAutoMode);
// On a right button press outside the selection, the selection moves to the pressed cell.
void SelectClickedCell(QTableView* grid, QMouseEvent* event);

// Fixed colours drawn on what a desktop theme gives (ReadableColour of the engine): colour as it reads on
// background.
QColor ReadableOn(const QColor& colour, const QColor& background);
// The widget's palette role set to colour as it reads on the role's ground: Text on Base, WindowText on
// Window, ButtonText on Button.
void SetReadableColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
// colour as it reads on the ground a grid cell is painted on: the highlight when selected, else the cell's
// own background or the grid's base.
QColor ReadableInCell(const QColor& colour, const QStyleOptionViewItem& cell);
// The grid lines of a table in its style's colour, drawn lighter or darker where they would vanish into
// the grid's base (dark themes draw them barely apart from it).
void KeepGridLinesReadable(QTableView* grid);

// With choose, a colour dialog on slot; a confirmed colour is stored. Without it the slot becomes 0.
// Returns true when the slot changed.
bool PickColour(QWidget* parent, WinColour& slot, bool choose);

// "ＭＳ ゴシック  12ﾎﾟｲﾝﾄ"
QString FontCaption(const QString& name, int pointSize);
// The same caption in the box, written in that face, size and style.
void FontCaption(QLineEdit* box, const QString& name, int pointSize, int style);

// Style bits as the settings store them: 1 bold, 2 italic, 4 underline, 8 strike-out.
enum FontStyleBit : int { kFontBold = 1, kFontItalic = 2, kFontUnderline = 4, kFontStrikeOut = 8 };
QFont StyledFont(const QString& name, int pointSize, int style);
int FontStyleBits(const QFont& font);

// The area restored windows are kept inside: the whole virtual desktop.
QRect PrimaryScreenRect();
// Whether the window system tells a program where its windows are. A Wayland client is never told: what
// it reads there is not where the window is, and storing it would misplace the window on the next start
// under X11.
bool WindowPositionsKnown();
bool WindowPositionsKnown(const QString& platformName);
// The work area of the screen the widget is on (the screen size when it cannot be read).
QRect WorkArea(const QWidget* widget);

}  // namespace zazeri
