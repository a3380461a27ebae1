// SPDX-License-Identifier: MIT
#include "platform/random.h"
#include "testsupport.h"

#include <algorithm>
#include <map>
#include <QPointer>
#include <set>

namespace {
using Identity = std::pair<int, int>;

// Deals games through the form's own controls and checks the table, counters and labels that come
// out. A fresh fixture stands in FGame for each test; its Driver sets controls and turns cards,
// and its Form is read back through GameState(), CurrentDeck() and Deals(). Tables are compared by
// card identity, the pair of value and suit built here. Deals() works as a counter: a test reads
// it just before an action and then checks by how much it grew, so setup steps that deal by
// themselves must come before that reading.
Identity IdentityOf(const TCard *card)
{
    return {card->Value(), static_cast<int>(card->Suit())};
}
} // namespace

// Qt Test calls init() before and cleanup() after each test slot, and again for each row of a slot
// with a _data partner. A test therefore starts from the stored settings, whatever the one before
// it left behind.
class TstDeal : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nothingIsDealtBeforeTheFirstShow();
    void firstShowDealsTheStoredSettings();
    void seededDealLaysOutCompleteSets_data();
    void seededDealLaysOutCompleteSets();
    void sameSeedDealsTheSameTable();
    void valuesOnlyPartnersMayDifferInSuit();
    void valuesOnlyPartnersDrawTheirSuitsFromAllFour();
    void choosingTripletsAtSeventeenDealsThirteenOnce();
    void choosingPairsAgainKeepsThirteenAndRestoresTwenty();
    void everyChangeOfTheNumberDealsOnce();
    void typedNumbersAreLimited_data();
    void typedNumbersAreLimited();
    void returnInTheSpinBoxKeepsTheGame();
    void lettersInTheSpinBoxAreRefused();
    void secondScoreShowsOnlyForTwoPlayers();
    void newGameMidTurnReplacesTheTableAndResetsTheLabels();
    void reactivationKeepsTheGame();
    void dealsFreeThePreviousTable();

private:
    // Counts the TCard objects in the form's object tree. Hidden cards and cards merely scheduled
    // for deletion count too, so it tells a freed card from one that is just out of sight.
    int LiveCards() const;

    // Held in an optional because the test object lives for the whole run, while the fixture has
    // to be built and destroyed around each test.
    std::optional<GameFixture> FGame;
};

void TstDeal::init()
{
    FGame.emplace();
}

void TstDeal::cleanup()
{
    // Destroys the fixture here rather than in the next init(), so none outlives the last test. Qt
    // Test runs cleanup() after a failed test as well.
    FGame.reset();
}

int TstDeal::LiveCards() const
{
    return static_cast<int>(FGame->Form->findChildren<TCard *>().size());
}

void TstDeal::nothingIsDealtBeforeTheFirstShow()
{
    // A form of its own, because the one in the fixture has been shown and has dealt already.
    TForm1 form;
    FormDriver driver(form);
    // Settings changed before the window is shown must not deal, yet the first show has to use
    // them: 5 sets of 3 make the 15 cards checked at the end.
    driver.Sets()->setValue(5);
    driver.Choose("CardsGrp", 1);
    QVERIFY(!form.CurrentDeck());
    QVERIFY(form.findChildren<TCard *>().isEmpty());
    form.show();
    QVERIFY(form.CurrentDeck());
    QCOMPARE(form.GameState().CardCount, 15);
}

void TstDeal::firstShowDealsTheStoredSettings()
{
    const TGameState &s = FGame->Form->GameState();
    QCOMPARE(s.CardsPerSet, 2);
    QCOMPARE(s.PlayerCount, 1);
    QCOMPARE(s.CurrentPlayer, 1);
    // The number box starts at 10 sets, and 10 sets of 2 are 20 cards.
    QCOMPARE(s.CardCount, 20);
    QCOMPARE(s.TurnedCount, 0);
    QCOMPARE(FGame->Driver->Table().size(), 20);
    QVERIFY(!FGame->Driver->Control("Score2Lbl")->isVisible());
    QCOMPARE(FGame->Driver->Text("Score1Lbl"), QStringLiteral("0"));
    QCOMPARE(FGame->Driver->Text("TurnLbl"), QStringLiteral("Player 1"));
    // Cards 9 and 10 sit on both sides of the row break: card 9 ends the first row at x = 10 + 9 *
    // 76 = 694, and card 10 starts the second at y = 10 + 101 = 111.
    QCOMPARE(FGame->Driver->Card(9)->pos(), QPoint(694, 10));
    QCOMPARE(FGame->Driver->Card(10)->pos(), QPoint(10, 111));
}

// The first two columns are radio button indexes: cardsItem 0 means pairs and 1 triplets,
// matchItem 1 means that values alone decide a match. The last column is sets times cards per set,
// as in 13 * 3 = 39.
void TstDeal::seededDealLaysOutCompleteSets_data()
{
    QTest::addColumn<int>("cardsItem");
    QTest::addColumn<int>("matchItem");
    QTest::addColumn<int>("sets");
    QTest::addColumn<int>("cards");
    QTest::newRow("10 pairs") << 0 << 0 << 10 << 20;
    QTest::newRow("20 pairs, four full rows") << 0 << 0 << 20 << 40;
    QTest::newRow("13 triplets, nine in the last row") << 1 << 0 << 13 << 39;
    QTest::newRow("values only") << 0 << 1 << 20 << 40;
    QTest::newRow("values only triplets") << 1 << 1 << 13 << 39;
    QTest::newRow("one set") << 0 << 0 << 1 << 2;
}

void TstDeal::seededDealLaysOutCompleteSets()
{
    QFETCH(int, cardsItem);
    QFETCH(int, matchItem);
    QFETCH(int, sets);
    QFETCH(int, cards);
    FGame->Driver->Deal(FormDriver::AsItIs, cardsItem, matchItem, sets, 20261222);
    const TGameState &s = FGame->Form->GameState();
    // Worked out from the table row rather than read from the form, so that the form's CardsPerSet
    // is checked against something independent.
    const int perSet = cardsItem == 0 ? 2 : 3;
    QCOMPARE(s.CardsPerSet, perSet);
    QCOMPARE(s.CardCount, cards);
    QCOMPARE(FGame->Form->CurrentDeck()->Count(), cards);
    QCOMPARE(FGame->Form->CurrentDeck()->TopIndex(), cards - 1);

    for (int j = 0; j < cards; ++j) {
        const TCard *card = FGame->Driver->Card(j);
        // Ten cards to a row, filled from the left. Card 38 is in column 8 of row 3, so it lies at
        // x = 10 + 8 * 76 = 618 and y = 10 + 3 * 101 = 313.
        QCOMPARE(card->pos(), QPoint(10 + j % 10 * 76, 10 + j / 10 * 101));
        QVERIFY(card->isVisible());
        QVERIFY(card->ShowDeck());
    }
    // The last card is in the lowest row, so checking it covers the whole table. With 40 cards
    // that row starts at y = 313, which leaves room for a card at most 103 pixels high.
    QCOMPARE(FGame->Driver->Card(cards - 1)->geometry().bottom() < 416, true);

    // Two tallies of the same table: by value and suit for the exact rule, by value alone for the
    // other. Map entries start at zero, so the increments need no setup.
    std::map<Identity, int> identities;
    std::map<int, int> values;
    for (const TCard *card : FGame->Driver->Table()) {
        ++identities[IdentityOf(card)];
        ++values[card->Value()];
    }
    if (matchItem == 0) {
        // Distinct cards, each turned into a set of identical copies.
        QCOMPARE(int(identities.size()), sets);
        for (const auto &[identity, copies] : identities)
            QCOMPARE(copies, perSet);
    } else {
        // Several sets can share a value, so the count is a multiple of the set size and not
        // always equal to it: two pairs of one value put four such cards on the table, and 4 % 2
        // is 0.
        for (const auto &[value, copies] : values)
            QCOMPARE(copies % perSet, 0);
    }
}

void TstDeal::sameSeedDealsTheSameTable()
{
    // Filled in table order, so the comparison at the end covers where each card lies and not just
    // which cards were dealt.
    QList<Identity> first;
    FGame->Driver->Deal(FormDriver::AsItIs, 0, 0, 20, 99);
    for (const TCard *card : FGame->Driver->Table())
        first.append(IdentityOf(card));
    FGame->Driver->Deal(FormDriver::AsItIs, 0, 0, 20, 99);
    QList<Identity> second;
    for (const TCard *card : FGame->Driver->Table())
        second.append(IdentityOf(card));
    QCOMPARE(second, first);
}

void TstDeal::valuesOnlyPartnersMayDifferInSuit()
{
    // The fixed seed makes the outcome repeatable. One value showing more than one suit is enough
    // here; telling a partner's suit from the first card's is left to the next test.
    FGame->Driver->Deal(FormDriver::AsItIs, 0, 1, 20, 5);
    std::map<int, std::set<int>> suitsOfValue;
    for (const TCard *card : FGame->Driver->Table())
        suitsOfValue[card->Value()].insert(int(card->Suit()));
    const bool mixed = std::any_of(suitsOfValue.begin(), suitsOfValue.end(),
                                   [](const auto &entry) { return entry.second.size() > 1; });
    QVERIFY(mixed);
}

// The rule itself, over many deals: a set's first card is the drawing deck's card, its partners
// take its value and a suit of their own. The first cards are known from the seed; only sets
// whose value no other set shares are judged, since sets of one value mix on the table.
void TstDeal::valuesOnlyPartnersDrawTheirSuitsFromAllFour()
{
    std::set<int> partnerSuits;
    int partners = 0;
    int differing = 0;
    for (int cardsItem : {0, 1})
        for (quint64 seed = 1; seed <= 50; ++seed) {
            const int sets = 10;
            FGame->Driver->Deal(FormDriver::AsItIs, cardsItem, 1, sets, seed);
            // The deal has used up random numbers, so the same seed is set again before the order
            // of the drawing deck is rebuilt. Without this, drawing would not describe the table
            // just dealt.
            Platform::SeedRandom(seed);
            const auto drawing = ShuffledIdentities();
            // Counts how many of the ten first cards carry each value. A value counted twice is
            // skipped below, because the cards of its two sets cannot be told apart on the table.
            std::map<int, int> setsOfValue;
            for (int i = 0; i < sets; ++i)
                ++setsOfValue[drawing[i].first];
            for (int i = 0; i < sets; ++i) {
                const auto [value, firstSuit] = drawing[i];
                if (setsOfValue[value] != 1)
                    continue;
                QList<int> suits;
                for (const TCard *card : FGame->Driver->Table())
                    if (card->Value() == value)
                        suits.append(int(card->Suit()));
                QCOMPARE(suits.size(), FGame->Form->GameState().CardsPerSet);
                // Takes out one occurrence only, so a partner that happens to have the first
                // card's suit is still counted. Suits 2, 2, 0 with a first suit of 2 leave 2 and 0
                // as the partners.
                QVERIFY(suits.removeOne(int(firstSuit)));
                for (int suit : suits) {
                    partnerSuits.insert(suit);
                    ++partners;
                    differing += suit != int(firstSuit);
                }
            }
        }
    // Guards against an empty proof: if nearly all sets were skipped, the checks below would say
    // little. The most there could be is 50 * 10 pair partners plus 50 * 20 triplet partners, 1500
    // in all.
    QVERIFY2(partners > 400, qPrintable(QString::number(partners)));
    QCOMPARE(partnerSuits, (std::set<int>{0, 1, 2, 3}));
    // Needed beside the check of the four suits, since partners that merely copied their first
    // card would also show all four over this many deals.
    QVERIFY(differing > 0);
}

void TstDeal::choosingTripletsAtSeventeenDealsThirteenOnce()
{
    FGame->Driver->Sets()->setValue(17);
    QCOMPARE(FGame->Form->GameState().CardCount, 34);
    // Read after the number is set, because that change deals a game of its own.
    const int deals = FGame->Form->Deals();
    FGame->Driver->Choose("CardsGrp", 1);
    QCOMPARE(FGame->Driver->Sets()->value(), 13);
    QCOMPARE(FGame->Driver->Sets()->maximum(), 13);
    QCOMPARE(FGame->Form->GameState().CardCount, 39);
    // Choosing triplets also pulls the number from 17 down to 13, and a change of the number deals
    // by itself. Both together must still make a single deal.
    QCOMPARE(FGame->Form->Deals(), deals + 1);
}

void TstDeal::choosingPairsAgainKeepsThirteenAndRestoresTwenty()
{
    FGame->Driver->Sets()->setValue(17);
    FGame->Driver->Choose("CardsGrp", 1);
    // Going back to pairs lifts the limit to 20 but does not bring back the 17 chosen earlier: the
    // number stays 13, which makes 26 cards.
    FGame->Driver->Choose("CardsGrp", 0);
    QCOMPARE(FGame->Driver->Sets()->value(), 13);
    QCOMPARE(FGame->Driver->Sets()->maximum(), 20);
    QCOMPARE(FGame->Form->GameState().CardCount, 26);
}

void TstDeal::everyChangeOfTheNumberDealsOnce()
{
    const int deals = FGame->Form->Deals();
    FGame->Driver->Sets()->stepUp();
    QCOMPARE(FGame->Form->GameState().CardCount, 22);
    QCOMPARE(FGame->Form->Deals(), deals + 1);
    FGame->Driver->Sets()->stepDown();
    // Two steps from 11 sets lead to 9, so 18 cards. With the step up that is three deals, none
    // merged with another.
    FGame->Driver->Sets()->stepDown();
    QCOMPARE(FGame->Form->GameState().CardCount, 18);
    QCOMPARE(FGame->Form->Deals(), deals + 3);
}

// The sets column is the number after limiting: too high a number falls to 20 for pairs or 13 for
// triplets, while zero and an empty box count as 1.
void TstDeal::typedNumbersAreLimited_data()
{
    QTest::addColumn<int>("cardsItem");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("sets");
    QTest::newRow("25 with pairs") << 0 << "25" << 20;
    QTest::newRow("25 with triplets") << 1 << "25" << 13;
    QTest::newRow("500 with pairs") << 0 << "500" << 20;
    QTest::newRow("zero") << 0 << "0" << 1;
    QTest::newRow("empty") << 0 << "" << 1;
    QTest::newRow("seven") << 0 << "7" << 7;
    QTest::newRow("twelve") << 1 << "12" << 12;
}

void TstDeal::typedNumbersAreLimited()
{
    QFETCH(int, cardsItem);
    QFETCH(QString, typed);
    QFETCH(int, sets);
    // Chosen before typing, because the upper limit depends on it.
    FGame->Driver->Choose("CardsGrp", cardsItem);
    QSpinBox *box = FGame->Driver->Sets();
    box->setFocus();
    box->selectAll();
    // Empties the box so that the typed digits do not join the old number. In the "empty" row this
    // is the whole input.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, typed);
    // Checked before Return is pressed: the deal follows the typing and does not wait for the box
    // to be left.
    QCOMPARE(FGame->Form->GameState().CardCount, sets * (cardsItem == 0 ? 2 : 3));
    QCOMPARE(FGame->Driver->Table().size(), FGame->Form->GameState().CardCount);
    // Leaving the box shows the number that was dealt.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->text(), QString::number(sets));
}

void TstDeal::returnInTheSpinBoxKeepsTheGame()
{
    // One turned card serves as a marker, since a new deal would set TurnedCount back to 0.
    FGame->Driver->Release(FGame->Driver->Card(0));
    const int deals = FGame->Form->Deals();
    QSpinBox *box = FGame->Driver->Sets();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter);
    QCOMPARE(FGame->Form->Deals(), deals);
    QCOMPARE(FGame->Form->GameState().TurnedCount, 1);
}

void TstDeal::lettersInTheSpinBoxAreRefused()
{
    const int deals = FGame->Form->Deals();
    QSpinBox *box = FGame->Driver->Sets();
    box->setFocus();
    // The signs have to be refused as well as the letters, leaving the starting 10 in place and no
    // deal made.
    QTest::keyClicks(box, QStringLiteral("ab-+x"));
    QCOMPARE(box->text(), QStringLiteral("10"));
    QCOMPARE(FGame->Form->Deals(), deals);
}

void TstDeal::secondScoreShowsOnlyForTwoPlayers()
{
    FGame->Driver->Choose("PlayerGrp", 1);
    QCOMPARE(FGame->Form->GameState().PlayerCount, 2);
    QVERIFY(FGame->Driver->Control("Score2Lbl")->isVisible());
    QCOMPARE(FGame->Driver->Text("Score2Lbl"), QStringLiteral("0"));
    FGame->Driver->Choose("PlayerGrp", 0);
    QCOMPARE(FGame->Form->GameState().PlayerCount, 1);
    QVERIFY(!FGame->Driver->Control("Score2Lbl")->isVisible());
}

void TstDeal::newGameMidTurnReplacesTheTableAndResetsTheLabels()
{
    FGame->Driver->Choose("PlayerGrp", 1);
    // Table indexes grouped by set, so cards taken from two different groups are sure to miss.
    const QList<QList<int>> sets = FGame->Driver->Sets(false);
    // Player 1 misses, so the label names player 2; then player 2 turns one card.
    FGame->Driver->Release(FGame->Driver->Card(sets[0][0]));
    FGame->Driver->Release(FGame->Driver->Card(sets[1][0]));
    QCOMPARE(FGame->Driver->Text("TurnLbl"), QStringLiteral("Player 2"));
    FGame->Driver->Release(FGame->Driver->Card(sets[2][0]));
    QCOMPARE(FGame->Form->GameState().TurnedCount, 1);

    const int deals = FGame->Form->Deals();
    FGame->Driver->NewGame();
    QCOMPARE(FGame->Form->Deals(), deals + 1);
    for (const TCard *card : FGame->Driver->Table())
        QVERIFY(card->isVisible() && card->ShowDeck());
    const TGameState &s = FGame->Form->GameState();
    QCOMPARE(s.TurnedCount, 0);
    QCOMPARE(s.Selected[1], nullptr);
    QCOMPARE(s.CurrentPlayer, 1);
    // Entries 1 and 2 belong to the two players. Counts are not negative, so a sum of zero means
    // that both are zero.
    QCOMPARE(s.Guesses[1] + s.Guesses[2], 0);
    QCOMPARE(FGame->Driver->Text("TurnLbl"), QStringLiteral("Player 1"));
    QCOMPARE(FGame->Driver->Text("Score1Lbl"), QStringLiteral("0"));
    QCOMPARE(FGame->Driver->Text("Score2Lbl"), QStringLiteral("0"));
}

void TstDeal::reactivationKeepsTheGame()
{
    FGame->Driver->Release(FGame->Driver->Card(3));
    const int deals = FGame->Form->Deals();
    // Activation events are sent by hand, so the test does not depend on a window manager
    // delivering them. Hiding and showing follows because the first show deals and a later one
    // must not.
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(FGame->Form.get(), &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(FGame->Form.get(), &activate);
    FGame->Form->activateWindow();
    FGame->Form->hide();
    FGame->Form->show();
    // Lets the event loop run, so that a deal queued by any of these steps would have happened
    // before the count is compared.
    QTest::qWait(10);
    QCOMPARE(FGame->Form->Deals(), deals);
    QCOMPARE(FGame->Form->GameState().TurnedCount, 1);
}

void TstDeal::dealsFreeThePreviousTable()
{
    FGame->Driver->Deal(FormDriver::AsItIs, 0, 0, 20, 1);
    QCOMPARE(LiveCards(), 40);
    // A table left behind by each round would add 40 cards a time, 1000 in the end. No event loop
    // runs between these deals and the count, so surplus cards must be gone when the deal returns.
    for (int i = 0; i < 25; ++i)
        FGame->Driver->NewGame();
    QCOMPARE(LiveCards(), 40);
    FGame->Driver->Sets()->setValue(3);
    QCOMPARE(LiveCards(), 6);
}

QTEST_MAIN(TstDeal)
#include "tst_deal.moc"
