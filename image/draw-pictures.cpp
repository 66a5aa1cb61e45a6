// Draws the pictures of the resource tree that are ours: the main-menu,
// status-bar, keyboard, button and flag icons, the splash picture and the wiring
// diagrams. Not part of the build; run
//   cmake --build build --target merido-pictures && build/image/merido-pictures .
// from the source tree to draw them again.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

// The directory save writes into. It must be set before the first picture is drawn, and main
// changes it once, from the icon directory to the root of the tree, for the pictures whose names
// begin with image/.
QString target;

// Runs draw on a transparent image of the given size and writes it below target under name. The
// drawing function is called before save returns, so the lambdas may capture locals by reference.
// A picture that cannot be written is reported on stderr and the run goes on with the next one.
void save(const QString& name, QSize size, const std::function<void(QPainter&)>& draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    // The painter has to let go of the image before the image is written.
    p.end();
    if (!image.save(target + "/" + name))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
}

const QColor Ink(40, 48, 64);
const QColor Cell(30, 90, 170);
const QColor CellLight(90, 150, 220);

// Only the inner grid lines are drawn in the loops, since the rectangle supplies the border: the
// default 4 x 3 gives three upright and two level lines. A count of 1 gives none in that
// direction. The lines stop one unit short of the border so that they do not cut into it.
void panel(QPainter& p, QRectF r, int cols = 4, int rows = 3)
{
    p.setPen(QPen(Ink, 1.5));
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, CellLight);
    g.setColorAt(1, Cell);
    p.setBrush(g);
    p.drawRect(r);
    p.setPen(QPen(QColor(220, 230, 245), 1));
    for (int c = 1; c < cols; ++c)
        p.drawLine(QPointF(r.left() + r.width() * c / cols, r.top() + 1), QPointF(r.left() + r.width() * c / cols, r.bottom() - 1));
    for (int k = 1; k < rows; ++k)
        p.drawLine(QPointF(r.left() + 1, r.top() + r.height() * k / rows), QPointF(r.right() - 1, r.top() + r.height() * k / rows));
}

// The coordinates are fixed for a 48 x 48 picture, where the folder fills 4 to 44 across and 10 to
// 42 down. For another size the caller scales the painter first, as folderWithArrow does.
void folder(QPainter& p, QColor colour)
{
    QPainterPath tab;
    tab.moveTo(4, 14);
    tab.lineTo(4, 10);
    tab.lineTo(18, 10);
    tab.lineTo(22, 14);
    tab.closeSubpath();
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(colour.darker(115));
    p.drawPath(tab);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(4, 14, 40, 28), 3, 3);
}

void gear(QPainter& p)
{
    QPainterPath path;
    const QPointF c(24, 24);
    const int teeth = 8;
    // Four points make one tooth, two on radius 21 and two on radius 15, so 8 teeth take 32 points
    // at steps of 11.25 degrees. The first tooth has its top from 0 to 11.25 degrees and its gap
    // from 22.5 to 33.75.
    for (int k = 0; k < teeth * 4; ++k) {
        double a = k * M_PI * 2 / (teeth * 4);
        double r = (k % 4 < 2) ? 21 : 15;
        QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        k == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    path.closeSubpath();
    // The circle belongs to the same path, and the odd-even fill rule of QPainterPath turns it
    // into a hole.
    path.addEllipse(c, 6, 6);
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(QColor(150, 160, 175));
    p.drawPath(path);
}

// Drawn on a 48 x 48 grid that is stretched to r, separately in each direction. The pen is scaled
// as well, so small pictures pass a larger width: 3.5 at 18 x 18 comes out at about 1.3 pixels.
void usbSymbol(QPainter& p, QRectF r, QColor colour, double width)
{
    // Paired with the restore at the end, so that the scaling does not reach what the caller draws
    // next.
    p.save();
    p.translate(r.topLeft());
    p.scale(r.width() / 48, r.height() / 48);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawLine(QPointF(24, 8), QPointF(24, 40));
    p.drawEllipse(QPointF(24, 41), 4, 4);
    QPolygonF head{QPointF(24, 3), QPointF(19, 11), QPointF(29, 11)};
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{QPointF(24, 30), QPointF(14, 22), QPointF(14, 16)});
    p.drawPolyline(QPolygonF{QPointF(24, 34), QPointF(34, 26), QPointF(34, 20)});
    p.setBrush(colour);
    p.drawEllipse(QPointF(14, 14), 3, 3);
    p.drawRect(QRectF(31.5, 16, 5, 5));
    p.restore();
}

void battery(QPainter& p, double fill, QColor colour, bool alert)
{
    // 36 x 18: body and terminal.
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(QColor(30, 30, 30));
    p.drawRoundedRect(QRectF(1, 2, 30, 14), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(31, 6, 3, 6));
    // fill is a share from 0 to 1 of the 25 units inside the case: 0.5 paints from x 3.5 to 16. At
    // 0 the case stays dark and the colour is not used.
    if (fill > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRect(QRectF(3.5, 4.5, 25 * fill, 9));
    }
    if (alert) {
        p.setPen(QPen(QColor(255, 60, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 5), QPointF(16, 10));
        // With a round cap a single point becomes a dot as wide as the pen, here the dot of the
        // exclamation mark.
        p.drawPoint(QPointF(16, 13.5));
    }
}

// The upright form of the measuring screens' button bars, 12 x 24: terminal
// on top, filled from the bottom.
void uprightBattery(QPainter& p, double fill, QColor colour, bool alert)
{
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(QColor(30, 30, 30));
    p.drawRoundedRect(QRectF(1, 3.5, 10, 19.5), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 1, 4, 2.5));
    if (fill > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        // The lower edge stays at 21.5 and the top moves: a full battery starts at y 5, a half one
        // is 8.25 high and starts at 13.25.
        p.drawRect(QRectF(2.5, 21.5 - 16.5 * fill, 7, 16.5 * fill));
    }
    if (alert) {
        p.setPen(QPen(QColor(255, 60, 40), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 7), QPointF(6, 14));
        p.drawPoint(QPointF(6, 18));
    }
}

// Draws the menu icons at 48 x 48, then the battery levels and adapters for the flat and the
// upright bars, then the USB mark and the large alert.
void drawIcons()
{
    const QSize menu(48, 48);
    save("control-center2.png", menu, gear);
    save("pannello.png", menu, [](QPainter& p) {
        panel(p, QRectF(6, 6, 36, 30));
        p.setPen(QPen(Ink, 2.5));
        p.drawLine(QPointF(24, 36), QPointF(24, 44));
        p.drawLine(QPointF(16, 44), QPointF(32, 44));
    });
    save("stringa.png", menu, [](QPainter& p) {
        // The panels start at x 2, 18 and 34 and are 13 wide. That leaves gaps from 15 to 18 and
        // from 31 to 34, which the two short red lines below bridge.
        for (int k = 0; k < 3; ++k)
            panel(p, QRectF(2 + k * 16, 10, 13, 20), 2, 3);
        p.setPen(QPen(QColor(200, 40, 40), 2));
        p.drawPolyline(QPolygonF{QPointF(8, 30), QPointF(8, 38), QPointF(40, 38), QPointF(40, 30)});
        p.drawLine(QPointF(15, 20), QPointF(18, 20));
        p.drawLine(QPointF(31, 20), QPointF(34, 20));
    });
    save("archivePanel.png", menu, [](QPainter& p) {
        folder(p, QColor(240, 200, 90));
        panel(p, QRectF(14, 20, 20, 16), 3, 2);
    });
    save("archiveMeasure.png", menu, [](QPainter& p) {
        folder(p, QColor(240, 200, 90));
        p.setPen(QPen(Ink, 1));
        p.drawLine(QPointF(10, 38), QPointF(38, 38));
        p.drawLine(QPointF(10, 38), QPointF(10, 18));
        QPainterPath iv;
        for (int k = 0; k <= 20; ++k) {
            double v = k / 20.0;
            // A curve that is flat at first and then drops steeply: 1 at v = 0, about 0.98 at v =
            // 0.5 and 0 at v = 1. With the scaling in the next line it runs from (10, 20) to (37,
            // 38).
            double i = 1 - (std::exp(v * 8) - 1) / (std::exp(8) - 1);
            QPointF pt(10 + v * 27, 38 - i * 18);
            // The first point has to open the path, which would otherwise start with a line from
            // the origin.
            k ? iv.lineTo(pt) : iv.moveTo(pt);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(200, 40, 40), 2));
        p.drawPath(iv);
    });
    save("archiveImpianti.png", menu, [](QPainter& p) {
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(QColor(200, 190, 170));
        p.drawPolygon(QPolygonF{QPointF(4, 44), QPointF(4, 26), QPointF(24, 12), QPointF(44, 26), QPointF(44, 44)});
        p.setBrush(QColor(120, 80, 50));
        p.drawRect(QRectF(20, 32, 8, 12));
        p.save();
        // The origin moves to the ridge of the roof. The right slope falls 14 over 20 units, which
        // is 35 degrees, so after the rotation the panel lies along it.
        p.translate(24, 12);
        p.rotate(35);
        panel(p, QRectF(2, -2, 20, 9), 3, 1);
        p.restore();
    });
    save("usb-port.png", menu, [](QPainter& p) { usbSymbol(p, QRectF(0, 0, 48, 48), Ink, 2.5); });
    save("zodrik.png", menu, [](QPainter& p) {
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(QColor(150, 160, 175));
        p.save();
        // The tool is drawn upright around the origin, and this shift and turn place it diagonally
        // in the middle of the picture.
        p.translate(24, 24);
        p.rotate(45);
        p.drawRoundedRect(QRectF(-4, -6, 8, 26), 2, 2);
        QPainterPath jaw;
        jaw.addEllipse(QPointF(0, -12), 9, 9);
        QPainterPath notch;
        notch.addRect(QRectF(-3.5, -23, 7, 11));
        // The notch is cut out of the disc as a path, so the background shows through it and the
        // outline follows the opening.
        p.drawPath(jaw.subtracted(notch));
        p.restore();
    });

    struct Level {
        const char* name;
        double fill;
        QColor colour;
        bool alert;
    };
    // Each row yields two files, one for the flat and one for the upright battery, with the name
    // as the end of both file names. The alert row still has a thin bar, 0.08 of 25 or 2 units
    // wide, beneath its mark.
    const Level levels[] = {
        {"full", 1.0, QColor(60, 200, 60), false},   {"75", 0.75, QColor(60, 200, 60), false},
        {"50", 0.5, QColor(150, 210, 50), false},    {"25", 0.25, QColor(240, 190, 40), false},
        {"15", 0.15, QColor(240, 120, 30), false},   {"alert", 0.08, QColor(230, 50, 30), true},
        {"empty", 0.0, QColor(230, 50, 30), false},
    };
    const QSize bar(36, 18);
    const QSize upright(12, 24);
    for (const Level& l : levels) {
        save(QString("battery-%1.png").arg(l.name), bar, [&l](QPainter& p) { battery(p, l.fill, l.colour, l.alert); });
        save(QString("vbattery-%1.png").arg(l.name), upright,
             [&l](QPainter& p) { uprightBattery(p, l.fill, l.colour, l.alert); });
    }
    save("ac-adapter.png", bar, [](QPainter& p) {
        p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(1, 9), QPointF(12, 9));
        p.setBrush(QColor(240, 200, 40));
        p.setPen(QPen(Ink, 1.5));
        p.drawRoundedRect(QRectF(12, 3, 12, 12), 2, 2);
        p.setPen(QPen(Ink, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(24, 6), QPointF(33, 6));
        p.drawLine(QPointF(24, 12), QPointF(33, 12));
    });
    // The flat adapter stood on end: the cable comes in from below and the two pins point up.
    save("vac-adapter.png", upright, [](QPainter& p) {
        p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 23), QPointF(6, 15));
        p.setBrush(QColor(240, 200, 40));
        p.setPen(QPen(Ink, 1.2));
        p.drawRoundedRect(QRectF(1.5, 7, 9, 8), 1.5, 1.5);
        p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 7), QPointF(4, 1.5));
        p.drawLine(QPointF(8, 7), QPointF(8, 1.5));
    });
    save("usb-info.png", QSize(18, 18), [](QPainter& p) { usbSymbol(p, QRectF(0, 0, 18, 18), Ink, 3.5); });
    save("alert-big.png", QSize(64, 64), [](QPainter& p) {
        QPolygonF triangle{QPointF(32, 4), QPointF(61, 58), QPointF(3, 58)};
        p.setPen(QPen(QColor(120, 20, 10), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(240, 60, 30));
        p.drawPolygon(triangle);
        p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(32, 22), QPointF(32, 40));
        // A round-capped point of pen width 7 gives the dot beneath the stroke.
        p.drawPoint(QPointF(32, 50));
    });
}

void buttonIcons()
{
    const QSize size(32, 32);
    save("next.png", size, [](QPainter& p) {
        p.setPen(QPen(QColor(20, 90, 30), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(60, 170, 70));
        p.drawPolygon(QPolygonF{QPointF(3, 11), QPointF(16, 11), QPointF(16, 3), QPointF(29, 16),
                                QPointF(16, 29), QPointF(16, 21), QPointF(3, 21)});
    });
    save("apply.png", size, [](QPainter& p) {
        p.setPen(QPen(QColor(30, 150, 40), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{QPointF(5, 17), QPointF(13, 25), QPointF(27, 7)});
    });
    save("exit.png", size, [](QPainter& p) {
        p.setPen(QPen(QColor(120, 20, 10), 1.5));
        p.setBrush(QColor(220, 50, 40));
        p.drawEllipse(QPointF(16, 16), 14, 14);
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 10), QPointF(22, 22));
        p.drawLine(QPointF(22, 10), QPointF(10, 22));
    });
    save("save.png", size, [](QPainter& p) {
        p.setPen(QPen(Ink, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(QColor(50, 90, 160));
        p.drawPolygon(QPolygonF{QPointF(3, 3), QPointF(25, 3), QPointF(29, 7), QPointF(29, 29), QPointF(3, 29)});
        p.setBrush(QColor(235, 240, 245));
        p.drawRect(QRectF(8, 3, 16, 10));
        p.drawRect(QRectF(7, 18, 18, 11));
        p.setBrush(Ink);
        p.drawRect(QRectF(18, 5, 3, 6));
    });
    save("view-refresh.png", size, [](QPainter& p) {
        const QColor colour(40, 110, 190);
        p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The
        // arc starts at 100 degrees, just left of the top, and runs 270 degrees round to 10,
        // leaving the upper right open. The arrow head sits at the starting end.
        p.drawArc(QRectF(6, 6, 20, 20), 100 * 16, 270 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(QPolygonF{QPointF(13, 1), QPointF(21, 6.5), QPointF(13, 12)});
    });
}

// Stripes of equal share, or of the given shares, across or down a flag.
void stripes(QPainter& p, QSize size, bool vertical, const std::vector<std::pair<QColor, double>>& bands)
{
    // Shares are relative to their sum and need not add up to any fixed value. Shares 1, 2, 1 over
    // a height of 16 give stripes of 4, 8 and 4.
    double total = 0;
    for (const auto& band : bands)
        total += band.second;
    const double length = vertical ? size.width() : size.height();
    double at = 0;
    // Stays off after the return, which the England flag relies on for its cross without outlines.
    p.setPen(Qt::NoPen);
    for (const auto& [colour, share] : bands) {
        const double step = length * share / total;
        p.setBrush(colour);
        p.drawRect(vertical ? QRectF(at, 0, step, size.height()) : QRectF(0, at, size.width(), step));
        // The running offset places each stripe directly against the previous one.
        at += step;
    }
}

void flagIcons()
{
    const QSize size(24, 16);
    const QColor white(250, 250, 250);
    // Passing true for vertical sets the stripes side by side, each over the full height; false
    // stacks them. The bands are listed from the left or from the top.
    auto flag = [&](const char* name, bool vertical, std::vector<std::pair<QColor, double>> bands) {
        save(name, size, [&](QPainter& p) { stripes(p, size, vertical, bands); });
    };
    flag("flag-italy.png", true, {{QColor(0, 140, 69), 1}, {white, 1}, {QColor(205, 33, 42), 1}});
    flag("flag-france.png", true, {{QColor(0, 35, 149), 1}, {white, 1}, {QColor(237, 41, 57), 1}});
    flag("flag-germany.png", false, {{QColor(20, 20, 20), 1}, {QColor(221, 0, 0), 1}, {QColor(255, 206, 0), 1}});
    flag("flag-spain.png", false, {{QColor(170, 21, 27), 1}, {QColor(241, 191, 0), 2}, {QColor(170, 21, 27), 1}});
    save("flag-england.png", size, [&](QPainter& p) {
        // One band with the whole share is simply a white ground, and it also switches the pen off
        // for the two bars that follow.
        stripes(p, size, true, {{white, 1}});
        p.setBrush(QColor(206, 17, 36));
        // Both bars are 4 units thick and centred, on x 12 and on y 8.
        p.drawRect(QRectF(10, 0, 4, 16));
        p.drawRect(QRectF(0, 6, 24, 4));
    });
}

// The confirmation of the date and time: a clock face with a tick.
void confirmIcon()
{
    save("confirm.png", QSize(32, 32), [](QPainter& p) {
        p.setPen(QPen(Ink, 2));
        p.setBrush(QColor(235, 240, 245));
        p.drawEllipse(QPointF(14, 14), 12, 12);
        p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 14), QPointF(14, 6));
        p.drawLine(QPointF(14, 14), QPointF(20, 14));
        p.setPen(QPen(QColor(30, 150, 40), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Comes last so that the tick lies over the clock face, whose lower right edge it crosses.
        p.drawPolyline(QPolygonF{QPointF(16, 24), QPointF(21, 29), QPointF(30, 17)});
    });
}

// The USB screen's and the copy browser's buttons: 32 x 32.
void arrowHead(QPainter& p, QPointF tip, bool up, QColor colour)
{
    // The y axis points down, so the base of a head that points up lies 7 units below its tip.
    const double d = up ? 7 : -7;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{tip, QPointF(tip.x() - 6, tip.y() + d), QPointF(tip.x() + 6, tip.y() + d)});
}

void usbIcons()
{
    const QSize size(32, 32);
    const QColor Go(40, 150, 50);
    const QColor Stop(200, 50, 40);
    // Places the USB mark on the left and an arrow at x 26. The shaft runs one unit into the head,
    // for example up to y 14 where the base of the upward head is at 15, so no gap shows between
    // them.
    auto stickWithArrow = [&](QPainter& p, bool up, QColor colour) {
        usbSymbol(p, QRectF(0, 0, 26, 32), Ink, 3);
        p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(26, up ? 28 : 10), QPointF(26, up ? 14 : 24));
        arrowHead(p, QPointF(26, up ? 8 : 30), up, colour);
    };
    save("usb-mount.png", size, [&](QPainter& p) { stickWithArrow(p, false, Go); });
    save("usb-unmount.png", size, [&](QPainter& p) { stickWithArrow(p, true, Stop); });
    auto folderWithArrow = [&](QPainter& p, bool up) {
        p.save();
        // Fits the 48-unit folder into 32 pixels. The arrow is drawn after the restore, in plain
        // picture coordinates.
        p.scale(32.0 / 48, 32.0 / 48);
        folder(p, QColor(235, 190, 80));
        p.restore();
        p.setPen(QPen(Cell, 3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(16, up ? 27 : 8), QPointF(16, up ? 15 : 20));
        arrowHead(p, QPointF(16, up ? 9 : 27), up, Cell);
    };
    save("copy-to.png", size, [&](QPainter& p) { folderWithArrow(p, true); });
    save("copy-from.png", size, [&](QPainter& p) { folderWithArrow(p, false); });
    save("upgrade.png", size, [&](QPainter& p) {
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(QColor(60, 70, 85));
        p.drawRect(QRectF(6, 14, 20, 14));
        p.setPen(QPen(Ink, 2));
        // Gives four pins on each side, at x 9, 13, 17 and 21.
        for (int x = 9; x <= 23; x += 4) {
            p.drawLine(QPointF(x, 28), QPointF(x, 31));
            p.drawLine(QPointF(x, 11), QPointF(x, 14));
        }
        p.setPen(QPen(Go, 3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(16, 25), QPointF(16, 9));
        arrowHead(p, QPointF(16, 1), true, Go);
    });
    auto sign = [&](QPainter& p, bool plus) {
        // The colour follows the sign: plus is drawn in Go, minus in Stop.
        p.setPen(QPen(plus ? Go : Stop, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 16), QPointF(26, 16));
        if (plus)
            p.drawLine(QPointF(16, 6), QPointF(16, 26));
    };
    save("add.png", size, [&](QPainter& p) { sign(p, true); });
    save("remove.png", size, [&](QPainter& p) { sign(p, false); });
}

// The wiring diagrams: 460 x 166, the module or string at the left with its
// two leads to the instrument, the irradiance sensor and the module
// temperature probe wired to the remote unit beside the instrument.
const QColor Plus(200, 30, 30);
// The same two colours serve for the leads and for the sockets of the instrument, so each lead
// ends in a socket of its own colour.
const QColor Minus(30, 30, 30);
const QColor Sensor(230, 140, 20);

// The path needs at least one point, because its first and last points are read for the end dots.
// The dots come after the line and cover its ends.
void lead(QPainter& p, QColor colour, const QPolygonF& path)
{
    p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(path);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(path.first(), 3.5, 3.5);
    p.drawEllipse(path.last(), 3.5, 3.5);
}

// The size is given in pixels, so the lettering keeps its proportion to the drawing whatever the
// resolution of the display. Font and pen stay set on the painter afterwards.
void label(QPainter& p, QRectF box, const QString& text, QColor colour = Ink)
{
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

// The instrument: a grey case with a screen showing a curve and two sockets.
void instrument(QPainter& p, QRectF r)
{
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(QColor(200, 205, 212));
    p.drawRoundedRect(r, 8, 8);
    // All measures derive from the case. For the 96 x 124 case of drawBench the screen starts at
    // (272, 58) and is 76 wide and about 52 high.
    QRectF screen(r.left() + 10, r.top() + 24, r.width() - 20, r.height() * 0.42);
    p.setBrush(QColor(20, 30, 50));
    p.drawRect(screen);
    QPainterPath iv;
    for (int k = 0; k <= 20; ++k) {
        double v = k / 20.0;
        double i = 1 - (std::exp(v * 8) - 1) / (std::exp(8) - 1);
        // Keeps the curve inside the screen, 4 units from the left and lower edges and 6 from the
        // right and upper ones.
        QPointF pt(screen.left() + 4 + v * (screen.width() - 10), screen.bottom() - 4 - i * (screen.height() - 10));
        k ? iv.lineTo(pt) : iv.moveTo(pt);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(80, 200, 255), 1.5));
    p.drawPath(iv);
    p.setPen(QPen(Ink, 1));
    // Six keys share the width less 22 units. For a case 96 wide the step is 12.33 and each key is
    // 8.33 wide, which leaves a gap of 4.
    for (int k = 0; k < 6; ++k) {
        p.setBrush(QColor(90, 95, 105));
        p.drawRoundedRect(QRectF(r.left() + 11 + k * (r.width() - 22) / 6, screen.bottom() + 10, (r.width() - 22) / 6 - 4, 9), 2, 2);
    }
    // The sockets sit at 30 and 70 percent of the width, 11 units below the top. drawBench works
    // out the same points for the ends of the leads, so both places have to change together.
    p.setBrush(Minus);
    p.drawEllipse(QPointF(r.left() + r.width() * 0.3, r.top() + 11), 6, 6);
    p.setBrush(Plus);
    p.drawEllipse(QPointF(r.left() + r.width() * 0.7, r.top() + 11), 6, 6);
}

// The remote unit, with its antenna and two sensor inputs on its top.
void remoteUnit(QPainter& p, QRectF r)
{
    p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
    // The antenna rises 16 units above r, so the caller has to leave room there.
    p.drawLine(QPointF(r.right() - 8, r.top()), QPointF(r.right() - 8, r.top() - 16));
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(QColor(240, 200, 90));
    p.drawRoundedRect(r, 5, 5);
    p.setBrush(QColor(90, 95, 105));
    // The two inputs are 10 and 24 units from the left edge and 8 below the top. drawBench repeats
    // these offsets for the probe input and for the end of the sensor lead.
    p.drawEllipse(QPointF(r.left() + 10, r.top() + 8), 3.5, 3.5);
    p.drawEllipse(QPointF(r.left() + 24, r.top() + 8), 3.5, 3.5);
}

// The irradiance sensor: a small reference cell on a stand.
void irradianceSensor(QPainter& p, QPointF centre)
{
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(QColor(150, 160, 175));
    // The base reaches 9 units below the centre, and that is where drawBench starts the sensor
    // lead.
    p.drawRect(QRectF(centre.x() - 18, centre.y() - 9, 36, 18));
    panel(p, QRectF(centre.x() - 12, centre.y() - 6, 24, 12), 3, 2);
}

// The temperature probe: a disc stuck on the back of the module.
void temperatureProbe(QPainter& p, QPointF centre)
{
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(Sensor);
    p.drawEllipse(centre, 6, 6);
}

// Instrument, remote unit and irradiance sensor, common to both diagrams;
// gives the two sockets of the leads and the remote unit's probe input.
struct Bench {
    // Points in picture coordinates, worked out by drawBench and used by leads and probe.
    QPointF plus, minus, probeInput;
};

// Fixes the right half of the diagram, from x 262 on. The module side and the routes of the leads
// are laid out around these positions, so moving a box here means checking the fixed coordinates
// in leads and probe too.
Bench drawBench(QPainter& p)
{
    QRectF box(262, 34, 96, 124);
    instrument(p, box);
    QRectF unit(380, 112, 44, 40);
    remoteUnit(p, unit);
    QPointF sensorAt(412, 52);
    irradianceSensor(p, sensorAt);
    label(p, QRectF(380, 22, 64, 14), QStringLiteral("W/m\u00b2"), Sensor.darker(150));
    // Runs from the lower edge of the sensor at (412, 61) down to y 100, left to x 404 and down
    // into the right-hand input at (404, 120).
    lead(p, Sensor, {QPointF(sensorAt.x(), sensorAt.y() + 9), QPointF(sensorAt.x(), 100), QPointF(unit.left() + 24, 100),
                     QPointF(unit.left() + 24, unit.top() + 8)});
    // With the boxes above this gives plus (329.2, 45), minus (290.8, 45) and the probe input
    // (390, 120).
    return {QPointF(box.left() + box.width() * 0.7, box.top() + 11), QPointF(box.left() + box.width() * 0.3, box.top() + 11),
            QPointF(unit.left() + 10, unit.top() + 8)};
}

// The module leads: plus around the outside, minus inside it, so they never cross.
void leads(QPainter& p, const Bench& bench, QPointF plus, QPointF minus)
{
    // In the single-module picture plus starts at (60, 126), drops to 146, goes right to 236, up
    // to 20, and along the top to its socket. Minus keeps 8 units inside it below and at the side,
    // and 6 units inside it at the top.
    lead(p, Plus, {plus, QPointF(plus.x(), 146), QPointF(236, 146), QPointF(236, 20), QPointF(bench.plus.x(), 20), bench.plus});
    lead(p, Minus, {minus, QPointF(minus.x(), 138), QPointF(244, 138), QPointF(244, 26), QPointF(bench.minus.x(), 26), bench.minus});
}

void probe(QPainter& p, const Bench& bench, QPointF probeAt)
{
    // Goes up to y 10, above both module leads, and comes down at x 372, between the right edge of
    // the instrument at 358 and the remote unit at 380.
    lead(p, Sensor.darker(130), {probeAt, QPointF(probeAt.x(), 10), QPointF(372, 10), QPointF(372, 96),
                                 QPointF(bench.probeInput.x(), 96), bench.probeInput});
    // After the lead, so that the larger disc covers the dot at its start.
    temperatureProbe(p, probeAt);
    label(p, QRectF(probeAt.x() + 6, probeAt.y() + 4, 28, 14), QStringLiteral("\u00b0C"), Qt::white);
}

void background(QPainter& p)
{
    p.setPen(QPen(QColor(170, 180, 195), 1));
    p.setBrush(QColor(250, 251, 253));
    // The half-unit inset puts the outline, one unit wide, exactly on the outermost pixels of the
    // 460 x 166 picture.
    p.drawRoundedRect(QRectF(0.5, 0.5, 459, 165), 6, 6);
}

// A module's two terminals on its lower edge.
QPointF plusOf(QRectF module) { return QPointF(module.left() + module.width() * 0.25, module.bottom()); }
// Quarter points of the width: a module from x 30 to 150 has plus at 60 and minus at 120. The
// labels and the leads both take their positions from here.
QPointF minusOf(QRectF module) { return QPointF(module.left() + module.width() * 0.75, module.bottom()); }

void terminals(QPainter& p, QRectF module)
{
    // Each label box is 20 wide and centred on its terminal, and ends 3 units above the lower edge
    // of the module.
    label(p, QRectF(plusOf(module).x() - 10, module.bottom() - 17, 20, 14), QStringLiteral("+"), Qt::white);
    label(p, QRectF(minusOf(module).x() - 10, module.bottom() - 17, 20, 14), QStringLiteral("\u2212"), Qt::white);
}

// Expects target to be the root of the tree, since the names here carry the image directory
// themselves. main creates only the icon directory, so the image directory has to exist already.
void drawWiring()
{
    save("image/schema_pannello.png", QSize(460, 166), [](QPainter& p) {
        background(p);
        QRectF module(30, 22, 120, 104);
        panel(p, module, 6, 5);
        terminals(p, module);
        // The bench comes before the leads so that their end dots lie on top of the sockets.
        Bench bench = drawBench(p);
        leads(p, bench, plusOf(module), minusOf(module));
        probe(p, bench, QPointF(75, 62));
    });
    save("image/schema_stringhe.png", QSize(460, 166), [](QPainter& p) {
        background(p);
        QRectF modules[3];
        for (int k = 0; k < 3; ++k) {
            // The modules start at x 14, 78 and 142 and the last one ends at 196, clear of the
            // leads rising at 236 and 244.
            modules[k] = QRectF(14 + k * 64, 30, 54, 92);
            panel(p, modules[k], 3, 5);
            terminals(p, modules[k]);
        }
        Bench bench = drawBench(p);
        // Series links: the minus of each module to the plus of the next.
        for (int k = 0; k < 2; ++k) {
            // The links run at y 130, between the lower edge of the modules at 122 and the minus
            // lead at 138. The first one goes from x 54.5 to 91.5.
            QPointF from = minusOf(modules[k]), to = plusOf(modules[k + 1]);
            lead(p, QColor(110, 110, 110), {from, QPointF(from.x(), 130), QPointF(to.x(), 130), to});
        }
        // Only the free ends of the chain go to the instrument: plus of the first module and minus
        // of the last.
        leads(p, bench, plusOf(modules[0]), minusOf(modules[2]));
        // This point lies on the middle module, which spans x 78 to 132.
        probe(p, bench, QPointF(98, 62));
    });
}

// The icon keys of the on-screen keyboard: dark strokes for a light key face.
void drawKeyIcons()
{
    // Also clears the brush, so every key icon starts as a pure outline; the parts to be filled
    // set Ink afterwards.
    const auto pen = [](QPainter& p, double width) {
        p.setPen(QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
    };
    save("backspace.png", QSize(32, 16), [&](QPainter& p) {
        pen(p, 1.5);
        p.drawPolygon(QPolygonF{QPointF(2, 8), QPointF(9, 1.5), QPointF(30, 1.5), QPointF(30, 14.5), QPointF(9, 14.5)});
        p.drawLine(QPointF(15, 5), QPointF(22, 11));
        p.drawLine(QPointF(22, 5), QPointF(15, 11));
    });
    save("capslock.png", QSize(16, 16), [&](QPainter& p) {
        pen(p, 1.5);
        p.drawPolygon(QPolygonF{QPointF(8, 1.5), QPointF(14.5, 8), QPointF(11, 8), QPointF(11, 11), QPointF(5, 11),
                                QPointF(5, 8), QPointF(1.5, 8)});
        p.drawLine(QPointF(5, 14), QPointF(11, 14));
    });
    save("enter.png", QSize(32, 32), [&](QPainter& p) {
        pen(p, 2.5);
        p.drawPolyline(QPolygonF{QPointF(26, 6), QPointF(26, 20), QPointF(8, 20)});
        p.setBrush(Ink);
        p.drawPolygon(QPolygonF{QPointF(4, 20), QPointF(11, 14), QPointF(11, 26)});
    });
    const auto arrow = [&](QPainter& p, bool left) {
        if (left) {
            // Shift and mirror together turn x into 16 - x, so one drawing serves both arrows: the
            // tip at 14.5 lands at 1.5. The painter belongs to this one picture and needs no
            // restore.
            p.translate(16, 0);
            p.scale(-1, 1);
        }
        pen(p, 2);
        p.drawLine(QPointF(2, 8), QPointF(12, 8));
        p.setBrush(Ink);
        p.drawPolygon(QPolygonF{QPointF(14.5, 8), QPointF(9, 3), QPointF(9, 13)});
    };
    save("left.png", QSize(16, 16), [&](QPainter& p) { arrow(p, true); });
    save("right.png", QSize(16, 16), [&](QPainter& p) { arrow(p, false); });
}

// The remote unit's link: a mast sending 1..3 waves over Bluetooth, a USB
// adapter with 1..3 signal bars, and both once connected.
void drawLinkIcons()
{
    const QSize size(24, 24);
    const QColor Blue(30, 90, 190);
    const QColor Grey(150, 155, 165);
    // Each pass writes two files, one per kind of link, with the state as the number in the name.
    // Waves and bars up to the state are blue and the rest grey, so state 2 has two blue ones and
    // one grey.
    for (int state = 1; state <= 3; ++state) {
        save(QStringLiteral("radiotray%1.png").arg(state), size, [&](QPainter& p) {
            p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(12, 11), QPointF(12, 22));
            p.drawLine(QPointF(8, 22), QPointF(16, 22));
            p.setBrush(Ink);
            p.drawEllipse(QPointF(12, 10), 2, 2);
            p.setBrush(Qt::NoBrush);
            for (int wave = 1; wave <= 3; ++wave) {
                p.setPen(QPen(wave <= state ? Blue : Grey, 1.8, Qt::SolidLine, Qt::RoundCap));
                // The box has a side of 7 units per wave and is centred on the mast head at (12,
                // 10). Only the part from 30 to 150 degrees is drawn, which opens the waves
                // upwards.
                QRectF arc(12 - 3.5 * wave, 10 - 3.5 * wave, 7 * wave, 7 * wave);
                p.drawArc(arc, 30 * 16, 120 * 16);
            }
        });
        save(QStringLiteral("usbrs%1.png").arg(state), size, [&](QPainter& p) {
            usbSymbol(p, QRectF(0, 0, 18, 24), Ink, 3.5);
            p.setPen(Qt::NoPen);
            for (int bar = 1; bar <= 3; ++bar) {
                p.setBrush(bar <= state ? Blue : Grey);
                // All bars stand on y 22 and grow by 5 units each: the second is 10 high and
                // starts at y 12.
                p.drawRect(QRectF(14 + 3 * bar, 22 - 5 * bar, 2, 5 * bar));
            }
        });
    }
    save("bluetooth.png", size, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawRoundedRect(QRectF(4, 1, 16, 22), 7, 7);
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // One continuous stroke: down one diagonal, round the lower tip, up the middle, round the
        // upper tip and back down the other diagonal. The diagonals cross at (12, 12), on the
        // upright.
        p.drawPolyline(QPolygonF{QPointF(8, 8), QPointF(16, 16), QPointF(12, 20), QPointF(12, 4), QPointF(16, 8),
                                 QPointF(8, 16)});
    });
    save("usbadapter.png", size, [&](QPainter& p) {
        usbSymbol(p, QRectF(0, 0, 18, 24), Ink, 3.5);
        p.setPen(QPen(QColor(30, 150, 40), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{QPointF(14, 17), QPointF(17, 21), QPointF(23, 12)});
    });
    save("cancel.png", QSize(32, 32), [](QPainter& p) {
        p.setPen(QPen(QColor(150, 90, 10), 1.5));
        p.setBrush(QColor(240, 160, 40));
        p.drawEllipse(QPointF(16, 16), 14, 14);
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9, 16), QPointF(23, 16));
    });
}

// The archive screens' own buttons; add, remove, trash, the list and the
// entry and edit icons are the catalogue's and the USB screen's.
void archiveIcons()
{
    const QSize size(32, 32);
    // A page with its upper right corner cut off and three text lines, at y 11, 16 and 21.
    auto sheet = [](QPainter& p) {
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(QColor(250, 250, 245));
        p.drawPolygon(QPolygonF{QPointF(6, 2), QPointF(20, 2), QPointF(26, 8), QPointF(26, 30), QPointF(6, 30)});
        p.setPen(QPen(QColor(120, 130, 150), 1.5));
        for (int y = 11; y <= 25; y += 5)
            p.drawLine(QPointF(10, y), QPointF(22, y));
    };
    auto pencil = [](QPainter& p) {
        p.setPen(QPen(Ink, 1.2));
        p.setBrush(QColor(240, 180, 40));
        p.drawPolygon(QPolygonF{QPointF(27, 9), QPointF(31, 13), QPointF(17, 27), QPointF(12, 28), QPointF(13, 23)});
    };
    save("view-doc.png", size, sheet);
    save("edit.png", size, [&](QPainter& p) { pencil(p); });
    save("graphpanel.png", size, [](QPainter& p) {
        p.setPen(QPen(Ink, 2));
        p.drawLine(QPointF(4, 3), QPointF(4, 28));
        p.drawLine(QPointF(4, 28), QPointF(30, 28));
        p.setPen(QPen(QColor(220, 40, 30), 2.5));
        p.setBrush(Qt::NoBrush);
        QPainterPath curve(QPointF(4, 8));
        curve.lineTo(20, 9);
        // The knee is a quadratic curve pulled towards (26, 10) that ends on the horizontal axis
        // at (28, 28). The path starts on the vertical axis at (4, 8).
        curve.quadTo(26, 10, 28, 28);
        p.drawPath(curve);
    });
}

// Draws its own opaque 480 x 272 picture without going through save. The order is from back to
// front: sky, sun, curves, axes, lettering.
void drawSplash()
{
    QImage img(480, 272, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 272);
    g.setColorAt(0, QColor(10, 40, 90));
    g.setColorAt(1, QColor(2, 10, 30));
    // Has to cover the whole picture, because a new QImage holds undefined pixels.
    p.fillRect(img.rect(), g);
    QRadialGradient sun(400, 60, 50);
    sun.setColorAt(0, QColor(255, 230, 120));
    // The same warm tone with alpha 0 at the rim lets the sun fade into the sky without an edge.
    sun.setColorAt(1, QColor(255, 200, 60, 0));
    p.setBrush(sun);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(400, 60), 50, 50);
    QPainterPath iv, pw;
    for (int k = 0; k <= 100; ++k) {
        double v = k / 100.0;
        // The factor 12 gives a sharper knee than the 8 of the small icons: at v = 0.5 the value
        // is still about 0.998.
        double i = 1 - (std::exp(v * 12) - 1) / (std::exp(12) - 1);
        // pt follows the current and pp the product of voltage and current, each with its own
        // height scale. At v = 0.8 the current is about 0.91, which puts pt at (360, 130) and pp
        // at (360, 121).
        QPointF pt(40 + v * 400, 230 - i * 110), pp(40 + v * 400, 230 - v * i * 150);
        k ? (iv.lineTo(pt), pw.lineTo(pp)) : (iv.moveTo(pt), pw.moveTo(pp));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(80, 200, 255), 3));
    p.drawPath(iv);
    p.setPen(QPen(QColor(255, 170, 40), 2, Qt::DashLine));
    p.drawPath(pw);
    p.setPen(QPen(QColor(200, 200, 220), 1));
    // The axes meet at (40, 230), the zero point of both curves.
    p.drawLine(40, 230, 450, 230);
    p.drawLine(40, 230, 40, 100);
    p.setPen(Qt::white);
    QFont title("DejaVu Sans");
    title.setBold(true);
    title.setPixelSize(58);
    p.setFont(title);
    p.drawText(QRect(0, 20, 480, 70), Qt::AlignHCenter, "MERIDO");
    QFont text("DejaVu Sans");
    text.setPixelSize(18);
    p.setFont(text);
    p.drawText(QRect(0, 86, 480, 26), Qt::AlignHCenter, "I-V curve tracer for PV modules and strings");
    text.setPixelSize(14);
    p.setFont(text);
    p.setPen(QColor(180, 190, 210));
    // The version macro has to expand to a string literal, since it is joined to the literal
    // before it at compile time. The box ends at x 470 and so keeps the text 10 pixels off the
    // edge.
    p.drawText(QRect(0, 244, 470, 22), Qt::AlignRight | Qt::AlignVCenter, "IV " MERIDO_VERSION);
    p.end();
    img.save(target + "/image/splash.png");
}

}  // namespace

// The catalogue's menu and button icons.
void catalogueIcons()
{
    const QSize size(32, 32);
    // A plain page on the left of the picture with four text lines. The new and edit icons share
    // it and draw their sign over its right side.
    auto sheet = [](QPainter& p) {
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(QColor(250, 250, 245));
        p.drawRect(QRectF(5, 3, 18, 24));
        p.setPen(QPen(QColor(150, 160, 175), 1.5));
        for (int y = 9; y <= 21; y += 4)
            p.drawLine(QPointF(9, y), QPointF(19, y));
    };
    save("insertnew.png", size, [&](QPainter& p) {
        sheet(p);
        p.setPen(QPen(QColor(30, 150, 40), 4, Qt::SolidLine, Qt::RoundCap));
        // The plus is centred on (24, 23), so it overlaps the lower right corner of the page,
        // which ends at (23, 27).
        p.drawLine(QPointF(24, 17), QPointF(24, 29));
        p.drawLine(QPointF(18, 23), QPointF(30, 23));
    });
    save("editpanel.png", size, [&](QPainter& p) {
        sheet(p);
        p.setPen(QPen(QColor(120, 70, 20), 1.5));
        p.setBrush(QColor(240, 180, 60));
        p.drawPolygon(QPolygonF{QPointF(27, 9), QPointF(30, 12), QPointF(17, 25), QPointF(13, 26), QPointF(14, 22)});
    });
    save("archiveList.png", size, [](QPainter& p) {
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(QColor(250, 250, 245));
        p.drawRect(QRectF(3, 4, 26, 24));
        // Three rows, at y 10, 16 and 22, each with a square centred on the line beside it.
        for (int y = 10; y <= 22; y += 6) {
            p.setBrush(Cell);
            p.drawRect(QRectF(6, y - 2, 4, 4));
            p.drawLine(QPointF(13, y), QPointF(26, y));
        }
    });
    save("find-panel.png", size, [](QPainter& p) {
        panel(p, QRectF(2, 2, 18, 14), 3, 2);
        p.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::RoundCap));
        // The glass is partly transparent, so the panel drawn before it stays visible through the
        // lens.
        p.setBrush(QColor(220, 235, 250, 180));
        p.drawEllipse(QPointF(16, 16), 8, 8);
        p.drawLine(QPointF(22, 22), QPointF(29, 29));
    });
    save("panelnew.png", size, [](QPainter& p) {
        panel(p, QRectF(2, 2, 22, 16), 3, 2);
        p.setPen(QPen(QColor(40, 150, 50), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(23, 18), QPointF(23, 30));
        p.drawLine(QPointF(17, 24), QPointF(29, 24));
    });
    save("trash.png", size, [](QPainter& p) {
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(QColor(150, 160, 175));
        p.drawRect(QRectF(5, 6, 22, 3));
        p.drawRect(QRectF(13, 3, 6, 3));
        p.drawPolygon(QPolygonF{QPointF(7, 10), QPointF(25, 10), QPointF(23, 29), QPointF(9, 29)});
        // Three ribs, at x 12, 16 and 20, inside the tapering bin.
        for (int x = 12; x <= 20; x += 4)
            p.drawLine(QPointF(x, 13), QPointF(x, 26));
    });
}

// Takes the root of the source tree as its only argument and uses the current directory without
// one. Within each of the two target settings the calls may be reordered freely, since no two of
// them write the same file.
int main(int argc, char** argv)
{
    // Has to exist before any text is drawn, because Qt's fonts depend on it.
    QGuiApplication app(argc, argv);
    QString source = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    target = source + "/icon";
    // Creates missing parent directories as well and does nothing if the directory is already
    // there.
    QDir().mkpath(target);
    drawIcons();
    buttonIcons();
    catalogueIcons();
    confirmIcon();
    flagIcons();
    usbIcons();
    archiveIcons();
    drawKeyIcons();
    drawLinkIcons();
    // The splash picture and the diagrams add the image directory to their own names, so from here
    // on target is the root.
    target = source;
    drawSplash();
    drawWiring();
    return 0;
}
