/*
 * Draws curves, grid, title and legends into an off-screen pixmap that paintEvent() merely copies
 * to the screen, so a change of what is shown has to end in refreshPixmap(). The visible axis
 * ranges are zoomStack[curZoom]; the stack must hold at least one level, which the constructor
 * supplies. Dragging a band appends a level, zoomIn() and zoomOut() walk along the stack, and
 * setting an axis collapses it to one level. Keys and wheel shift the current level in place.
 */
#include "measurement/plotter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>

namespace {

constexpr int Margin = 25;
constexpr int LabelPointSize = 34;
constexpr int BannerPointSize = 46;

const QColor colorForIds[6] = {Qt::red, Qt::green, Qt::yellow, Qt::magenta, Qt::blue, Qt::cyan};

void setPointSize(QPainter* painter, int pointSize)
{
    QFont font = painter->font();
    font.setPointSize(pointSize);
    painter->setFont(font);
}

}  // namespace

// Whole values are written without decimals and others with one: 10 gives "10" and 12.5 gives
// "12.5". From a million up, a whole value turns to exponent form, because number() defaults to
// six significant digits.
QString plotLabel(double value)
{
    if (value != std::floor(value))
        return QString::number(value, 'f', 1);
    return QString::number(value);
}

PlotSettings::PlotSettings() : minX(0.0), maxX(50.0), numXTicks(5), minY(0.0), maxY(10.0), numYTicks(5) {}

void PlotSettings::setAxisX(double min, double max)
{
    minX = min;
    maxX = max;
}

void PlotSettings::setAxisY(double min, double max)
{
    minY = min;
    maxY = max;
}

// Moves the range by whole ticks and keeps its width: 0 to 50 with 5 ticks has a step of 10, so dx
// = 1 gives 10 to 60.
void PlotSettings::scroll(int dx, int dy)
{
    double stepX = spanX() / numXTicks;
    minX += dx * stepX;
    maxX += dx * stepX;

    double stepY = spanY() / numYTicks;
    minY += dy * stepY;
    maxY += dy * stepY;
}

void PlotSettings::adjust()
{
    adjustAxis(minX, maxX, numXTicks);
    adjustAxis(minY, maxY, numYTicks);
}

// Widens the range outwards to multiples of a step of 1, 2 or 5 times a power of ten, so that the
// tick labels are round. For 12.3 to 37.8 the gross step is 6.375, the power of ten is 1 and the
// step becomes 5; the range ends as 10 to 40 with 6 ticks. max has to be above min, since the
// logarithm needs a positive step.
void PlotSettings::adjustAxis(double& min, double& max, int& numTicks)
{
    const int MinTicks = 4;
    double grossStep = (max - min) / MinTicks;
    double step = std::pow(10.0, std::floor(std::log10(grossStep)));

    if (5 * step < grossStep)
        step *= 5;
    else if (2 * step < grossStep)
        step *= 2;

    numTicks = int(std::ceil(max / step) - std::floor(min / step));
    if (numTicks < MinTicks)
        numTicks = MinTicks;
    min = std::floor(min / step) * step;
    max = std::ceil(max / step) * step;
}

// A testResult of 4 stands for no result, so no banner is drawn until both it and viewPassTest
// change. barToHide may be null; the full-screen button then hides nothing.
Plotter::Plotter(QWidget* parent, QString title, QWidget* barToHide)
    : QWidget(parent),
      pmaxValue(0.0f),
      testResult(4),
      title(std::move(title)),
      curZoom(0),
      rubberBandIsShown(false),
      viewPassTest(false)
{
    setBackgroundRole(QPalette::Dark);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);

    zoomInButton = newToolButton(QStringLiteral("In"));
    connect(zoomInButton, &QToolButton::clicked, this, &Plotter::zoomIn);

    zoomOutButton = newToolButton(QStringLiteral("Out"));
    connect(zoomOutButton, &QToolButton::clicked, this, &Plotter::zoomOut);

    fullScreenButton = newToolButton(QStringLiteral("FS"));
    fullScreenButton->setCheckable(true);
    if (barToHide)
        connect(fullScreenButton, &QToolButton::toggled, barToHide, &QWidget::setHidden);

    // Has to follow the buttons, which it hides, and puts the first level on the zoom stack that
    // the drawing code reads.
    setPlotSettings(PlotSettings());
}

QToolButton* Plotter::newToolButton(const QString& text)
{
    auto* button = new QToolButton(this);
    button->setText(text);
    button->adjustSize();
    return button;
}

void Plotter::setPlotSettings(const PlotSettings& settings)
{
    zoomInButton->hide();
    zoomOutButton->hide();
    // The redraw in showOnly() shows this button again if a curve is still held.
    fullScreenButton->hide();
    showOnly(settings);
}

void Plotter::clearPlotter()
{
    // The bar hidden by "FS" must come back, or a failed sweep would leave
    // the screen without a visible control.
    fullScreenButton->setChecked(false);
    // Emptied before the settings are reset, or the redraw would draw the old curves and bring the
    // full-screen button back.
    curveMap.clear();
    setPlotSettings(PlotSettings());
}

void Plotter::setAxisX(double min, double max)
{
    // The copy of the current level keeps the other axis as it is, so setAxisX() and setAxisY()
    // can be called in either order.
    PlotSettings settings = zoomStack[curZoom];
    settings.setAxisX(min, max);
    showOnly(settings);
}

void Plotter::setAxisY(double min, double max)
{
    PlotSettings settings = zoomStack[curZoom];
    settings.setAxisY(min, max);
    showOnly(settings);
}

// The level becomes the only one.
void Plotter::showOnly(const PlotSettings& settings)
{
    // Deeper and shallower levels are both dropped, so there is nothing left to zoom to.
    zoomStack = {settings};
    curZoom = 0;
    refreshPixmap();
}

void Plotter::setCurveData(int id, const QVector<QPointF>& points)
{
    curveMap[id] = points;
    refreshPixmap();
}

void Plotter::clearCurve(int id)
{
    curveMap.remove(id);
    refreshPixmap();
}

void Plotter::setTitle(QString newTitle)
{
    title = std::move(newTitle);
    refreshPixmap();
}

void Plotter::setViewPassTest(bool view)
{
    viewPassTest = view;
    refreshPixmap();
}

// Steps to a deeper level that already exists; new levels are made in mouseReleaseEvent(). The
// "In" button is not shown here but in zoomOut(), after which there is a deeper level to return
// to.
void Plotter::zoomIn()
{
    if (curZoom >= zoomStack.size() - 1)
        return;
    ++curZoom;
    zoomInButton->setEnabled(curZoom < zoomStack.size() - 1);
    zoomOutButton->setEnabled(true);
    zoomOutButton->show();
    refreshPixmap();
}

void Plotter::zoomOut()
{
    if (curZoom <= 0)
        return;
    --curZoom;
    zoomOutButton->setEnabled(curZoom > 0);
    zoomInButton->setEnabled(true);
    zoomInButton->show();
    refreshPixmap();
}

QSize Plotter::minimumSizeHint() const { return QSize(6 * Margin, 4 * Margin); }

QSize Plotter::sizeHint() const { return QSize(12 * Margin, 8 * Margin); }

QRect Plotter::plotArea() const { return QRect(Margin, Margin, width() - 2 * Margin, height() - 2 * Margin); }

// Maps curve units to widget pixels at the current zoom. With a plot area 501 pixels wide starting
// at 25 and a range of 0 to 50, x = 25 lands on 25 + 500 * 25 / 50 = 275. The y axis counts from
// the bottom because pixel rows grow downwards, and the "- 1" puts the range's maximum on the last
// pixel inside the area.
QPointF Plotter::pointToPixel(const QPointF& point) const
{
    const PlotSettings& settings = zoomStack[curZoom];
    QRect rect = plotArea();
    // Curve points are single precision on the instrument.
    double dx = double(float(point.x())) - settings.minX;
    double dy = double(float(point.y())) - settings.minY;
    double x = rect.left() + (rect.width() - 1) * dx / settings.spanX();
    double y = rect.bottom() - (rect.height() - 1) * dy / settings.spanY();
    return QPointF(float(x), float(y));
}

void Plotter::mousePressEvent(QMouseEvent* event)
{
    QPoint position = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !plotArea().contains(position))
        return;
    rubberBandIsShown = true;
    rubberBandRect.setTopLeft(position);
    rubberBandRect.setBottomRight(position);
    updateRubberBandRegion();
    setCursor(Qt::CrossCursor);
}

void Plotter::mouseMoveEvent(QMouseEvent* event)
{
    if (!rubberBandIsShown)
        return;
    // Called before and after the corner moves: first to have the old outline repainted away, then
    // to have the new one drawn.
    updateRubberBandRegion();
    rubberBandRect.setBottomRight(event->position().toPoint());
    updateRubberBandRegion();
}

void Plotter::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !rubberBandIsShown)
        return;
    // Cleared before the update, so that the repaint no longer draws the band.
    rubberBandIsShown = false;
    updateRubberBandRegion();
    unsetCursor();

    QRect rect = bandRect();
    // A band under 4 pixels either way counts as a click; this also keeps the range given to
    // adjust() from being empty.
    if (rect.width() < 4 || rect.height() < 4)
        return;
    // From widget to plot-area coordinates, where 0 is the area's left or top edge.
    rect.translate(-Margin, -Margin);

    // A copy, not a reference, since the stack is resized below.
    const PlotSettings previous = zoomStack[curZoom];
    double dx = previous.spanX() / (width() - 2 * Margin);
    double dy = previous.spanY() / (height() - 2 * Margin);
    PlotSettings settings;
    settings.minX = previous.minX + dx * rect.left();
    settings.maxX = previous.minX + dx * rect.right();
    // The band's bottom row gives the minimum. In an area 500 pixels high showing 0 to 10, dy is
    // 0.02, so rows 110 to 299 give 7.8 down to 4.02, which adjust() widens to 4 to 8.
    settings.minY = previous.maxY - dy * rect.bottom();
    settings.maxY = previous.maxY - dy * rect.top();
    settings.adjust();

    // Levels deeper than the current one belong to an earlier zoom and are discarded. The new
    // level must be appended before zoomIn(), which does nothing on the last level.
    zoomStack.resize(curZoom + 1);
    zoomStack.append(settings);
    zoomIn();
}

void Plotter::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Plus:
        zoomIn();
        break;
    case Qt::Key_Minus:
        zoomOut();
        break;
    case Qt::Key_Left:
        // Changes the current level itself, so zooming out afterwards shows the shallower level
        // where it was left.
        zoomStack[curZoom].scroll(-1, 0);
        refreshPixmap();
        break;
    case Qt::Key_Right:
        zoomStack[curZoom].scroll(+1, 0);
        refreshPixmap();
        break;
    case Qt::Key_Down:
        zoomStack[curZoom].scroll(0, -1);
        refreshPixmap();
        break;
    case Qt::Key_Up:
        zoomStack[curZoom].scroll(0, +1);
        refreshPixmap();
        break;
    default:
        // The base class ignores the key, which lets it travel on to the parent widget.
        QWidget::keyPressEvent(event);
    }
}

void Plotter::wheelEvent(QWheelEvent* event)
{
    QPoint angle = event->angleDelta();
    bool horizontal = std::abs(angle.x()) > std::abs(angle.y());
    // Qt reports wheel angles in eighths of a degree: 120 is 15 degrees and scrolls one tick, 240
    // two. Integer division drops the rest, so a smaller turn does not scroll. The axis with the
    // larger angle wins, and a tie counts as vertical.
    int numDegrees = (horizontal ? angle.x() : angle.y()) / 8;
    int numTicks = numDegrees / 15;

    if (horizontal)
        zoomStack[curZoom].scroll(numTicks, 0);
    else
        zoomStack[curZoom].scroll(0, numTicks);
    refreshPixmap();
}

// The band and the focus frame are painted over the copied pixmap, not into it, so dragging needs
// no redraw of the curves.
void Plotter::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap);

    if (rubberBandIsShown) {
        painter.setPen(palette().light().color());
        // drawRect() outlines one pixel more than the rectangle's width and height; the adjustment
        // keeps the line inside the strips that updateRubberBandRegion() refreshes.
        painter.drawRect(bandRect().adjusted(0, 0, -1, -1));
    }

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().dark().color();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void Plotter::resizeEvent(QResizeEvent* /*event*/)
{
    // The 10 pixels are a gap of 5 between the zoom buttons and 5 at the right edge. The
    // full-screen button sits below "Out" in the same column.
    int x = width() - (zoomInButton->width() + zoomOutButton->width() + 10);
    zoomInButton->move(x, 5);
    zoomOutButton->move(x + zoomInButton->width() + 5, 5);
    fullScreenButton->move(x + zoomInButton->width() + 5, 35);
    refreshPixmap();
}

// The band between the press point and the pointer, both included, whichever
// way it was dragged.
QRect Plotter::bandRect() const
{
    // A drag up or to the left leaves the stored corners swapped. Pressing at (100, 80) and moving
    // to (60, 120) gives corners (60, 80) and (100, 120).
    QPoint a = rubberBandRect.topLeft();
    QPoint b = rubberBandRect.bottomRight();
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

void Plotter::updateRubberBandRegion()
{
    QRect rect = bandRect();
    // Four strips one pixel thick cover the outline, so the inside of the band is not repainted.
    update(rect.left(), rect.top(), rect.width(), 1);
    update(rect.left(), rect.top(), 1, rect.height());
    update(rect.left(), rect.bottom(), rect.width(), 1);
    update(rect.right(), rect.top(), 1, rect.height());
}

void Plotter::refreshPixmap()
{
    pixmap = QPixmap(size());
    // A widget without area gives a null pixmap, which cannot be painted on.
    if (pixmap.isNull()) {
        update();
        return;
    }

    QPainter painter(&pixmap);
    painter.fillRect(pixmap.rect(), palette().brush(backgroundRole()));
    painter.setLayoutDirection(layoutDirection());
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.setBackground(palette().brush(backgroundRole()));

    // The order matters: the title uses the pen left by the grid, and the curves come last because
    // they set a clip that is not undone.
    drawGrid(&painter);
    drawTitle(&painter);
    drawCurves(&painter);
    update();
}

void Plotter::drawGrid(QPainter* painter)
{
    QRect rect = plotArea();
    if (!rect.isValid())
        return;

    const PlotSettings& settings = zoomStack[curZoom];
    QPen quiteDark = palette().dark().color().lighter(150);
    QPen light = palette().light().color();

    painter->save();
    setPointSize(painter, LabelPointSize);

    for (int i = 0; i <= settings.numXTicks; ++i) {
        // Multiplying before dividing keeps the remainder: with a width of 504 and 5 ticks the
        // last line falls at offset 503, the right edge, instead of 500.
        int x = rect.left() + (i * (rect.width() - 1) / settings.numXTicks);
        double label = settings.minX + (i * settings.spanX() / settings.numXTicks);
        painter->setPen(quiteDark);
        painter->drawLine(x, rect.top(), x, rect.bottom());
        painter->setPen(light);
        painter->drawLine(x, rect.bottom(), x, rect.bottom() + 5);
        painter->drawText(x - 50, rect.bottom() + 5, 100, 15, Qt::AlignHCenter | Qt::AlignTop,
                          plotLabel(label));
    }
    painter->drawText(rect.right() - 36, rect.bottom() - 10, 100, 15, Qt::AlignHCenter | Qt::AlignTop,
                      QStringLiteral("V"));

    for (int j = 0; j <= settings.numYTicks; ++j) {
        int y = rect.bottom() - (j * (rect.height() - 1) / settings.numYTicks);
        double label = settings.minY + (j * settings.spanY() / settings.numYTicks);
        painter->setPen(quiteDark);
        painter->drawLine(rect.left(), y, rect.right(), y);
        painter->setPen(light);
        painter->drawLine(rect.left() - 5, y, rect.left(), y);
        painter->drawText(0, y - 10, Margin - 5, 20, Qt::AlignRight | Qt::AlignVCenter, plotLabel(label));
    }
    painter->drawText(12, 5, 18, 20, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("I"));

    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
    // The title is drawn with the pen the grid leaves.
    painter->setPen(light);
}

void Plotter::drawTitle(QPainter* painter)
{
    QRect rect(Margin, Margin, width() - 2, height() - 2 * Margin);
    if (!rect.isValid())
        return;

    painter->save();
    setPointSize(painter, LabelPointSize);
    int w = fontMetrics().horizontalAdvance(title);
    int x = (rect.width() - w) / 2 + Margin;
    painter->drawText(x, -2, w, 38, Qt::AlignLeft | Qt::AlignVCenter, title);

    QString banner = bannerText();
    if (!banner.isEmpty()) {
        setPointSize(painter, BannerPointSize);
        painter->setPen(QColor(Qt::green));
        int w2 = fontMetrics().horizontalAdvance(banner);
        painter->drawText(28, height() - 54, w2 + 50, 46, Qt::AlignLeft, banner);
    }
    // Brings back the widget's own font, in which the legends are measured and drawn.
    painter->restore();
}

QString Plotter::bannerText() const
{
    if (!viewPassTest || testResult == 4)
        return QString();
    // Results 1 and 3 read as passed; others, except the 4 ruled out above, show "No".
    bool passed = testResult == 1 || testResult == 3;
    return tr("Misure") + QStringLiteral(" @ ") + tr("STC") + QStringLiteral(" - ") + (passed ? tr("Ok") : tr("No"));
}

void Plotter::drawCurves(QPainter* painter)
{
    QRect rect = plotArea();
    if (!rect.isValid())
        return;

    // Clipped to just inside the frame, so that parts of a curve outside a zoomed range do not run
    // over the labels.
    painter->setClipRect(rect.adjusted(+1, +1, -1, -1));
    int legendY = (height() - 2 * Margin) / 2;
    int offset = 0;

    for (auto it = curveMap.cbegin(); it != curveMap.cend(); ++it) {
        int id = it.key();
        const QVector<QPointF>& data = it.value();
        QPolygonF polyline(data.size());
        for (int j = 0; j < data.size(); ++j)
            polyline[j] = pointToPixel(data[j]);

        // Ids from 6 up reuse the colours, and the unsigned cast keeps the index in range for a
        // negative id.
        QPen pen(colorForIds[uint(id) % 6]);
        pen.setWidth(2);
        painter->setPen(pen);
        painter->drawPolyline(polyline);
        drawLegend(painter, id, legendY, offset);

        // The full-screen button is offered once there is a curve to look at; setPlotSettings()
        // hides it.
        fullScreenButton->setEnabled(true);
        fullScreenButton->show();
    }
}

// "Pmax" on the middle line, "OPC" and "STC" on the lines below it.
void Plotter::drawLegend(QPainter* painter, int id, int legendY, int& offset)
{
    QString text;
    int lineStep = fontMetrics().height() + 2;
    switch (id) {
    case CURVE_POWER:
        // A maximum of zero leaves out the legend, though the curve itself has been drawn.
        if (pmaxValue == 0.0f)
            return;
        text = QStringLiteral("Pmax = ") + QString::number(pmaxValue, 'f', 2) + QStringLiteral("W");
        break;
    case CURVE_OPC:
        text = tr("OPC");
        offset = lineStep;
        break;
    case CURVE_STC:
        text = tr("STC");
        // Added to what OPC left in offset: with a line step of 20, STC is drawn at 40 below the
        // middle, or at 20 when there is no OPC curve. This relies on OPC being visited before
        // STC.
        offset += lineStep;
        break;
    default:
        return;
    }
    int y = id == CURVE_POWER ? legendY : legendY + offset;
    // Right-aligned: subtracting the text's width makes each legend end 50 pixels from the
    // widget's right edge.
    painter->drawText(width() - 50 - fontMetrics().horizontalAdvance(text), y, text);
}
