// Draws the pictures of the resource tree that are ours: the main-menu,
// status-bar and keyboard icons and the splash picture. Not part of the build; run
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

namespace {

QString target;

void save(const QString& name, QSize size, const std::function<void(QPainter&)>& draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    if (!image.save(target + "/" + name))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
}

const QColor Ink(40, 48, 64);
const QColor Cell(30, 90, 170);
const QColor CellLight(90, 150, 220);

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
    for (int k = 0; k < teeth * 4; ++k) {
        double a = k * M_PI * 2 / (teeth * 4);
        double r = (k % 4 < 2) ? 21 : 15;
        QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        k == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    path.closeSubpath();
    path.addEllipse(c, 6, 6);
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(QColor(150, 160, 175));
    p.drawPath(path);
}

void usbSymbol(QPainter& p, QRectF r, QColor colour, double width)
{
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
    if (fill > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRect(QRectF(3.5, 4.5, 25 * fill, 9));
    }
    if (alert) {
        p.setPen(QPen(QColor(255, 60, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 5), QPointF(16, 10));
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
        p.drawRect(QRectF(2.5, 21.5 - 16.5 * fill, 7, 16.5 * fill));
    }
    if (alert) {
        p.setPen(QPen(QColor(255, 60, 40), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 7), QPointF(6, 14));
        p.drawPoint(QPointF(6, 18));
    }
}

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
            double i = 1 - (std::exp(v * 8) - 1) / (std::exp(8) - 1);
            QPointF pt(10 + v * 27, 38 - i * 18);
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
        p.translate(24, 24);
        p.rotate(45);
        p.drawRoundedRect(QRectF(-4, -6, 8, 26), 2, 2);
        QPainterPath jaw;
        jaw.addEllipse(QPointF(0, -12), 9, 9);
        QPainterPath notch;
        notch.addRect(QRectF(-3.5, -23, 7, 11));
        p.drawPath(jaw.subtracted(notch));
        p.restore();
    });

    struct Level {
        const char* name;
        double fill;
        QColor colour;
        bool alert;
    };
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
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(1, 9), QPointF(12, 9));
        p.setBrush(QColor(240, 200, 40));
        p.setPen(QPen(Qt::white, 1.5));
        p.drawRoundedRect(QRectF(12, 3, 12, 12), 2, 2);
        p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(24, 6), QPointF(33, 6));
        p.drawLine(QPointF(24, 12), QPointF(33, 12));
    });
    save("vac-adapter.png", upright, [](QPainter& p) {
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 23), QPointF(6, 15));
        p.setBrush(QColor(240, 200, 40));
        p.setPen(QPen(Qt::white, 1.2));
        p.drawRoundedRect(QRectF(1.5, 7, 9, 8), 1.5, 1.5);
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 7), QPointF(4, 1.5));
        p.drawLine(QPointF(8, 7), QPointF(8, 1.5));
    });
    save("usb-info.png", QSize(18, 18), [](QPainter& p) { usbSymbol(p, QRectF(0, 0, 18, 18), Qt::white, 3.5); });
    save("alert-big.png", QSize(64, 64), [](QPainter& p) {
        QPolygonF triangle{QPointF(32, 4), QPointF(61, 58), QPointF(3, 58)};
        p.setPen(QPen(QColor(120, 20, 10), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(240, 60, 30));
        p.drawPolygon(triangle);
        p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(32, 22), QPointF(32, 40));
        p.drawPoint(QPointF(32, 50));
    });
}

// The icon keys of the on-screen keyboard: dark strokes for a light key face.
void drawKeyIcons()
{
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

void drawSplash()
{
    QImage img(480, 272, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 272);
    g.setColorAt(0, QColor(10, 40, 90));
    g.setColorAt(1, QColor(2, 10, 30));
    p.fillRect(img.rect(), g);
    QRadialGradient sun(400, 60, 50);
    sun.setColorAt(0, QColor(255, 230, 120));
    sun.setColorAt(1, QColor(255, 200, 60, 0));
    p.setBrush(sun);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(400, 60), 50, 50);
    QPainterPath iv, pw;
    for (int k = 0; k <= 100; ++k) {
        double v = k / 100.0;
        double i = 1 - (std::exp(v * 12) - 1) / (std::exp(12) - 1);
        QPointF pt(40 + v * 400, 230 - i * 110), pp(40 + v * 400, 230 - v * i * 150);
        k ? (iv.lineTo(pt), pw.lineTo(pp)) : (iv.moveTo(pt), pw.moveTo(pp));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(80, 200, 255), 3));
    p.drawPath(iv);
    p.setPen(QPen(QColor(255, 170, 40), 2, Qt::DashLine));
    p.drawPath(pw);
    p.setPen(QPen(QColor(200, 200, 220), 1));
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
    p.drawText(QRect(0, 244, 470, 22), Qt::AlignRight | Qt::AlignVCenter, "IV 2.0.2");
    p.end();
    img.save(target + "/image/splash.png");
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QString source = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    target = source + "/icon";
    QDir().mkpath(target);
    drawIcons();
    drawKeyIcons();
    target = source;
    drawSplash();
    return 0;
}
