// SPDX-License-Identifier: MIT
#include "barewindow.h"

#include <QApplication>

// Starts like the game does, for the start-up measurement.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    BareWindow window;
    window.show();
    return application.exec();
}
