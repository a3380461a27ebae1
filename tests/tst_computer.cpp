// SPDX-License-Identifier: MIT
// The computer as player 2, without a window: what it turns, over a thousand seeded games of each
// kind against a player who turns cards at random, and on small laid tables.
#include "cards/cardnames.h"
#include "platform/random.h"
#include "rules/computerplayer.h"
#include "rules/options.h"

#include <QTest>

// Plays and checks the computer player on TMatchGame alone, with TwoPlayers and Card building the
// settings and cards. PlayGames runs PlayGame over one range of seeds and sums the outcome in a
// TRecord, which the two tests over many games judge. Within a game, both the computer and the
// test's own list of seen cards are updated after each card turned, so a miss can be told from a
// set that could not be known. Two further tests lay a fixed table card by card and read the
// stored Player2 choice back through TKeptChoices.
Q_DECLARE_METATYPE(TGameSettings)

namespace {
constexpr int Games = 1000;

TGameSettings TwoPlayers(int cardsPerSet, TMatchType match, int sets)
{
    return {2, cardsPerSet, match, sets};
}

// "H12" is the queen of hearts.
TCardIdentity Card(const QString &name)
{
    // The suit is the letter's index in SuitLetters, so that order has to agree with the values of
    // TCardSuit. A letter that is not there gives an index one past the last suit, without an
    // error.
    const int suit = int(std::find(SuitLetters.begin(), SuitLetters.end(), name[0].toLatin1()) -
                         SuitLetters.begin());
    return {static_cast<TCardValue>(name.mid(1).toInt()), static_cast<TCardSuit>(suit)};
}

// The computer's side of a number of games.
struct TRecord
{
    int SetsFound = 0;
    // Turns missed although the cards to complete a set had all been face up before.
    int SeenSetsMissed = 0;
    // The seed and player 2's guess count at the first miss, enough to play that one game again.
    QString FirstMiss;
};

// Whether the cards face down that have been seen, with the turn's own, can complete a set.
bool SeenSetOnTable(const TMatchGame &game, const std::vector<bool> &seen)
{
    const auto &table = game.Table();
    const auto &selected = game.Selected();
    // The cards still to be turned in this turn. For triplets that is 3 with nothing up and 2
    // after the first card.
    const int need = game.Settings().CardsPerSet - int(selected.size());
    for (int first = 0; first < game.CardCount(); ++first) {
        const bool anchorUp = !selected.empty();
        // With a card already up, only that card can start the set, so other slots are passed
        // over. With none up, each seen face-down card is tried as the start.
        if (anchorUp ? first != selected.front()
                     : table[first].Place != TPlace::Down || !seen[first])
            continue;
        int partners = 0;
        for (int other = 0; other < game.CardCount(); ++other)
            if (other != first && table[other].Place == TPlace::Down && seen[other] &&
                TMatchGame::Match(table[other].Card, table[first].Card, game.Settings().MatchType))
                ++partners;
        // A face-down start is itself one of the needed cards, so a triplet from nothing takes 2
        // partners. A start that is already up is not counted in need, so after one card a triplet
        // again takes 2.
        if (partners >= (anchorUp ? need : need - 1))
            return true;
    }
    return false;
}

// One seeded game: player 1 turns face-down cards at random, player 2 is the computer. The test
// keeps its own account of the cards that have been face up, to judge the computer by.
void PlayGame(const TGameSettings &settings, TComputerLevel level, int seed, TRecord &record)
{
    // Seeded before the deal, so that a failure reported with its seed can be repeated.
    Platform::SeedRandom(seed);
    TMatchGame game;
    game.Deal(settings);
    TComputerPlayer computer(level);
    std::vector<bool> seen(game.CardCount(), false);
    bool mustFind = false;
    while (game.State() != TMatchGame::TState::Over) {
        const bool computers = game.CurrentPlayer() == 2;
        int slot = -1;
        if (computers) {
            // Asked before each card the computer turns and kept until the turn ends. A first card
            // turned blind may match one seen earlier, and from then on the set is owed too.
            mustFind = mustFind || SeenSetOnTable(game, seen);
            slot = computer.NextSlot(game);
        } else {
            std::vector<int> down;
            for (int s = 0; s < game.CardCount(); ++s)
                if (game.Table()[s].Place == TPlace::Down)
                    down.push_back(s);
            slot = down[Platform::RandomInt(int(down.size()) - 1)];
        }
        const TMatchGame::TPress press = game.Turn(slot, game.Deals());
        // Leaves this game at once, since an ignored press would change nothing and the loop could
        // go on without end. It also comes before slot is used as an index into seen.
        QVERIFY2(press != TMatchGame::TPress::Ignored, "a press turned nothing");
        seen[slot] = true;
        // Shown the game after player 1's cards as well as its own, and before EndTurn moves the
        // game on.
        computer.See(game);
        if (press != TMatchGame::TPress::TurnComplete)
            continue;
        // The count goes up only when the earlier conditions hold, and the text is written only as
        // it reaches 1, so later misses keep the first one's place.
        if (computers && mustFind && !game.Matched() && ++record.SeenSetsMissed == 1)
            record.FirstMiss = QStringLiteral("seed %1, guess %2").arg(seed).arg(game.Guesses(2));
        mustFind = false;
        // A turn that leaves the game Over skips EndTurn and ends the loop.
        if (game.State() == TMatchGame::TState::Showing)
            game.EndTurn();
    }
    record.SetsFound += game.SetsFound(2);
}

TRecord PlayGames(const TGameSettings &settings, TComputerLevel level)
{
    TRecord record;
    // The same seeds serve each level, so their totals are compared over the same number of games.
    for (int seed = 1; seed <= Games; ++seed)
        PlayGame(settings, level, seed, record);
    return record;
}

void AddKinds()
{
    // The column name has to match the QFETCH in both tests that use these rows.
    QTest::addColumn<TGameSettings>("settings");
    QTest::newRow("pairs, values and suits") << TwoPlayers(2, TMatchType::ValuesAndSuits, 10);
    QTest::newRow("pairs, values only") << TwoPlayers(2, TMatchType::ValuesOnly, 20);
    QTest::newRow("triplets, values and suits") << TwoPlayers(3, TMatchType::ValuesAndSuits, 8);
    QTest::newRow("triplets, values only") << TwoPlayers(3, TMatchType::ValuesOnly, 13);
}
} // namespace

class TstComputer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hardNeverMissesASetItHasSeen_data();
    void hardNeverMissesASetItHasSeen();
    void aHigherLevelFindsMore_data();
    void aHigherLevelFindsMore();
    void itTurnsWhatItRemembers_data();
    void itTurnsWhatItRemembers();
    void theKeptPlayer2IsReadBackAndChecked_data();
    void theKeptPlayer2IsReadBackAndChecked();
};

void TstComputer::hardNeverMissesASetItHasSeen_data()
{
    AddKinds();
}

void TstComputer::hardNeverMissesASetItHasSeen()
{
    QFETCH(TGameSettings, settings);
    const TRecord record = PlayGames(settings, TComputerLevel::Hard);
    QVERIFY2(record.SeenSetsMissed == 0,
             qPrintable(QStringLiteral("%1 turns missed a set seen whole, the first at %2")
                            .arg(record.SeenSetsMissed)
                            .arg(record.FirstMiss)));
}

void TstComputer::aHigherLevelFindsMore_data()
{
    AddKinds();
}

void TstComputer::aHigherLevelFindsMore()
{
    QFETCH(TGameSettings, settings);
    QList<int> found;
    // The indexes below rely on ComputerLevels running easy, normal, hard.
    for (TComputerLevel level : ComputerLevels)
        found.append(PlayGames(settings, level).SetsFound);
    qInfo("sets found in %d games, easy %d, normal %d, hard %d, of %d", Games, found[0], found[1],
          found[2], Games * settings.Sets);
    QVERIFY2(found[0] < found[1], "easy finds as many as normal");
    QVERIFY2(found[1] < found[2], "normal finds as many as hard");
}

void TstComputer::itTurnsWhatItRemembers_data()
{
    QTest::addColumn<TGameSettings>("settings");
    QTest::addColumn<QString>("table");
    // Three turns, all missed, that the computer watches; then the slots it turns as player 2.
    QTest::addColumn<QString>("seen");
    QTest::addColumn<QString>("turns");
    QTest::newRow("a pair seen in two turns")
        << TwoPlayers(2, TMatchType::ValuesAndSuits, 5) << "H7 S2 D9 C4 S2 H5 C4 D9 H7 H5"
        << "0 1, 2 3, 5 4"
        << "1 4";
    QTest::newRow("values only, other suits")
        << TwoPlayers(2, TMatchType::ValuesOnly, 5) << "H7 S2 D9 C4 C2 H5 S4 S9 C7 D5"
        << "0 1, 2 3, 5 4"
        << "1 4";
    QTest::newRow("a triplet seen in three turns")
        << TwoPlayers(3, TMatchType::ValuesAndSuits, 4) << "H7 S2 D9 C4 H7 S2 D9 C4 H7 S2 D9 C4"
        << "0 1 2, 3 4 5, 6 7 9"
        << "1 5 9";
}

void TstComputer::itTurnsWhatItRemembers()
{
    QFETCH(TGameSettings, settings);
    QFETCH(QString, table);
    QFETCH(QString, seen);
    QFETCH(QString, turns);
    TMatchGame game;
    Platform::SeedRandom(1);
    game.Deal(settings);
    const QStringList names = table.split(u' ');
    // A row has to name as many cards as its settings deal: 2 x 5 = 10 for the pairs, 3 x 4 = 12
    // for the triplets.
    for (int slot = 0; slot < names.size(); ++slot)
        game.LayCard(slot, Card(names[slot]));
    TComputerPlayer computer(TComputerLevel::Hard);
    // The commas only help the reader; the game itself tells where a turn ends. In the first row
    // slots 1 and 4 both hold S2 but are turned in different turns, so the pair is known without
    // having been found.
    for (const QString &slot : QString(seen).remove(u',').split(u' ')) {
        const TMatchGame::TPress press = game.Turn(slot.toInt(), game.Deals());
        computer.See(game);
        if (press == TMatchGame::TPress::TurnComplete)
            game.EndTurn();
    }
    // Three misses pass the turn from player 1 to 2, to 1 and to 2 again. A row whose turns found
    // a set by mistake could fail here.
    QCOMPARE(game.CurrentPlayer(), 2);
    QStringList turned;
    for (int i = 0; i < settings.CardsPerSet; ++i) {
        const int slot = computer.NextSlot(game);
        turned.append(QString::number(slot));
        game.Turn(slot, game.Deals());
        computer.See(game);
    }
    QCOMPARE(turned.join(u' '), turns);
}

void TstComputer::theKeptPlayer2IsReadBackAndChecked_data()
{
    QTest::addColumn<int>("players");
    // The key's value in the file, or nothing for no key.
    QTest::addColumn<QString>("player2");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<int>("level");
    // A null QString stands for no key, while the "" of the last row is a key with an empty value.
    // The level is an index into ComputerLevels, or -1 for no computer.
    QTest::newRow("no key: a person") << 2 << QString() << true << -1;
    QTest::newRow("a person") << 2 << "Person" << true << -1;
    QTest::newRow("easy") << 2 << "ComputerEasy" << true << 0;
    QTest::newRow("hard") << 2 << "ComputerHard" << true << 2;
    QTest::newRow("hard with one player") << 1 << "ComputerHard" << false << -1;
    QTest::newRow("a person with one player") << 1 << "Person" << true << -1;
    QTest::newRow("an unknown level") << 2 << "ComputerGenius" << false << -1;
    QTest::newRow("empty") << 2 << "" << false << -1;
}

void TstComputer::theKeptPlayer2IsReadBackAndChecked()
{
    QFETCH(int, players);
    QFETCH(QString, player2);
    QFETCH(int, level);
    TKeptChoices choices;
    choices.Settings.Players = players;
    QVariantMap stored = choices.Stored();
    // A key without a value, which the writer leaves out of the file and removes from it.
    QVERIFY2(!stored.value(QStringLiteral("Player2")).isValid(), "a person is written");
    if (!player2.isNull())
        stored.insert(QStringLiteral("Player2"), player2);
    const std::optional<TKeptChoices> read = TKeptChoices::FromStored(stored);
    // Rows that are not usable end here, so the level is compared only for choices that were read.
    QTEST(read.has_value(), "usable");
    if (!read)
        return;
    // Checked before the level is taken out of the optional below.
    QCOMPARE(read->Computer.has_value(), level >= 0);
    if (level < 0)
        return;
    QCOMPARE(*read->Computer, ComputerLevels[level]);
    // Written back as it was read.
    QCOMPARE(read->Stored().value(QStringLiteral("Player2")).toString(), player2);
}

QTEST_GUILESS_MAIN(TstComputer)
#include "tst_computer.moc"
