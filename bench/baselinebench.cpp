// SPDX-License-Identifier: MIT
#include "barewindow.h"
#include "benchsupport.h"

#include <array>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <random>

namespace {
constexpr int TableSize = 40;

// The bare window shown, with a full table of 40 children on view.
class ShownBareWindow
{
public:
    ShownBareWindow()
    {
        Shown = ShowExposed(Window);
        for (int i = 0; i < BareWindow::ChildCount; ++i)
            Window.Children[i]->setVisible(i < TableSize);
        Table = Window.Children.mid(0, TableSize);
        Settle();
    }
    BareWindow Window;
    QList<QWidget *> Table;
    bool Shown = false;
};

// Hidden at once, deleted once control is back in the event loop, as a deck goes.
void Discard(QList<QWidget *> &children)
{
    for (QWidget *child : std::as_const(children)) {
        child->hide();
        child->deleteLater();
    }
    children.clear();
}

// The widget work of a deal with nothing else: the table's children go, 92 new ones come, 40 of
// them stay on view in the grid and the other 52 go again from the corner.
void Redeal(ShownBareWindow &bare)
{
    Discard(bare.Table);
    for (int i = 0; i < BareWindow::ChildCount; ++i) {
        auto *child = new QWidget(&bare.Window);
        if (i < TableSize) {
            child->setGeometry(QRect(BareWindow::GridPosition(i), BareWindow::ChildSize));
            child->show();
            bare.Table.append(child);
        } else {
            // Where the game stacks its drawing deck.
            child->setGeometry(QRect(BareWindow::GridPosition(0), BareWindow::ChildSize));
            child->deleteLater();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A stack of plain children made as a deck makes its cards: hidden at the corner, each written
// twice, and the last one shown.
QList<QWidget *> Stack(QWidget &window, int count)
{
    QList<QWidget *> stack;
    for (int i = 0; i < count; ++i) {
        auto *child = new QWidget(&window);
        child->setFixedSize(BareWindow::ChildSize);
        child->setAttribute(Qt::WA_OpaquePaintEvent);
        child->setAutoFillBackground(true);
        child->hide();
        child->repaint();
        child->repaint();
        child->move(BareWindow::GridPosition(0));
        stack.append(child);
    }
    stack.last()->repaint();
    stack.last()->show();
    return stack;
}

// The widget calls of a shuffle: a random order drawn one by one, then all shown and raised at
// the corner.
void Restack(QList<QWidget *> &stack, std::minstd_rand &random)
{
    for (qsizetype i = stack.size() - 1; i >= 1; --i) {
        stack.swapItemsAt(i, std::uniform_int_distribution<qsizetype>{0, i}(random));
        if (i % 2 == 0)
            stack[i]->move(8, stack[i]->y());
        stack[i]->repaint();
    }
    for (QWidget *child : std::as_const(stack)) {
        child->move(BareWindow::GridPosition(0));
        child->repaint();
        child->show();
        child->raise();
    }
}

// Every widget call that a deal of 20 pairs makes, on plain children with no game around them.
void RedealAsDealt(ShownBareWindow &bare, std::minstd_rand &random)
{
    Discard(bare.Table);
    bare.Table = Stack(bare.Window, TableSize);
    QList<QWidget *> drawing = Stack(bare.Window, BareWindow::ChildCount - TableSize);
    Restack(drawing, random);
    for (QWidget *child : std::as_const(bare.Table)) {
        child->repaint();
        child->repaint();
    }
    Discard(drawing);
    Restack(bare.Table, random);
    for (int i = 0; i < TableSize; ++i)
        bare.Table[i]->move(BareWindow::GridPosition(i));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Children92AsDealt(benchmark::State &state)
{
    ShownBareWindow bare;
    if (!bare.Shown)
        return state.SkipWithError("window not exposed");
    std::minstd_rand random;
    for (auto _ : state) {
        state.SetIterationTime(Timed([&] { RedealAsDealt(bare, random); }));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(Children92AsDealt)->UseManualTime();

void Children92(benchmark::State &state, bool painted)
{
    ShownBareWindow bare;
    if (!bare.Shown)
        return state.SkipWithError("window not exposed");
    for (auto _ : state) {
        double seconds = Timed([&] { Redeal(bare); });
        const double paint = Timed([] { QCoreApplication::processEvents(); });
        state.SetIterationTime(painted ? seconds + paint : seconds);
    }
}
BENCHMARK_CAPTURE(Children92, Unpainted, false)->UseManualTime();
BENCHMARK_CAPTURE(Children92, Painted, true)->UseManualTime();

// A plain repaint of one 71 x 96 child, each child of the table in turn.
void Repaint71x96(benchmark::State &state)
{
    ShownBareWindow bare;
    if (!bare.Shown)
        return state.SkipWithError("window not exposed");
    qsizetype next = 0;
    for (auto _ : state) {
        QWidget *child = bare.Table[next++ % bare.Table.size()];
        state.SetIterationTime(Timed([child] { child->repaint(); }));
    }
}
BENCHMARK(Repaint71x96)->UseManualTime();

void WriteLabel(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

// The toolkit work of 20 turns that each find a set: two clicks that repaint, two hides, the
// score and turn labels, the event loop after each click; then a message box and a redeal.
void Turns20(benchmark::State &state, bool lastTurnTimed)
{
    ShownBareWindow bare;
    ModalAnswerer answerer;
    if (!bare.Shown)
        return state.SkipWithError("window not exposed");
    for (auto _ : state) {
        const QList<QWidget *> table = bare.Table;
        const auto turn = [&](int set) {
            for (QWidget *child : {table[set], table[set + TableSize / 2]}) {
                SendRelease(child);
                child->repaint();
                Settle();
            }
        };
        const auto resolve = [&](int set) {
            table[set]->hide();
            table[set + TableSize / 2]->hide();
            WriteLabel(bare.Window.ScoreLabel,
                       QStringLiteral("%1 of %2").arg(set + 1).arg(set + 1));
            WriteLabel(bare.Window.TurnLabel, QStringLiteral("Player %1").arg(1));
        };
        const int last = TableSize / 2 - 1;
        double seconds = Timed([&] {
            for (int set = 0; set < last; ++set) {
                turn(set);
                resolve(set);
            }
        });
        answerer.Arm();
        const double lastTurn = Timed([&] {
            turn(last);
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Bare window"),
                            QStringLiteral("Game over\nYou found all card sets in 20 Guesses!"),
                            QMessageBox::Ok, &bare.Window);
            box.exec();
            Redeal(bare);
            Settle();
        });
        state.SetIterationTime(lastTurnTimed ? seconds + lastTurn : seconds);
    }
    if (answerer.Answered != state.iterations())
        state.SkipWithError("a message box went unanswered");
}
BENCHMARK_CAPTURE(Turns20, All, true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Turns20, AllButLast, false)->UseManualTime()->Unit(benchmark::kMillisecond);

// A 71 x 96 picture in 256 colours, as a bitmap file in memory.
QByteArray Bitmap71x96()
{
    QImage image(BareWindow::ChildSize, QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (int i = 0; i < 256; ++i)
        colours.append(qRgb(i, 255 - i, i / 2));
    image.setColorTable(colours);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x * 7 + y * 13) % 256);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// The floor of a first paint: decode a bitmap of a card's size and format, made ready to blit.
void DecodeBitmap(benchmark::State &state)
{
    const QByteArray bytes = Bitmap71x96();
    for (auto _ : state) {
        QImage image = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(DecodeBitmap);

// The floor of a later paint: one picture of a fixed array.
void ArrayLookup(benchmark::State &state)
{
    static std::array<QImage, 64> pictures;
    int next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(&pictures[next++ % pictures.size()]);
}
BENCHMARK(ArrayLookup);
} // namespace
