// SPDX-License-Identifier: MIT
#include "platform/pause.h"

#include <memory>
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
        const bool held = (receiver->isWindowType() && IsHeldInput(event->type())) ||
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
