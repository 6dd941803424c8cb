/*
 * Builds the names a screen reader speaks for table cells and for combo boxes. CellSpokenName
 * joins the column-0 header and the row's first cell into a row name, then adds the cell's header
 * and its trimmed text. NamedCell answers AccessibleTextRole with that name. LabelTheChoices gives
 * each combo box that has an accessible name but no buddy label a hidden buddy label.
 */
#include "core/ui/SpokenNames.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>

namespace zazeri {
namespace {

// A header as a word: the blanks that space its letters out for the eye are not read.
QString HeaderWord(const QTableWidget* table, int column) {
    const QTableWidgetItem* header = table->horizontalHeaderItem(column);
    QString word = header ? header->text() : QString();
    // Both kinds of blank are removed, so a spaced-out header such as "終 了" is spoken as "終了".
    word.remove(QLatin1Char(' '));
    word.remove(QChar(0x3000));  // the full-width blank
    return word;
}

bool HasLabel(const QComboBox* choice) {
    const QWidget* parent = choice->parentWidget();
    if (!parent) return false;
    for (const QLabel* label : parent->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (label->buddy() == choice) return true;
    return false;
}

}  // namespace

QString CellSpokenName(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* first = table->item(row, 0);
    // With header "No." and first cell "3" this gives "No. 3". With an empty first cell it gives
    // "No " until it is trimmed.
    const QString rowName =
        QStringList{HeaderWord(table, 0), first ? first->text().trimmed() : QString()}.join(QLatin1Char(' '));
    // A cell of the first column is named by its row alone.
    if (column == 0) return rowName.trimmed();
    const QTableWidgetItem* cell = table->item(row, column);
    const QString shown = cell ? cell->text().trimmed() : QString();
    QString name = rowName.trimmed() + QLatin1Char(' ') + HeaderWord(table, column);
    // An empty cell ends at its header, for example "No 2 終了".
    if (!shown.isEmpty()) name += QLatin1Char(' ') + shown;
    return name;
}

QVariant NamedCell::data(int role) const {
    // tableWidget() is null while the item is outside any table; then the stored role data is
    // returned unchanged.
    if (role == Qt::AccessibleTextRole && tableWidget())
        return CellSpokenName(tableWidget(), row(), column());
    return QTableWidgetItem::data(role);
}

void LabelTheChoices(QWidget* root) {
    for (QComboBox* choice : root->findChildren<QComboBox*>()) {
        // Skipped boxes: those with no name to give, those with no parent to hold the label, and
        // those some label already names.
        if (choice->accessibleName().isEmpty() || !choice->parentWidget() || HasLabel(choice)) continue;
        auto* label = new QLabel(choice->accessibleName(), choice->parentWidget());
        label->setObjectName(choice->objectName() + QStringLiteral("Label"));
        label->setBuddy(choice);
        // The label is hidden, so the form's look does not change, but its buddy relation remains.
        label->hide();
    }
}

}  // namespace zazeri
