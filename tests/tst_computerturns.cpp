// SPDX-License-Identifier: MIT
// The computer as player 2 in the window, on the offscreen platform: the menu's choice, its turns
// with the game's pauses, and the player's input held while it plays (the real pause, input
// through the window system).
#include "cards/tablegrid.h"
#include "game/optionsmenu.h"
#include "monkeyinput.h"
#include "platform/keptsettings.h"
#include "platform/random.h"
#include "testsupport.h"

#include <QMenu>
#include <QTemporaryDir>

namespace {
// The checked entry of the menu's "Player 2".
QString Player2Checked(const QMenu *menu)
{
    for (QAction *action : menu->actions())
        if (action->menu() && action->text() == QLatin1String("Player 2"))
            for (QAction *entry : action->menu()->actions())
                if (entry->isChecked())
                    return entry->text();
    return {};
}

QPointF SlotCentre(int slot)
{
    const auto [x, y] = TableGrid::SlotTopLeft(slot);
    return {x + TCard::CardWidth / 2.0, y + TCard::CardHeight / 2.0};
}
} // namespace

class TstComputerTurns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void choosingTheComputerMakesTwoPlayers();
    void theChoiceIsKeptWithKeepAndAGameKeepsNoBest();
    void theComputerPlaysCardByCardWithTheGamesPauses();
    void aClickDuringTheComputersTurnWaitsForIt();

private:
    void Restart();
    void Choose(const char *entry) const
    {
        QAction *action = FindAction(FOptions->Menu(), QString::fromUtf8(entry));
        QVERIFY2(action, entry);
        action->trigger();
    }
    // Two pairs, the player's first turn a miss that shows the computer one card of each.
    void LayTwoPairs() const
    {
        FDriver->SetCard(0, 7, TCardSuit::Hearts);
        FDriver->SetCard(1, 2, TCardSuit::Spades);
        FDriver->SetCard(2, 7, TCardSuit::Hearts);
        FDriver->SetCard(3, 2, TCardSuit::Spades);
    }

    QTemporaryDir *FHome = nullptr;
    TForm1 *FForm = nullptr;
    FormDriver *FDriver = nullptr;
    TOptionsMenu *FOptions = nullptr;
};

void TstComputerTurns::init()
{
    FHome = new QTemporaryDir;
    qputenv("XDG_CONFIG_HOME", FHome->filePath(QStringLiteral("config")).toLocal8Bit());
    Restart();
}

void TstComputerTurns::cleanup()
{
    delete std::exchange(FDriver, nullptr);
    delete std::exchange(FForm, nullptr);
    delete std::exchange(FHome, nullptr);
}

void TstComputerTurns::Restart()
{
    delete std::exchange(FDriver, nullptr);
    delete std::exchange(FForm, nullptr);
    FForm = new TForm1;
    FDriver = new FormDriver(*FForm);
    FOptions = FForm->findChild<TOptionsMenu *>();
    QVERIFY(FOptions);
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm));
}

void TstComputerTurns::choosingTheComputerMakesTwoPlayers()
{
    QCOMPARE(Player2Checked(FOptions->Menu()), QStringLiteral("A person"));
    const int deals = FForm->Deals();
    Choose("The computer, easy");
    QCOMPARE(FDriver->Control<TRadioGroup>("PlayerGrp")->ItemIndex(), 1);
    QCOMPARE(FForm->Game().Settings().Players, 2);
    QCOMPARE(FForm->Deals(), deals + 1);
    QVERIFY(FDriver->Control("Score2Lbl")->isVisible());
    QCOMPARE(FForm->Kept().Options().Computer, TComputerLevel::Easy);
    // Another level is another game; the same one again changes nothing.
    Choose("The computer, hard");
    QCOMPARE(FForm->Deals(), deals + 2);
    Choose("The computer, hard");
    QCOMPARE(FForm->Deals(), deals + 2);
    QCOMPARE(Player2Checked(FOptions->Menu()), QStringLiteral("The computer, hard"));
    // One player: player 2 is a person again.
    FDriver->Choose("PlayerGrp", 0);
    QCOMPARE(FForm->Kept().Options().Computer, std::nullopt);
    QCOMPARE(Player2Checked(FOptions->Menu()), QStringLiteral("A person"));
    // A person chosen keeps the players as they are.
    Choose("The computer, normal");
    Choose("A person");
    QCOMPARE(FForm->Game().Settings().Players, 2);
    QCOMPARE(FForm->Kept().Options().Computer, std::nullopt);
}

void TstComputerTurns::theChoiceIsKeptWithKeepAndAGameKeepsNoBest()
{
    Choose("The computer, normal");
    Restart();
    QCOMPARE(FForm->Kept().Options().Computer, std::nullopt);
    QCOMPARE(FForm->Game().Settings().Players, 1);

    Choose("Keep my settings and best results");
    QVERIFY(FForm->Kept().Options().Keep);
    QString error;
    QVariantMap values;
    QCOMPARE(Platform::ReadKeptSettings(values, error), Platform::TKeptRead::Read);
    QVERIFY2(!values.contains(QStringLiteral("Player2")), "a person is written");
    Choose("The computer, normal");
    QCOMPARE(Platform::ReadKeptSettings(values, error), Platform::TKeptRead::Read);
    QCOMPARE(values.value(QStringLiteral("Player2")).toString(), QStringLiteral("ComputerNormal"));
    QCOMPARE(values.value(QStringLiteral("Players")).toString(), QStringLiteral("2"));
    Restart();
    QCOMPARE(FForm->Kept().Options().Computer, TComputerLevel::Normal);
    QCOMPARE(FForm->Game().Settings().Players, 2);
    QCOMPARE(Player2Checked(FOptions->Menu()), QStringLiteral("The computer, normal"));

    // A whole game against it: the computer wins it, and nothing is kept as a best. On hard,
    // since a normal computer may forget a card it has seen and miss.
    Choose("The computer, hard");
    PauseRecorder pauses;
    MessageBoxAnswerer answerer;
    FDriver->Sets()->setValue(2);
    LayTwoPairs();
    FDriver->Release(FDriver->Card(0));
    FDriver->Release(FDriver->Card(1));
    QTRY_COMPARE(answerer.Texts.size(), 1);
    QCOMPARE(answerer.Texts[0], QStringLiteral("Game over\nWinner is Player 2"));
    QVERIFY(FForm->Kept().Best().Results().empty());
    QCOMPARE(Platform::ReadKeptSettings(values, error), Platform::TKeptRead::Read);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        QVERIFY2(!it.key().startsWith(QLatin1String("Best/")), qPrintable(it.key()));
}

void TstComputerTurns::theComputerPlaysCardByCardWithTheGamesPauses()
{
    Choose("The computer, hard");
    FDriver->Sets()->setValue(2);
    LayTwoPairs();
    PauseRecorder pauses;
    MessageBoxAnswerer answerer;
    // What the table and the labels show in each pause: its length, the cards face up, the turn.
    QStringList seen;
    pauses.During = [&] {
        int up = 0;
        for (TCard *card : FDriver->Table())
            up += card->isVisible() && !card->ShowDeck() ? 1 : 0;
        seen.append(QStringLiteral("%1 ms, %2 up, %3")
                        .arg(pauses.Requested.last())
                        .arg(up)
                        .arg(FDriver->Text("TurnLbl")));
    };
    FDriver->Release(FDriver->Card(0));
    FDriver->Release(FDriver->Card(1));
    QTRY_COMPARE(answerer.Texts.size(), 1);
    // The player's miss; then each of the computer's cards shows before the next, each set for
    // the game's pause, and it plays again after a set.
    const QStringList want = {
        QStringLiteral("400 ms, 2 up, Player 1"),
        QStringLiteral("600 ms, 0 up, Player 2"),
        QStringLiteral("600 ms, 1 up, Player 2"),
        QStringLiteral("400 ms, 2 up, Player 2"),
        QStringLiteral("600 ms, 0 up, Player 2 plays again"),
        QStringLiteral("600 ms, 1 up, Player 2 plays again"),
    };
    QCOMPARE(seen, want);
    QCOMPARE(answerer.Texts[0], QStringLiteral("Game over\nWinner is Player 2"));
}

void TstComputerTurns::aClickDuringTheComputersTurnWaitsForIt()
{
    Choose("The computer, hard");
    FDriver->Sets()->setValue(3);
    // The player's miss shows it one card of two pairs; with this seed it misses with two cards
    // it has not seen, and the game goes on.
    const std::pair<int, TCardSuit> table[] = {{7, TCardSuit::Hearts},   {2, TCardSuit::Spades},
                                               {5, TCardSuit::Diamonds}, {5, TCardSuit::Diamonds},
                                               {7, TCardSuit::Hearts},   {2, TCardSuit::Spades}};
    for (int slot = 0; slot < 6; ++slot)
        FDriver->SetCard(slot, table[slot].first, table[slot].second);
    Platform::SeedRandom(8);
    MessageBoxAnswerer answerer;
    // In the computer's first pause, before it has turned a card: a click on a face-down card.
    int clicked = -1;
    QString during;
    QTimer watch;
    watch.setInterval(5);
    connect(&watch, &QTimer::timeout, this, [&] {
        const TMatchGame &game = FForm->Game();
        if (clicked >= 0 || game.CurrentPlayer() != 2 || !game.Selected().empty() ||
            game.Guesses(2) != 0)
            return;
        clicked = 5;
        const int deals = FForm->Deals();
        MonkeyInput::QueueClick(FForm, SlotCentre(clicked));
        MonkeyInput::Deliver();
        during = QStringLiteral("%1 deals later, player %2 to play, %3 guesses, card %4 %5")
                     .arg(FForm->Deals() - deals)
                     .arg(game.CurrentPlayer())
                     .arg(game.Guesses(2))
                     .arg(clicked)
                     .arg(game.Table()[clicked].Place == TPlace::Down ? "down" : "up");
    });
    watch.start();
    MonkeyInput::QueueClick(FForm, SlotCentre(0));
    MonkeyInput::QueueClick(FForm, SlotCentre(1));
    MonkeyInput::Deliver();
    QTRY_VERIFY_WITH_TIMEOUT(clicked >= 0, 5000);
    QCOMPARE(during, QStringLiteral("0 deals later, player 2 to play, 0 guesses, card 5 down"));
    // After the computer's miss the click is player 1's, and turns the card under it.
    QTRY_COMPARE_WITH_TIMEOUT(FForm->Game().Guesses(2), 1, 5000);
    QCOMPARE(FForm->Game().SetsFound(2), 0);
    QTRY_COMPARE(FForm->Game().Selected(), std::vector<int>{clicked});
    QCOMPARE(FForm->Game().CurrentPlayer(), 1);
    QVERIFY(answerer.Texts.isEmpty());
}

QTEST_MAIN(TstComputerTurns)
#include "tst_computerturns.moc"
