/*
 * Draws each day cell from the CellStyle that DecideCellStyle picks for its day, column,
 * selection, focus and short-rest state, and gives editable cells a frameless QLineEdit.
 * createEditor makes the editor and, in the memo column, trims typed text so its CP932 form fits
 * the model's memo limit. setEditorData copies the cell's text, spoken name and colours into the
 * editor, and setModelData writes the text back and then shows what the model actually stored. Key
 * presses and double clicks inside the editor reach the grid first, through eventFilter.
 */
#include "mainwindow/ui/DayGridDelegate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "mainwindow/ui/DayGrid.h"
#include "mainwindow/ui/DayGridModel.h"

namespace zazeri {

DayGridDelegate::DayGridDelegate(DayGrid* grid, DayGridModel* model, const CellStyleRules* rules)
    : QStyledItemDelegate(grid), grid_(grid), model_(model), rules_(rules) {}

// Model days are 1-based, so view row 0 is day 1. Focus means being the grid's current index,
// while selection comes from the caller, which passes false when styling the editor.
CellStyle DayGridDelegate::StyleOf(const QModelIndex& index, bool selected) const {
    const bool focused = index == grid_->currentIndex();
    const bool shortRest = model_->ShortRest(index.row() + 1);
    return DecideCellStyle(model_->Day(index.row() + 1), index.column(), {selected, focused, shortRest},
                           *rules_);
}

void DayGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    const CellStyle style = StyleOf(index, option.state & QStyle::State_Selected);
    const QPalette& palette = grid_->palette();
    const QRect rect = option.rect;
    const QColor background = ToQColor(style.background, palette);
    painter->save();
    painter->fillRect(rect, background);
    QFont font = grid_->font();
    font.setUnderline(style.underline);
    painter->setFont(font);
    painter->setPen(ReadableOn(ToQColor(style.text, palette), background));
    painter->setClipRect(rect);
    // The text is inset 2 pixels from the left and 1 from the top. The clip keeps a long text
    // inside its own cell.
    const QRect textRect = rect.adjusted(2, 1, 0, 0);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
    // Fixed cells get a highlight line along their left and top edges, stopping one pixel above
    // the bottom.
    if (style.fixed) {
        painter->setPen(ToQColor(kClBtnHighlight, palette));
        painter->drawLine(rect.left(), rect.bottom() - 1, rect.left(), rect.top());
        painter->drawLine(rect.left(), rect.top(), rect.right(), rect.top());
    }
    // A day whose typed times differ from the PC's record: a corner mark in the date cell (the screen
    // reader names it with the cell).
    if (index.data(DayGridModel::kPcFlagRole).toBool()) {
        // The mark's side is a third of the row height, at least 4: a height of 18 gives 6, and a
        // height of 9 gives 3, raised to 4.
        const int side = std::max(4, rect.height() / 3);
        const QPoint corner = rect.topRight();
        // The mark is a triangle whose two legs run from the top-right corner along the top edge
        // and down the right edge.
        const QPolygon mark({corner, corner + QPoint(-side, 0), corner + QPoint(0, side)});
        painter->setPen(Qt::NoPen);
        painter->setBrush(ReadableOn(ToQColor(style.text, palette), background));
        painter->drawPolygon(mark);
    }
    // The week separator takes the cell's bottom pixel row; updateEditorGeometry keeps the editor
    // clear of it.
    if (style.bottomLine) {
        painter->setPen(ReadableOn(Qt::black, background));
        painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    }
    // Restoring undoes the font, pen, brush and clip, so the next cell starts from the view's own
    // state.
    painter->restore();
}

QWidget* DayGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setObjectName("DayCellEditor");
    editor->setFrame(false);
    editor->setFont(grid_->font());
    editor->setTextMargins(1, 0, 0, 0);
    const bool memo = index.column() == kColMemo;
    // The helper is told whether this is the memo column and the IME auto mode set through
    // SetImeAutoMode.
    PrepareCellEditor(editor, memo, imeAutoMode_);
    if (memo && model_->MemoLimit() > 0) {
        // The bound counts stored bytes, so it is checked on the converted text as the user types.
        const int limit = model_->MemoLimit();
        connect(editor, &QLineEdit::textEdited, editor, [editor, limit](const QString& text) {
            QString cut = text;
            while (!cut.isEmpty() && int(ToCp932(cut).size()) > limit) cut.chop(1);
            if (cut != text) editor->setText(cut);
        });
    }
    grid_->SetEditor(editor);
    return editor;
}

void DayGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // setEditorData runs again when the model changes during an edit. Setting the text only when
    // it differs keeps the cursor and selection of an editor that already shows it.
    if (line->text() != text) line->setText(text);
    // The editor stands for its cell: a screen reader names it by the cell's day and column.
    line->setAccessibleName(FromCp932(GridCellPlace(model_->Day(index.row() + 1), index.column())));
    line->setAccessibleDescription(index.data(Qt::AccessibleDescriptionRole).toString());
    // The editor takes the unselected colours of its cell, not the selection colours.
    const CellStyle style = StyleOf(index, false);
    const QColor background = ToQColor(style.background, grid_->palette());
    QPalette palette = line->palette();
    palette.setColor(QPalette::Text, ReadableOn(ToQColor(style.text, grid_->palette()), background));
    palette.setColor(QPalette::Base, background);
    line->setPalette(palette);
    QFont font = grid_->font();
    font.setUnderline(style.underline);
    line->setFont(font);
}

void DayGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
    auto* line = static_cast<QLineEdit*>(editor);
    model->setData(index, line->text(), Qt::EditRole);
    // A character without a CP932 form is stored as "?": the user sees the stored text at once.
    const QString stored = index.data(Qt::EditRole).toString();
    // When setData refuses the text, for example a clock time the model rejects, the stored text
    // is the old one and the editor shows that instead.
    if (stored != line->text()) line->setText(stored);
}

void DayGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    // The editor leaves the week separator of its row visible.
    QRect rect = option.rect;
    // The editor is made one pixel shorter only on rows that draw a separator.
    if (StyleOf(index, false).bottomLine) rect.setBottom(rect.bottom() - 1);
    editor->setGeometry(rect);
}

bool DayGridDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        // The grid gets each key first; when it reports the key as handled, the editor never sees
        // it.
        if (grid_->HandleKey(static_cast<QKeyEvent*>(event))) return true;
    } else if (editor && event->type() == QEvent::MouseButtonDblClick) {
        const QModelIndex index = grid_->currentIndex();
        if (index.isValid()) {
            // A double click in the editor acts as the grid's double click on the current cell,
            // with its modifiers. Outside the memo column it is consumed, so the line edit does
            // not also react. In the memo column the editor still gets it.
            grid_->EmitDoubleClick(index, static_cast<QMouseEvent*>(event)->modifiers());
            if (index.column() != kColMemo) return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace zazeri
