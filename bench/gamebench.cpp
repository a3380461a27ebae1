// SPDX-License-Identifier: MIT
#include "benchsupport.h"
#include "testsupport.h"

#include <QScreen>

namespace {
constexpr int Pairs = 0;
constexpr int Triplets = 1;

// A shown game window with a table of the given sets dealt on it.
class ShownGame
{
public:
    ShownGame(int cardsItem, int sets) : Driver(Form)
    {
        Shown = ShowExposed(Form);
        Driver.Choose("CardsGrp", cardsItem);
        Driver.Sets()->setValue(sets);
        Settle();
        Shown = Shown && Form.GameState().CardCount == sets * (cardsItem == Pairs ? 2 : 3);
    }
    bool CardsAreOnlyTheTable() const
    {
        return Form.findChildren<TCard *>().size() == Driver.Table().size();
    }

    TForm1 Form;
    FormDriver Driver;
    bool Shown = false;
};

// NewGameBtnClick end to end: the table's cards are dressed anew for the next game.
void Deal(benchmark::State &state, int cardsItem, int sets, bool painted)
{
    ShownGame game(cardsItem, sets);
    if (!game.Shown)
        return state.SkipWithError("no table of that size");
    for (auto _ : state) {
        double seconds = Timed([&] { game.Form.NewGameBtnClick(); });
        // The event loop runs between two deals; the player sees the table only after it.
        const double paint = Timed([] { QCoreApplication::processEvents(); });
        state.SetIterationTime(painted ? seconds + paint : seconds);
    }
    if (!game.CardsAreOnlyTheTable())
        state.SkipWithError("the deals left cards behind");
}
BENCHMARK_CAPTURE(Deal, Pairs20, Pairs, 20, false)->UseManualTime();
BENCHMARK_CAPTURE(Deal, Triplets13, Triplets, 13, false)->UseManualTime();
BENCHMARK_CAPTURE(Deal, Pairs20Painted, Pairs, 20, true)->UseManualTime();

// The two deals of the first show, made before the window first appears: the table's cards are
// made once and dressed twice.
void StartUpDeals(benchmark::State &state)
{
    for (auto _ : state) {
        TForm1 form;
        state.SetIterationTime(Timed([&] { form.FormActivate(); }));
    }
}
BENCHMARK(StartUpDeals)->UseManualTime();

bool ShowsPicture(TForm1 &form, const TCard *card)
{
    const QImage shot = form.screen()->grabWindow(form.winId()).toImage();
    return shot.copy(card->geometry()).convertToFormat(QImage::Format_RGB32) ==
           CardPictures::Load(card->PictureName(), false);
}

// From the write on a face-down card to its face on the window; each card of the table in turn.
void CardTurn(benchmark::State &state)
{
    ShownGame game(Pairs, 20);
    TCard *first = game.Driver.Card(0);
    first->SetShowDeck(false);
    const bool painted = game.Shown && ShowsPicture(game.Form, first);
    first->SetShowDeck(true);
    if (!painted)
        return state.SkipWithError("the write did not paint the face");
    qsizetype next = 0;
    for (auto _ : state) {
        TCard *card = game.Driver.Table()[next++ % game.Driver.Table().size()];
        state.SetIterationTime(Timed([card] { card->SetShowDeck(false); }));
        card->SetShowDeck(true);
    }
}
BENCHMARK(CardTurn)->UseManualTime();

// A one-player game of 20 pairs in which every turn finds a set, clicked as a player would,
// with the event loop run after each click and the pause swapped for one that returns at once.
// The last turn shows the game-over box, answered on its first loop pass, and deals again.
void Game(benchmark::State &state, bool lastTurnTimed)
{
    PauseRecorder noPause;
    ShownGame game(Pairs, 20);
    ModalAnswerer answerer;
    if (!game.Shown)
        return state.SkipWithError("no table of 20 pairs");
    for (auto _ : state) {
        QList<QList<TCard *>> sets;
        for (const QList<int> &set : game.Driver.Sets(false))
            sets.append(QList<TCard *>{game.Driver.Card(set[0]), game.Driver.Card(set[1])});
        const auto play = [&](qsizetype from, qsizetype to) {
            for (qsizetype i = from; i < to; ++i)
                for (TCard *card : sets[i]) {
                    SendRelease(card);
                    Settle();
                }
        };
        double seconds = Timed([&] { play(0, sets.size() - 1); });
        answerer.Arm();
        const double last = Timed([&] { play(sets.size() - 1, sets.size()); });
        state.SetIterationTime(lastTurnTimed ? seconds + last : seconds);
    }
    if (answerer.Answered != state.iterations() || !game.CardsAreOnlyTheTable())
        state.SkipWithError("a game did not end with one box and one new table");
}
BENCHMARK_CAPTURE(Game, Pairs20, true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Game, Pairs20AllButLastTurn, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

QStringList AllPictureNames()
{
    QStringList names;
    for (int suit = 0; suit < SuitCount; ++suit)
        for (int value = 1; value <= ValueCount; ++value)
            names.append(CardPictures::FaceName(static_cast<TCardSuit>(suit), value));
    for (int back = 0; back < BackCount; ++back)
        names.append(CardPictures::BackName(static_cast<TDecks>(back)));
    return names;
}

// The first paint of a name decodes its picture.
void PictureCold(benchmark::State &state)
{
    const QStringList names = AllPictureNames();
    qsizetype next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(CardPictures::Load(names[next++ % names.size()], false));
}
BENCHMARK(PictureCold);

// Later paints find the decoded picture.
void PictureCached(benchmark::State &state)
{
    int next = 0;
    for (auto _ : state) {
        const int slot = next++ % (SuitCount * ValueCount + BackCount);
        const QImage &picture =
            slot < SuitCount * ValueCount
                ? CardPictures::Face(static_cast<TCardSuit>(slot / ValueCount),
                                     slot % ValueCount + 1, 1.0)
                : CardPictures::Back(static_cast<TDecks>(slot - SuitCount * ValueCount), 1.0);
        benchmark::DoNotOptimize(&picture);
    }
}
BENCHMARK(PictureCached);
} // namespace
