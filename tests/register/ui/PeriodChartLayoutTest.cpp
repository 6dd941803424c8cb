// Where the period chart puts its texts, and the colours it paints in: the target's name never on a bar,
// the month labels apart from the hours scale's labels and from each other over any length of period, and
// the window's own ground in a window (paper-white on paper only).
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QtTest>
#include <functional>

#include "core/Contrast.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "register/PeriodChart.h"
#include "register/ui/PeriodChartPainter.h"

using namespace zazeri;

Q_DECLARE_METATYPE(zazeri::PeriodChart)

namespace {

// months months from first on, month i with overtime(i) minutes of normal and a tenth of that of
// late-night overtime.
PeriodChart Chart(YearMonth first, int months, const std::function<MinuteCount(int)>& overtime) {
    PeriodChart chart;
    for (int i = 0; i < months; ++i) {
        PeriodChartMonth m;
        const int index = first.year * 12 + first.month - 1 + i;
        m.month = {index / 12, index % 12 + 1};
        m.hasData = true;
        m.overtime = overtime(i);
        m.lateNight = overtime(i) / 10;
        chart.months.push_back(m);
    }
    return chart;
}

QFont ChartFont() {
    QFont font = GridFont();
    font.setPixelSize(12);
    return font;
}

QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    return dark;
}

}  // namespace

class PeriodChartLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void theTargetsNameStandsOnNoBar_data() {
        QTest::addColumn<PeriodChart>("chart");
        QTest::addColumn<bool>("onTheLegendLine");
        const auto hours = [](MinuteCount target, std::function<MinuteCount(int)> overtime, int months = 12) {
            PeriodChart chart = Chart({2026, 1}, months, overtime);
            chart.targetOvertime = target;
            return chart;
        };
        // The bars rise past the line at the plot's left end, where the name used to go.
        QTest::newRow("bars over the line at the left end")
            << hours(20 * 60, [](int i) { return i < 4 ? 40 * 60 : 5 * 60; }) << false;
        QTest::newRow("bars just under the line")
            << hours(20 * 60, [](int i) { return i % 2 ? 17 * 60 : 60; }) << false;
        QTest::newRow("a line low, bars through it in the first half")
            << hours(2 * 60, [](int i) { return i < 6 ? (i % 3 + 1) * 60 * 10 : 0; }) << false;
        QTest::newRow("132 months, the last three years without overtime")
            << hours(
                   30 * 60, [](int i) { return i < 96 ? 60 * 60 : 0; }, 132)
            << false;
        // Every bar crosses the line above and below it: no room on the line anywhere.
        QTest::newRow("bars through the line everywhere")
            << hours(20 * 60, [](int) { return 45 * 60; }) << true;
        PeriodChart takeHome = Chart({2026, 1}, 12, [](int i) { return i > 7 ? 50 * 60 : 10 * 60; });
        takeHome.targetTakeHome = 230000;
        for (PeriodChartMonth& m : takeHome.months) m.takeHome = 200000;
        QTest::newRow("take-home target, bars at the right end") << takeHome << false;
    }
    void theTargetsNameStandsOnNoBar() {
        QFETCH(PeriodChart, chart);
        QFETCH(bool, onTheLegendLine);
        QImage image(640, 260, QImage::Format_RGB32);
        const QRectF rect(0, 0, image.width(), image.height());
        const PeriodChartLayout layout(chart, rect, ChartFont(), &image);
        const QRectF name = layout.TargetLabelRect();
        QVERIFY(!name.isEmpty());
        QVERIFY(rect.contains(name));
        for (int i = 0; i < int(chart.months.size()); ++i)
            QVERIFY2(!layout.BarRect(i).intersects(name), qPrintable(QString("bar %1").arg(i)));
        QCOMPARE(name.bottom() <= layout.Plot().top(), onTheLegendLine);
        if (!onTheLegendLine) QVERIFY(std::abs(name.center().y() - *layout.TargetY()) < name.height() * 1.5);

        // As painted: no bar colour shows where the name is written.
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintPeriodChart(painter, rect, chart, ChartFont());
        painter.end();
        const QColor barBlue(0, 114, 178);
        for (int y = int(name.top()) + 1; y < int(name.bottom()); ++y)
            for (int x = int(name.left()) + 1; x < int(name.right()); ++x)
                QVERIFY2(image.pixelColor(x, y) != barBlue, qPrintable(QString("%1,%2").arg(x).arg(y)));
    }

    void monthLabelsStandApart_data() {
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("width");
        for (const int months : {12, 60, 132})
            for (const int width : {420, 900})
                QTest::addRow("%d months, %d px", months, width) << months << width;
    }
    void monthLabelsStandApart() {
        QFETCH(int, months);
        QFETCH(int, width);
        const PeriodChart chart = Chart({2015, 1}, months, [](int i) { return (i % 7) * 600; });
        QImage image(width, 240, QImage::Format_RGB32);
        const PeriodChartLayout layout(chart, QRectF(0, 0, width, 240), ChartFont(), &image);
        const ChartScale& scale = *layout.HoursScale();
        QRectF previous;
        int labelled = 0;
        for (int i = 0; i < months; ++i) {
            if (!ChartMonthLabelled(chart.months[i].month, layout.LabelInterval())) continue;
            ++labelled;
            const QRectF label = layout.MonthLabelRect(i);
            for (std::int64_t v = scale.first; v <= scale.last; v += scale.step)
                QVERIFY2(!label.intersects(layout.HoursLabelRect(v)),
                         qPrintable(QString("month %1 and %2 minutes").arg(i).arg(v)));
            QVERIFY2(previous.isNull() || label.left() > previous.right(), qPrintable(QString::number(i)));
            previous = label;
        }
        QVERIFY(labelled >= 2);
    }

    // In a window the chart stands on the window's ground, its bars readable there; paper stays white.
    void theChartFollowsTheWindowsPalette() {
        const PeriodChart chart = Chart({2026, 1}, 12, [](int i) { return (i + 1) * 300; });
        const QPalette dark = DarkPalette();
        struct {
            const char* what;
            ChartColours colours;
            QColor ground;
        } cases[] = {
            {"window", ScreenColours(dark), dark.color(QPalette::Base)},
            {"paper", PaperColours(), Qt::white},
        };
        for (const auto& c : cases) {
            QImage image(480, 240, QImage::Format_RGB32);
            image.fill(Qt::magenta);
            const QRectF rect(0, 0, image.width(), image.height());
            QPainter painter(&image);
            PaintPeriodChart(painter, rect, chart, ChartFont(), -1, c.colours);
            painter.end();
            QCOMPARE(image.pixelColor(1, 1), c.ground);
            const PeriodChartLayout layout(chart, rect, ChartFont(), &image);
            const QColor bar = image.pixelColor(layout.BarRect(11).center().toPoint());
            QVERIFY2(bar != c.ground, c.what);
            if (c.ground.lightnessF() < 0.5)
                QVERIFY2(ContrastRatio(FromQColor(bar), FromQColor(c.ground)) >= kReadableContrast, c.what);
        }
        // A light window keeps the chart's look: white ground, the designed blue.
        QPalette white;
        white.setColor(QPalette::Base, Qt::white);
        const ChartColours light = ScreenColours(white);
        QCOMPARE(light.ground, PaperColours().ground);
    }
};

QTEST_MAIN(PeriodChartLayoutTest)
#include "PeriodChartLayoutTest.moc"
