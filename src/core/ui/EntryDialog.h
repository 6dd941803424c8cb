#pragma once
// The manner shared by the main window's small entry dialogs: entering a box selects all of it, Ctrl+Enter
// does nothing, and Esc runs the main window's Esc action instead of closing the dialog.

#include <QDialog>
#include <QStringList>
#include <functional>
#include <vector>

class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace zazeri {

class EntryDialog : public QDialog {
    Q_OBJECT

  public:
    explicit EntryDialog(QWidget* parent = nullptr);

  signals:
    // Esc, which never closes the dialog: whoever made it runs the main window's Esc action.
    void escapePressed();

  protected:
    // A box whose whole text is selected when it takes the focus.
    void SelectAllOnEntry(QLineEdit* box);
    // The layout of the register dialogs: one labelled box a row, each with the hint, over "登 録" (default
    // button, accepts) and "ｷｬﾝｾﾙ" (rejects). Returns the boxes.
    std::vector<QLineEdit*> BuildRegisterForm(const QStringList& labels, const QString& hint, int boxWidth,
                                              QPushButton** registerButton);
    // The right-aligned button row: okCaption (default button, accepts) and "ｷｬﾝｾﾙ" (rejects).
    QHBoxLayout* AcceptCancelRow(const QString& okCaption, const char* okName, QPushButton** ok,
                                 QPushButton** cancel);
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
};

}  // namespace zazeri
