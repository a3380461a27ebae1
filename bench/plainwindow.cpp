// SPDX-License-Identifier: MIT
// The plainest window of the game's size for the start-up measurement: one push button, one spin
// box, one group box with one radio button and 92 plain labels (40 shown), with no font set.
// Only the table colour is the game's, so that the first frame can be told.
#include "cards/tablegrid.h"
#include "platform/startup.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

int main(int argc, char *argv[])
{
    Platform::MarkPhase("main");
    QApplication application(argc, argv);
    Platform::MarkPhase("application");
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain window"));
    window.setFixedSize(784, 564);
    QPalette table = window.palette();
    table.setColor(QPalette::Window, QColor(255, 255, 221));
    window.setPalette(table);
    window.setAutoFillBackground(true);
    (new QPushButton(QStringLiteral("New game"), &window))->setGeometry(16, 512, 105, 25);
    (new QSpinBox(&window))->setGeometry(536, 464, 49, 28);
    auto *group = new QGroupBox(QStringLiteral("Number of players"), &window);
    group->setGeometry(624, 440, 137, 49);
    (new QRadioButton(QStringLiteral("1"), group))->setGeometry(8, 22, 40, 20);
    for (int i = 0; i < 92; ++i) {
        const TableGrid::TSlotPos slot = TableGrid::SlotTopLeft(i % 40);
        auto *label = new QLabel(&window);
        label->setGeometry(slot.X, slot.Y, CardWidth, CardHeight);
        label->setVisible(i < 40);
    }
    Platform::MarkPhase("built");
    window.show();
    Platform::MarkPhase("shown");
    return application.exec();
}
