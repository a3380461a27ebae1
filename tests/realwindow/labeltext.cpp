// SPDX-License-Identifier: MIT
// Draws texts with the game's font set-up, each in a label of its own on the table colour, in two
// columns, so that a real-window test can look for each whole text in the game's window.
//
//   labeltext PIXELSIZE:BOLD:WRAPWIDTH:TEXT...   (WRAPWIDTH 0: one line)

#include "platform/fonts.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    Platform::SetUpFonts();
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Label texts"));
    window.setFixedSize(800, 20 + 80 * (argc / 2));
    QPalette table = window.palette();
    table.setColor(QPalette::Window, QColor(255, 255, 221));
    window.setPalette(table);
    window.setAutoFillBackground(true);
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        // The text is the rest, colons and all.
        const QStringList fields = argument.section(u':', 0, 2).split(u':')
                                   << argument.section(u':', 3);
        if (fields.size() != 4)
            return 2;
        // As the game's window makes its fonts: every one is "Arial", so that a label drawn in
        // another face in the game is not found.
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(Platform::FittedPixelSize(fields[0].toInt()));
        font.setBold(fields[1] == QLatin1String("1"));
        auto *label = new QLabel(fields[3], &window);
        label->setFont(font);
        const int wrapWidth = fields[2].toInt();
        label->setWordWrap(wrapWidth > 0);
        label->move(10 + 400 * ((i - 1) % 2), 10 + 80 * ((i - 1) / 2));
        if (wrapWidth > 0)
            label->resize(wrapWidth, label->heightForWidth(wrapWidth));
        else
            label->adjustSize();
    }
    window.show();
    return application.exec();
}
