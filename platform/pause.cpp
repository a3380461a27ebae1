// SPDX-License-Identifier: MIT
#include "platform/pause.h"

#include <memory>
#include <QAccessible>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace Platform {
namespace {
// The loop of a pause until the player goes on, while it runs.
QEventLoop *WaitLoop = nullptr;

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

using TShortcuts = QList<QPointer<QShortcut>>;

// The shortcuts that every pause lets through, for LetThroughPauses.
TShortcuts &Unheld()
{
    static TShortcuts shortcuts;
    return shortcuts;
}

// Those that a wait for the player lets through besides, for LetThroughWaits.
TShortcuts &UnheldInWaits()
{
    static TShortcuts shortcuts;
    return shortcuts;
}

// Whether an event is one of the shortcuts, or its key.
bool IsOneOf(const TShortcuts &shortcuts, const QObject *receiver, const QEvent *event)
{
    if (event->type() == QEvent::Shortcut)
        return shortcuts.contains(qobject_cast<const QShortcut *>(receiver));
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease &&
        event->type() != QEvent::ShortcutOverride)
        return false;
    const QKeyCombination keys = static_cast<const QKeyEvent *>(event)->keyCombination();
    for (const QShortcut *shortcut : shortcuts)
        if (shortcut && shortcut->key()[0] == keys)
            return true;
    return false;
}

bool IsGoOnKey(const QKeyEvent *event)
{
    const auto key = event->key();
    return (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Sends a mouse event anew. A copy of Qt's own would share its point with the device's current
// one, which the next mouse event moves: a held release would land where a later click was.
std::function<void()> MouseReplay(QObject *receiver, const QMouseEvent *event)
{
    return
        [receiver = QPointer<QObject>(receiver), type = event->type(), position = event->position(),
         scene = event->scenePosition(), global = event->globalPosition(), button = event->button(),
         buttons = event->buttons(), modifiers = event->modifiers(), time = event->timestamp(),
         device = QPointer<const QPointingDevice>(event->pointingDevice())] {
            if (!receiver || !device)
                return;
            QMouseEvent replay(type, position, scene, global, button, buttons, modifiers, device);
            replay.setTimestamp(time);
            // Through the filters like any input, so a hold that runs by then takes it again.
            QCoreApplication::sendEvent(receiver, &replay);
        };
}

// Holds what reaches the program while alive, and hands it back afterwards, in the order it
// came: the player's input, and the calls given to Hold. Unlike QEventLoop::ExcludeUserInputEvents
// it lets the window manager's close request through, so a window closed during a pause closes at
// once. With a message up it holds no input: the message takes its own, the windows behind it
// none, as behind a modal dialog.
class WorkHold : public QObject
{
public:
    explicit WorkHold(const QWidget *message = nullptr, const QWidget *waitFor = nullptr)
        : FMessage(message), FWaitFor(waitFor ? waitFor->windowHandle() : nullptr),
          FOuter(Innermost)
    {
        Innermost = this;
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~WorkHold() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        Innermost = FOuter;
        // Posted, so that all of it reaches the program once its current handler has returned.
        // Whatever comes back while another hold runs is held again, still in order.
        for (Held &held : FHeld) {
            if (!held.Receiver)
                continue;
            if (held.Event) {
                QCoreApplication::postEvent(held.Receiver, held.Event.release());
                continue;
            }
            QObject *context = held.Receiver;
            if (held.Input) {
                QMetaObject::invokeMethod(context, std::move(held.Call), Qt::QueuedConnection);
                continue;
            }
            QMetaObject::invokeMethod(
                context,
                [context, call = std::move(held.Call)] {
                    if (!Hold(context, call))
                        call();
                },
                Qt::QueuedConnection);
        }
    }
    WorkHold(const WorkHold &) = delete;
    WorkHold &operator=(const WorkHold &) = delete;

    static bool Add(QObject *context, std::function<void()> call)
    {
        if (!Innermost)
            return false;
        Innermost->FHeld.push_back({context, nullptr, std::move(call)});
        return true;
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (FWaitFor && receiver == FWaitFor && !IsForTheReader(receiver, event) && GoesOn(event))
            return true;
        switch (Fate(receiver, event)) {
        case TFate::Pass:
            return false;
        case TFate::Hold:
            if (const auto *mouse = dynamic_cast<const QMouseEvent *>(event))
                FHeld.push_back({receiver, nullptr, MouseReplay(receiver, mouse), true});
            else
                FHeld.push_back({receiver, std::unique_ptr<QEvent>(event->clone()), {}});
            return true;
        case TFate::Drop:
            return true;
        }
        return false;
    }

private:
    enum class TFate { Pass, Hold, Drop };

    // What becomes of an event that reaches the program while the hold is alive.
    TFate Fate(const QObject *receiver, const QEvent *event) const
    {
        // The bridge's filter runs after this one; what it leaves comes back here, posted to the
        // window, and so does a key it let through to the widget.
        if (IsForTheReader(receiver, event))
            return TFate::Pass;
        const bool input = receiver->isWindowType() && IsHeldInput(event->type());
        const bool shortcut = event->type() == QEvent::Shortcut;
        if (FMessage) {
            if (input)
                return OfMessage(static_cast<const QWindow *>(receiver)) ? TFate::Pass
                                                                         : TFate::Drop;
            return shortcut && !ForMessage(receiver) ? TFate::Drop : TFate::Pass;
        }
        if (IsOneOf(Unheld(), receiver, event) ||
            (FWaitFor && IsOneOf(UnheldInWaits(), receiver, event)))
            return TFate::Pass;
        const bool key = IsKeyFromWindowSystem(event) && IsHeldInput(event->type());
        return input || key || shortcut ? TFate::Hold : TFate::Pass;
    }

    // Whether an event of the awaited window is the player's going on, or part of it: the press
    // and the release of a left click or of Space or Enter, which reach nothing else. The wait
    // ends on the release of a press made during it; the release of the key or click that
    // turned the last card is held like any input.
    bool GoesOn(const QEvent *event)
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (static_cast<const QMouseEvent *>(event)->button() != Qt::LeftButton)
                return false;
            FPressed = Qt::Key_unknown;
            return true;
        case QEvent::MouseButtonRelease:
            if (static_cast<const QMouseEvent *>(event)->button() != Qt::LeftButton ||
                FPressed != Qt::Key_unknown)
                return false;
            EndWait();
            return true;
        case QEvent::KeyPress: {
            const auto *key = static_cast<const QKeyEvent *>(event);
            if (!IsGoOnKey(key))
                return false;
            if (!key->isAutoRepeat())
                FPressed = key->key();
            return true;
        }
        case QEvent::KeyRelease: {
            const auto *key = static_cast<const QKeyEvent *>(event);
            if (!IsGoOnKey(key) || (FPressed != key->key() && !key->isAutoRepeat()))
                return false;
            if (!key->isAutoRepeat())
                EndWait();
            return true;
        }
        default:
            return false;
        }
    }

    void EndWait()
    {
        FPressed = 0;
        if (WaitLoop)
            WaitLoop->quit();
    }

    // Whether a window is the message's or one it opened, such as its text's context menu. A
    // popup takes the input while it is open, and only what reached the message can open one.
    bool OfMessage(const QWindow *window) const
    {
        if (window->type() == Qt::Popup)
            return true;
        for (; window; window = window->transientParent())
            if (window == FMessage->windowHandle())
                return true;
        return false;
    }

    // Whether a shortcut works while the message is up: the message's own, and those of the
    // whole application.
    bool ForMessage(const QObject *receiver) const
    {
        const auto *key = qobject_cast<const QShortcut *>(receiver);
        if (key && key->context() == Qt::ApplicationShortcut)
            return true;
        const auto *widget = qobject_cast<const QWidget *>(key ? key->parent() : receiver);
        return widget && widget->window() == FMessage;
    }

    struct Held
    {
        QPointer<QObject> Receiver;
        // Input for the receiver, or else a call in its context: one that sends input anew, or
        // one given to Hold.
        std::unique_ptr<QEvent> Event;
        std::function<void()> Call;
        bool Input = false;
    };

    static inline WorkHold *Innermost = nullptr;
    const QWidget *FMessage;
    const QWindow *FWaitFor;
    // The key, or Key_unknown for the left button, pressed during the wait; 0 for none.
    int FPressed = 0;
    WorkHold *FOuter;
    std::vector<Held> FHeld;
};

void RealPause(int milliseconds)
{
    QEventLoop loop;
    if (milliseconds == UntilPressed) {
        // The wait's hold ends it.
        const QScopedValueRollback<QEventLoop *> waiting(WaitLoop, &loop);
        loop.exec();
        return;
    }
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
    const WorkHold hold;
    Current()(milliseconds);
}

void PauseUntilPressed(QWidget *window)
{
    const WorkHold hold(nullptr, window->window());
    Current()(UntilPressed);
}

void LetThroughPauses(QShortcut *shortcut)
{
    Unheld().append(shortcut);
}

void LetThroughWaits(QShortcut *shortcut)
{
    UnheldInWaits().append(shortcut);
}

void RunMessage(QDialog *message)
{
    const WorkHold hold(message);
    QEventLoop loop;
    QObject::connect(message, &QDialog::finished, &loop, &QEventLoop::quit);
    // Qt's modality would block the other windows' close requests too; the hold blocks their
    // input instead.
    message->setWindowModality(Qt::NonModal);
    message->show();
    message->activateWindow();
    // Quitting the application ends every loop, this one too.
    loop.exec();
}

bool Hold(QObject *context, std::function<void()> call)
{
    return WorkHold::Add(context, std::move(call));
}

PauseFunction SetPauseFunction(PauseFunction pause)
{
    PauseFunction previous = std::move(Current());
    Current() = pause ? std::move(pause) : PauseFunction{RealPause};
    return previous;
}
} // namespace Platform
