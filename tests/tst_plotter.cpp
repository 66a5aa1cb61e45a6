// The curve plot: axis arithmetic, mapping, zoom, keys, wheel, banner, legends.
#include "measurement/plotter.h"
#include "platform/screen.h"
#include "tests/kit/testkit.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <memory>

namespace {

// A measuring screen in miniature: the plot above a bar of buttons, at the
// instrument's screen size.
struct PlotScreen {
    // The window is a plain member and owns the rest: the layout makes the bar its child and the
    // plotter is created as one. Both are deleted with it, so the pointers are valid as long as
    // the PlotScreen lives.
    QWidget window;
    QWidget* bar;
    Plotter* plotter;

    // The bar is built before the plotter because the plotter takes a pointer to it, which its FS
    // button uses to hide and show the bar.
    explicit PlotScreen(const QString& title = QStringLiteral("Panel IV"))
    {
        bar = new QWidget;
        auto* barLayout = new QHBoxLayout(bar);
        barLayout->setContentsMargins(0, 0, 0, 0);
        barLayout->setSpacing(1);
        for (const char* text : {"Start", "Confronto", "Misure", "Exit"}) {
            auto* button = new QPushButton(QString::fromLatin1(text));
            button->setFlat(true);
            button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
            barLayout->addWidget(button);
        }
        barLayout->addStretch();
        plotter = new Plotter(&window, title, bar);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(plotter);
        layout->addWidget(bar);
        window.resize(platform::ScreenWidth, platform::ScreenHeight);
        window.show();
        // Visibility and the sizes given by the layout can be relied on only once the window is
        // exposed. Tests read them right after construction, so the wait belongs here.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

// Finds one of the plotter's own buttons by its caption, hidden ones included, and returns null if
// there is none. freshPlotter() checks that the three captions used in these tests exist; the
// other tests use the pointer directly.
QToolButton* toolButton(Plotter* plotter, const QString& text)
{
    for (QToolButton* button : plotter->findChildren<QToolButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// A straight curve from (x0, y0) to (x1, y1).
QVector<QPointF> line(double x0, double y0, double x1, double y1, int points = 100)
{
    // Both end points are part of the curve: t runs from 0 to 1 in points - 1 equal steps. With
    // the default of 100 points, a line from 0 to 50 has a point about every 0.505. At least two
    // points are needed, as a single one would divide zero by zero.
    QVector<QPointF> curve;
    for (int k = 0; k < points; ++k) {
        double t = double(k) / (points - 1);
        curve.append(QPointF(x0 + t * (x1 - x0), y0 + t * (y1 - y0)));
    }
    return curve;
}

// An I-V curve of a module: flat near isc, bending down to 0 at voc.
QVector<QPointF> ivCurve(double isc, double voc)
{
    // The 512 points run from v = 0, where i is isc, to v = voc, where i is 0. The twelfth power
    // keeps the curve flat for long: at half of voc the current has dropped by only 1/4096 of isc.
    QVector<QPointF> curve;
    for (int k = 0; k < 512; ++k) {
        double v = voc * k / 511.0;
        double i = isc * (1.0 - std::pow(v / voc, 12.0));
        curve.append(QPointF(float(v), float(i)));
    }
    return curve;
}

// Turns an I-V curve into its power curve, scaled so that the highest point lies at 9.5 whatever
// the real power is. That fits just under the top of a 0..10 axis. At least one point must have a
// positive power, because the scale divides by the maximum; an empty curve gives an empty result.
QVector<QPointF> powerCurve(const QVector<QPointF>& iv)
{
    double maxP = 0.0;
    for (const QPointF& p : iv)
        maxP = std::max(maxP, p.x() * p.y());
    QVector<QPointF> curve;
    for (const QPointF& p : iv)
        curve.append(QPointF(p.x(), float(p.y() * 9.5 * p.x() / maxP)));
    return curve;
}

// Pixels of one colour inside a rectangle of the image.
int countColour(const QImage& image, const QRect& rect, QColor colour)
{
    // Only exact matches count, so blended edge pixels of text are left out. The rectangle is cut
    // to the image first, which keeps pixelColor() in range; a rectangle wholly outside gives 0.
    int count = 0;
    QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++count;
    return count;
}

// A 2-pixel line passes through the pixel or one of its neighbours.
bool colourNear(const QImage& image, QPointF point, QColor colour)
{
    // The mapped point can lie between pixels, so it is rounded and the 3 x 3 block around it is
    // searched.
    QPoint p = point.toPoint();
    return countColour(image, QRect(p.x() - 1, p.y() - 1, 3, 3), colour) > 0;
}

// grab() paints the widget whether or not it is on screen. The conversion to RGB32 makes every
// pixel opaque, so it can be compared with plain colours. The tests use widget coordinates as
// image coordinates, which holds at a device pixel ratio of 1.
QImage render(Plotter* plotter) { return plotter->grab().toImage().convertToFormat(QImage::Format_RGB32); }

void saveShot(QWidget* widget, const char* name)
{
    // Pictures are written only when the variable names a directory. The result of save() is not
    // looked at, so a picture that cannot be written does not fail a test.
    QByteArray dir = qgetenv("MERIDO_SCREENSHOTS");
    if (!dir.isEmpty())
        widget->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name));
}

void drag(Plotter* plotter, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
{
    // Both positions are in widget coordinates, margins included. The move in between is what
    // stretches the band before the release ends it.
    QTest::mousePress(plotter, button, Qt::NoModifier, from);
    QTest::mouseMove(plotter, to);
    QTest::mouseRelease(plotter, button, Qt::NoModifier, to);
}

void wheel(Plotter* plotter, QPoint angle)
{
    // The event carries only an angle, in Qt's units of 120 for one notch, and no pixel delta.
    // sendEvent() delivers it at once, so the new axes can be checked right after the call.
    QPointF position(100, 100);
    QWheelEvent event(position, plotter->mapToGlobal(position), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(plotter, &event);
}

}  // namespace

// Tests that need a visible plot build their own PlotScreen, so zoom levels, curves and results
// start fresh in each. What they share is the application font.
class TestPlotter : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the other tests. Widgets take the application font when they are created,
    // and its size decides how high the button bar is and so how much height is left for the plot.
    void initTestCase() { QApplication::setFont(QFont(QStringLiteral("helvetica"), 38, QFont::Bold, false)); }

    // In every row the new range is a whole number of steps of 1, 2 or 5 times a power of ten, and
    // the tick count is the number of intervals, not of marks. For 0..37.3 the step is 5, which
    // gives 0..40 and 8 intervals.
    void adjustAxis_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("newMin");
        QTest::addColumn<double>("newMax");
        QTest::addColumn<int>("ticks");
        QTest::newRow("step 5") << 0.0 << 37.3 << 0.0 << 40.0 << 8;
        QTest::newRow("step 1") << 2.3 << 7.9 << 2.0 << 8.0 << 6;
        QTest::newRow("step 10") << 0.0 << 50.0 << 0.0 << 50.0 << 5;
        QTest::newRow("step 200") << 0.0 << 1000.0 << 0.0 << 1000.0 << 5;
        QTest::newRow("step 0.5") << 0.0 << 3.0 << 0.0 << 3.0 << 6;
        QTest::newRow("step 2") << 0.0 << 9.0 << 0.0 << 10.0 << 5;
        QTest::newRow("exactly four") << 0.0 << 4.0 << 0.0 << 4.0 << 4;
        // Both ends move outwards: -3.2 goes down to -4 and 4.1 up to 5, which makes 9 intervals
        // of 1.
        QTest::newRow("negative") << -3.2 << 4.1 << -4.0 << 5.0 << 9;
    }
    void adjustAxis()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, newMin);
        QFETCH(double, newMax);
        QFETCH(int, ticks);
        int numTicks = 0;
        // The function changes its arguments in place, so the fetched min and max hold the results
        // from here on.
        PlotSettings::adjustAxis(min, max, numTicks);
        QCOMPARE(min, newMin);
        QCOMPARE(max, newMax);
        QCOMPARE(numTicks, ticks);
    }

    void settingsAdjustAndScroll()
    {
        PlotSettings settings;
        QCOMPARE(settings.minX, 0.0);
        QCOMPARE(settings.maxX, 50.0);
        QCOMPARE(settings.numXTicks, 5);
        QCOMPARE(settings.minY, 0.0);
        QCOMPARE(settings.maxY, 10.0);
        QCOMPARE(settings.numYTicks, 5);

        // The x range becomes 0..40 in 8 intervals of 5 and the y range 2..8 in 6 intervals of 1.
        // These interval widths are what scroll() moves by further down.
        settings.setAxisX(0.0, 37.3);
        settings.setAxisY(2.3, 7.9);
        settings.adjust();
        QCOMPARE(settings.maxX, 40.0);
        QCOMPARE(settings.numXTicks, 8);
        QCOMPARE(settings.minY, 2.0);
        QCOMPARE(settings.numYTicks, 6);

        // One grid interval per step.
        settings.scroll(2, -1);
        // Two x intervals of 5 move 0..40 to 10..50, and one y interval of 1 downwards moves 2..8
        // to 1..7. The width of each range stays the same.
        QCOMPARE(settings.minX, 10.0);
        QCOMPARE(settings.maxX, 50.0);
        QCOMPARE(settings.minY, 1.0);
        QCOMPARE(settings.maxY, 7.0);
    }

    // Labels have at most one decimal: 7.86 is rounded to 7.9, while whole numbers have no decimal
    // point and 1000 has no separator.
    void labels_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("whole") << 50.0 << "50";
        QTest::newRow("thousand") << 1000.0 << "1000";
        QTest::newRow("fraction") << 2.4 << "2.4";
        QTest::newRow("two decimals") << 7.86 << "7.9";
        QTest::newRow("negative") << -1.5 << "-1.5";
    }
    void labels()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(plotLabel(value), text);
    }

    void freshPlotter()
    {
        PlotScreen screen;
        Plotter* plotter = screen.plotter;
        // zoomLevels() counts the levels on the stack and zoomLevel() is the index of the one
        // shown, so a new plot has one level with index 0.
        QCOMPARE(plotter->zoomLevels(), 1);
        QCOMPARE(plotter->zoomLevel(), 0);
        QCOMPARE(plotter->plotSettings().maxX, 50.0);
        QCOMPARE(plotter->plotSettings().maxY, 10.0);
        // 4 is the result for which no banner is written, as the rows of banner_data() show.
        QCOMPARE(plotter->testResult, 4);
        QCOMPARE(plotter->pmaxValue, 0.0f);
        QVERIFY(plotter->bannerText().isEmpty());
        // The buttons exist from the start and are only hidden, so a pointer to one can be fetched
        // before anything was zoomed or drawn.
        for (const char* text : {"In", "Out", "FS"}) {
            QToolButton* button = toolButton(plotter, QString::fromLatin1(text));
            QVERIFY2(button, text);
            QVERIFY2(!button->isVisible(), text);
        }
        QVERIFY(toolButton(plotter, QStringLiteral("FS"))->isCheckable());
        QCOMPARE(plotter->sizeHint(), QSize(300, 200));
        QCOMPARE(plotter->minimumSizeHint(), QSize(150, 100));
        QCOMPARE(plotter->focusPolicy(), Qt::StrongFocus);
        // A margin of 25 pixels on each side holds the labels, ticks and title.
        QCOMPARE(plotter->plotArea(), QRect(25, 25, plotter->width() - 50, plotter->height() - 50));

        // Frame and grid lines: palette colours, no curve.
        QImage image = render(plotter);
        QColor light = plotter->palette().light().color();
        QColor grid = plotter->palette().dark().color().lighter(150);
        QRect area = plotter->plotArea();
        // QRect::right() and bottom() are the last pixels inside the area, so the frame lies on
        // the area's own edge pixels and not beyond them.
        QCOMPARE(image.pixelColor(area.left(), area.center().y()), light);
        QCOMPARE(image.pixelColor(area.right(), area.center().y()), light);
        QCOMPARE(image.pixelColor(area.center().x(), area.bottom()), light);
        // The first inner grid line. Distances run from the first to the last pixel, hence width()
        // - 1: for a width of 430 this is 25 + 429 / 5 = 110.
        int x1 = area.left() + (area.width() - 1) / 5;
        // Compared as 8-bit values, because lighter() can leave finer colour components than a
        // pixel is able to hold.
        QCOMPARE(image.pixel(x1, area.top() + 50), grid.rgb());
        QCOMPARE(image.pixelColor(x1, area.bottom() + 3), light);  // tick
        QCOMPARE(countColour(image, area.adjusted(1, 1, -1, -1), QColor(Qt::red)), 0);
        // Values under the x ticks and left of the y ticks, the title above the plot.
        for (int i = 0; i <= 5; ++i) {
            // Five intervals have six labels, so i runs to 5, where x is exactly area.right(). y
            // is counted up from the bottom because pixel rows grow downwards.
            int x = area.left() + i * (area.width() - 1) / 5;
            int y = area.bottom() - i * (area.height() - 1) / 5;
            // The small thresholds show that something is written at each place, not which text it
            // is; the text itself is checked in labels().
            QVERIFY(countColour(image, QRect(x - 10, area.bottom() + 6, 20, 14), light) > 5);
            QVERIFY(countColour(image, QRect(0, y - 10, 20, 20), light) > 5);
        }
        QVERIFY(countColour(image, QRect(150, 0, 200, 24), light) > 20);
        saveShot(&screen.window, "plot-empty.png");
    }

    void pointToPixel_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPointF>("pixel");
        // 480 x 220: plot area 430 x 170 from (25, 25), bottom 194; axes 0..40 V, 0..8 A.
        QTest::newRow("origin") << QPointF(0, 0) << QPointF(25, 194);
        // The largest values land on the last pixel inside the area: 25 + 429 = 454 and 194 - 169
        // = 25.
        QTest::newRow("top right") << QPointF(40, 8) << QPointF(454, 25);
        // Results are not rounded to whole pixels: half of 429 is 214.5, which puts x at 239.5,
        // and half of 169 is 84.5, which puts y at 109.5.
        QTest::newRow("middle") << QPointF(20, 4) << QPointF(239.5, 109.5);
        // Points beyond the axes are mapped on along the same line and not held at the edge: -4 of
        // 40 V is -42.9 pixels, and 16 of 8 A is twice the 169 pixels of height.
        QTest::newRow("outside") << QPointF(-4, 16) << QPointF(25 - 42.9, 194 - 338);
    }
    void pointToPixel()
    {
        QFETCH(QPointF, point);
        QFETCH(QPointF, pixel);
        // This plotter has no parent or bar and is never shown; the mapping needs only its size
        // and axes.
        Plotter plotter(nullptr, QString(), nullptr);
        plotter.resize(480, 220);
        plotter.setAxisX(0, 40);
        plotter.setAxisY(0, 8);
        QPointF mapped = plotter.pointToPixel(point);
        // Compared as float, so tiny differences in the last digits of the double arithmetic do
        // not count.
        QCOMPARE(float(mapped.x()), float(pixel.x()));
        QCOMPARE(float(mapped.y()), float(pixel.y()));
    }

    void axesKeepTicksAndResetZoom()
    {
        PlotScreen screen;
        Plotter* plotter = screen.plotter;
        // Makes a second level, whose tick counts may differ from the default 5, before the axes
        // are set by hand.
        drag(plotter, QPoint(125, 50), QPoint(325, 150));
        QCOMPARE(plotter->zoomLevels(), 2);
        int ticksX = plotter->plotSettings().numXTicks;
        int ticksY = plotter->plotSettings().numYTicks;
        plotter->setAxisX(0, 1000);
        plotter->setAxisY(0, 12);
        // Setting an axis throws away the zoom stack and keeps a single level with the given
        // range.
        QCOMPARE(plotter->zoomLevels(), 1);
        QCOMPARE(plotter->zoomLevel(), 0);
        QCOMPARE(plotter->plotSettings().minX, 0.0);
        QCOMPARE(plotter->plotSettings().maxX, 1000.0);
        QCOMPARE(plotter->plotSettings().maxY, 12.0);
        // The tick counts of the zoomed level were kept.
        QCOMPARE(plotter->plotSettings().numXTicks, ticksX);
        QCOMPARE(plotter->plotSettings().numYTicks, ticksY);
    }

    void rubberBandZoom()
    {
        PlotScreen screen;
        Plotter* plotter = screen.plotter;
        plotter->setCurveData(CURVE_OPC, line(0, 5, 50, 5));
        QRect area = plotter->plotArea();
        // The drags below reach 300 pixels right of the area's left edge and 115 below its top, so
        // a smaller plot would make the expected values meaningless.
        QVERIFY(area.width() > 300 && area.height() > 120);
        QToolButton* in = toolButton(plotter, QStringLiteral("In"));
        QToolButton* out = toolButton(plotter, QStringLiteral("Out"));

        // A band starting 100 pixels right of the plot's left edge.
        QPoint from(125, 50);
        QPoint to(325, 140);
        // Axis units per pixel of the band. Zooming divides by the full width and height, while
        // pointToPixel() spreads the range over one pixel less. For a width of 430 the band's ends
        // are 11.63 and 34.88 before rounding.
        double dx = 50.0 / area.width();
        double dy = 10.0 / area.height();
        double minX = dx * 100;
        double maxX = dx * 300;
        // The lower end of y comes from the lower edge of the band, pixel 140, which is 115 below
        // the area's top; the upper end comes from pixel 50, which is 25 below it.
        double minY = 10.0 - dy * 115;
        double maxY = 10.0 - dy * 25;
        int ticksX = 0;
        int ticksY = 0;
        // A zoomed level has rounded axes too, so the expected values go through the same
        // rounding.
        PlotSettings::adjustAxis(minX, maxX, ticksX);
        PlotSettings::adjustAxis(minY, maxY, ticksY);
        // If rounding took minX back to 0, the comparison below could not show that the left edge
        // had moved.
        QVERIFY(minX > 0.0);

        drag(plotter, from, to);
        QCOMPARE(plotter->zoomLevels(), 2);
        QCOMPARE(plotter->zoomLevel(), 1);
        QCOMPARE(plotter->plotSettings().minX, minX);
        QCOMPARE(plotter->plotSettings().maxX, maxX);
        QCOMPARE(plotter->plotSettings().numXTicks, ticksX);
        QCOMPARE(plotter->plotSettings().minY, minY);
        QCOMPARE(plotter->plotSettings().maxY, maxY);
        QCOMPARE(plotter->plotSettings().numYTicks, ticksY);
        // The first zoom brings up Out, as there is now a level to go back to. In stays hidden
        // until the plot has been zoomed out once.
        QVERIFY(out->isVisible() && out->isEnabled());
        QVERIFY(!in->isVisible());

        // The curve follows the new x axis.
        QImage image = render(plotter);
        // A point one volt inside the left end of the new range is enough to show that the curve
        // was drawn again with the new axes.
        QPointF pixel = plotter->pointToPixel(QPointF(minX + 1.0, 5.0));
        QCOMPARE(image.pixelColor(pixel.toPoint()), QColor(Qt::red));
        saveShot(&screen.window, "plot-zoomed.png");

        // Dragged the other way round: the same level.
        plotter->zoomOut();
        QCOMPARE(plotter->zoomLevel(), 0);
        // Zooming out keeps the level above on the stack, so In is offered while Out is disabled
        // at the bottom.
        QVERIFY(in->isVisible() && in->isEnabled());
        QVERIFY(!out->isEnabled());
        // The band is put in order before it is used, so a drag up and to the left gives the same
        // axes. Zooming from level 0 replaces the old level 1 and does not add a third.
        drag(plotter, to, from);
        QCOMPARE(plotter->zoomLevels(), 2);  // the level above was dropped
        QCOMPARE(plotter->plotSettings().minX, minX);
        QCOMPARE(plotter->plotSettings().maxY, maxY);
        QVERIFY(!in->isEnabled());

        // A second zoom stacks a third level; the buttons walk the stack.
        drag(plotter, QPoint(60, 40), QPoint(300, 120));
        QCOMPARE(plotter->zoomLevels(), 3);
        QTest::mouseClick(out, Qt::LeftButton);
        QTest::mouseClick(out, Qt::LeftButton);
        QCOMPARE(plotter->zoomLevel(), 0);
        // Out is disabled at level 0, so this extra click must change nothing.
        QTest::mouseClick(out, Qt::LeftButton);
        QCOMPARE(plotter->zoomLevel(), 0);
        QTest::mouseClick(in, Qt::LeftButton);
        QCOMPARE(plotter->zoomLevel(), 1);
        QVERIFY(in->isEnabled() && out->isEnabled());
        QTest::mouseClick(in, Qt::LeftButton);
        QCOMPARE(plotter->zoomLevel(), 2);
        QVERIFY(!in->isEnabled());
        // Called directly, zoomIn() gets past the disabled button and has to stop at the top level
        // by itself.
        plotter->zoomIn();
        QCOMPARE(plotter->zoomLevel(), 2);
    }

    void bandsThatDoNotZoom_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("button");
        // Both end pixels belong to the band, so 100 to 102 is 3 pixels wide and 40 to 139 is 100
        // high. One side that small is enough to drop the band, whatever the other side measures.
        QTest::newRow("3 x 100") << QPoint(100, 40) << QPoint(102, 139) << int(Qt::LeftButton);
        QTest::newRow("100 x 3") << QPoint(100, 40) << QPoint(199, 42) << int(Qt::LeftButton);
        QTest::newRow("3 x 100 backwards") << QPoint(102, 139) << QPoint(100, 40) << int(Qt::LeftButton);
        // Column 10 lies in the 25-pixel margin. The place of the press decides, even though the
        // pointer ends up inside the plot.
        QTest::newRow("pressed in the margin") << QPoint(10, 40) << QPoint(300, 150) << int(Qt::LeftButton);
        QTest::newRow("right button") << QPoint(100, 40) << QPoint(300, 150) << int(Qt::RightButton);
    }
    void bandsThatDoNotZoom()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, button);
        PlotScreen screen;
        Plotter* plotter = screen.plotter;
        drag(plotter, from, to, Qt::MouseButton(button));
        QCOMPARE(plotter->zoomLevels(), 1);
        QCOMPARE(plotter->plotSettings().maxX, 50.0);
        QVERIFY(!toolButton(plotter, QStringLiteral("Out"))->isVisible());
    }

    // The band runs from the press point to the pointer, both included,
    // whichever way it is dragged.
    void bandIsDrawnWhileDragging_data()
    {
        // All rows span the same rectangle, columns 100 to 200 and rows 60 to 120, so one set of
        // probes fits every direction.
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("down right") << QPoint(100, 60) << QPoint(200, 120);
        QTest::newRow("up left") << QPoint(200, 120) << QPoint(100, 60);
        QTest::newRow("down left") << QPoint(200, 60) << QPoint(100, 120);
    }
    void bandIsDrawnWhileDragging()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        PlotScreen screen;
        Plotter* plotter = screen.plotter;
        // The button stays down until after the picture is taken, because the band exists only
        // during the drag.
        QTest::mousePress(plotter, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(plotter, to);
        QCOMPARE(plotter->cursor().shape(), Qt::CrossCursor);
        QImage image = render(plotter);
        QColor light = plotter->palette().light().color();
        // The middle of each side of the band must be lit, and the pixel just outside each side
        // must not be, which fixes both the position and the size.
        QCOMPARE(image.pixelColor(150, 60), light);
        QCOMPARE(image.pixelColor(100, 90), light);
        QCOMPARE(image.pixelColor(150, 120), light);
        QCOMPARE(image.pixelColor(200, 90), light);
        QVERIFY(image.pixelColor(150, 121) != light);
        QVERIFY(image.pixelColor(201, 90) != light);
        QVERIFY(image.pixelColor(150, 59) != light);
        QVERIFY(image.pixelColor(99, 90) != light);
        QTest::mouseRelease(plotter, Qt::LeftButton, Qt::NoModifier, to);
        QCOMPARE(plotter->cursor().shape(), Qt::ArrowCursor);
        // The release removes the band and brings back the arrow cursor.
        QVERIFY(render(plotter).pixelColor(150, 60) != light);
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<double>("minX");
        QTest::addColumn<double>("minY");
        // One key press moves by one grid interval. On the default axes that is 50 / 5 = 10 in x
        // and 10 / 5 = 2 in y, and the view may go below zero.
        QTest::newRow("left") << int(Qt::Key_Left) << -10.0 << 0.0;
        QTest::newRow("right") << int(Qt::Key_Right) << 10.0 << 0.0;
        QTest::newRow("down") << int(Qt::Key_Down) << 0.0 << -2.0;
        QTest::newRow("up") << int(Qt::Key_Up) << 0.0 << 2.0;
        QTest::newRow("other") << int(Qt::Key_A) << 0.0 << 0.0;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(double, minX);
        QFETCH(double, minY);
        PlotScreen screen;
        Plotter* plotter = screen.plotter;
        // The event is made by hand so that its accepted flag can be read after delivery.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(plotter, &event);
        QCOMPARE(plotter->plotSettings().minX, minX);
        QCOMPARE(plotter->plotSettings().maxX, minX + 50.0);
        QCOMPARE(plotter->plotSettings().minY, minY);
        QCOMPARE(plotter->plotSettings().maxY, minY + 10.0);
        // A key the plot does not use has to stay unaccepted, so that Qt offers it to the parent
        // widget.
        QCOMPARE(event.isAccepted(), key != Qt::Key_A);
    }

    void keysZoom()
    {
        PlotScreen screen;
        Plotter* plotter = screen.plotter;
        plotter->setFocus();
        drag(plotter, QPoint(125, 50), QPoint(325, 140));
        QTest::keyClick(plotter, Qt::Key_Minus);
        // At either end of the stack another key press is ignored: Minus stays at level 0 here and
        // Plus stays at level 1 below.
        QCOMPARE(plotter->zoomLevel(), 0);
        QTest::keyClick(plotter, Qt::Key_Minus);
        QCOMPARE(plotter->zoomLevel(), 0);
        QTest::keyClick(plotter, Qt::Key_Plus);
        QCOMPARE(plotter->zoomLevel(), 1);
        QTest::keyClick(plotter, Qt::Key_Plus);
        QCOMPARE(plotter->zoomLevel(), 1);
        // Scrolling moves the shown level only.
        double minX = plotter->plotSettings().minX;
        QTest::keyClick(plotter, Qt::Key_Right);
        QVERIFY(plotter->plotSettings().minX > minX);
        QTest::keyClick(plotter, Qt::Key_Minus);
        // Level 0 still starts at 0, so the scroll changed only the axes of level 1.
        QCOMPARE(plotter->plotSettings().minX, 0.0);
    }

    void wheelSteps_data()
    {
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<double>("minX");
        QTest::addColumn<double>("minY");
        // One notch of 120 is one grid interval: 240 / 120 = 2 intervals of 2 on the y axis, which
        // makes minY 4.
        QTest::newRow("vertical two notches") << QPoint(0, 240) << 0.0 << 4.0;
        QTest::newRow("vertical back") << QPoint(0, -120) << 0.0 << -2.0;
        QTest::newRow("horizontal") << QPoint(-240, 0) << -20.0 << 0.0;
        // Parts of a notch are dropped: 119 / 120 is 0, so nothing moves.
        QTest::newRow("less than a notch") << QPoint(0, 119) << 0.0 << 0.0;
        // The division truncates and does not round down: -239 / 120 is -1, which gives -2;
        // rounding down would give -4.
        QTest::newRow("toward zero") << QPoint(0, -239) << 0.0 << -2.0;
        // The 120 in x is one interval of 10, and the 30 in y leaves the y axis where it was.
        QTest::newRow("mostly horizontal") << QPoint(120, 30) << 10.0 << 0.0;
    }
    void wheelSteps()
    {
        QFETCH(QPoint, angle);
        QFETCH(double, minX);
        QFETCH(double, minY);
        PlotScreen screen;
        wheel(screen.plotter, angle);
        QCOMPARE(screen.plotter->plotSettings().minX, minX);
        QCOMPARE(screen.plotter->plotSettings().minY, minY);
        QCOMPARE(screen.plotter->plotSettings().maxY, minY + 10.0);
    }

    void banner_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("view");
        QTest::addColumn<QString>("text");
        // 1 and 3 count as passed, 0 and 2 as failed, and 4 means that there is no result. With
        // the view switched off even a passed test shows nothing.
        QTest::newRow("1 passes") << 1 << true << "Misure @ STC - Ok";
        QTest::newRow("3 passes") << 3 << true << "Misure @ STC - Ok";
        QTest::newRow("0 fails") << 0 << true << "Misure @ STC - No";
        QTest::newRow("2 fails") << 2 << true << "Misure @ STC - No";
        QTest::newRow("4 is none") << 4 << true << "";
        QTest::newRow("not viewed") << 1 << false << "";
    }
    void banner()
    {
        QFETCH(int, result);
        QFETCH(bool, view);
        QFETCH(QString, text);
        PlotScreen screen;
        Plotter* plotter = screen.plotter;
        // On a 0..20 axis the curve at 16 runs high in the plot, well away from the strip at the
        // bottom where the banner's pixels are counted.
        plotter->setAxisY(0, 20);
        plotter->setCurveData(CURVE_OPC, line(0, 16, 50, 16));
        // testResult is a plain field, so writing it draws nothing. The setViewPassTest() call
        // that follows builds the banner from it.
        plotter->testResult = result;
        plotter->setViewPassTest(view);
        QCOMPARE(plotter->bannerText(), text);

        QImage image = render(plotter);
        // The strip is 46 pixels high and ends 8 pixels above the lower edge of the widget.
        QRect bannerArea(28, plotter->height() - 54, plotter->width() - 28, 46);
        int green = countColour(image, bannerArea, QColor(Qt::green));
        // Both wordings are written in green, so the count shows only whether there is a banner.
        // bannerOkDiffersFromNo() tells the two apart.
        QCOMPARE(green > 100, !text.isEmpty());
        // Written in the owner's field, not redrawn until the next rebuild.
        plotter->testResult = 4;
        QCOMPARE(countColour(render(plotter), bannerArea, QColor(Qt::green)), green);
        // The same view value is passed again; the call rebuilds the plot even when the flag does
        // not change, and only now does the 4 take effect.
        plotter->setViewPassTest(view);
        QCOMPARE(countColour(render(plotter), bannerArea, QColor(Qt::green)), 0);
    }

    void bannerOkDiffersFromNo()
    {
        PlotScreen screen;
        Plotter* plotter = screen.plotter;
        plotter->setViewPassTest(true);
        // Each call sets the result, forces a rebuild and returns the whole picture, so two
        // results can be compared without knowing how the text is drawn.
        auto banner = [&](int result) {
            plotter->testResult = result;
            plotter->setViewPassTest(true);
            return render(plotter);
        };
        QImage ok = banner(1);
        QCOMPARE(banner(3), ok);
        QImage no = banner(0);
        QCOMPARE(banner(2), no);
        // A value outside the known results, here -7, is shown as a failure and not as "no
        // result".
        QCOMPARE(banner(-7), no);
        QVERIFY(ok != no);
    }

    // Legends right-aligned 50 pixels from the right edge, from the middle of
    // the plot down; curves kept in the lower left so that they do not cover
    // them.
    void legends_data()
    {
        QTest::addColumn<QList<int>>("curves");
        QTest::addColumn<float>("pmax");
        // The three last columns give the text line on which a colour is expected, counted from
        // the middle of the plot, with -1 for no legend in that colour.
        QTest::addColumn<int>("redLine");
        QTest::addColumn<int>("greenLine");
        QTest::addColumn<int>("yellowLine");
        QTest::newRow("OPC") << QList<int>{CURVE_OPC} << 0.0f << 1 << -1 << -1;
        QTest::newRow("STC alone") << QList<int>{CURVE_STC} << 0.0f << -1 << 1 << -1;
        QTest::newRow("OPC and STC") << QList<int>{CURVE_OPC, CURVE_STC} << 0.0f << 1 << 2 << -1;
        QTest::newRow("power, no pmax") << QList<int>{CURVE_OPC, CURVE_STC, CURVE_POWER} << 0.0f << 1 << 2 << -1;
        QTest::newRow("power with pmax") << QList<int>{CURVE_OPC, CURVE_STC, CURVE_POWER} << 123.45f << 1 << 2 << 0;
        QTest::newRow("power alone") << QList<int>{CURVE_POWER} << 9.5f << -1 << -1 << 0;
    }
    void legends()
    {
        QFETCH(QList<int>, curves);
        QFETCH(float, pmax);
        QFETCH(int, redLine);
        QFETCH(int, greenLine);
        QFETCH(int, yellowLine);
        PlotScreen screen;
        Plotter* plotter = screen.plotter;
        // Written before the curves are set, because it is a plain field and setCurveData() is
        // what redraws the plot with it.
        plotter->pmaxValue = pmax;
        for (int id : curves)
            plotter->setCurveData(id, line(0, 0, 8, 1));
        QImage image = render(plotter);

        QFontMetrics metrics = plotter->fontMetrics();
        // Must match the plotter's own placement: the first baseline lies at half of the height
        // less 50, and each further line is one font height plus 2 pixels lower.
        int legendY = (plotter->height() - 50) / 2;
        int step = metrics.height() + 2;
        int right = plotter->width() - 50;
        // Rows of the capitals of a legend whose baseline is at y.
        auto legendRows = [&](int y) { return QRect(200, y - metrics.capHeight(), right - 200 + 2, metrics.capHeight()); };
        // Returns the first of four lines with more than 20 pixels of the colour, or -1 as in the
        // table. The threshold keeps a few stray pixels from passing for a legend.
        auto lineOf = [&](QColor colour) {
            for (int n = 0; n < 4; ++n)
                if (countColour(image, legendRows(legendY + n * step), colour) > 20)
                    return n;
            return -1;
        };
        QCOMPARE(lineOf(QColor(Qt::red)), redLine);
        QCOMPARE(lineOf(QColor(Qt::green)), greenLine);
        QCOMPARE(lineOf(QColor(Qt::yellow)), yellowLine);
        // Legends end 50 pixels before the right edge.
        QRect beyond(right + 2, legendY - 2 * step, 48, 5 * step);
        // The strip is 48 pixels wide and reaches the right edge of the widget, since right + 2 is
        // width() - 48. The three counts are added up, so any one colour in it fails the check.
        QCOMPARE(countColour(image, beyond, QColor(Qt::red)) + countColour(image, beyond, QColor(Qt::green)) +
                     countColour(image, beyond, QColor(Qt::yellow)),
                 0);
    }

    void curvesByIdAndClip()
    {
        PlotScreen screen;
        Plotter* plotter = screen.plotter;
        // Rises beyond the y axis: the curve is cut at the plot area.
        plotter->setCurveData(CURVE_OPC, line(0, 2, 50, 2));
        plotter->setCurveData(CURVE_STC, line(0, 4, 50, 4));
        plotter->setCurveData(CURVE_POWER, line(0, 6, 50, 6));
        // An id other than the three named ones is accepted as well and drawn in magenta. Its line
        // stands at x = 40 and goes up to 30, three times the height of the y axis.
        plotter->setCurveData(9, line(40, 0, 40, 30));
        QImage image = render(plotter);
        QVERIFY(colourNear(image, plotter->pointToPixel(QPointF(20, 2)), QColor(Qt::red)));
        QVERIFY(colourNear(image, plotter->pointToPixel(QPointF(20, 4)), QColor(Qt::green)));
        QVERIFY(colourNear(image, plotter->pointToPixel(QPointF(20, 6)), QColor(Qt::yellow)));
        QVERIFY(colourNear(image, plotter->pointToPixel(QPointF(40, 5)), QColor(Qt::magenta)));
        QRect area = plotter->plotArea();
        // Takes in everything above the plot and the top row of the frame itself, where an
        // unclipped line would show.
        QCOMPARE(countColour(image, QRect(0, 0, plotter->width(), area.top() + 1), QColor(Qt::magenta)), 0);

        // Replacing and removing a curve by id.
        plotter->setCurveData(CURVE_OPC, line(0, 8, 50, 8));
        QCOMPARE(plotter->curve(CURVE_OPC).first(), QPointF(0, 8));
        image = render(plotter);
        // Setting an id again replaces its points, so the old line at 2 must be gone and not
        // merely joined by the new one at 8.
        QVERIFY(!colourNear(image, plotter->pointToPixel(QPointF(20, 2)), QColor(Qt::red)));
        QVERIFY(colourNear(image, plotter->pointToPixel(QPointF(20, 8)), QColor(Qt::red)));
        plotter->clearCurve(CURVE_STC);
        QVERIFY(plotter->curve(CURVE_STC).isEmpty());
        image = render(plotter);
        QVERIFY(!colourNear(image, plotter->pointToPixel(QPointF(20, 4)), QColor(Qt::green)));
    }

    void fullScreenButton()
    {
        PlotScreen screen;
        Plotter* plotter = screen.plotter;
        QToolButton* fs = toolButton(plotter, QStringLiteral("FS"));
        QVERIFY(!fs->isVisible());
        plotter->setCurveData(CURVE_OPC, ivCurve(8, 37));
        // The first curve brings up the button; an empty plot does not offer full screen.
        QVERIFY(fs->isVisible() && fs->isEnabled());

        int height = plotter->height();
        QTest::mouseClick(fs, Qt::LeftButton);
        QVERIFY(fs->isChecked());
        QVERIFY(screen.bar->isHidden());
        // The layout hands the bar's space to the plot only when events are processed, so the
        // height is polled and not compared at once.
        QTRY_VERIFY(plotter->height() > height);
        saveShot(&screen.window, "plot-fullscreen.png");

        // Clearing the plot brings the bar back and hides the button.
        plotter->clearPlotter();
        // clearPlotter() has to undo full screen as well, since the hidden button would leave the
        // user no way to bring the bar back.
        QVERIFY(!fs->isChecked());
        QVERIFY(!screen.bar->isHidden());
        QVERIFY(!fs->isVisible());
        QVERIFY(plotter->curve(CURVE_OPC).isEmpty());
        QCOMPARE(plotter->plotSettings().maxX, 50.0);

        // Removing the curve leaves the button as it was.
        plotter->setCurveData(CURVE_OPC, ivCurve(8, 37));
        plotter->clearCurve(CURVE_OPC);
        // Unlike clearPlotter(), clearCurve() does not touch the button even when no curve is
        // left, and it still switches the bar both ways.
        QVERIFY(fs->isVisible());
        QTest::mouseClick(fs, Qt::LeftButton);
        QVERIFY(screen.bar->isHidden());
        QTest::mouseClick(fs, Qt::LeftButton);
        QVERIFY(!screen.bar->isHidden());
    }

    void tooSmallToDraw()
    {
        // Any warning fails this test, so Qt's complaints about painting on an empty surface would
        // be noticed even if the pictures looked right.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        Plotter plotter(nullptr, QStringLiteral("Panel IV"), nullptr);
        // With margins of 25 on each side, 40 pixels leave a plot area of -10, so there is nowhere
        // to draw the curve.
        plotter.resize(40, 40);
        plotter.setCurveData(CURVE_OPC, ivCurve(8, 37));
        QImage image = render(&plotter);
        QCOMPARE(countColour(image, image.rect(), QColor(Qt::red)), 0);
        // isHidden() asks for the button's own state. isVisible() would be false in any case,
        // because the plotter is never shown.
        QVERIFY(toolButton(&plotter, QStringLiteral("FS"))->isHidden());
        // A hidden widget may get its resize event only later. The setTitle() calls make the plot
        // rebuild at the sizes set before them, first at zero and then at a usable size.
        plotter.resize(0, 0);
        plotter.setTitle(QStringLiteral("String IV"));
        plotter.resize(480, 220);
        plotter.setTitle(QStringLiteral("Panel IV"));
        // The curve set while the plot was too small was kept, so the button turns up with the
        // first rebuild that has room to draw.
        QVERIFY(!toolButton(&plotter, QStringLiteral("FS"))->isHidden());
    }

    void toolButtonsAtTheTopRight()
    {
        PlotScreen screen;
        Plotter* plotter = screen.plotter;
        QToolButton* in = toolButton(plotter, QStringLiteral("In"));
        QToolButton* out = toolButton(plotter, QStringLiteral("Out"));
        QToolButton* fs = toolButton(plotter, QStringLiteral("FS"));
        // The 10 pixels are the gap of 5 between In and Out and another 5 between Out and the
        // right edge. The buttons are placed although they are still hidden.
        int x = plotter->width() - (in->width() + out->width() + 10);
        QCOMPARE(in->pos(), QPoint(x, 5));
        QCOMPARE(out->pos(), QPoint(x + in->width() + 5, 5));
        // FS stands in a second row, lined up with the left side of Out.
        QCOMPARE(fs->pos(), QPoint(out->x(), 35));
        QVERIFY(out->geometry().right() < plotter->width());
    }

    // The plots of a measurement as the screens draw them.
    void measuredPlots()
    {
        PlotScreen screen(QStringLiteral("Panel IV / SunModule 250"));
        Plotter* plotter = screen.plotter;
        // Both curves fit the axes set below, 0..40 and 0..10, so neither is clipped.
        QVector<QPointF> opc = ivCurve(6.12, 31.4);
        QVector<QPointF> stc = ivCurve(8.35, 37.2);
        plotter->setAxisX(0, 40);
        plotter->setAxisY(0, 10);
        plotter->setCurveData(CURVE_OPC, opc);
        plotter->setCurveData(CURVE_STC, stc);
        plotter->testResult = 1;
        plotter->setViewPassTest(true);
        QImage image = render(plotter);
        saveShot(&screen.window, "plot-iv-stc-ok.png");

        // Point 100 lies on the flat part of the curve: 31.4 * 100 / 511 is about 6.1 V, where the
        // current is still practically 6.12 A.
        QVERIFY(colourNear(image, plotter->pointToPixel(opc[100]), QColor(Qt::red)));
        QVERIFY(colourNear(image, plotter->pointToPixel(stc[100]), QColor(Qt::green)));
        QRect bannerArea(28, plotter->height() - 54, plotter->width() - 28, 46);
        QVERIFY(countColour(image, bannerArea, QColor(Qt::green)) > 200);

        // The number for the legend is set apart from the curve. powerCurve() scales the points to
        // a peak of 9.5, so pmax cannot be read off them.
        plotter->pmaxValue = 185.72f;
        QVector<QPointF> power = powerCurve(opc);
        plotter->setCurveData(CURVE_POWER, power);
        image = render(plotter);
        saveShot(&screen.window, "plot-power.png");
        // Point 300 is on the rising side at about 18.4 V, with a scaled power of about 7.5; the
        // peak comes near point 413.
        QVERIFY(colourNear(image, plotter->pointToPixel(power[300]), QColor(Qt::yellow)));
    }
};

// As the Q_OBJECT class is defined in this source file, its moc output has to be included after
// it.
MERIDO_TEST_MAIN(TestPlotter)
#include "tst_plotter.moc"
