#include "screenkit/look.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFont>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QSplitter>

namespace {

// Width the style's drawing of a menu entry takes beyond what its size
// allows at the display's low logical DPI.
constexpr int MenuItemExtraWidth = 40;
constexpr int RingWidth = 3;
const QColor RingColour(255, 140, 0);

// The style's own sizes scale with the display's low logical DPI; these keep
// the pixel sizes the widgets had on the panel (message-box icon, scroll
// bars, check and radio marks, small and button icons, slider handles).
class InstrumentStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_MessageBoxIconSize:
            return 32;
        case PM_ScrollBarExtent:
        case PM_SmallIconSize:
        case PM_ButtonIconSize:
        case PM_SliderThickness:
        case PM_SliderLength:
            return 16;
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return 13;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_MenuItem)
            result.rwidth() += MenuItemExtraWidth;
        return result;
    }
};

// Drawn over the control that has the focus, inside its edges. A class of
// its own, so that a style sheet without selector on the control (the
// keyboard's keys) never paints its background over the control's label.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    explicit FocusRing(QWidget* target) : QWidget(target)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(RingColour, RingWidth));
        const qreal inset = RingWidth / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }
};

// Moves the one ring onto each control that takes the focus.
class FocusFollower : public QObject {
public:
    explicit FocusFollower(QApplication* app) : QObject(app)
    {
        connect(app, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (ring && watched == ring->parentWidget() && event->type() == QEvent::Resize)
            ring->setGeometry(ring->parentWidget()->rect());
        return false;
    }

private:
    static bool showsRing(const QWidget* w)
    {
        return w && !w->isWindow() && w->focusPolicy() != Qt::NoFocus && !qobject_cast<const QSplitter*>(w);
    }

    void follow(QWidget* now)
    {
        if (ring && ring->parentWidget())
            ring->parentWidget()->removeEventFilter(this);
        if (!showsRing(now)) {
            if (ring)
                ring->hide();
            return;
        }
        if (!ring)
            ring = new FocusRing(now);
        else if (ring->parentWidget() != now)
            ring->setParent(now);
        now->installEventFilter(this);
        ring->setGeometry(now->rect());
        ring->raise();
        ring->show();
    }

    // A child of the control it marks, so it goes with it.
    QPointer<FocusRing> ring;
};

}  // namespace

void setupApplicationLook(QApplication& app)
{
    if (!dynamic_cast<InstrumentStyle*>(app.style()))
        app.setStyle(new InstrumentStyle);
    app.setFont(QFont(QStringLiteral("helvetica"), 38, QFont::Bold, false));
    static QPointer<QObject> follower;
    if (!follower)
        follower = new FocusFollower(&app);
    // No pointer on a touch screen. Behind the windows the display shows
    // black: the framebuffer's own background (and Xephyr's -br in scripts/run).
    QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
}

#include "look.moc"
