// SPDX-License-Identifier: MIT
#include "platform/pause.h"

#include <memory>
#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <vector>

namespace Platform {
namespace {
bool IsHeldInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::Enter:
    case QEvent::Leave:
        return true;
    default:
        return false;
    }
}

bool IsKeyFromWindowSystem(const QEvent *event)
{
    return (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
           event->spontaneous();
}

// A key that the accessibility bridge must see first: the bridge offers each key from the window
// system to the screen reader and posts back, no longer spontaneous, those the reader leaves.
bool IsForTheReader(const QObject *receiver, const QEvent *event)
{
    return IsKeyFromWindowSystem(event) && receiver->isWindowType() && QAccessible::isActive();
}

// Holds the player's input that reaches a window while alive, and hands it back afterwards, in
// order. Unlike QEventLoop::ExcludeUserInputEvents it lets the window manager's close request
// through, so a window closed during a pause closes at once.
class InputHold : public QObject
{
public:
    InputHold() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputHold() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        // Posted, so the held input reaches the window once its current handler has returned.
        for (Held &held : FHeld)
            if (held.Receiver)
                QCoreApplication::postEvent(held.Receiver, held.Event.release());
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        // The bridge's filter runs after this one; what it leaves comes back here to be held, and
        // so does a key it let through to the widget.
        if (IsForTheReader(receiver, event))
            return false;
        const bool held = ((receiver->isWindowType() || IsKeyFromWindowSystem(event)) &&
                           IsHeldInput(event->type())) ||
                          event->type() == QEvent::Shortcut;
        if (held)
            FHeld.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
        return held;
    }

private:
    struct Held
    {
        QPointer<QObject> Receiver;
        std::unique_ptr<QEvent> Event;
    };
    std::vector<Held> FHeld;
};

void RealPause(int milliseconds)
{
    const InputHold hold;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    // Quitting the application ends every loop, this one too, so a close ends the pause early.
    loop.exec();
}

PauseFunction &Current()
{
    static PauseFunction pause = RealPause;
    return pause;
}
} // namespace

void Pause(int milliseconds)
{
    Current()(milliseconds);
}

PauseFunction SetPauseFunction(PauseFunction pause)
{
    PauseFunction previous = std::move(Current());
    Current() = pause ? std::move(pause) : PauseFunction{RealPause};
    return previous;
}
} // namespace Platform
