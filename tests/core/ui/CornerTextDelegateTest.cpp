// The list grids' cells show their whole text at 2 pixels from the cell's corner, even when the column is
// exactly as wide as the text (the widths are measured in blanks of a fixed-pitch font), where Qt's own
// cell painting would cut it short with "…".
#include <QFontDatabase>
#include <QPainter>
#include <QTableWidget>
#include <QtTest>

#include "core/ui/CornerTextDelegate.h"

namespace zazeri {

class CornerTextDelegateTest : public QObject {
    Q_OBJECT

  private slots:
    void theWholeTextStandsAtTheCorner_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("month") << QStringLiteral("2023/04") << QColor(Qt::black);
        QTest::newRow("time in red") << QStringLiteral("   45:00") << QColor(Qt::red);
        QTest::newRow("day count in blue") << QStringLiteral("  20.5") << QColor(Qt::blue);
    }

    void theWholeTextStandsAtTheCorner() {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        const QFontMetrics metrics(font);
        QTableWidget grid(1, 1);
        grid.setFont(font);
        grid.horizontalHeader()->hide();
        grid.verticalHeader()->hide();
        grid.setItemDelegate(new CornerTextDelegate(&grid));
        // No selection or focus frame over the cell: only its text differs from the plain background.
        grid.setSelectionMode(QAbstractItemView::NoSelection);
        grid.setFocusPolicy(Qt::NoFocus);
        // As the grids size their columns: so many blanks, 4 pixels and the grid line.
        grid.setColumnWidth(0, metrics.horizontalAdvance(QChar(' ')) * int(text.size()) + 4 + 1);
        grid.setRowHeight(0, metrics.height() + 3);
        auto* item = new QTableWidgetItem(text);
        item->setForeground(colour);
        grid.setItem(0, 0, item);
        grid.resize(200, 100);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));

        const QRect cell = grid.visualRect(grid.model()->index(0, 0));
        const QImage shown = grid.viewport()->grab(cell).toImage().convertToFormat(QImage::Format_RGB32);
        QImage expected(shown.size(), QImage::Format_RGB32);
        expected.setDevicePixelRatio(shown.devicePixelRatio());
        expected.fill(shown.pixel(0, 0));
        {
            QPainter painter(&expected);
            painter.setFont(font);
            painter.setPen(colour);
            painter.drawText(QRect(QPoint(0, 0), cell.size()).adjusted(2, 2, 0, 0),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        }
        QCOMPARE(shown, expected);
    }
};

}  // namespace zazeri

QTEST_MAIN(zazeri::CornerTextDelegateTest)
#include "CornerTextDelegateTest.moc"
