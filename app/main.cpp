// SPDX-License-Identifier: MIT
#include "game/form1.h"

#include <QApplication>

int main(int, char *argv[])
{
    // The game takes no options: hand Qt the program name alone.
    int argc = 1;
    char *arguments[] = {argv[0], nullptr};
    QApplication application(argc, arguments);
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
