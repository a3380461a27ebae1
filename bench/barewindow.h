// SPDX-License-Identifier: MIT
#pragma once

#include "cards/cardnames.h"

#include <QList>
#include <QWidget>

class QLabel;

// The game window's controls, fonts and size with 92 plain child widgets in place of cards, and
// no game: the floor that the toolkit sets for the real window.
class BareWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ChildCount = 92;
    // As many children as the first table of the game shows.
    static constexpr int ShownChildren = 20;
    static constexpr QSize ChildSize{CardWidth, CardHeight};

    explicit BareWindow(QWidget *parent = nullptr);

    // Where a table of cards would put its child at this index.
    static QPoint GridPosition(int index);

    QList<QWidget *> Children;
    QLabel *TurnLabel = nullptr;
    QLabel *ScoreLabel = nullptr;
};
