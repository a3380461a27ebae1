// SPDX-License-Identifier: MIT
// The game's rules and texts without a window: tables laid out from a few card names, turns
// played as slot numbers.
#include "cards/cardnames.h"
#include "platform/keptsettings.h"
#include "platform/random.h"
#include "rules/bestresults.h"
#include "rules/gametexts.h"
#include "rules/keptoptions.h"
#include "rules/matchgame.h"
#include "translationcheck.h"

#include <cstdio>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// Checks the matching game's rules, its spoken and shown texts, and the options it keeps between
// runs, as a console Qt Test program. Tables are written as card names and turns as slot numbers;
// Laid deals a repeatable game and overwrites its cards, Play presses the slots, and the tests
// compare texts, scores and states with the row's expected values. The tests of kept options point
// XDG_CONFIG_HOME at a temporary directory before they touch any option, so they depend on that
// step coming first. The same program also acts as its own helper: started with the finisher
// argument, it skips the tests and offers one result to the shared settings file, so several
// copies can race for it.
Q_DECLARE_METATYPE(TGameSettings)
Q_DECLARE_METATYPE(TTableSize)

namespace {
// "H12" is the queen of hearts.
TCardIdentity Card(const QString &name)
{
    // The suit is the position of the first letter in SuitLetters, so names must use those
    // letters: any other letter gives a position one past the last suit, which no card has.
    const int suit = int(std::find(SuitLetters.begin(), SuitLetters.end(), name[0].toLatin1()) -
                         SuitLetters.begin());
    // The value is the number after the letter: "H12" leaves "12", so 12. It is the number the
    // rules use, with no zero padding.
    return {static_cast<TCardValue>(name.mid(1).toInt()), static_cast<TCardSuit>(suit)};
}

// The reverse of Card: the suit's letter, then the plain number, so a card that Card read from
// "H12" comes back as "H12". The pinned tables are compared as text in this form.
QString Name(TCardIdentity card)
{
    return QLatin1Char(SuitLetter(card.second)) + QString::number(card.first);
}

// Takes its values in the field order of TGameSettings: players, cards per set, match type, number
// of sets. Three of the four are ints, so swapping two of them still compiles and quietly makes
// another game.
TGameSettings Settings(int players, int cardsPerSet, TMatchType match, int sets)
{
    return {players, cardsPerSet, match, sets};
}

// Shared by the two sides of the race test: the helper process offers its result for these
// settings, and the test looks up the same kind in the file afterwards.
const TGameSettings ThreePairs = Settings(1, 2, TMatchType::ValuesAndSuits, 3);

// Another copy of the game, run as a program of its own: starts with Keep on, waits until the
// go file exists, then ends a game of three pairs with the given guesses at once. Exits 0 when it
// was told that was a new best, 1 when not.
int RunFinisher(int argc, char *argv[])
{
    // The arguments are "finisher", the number of guesses and the path of the go file, in that
    // order, as the test that starts this process passes them.
    QCoreApplication application(argc, argv);
    // The options are read before the process says it is ready, so what it holds in memory is
    // older than any result of the race. OfferResult can only decide rightly by looking at the
    // file again.
    TKeptOptions kept;
    if (!kept.Restore() || !kept.Options().Keep)
        return 2;
    // The go file is named anew for each round, so a file left from an earlier round cannot
    // release this process early.
    const QString go = QString::fromLocal8Bit(argv[3]);
    // The line tells the parent that this process is about to wait. Stdout is a pipe here and
    // would be buffered, so without the flush the parent would see nothing until the process
    // ended.
    std::puts("ready");
    std::fflush(stdout);
    QElapsedTimer waited;
    waited.start();
    // The short sleep of 50 microseconds lets the waiting processes go on at nearly the same
    // moment, which is what makes their writes collide. After 20 seconds the loop gives up and the
    // result is offered anyway, so a dead parent leaves no process behind.
    while (!QFileInfo::exists(go) && waited.elapsed() < 20000)
        QThread::usleep(50);
    return kept.OfferResult(ThreePairs, QString::fromLocal8Bit(argv[2]).toInt()) ? 0 : 1;
}

// A game dealt for the settings, then laid as the names say: "H7 S7 D2 D2".
TMatchGame Laid(const TGameSettings &settings, const QString &table)
{
    // Deal comes first because it sets up the slots, the counts and the players; LayCard then only
    // replaces the card in a slot. The fixed seed keeps whatever the deal draws the same from run
    // to run.
    TMatchGame game;
    Platform::SeedRandom(1);
    game.Deal(settings);
    const QStringList names = table.split(u' ', Qt::SkipEmptyParts);
    // The table must name a card for each slot: two sets of two need four names, as in "H7 S7 D2
    // D2". The check exists only in builds with assertions on.
    Q_ASSERT(names.size() == game.CardCount());
    for (int slot = 0; slot < names.size(); ++slot)
        game.LayCard(slot, Card(names[slot]));
    return game;
}

// Presses slots in order, "0 1, 2 3", each a left release on the table on view; a complete
// turn is ended as the window ends it after its pause. Stops at the end of the game.
void Play(TMatchGame &game, const QString &presses)
{
    // Commas become spaces before the split, so they only help the reader to see the turns: "0 1,
    // 2 3" and "0 1 2 3" play the same. What ends a turn is the game's answer, not the comma.
    for (const QString &press :
         QString(presses).replace(u',', u' ').split(u' ', Qt::SkipEmptyParts)) {
        // EndTurn is called only when the game reports a complete turn and is in its Showing
        // state; a press that was ignored, or that turned a card without completing the set, goes
        // straight on to the next one.
        if (game.Turn(press.toInt(), game.Deals()) == TMatchGame::TPress::TurnComplete &&
            game.State() == TMatchGame::TState::Showing)
            game.EndTurn();
    }
}

// The columns of a game played from a laid table, then what it shows.
void AddPlayColumns(const char *shown)
{
    // These three names must match those fetched in PlayedRow. The fourth column is named by the
    // caller, since the test itself compares it with QTEST under that name.
    QTest::addColumn<TGameSettings>("settings");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QString>(shown);
}

// The game of the current row, played.
TMatchGame PlayedRow()
{
    // QFETCH reads from the row Qt Test is running, so this helper works only when called from a
    // test whose data function used AddPlayColumns.
    QFETCH(TGameSettings, settings);
    QFETCH(QString, table);
    QFETCH(QString, presses);
    TMatchGame game = Laid(settings, table);
    Play(game, presses);
    return game;
}

// What the window shows of a game: both scores, the turn line and the sets left.
QString Summary(const TMatchGame &game)
{
    // The three texts go in together in one call, so a percent sign in one of them is not taken
    // for a place to fill. The number of sets then fills %4, the only one remaining: "0 of 1 | 0 |
    // Player 2 | 2 left".
    return QStringLiteral("%1 | %2 | %3 | %4 left")
        .arg(GameTexts::Score(game, 1), GameTexts::Score(game, 2), GameTexts::Turn(game))
        .arg(game.SetsLeft());
}
} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills a table
// of rows, and the slot of the same name without the ending then runs once for each row. The
// environment variable set by the tests of kept options is not put back, so a new test that uses
// the settings file has to set its own directory.
class TstRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void turnsFollowTheRules_data();
    void turnsFollowTheRules();
    void theLastSetEndsTheGame_data();
    void theLastSetEndsTheGame();
    void aPressForAnEarlierTableTurnsNothing();
    void aTurnShowsItsSetUntilItEnds();
    void outcomesAreSpokenWithThePlayersScoreAndTheNextTurn_data();
    void outcomesAreSpokenWithThePlayersScoreAndTheNextTurn();
    void stateIsSpokenFromTheGamesFacts_data();
    void stateIsSpokenFromTheGamesFacts();
    void helpListsTheKeysThatReadmeAndTheManualPageList();
    void untilPressedIsKeptAndReadBack();
    void seedsDealThePinnedTables();
    void valuesOnlyPartnersTakeRandomSuits();
    void aBestResultMustBeatTheKeptOne_data();
    void aBestResultMustBeatTheKeptOne();
    void keptChoicesAreReadAllOrNothing_data();
    void keptChoicesAreReadAllOrNothing();
    void aTableSizeIsStoredOnlyWhenChosen_data();
    void aTableSizeIsStoredOnlyWhenChosen();
    void aResultIsKeptOnlyWhileKeepIsOnAndForOnePlayer();
    void aChoiceBackToItsDefaultLeavesNoKeyInTheFile();
    void gamesEndingAtOnceKeepTheBestAndOnlyItSaysSo_data();
    void gamesEndingAtOnceKeepTheBestAndOnlyItSaysSo();
    void everyTextIsMarkedForTranslation();
    void faceNamesAreTheCardsWords();
};

void TstRules::turnsFollowTheRules_data()
{
    // A score reads "found of guesses" once a player has completed a guess, and plain "0" before
    // that. So "0 of 1" tells a miss apart from a turn that was never finished.
    AddPlayColumns("summary");
    const auto pairs = Settings(1, 2, TMatchType::ValuesAndSuits, 2);
    const auto valuesOnly = Settings(1, 2, TMatchType::ValuesOnly, 2);
    const auto twoPlayers = Settings(2, 2, TMatchType::ValuesAndSuits, 2);
    const auto triplets = Settings(1, 3, TMatchType::ValuesAndSuits, 2);
    const auto tripletsValuesOnly = Settings(1, 3, TMatchType::ValuesOnly, 2);
    QTest::newRow("nothing played") << pairs << "H7 S7 D2 D2"
                                    << ""
                                    << "0 | 0 | Player 1 | 2 left";
    QTest::newRow("one card is no guess") << pairs << "H7 S7 D2 D2"
                                          << "0"
                                          << "0 | 0 | Player 1 | 2 left";
    QTest::newRow("values and suits: another suit misses") << pairs << "H7 S7 D2 D2"
                                                           << "0 1"
                                                           << "0 of 1 | 0 | Player 1 | 2 left";
    QTest::newRow("values only: another suit matches") << valuesOnly << "H7 S7 D2 D2"
                                                       << "0 1"
                                                       << "1 of 1 | 0 | Player 1 | 1 left";
    QTest::newRow("values only: another value misses") << valuesOnly << "H7 S8 D2 D2"
                                                       << "0 1"
                                                       << "0 of 1 | 0 | Player 1 | 2 left";
    // The second press on slot 2 finds the card already up and is not taken as the second of the
    // pair. Slot 3 then completes the set, which gives one guess and one match.
    QTest::newRow("a card up cannot count twice") << pairs << "H7 S7 D2 D2"
                                                  << "2 2 3"
                                                  << "1 of 1 | 0 | Player 1 | 1 left";
    // After the first turn slots 2 and 3 are gone, so the four presses that follow turn nothing.
    // If they counted, the score would grow beyond "1 of 1".
    QTest::newRow("a set found is gone, and counted once") << pairs << "H7 S7 D2 D2"
                                                           << "2 3, 2 3, 3 2"
                                                           << "1 of 1 | 0 | Player 1 | 1 left";
    // The same two cards can be guessed again only because a miss turns them face down; three
    // rounds on them give three guesses.
    QTest::newRow("a set missed turns back") << pairs << "H7 S7 D2 D2"
                                             << "0 1, 0 1, 0 1"
                                             << "0 of 3 | 0 | Player 1 | 2 left";
    // Four cards have slots 0 to 3, so 4 and -1 lie just outside both ends. Slot 0 turns normally
    // after them, and one card up is still no guess.
    QTest::newRow("a slot off the table") << pairs << "H7 S7 D2 D2"
                                          << "4 -1 0"
                                          << "0 | 0 | Player 1 | 2 left";
    QTest::newRow("two players: a miss passes the turn") << twoPlayers << "H7 S7 D2 D2"
                                                         << "0 1"
                                                         << "0 of 1 | 0 | Player 2 | 2 left";
    // Player 1 misses with 0 and 1, so player 2 finds the pair at 2 and 3. The turn line changes
    // to "plays again" because the turn stays with the player who found a set.
    QTest::newRow("two players: a match keeps it")
        << twoPlayers << "H7 S7 D2 D2"
        << "0 1, 2 3"
        << "0 of 1 | 1 of 1 | Player 2 plays again | 1 left";
    QTest::newRow("two players: back to player 1") << twoPlayers << "H7 S7 D2 D2"
                                                   << "0 1, 0 1"
                                                   << "0 of 1 | 0 of 1 | Player 1 | 2 left";
    QTest::newRow("triplets: two cards are no guess") << triplets << "H7 H7 H7 D2 D2 D2"
                                                      << "0 1"
                                                      << "0 | 0 | Player 1 | 2 left";
    QTest::newRow("triplets: all three match") << triplets << "H7 H7 H7 D2 D2 D2"
                                               << "0 1 2"
                                               << "1 of 1 | 0 | Player 1 | 1 left";
    // Together with the next row this puts the odd card last and then first. A comparison that
    // looked only at the first two cards would accept this one.
    QTest::newRow("triplets: the first two differ from the third")
        << triplets << "H7 H7 S7 D2 D2 D2"
        << "0 1 2"
        << "0 of 1 | 0 | Player 1 | 2 left";
    QTest::newRow("triplets: the first differs") << triplets << "S7 H7 H7 D2 D2 D2"
                                                 << "0 1 2"
                                                 << "0 of 1 | 0 | Player 1 | 2 left";
    QTest::newRow("triplets, values only: any suits") << tripletsValuesOnly << "S7 H7 C7 D2 D2 D2"
                                                      << "0 1 2"
                                                      << "1 of 1 | 0 | Player 1 | 1 left";
}

void TstRules::turnsFollowTheRules()
{
    // These rows all leave at least one set on the table, so the game must be back to Choosing,
    // even in the rows that end with a single card turned up.
    const TMatchGame game = PlayedRow();
    QTEST(Summary(game), "summary");
    QCOMPARE(game.State(), TMatchGame::TState::Choosing);
}

void TstRules::theLastSetEndsTheGame_data()
{
    AddPlayColumns("message");
    const auto one = Settings(1, 2, TMatchType::ValuesAndSuits, 2);
    const auto two = Settings(2, 2, TMatchType::ValuesAndSuits, 2);
    // The first turn, 0 and 2, is a miss and still counts, so the two sets are found in 3 guesses.
    QTest::newRow("one player") << one << "H7 H7 D2 D2"
                                << "0 2, 0 1, 2 3"
                                << "Game over\nYou found all card sets in 3 Guesses!";
    QTest::newRow("player 1 wins") << two << "H7 H7 D2 D2"
                                   << "0 1, 2 3"
                                   << "Game over\nWinner is Player 1";
    // Player 1 misses first, and player 2 then keeps the turn by finding both sets, so player 1
    // never plays again.
    QTest::newRow("player 2 wins") << two << "H7 H7 D2 D2"
                                   << "0 2, 0 1, 2 3"
                                   << "Game over\nWinner is Player 2";
    // The last set goes to whoever is to play, so a tie needs four sets.
    QTest::newRow("a tie") << Settings(2, 2, TMatchType::ValuesAndSuits, 4)
                           << "H7 D2 C5 S9 H7 D2 C5 S9"
                           << "0 4, 1 5, 2 3, 2 6, 3 7"
                           << "Game over\nTie score - no winner!";
}

void TstRules::theLastSetEndsTheGame()
{
    // Fetched here as well as in PlayedRow, because the kind of game below is made from the
    // settings.
    QFETCH(TGameSettings, settings);
    TMatchGame game = PlayedRow();
    QCOMPARE(game.State(), TMatchGame::TState::Over);
    QCOMPARE(game.SetsLeft(), 0);
    QTEST(GameTexts::GameOver(game, nullptr), "message");
    // Nothing more is taken until the next deal.
    QCOMPARE(game.Turn(0, game.Deals()), TMatchGame::TPress::Ignored);
    // A null kind means the result is no new best, and the message stays as it is. With a kind the
    // same message gets one more line naming it. The text does not look at the number of players;
    // whether a result counts is decided in TKeptOptions.
    const TGameKind kind = TGameKind::Of(settings);
    QCOMPARE(GameTexts::GameOver(game, &kind), GameTexts::GameOver(game, nullptr) +
                                                   QStringLiteral("\nA new best for ") +
                                                   GameTexts::KindDescription(kind));
}

void TstRules::aPressForAnEarlierTableTurnsNothing()
{
    TMatchGame game = Laid(Settings(1, 2, TMatchType::ValuesAndSuits, 2), "H7 S7 D2 D2");
    // A press carries the number of the deal it was aimed at. A new deal changes that number, so a
    // click made just before it cannot turn a card of the table that replaced the one on view.
    const int earlier = game.Deals();
    game.Deal(game.Settings());
    QCOMPARE(game.Turn(0, earlier), TMatchGame::TPress::Ignored);
    QCOMPARE(game.Table()[0].Place, TPlace::Down);
    QVERIFY(game.Selected().empty());
    // The same slot with the current number does turn, which shows that the earlier press failed
    // on its deal number and not on the slot or the state.
    QCOMPARE(game.Turn(0, game.Deals()), TMatchGame::TPress::Turned);
}

void TstRules::aTurnShowsItsSetUntilItEnds()
{
    TMatchGame game = Laid(Settings(1, 2, TMatchType::ValuesAndSuits, 2), "H7 S7 D2 D2");
    // Play is not used here, since it would end the turn at once and hide the pause this test
    // looks at.
    QCOMPARE(game.Turn(2, game.Deals()), TMatchGame::TPress::Turned);
    QCOMPARE(game.Turn(3, game.Deals()), TMatchGame::TPress::TurnComplete);
    // During the pause: counted, on view, and taking no other card.
    QCOMPARE(game.State(), TMatchGame::TState::Showing);
    QVERIFY(game.Matched());
    QCOMPARE(game.SetsFound(1), 1);
    QCOMPARE(game.Table()[2].Place, TPlace::Up);
    QCOMPARE(game.Table()[3].Place, TPlace::Up);
    QCOMPARE(game.Turn(0, game.Deals()), TMatchGame::TPress::Ignored);
    // Ending the turn is what takes found cards from Up to Gone; the count had already gone up
    // when the set was completed. Slot 0 stays Down, so a press made in the pause is dropped and
    // not saved for later.
    game.EndTurn();
    QCOMPARE(game.Table()[2].Place, TPlace::Gone);
    QCOMPARE(game.Table()[3].Place, TPlace::Gone);
    QCOMPARE(game.Table()[0].Place, TPlace::Down);
}

void TstRules::outcomesAreSpokenWithThePlayersScoreAndTheNextTurn_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QString>("spoken");
    // The outcome and score belong to the player who just guessed, while the name at the end is
    // whoever plays next. For two players a miss by player 1 therefore gives player 1's "0 of 1"
    // followed by "Player 2".
    QTest::newRow("one player, a miss") << 1 << "0 2"
                                        << "Missed, 0 of 1. Player 1";
    QTest::newRow("two players, a miss") << 2 << "0 2"
                                         << "Missed, 0 of 1. Player 2";
    QTest::newRow("two players, then a match") << 2 << "0 2, 2 3"
                                               << "Found, 1 of 1. Player 2 plays again";
    QTest::newRow("two players, then a miss back") << 2 << "0 2, 0 2"
                                                   << "Missed, 0 of 1. Player 1";
}

void TstRules::outcomesAreSpokenWithThePlayersScoreAndTheNextTurn()
{
    QFETCH(int, players);
    QFETCH(QString, presses);
    TMatchGame game =
        Laid(Settings(players, 2, TMatchType::ValuesAndSuits, 3), "H7 H7 D2 D2 C5 C5");
    // Play has already ended the turn by the time the announcement is asked for, so the game must
    // still know the last outcome and who made it after the turn has passed on.
    Play(game, presses);
    QTEST(GameTexts::TurnAnnouncement(game), "spoken");
    // The size of the deal is spoken, not what remains: in the row where slots 2 and 3 are found,
    // four cards are left and the text still says 6.
    QCOMPARE(GameTexts::DealAnnouncement(game), QStringLiteral("New game, 6 cards"));
    // The third argument is the row and the fourth the column. A face-down card gives only its
    // place, so a screen reader does not give away what lies there.
    QCOMPARE(GameTexts::CardName(game.Table()[0].Card, true, 1, 1),
             QStringLiteral("Face-down card, row 1, column 1"));
    QCOMPARE(GameTexts::CardName(Card(QStringLiteral("H12")), false, 2, 7),
             QStringLiteral("Queen of hearts, row 2, column 7"));
}

void TstRules::seedsDealThePinnedTables()
{
    // The tables the window deals for seeds 1 to 100, pinned from before the rules had a model
    // of their own: the same draws in the same order.
    QFile file(QStringLiteral(MATCHORA_TEST_DATA "/dealtables.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList pinned = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The kinds, and the seeds within each, must come in the order of the pinned file, because the
    // lines are compared by position: 3 kinds of 100 seeds make 300 lines.
    const struct
    {
        const char *Name;
        TGameSettings Settings;
    } kinds[] = {{"pairs", Settings(1, 2, TMatchType::ValuesAndSuits, 20)},
                 {"triplets", Settings(1, 3, TMatchType::ValuesAndSuits, 13)},
                 {"values-only", Settings(1, 2, TMatchType::ValuesOnly, 20)}};
    QStringList dealt;
    TMatchGame game;
    for (const auto &kind : kinds)
        for (int seed = 1; seed <= 100; ++seed) {
            // Seeding before each deal makes a table depend on its own seed alone. The game object
            // is used again for the next deal, so anything left over from the last one would show
            // up here as a difference.
            Platform::SeedRandom(seed);
            game.Deal(kind.Settings);
            QStringList names;
            for (const TSlot &slot : game.Table())
                names.append(Name(slot.Card));
            // Must match the file's lines to the letter, such as "pairs 1: " and then the card
            // names with single spaces. One random draw more, fewer or in another place changes
            // the names.
            dealt.append(QStringLiteral("%1 %2: %3")
                             .arg(QLatin1String(kind.Name))
                             .arg(seed)
                             .arg(names.join(u' ')));
        }
    // Compared before the lines, so that the loop below never reads past the end of a shorter
    // pinned file.
    QCOMPARE(dealt.size(), pinned.size());
    for (qsizetype i = 0; i < dealt.size(); ++i)
        QCOMPARE(dealt[i], pinned[i]);
}

void TstRules::valuesOnlyPartnersTakeRandomSuits()
{
    // Over many deals some partner differs in suit, and every table holds its sets.
    bool otherSuit = false;
    TMatchGame game;
    for (int seed = 1; seed <= 20; ++seed) {
        Platform::SeedRandom(seed);
        game.Deal(Settings(1, 3, TMatchType::ValuesOnly, 13));
        QCOMPARE(game.CardCount(), 39);
        // Counted twice: by value, to see that sets are whole, and by value and suit, to see
        // whether partners differ.
        std::map<int, int> values;
        std::map<TCardIdentity, int> faces;
        for (const TSlot &slot : game.Table()) {
            ++values[slot.Card.first];
            ++faces[slot.Card];
        }
        // Two sets may share a value, so the count may be 3, 6 or more, but never something that
        // leaves a broken set.
        for (const auto &[value, count] : values)
            QCOMPARE(count % 3, 0);
        // If partners were copies of one card, 13 sets could show at most 13 different faces. A
        // 14th proves that some partner has another suit.
        otherSuit = otherSuit || faces.size() > 13;
    }
    // Asked over the 20 deals together, since the rules do not promise a mixed suit in any single
    // deal.
    QVERIFY(otherSuit);
}

void TstRules::aBestResultMustBeatTheKeptOne_data()
{
    QTest::addColumn<int>("guesses");
    QTest::addColumn<bool>("kept");
    QTest::newRow("fewer") << 11 << true;
    QTest::newRow("as many") << 12 << false;
    QTest::newRow("more") << 13 << false;
}

void TstRules::aBestResultMustBeatTheKeptOne()
{
    QFETCH(int, guesses);
    QFETCH(bool, kept);
    TBestResults best;
    const TGameKind kind{2, TMatchType::ValuesAndSuits, 10};
    // The first result of a kind has nothing to beat, so 12 is taken. The row's count is then
    // offered with a later date, and 12 again is refused: the date gives a tie no advantage.
    QVERIFY(best.Offer(kind, {12, QDate(2026, 1, 1)}));
    QCOMPARE(best.Offer(kind, {guesses, QDate(2026, 2, 1)}), kept);
    // A refused offer must also leave the kept count alone, so the value is checked and not only
    // the answer.
    QCOMPARE(best.Results().at(kind).Guesses, kept ? guesses : 12);
    // Another kind is a first result.
    QVERIFY(best.Offer({2, TMatchType::ValuesOnly, 10}, {30, QDate(2026, 2, 1)}));
    QCOMPARE(int(best.Results().size()), 2);
    QCOMPARE(GameTexts::KindDescription(kind), QStringLiteral("10 pairs, values and suits"));
    QCOMPARE(GameTexts::KindDescription({3, TMatchType::ValuesOnly, 1}),
             QStringLiteral("1 triplet, values only"));
}

void TstRules::keptChoicesAreReadAllOrNothing_data()
{
    // An empty key changes nothing in the stored values. A key with an empty QVariant is removed,
    // and a key with a value is added or replaced.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("usable");
    QTest::newRow("as written") << QString() << QVariant() << true;
    QTest::newRow("a best result beside them")
        << "Best/Pairs-ValuesOnly-3/Guesses" << QVariant(4) << true;
    QTest::newRow("players 3") << "Players" << QVariant(3) << false;
    QTest::newRow("players missing") << "Players" << QVariant() << false;
    QTest::newRow("four cards per set") << "CardsPerSet" << QVariant(4) << false;
    // The limit on sets depends on the cards per set, which is 3 in the choices the test starts
    // from. 13 triplets, 39 cards, are accepted in the next row and 14 are not.
    QTest::newRow("14 triplets") << "Sets" << QVariant(14) << false;
    QTest::newRow("13 triplets") << "Sets" << QVariant(13) << true;
    QTest::newRow("0 sets") << "Sets" << QVariant(0) << false;
    QTest::newRow("sets not a number") << "Sets" << QVariant(QStringLiteral("ten")) << false;
    QTest::newRow("an unknown back") << "Back" << QVariant(QStringLiteral("PLAID")) << false;
    QTest::newRow("an unknown view") << "View" << QVariant(QStringLiteral("Forever")) << false;
    // Table size and faces may be missing, while a missing number of players refuses everything.
    // An unknown value is refused even for the two that may be missing.
    QTest::newRow("no table size") << "TableSize" << QVariant() << true;
    QTest::newRow("an unknown table size")
        << "TableSize" << QVariant(QStringLiteral("Huge")) << false;
    QTest::newRow("an unknown match type")
        << "MatchType" << QVariant(QStringLiteral("Suits")) << false;
    QTest::newRow("another version") << "Version" << QVariant(2) << false;
    QTest::newRow("an unknown key") << "Colour" << QVariant(QStringLiteral("red")) << false;
    QTest::newRow("faces missing, as an older game writes") << "Faces" << QVariant() << true;
    QTest::newRow("unknown faces") << "Faces" << QVariant(QStringLiteral("Huge")) << false;
}

void TstRules::keptChoicesAreReadAllOrNothing()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    // The values differ from the defaults where a row relies on it: with LargeCorners here, a
    // missing Faces key that reads as Standard shows that the default was used.
    TKeptChoices choices{Settings(2, 3, TMatchType::ValuesOnly, 12), TDecks::Castle,
                         TView::Longest};
    choices.Faces = TFaces::LargeCorners;
    QVariantMap stored = choices.Stored();
    QCOMPARE(stored.value(QStringLiteral("Back")).toString(), QStringLiteral("CASTLE"));
    QCOMPARE(stored.value(QStringLiteral("MatchType")).toString(), QStringLiteral("ValuesOnly"));
    if (!key.isEmpty()) {
        if (value.isValid())
            stored.insert(key, value);
        else
            stored.remove(key);
    }
    const std::optional<TKeptChoices> read = TKeptChoices::FromStored(stored);
    QTEST(read.has_value(), "usable");
    // The one usable Faces row has the key removed, so the default is expected. The Sets row
    // stores 13 in place of 12 and cannot equal the start. In the other usable rows the choices
    // must come back unchanged, even with a best result beside them.
    if (read && key == u"Faces")
        QCOMPARE(read->Faces, TFaces::Standard);
    else if (read && key != u"Sets")
        QVERIFY(*read == choices);
}

void TstRules::aTableSizeIsStoredOnlyWhenChosen_data()
{
    QTest::addColumn<TTableSize>("size");
    QTest::addColumn<QString>("stored");
    // The empty string stands for no stored value; the test turns it into a check that the value
    // is not valid.
    QTest::newRow("Normal") << TTableSize::Normal << QString();
    QTest::newRow("Larger") << TTableSize::Larger << QStringLiteral("Larger");
    QTest::newRow("Largest") << TTableSize::Largest << QStringLiteral("Largest");
    QTest::newRow("Fit") << TTableSize::Fit << QStringLiteral("Fit");
}

void TstRules::aTableSizeIsStoredOnlyWhenChosen()
{
    QFETCH(TTableSize, size);
    QFETCH(QString, stored);
    TKeptChoices choices;
    choices.TableSize = size;
    const QVariantMap values = choices.Stored();
    // No value: the writer leaves the key out, so the file is as an older game wrote it.
    QCOMPARE(values.value(QStringLiteral("TableSize")).isValid(), !stored.isEmpty());
    QCOMPARE(values.value(QStringLiteral("TableSize")).toString(), stored);
    const std::optional<TKeptChoices> read = TKeptChoices::FromStored(values);
    QVERIFY(read && *read == choices);
}

void TstRules::aResultIsKeptOnlyWhileKeepIsOnAndForOnePlayer()
{
    QTemporaryDir home;
    // Set before the first TKeptOptions, so that the test finds an empty directory and does not
    // read or change the settings of whoever runs it.
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    TKeptOptions kept;
    QVERIFY(!kept.Restore());
    const TGameSettings settings = Settings(1, 2, TMatchType::ValuesAndSuits, 3);
    // With Keep off the result is refused and no file appears. It is not remembered either: the
    // same 5 guesses are accepted as a first result once Keep is on.
    QVERIFY(!kept.OfferResult(settings, 5));
    QVERIFY(!QFile::exists(Platform::KeptSettingsPath()));
    kept.SetKeep(true);
    QVERIFY(kept.OfferResult(settings, 5));
    QVERIFY(!kept.OfferResult(settings, 5));
    QVERIFY(kept.OfferResult(settings, 4));

    // Kept for the next start, with the settings.
    TKeptOptions next;
    const std::optional<TGameSettings> restored = next.Restore();
    // Only Keep was switched on, so the restored settings are the defaults. The game of three
    // pairs whose results were offered does not become the kept choice.
    QVERIFY(restored && *restored == TGameSettings{});
    QVERIFY(next.Options().Keep);
    QCOMPARE(next.Best().Results().at(TGameKind::Of(settings)).Guesses, 4);

    // A two-player game that is over counts for nothing.
    TMatchGame game = Laid(Settings(2, 2, TMatchType::ValuesAndSuits, 1), "H1 H1");
    Play(game, "0 1");
    QCOMPARE(game.State(), TMatchGame::TState::Over);
    QVERIFY(!next.GameOver(game));
    TMatchGame alone = Laid(Settings(1, 2, TMatchType::ValuesAndSuits, 1), "H1 H1");
    Play(alone, "0 1");
    QVERIFY(next.GameOver(alone));
}

void TstRules::aChoiceBackToItsDefaultLeavesNoKeyInTheFile()
{
    // Each write merges with what the file holds, so a key left out would keep its old value.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    TKeptOptions kept;
    // Each setter writes the file at once while Keep is on; the reads below follow with no
    // separate save. Keep therefore has to be set first.
    kept.SetKeep(true);
    kept.SetComputer(TComputerLevel::Hard);
    kept.SetTableSize(TTableSize::Largest);
    QVariantMap values;
    QString error;
    QCOMPARE(Platform::ReadKeptSettings(values, error), Platform::TKeptRead::Read);
    QCOMPARE(values.value(QStringLiteral("Player2")).toString(), QStringLiteral("ComputerHard"));
    QCOMPARE(values.value(QStringLiteral("TableSize")).toString(), QStringLiteral("Largest"));
    // An empty optional stands for a human second player, the default. Both values had reached the
    // file before, so this checks that they are taken out and not merely left unwritten.
    kept.SetComputer(std::nullopt);
    kept.SetTableSize(TTableSize::Normal);
    // The map still has the keys of the first read, so the checks below also depend on the read
    // replacing what is in it.
    QCOMPARE(Platform::ReadKeptSettings(values, error), Platform::TKeptRead::Read);
    QVERIFY2(!values.contains(QStringLiteral("Player2")),
             qPrintable(values.value(QStringLiteral("Player2")).toString()));
    QVERIFY(!values.contains(QStringLiteral("TableSize")));
    // A fresh object reads only what the file says, so missing keys must come back as the defaults
    // and the file must still be usable without them.
    TKeptOptions next;
    QVERIFY(next.Restore());
    QVERIFY(!next.Options().Computer);
    QCOMPARE(next.Options().TableSize, TTableSize::Normal);
}

void TstRules::gamesEndingAtOnceKeepTheBestAndOnlyItSaysSo_data()
{
    // The guesses each game ends with.
    QTest::addColumn<QString>("guesses");
    QTest::newRow("two games") << "6 11";
    QTest::newRow("three games") << "9 5 7";
}

void TstRules::gamesEndingAtOnceKeepTheBestAndOnlyItSaysSo()
{
    QFETCH(QString, guesses);
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    const QStringList counts = guesses.split(u' ');
    // The largest count allowed is the starting point, so the smallest of the row's counts
    // replaces it: "9 5 7" gives 5.
    int best = TBestResults::MaxGuesses;
    for (const QString &count : counts)
        best = std::min(best, count.toInt());
    // Whatever order the games reach the file in, each decides against what it holds then.
    for (int round = 0; round < 15; ++round) {
        // Without this the best of the last round would still be there and no game of this round
        // could beat it. SetKeep then writes a new file with Keep on, which the helpers need or
        // they exit with 2.
        QFile::remove(Platform::KeptSettingsPath());
        TKeptOptions first;
        first.SetKeep(true);
        const QString go = home.filePath(QStringLiteral("go%1").arg(round));
        // Held by pointer because a QProcess can be neither copied nor moved, which a growing
        // vector would ask for.
        std::vector<std::unique_ptr<QProcess>> games;
        for (const QString &count : counts) {
            games.push_back(std::make_unique<QProcess>());
            // Errors of the helper go to the test's own output, while its stdout stays a pipe so
            // that the ready line can be waited for. The helper also inherits XDG_CONFIG_HOME and
            // so opens the same file.
            games.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            games.back()->start(QCoreApplication::applicationFilePath(),
                                {QStringLiteral("finisher"), count, go});
        }
        // Every game started and waiting at the line.
        for (const auto &game : games)
            QVERIFY(game->waitForReadyRead(20000));
        // Creating the file is the signal; nothing is written to it. It must come after the waits
        // above, or a slow starter could read the options after another had already saved its
        // result.
        QFile(go).open(QIODevice::WriteOnly);
        QStringList told;
        for (std::size_t i = 0; i < games.size(); ++i) {
            QVERIFY(games[i]->waitForFinished(20000));
            // 0 and 1 are the answers to the offer. 2 means that the helper could not read the
            // options or found Keep off, so it never took part.
            QVERIFY(games[i]->exitCode() <= 1);
            if (games[i]->exitCode() == 0)
                told.append(counts[int(i)]);
        }
        TKeptOptions after;
        QVERIFY(after.Restore());
        // Looked up with find and checked first, because a lost write could leave the file without
        // a result for this kind.
        const auto kept = after.Best().Results().find(TGameKind::Of(ThreePairs));
        QVERIFY(kept != after.Best().Results().end());
        QVERIFY2(kept->second.Guesses == best,
                 qPrintable(QStringLiteral("round %1: the file kept %2 guesses, not %3")
                                .arg(round)
                                .arg(kept->second.Guesses)
                                .arg(best)));
        // The best always says so; a worse one says so only when it came first.
        QVERIFY2(told.contains(QString::number(best)),
                 qPrintable(
                     QStringLiteral("round %1: the best, %2, was not told").arg(round).arg(best)));
    }
}

void TstRules::stateIsSpokenFromTheGamesFacts_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("presses");
    // Pressed after the others and left on view, as in the turn's pause.
    QTest::addColumn<QString>("onView");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("one player, at the deal")
        << 1 << ""
        << ""
        << "Player 1's turn. 0 sets in 0 guesses. 6 cards left.";
    // Slots 0 and 1 match, 2 and 4 do not: one set in two guesses, with the two found cards gone
    // from six. One of something takes the singular, as in "1 set" here and "1 guess" in the next
    // row.
    QTest::newRow("one player, a set and a miss")
        << 1 << "0 1, 2 4"
        << ""
        << "Player 1's turn. 1 set in 2 guesses. 4 cards left.";
    QTest::newRow("one player, a miss") << 1 << "0 2"
                                        << ""
                                        << "Player 1's turn. 0 sets in 1 guess. 6 cards left.";
    QTest::newRow("two players, a miss")
        << 2 << "0 2"
        << ""
        << "Player 2's turn. Player 1: 0 sets, player 2: 0 sets. 6 cards left.";
    QTest::newRow("two players, player 2 finds a set")
        << 2 << "0 2, 2 3"
        << ""
        << "Player 2's turn. Player 1: 0 sets, player 2: 1 set. 4 cards left.";
    // Player 1 misses, player 2 finds 2 and 3 and then misses with 0 and 4, and player 1 finds the
    // last two sets. The scores are 2 and 1, and the state can still be spoken with no cards left.
    QTest::newRow("two players, each finds a set")
        << 2 << "0 2, 2 3, 0 4, 4 5, 0 1"
        << ""
        << "Player 1's turn. Player 1: 2 sets, player 2: 1 set. 0 cards left.";
    // A found set no longer counts as left, though its cards are still face up, so 4 are spoken.
    QTest::newRow("a found set on view in its pause")
        << 2 << "0 2"
        << "2 3"
        << "Player 2's turn. Player 1: 0 sets, player 2: 1 set. 4 cards left.";
    // A miss passes the turn only when the turn ends, so player 1 is still named during the pause.
    QTest::newRow("a miss on view in its pause")
        << 2 << ""
        << "0 2"
        << "Player 1's turn. Player 1: 0 sets, player 2: 0 sets. 6 cards left.";
}

void TstRules::stateIsSpokenFromTheGamesFacts()
{
    QFETCH(int, players);
    QFETCH(QString, presses);
    QFETCH(QString, onView);
    TMatchGame game =
        Laid(Settings(players, 2, TMatchType::ValuesAndSuits, 3), "H7 H7 D2 D2 C5 C5");
    Play(game, presses);
    // Pressed directly and without EndTurn, which Play would call, so the game stays in its pause.
    for (const QString &slot : onView.split(u' ', Qt::SkipEmptyParts))
        game.Turn(slot.toInt(), game.Deals());
    const QString spoken = GameTexts::StateAnnouncement(game);
    QTEST(spoken, "spoken");
    // Keeps the spoken state short. The two-player form has 14 words, counted by spaces, so there
    // is room for one more.
    QVERIFY2(spoken.split(u' ').size() <= 15, qPrintable(spoken));
}

namespace {
// The keys of a list of them: README's table of keys, or the manual page's KEYS section.
QStringList ReadmeKeys(const QString &readme)
{
    QStringList keys;
    // The search is for the exact heading row, so a reworded heading in README needs the same
    // change here.
    const qsizetype start = readme.indexOf(QStringLiteral("| key | what it does |"));
    const QStringList lines = readme.mid(start).split(u'\n');
    // Skips the heading and the line of dashes under it. The table ends at the first line that
    // does not start with a bar.
    for (const QString &line : lines.mid(2)) {
        if (!line.startsWith(u'|'))
            break;
        // A row starts with a bar, so part 0 is the empty text before it and part 1 is the key
        // column.
        keys << line.section(u'|', 1, 1).trimmed();
    }
    return keys;
}

QStringList ManualPageKeys(const QString &page)
{
    QStringList keys;
    // Takes what follows the KEYS heading, up to the next section heading. Looking for the line
    // break before it keeps the cut at the start of a line.
    const QString section =
        page.section(QStringLiteral(".SH KEYS"), 1).section(QStringLiteral("\n.SH "), 0, 0);
    const QStringList lines = section.split(u'\n');
    // A key stands on the line after .TP, so the loop stops one line early and the next line can
    // always be read.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] != QStringLiteral(".TP"))
            continue;
        // ".BR Space \", \" Enter" is "Space, Enter".
        QString key = lines[i + 1].section(u' ', 1);
        // Drops the macro name first, then replaces a quoted part and the spaces around it with
        // what the quotes hold, so the separator's own space is the one that stays.
        key.replace(QRegularExpression(QStringLiteral("\\s*\"([^\"]*)\"\\s*")),
                    QStringLiteral("\\1"));
        keys << key.trimmed();
    }
    return keys;
}

QString SourceText(const char *path)
{
    QFile file(QStringLiteral(MATCHORA_SOURCE_DIR "/") + QLatin1String(path));
    // Without the source text no comparison means anything, so the whole run is stopped and not
    // just this test.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", path);
    return QString::fromUtf8(file.readAll());
}
} // namespace

void TstRules::helpListsTheKeysThatReadmeAndTheManualPageList()
{
    QStringList help;
    for (const GameTexts::TKeyHelp &key : GameTexts::KeysHelp())
        help << key.Keys;
    // Lists are compared item by item, so the three places must agree in wording and in order. A
    // new key has to be added to all of them in the same position.
    QCOMPARE(ReadmeKeys(SourceText("README.md")), help);
    QCOMPARE(ManualPageKeys(SourceText("packaging/matchora.6")), help);
    // The help shows each of them.
    const QString paragraphs = GameTexts::HelpParagraphs().join(u'\n');
    // A key has to start a line and be followed by a colon. The line break in the search keeps a
    // short key from matching the end of a longer word.
    for (const QString &key : help)
        QVERIFY2(paragraphs.contains(u'\n' + key + u':'), qPrintable(key));
}

void TstRules::untilPressedIsKeptAndReadBack()
{
    // UntilPressed has its own test because the test of kept choices starts from another view and
    // would not notice a wrong name for this one.
    const TKeptChoices choices{ThreePairs, TDecks::Standard1, TView::UntilPressed};
    const QVariantMap stored = choices.Stored();
    QCOMPARE(stored.value(QStringLiteral("View")).toString(), QStringLiteral("UntilPressed"));
    QCOMPARE(TKeptChoices::FromStored(stored), std::optional<TKeptChoices>(choices));
}

int main(int argc, char *argv[])
{
    // Decided before any application object is made, because RunFinisher creates its own and a
    // process may have only one. Other arguments go on to Qt Test.
    if (argc == 4 && qstrcmp(argv[1], "finisher") == 0)
        return RunFinisher(argc, argv);
    QCoreApplication application(argc, argv);
    TstRules test;
    return QTest::qExec(&test, argc, argv);
}
// Every text the rules make, in every state that changes its words, comes from a translation.
void TstRules::everyTextIsMarkedForTranslation()
{
    // Installed before any text is made, since a text is translated at the moment it is built. The
    // strings are only collected here and checked at the end.
    TBracketTranslator brackets;
    QCoreApplication::installTranslator(&brackets);
    QStringList texts = {GameTexts::Caption(),
                         GameTexts::Rules(),
                         GameTexts::SetsTitle(),
                         GameTexts::FirstTurn(),
                         GameTexts::ScoreTitle(),
                         GameTexts::NewGame(),
                         GameTexts::PlayersTitle(),
                         GameTexts::CardsPerSetTitle(),
                         GameTexts::MatchTypeTitle(),
                         GameTexts::FaceDownName(),
                         GameTexts::CardName(Card(QStringLiteral("H12")), true, 1, 2),
                         GameTexts::CardName(Card(QStringLiteral("H12")), false, 1, 2)};
    texts +=
        GameTexts::PlayersItems() + GameTexts::CardsPerSetItems() + GameTexts::MatchTypeItems();
    for (int suit = 0; suit < SuitCount; ++suit)
        for (int value = 1; value <= ValueCount; ++value)
            texts += GameTexts::FaceName({value, static_cast<TCardSuit>(suit)});
    // The counts 1 and 7 bring out the singular and the plural, for pairs and for triplets, under
    // both match types: eight descriptions in all.
    for (const TMatchType type : {TMatchType::ValuesAndSuits, TMatchType::ValuesOnly}) {
        texts += GameTexts::MatchTypeName(type);
        for (const int cardsPerSet : {2, 3})
            for (const int sets : {1, 7})
                texts += GameTexts::KindDescription({cardsPerSet, type, sets});
    }
    // One player's game to its end; two players' games won by either and tied, a set found
    // and one missed on the way.
    const TGameSettings one = Settings(1, 2, TMatchType::ValuesAndSuits, 2);
    TMatchGame game = Laid(one, QStringLiteral("H7 S7 D2 D2"));
    texts += GameTexts::DealAnnouncement(game);
    Play(game, QStringLiteral("0 2"));
    texts += {GameTexts::Score(game, 1), GameTexts::Turn(game), GameTexts::TurnAnnouncement(game)};
    Play(game, QStringLiteral("2 3, 0 1"));
    const TGameKind kind = TGameKind::Of(one);
    texts += {GameTexts::GameOver(game, nullptr), GameTexts::GameOver(game, &kind)};
    // Won by player 1, by player 2 after player 1's miss, and tied: the turn line and what is
    // said after the first presses, the message at the end.
    const struct
    {
        int Sets;
        QString Table, First, Rest;
    } twoPlayers[] = {
        {2, QStringLiteral("H7 H7 D2 D2"), QStringLiteral("0 1"), QStringLiteral("2 3")},
        {2, QStringLiteral("H7 H7 D2 D2"), QStringLiteral("0 2"), QStringLiteral("0 1, 2 3")},
        {4, QStringLiteral("H7 H7 D2 D2 C5 C5 S9 S9"), QStringLiteral("0 1, 2 3, 4 6"),
         QStringLiteral("4 5, 6 7")},
    };
    // The first presses leave the turn in different ways: player 1 plays again after a match in
    // the first game, and player 2 is next after a miss in the other two. In the last one both
    // players end with two sets, a tie.
    for (const auto &played : twoPlayers) {
        game = Laid(Settings(2, 2, TMatchType::ValuesAndSuits, played.Sets), played.Table);
        Play(game, played.First);
        texts += {GameTexts::Turn(game), GameTexts::TurnAnnouncement(game)};
        Play(game, played.Rest);
        texts += GameTexts::GameOver(game, nullptr);
    }
    // Taken out before the checks because a failing check leaves the function at once. The tests
    // that compare English texts need it gone.
    QCoreApplication::removeTranslator(&brackets);
    for (const QString &text : std::as_const(texts))
        QVERIFY2(UnmarkedLetters(text).isEmpty(),
                 qPrintable(QStringLiteral("not marked for translation: ") + text));
}

// The whole names of the faces say in English what the card's words say: "Queen of hearts".
void TstRules::faceNamesAreTheCardsWords()
{
    // Suits count from 0 and values from 1, so the loops go over the whole deck. The English words
    // are expected, so this relies on no translator being installed.
    for (int suit = 0; suit < SuitCount; ++suit)
        for (int value = 1; value <= ValueCount; ++value) {
            const TCardIdentity card{value, static_cast<TCardSuit>(suit)};
            QCOMPARE(GameTexts::FaceName(card), QString::fromLatin1(ValueWord(card.first)) +
                                                    QStringLiteral(" of ") +
                                                    QLatin1String(SuitWord(card.second)));
        }
}

#include "tst_rules.moc"
