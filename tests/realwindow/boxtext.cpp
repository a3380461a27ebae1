// SPDX-License-Identifier: MIT
// Shows the game-over box as the game builds it, with a given text, so that a real-window test
// can compare the pixels of the game's box with it: the text a player reads, without OCR.
//
//   boxtext TITLE TEXT

#include <QApplication>
#include <QFont>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const QString title = QString::fromLocal8Bit(argv[1]);
    const QString text =
        QString::fromLocal8Bit(argv[2]).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    // The game's own font, which its box takes over.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    box.setFont(font);
    return box.exec() == QMessageBox::Ok ? 0 : 1;
}
