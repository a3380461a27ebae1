// SPDX-License-Identifier: MIT
#include "platform/fixedsizewindow.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace Platform {
namespace {
// Names the restorer of a window, so that a second maximise while it works starts no other.
const QString RestorerName = QStringLiteral("FixedSizeRestorer");

bool IsFixedSizeWindow(const QWidget *widget)
{
    return widget->isWindow() && widget->minimumSize() == widget->maximumSize();
}

// Leads one window out of a maximised state and back to its fixed size, then ends itself.
// A Wayland compositor ends the connection when a maximised window commits any other size than
// the one it was given, and it ignores a request to leave the state until a frame at that size
// has arrived. So the limits are lifted first, the normal state is asked for once the first
// maximised frame is painted, and the size is fixed again when the window is back at it.
class FixedSizeRestorer : public QObject
{
public:
    explicit FixedSizeRestorer(QWidget *window)
        : QObject(window), FWindow(window), FSize(window->maximumSize())
    {
        setObjectName(RestorerName);
        window->installEventFilter(this);
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            // The first frame at the size the compositor gave; queued, so that it is committed
            // before the request.
            if (FWindow->isMaximized() && FWindow->size() != FSize && !FNormalAsked) {
                FNormalAsked = true;
                QTimer::singleShot(0, this, &FixedSizeRestorer::AskForNormal);
            }
            break;
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            if (!FWindow->isMaximized() && !FWindow->isFullScreen() && FWindow->size() == FSize)
                QTimer::singleShot(0, this, &FixedSizeRestorer::Finish);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void AskForNormal() { FWindow->setWindowState(FWindow->windowState() & ~Qt::WindowMaximized); }

    void Finish()
    {
        if (FWindow->isMaximized() || FWindow->size() != FSize)
            return;
        FWindow->removeEventFilter(this);
        FWindow->setFixedSize(FSize);
        deleteLater();
    }

    QWidget *FWindow;
    QSize FSize;
    bool FNormalAsked = false;
};

// Watches every window's state and starts a restorer when a fixed-size one is maximised.
class FixedSizeWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange && object->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(object);
            if (widget->isMaximized() && IsFixedSizeWindow(widget) &&
                !widget->findChild<QObject *>(RestorerName, Qt::FindDirectChildrenOnly))
                new FixedSizeRestorer(widget);
        }
        return false;
    }
};
} // namespace

void KeepFixedSizeWindows()
{
    static QPointer<FixedSizeWatch> watch;
    // Other window systems leave a fixed-size window alone: the window manager offers no
    // maximise for it.
    if (watch || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    watch = new FixedSizeWatch(qApp);
    qApp->installEventFilter(watch);
}
} // namespace Platform
