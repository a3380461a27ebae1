// SPDX-License-Identifier: MIT
#include "monkeyinput.h"
#include "testsupport.h"

#include <QPointer>
#include <QScreen>

// Plays turns on a dealt table and checks what the game state, the labels, the pauses and the
// screen show afterwards. A fresh GameFixture is made for each data row; its driver deals from a
// fixed seed and releases the mouse on cards, and the tests then read the form. Most tests let the
// fixture record the pauses asked for, so a turn is settled when the last release returns. Two
// tests drop that recorder and run the real pause, watching the window through timers meanwhile.
// The metatype declared here lets a card suit be a column of test data.
Q_DECLARE_METATYPE(TCardSuit)

namespace {
// The labels on view too narrow for their text, with the width each has and needs. A wrapping
// label keeps its width and wraps within it.
QStringList CutOffLabels(const QWidget &form)
{
    // The size hint is the room the text needs now, so the result holds only for the texts on view
    // at the moment of the call. Labels hidden within the form are passed over, and an empty list
    // means that nothing is cut off.
    QStringList cut;
    for (const QLabel *label : form.findChildren<QLabel *>())
        if (label->isVisibleTo(&form) && !label->wordWrap() &&
            label->width() < label->sizeHint().width())
            cut.append(QStringLiteral("%1 \"%2\": %3 px wide, needs %4")
                           .arg(label->objectName(), label->text())
                           .arg(label->width())
                           .arg(label->sizeHint().width()));
    return cut;
}
} // namespace

// Every table this file deals is dealt from this seed.
constexpr std::uint64_t Seed = 4242;

class TstTurns : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each data row, and cleanup after it even when the row failed, so no
    // row sees the table of another.
    void init();
    void cleanup();

    void releasesOtherThanLeftOnFaceDownCardsAreIgnored_data();
    void releasesOtherThanLeftOnFaceDownCardsAreIgnored();
    void cardAlreadyUpCannotCountTwice();
    void pairMatchFollowsTheMatchType_data();
    void pairMatchFollowsTheMatchType();
    void tripletNeedsAllThreeCards_data();
    void tripletNeedsAllThreeCards();
    void pauseLastsOneTenthSecondPerCard_data();
    void pauseLastsOneTenthSecondPerCard();
    void twoPlayersPassTheTurnOnAMissAndKeepItOnAMatch();
    void onePlayerGameEndsWithTheGuessCountAndANewDeal();
    void twoPlayerGameNamesTheWinner_data();
    void twoPlayerGameNamesTheWinner();
    void realPauseKeepsPaintingAndHoldsInputUntilItEnds();
    void playerSeesTheTurnedFacesForTheWholePauseThenTheOutcome_data();
    void playerSeesTheTurnedFacesForTheWholePauseThenTheOutcome();

private:
    void Turn(const QList<int> &indices);
    void SetCard(int index, int value, TCardSuit suit);

    // Optional, so that the form and its helpers can be made and destroyed around each row while
    // the test object itself lives on.
    std::optional<GameFixture> FGame;
};

void TstTurns::init()
{
    // With messages answered, the release that ends a game can return: the answerer notes the text
    // in Texts, calls BeforeClose and closes the box.
    FGame.emplace(GameSetup{.AnswerMessages = true});
}

void TstTurns::cleanup()
{
    FGame.reset();
}

void TstTurns::Turn(const QList<int> &indices)
{
    // Cards are named by their place on the table. The release of a turn's last card also judges
    // the turn, so with recorded pauses the caller can check the outcome on its next line.
    for (int index : indices)
        FGame->Driver->Release(FGame->Driver->Card(index));
}

void TstTurns::SetCard(int index, int value, TCardSuit suit)
{
    // Changes a card already on the table, so it has to come after Deal, which lays out new ones.
    FGame->Driver->SetCard(index, value, suit);
}

void TstTurns::releasesOtherThanLeftOnFaceDownCardsAreIgnored_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TstTurns::releasesOtherThanLeftOnFaceDownCardsAreIgnored()
{
    QFETCH(Qt::MouseButton, button);
    // Tried with no card up and again below with one up, where a wrongly accepted second card
    // would complete a pair and count a guess.
    FGame->Driver->Release(FGame->Driver->Card(0), button);
    QVERIFY(FGame->Driver->Card(0)->ShowDeck());
    QCOMPARE(FGame->Form->GameState().TurnedCount, 0);
    FGame->Driver->Release(FGame->Driver->Card(1));
    FGame->Driver->Release(FGame->Driver->Card(2), button);
    QVERIFY(FGame->Driver->Card(2)->ShowDeck());
    QCOMPARE(FGame->Form->GameState().TurnedCount, 1);
    QCOMPARE(FGame->Form->GameState().Guesses[1], 0);
}

void TstTurns::cardAlreadyUpCannotCountTwice()
{
    FGame->Driver->Release(FGame->Driver->Card(4));
    // Were this release accepted, the card would be paired with itself and count as a found set.
    // No guess and no requested pause show that the turn is still open.
    FGame->Driver->Release(FGame->Driver->Card(4));
    QCOMPARE(FGame->Form->GameState().TurnedCount, 1);
    QCOMPARE(FGame->Form->GameState().Guesses[1], 0);
    QVERIFY(FGame->Pauses->Requested.isEmpty());
}

void TstTurns::pairMatchFollowsTheMatchType_data()
{
    QTest::addColumn<int>("matchItem");
    QTest::addColumn<int>("secondValue");
    QTest::addColumn<TCardSuit>("secondSuit");
    QTest::addColumn<bool>("match");
    // The first card is the seven of hearts in all five rows. Match item 1 compares values only,
    // item 0 values and suits, so the seven of spades matches under 1 and misses under 0.
    QTest::newRow("values only, other suit") << 1 << 7 << TCardSuit::Spades << true;
    QTest::newRow("values only, other value") << 1 << 8 << TCardSuit::Hearts << false;
    QTest::newRow("values and suits, other suit") << 0 << 7 << TCardSuit::Spades << false;
    QTest::newRow("values and suits, same card") << 0 << 7 << TCardSuit::Hearts << true;
    QTest::newRow("values and suits, other value") << 0 << 8 << TCardSuit::Hearts << false;
}

void TstTurns::pairMatchFollowsTheMatchType()
{
    QFETCH(int, matchItem);
    QFETCH(int, secondValue);
    QFETCH(TCardSuit, secondSuit);
    QFETCH(bool, match);
    // The arguments are the number of players, the cards item (0 for pairs, 1 for triplets), the
    // match item, the number of sets and the seed.
    FGame->Driver->Deal(1, 0, matchItem, 10, Seed);
    SetCard(0, 7, TCardSuit::Hearts);
    SetCard(1, secondValue, secondSuit);
    Turn({0, 1});
    const TGameState &s = FGame->Form->GameState();
    // Guesses and SetsFound are indexed by player number, so player 1 is at 1.
    QCOMPARE(s.Guesses[1], 1);
    QCOMPARE(s.SetsFound[1], match ? 1 : 0);
    QCOMPARE(FGame->Driver->Text("Score1Lbl"),
             match ? QStringLiteral("1 of 1") : QStringLiteral("0 of 1"));
    QCOMPARE(FGame->Driver->Text("TurnLbl"), QStringLiteral("Player 1"));
    // A found pair is hidden with its faces still up, so ShowDeck stays false. A missed pair stays
    // visible and shows its backs again.
    for (int i : {0, 1}) {
        QCOMPARE(FGame->Driver->Card(i)->isVisible(), !match);
        QCOMPARE(FGame->Driver->Card(i)->ShowDeck(), !match);
    }
    // Whatever the outcome, the count and the selection have to be empty again, or the next card
    // would be added to the finished turn.
    QCOMPARE(s.TurnedCount, 0);
    QCOMPARE(s.Selected[1], nullptr);
}

void TstTurns::tripletNeedsAllThreeCards_data()
{
    QTest::addColumn<int>("odd"); // the card of the three that differs, or -1
    QTest::addColumn<bool>("match");
    // No index equals -1, so all three cards get the value 9. With 1 the values are 9, 5, 9.
    QTest::newRow("all three agree") << -1 << true;
    QTest::newRow("first differs") << 0 << false;
    QTest::newRow("second differs") << 1 << false;
    QTest::newRow("third differs") << 2 << false;
}

void TstTurns::tripletNeedsAllThreeCards()
{
    QFETCH(int, odd);
    QFETCH(bool, match);
    FGame->Driver->Deal(1, 1, 0, 13, Seed);
    for (int i = 0; i < 3; ++i)
        SetCard(i, i == odd ? 5 : 9, TCardSuit::Clubs);
    // Two cards of a triplet leave the turn open: both stay up, and neither a guess nor a pause
    // follows until the third is turned.
    Turn({0, 1});
    QCOMPARE(FGame->Form->GameState().TurnedCount, 2);
    QCOMPARE(FGame->Form->GameState().Guesses[1], 0);
    QVERIFY(!FGame->Driver->Card(0)->ShowDeck() && !FGame->Driver->Card(1)->ShowDeck());
    QVERIFY(FGame->Pauses->Requested.isEmpty());
    Turn({2});
    QCOMPARE(FGame->Form->GameState().Guesses[1], 1);
    QCOMPARE(FGame->Form->GameState().SetsFound[1], match ? 1 : 0);
    QCOMPARE(FGame->Pauses->Requested.size(), 1);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(FGame->Driver->Card(i)->isVisible(), !match);
}

void TstTurns::pauseLastsOneTenthSecondPerCard_data()
{
    QTest::addColumn<int>("cardsItem");
    QTest::addColumn<int>("sets");
    QTest::addColumn<int>("milliseconds");
    // The pause is 100 ms for each card dealt: 10 pairs are 20 cards and 2000 ms, 13 triplets are
    // 39 cards and 3900 ms.
    QTest::newRow("10 pairs") << 0 << 10 << 2000;
    QTest::newRow("20 pairs") << 0 << 20 << 4000;
    QTest::newRow("13 triplets") << 1 << 13 << 3900;
    QTest::newRow("2 pairs") << 0 << 2 << 400;
}

void TstTurns::pauseLastsOneTenthSecondPerCard()
{
    QFETCH(int, cardsItem);
    QFETCH(int, sets);
    QFETCH(int, milliseconds);
    FGame->Driver->Deal(1, cardsItem, 0, sets, Seed);
    // The miss is the first set without its first card, plus one card of the second set. For
    // triplets the first two cards therefore agree and only the last differs. The missed cards
    // turn back down, which leaves the first set whole for the match after it. With at least two
    // sets dealt, that match does not end the game.
    const QList<QList<int>> found = FGame->Driver->Sets(false);
    QList<int> miss = found[0].mid(1);
    miss.append(found[1][0]);
    Turn(miss);     // a miss
    Turn(found[0]); // a match
    QCOMPARE(FGame->Pauses->Requested, (QList<int>{milliseconds, milliseconds}));
}

void TstTurns::twoPlayersPassTheTurnOnAMissAndKeepItOnAMatch()
{
    FGame->Driver->Deal(2, 0, 0, 10, Seed);
    const QList<QList<int>> sets = FGame->Driver->Sets(false);
    // Player 1 misses, player 2 finds a set and then misses. The same two cards serve for both
    // misses, since a missed pair stays on the table.
    Turn({sets[0][0], sets[1][0]});
    QCOMPARE(FGame->Driver->Text("TurnLbl"), QStringLiteral("Player 2"));
    QCOMPARE(FGame->Driver->Text("Score1Lbl"), QStringLiteral("0 of 1"));
    // A player who has not guessed yet shows a plain 0, not "0 of 0".
    QCOMPARE(FGame->Driver->Text("Score2Lbl"), QStringLiteral("0"));
    Turn(sets[2]);
    QCOMPARE(FGame->Driver->Text("TurnLbl"), QStringLiteral("Player 2 plays again"));
    QCOMPARE(FGame->Driver->Text("Score2Lbl"), QStringLiteral("1 of 1"));
    QCOMPARE(FGame->Driver->Text("Score1Lbl"), QStringLiteral("0 of 1"));
    Turn({sets[0][0], sets[1][0]});
    QCOMPARE(FGame->Driver->Text("TurnLbl"), QStringLiteral("Player 1"));
    QCOMPARE(FGame->Driver->Text("Score2Lbl"), QStringLiteral("1 of 2"));
    const TGameState &s = FGame->Form->GameState();
    // Slot 0 belongs to no player and stays 0; player 2 has two guesses and one set.
    QCOMPARE(s.Guesses, (std::array<int, 3>{0, 1, 2}));
    QCOMPARE(s.SetsFound, (std::array<int, 3>{0, 0, 1}));
}

void TstTurns::onePlayerGameEndsWithTheGuessCountAndANewDeal()
{
    FGame->Driver->Deal(1, 0, 0, 10, Seed);
    const QList<QList<int>> sets = FGame->Driver->Sets(false);
    QString scoreAtGameOver;
    // The score has to be read while the message is open, because the new deal sets the label back
    // to 0.
    FGame->Answerer->BeforeClose = [&] {
        scoreAtGameOver = FGame->Driver->Text("Score1Lbl");
    };
    // Neighbouring sets give five misses: 0 with 1, up to 4 with 5. The ten sets found afterwards
    // bring the guesses to 15, and the pauses to 14.
    for (int i = 0; i < 5; ++i)
        Turn({sets[i][0], sets[i + 1][0]});
    // Taken before the last set is found, as that turn deals the next table by itself.
    const int deals = FGame->Form->Deals();
    for (const QList<int> &set : sets)
        Turn(set);

    QCOMPARE(FGame->Answerer->Texts,
             QStringList{QStringLiteral("Game over\nYou found all card sets in 15 Guesses!")});
    QCOMPARE(scoreAtGameOver, QStringLiteral("10 of 15"));
    // The last set's pause is skipped: the new game is on the table at once.
    QCOMPARE(FGame->Pauses->Requested.size(), 14);
    QCOMPARE(FGame->Form->Deals(), deals + 1);
    const TGameState &s = FGame->Form->GameState();
    QCOMPARE(s.CardCount, 20);
    QCOMPARE(s.Guesses[1], 0);
    QCOMPARE(s.SetsFound[1], 0);
    QCOMPARE(s.TurnedCount, 0);
    // The cards of the finished game were hidden one set after another, so the new table must show
    // them all again, face down.
    for (const TCard *card : FGame->Driver->Table())
        QVERIFY(card->isVisible() && card->ShowDeck());
    QCOMPARE(FGame->Driver->Text("Score1Lbl"), QStringLiteral("0"));
    QCOMPARE(FGame->Driver->Text("TurnLbl"), QStringLiteral("Player 1"));
}

void TstTurns::twoPlayerGameNamesTheWinner_data()
{
    QTest::addColumn<int>("firstSets");
    QTest::addColumn<QString>("result");
    // QtTest stores a plain string literal as a QString, which is what the result column needs.
    QTest::newRow("6 to 4") << 6 << "Winner is Player 1";
    QTest::newRow("4 to 6") << 4 << "Winner is Player 2";
    QTest::newRow("5 to 5") << 5 << "Tie score - no winner!";
}

void TstTurns::twoPlayerGameNamesTheWinner()
{
    QFETCH(int, firstSets);
    QFETCH(QString, result);
    FGame->Driver->Deal(2, 0, 1, 10, Seed);
    // The table is dealt with match item 1, so the sets are asked for with true; the tests that
    // deal with item 0 pass false.
    const QList<QList<int>> sets = FGame->Driver->Sets(true);
    QCOMPARE(sets.size(), 10);
    // Not empty to begin with, so the check at the end fails if no message ever opened.
    QStringList cutAtGameOver{QStringLiteral("not seen")};
    FGame->Answerer->BeforeClose = [&] {
        cutAtGameOver = CutOffLabels(*FGame->Form);
    };
    // Finding a set keeps the turn, so player 1 takes all of these in a row. In the row "6 to 4"
    // these are sets 0 to 5, the miss uses one card each of sets 6 and 7, and player 2 then finds
    // sets 6 to 9.
    for (int i = 0; i < firstSets; ++i)
        Turn(sets[i]);
    QCOMPARE(FGame->Driver->Text("TurnLbl"), QStringLiteral("Player 1 plays again"));
    QVERIFY2(CutOffLabels(*FGame->Form).isEmpty(),
             qPrintable(CutOffLabels(*FGame->Form).join(u';')));
    // A miss hands the rest of the table to player 2.
    Turn({sets[firstSets][0], sets[firstSets + 1][0]});
    QCOMPARE(FGame->Driver->Text("TurnLbl"), QStringLiteral("Player 2"));
    for (int i = firstSets; i < 10; ++i)
        Turn(sets[i]);
    QCOMPARE(FGame->Answerer->Texts, QStringList{QStringLiteral("Game over\n") + result});
    QVERIFY2(cutAtGameOver.isEmpty(), qPrintable(cutAtGameOver.join(u';')));
    QCOMPARE(FGame->Driver->Text("TurnLbl"), QStringLiteral("Player 1"));
    QCOMPARE(FGame->Driver->Text("Score1Lbl"), QStringLiteral("0"));
    QCOMPARE(FGame->Driver->Text("Score2Lbl"), QStringLiteral("0"));
    // The new deal keeps two players, so the second score stays on view.
    QVERIFY(FGame->Driver->Control("Score2Lbl")->isVisible());
}

void TstTurns::realPauseKeepsPaintingAndHoldsInputUntilItEnds()
{
    // The timers' context: it dies with the function, and the timers with it, however the
    // function ends.
    const QObject scope;
    FGame->Pauses.reset();                 // the real pause
    FGame->Driver->Deal(1, 0, 0, 2, Seed); // 4 cards: a pause of 400 ms
    const QList<QList<int>> sets = FGame->Driver->Sets(false);
    TCard *first = FGame->Driver->Card(sets[0][0]);
    TCard *second = FGame->Driver->Card(sets[1][0]);
    // The partner of the second card, which takes no part in the turn and is still face down when
    // the click reaches it.
    TCard *during = FGame->Driver->Card(sets[1][1]);

    bool facesShown = false;
    bool heldDuringPause = false;
    // Both timers are started before the turn, because Turn returns only when the pause is over.
    // They fire inside it, which they can do only while the pause keeps handling events.
    QTimer::singleShot(100, &scope, [&] {
        // Grabbed from the screen and not rendered from the widget, so it shows what has really
        // been painted. The format is converted because two images are equal only if their pixel
        // formats are too.
        const QImage shot = FGame->Form->screen()->grabWindow(FGame->Form->winId()).toImage();
        facesShown = shot.copy(second->geometry()).convertToFormat(QImage::Format_RGB32) ==
                     CardPictures::Load(second->PictureName(), false);
        // A click that arrives through the window system while the pause runs.
        MonkeyInput::QueueClick(FGame->Form.get(), during->geometry().center());
    });
    // 150 ms after the click was queued and 150 ms before the pause of 400 ms ends, so the click
    // had time to arrive and the card must still be down.
    QTimer::singleShot(250, &scope, [&] { heldDuringPause = during->ShowDeck(); });

    QElapsedTimer clock;
    clock.start();
    Turn({sets[0][0], sets[1][0]});
    // Leaves 10 ms for a timer that fires slightly early.
    QVERIFY(clock.elapsed() >= 390);
    QVERIFY(facesShown);
    QVERIFY(heldDuringPause);
    QVERIFY(first->ShowDeck() && second->ShowDeck());
    // Afterwards the held click turns its card, against the table as it now stands.
    QTRY_VERIFY(!during->ShowDeck());
    // The held click opens a new turn with one card; it is not added to the turn that was just
    // judged.
    QCOMPARE(FGame->Form->GameState().TurnedCount, 1);
}

namespace {
// What the screen shows of the window, in the one pixel format the comparisons below use. Card
// positions in the form serve as pixel positions in it, so one form pixel has to be one image
// pixel.
QImage Screen(const QWidget *window)
{
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Which of the cards do not show exactly the given picture, or their own face if none is given.
QStringList NotShowing(const QImage &screen, const QList<TCard *> &cards,
                       const QString &picture = {})
{
    // Collects the names of the pictures that were expected and not found, so a failed comparison
    // prints them. An empty list means that all the cards show what they should.
    QStringList wrong;
    for (const TCard *card : cards) {
        const QString name =
            picture.isEmpty() ? CardPictures::FaceName(card->Suit(), card->Value()) : picture;
        if (screen.copy(card->geometry()) != CardPictures::Load(name, false))
            wrong.append(name);
    }
    return wrong;
}

bool ShowsBareTable(const QImage &screen, const QList<TCard *> &cards)
{
    // A hidden card keeps its geometry, so its place can still be cut out and compared with a
    // card-sized piece of the plain table colour. One differing pixel makes the answer false.
    QImage bare(TCard::CardWidth, TCard::CardHeight, QImage::Format_RGB32);
    bare.fill(QColor(255, 255, 221));
    return std::all_of(cards.cbegin(), cards.cend(),
                       [&](const TCard *card) { return screen.copy(card->geometry()) == bare; });
}
} // namespace

void TstTurns::playerSeesTheTurnedFacesForTheWholePauseThenTheOutcome_data()
{
    QTest::addColumn<int>("cardsItem");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("players");
    // Two kinds of set, two outcomes and two player counts make eight rows, with names such as
    // "triplets, missed, 2 players".
    for (int cardsItem : {0, 1})
        for (bool found : {true, false})
            for (int players : {1, 2})
                QTest::addRow("%s, %s, %d player%s", cardsItem ? "triplets" : "pairs",
                              found ? "found" : "missed", players, players == 2 ? "s" : "")
                    << cardsItem << found << players;
}

// The real pause, in the application's own loop, with the turn clicked through the window
// system: what the window shows at about 30 % and 80 % of the pause, and after it.
void TstTurns::playerSeesTheTurnedFacesForTheWholePauseThenTheOutcome()
{
    const QObject scope;
    QFETCH(int, cardsItem);
    QFETCH(bool, found);
    QFETCH(int, players);
    FGame->Pauses.reset(); // the real pause
    FGame->Driver->Deal(players, cardsItem, 0, 2, Seed);
    // Read after the deal, since it depends on the number of cards: 400 ms for two pairs, 600 ms
    // for two triplets.
    const int pause = FGame->Form->PauseMilliseconds();
    const QList<QList<int>> sets = FGame->Driver->Sets(false);
    // For a miss only the last card is exchanged for one of the other set, so the cards before it
    // still agree.
    QList<int> turn = sets[0];
    if (!found)
        turn.last() = sets[1][0];
    QList<TCard *> cards;
    for (int index : turn)
        cards.append(FGame->Driver->Card(index));

    // Both start out non-empty, so a picture that was never taken fails the comparison with an
    // empty list.
    QStringList early{QStringLiteral("not seen")}, late{QStringLiteral("not seen")};
    QImage after;
    // Fires once the application's loop runs, so the clicks are queued only when something can
    // handle them.
    QTimer::singleShot(0, &scope, [&] {
        for (const TCard *card : std::as_const(cards))
            MonkeyInput::QueueClick(FGame->Form.get(), card->geometry().center());
    });
    // The pause begins once the last card of the turn is up.
    QTimer watch;
    QElapsedTimer sinceLastUp;
    // Looks at the table every 5 ms, during the pause as well. The first look that finds the last
    // card up starts the clock and the two timers; the clock being valid keeps later looks from
    // starting them again.
    connect(&watch, &QTimer::timeout, FGame->Form.get(), [&] {
        if (!sinceLastUp.isValid() && !cards.last()->ShowDeck()) {
            sinceLastUp.start();
            // For a pause of 400 ms the pictures are taken at about 120 ms and 320 ms.
            QTimer::singleShot(pause * 3 / 10, &scope,
                               [&] { early = NotShowing(Screen(FGame->Form.get()), cards); });
            QTimer::singleShot(pause * 8 / 10, &scope,
                               [&] { late = NotShowing(Screen(FGame->Form.get()), cards); });
        }
        // Waits for the guess to be counted and for 50 ms beyond the pause, so that the window has
        // had time to paint the outcome. Player 1 makes the turn in all rows, hence slot 1.
        if (sinceLastUp.isValid() && FGame->Form->GameState().Guesses[1] == 1 &&
            sinceLastUp.elapsed() > pause + 50) {
            after = Screen(FGame->Form.get());
            QCoreApplication::quit();
        }
    });
    watch.start(5);
    ApplicationRun run;
    // The loop has to end through the quit above and not by running out of time, otherwise the
    // picture of the outcome may be missing.
    QCOMPARE(run.Exec(), 0);
    QVERIFY(!run.TimedOut);

    QCOMPARE(early, QStringList{});
    QCOMPARE(late, QStringList{});
    // A found set leaves bare table where its cards lay; missed cards show the back of the
    // standard deck again.
    if (found)
        QVERIFY2(ShowsBareTable(after, cards), "the found set is still on the table");
    else
        QCOMPARE(NotShowing(after, cards, CardPictures::BackName(TDecks::Standard1)),
                 QStringList{});
    QCOMPARE(FGame->Driver->Text("Score1Lbl"),
             found ? QStringLiteral("1 of 1") : QStringLiteral("0 of 1"));
    // "Plays again" appears only with two players. A lone player keeps the plain label whether the
    // set was found or missed.
    const QString turnLabel = players == 1 ? QStringLiteral("Player 1")
                              : found      ? QStringLiteral("Player 1 plays again")
                                           : QStringLiteral("Player 2");
    QCOMPARE(FGame->Driver->Text("TurnLbl"), turnLabel);
}

QTEST_MAIN(TstTurns)
#include "tst_turns.moc"
