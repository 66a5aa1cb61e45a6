#pragma once
#include <QMap>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

class QPainter;
class QToolButton;

// Curve ids of the measuring screens and the viewer.
enum { CURVE_OPC = 0, CURVE_STC = 1, CURVE_POWER = 2 };

// The text of a grid value: one decimal when it has a fractional part.
QString plotLabel(double value);

// One zoom level: the ranges of both axes and their number of grid intervals.
class PlotSettings {
public:
    PlotSettings();

    void setAxisX(double min, double max);
    void setAxisY(double min, double max);
    void scroll(int dx, int dy);
    void adjust();
    double spanX() const { return maxX - minX; }
    double spanY() const { return maxY - minY; }

    // Rounds min and max outwards to a step of 1, 2 or 5 times a power of
    // ten giving at least four intervals; numTicks receives their count.
    static void adjustAxis(double& min, double& max, int& numTicks);

    double minX;
    double maxX;
    int numXTicks;
    double minY;
    double maxY;
    int numYTicks;
};

// The curve chart of the measuring screens: a labelled grid with a title, a
// pass/fail banner, up to three curves with legends, rubber-band zoom and a
// "FS" button that hides the owner's button bar.
class Plotter : public QWidget {
    Q_OBJECT
public:
    Plotter(QWidget* parent, QString title, QWidget* barToHide);

    void setPlotSettings(const PlotSettings& settings);
    void clearPlotter();
    void setAxisX(double min, double max);
    void setAxisY(double min, double max);
    void setCurveData(int id, const QVector<QPointF>& points);
    void clearCurve(int id);
    void setTitle(QString newTitle);
    void setViewPassTest(bool view);

    // Read-only views of the state, for the owners and the tests.
    const PlotSettings& plotSettings() const { return zoomStack[curZoom]; }
    int zoomLevel() const { return curZoom; }
    int zoomLevels() const { return zoomStack.size(); }
    QVector<QPointF> curve(int id) const { return curveMap.value(id); }
    // Widget pixel of a curve point on the shown level.
    QPointF pointToPixel(const QPointF& point) const;
    // The plot area inside the 25-pixel margins.
    QRect plotArea() const;
    QString titleText() const { return title; }
    // The pass/fail banner, empty while none is shown.
    QString bannerText() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    float pmaxValue;
    int testResult;

public slots:
    void zoomIn();
    void zoomOut();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* newToolButton(const QString& text);
    void showOnly(const PlotSettings& settings);
    QRect bandRect() const;
    void updateRubberBandRegion();
    void refreshPixmap();
    void drawGrid(QPainter* painter);
    void drawTitle(QPainter* painter);
    void drawCurves(QPainter* painter);
    void drawLegend(QPainter* painter, int id, int legendY, int& offset);

    QString title;
    QToolButton* zoomInButton;
    QToolButton* zoomOutButton;
    QMap<int, QVector<QPointF>> curveMap;
    QVector<PlotSettings> zoomStack;
    int curZoom;
    bool rubberBandIsShown;
    QRect rubberBandRect;
    QPixmap pixmap;
    QToolButton* fullScreenButton;
    bool viewPassTest;
};
