#pragma once
// The font chooser of the print layout: only fonts that exist and whose letters all have one width, so that
// the blank-padded columns of the reports stay aligned. Face, style and size only; no colour, underline or
// strike-out choice.

#include <QDialog>
#include <QFont>
#include <QStringList>

class QLabel;
class QListWidget;

namespace zazeri {

// The fixed-pitch families installed, and the stored names substituted by one of them ("ＭＳ ゴシック").
QStringList FixedPitchFamilies();

class FixedPitchFontDialog : public QDialog {
    Q_OBJECT

  public:
    explicit FixedPitchFontDialog(QWidget* parent = nullptr);

    // Face, size and the stored style bits (1 bold, 2 italic, 4 underline, 8 strike-out).
    void SetChoice(const QString& face, int pointSize, int style);
    QString Face() const;
    int PointSize() const;
    // Bold and italic as chosen; underline and strike-out as they were given.
    int Style() const;

    QListWidget* FamilyList() const { return families_; }
    QListWidget* StyleList() const { return styles_; }
    QListWidget* SizeList() const { return sizes_; }

  private:
    void ShowSample();

    QListWidget* families_;
    QListWidget* styles_;
    QListWidget* sizes_;
    QLabel* sample_;
    int keptEffects_ = 0;
};

// Opens the chooser on face, size and style; when it is confirmed they take the chosen values and the
// result is true.
bool PickFont(QWidget* parent, QString* face, int* pointSize, int* style);

}  // namespace zazeri
