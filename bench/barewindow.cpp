// SPDX-License-Identifier: MIT
#include "barewindow.h"

#include "cards/tablegrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {
// Sizes are in pixels rather than points, so the text keeps its proportion to the fixed pixel
// geometries below whatever the screen's DPI.
QFont Arial(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The window owns the label as its parent and deletes it; the returned pointer is only for further
// set-up or later text changes.
QLabel *AddLabel(QWidget *window, const QString &text, QRect geometry)
{
    auto *label = new QLabel(text, window);
    label->setGeometry(geometry);
    return label;
}

// Fills the grid column by column. The buttons share the group box as parent, which makes them
// exclusive among themselves but independent of the other groups. columns must be at least 1.
void AddRadioGroup(QWidget *window, const QString &caption, const QStringList &items, int columns,
                   QRect geometry)
{
    auto *group = new QGroupBox(caption, window);
    group->setGeometry(geometry);
    auto *grid = new QGridLayout(group);
    // Rounds up so that a partly filled column still counts: 2 items in 2 columns give (2 + 1) / 2
    // = 1 row, in 1 column 2 rows. An empty list gives 0 rows, but then the loop never divides by
    // it.
    const int rows = (items.size() + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], group);
        button->setChecked(i == 0);
        // With 1 row, item 1 lands at row 0, column 1; with 2 rows, at row 1, column 0.
        grid->addWidget(button, i % rows, i / rows);
    }
}
} // namespace

BareWindow::BareWindow(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Bare window"));
    setFixedSize(784, 564);
    QPalette table = palette();
    table.setColor(QPalette::Window, QColor(255, 255, 221));
    setPalette(table);
    setAutoFillBackground(true);
    // Child widgets inherit this font unless they are given their own, as the help, turn and
    // credits labels are.
    setFont(Arial(16));

    QLabel *help = AddLabel(this,
                            QStringLiteral("Click 2 or 3 cards to find as a matched set.  "
                                           "A match earns an extra turn,"),
                            {16, 448, 150, 48});
    help->setFont(Arial(13));
    help->setWordWrap(true);
    AddLabel(this, QStringLiteral("Number of Sets"), {504, 440, 113, 17})->setWordWrap(true);
    TurnLabel = AddLabel(this, QStringLiteral("Player 1"), {16, 416, 67, 19});
    TurnLabel->setFont(Arial(16, true));
    AddLabel(this, QStringLiteral("Score"), {496, 512, 42, 18});
    // Just wide enough for one digit, so longer text needs adjustSize() after it is set.
    ScoreLabel = AddLabel(this, QStringLiteral("0"), {592, 512, 9, 18});
    // An explicit hide() outlasts the parent's show(), so this label stays out of view.
    AddLabel(this, QStringLiteral("0"), {680, 512, 9, 18})->hide();
    (new QPushButton(QStringLiteral("New game"), this))->setGeometry(16, 512, 105, 25);
    AddRadioGroup(this, QStringLiteral("Number of players"),
                  {QStringLiteral("1"), QStringLiteral("2")}, 2, {624, 440, 137, 49});
    auto *sets = new QSpinBox(this);
    sets->setGeometry(536, 464, 49, 28);
    sets->setRange(1, 20);
    sets->setValue(10);
    QLabel *credits = AddLabel(
        this,
        QStringLiteral(
            "A bare window with the controls of the game and no game: the floor to go by."),
        {0, 544, 784, 20});
    credits->setAlignment(Qt::AlignCenter);
    QFont link = Arial(13, true);
    link.setUnderline(true);
    credits->setFont(link);
    AddRadioGroup(this, QStringLiteral("Cards per set"),
                  {QStringLiteral("Pairs"), QStringLiteral("Triplets")}, 1, {192, 440, 113, 73});
    AddRadioGroup(this, QStringLiteral("Match type"),
                  {QStringLiteral("Vaues and Suits"), QStringLiteral("Values only")}, 1,
                  {328, 440, 153, 73});

    QPalette face = palette();
    face.setColor(QPalette::Window, Qt::white);
    // Children from index 20 on wait hidden at slot 0, the grid's first place. The window owns
    // them all; the list only points to them.
    for (int i = 0; i < ChildCount; ++i) {
        auto *child = new QWidget(this);
        child->setGeometry(QRect(GridPosition(i < ShownChildren ? i : 0), ChildSize));
        child->setPalette(face);
        child->setAutoFillBackground(true);
        child->setVisible(i < ShownChildren);
        Children.append(child);
    }
}

QPoint BareWindow::GridPosition(int index)
{
    const TableGrid::TSlotPos slot = TableGrid::SlotTopLeft(index);
    return {slot.X, slot.Y};
}
