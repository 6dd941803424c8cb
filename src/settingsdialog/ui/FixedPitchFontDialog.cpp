/*
 * Builds a font chooser that lists only families whose letters share one width, with three lists
 * for family, style and size and a sample label below them. SetChoice selects rows from a stored
 * face, size and style bits. Face, PointSize and Style read the current rows back. Any row change
 * redraws the sample in the chosen font. PickFont runs the dialog through Desktop().Exec and
 * writes the choice back only when it is accepted with a face.
 */
#include "settingsdialog/ui/FixedPitchFontDialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/DesktopServices.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "core/ui/WindowParts.h"
#include "register/SettingRanges.h"

namespace zazeri {
namespace {

// Fontconfig calls the Japanese gothic faces "dual width" rather than fixed, yet their half-width letters all
// share one advance and a full-width character takes two of them: exactly what the columns need.
bool LettersShareOneWidth(const QString& family) {
    // Measured at 12 points, with the blank's advance as the width every other letter must match.
    const QFontMetricsF metrics(QFont(family, 12));
    const qreal blank = metrics.horizontalAdvance(QChar(' '));
    // A blank with no advance leaves nothing to compare against, so the family is not taken.
    if (blank <= 0) return false;
    // Narrow, wide, digit and punctuation letters; any whose advance differs from the blank's by
    // more than 0.01 rejects the family.
    for (QChar c : QStringLiteral("iWm1.:"))
        if (qAbs(metrics.horizontalAdvance(c) - blank) > 0.01) return false;
    return true;
}

// Bold and italic, in the order of the style list.
const char* const kStyleNames[] = {"標準", "斜体", "太字", "太字 斜体"};

}  // namespace

QStringList FixedPitchFamilies() {
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        // Private families are never offered.
        if (QFontDatabase::isPrivateFamily(family)) continue;
        if (QFontDatabase::isFixedPitch(family) || LettersShareOneWidth(family)) families << family;
    }
    // The names the Windows program stored, when they stand for one of these.
    for (const QString& stored : {U("ＭＳ ゴシック"), U("ＭＳ Ｐゴシック")}) {
        // A stored name is offered when any family standing in for it is listed; the contains
        // check keeps it from being added twice. Prepending in turn puts the second stored name
        // above the first.
        for (const QString& substitute : QFont::substitutes(stored))
            if (families.contains(substitute, Qt::CaseInsensitive) && !families.contains(stored))
                families.prepend(stored);
    }
    return families;
}

FixedPitchFontDialog::FixedPitchFontDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("FontDialog");
    setWindowTitle(U("ﾌｫﾝﾄ"));
    families_ = new QListWidget(this);
    families_->setObjectName("FamilyList");
    families_->addItems(FixedPitchFamilies());
    styles_ = new QListWidget(this);
    styles_->setObjectName("StyleList");
    for (const char* name : kStyleNames) styles_->addItem(U(name));
    sizes_ = new QListWidget(this);
    sizes_->setObjectName("SizeList");
    for (int size : kFontSizeItems) sizes_->addItem(QString::number(size));
    sample_ = new QLabel(U("AaBbYyZz 0123 あア亜"), this);
    sample_->setObjectName("SampleLabel");
    sample_->setMinimumHeight(60);
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setFrameShape(QFrame::StyledPanel);

    auto* lists = new QGridLayout;
    lists->addWidget(FieldLabel(this, "ﾌｫﾝﾄ名(&F):", families_), 0, 0);
    lists->addWidget(FieldLabel(this, "ｽﾀｲﾙ(&Y):", styles_), 0, 1);
    lists->addWidget(FieldLabel(this, "ｻｲｽﾞ(&S):", sizes_), 0, 2);
    // A list is named by its own name only, never by a label beside it.
    families_->setAccessibleName(U("ﾌｫﾝﾄ名"));
    styles_->setAccessibleName(U("ｽﾀｲﾙ"));
    sizes_->setAccessibleName(U("ｻｲｽﾞ"));
    lists->addWidget(families_, 1, 0);
    lists->addWidget(styles_, 1, 1);
    lists->addWidget(sizes_, 1, 2);
    // The width is shared 3 : 2 : 1 among the family, style and size lists.
    lists->setColumnStretch(0, 3);
    lists->setColumnStretch(1, 2);
    lists->setColumnStretch(2, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(U("ｷｬﾝｾﾙ"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addWidget(sample_);
    layout->addWidget(buttons);
    // Connected only after the lists are filled, so filling them draws no sample.
    for (QListWidget* list : {families_, styles_, sizes_})
        connect(list, &QListWidget::currentRowChanged, this, &FixedPitchFontDialog::ShowSample);
}

void FixedPitchFontDialog::SetChoice(const QString& face, int pointSize, int style) {
    const auto found = families_->findItems(face, Qt::MatchFixedString);
    // The face is matched without regard to case; an unknown face selects the first family.
    families_->setCurrentRow(found.isEmpty() ? 0 : families_->row(found.first()));
    // Bold adds 2 and italic adds 1, which is the order of kStyleNames: bold and italic give row
    // 3, "太字 斜体".
    styles_->setCurrentRow((style & kFontBold ? 2 : 0) + (style & kFontItalic ? 1 : 0));
    // A stored size that the list lacks joins it in order.
    int sizeRow = 0;
    while (sizeRow < sizes_->count() && sizes_->item(sizeRow)->text().toInt() < pointSize) ++sizeRow;
    // With sizes 8, 9, 10 and 12 and a stored 11, the loop stops at row 3 (12); 12 differs from
    // 11, so 11 is inserted at row 3 and selected. A size of 0 or below is never inserted.
    if (pointSize > 0 && (sizeRow == sizes_->count() || sizes_->item(sizeRow)->text().toInt() != pointSize))
        sizes_->insertItem(sizeRow, QString::number(pointSize));
    sizes_->setCurrentRow(std::min(sizeRow, sizes_->count() - 1));
    // Underline and strike-out have no row in the style list, so they are kept aside and Style
    // adds them back unchanged.
    keptEffects_ = style & (kFontUnderline | kFontStrikeOut);
    ShowSample();
}

QString FixedPitchFontDialog::Face() const {
    // No current family gives an empty face, which PickFont treats as no choice.
    return families_->currentItem() ? families_->currentItem()->text() : QString();
}

int FixedPitchFontDialog::PointSize() const {
    return sizes_->currentItem() ? sizes_->currentItem()->text().toInt() : 0;
}

int FixedPitchFontDialog::Style() const {
    // With no current row (-1), the style counts as row 0, regular.
    const int row = std::max(styles_->currentRow(), 0);
    return (row >= 2 ? kFontBold : 0) | (row % 2 == 1 ? kFontItalic : 0) | keptEffects_;
}

void FixedPitchFontDialog::ShowSample() {
    sample_->setFont(StyledFont(Face(), PointSize(), Style()));
}

bool PickFont(QWidget* parent, QString* face, int* pointSize, int* style) {
    FixedPitchFontDialog dialog(parent);
    dialog.SetChoice(*face, *pointSize, *style);
    // On cancel or an empty face the three outputs keep the values they came in with.
    if (Desktop().Exec(dialog) != QDialog::Accepted || dialog.Face().isEmpty()) return false;
    *face = dialog.Face();
    *pointSize = dialog.PointSize();
    *style = dialog.Style();
    return true;
}

}  // namespace zazeri
