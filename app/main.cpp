// SPDX-License-Identifier: MIT
#include "bench/phases.h"
#include "game/form1.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QFontDatabase>
#include <QIcon>
#include <thread>

int main(int, char *argv[])
{
    MarkPhase("main");
    // The few threads allocate little: one heap for all of them keeps the peak memory down.
    mallopt(M_ARENA_MAX, 1);
    // fontconfig's configuration and caches take milliseconds to load, and nothing needs them
    // before the first font: load them while Qt connects to the display.
    std::thread fontconfig(FcInit);
    // The game takes no options: hand Qt the program name alone.
    int argc = 1;
    char *arguments[] = {argv[0], nullptr};
    QApplication application(argc, arguments);
    MarkPhase("application");
    // The accessibility bridge needs the session bus: connect to it while the font database is
    // built, and create the bridge then rather than at the first label.
    std::thread sessionBus([] { QDBusConnection::sessionBus(); });
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.matchora.Matchora"));
    QIcon icon(QStringLiteral(":/icons/matchora-48.png"));
    icon.addFile(QStringLiteral(":/icons/matchora-64.png"));
    QApplication::setWindowIcon(icon);
    fontconfig.join();
    QFontDatabase::families();
    sessionBus.join();
    QAccessible::isActive();
    MarkPhase("prepared");
    TForm1 Form1;
    MarkPhase("built");
    Form1.show();
    MarkPhase("shown");
    return application.exec();
}
