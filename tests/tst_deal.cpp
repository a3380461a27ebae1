// SPDX-License-Identifier: MIT
#include "platform/random.h"
#include "testsupport.h"

#include <algorithm>
#include <map>
#include <QPointer>
#include <set>

namespace {
using Identity = std::pair<int, int>;

Identity IdentityOf(const TCard *card)
{
    return {card->Value(), static_cast<int>(card->Suit())};
}
} // namespace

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
    void Deal(int cardsItem, int matchItem, int sets, quint64 seed);
    int LiveCards() const;

    TForm1 *FForm = nullptr;
    FormDriver *FDriver = nullptr;
    PauseRecorder *FPauses = nullptr;
};

void TstDeal::init()
{
    FPauses = new PauseRecorder;
    FForm = new TForm1;
    FDriver = new FormDriver(*FForm);
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm));
}

void TstDeal::cleanup()
{
    delete FDriver;
    delete FForm;
    delete FPauses;
}

void TstDeal::Deal(int cardsItem, int matchItem, int sets, quint64 seed)
{
    FDriver->Choose("CardsGrp", cardsItem);
    FDriver->Choose("MatchTypeGrp", matchItem);
    FDriver->Sets()->setValue(sets);
    Platform::SeedRandom(seed);
    FDriver->NewGame();
}

int TstDeal::LiveCards() const
{
    return static_cast<int>(FForm->findChildren<TCard *>().size());
}

void TstDeal::nothingIsDealtBeforeTheFirstShow()
{
    TForm1 form;
    FormDriver driver(form);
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
    const TGameState &s = FForm->GameState();
    QCOMPARE(s.CardsPerSet, 2);
    QCOMPARE(s.PlayerCount, 1);
    QCOMPARE(s.CurrentPlayer, 1);
    QCOMPARE(s.CardCount, 20);
    QCOMPARE(s.TurnedCount, 0);
    QCOMPARE(FDriver->Table().size(), 20);
    QVERIFY(!FDriver->Control("Score2Lbl")->isVisible());
    QCOMPARE(FDriver->Text("Score1Lbl"), QStringLiteral("0"));
    QCOMPARE(FDriver->Text("TurnLbl"), QStringLiteral("Player 1"));
    QCOMPARE(FDriver->Card(9)->pos(), QPoint(694, 10));
    QCOMPARE(FDriver->Card(10)->pos(), QPoint(10, 111));
}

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
    Deal(cardsItem, matchItem, sets, 20261222);
    const TGameState &s = FForm->GameState();
    const int perSet = cardsItem == 0 ? 2 : 3;
    QCOMPARE(s.CardsPerSet, perSet);
    QCOMPARE(s.CardCount, cards);
    QCOMPARE(FForm->CurrentDeck()->Count(), cards);
    QCOMPARE(FForm->CurrentDeck()->TopIndex(), cards - 1);

    for (int j = 0; j < cards; ++j) {
        const TCard *card = FDriver->Card(j);
        QCOMPARE(card->pos(), QPoint(10 + j % 10 * 76, 10 + j / 10 * 101));
        QVERIFY(card->isVisible());
        QVERIFY(card->ShowDeck());
    }
    QCOMPARE(FDriver->Card(cards - 1)->geometry().bottom() < 416, true);

    std::map<Identity, int> identities;
    std::map<int, int> values;
    for (const TCard *card : FDriver->Table()) {
        ++identities[IdentityOf(card)];
        ++values[card->Value()];
    }
    if (matchItem == 0) {
        // Distinct cards, each turned into a set of identical copies.
        QCOMPARE(int(identities.size()), sets);
        for (const auto &[identity, copies] : identities)
            QCOMPARE(copies, perSet);
    } else {
        for (const auto &[value, copies] : values)
            QCOMPARE(copies % perSet, 0);
    }
}

void TstDeal::sameSeedDealsTheSameTable()
{
    QList<Identity> first;
    Deal(0, 0, 20, 99);
    for (const TCard *card : FDriver->Table())
        first.append(IdentityOf(card));
    Deal(0, 0, 20, 99);
    QList<Identity> second;
    for (const TCard *card : FDriver->Table())
        second.append(IdentityOf(card));
    QCOMPARE(second, first);
}

void TstDeal::valuesOnlyPartnersMayDifferInSuit()
{
    Deal(0, 1, 20, 5);
    std::map<int, std::set<int>> suitsOfValue;
    for (const TCard *card : FDriver->Table())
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
            Deal(cardsItem, 1, sets, seed);
            Platform::SeedRandom(seed);
            const auto drawing = ShuffledIdentities();
            std::map<int, int> setsOfValue;
            for (int i = 0; i < sets; ++i)
                ++setsOfValue[drawing[i].first];
            for (int i = 0; i < sets; ++i) {
                const auto [value, firstSuit] = drawing[i];
                if (setsOfValue[value] != 1)
                    continue;
                QList<int> suits;
                for (const TCard *card : FDriver->Table())
                    if (card->Value() == value)
                        suits.append(int(card->Suit()));
                QCOMPARE(suits.size(), FForm->GameState().CardsPerSet);
                QVERIFY(suits.removeOne(int(firstSuit)));
                for (int suit : suits) {
                    partnerSuits.insert(suit);
                    ++partners;
                    differing += suit != int(firstSuit);
                }
            }
        }
    QVERIFY2(partners > 400, qPrintable(QString::number(partners)));
    QCOMPARE(partnerSuits, (std::set<int>{0, 1, 2, 3}));
    QVERIFY(differing > 0);
}

void TstDeal::choosingTripletsAtSeventeenDealsThirteenOnce()
{
    FDriver->Sets()->setValue(17);
    QCOMPARE(FForm->GameState().CardCount, 34);
    const int deals = FForm->Deals();
    FDriver->Choose("CardsGrp", 1);
    QCOMPARE(FDriver->Sets()->value(), 13);
    QCOMPARE(FDriver->Sets()->maximum(), 13);
    QCOMPARE(FForm->GameState().CardCount, 39);
    QCOMPARE(FForm->Deals(), deals + 1);
}

void TstDeal::choosingPairsAgainKeepsThirteenAndRestoresTwenty()
{
    FDriver->Sets()->setValue(17);
    FDriver->Choose("CardsGrp", 1);
    FDriver->Choose("CardsGrp", 0);
    QCOMPARE(FDriver->Sets()->value(), 13);
    QCOMPARE(FDriver->Sets()->maximum(), 20);
    QCOMPARE(FForm->GameState().CardCount, 26);
}

void TstDeal::everyChangeOfTheNumberDealsOnce()
{
    const int deals = FForm->Deals();
    FDriver->Sets()->stepUp();
    QCOMPARE(FForm->GameState().CardCount, 22);
    QCOMPARE(FForm->Deals(), deals + 1);
    FDriver->Sets()->stepDown();
    FDriver->Sets()->stepDown();
    QCOMPARE(FForm->GameState().CardCount, 18);
    QCOMPARE(FForm->Deals(), deals + 3);
}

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
    FDriver->Choose("CardsGrp", cardsItem);
    QSpinBox *box = FDriver->Sets();
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, typed);
    QCOMPARE(FForm->GameState().CardCount, sets * (cardsItem == 0 ? 2 : 3));
    QCOMPARE(FDriver->Table().size(), FForm->GameState().CardCount);
    // Leaving the box shows the number that was dealt.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->text(), QString::number(sets));
}

void TstDeal::returnInTheSpinBoxKeepsTheGame()
{
    FDriver->Release(FDriver->Card(0));
    const int deals = FForm->Deals();
    QSpinBox *box = FDriver->Sets();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter);
    QCOMPARE(FForm->Deals(), deals);
    QCOMPARE(FForm->GameState().TurnedCount, 1);
}

void TstDeal::lettersInTheSpinBoxAreRefused()
{
    const int deals = FForm->Deals();
    QSpinBox *box = FDriver->Sets();
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("ab-+x"));
    QCOMPARE(box->text(), QStringLiteral("10"));
    QCOMPARE(FForm->Deals(), deals);
}

void TstDeal::secondScoreShowsOnlyForTwoPlayers()
{
    FDriver->Choose("PlayerGrp", 1);
    QCOMPARE(FForm->GameState().PlayerCount, 2);
    QVERIFY(FDriver->Control("Score2Lbl")->isVisible());
    QCOMPARE(FDriver->Text("Score2Lbl"), QStringLiteral("0"));
    FDriver->Choose("PlayerGrp", 0);
    QCOMPARE(FForm->GameState().PlayerCount, 1);
    QVERIFY(!FDriver->Control("Score2Lbl")->isVisible());
}

void TstDeal::newGameMidTurnReplacesTheTableAndResetsTheLabels()
{
    FDriver->Choose("PlayerGrp", 1);
    const QList<QList<int>> sets = FDriver->Sets(false);
    // Player 1 misses, so the label names player 2; then player 2 turns one card.
    FDriver->Release(FDriver->Card(sets[0][0]));
    FDriver->Release(FDriver->Card(sets[1][0]));
    QCOMPARE(FDriver->Text("TurnLbl"), QStringLiteral("Player 2"));
    FDriver->Release(FDriver->Card(sets[2][0]));
    QCOMPARE(FForm->GameState().TurnedCount, 1);

    const int deals = FForm->Deals();
    FDriver->NewGame();
    QCOMPARE(FForm->Deals(), deals + 1);
    for (const TCard *card : FDriver->Table())
        QVERIFY(card->isVisible() && card->ShowDeck());
    const TGameState &s = FForm->GameState();
    QCOMPARE(s.TurnedCount, 0);
    QCOMPARE(s.Selected[1], nullptr);
    QCOMPARE(s.CurrentPlayer, 1);
    QCOMPARE(s.Guesses[1] + s.Guesses[2], 0);
    QCOMPARE(FDriver->Text("TurnLbl"), QStringLiteral("Player 1"));
    QCOMPARE(FDriver->Text("Score1Lbl"), QStringLiteral("0"));
    QCOMPARE(FDriver->Text("Score2Lbl"), QStringLiteral("0"));
}

void TstDeal::reactivationKeepsTheGame()
{
    FDriver->Release(FDriver->Card(3));
    const int deals = FForm->Deals();
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(FForm, &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(FForm, &activate);
    FForm->activateWindow();
    FForm->hide();
    FForm->show();
    QTest::qWait(10);
    QCOMPARE(FForm->Deals(), deals);
    QCOMPARE(FForm->GameState().TurnedCount, 1);
}

void TstDeal::dealsFreeThePreviousTable()
{
    Deal(0, 0, 20, 1);
    QCOMPARE(LiveCards(), 40);
    for (int i = 0; i < 25; ++i)
        FDriver->NewGame();
    QCOMPARE(LiveCards(), 40);
    FDriver->Sets()->setValue(3);
    QCOMPARE(LiveCards(), 6);
}

QTEST_MAIN(TstDeal)
#include "tst_deal.moc"
