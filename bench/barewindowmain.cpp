// SPDX-License-Identifier: MIT
#include "barewindow.h"
#include "phases.h"

#include <QApplication>

// Starts like the game does, for the start-up measurement.
int main(int argc, char *argv[])
{
    MarkPhase("main");
    QApplication application(argc, argv);
    MarkPhase("application");
    BareWindow window;
    MarkPhase("built");
    window.show();
    MarkPhase("shown");
    return application.exec();
}
