// SPDX-License-Identifier: MIT
#include "platform/tablescale.h"

#include <algorithm>
#include <cmath>
#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>
#include <QWindow>

namespace Platform {
namespace {
// The property that holds a control's own font size before any scaling.
const char *const BaseFontSize = "matchoraBaseFontPixels";

// Wraps a style and multiplies its measures by a fixed factor; another factor needs another
// instance, which ScaleControls makes.
class ScaledStyle : public QProxyStyle
{
public:
    // QProxyStyle takes ownership of its base, so it gets a new style made from the key and not
    // the application's own.
    ScaledStyle(const QString &key, double factor)
        : QProxyStyle(QStyleFactory::create(key)), FFactor(factor)
    {}
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        // Rounds to the nearest pixel: 13 at 0.75 is 9.75 and becomes 10.
        return static_cast<int>(
            std::lround(QProxyStyle::pixelMetric(metric, option, widget) * FFactor));
    }
    // A spin box's buttons have a width of the style's own, not a metric: scaled here, so that
    // a smaller window's number is not drawn under them.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_SpinBox ||
            !(part == SC_SpinBoxUp || part == SC_SpinBoxDown || part == SC_SpinBoxEditField))
            return rect;
        // The edit field gains at its right what the buttons give up at their left, so the two
        // still meet. Buttons 16 wide at 0.75 become 12 and free 4 pixels; above 1 the freed width
        // is negative and the field shrinks instead.
        const int buttons =
            QProxyStyle::subControlRect(control, option, SC_SpinBoxUp, widget).width();
        const int freed = buttons - static_cast<int>(std::lround(buttons * FFactor));
        if (part == SC_SpinBoxEditField)
            return rect.adjusted(0, 0, freed, 0);
        return rect.adjusted(freed, 0, 0, 0);
    }

private:
    double FFactor;
};

// Without a native window the frame counts as zero.
QMargins FrameOf(const QWidget *window)
{
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}
} // namespace

double FittingScale(const QWidget *window, QSize size)
{
    const QScreen *screen = window->screen();
    // An empty size would also divide by zero below.
    if (!screen || size.isEmpty())
        return 0;
    const QSize room = screen->availableGeometry().size().shrunkBy(FrameOf(window));
    // The tighter direction decides: a room of 1200 by 700 for a size of 800 by 600 allows 1.5
    // across but about 1.17 down, so 1.17 is the result. A frame larger than the area gives 0.
    return std::max(
        0.0, std::min(double(room.width()) / size.width(), double(room.height()) / size.height()));
}

void ScaleControls(QWidget *window, double factor)
{
    // One style, kept between calls with the factor it was made for, is shared by the controls; a
    // call with the same factor reuses it.
    static QPointer<QStyle> style;
    static double styled = 1.0;
    // The style the controls had goes only once none of them uses it.
    QPointer<QStyle> previous;
    if (factor != 1.0 && (!style || styled != factor)) {
        previous = style;
        style = new ScaledStyle(QApplication::style()->name(), factor);
        styled = factor;
    }
    // setStyle takes no ownership, so the replaced style is deleted here, after the loop has given
    // the controls the new one.
    const auto retire = qScopeGuard([&previous] { delete previous; });
    // The list holds descendants only, so the window itself is added.
    QList<QWidget *> controls = window->findChildren<QWidget *>();
    controls.prepend(window);
    for (QWidget *control : std::as_const(controls)) {
        if (control->isWindow() && control != window)
            continue;
        // A null style returns a control to the application's; at 1 only controls with a style of
        // their own need it.
        if (factor != 1.0 || control->testAttribute(Qt::WA_SetStyle))
            control->setStyle(factor == 1.0 ? nullptr : style.data());
        // The rest inherit their font, and setting one would cut them off from their parent's.
        if (!control->testAttribute(Qt::WA_SetFont))
            continue;
        // The unscaled size is recorded at the first call, and later calls start from it: 16 at
        // 0.5 gives 8, then at 1 gives 16 again. Fonts must be set in pixels, as pixelSize() is -1
        // for one set in points.
        QVariant base = control->property(BaseFontSize);
        if (!base.isValid()) {
            base = control->font().pixelSize();
            control->setProperty(BaseFontSize, base);
        }
        QFont font = control->font();
        // At least 1, since Qt refuses a pixel size of 0.
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(base.toInt() * factor))));
        control->setFont(font);
    }
}

void KeepOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QMargins frame = FrameOf(window);
    const QRect area = screen->availableGeometry();
    // geometry() leaves the frame out, so it is added on all sides before comparing with the area.
    QRect outer(window->geometry().topLeft() - QPoint(frame.left(), frame.top()),
                window->size().grownBy(frame));
    // QRect's right() is the last pixel inside, hence the + 1. In an area 1920 wide from 0, a
    // window 800 wide at 1500 moves to 1120. The outer max wins for a window too large, keeping
    // its left and top edges in view.
    outer.moveLeft(std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width())));
    outer.moveTop(std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height())));
    // Placed by its client area, as the centring does: the frame that Qt knows lags behind.
    const QPoint client = outer.topLeft() + QPoint(frame.left(), frame.top());
    if (client != window->geometry().topLeft())
        window->setGeometry(QRect(client, window->size()));
}
} // namespace Platform
