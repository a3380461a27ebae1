// SPDX-License-Identifier: MIT
#include "platform/startup.h"

#include "platform/fonts.h"

#include <malloc.h>
#include <QAccessible>
#include <QDBusConnection>
#include <QFontDatabase>
#include <thread>

namespace Platform {
namespace {
bool NamesGnome(const QByteArray &desktops)
{
    for (const QByteArray &desktop : desktops.toLower().split(':'))
        if (desktop == "gnome" || desktop.startsWith("gnome-"))
            return true;
    return false;
}
} // namespace

QByteArray PreferredWindowSystem(const TSessionFacts &session)
{
    if (!session.QpaPlatform.isEmpty() || session.SessionType != "wayland" ||
        session.Display.isEmpty())
        return {};
    if (!NamesGnome(session.CurrentDesktop) && !NamesGnome(session.SessionDesktop))
        return {};
    // Wayland stays the fallback should Xwayland fail to start.
    return "xcb;wayland";
}

void PrepareStart()
{
    // The few threads allocate little: one heap for all of them keeps the peak memory down.
    mallopt(M_ARENA_MAX, 1);
    const QByteArray windowSystem = PreferredWindowSystem(
        {qgetenv("QT_QPA_PLATFORM"), qgetenv("XDG_SESSION_TYPE"), qgetenv("XDG_CURRENT_DESKTOP"),
         qgetenv("XDG_SESSION_DESKTOP"), qgetenv("DISPLAY")});
    if (!windowSystem.isEmpty())
        qputenv("QT_QPA_PLATFORM", windowSystem);
    SetUpFonts();
}

void PrepareApplication(void (*meanwhile)())
{
    std::thread sessionBus([] { QDBusConnection::sessionBus(); });
    meanwhile();
    QFontDatabase::families();
    sessionBus.join();
    QAccessible::isActive();
}
} // namespace Platform
