// SPDX-License-Identifier: MIT
#include "platform/announcer.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace Platform {
namespace {
// An object that only the accessibility tree has: a notification of the window's, named by the
// last text. Readers speak a notification each time it is shown, and a name change of one is
// not spoken reliably, so each text shows it anew.
class Notification : public QObject
{
    Q_OBJECT
public:
    explicit Notification(QWidget *window) : QObject(window), FWindow(window) {}
    QPointer<QWidget> FWindow;
    QString FText;
};

class NotificationAccessible : public QAccessibleInterface
{
public:
    explicit NotificationAccessible(Notification *notification) : FNotification(notification) {}

    bool isValid() const override { return FNotification && FNotification->FWindow; }
    QObject *object() const override { return FNotification; }
    QWindow *window() const override
    {
        return isValid() ? FNotification->FWindow->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return isValid() ? QAccessible::queryAccessibleInterface(FNotification->FWindow.data())
                         : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && FNotification ? FNotification->FText : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<Notification> FNotification;
};

Notification *NotificationOf(QWidget *window)
{
    auto *notification = window->findChild<Notification *>(QString(), Qt::FindDirectChildrenOnly);
    if (!notification) {
        notification = new Notification(window);
        // The accessibility cache owns the interface and deletes it with the object.
        QAccessible::registerAccessibleInterface(new NotificationAccessible(notification));
    }
    return notification;
}
} // namespace

void Announce(QWidget *window, const QString &text)
{
    Notification *notification = NotificationOf(window);
    notification->FText = text;
    QAccessibleEvent shown(QAccessible::queryAccessibleInterface(notification),
                           QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
} // namespace Platform

#include "announcer.moc"
