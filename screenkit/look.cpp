#include "screenkit/look.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFont>
#include <QPainter>
#include <QPointer>
#include <QPolygonF>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <QSplitter>
#include <algorithm>

namespace {

// Width the style's drawing of a menu entry takes beyond what its size
// allows at the display's low logical DPI.
constexpr int MenuItemExtraWidth = 40;
constexpr int RingWidth = 3;
// The arrows of combo boxes, submenu entries and the like, in pixels
// (pointing down; across for left and right).
constexpr int ArrowWidth = 11;
constexpr int ArrowHeight = 6;
// The room of a combo box's arrow, at its right end.
constexpr int ComboArrowRoom = 20;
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

    // The style draws its arrows at a size scaled for the low logical DPI:
    // a dot of a pixel or two. These are drawn at the panel's pixel size.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        switch (element) {
        case PE_IndicatorArrowDown:
        case PE_IndicatorArrowUp:
        case PE_IndicatorArrowLeft:
        case PE_IndicatorArrowRight:
            drawArrow(element, option->rect, option->palette.color(QPalette::WindowText), painter);
            return;
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_ComboBox || !(option->subControls & SC_ComboBoxArrow))
            return;
        const QRect arrow = subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget);
        const QPalette::ColorGroup group = option->state & State_Enabled ? QPalette::Normal : QPalette::Disabled;
        drawArrow(PE_IndicatorArrowDown, arrow, option->palette.color(group, QPalette::ButtonText), painter);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_ComboBox)
            return rect;
        const int extra = comboArrowExtra(option, widget);
        if (part == SC_ComboBoxArrow)
            rect = visualRect(option->direction, option->rect,
                              QRect(option->rect.right() + 1 - ComboArrowRoom, option->rect.top(), ComboArrowRoom,
                                    option->rect.height()));
        else if (part == SC_ComboBoxEditField)
            rect = visualRect(option->direction, option->rect,
                              visualRect(option->direction, option->rect, rect).adjusted(0, 0, -extra, 0));
        return rect;
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_MenuItem)
            result.rwidth() += MenuItemExtraWidth;
        if (type == CT_ComboBox)
            if (const auto* combo = qstyleoption_cast<const QStyleOptionComplex*>(option))
                result.rwidth() += comboArrowExtra(combo, widget);
        return result;
    }

private:
    // The width the combo's arrow takes beyond the style's own.
    int comboArrowExtra(const QStyleOptionComplex* option, const QWidget* widget) const
    {
        const QRect own = QProxyStyle::subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget);
        return std::max(0, ComboArrowRoom - own.width());
    }

    static void drawArrow(PrimitiveElement element, const QRect& rect, const QColor& colour, QPainter* painter)
    {
        const bool across = element == PE_IndicatorArrowLeft || element == PE_IndicatorArrowRight;
        const qreal room = across ? rect.height() : rect.width();
        const qreal width = std::min<qreal>(ArrowWidth, room);
        const qreal height = std::min<qreal>(ArrowHeight, width / 2 + 1);
        const QPointF c = QRectF(rect).center();
        QPolygonF shape;
        switch (element) {
        case PE_IndicatorArrowUp:
            shape << QPointF(c.x() - width / 2, c.y() + height / 2) << QPointF(c.x() + width / 2, c.y() + height / 2)
                  << QPointF(c.x(), c.y() - height / 2);
            break;
        case PE_IndicatorArrowLeft:
            shape << QPointF(c.x() + height / 2, c.y() - width / 2) << QPointF(c.x() + height / 2, c.y() + width / 2)
                  << QPointF(c.x() - height / 2, c.y());
            break;
        case PE_IndicatorArrowRight:
            shape << QPointF(c.x() - height / 2, c.y() - width / 2) << QPointF(c.x() - height / 2, c.y() + width / 2)
                  << QPointF(c.x() + height / 2, c.y());
            break;
        default:
            shape << QPointF(c.x() - width / 2, c.y() - height / 2) << QPointF(c.x() + width / 2, c.y() - height / 2)
                  << QPointF(c.x(), c.y() + height / 2);
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        painter->drawPolygon(shape);
        painter->restore();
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
