// SPDX-License-Identifier: MIT
#include "platform/fixedsizewindow.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace Platform {
namespace {
// Names a window's guard, so that each window gets one.
const QString GuardName = QStringLiteral("FixedSizeGuard");

// Leads one window through a maximise and back to its fixed size. A Wayland compositor ends the
// connection when a maximised window commits any other size than the one it was given, and it
// ignores a request to leave the state until a frame at that size has arrived. So the limits
// are lifted as soon as the state is asked for (the title bar's button asks through QWindow,
// before the compositor's answer is read), the normal state is asked for once the first
// maximised frame is painted, and the size is fixed again when the window is back at it.
class FixedSizeGuard : public QObject
{
public:
    explicit FixedSizeGuard(QWidget *window) : QObject(window), FWindow(window)
    {
        setObjectName(GuardName);
        connect(window->windowHandle(), &QWindow::windowStateChanged, this,
                &FixedSizeGuard::StateChanged);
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
                QTimer::singleShot(0, this, &FixedSizeGuard::AskForNormal);
            }
            break;
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            if (!FWindow->isMaximized() && FWindow->size() == FSize)
                QTimer::singleShot(0, this, &FixedSizeGuard::Finish);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void StateChanged(Qt::WindowState state)
    {
        if (state != Qt::WindowMaximized || FSize.isValid() ||
            FWindow->minimumSize() != FWindow->maximumSize())
            return;
        FSize = FWindow->maximumSize();
        FNormalAsked = false;
        FWindow->installEventFilter(this);
        FWindow->setMinimumSize(0, 0);
        FWindow->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    void AskForNormal() { FWindow->setWindowState(FWindow->windowState() & ~Qt::WindowMaximized); }

    void Finish()
    {
        if (!FSize.isValid() || FWindow->isMaximized() || FWindow->size() != FSize)
            return;
        FWindow->removeEventFilter(this);
        FWindow->setFixedSize(FSize);
        FSize = QSize();
    }

    QWidget *FWindow;
    // The fixed size while the window is maximised; invalid otherwise.
    QSize FSize;
    bool FNormalAsked = false;
};

// Gives every window and dialog a guard when it is first shown; popups are never maximised.
class FixedSizeWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(object);
            const Qt::WindowType type = widget->windowType();
            if ((type == Qt::Window || type == Qt::Dialog) && widget->windowHandle() &&
                !widget->findChild<QObject *>(GuardName, Qt::FindDirectChildrenOnly))
                new FixedSizeGuard(widget);
        }
        return false;
    }
};

// Asks for the window's state without full screen once a full-screen state has arrived; queued,
// so that the compositor's configure is acknowledged first.
class FullScreenRefusal : public QObject
{
public:
    explicit FullScreenRefusal(QWidget *window) : QObject(window), FWindow(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange && FWindow->isFullScreen())
            QTimer::singleShot(0, this, [this] {
                if (FWindow->isFullScreen())
                    FWindow->setWindowState(FWindow->windowState() & ~Qt::WindowFullScreen);
            });
        return false;
    }

private:
    QWidget *FWindow;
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

void RefuseFullScreen(QWidget *window)
{
    new FullScreenRefusal(window);
}
} // namespace Platform
