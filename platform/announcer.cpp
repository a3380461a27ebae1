// SPDX-License-Identifier: MIT
#include "platform/announcer.h"

#include <algorithm>
#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace Platform {
namespace {
// An object that only the accessibility tree has: a notification of the window's, named by a
// text. Readers speak a notification each time it is shown, and a name change of one is not
// spoken reliably, so each text shows one anew.
class Notification : public QObject
{
    Q_OBJECT
public:
    explicit Notification(QWidget *window) : QObject(window), FWindow(window) {}
    QPointer<QWidget> FWindow;
    QString FText;
    quint64 FShown = 0;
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

Notification *Latest(const QWidget *window)
{
    Notification *latest = nullptr;
    for (Notification *notification :
         window->findChildren<Notification *>(QString(), Qt::FindDirectChildrenOnly))
        if (!latest || notification->FShown > latest->FShown)
            latest = notification;
    return latest;
}

// A reader asks for a notification's name when it comes to the event, which on a busy machine
// can be after the next text (a face, then the turn's outcome). So each of the last few texts
// keeps an object of its own, and the oldest is named anew.
constexpr qsizetype KeptTexts = 4;

Notification *NextNotification(QWidget *window)
{
    const auto kept = window->findChildren<Notification *>(QString(), Qt::FindDirectChildrenOnly);
    const auto [oldest, latest] = std::minmax_element(
        kept.cbegin(), kept.cend(), [](auto *a, auto *b) { return a->FShown < b->FShown; });
    const quint64 shown = kept.isEmpty() ? 1 : (*latest)->FShown + 1;
    Notification *next = nullptr;
    if (kept.size() < KeptTexts) {
        next = new Notification(window);
        // The accessibility cache owns the interface and deletes it with the object.
        QAccessible::registerAccessibleInterface(new NotificationAccessible(next));
    } else {
        next = *oldest;
    }
    next->FShown = shown;
    return next;
}
} // namespace

QString LastAnnouncement(const QWidget *window)
{
    const Notification *latest = Latest(window);
    return latest ? latest->FText : QString();
}

void Announce(QWidget *window, const QString &text)
{
    Notification *notification = NextNotification(window);
    notification->FText = text;
    QAccessibleEvent shown(QAccessible::queryAccessibleInterface(notification),
                           QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
} // namespace Platform

#include "announcer.moc"
