// SPDX-License-Identifier: MIT
#include "game/form1.h"
#include "game/form1accessible.h"
#include "platform/startup.h"
#include "platform/translations.h"

#include <QApplication>
#include <QIcon>

int main(int, char *argv[])
{
    Platform::MarkPhase("main");
    Platform::PrepareStart();
    Platform::MarkPhase("fonts");
    // The game takes no options: hand Qt the program name alone.
    int argc = 1;
    char *arguments[] = {argv[0], nullptr};
    QApplication application(argc, arguments);
    Platform::MarkPhase("application");
    Platform::PrepareApplication([] {
        // Lets the desktop match the window to its menu entry and icon.
        QGuiApplication::setDesktopFileName(QStringLiteral("org.matchora.Matchora"));
        QIcon icon(QStringLiteral(":/icons/matchora-48.png"));
        icon.addFile(QStringLiteral(":/icons/matchora-64.png"));
        QApplication::setWindowIcon(icon);
    });
    Platform::MarkPhase("prepared");
    // Before the first text is made.
    Platform::InstallTranslations();
    TForm1Accessible::Install();
    TForm1 Form1;
    Platform::MarkPhase("built");
    Form1.show();
    Platform::MarkPhase("shown");
    return application.exec();
}
