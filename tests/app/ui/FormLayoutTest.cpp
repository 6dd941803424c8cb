// Every window and dialog, opened under two styles (and, run again by ctest, at a larger font): no field,
// label or table cell that shows a figure cuts it or scrolls it. A figure that lost its first digit reads as
// another figure, so each field is measured with the widest value of its kind as well as with what it holds.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>
#include <algorithm>
#include <map>
#include <typeinfo>

#include "CellContrast.h"
#include "MainWindowFixture.h"
#include "app/ui/ProgramWindows.h"
#include "core/Contrast.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "leave/ui/LeaveDeleteDialogs.h"
#include "leave/ui/LeaveWindow.h"
#include "mainwindow/ui/BarPaintBox.h"
#include "mainwindow/ui/ClockTimeDialog.h"
#include "mainwindow/ui/HandTimeDialog.h"
#include "mainwindow/ui/JumpDialog.h"
#include "mainwindow/ui/PayWindow.h"
#include "mainwindow/ui/PeriodDialog.h"
#include "settingsdialog/ui/PasswordChangeDialog.h"
#include "settingsdialog/ui/PersonalInfoDialog.h"
#include "settingsdialog/ui/PrintElsePage.h"
#include "settingsdialog/ui/PrintSetupDialog.h"
#include "settingsdialog/ui/SettingsDialog.h"
#include "summary/ui/PeriodChartView.h"
#include "summary/ui/PeriodSummaryWindow.h"

using namespace zazeri;
using namespace zazeri::testing;

namespace {

// A text that is a figure: a number, time, date or amount, with at most a unit after it.
bool IsFigure(const QString& text) {
    static const QRegularExpression figure(
        QString::fromUtf8(R"(^\s*[-+¥]?\s*\d[\d,.:/\s]*(日|円|%|％|時間|分|回|年|月|ヶ月)?\s*$)"));
    return figure.match(text).hasMatch();
}

// The widest value of the figure's kind: a time up to 999:59 hours, a day count of at least two whole
// digits, every digit the font's widest.
QString Widest(const QString& figure) {
    const QString sign = figure.trimmed().startsWith('-') ? "-" : "";
    static const QRegularExpression time(R"(^\s*-?\d{1,3}:\d\d\s*$)");
    static const QRegularExpression days(R"(^\s*-?\d\.\d\s*$)");
    if (time.match(figure).hasMatch()) return sign + "999:59";
    if (days.match(figure).hasMatch()) return sign + "00.0";
    QString widest = figure;
    for (QChar& c : widest)
        if (c.isDigit()) c = '0';
    return widest;
}

// QLineEdit's own picture of itself, as its paint event hands it to the style.
class PaintedLineEdit : public QLineEdit {
  public:
    using QLineEdit::initStyleOption;
};

// The room a line edit gives its text, as its paint event lays it out: the style's contents rect less the
// text margins and QLineEdit's two pixels on either side.
int TextRoom(const QLineEdit* box) {
    QStyleOptionFrame option;
    static_cast<const PaintedLineEdit*>(box)->initStyleOption(&option);
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    return contents.marginsRemoved(box->textMargins()).width() - 4;
}

// The text's advance and the caret behind it: past that room QLineEdit scrolls the text.
int TextNeed(const QFont& font, const QString& text) {
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + 2;
}

QString Where(const QWidget* widget) {
    QStringList path;
    for (const QObject* o = widget; o; o = o->parent())
        if (!o->objectName().isEmpty()) path.prepend(o->objectName());
    return path.join('/');
}

void CheckLineEdits(QWidget* window, QStringList& cut) {
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (!box->isVisibleTo(window) || box->echoMode() != QLineEdit::Normal) continue;
        const QString shown = box->text();
        if (!IsFigure(shown)) continue;
        for (const QString& text : {shown, Widest(shown)}) {
            const QSignalBlocker quiet(box);
            box->setText(text);
            if (TextNeed(box->font(), text) > TextRoom(box))
                cut << QString("%1 \"%2\" (%3 > %4 px)")
                           .arg(Where(box), text)
                           .arg(TextNeed(box->font(), text))
                           .arg(TextRoom(box));
        }
        const QSignalBlocker quiet(box);
        box->setText(shown);
    }
}

void CheckLabels(QWidget* window, QStringList& cut) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->wordWrap() || label->textFormat() == Qt::RichText) continue;
        const QString shown = label->text();
        if (!IsFigure(shown)) continue;
        const int room = label->contentsRect().width() - 2 * label->margin();
        for (const QString& text : {shown, Widest(shown)})
            if (TextNeed(label->font(), text) - 2 > room)
                cut << QString("%1 \"%2\" (%3 > %4 px)")
                           .arg(Where(label), text)
                           .arg(TextNeed(label->font(), text) - 2)
                           .arg(room);
    }
}

// Cells as the item views draw them: the style keeps a margin on either side of the text.
void CheckCells(QWidget* window, QStringList& cut) {
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        if (!view->isVisibleTo(window) || !view->model()) continue;
        const QAbstractItemModel* model = view->model();
        // The style's own cells keep its text margin on either side; the grids that draw their text
        // themselves, as the grids of the program do, two pixels before it.
        QAbstractItemDelegate* delegate = view->itemDelegate();
        const bool styleDrawn = delegate && typeid(*delegate) == typeid(QStyledItemDelegate);
        const int margin =
            styleDrawn ? view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1 : 1;
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                const QString text = index.data().toString();
                if (!IsFigure(text)) continue;
                const QRect rect = view->visualRect(index);
                if (rect.isEmpty()) continue;
                const QVariant cellFont = index.data(Qt::FontRole);
                const QFont font = cellFont.isValid() ? cellFont.value<QFont>() : view->font();
                if (TextNeed(font, text.trimmed()) - 2 > rect.width() - 2 * margin)
                    cut << QString("%1 cell %2,%3 \"%4\"").arg(Where(view)).arg(row).arg(column).arg(text);
            }
    }
}

void KeepPicture(QWidget* window, const QString& name);

// Shows the window (or dialog, without running it), lays it out and lists every figure it cuts.
QStringList CutFigures(QWidget* window, const QString& pictureName = QString()) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) return {Where(window) + " not shown"};
    QApplication::processEvents();
    if (!pictureName.isEmpty()) KeepPicture(window, pictureName);
    QStringList cut;
    CheckLineEdits(window, cut);
    CheckLabels(window, cut);
    CheckCells(window, cut);
    return cut;
}

QString ScreenshotFolder() {
    return qEnvironmentVariable("ZAZERI_LAYOUT_SHOTS");
}

// With ZAZERI_LAYOUT_SHOTS set, each window checked is also kept as a picture there, to be compared by eye
// across styles, fonts and changes.
void KeepPicture(QWidget* window, const QString& name) {
    if (ScreenshotFolder().isEmpty()) return;
    const QString dpi = qEnvironmentVariable("QT_FONT_DPI", "96");
    window->grab().save(
        QString("%1/%2-%3-%4.png").arg(ScreenshotFolder(), QApplication::style()->name(), dpi, name));
}

// The colour most pixels of the image have.
QColor GroundOf(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    return QColor(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                      return a.second < b.second;
                  })->first);
}

// A dark palette as dark desktop themes give it, for a style that brings none of its own.
QPalette PlainDarkPalette() {
    QPalette dark;
    for (const auto& [role, colour] : {std::pair{QPalette::Base, QColor(0x2d, 0x2d, 0x2d)},
                                       {QPalette::AlternateBase, QColor(0x35, 0x35, 0x35)},
                                       {QPalette::Button, QColor(0x35, 0x35, 0x35)},
                                       {QPalette::Window, QColor(0x35, 0x35, 0x35)},
                                       {QPalette::Text, QColor(0xee, 0xee, 0xec)},
                                       {QPalette::WindowText, QColor(0xee, 0xee, 0xec)},
                                       {QPalette::ButtonText, QColor(0xee, 0xee, 0xec)},
                                       {QPalette::Light, QColor(0x45, 0x45, 0x45)},
                                       {QPalette::Midlight, QColor(0x3e, 0x3e, 0x3e)},
                                       {QPalette::Mid, QColor(0x30, 0x30, 0x30)},
                                       {QPalette::Dark, QColor(0x20, 0x20, 0x20)}})
        dark.setColor(role, colour);
    return dark;
}

bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

// A month of long days, so that the totals reach three-digit hours.
MonthRecord LongMonth(MonthRecord month) {
    for (DayRecord& day : month.rows) {
        if (day.date.empty()) continue;
        day.clockIn = " 7:00";
        day.clockOut = "23:45";
    }
    return month;
}

}  // namespace

class FormLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase_data() {
        QTest::addColumn<QString>("style");
        QTest::newRow("Fusion") << "Fusion";
        // A style that pads its fields more than Fusion: the desktop's own where it is installed.
        const QString other =
            QStyleFactory::keys().contains("Adwaita-Dark", Qt::CaseInsensitive) ? "Adwaita-Dark" : "Windows";
        QTest::newRow(qPrintable(other)) << other;
    }

    void init() {
        QFETCH_GLOBAL(QString, style);
        QStyle* chosen = QStyleFactory::create(style);
        QVERIFY2(chosen, qPrintable(style));
        QApplication::setStyle(chosen);
        QApplication::setPalette(QString(QTest::currentTestFunction()).startsWith("dark") &&
                                         !IsDark(chosen->standardPalette())
                                     ? PlainDarkPalette()
                                     : chosen->standardPalette());
        QVERIFY(f_.Open(2026, 11));
        QVERIFY(ShowWritten(*f_.main, LongMonth(f_.StoredMonth(2026, 11))));
        // The bar of figures under the grid.
        auto* bar = f_.main->findChild<QAction*>("MokuhyoBarItem");
        QVERIFY(bar);
        if (!bar->isChecked()) bar->trigger();
    }
    void cleanup() { f_.Close(); }

    void mainWindowAndItsDialogs() {
        QStringList cut = CutFigures(f_.main.get(), "main");
        PayWindow* pay = f_.main->Pay();
        QVERIFY(pay);
        cut << CutFigures(pay, "pay");
        JumpDialog jump(f_.main.get());
        jump.SetMonth(2026, 11);
        cut << CutFigures(&jump, "jump");
        PeriodDialog period(f_.main.get());
        cut << CutFigures(&period);
        ClockTimeDialog clock(f_.main.get());
        clock.Prepare(ClockMode::In, Cp932Literal("11月30日"), {"23:59", "23:59"}, 1);
        cut << CutFigures(&clock);
        HandTimeDialog hand(f_.main.get());
        hand.Prepare(f_.main->Month().rows[2], kColOvertime);
        cut << CutFigures(&hand);
        QCOMPARE(cut.join('\n'), QString());
    }

    void leaveWindowAtItsDefaultSize() {
        f_.main->Links()->ShowLeaveWindow();
        auto* leave = f_.main->findChild<LeaveWindow*>("TYuuKyu");
        QVERIFY(leave);
        leave->findChild<QLineEdit*>("KuriZanMemo")->setText("19.0");
        leave->findChild<QLineEdit*>("NowZanMemo")->setText("-19.5");
        QStringList cut = CutFigures(leave, "leave");
        for (QDialog* dialog : {static_cast<QDialog*>(leave->OldestDialog()),
                                static_cast<QDialog*>(leave->BeforeDateDialog())}) {
            cut << CutFigures(dialog);
            dialog->hide();
        }
        leave->close();
        QCOMPARE(cut.join('\n'), QString());
    }

    void periodSummary() {
        f_.main->Links()->ShowPeriodSummary();
        auto* summary = f_.main->findChild<PeriodSummaryWindow*>("TYearTotal");
        QVERIFY(summary);
        QCOMPARE(CutFigures(summary, "summary").join('\n'), QString());
        summary->close();
    }

    void everySettingsPageAndItsDialogs() {
        auto* links = dynamic_cast<ProgramWindows*>(f_.main->Links());
        QVERIFY(links);
        SettingsDialog* settings = links->Settings();
        settings->FillControls();
        auto* pages = settings->findChild<QTabWidget*>("SettingPageControl");
        QStringList cut;
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            cut << CutFigures(settings, "settings" + QString::number(page + 1));
        }
        auto* printPage = settings->findChild<PrintElsePage*>();
        for (QDialog* dialog : {static_cast<QDialog*>(printPage->PassChangeForm()),
                                static_cast<QDialog*>(printPage->PrivateInfoForm())}) {
            cut << CutFigures(dialog);
            dialog->hide();
        }
        PrintSetupDialog printSetup(&f_.store->record(), true, true, true, settings);
        cut << CutFigures(&printSetup, "printsetup");
        settings->hide();
        QCOMPARE(cut.join('\n'), QString());
    }

    // On a dark palette every coloured text and fill still reads at 4.5:1 on what is painted behind it: the
    // red Sunday and blue Saturday of the settings, the segments of the target bar; the period chart stands
    // on the window's ground, not on paper-white.
    void darkPaletteTextsAndFillsRead() {
        QVERIFY(IsDark(QApplication::palette()));
        auto* links = dynamic_cast<ProgramWindows*>(f_.main->Links());
        SettingsDialog* settings = links->Settings();
        settings->FillControls();
        auto* pages = settings->findChild<QTabWidget*>("SettingPageControl");
        pages->setCurrentWidget(settings->findChild<QWidget*>("HoliDayTabSheet"));
        settings->show();
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        // Sunday in red, Saturday in blue: the designed colour's channel still leads.
        const std::pair<const char*, int (QColor::*)() const> days[] = {{"Week1CheckBox", &QColor::red},
                                                                        {"Week7CheckBox", &QColor::blue}};
        for (const auto& [name, lead] : days) {
            auto* check = settings->findChild<QCheckBox*>(name);
            QVERIFY2(check, name);
            // Glyphs without soft edges, so that their pixels show the colour they are drawn in.
            QFont sharp = check->font();
            sharp.setStyleStrategy(QFont::NoAntialias);
            check->setFont(sharp);
            // The check box on the group it stands in, as the group paints its ground.
            const QImage shot = check->parentWidget()->grab(check->geometry()).toImage();
            const QColor ground = GroundOf(shot);
            QStyleOptionButton option;
            option.initFrom(check);
            option.text = check->text();
            const int textLeft =
                check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).left();
            // The picture has the screen's pixels, the widget's sizes are in its own.
            const int left = int(textLeft * shot.devicePixelRatio());
            const QColor ink =
                testing::InkIn(shot, QRect(left, 0, shot.width() - left, shot.height()), ground);
            QVERIFY2(ContrastRatio(FromQColor(ink), FromQColor(ground)) >= kReadableContrast,
                     qPrintable(QString("%1: %2 on %3").arg(name, ink.name(), ground.name())));
            QVERIFY2((ink.*lead)() == std::max({ink.red(), ink.green(), ink.blue()}) &&
                         (ink.*lead)() > std::min({ink.red(), ink.green(), ink.blue()}),
                     qPrintable(QString("%1: %2").arg(name, ink.name())));
        }
        settings->hide();

        auto* bar = f_.main->findChild<BarPaintBox*>("BarPaintBox");
        QVERIFY(bar);
        // Wide enough for segments of several pixels, whatever room the font leaves the bar in the window.
        bar->resize(450, bar->height());
        for (const int percent : {80, -20}) {
            bar->SetFigures(percent, 40);
            const QImage shot = bar->grab().toImage();
            const qreal ratio = shot.devicePixelRatio();
            const QColor face = bar->palette().color(QPalette::Button);
            // The middle of segments of each colour band.
            const int segment = bar->width() / 45;
            for (const int i : {1, 20, 35}) {
                const QColor fill = shot.pixelColor(int(((i - 1) * segment + segment / 2) * ratio),
                                                    int(bar->height() / 2 * ratio));
                QVERIFY2(ContrastRatio(FromQColor(fill), FromQColor(face)) >= kReadableContrast,
                         qPrintable(QString("segment %1: %2 on %3").arg(i).arg(fill.name(), face.name())));
            }
        }

        f_.main->Links()->ShowPeriodSummary();
        auto* summary = f_.main->findChild<PeriodSummaryWindow*>("TYearTotal");
        QVERIFY(QTest::qWaitForWindowExposed(summary));
        auto* chart = summary->findChild<PeriodChartView*>();
        const QImage picture = chart->grab().toImage();
        const QColor ground = chart->palette().color(QPalette::Base);
        QCOMPARE(picture.pixelColor(3, 3), ground);
        KeepPicture(summary, "summary-dark");
        summary->close();
    }

  private:
    MainWindowFixture f_;
};

QTEST_MAIN(FormLayoutTest)
#include "FormLayoutTest.moc"
