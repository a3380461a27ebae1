// SPDX-License-Identifier: MIT
#include "barewindow.h"
#include "platform/startup.h"

#include <QApplication>

// Starts like the game does, for the start-up measurement.
int main(int argc, char *argv[])
{
    Platform::MarkPhase("main");
    QApplication application(argc, argv);
    Platform::MarkPhase("application");
    BareWindow window;
    Platform::MarkPhase("built");
    window.show();
    Platform::MarkPhase("shown");
    return application.exec();
}
