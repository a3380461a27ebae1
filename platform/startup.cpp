// SPDX-License-Identifier: MIT
#include "platform/startup.h"

#include "platform/fonts.h"

#include <malloc.h>
#include <QAccessible>
#include <QDBusConnection>
#include <QFontDatabase>
#include <thread>

namespace Platform {
void PrepareStart()
{
    // The few threads allocate little: one heap for all of them keeps the peak memory down.
    mallopt(M_ARENA_MAX, 1);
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
