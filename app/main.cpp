// SPDX-License-Identifier: MIT
#include "bench/phases.h"
#include "game/form1.h"

#include <QApplication>
#include <QIcon>

int main(int, char *argv[])
{
    MarkPhase("main");
    // The game takes no options: hand Qt the program name alone.
    int argc = 1;
    char *arguments[] = {argv[0], nullptr};
    QApplication application(argc, arguments);
    MarkPhase("application");
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.matchora.Matchora"));
    QIcon icon(QStringLiteral(":/icons/matchora-48.png"));
    icon.addFile(QStringLiteral(":/icons/matchora-64.png"));
    QApplication::setWindowIcon(icon);
    TForm1 Form1;
    MarkPhase("built");
    Form1.show();
    MarkPhase("shown");
    return application.exec();
}
