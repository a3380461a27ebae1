// SPDX-License-Identifier: MIT
#include "platform/centring.h"

#include <algorithm>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace Platform {
namespace {
// How long to wait for a window manager's frame; with none there never is one.
constexpr int FrameWaitMilliseconds = 3000;
constexpr int FramePollMilliseconds = 20;

void MoveToCentre(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    // The window's own margins: the widget's frame geometry lags behind them until its next move
    // event, and a move by frame position would add that stale frame.
    const QMargins frame =
        window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    const QRect area = screen->availableGeometry();
    const QSize outer = window->size().grownBy(frame);
    // A frame larger than the area keeps its top-left corner, and so its title bar, on it.
    const QPoint corner(area.x() + std::max(0, (area.width() - outer.width()) / 2),
                        area.y() + std::max(0, (area.height() - outer.height()) / 2));
    window->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window->size()));
}

// Waits for the frame, then centres once more; ends itself either way.
class FrameWatch : public QObject
{
public:
    explicit FrameWatch(QWidget *window)
        : QObject(window), FWindow(window), FClient(window->geometry().topLeft())
    {
        window->installEventFilter(this);
        connect(&FPoll, &QTimer::timeout, this, &FrameWatch::Check);
        FPoll.start(FramePollMilliseconds);
        QTimer::singleShot(FrameWaitMilliseconds, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Move)
            Check();
        return false;
    }

private:
    void Check()
    {
        const QWindow *handle = FWindow->windowHandle();
        if (!handle || handle->frameMargins().isNull())
            return;
        // The manager may keep the client where it was or shift it by the frame; anything else
        // is the player's own move, which stays.
        const QMargins frame = handle->frameMargins();
        const QPoint client = FWindow->geometry().topLeft();
        FWindow->removeEventFilter(this);
        FPoll.stop();
        deleteLater();
        if (client == FClient || client == FClient + QPoint(frame.left(), frame.top()))
            MoveToCentre(FWindow);
    }

    QWidget *FWindow;
    QPoint FClient;
    QTimer FPoll;
};
} // namespace

void CentreOnScreen(QWidget *window)
{
    MoveToCentre(window);
    if (window->windowHandle() && window->windowHandle()->frameMargins().isNull())
        new FrameWatch(window);
}
} // namespace Platform
