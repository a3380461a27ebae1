// SPDX-License-Identifier: MIT
#pragma once

#include <qpa/qwindowsysteminterface.h>
#include <QWidget>
#include <QWindow>

// Input that comes in through the window system, as a real player's does: it is hit-tested
// (a hidden card gets nothing, the table behind it does) and held while a pause runs.
// Link Qt6::GuiPrivate to use it.
namespace MonkeyInput {
// Queues a press and release at a point of the window; the event loop delivers them later.
inline void QueueClick(QWidget *window, QPointF at, Qt::MouseButton button = Qt::LeftButton)
{
    QWindow *handle = window->windowHandle();
    const QPointF global = handle->mapToGlobal(at);
    QWindowSystemInterface::handleMouseEvent(handle, at, global, button, button,
                                             QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent(handle, at, global, Qt::NoButton, button,
                                             QEvent::MouseButtonRelease);
}

// Queues the press and release of one key for the window's focus widget.
inline void QueueKey(QWidget *window, Qt::Key key, const QString &text = {},
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWindow *handle = window->windowHandle();
    QWindowSystemInterface::handleKeyEvent(handle, QEvent::KeyPress, key, modifiers, text);
    QWindowSystemInterface::handleKeyEvent(handle, QEvent::KeyRelease, key, modifiers, text);
}

// The centre of a control in the coordinates of its window.
inline QPointF CentreInWindow(const QWidget *control)
{
    return control->mapTo(control->window(), QPointF(control->rect().center()));
}

// Delivers whatever the window system holds, at once.
inline void Deliver()
{
    QWindowSystemInterface::flushWindowSystemEvents();
}
} // namespace MonkeyInput
