// SPDX-License-Identifier: MIT
#include "cards/card.h"
#include "cards/deck.h"
#include "platform/random.h"

#include <algorithm>
#include <numeric>
#include <QPointer>
#include <QTest>

namespace {
using Identity = std::pair<int, int>;

// Builds card decks on a plain window and checks their order, visibility, position, painting and
// deletion. The cards are real child widgets of the window that init() opens, and the decks are
// destroyed before cleanup() deletes it. To compare decks, the tests turn them into lists of value
// and suit or into a line of names. Shuffling draws on the shared random generator, so a test that
// relies on a particular order seeds it first.
Identity IdentityOf(const TCard *card)
{
    return {card->Value(), static_cast<int>(card->Suit())};
}

// Keeps the deck's order: two equal lists mean the same stacking, and two lists equal after
// sorting mean the same cards.
QList<Identity> Identities(const TDeck &deck)
{
    QList<Identity> ids;
    for (const TCard *card : deck.Cards())
        ids.append(IdentityOf(card));
    return ids;
}

// A face-down card gives "?" instead of a name, so a test has to turn the cards face up before it
// can compare an order this way.
QString Names(const TDeck &deck)
{
    QStringList names;
    for (const TCard *card : deck.Cards())
        names.append(card->ShowDeck() ? QStringLiteral("?") : card->PictureName());
    return names.join(QLatin1Char(' '));
}
} // namespace

class TstDeck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void countIsForcedIntoOneToFiftyTwo_data();
    void countIsForcedIntoOneToFiftyTwo();
    void cardsComeInValueThenSuitOrder();
    void newDeckShowsOnlyItsLastCardFaceDown();
    void shuffleRestacksEveryCardFaceDownAtTheOrigin_data();
    void shuffleRestacksEveryCardFaceDownAtTheOrigin();
    void shuffleIsAFunctionOfTheSeed();
    void shuffleDrawsCardsLandingOnEvenPlacesAtTheLeftEdge_data();
    void shuffleDrawsCardsLandingOnEvenPlacesAtTheLeftEdge();
    void destroyingTheDeckDeletesItsCardsAtOnce();
    void renewedDeckIsWhatANewDeckWouldBe_data();
    void renewedDeckIsWhatANewDeckWouldBe();
    void renewingKeepsACardThatHandlesItsOwnEventUntilTheLoopRuns();

private:
    // Owned by the test object: made anew in init() and deleted in cleanup().
    QWidget *FWindow = nullptr;
};

void TstDeck::init()
{
    FWindow = new QWidget;
    FWindow->resize(784, 564);
    FWindow->show();
    // A child widget counts as visible only while its window is shown, and it paints only once
    // that window is exposed. The checks of visibility and drawing depend on both.
    QVERIFY(QTest::qWaitForWindowExposed(FWindow));
}

void TstDeck::cleanup()
{
    delete FWindow;
}

void TstDeck::countIsForcedIntoOneToFiftyTwo_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("count");
    QTest::newRow("sixty") << 60 << 52;
    QTest::newRow("full") << 52 << 52;
    QTest::newRow("six") << 6 << 6;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("negative") << -3 << 1;
}

void TstDeck::countIsForcedIntoOneToFiftyTwo()
{
    QFETCH(int, requested);
    QFETCH(int, count);
    TDeck deck(FWindow, QPoint(10, 10), requested);
    QCOMPARE(deck.Count(), count);
    QCOMPARE(deck.Cards().size(), count);
    // A new deck has its top index at 0; shuffling is what moves it to the last card.
    QCOMPARE(deck.TopIndex(), 0);
    QCOMPARE(deck.Origin(), QPoint(10, 10));
    // The single card is also the last one and so lies face down, which makes its picture name
    // STD1 rather than that of its face.
    if (count == 1)
        QCOMPARE(deck.Cards()[0]->PictureName(), QStringLiteral("STD1"));
}

void TstDeck::cardsComeInValueThenSuitOrder()
{
    TDeck six(FWindow, QPoint(10, 10), 6);
    // The last card is the only one face down in a new deck; turned up, it reads D2 instead of
    // "?".
    six.Cards().last()->SetShowDeck(false);
    QCOMPARE(Names(six), QStringLiteral("S1 D1 C1 H1 S2 D2"));

    TDeck full(FWindow, QPoint(10, 10), 52);
    QCOMPARE(IdentityOf(full.Cards()[51]), Identity(13, int(TCardSuit::Hearts)));
    // Four suits to a value: k = 5 gives value 5 / 4 + 1 = 2 and suit 5 % 4 = 1, which is the D2
    // that ends the six names above.
    for (int k = 0; k < 52; ++k)
        QCOMPARE(IdentityOf(full.Cards()[k]), Identity(k / 4 + 1, k % 4));
}

void TstDeck::newDeckShowsOnlyItsLastCardFaceDown()
{
    TDeck deck(FWindow, QPoint(30, 40), 6);
    for (int k = 0; k < deck.Count(); ++k) {
        // All cards are stacked on one point, so the last is the only one that needs to be seen.
        const bool last = k == deck.Count() - 1;
        QCOMPARE(deck.Cards()[k]->isVisible(), last);
        QCOMPARE(deck.Cards()[k]->ShowDeck(), last);
        QCOMPARE(deck.Cards()[k]->pos(), QPoint(30, 40));
        QCOMPARE(deck.Cards()[k]->parentWidget(), FWindow);
    }
}

void TstDeck::shuffleRestacksEveryCardFaceDownAtTheOrigin_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one card") << 1;
    QTest::newRow("two cards") << 2;
    QTest::newRow("six cards") << 6;
    QTest::newRow("full deck") << 52;
}

void TstDeck::shuffleRestacksEveryCardFaceDownAtTheOrigin()
{
    QFETCH(int, count);
    Platform::SeedRandom(7);
    TDeck deck(FWindow, QPoint(10, 10), count);
    // Taken before the shuffle, which reorders the deck in place.
    QList<Identity> before = Identities(deck);
    deck.Shuffle();
    QList<Identity> after = Identities(deck);
    // Sorting drops the order, so this proves that no card is lost or doubled. It does not ask for
    // a changed order, which a deck of one could not give.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    QCOMPARE(after, before);
    QCOMPARE(deck.TopIndex(), count - 1);
    for (const TCard *card : deck.Cards()) {
        QVERIFY(card->isVisible());
        QVERIFY(card->ShowDeck());
        QCOMPARE(card->pos(), QPoint(10, 10));
    }
    // The card at the highest index lies on top of the stack.
    QCOMPARE(FWindow->childAt(20, 20), deck.Cards().last());
}

void TstDeck::shuffleIsAFunctionOfTheSeed()
{
    Platform::SeedRandom(2026);
    TDeck deck(FWindow, QPoint(10, 10), 8);
    deck.Shuffle();
    // The shuffle leaves the cards face down, and their names can be read only once they are
    // turned up.
    for (TCard *card : deck.Cards())
        card->SetShowDeck(false);
    // Eight cards are values 1 and 2 in four suits. The exact order is pinned, so a change in how
    // random numbers are drawn or used shows up here.
    QCOMPARE(Names(deck), QStringLiteral("S2 H2 S1 C2 D1 H1 C1 D2"));
}

void TstDeck::shuffleDrawsCardsLandingOnEvenPlacesAtTheLeftEdge_data()
{
    QTest::addColumn<quint64>("seed");
    // One row per seed, so that a failure names the seed that caused it.
    for (quint64 seed = 1; seed <= 30; ++seed)
        QTest::addRow("seed %llu", seed) << seed;
}

void TstDeck::shuffleDrawsCardsLandingOnEvenPlacesAtTheLeftEdge()
{
    QFETCH(quint64, seed);
    constexpr int Count = 12;
    constexpr int OriginX = 100;
    // What the drawing rule says: step i swaps places i and j, moves the card now at an even
    // place i to x = 8, then draws the card at place i, which only the visible card answers.
    Platform::SeedRandom(seed);
    // Holds one swap partner per step, first step first. The loop below counts places downwards,
    // so place i = 11 reads swaps[0] and place i = 1 reads swaps[10].
    const std::vector<int> swaps = ShuffleSwaps(Count);
    QList<int> at(Count); // creation index of the card at each place
    std::iota(at.begin(), at.end(), 0);
    // Indexed by creation index and not by place, so a card's x goes with it when it is swapped.
    QList<int> x(Count, OriginX);
    QList<std::pair<int, int>> expected;
    for (int i = Count - 1; i >= 1; --i) {
        const int j = swaps[Count - 1 - i];
        std::swap(at[i], at[j]);
        if (i % 2 == 0)
            x[at[i]] = 8;
        // The card created last is the only visible one in a new deck, so a step that leaves
        // another card at place i draws nothing.
        if (at[i] == Count - 1)
            expected.append({i, x[at[i]]});
    }

    // ShuffleSwaps() has used random numbers; seeding again lets the real shuffle make the same
    // swaps as the prediction.
    Platform::SeedRandom(seed);
    TDeck deck(FWindow, QPoint(OriginX, 10), Count);
    QList<std::pair<int, int>> drawn; // place and x of each drawing while the shuffle runs
    for (TCard *card : deck.Cards())
        connect(card, &TCard::OnPaint, this, [&, card] {
            // Both values are read while the card paints, which catches its place and x in the
            // middle of the shuffle.
            drawn.append({int(deck.Cards().indexOf(card)), card->x()});
        });
    deck.Shuffle();
    QCOMPARE(drawn.mid(0, expected.size()), expected);
    // The restack that follows draws whatever is visible, back at the origin.
    for (const auto &[at, x] : drawn.mid(expected.size()))
        QCOMPARE(x, OriginX);
}

void TstDeck::destroyingTheDeckDeletesItsCardsAtOnce()
{
    auto *deck = new TDeck(FWindow, QPoint(10, 10), 5);
    deck->Shuffle();
    QList<QPointer<TCard>> cards;
    for (TCard *card : deck->Cards())
        cards.append(card);
    // No event loop runs between this and the check, so cards merely scheduled for deletion would
    // still be alive and fail it.
    delete deck;
    for (const QPointer<TCard> &card : cards)
        QVERIFY(!card);
}

void TstDeck::renewedDeckIsWhatANewDeckWouldBe_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("same size") << 20 << 20;
    QTest::newRow("grows") << 6 << 40;
    QTest::newRow("shrinks") << 40 << 6;
    QTest::newRow("to one") << 52 << 1;
    QTest::newRow("forced into 1..52") << 3 << 60;
}

void TstDeck::renewedDeckIsWhatANewDeckWouldBe()
{
    QFETCH(int, before);
    QFETCH(int, after);
    TDeck renewed(FWindow, QPoint(30, 40), before);
    renewed.Shuffle();
    // With the shuffle before it, this disturbs order, faces, visibility and top index, so the
    // comparison shows that renewing undoes them.
    renewed.Cards().first()->SetShowDeck(false);
    // These pointers turn null when their card is deleted, which lets the test count how many old
    // controls survive.
    const QList<QPointer<TCard>> old(renewed.Cards().cbegin(), renewed.Cards().cend());
    renewed.Renew(after);
    TDeck fresh(FWindow, QPoint(30, 40), after);
    QCOMPARE(renewed.Count(), fresh.Count());
    QCOMPARE(renewed.TopIndex(), 0);
    for (int k = 0; k < fresh.Count(); ++k) {
        const TCard *a = renewed.Cards()[k];
        const TCard *b = fresh.Cards()[k];
        QCOMPARE(IdentityOf(a), IdentityOf(b));
        QCOMPARE(a->isHidden(), b->isHidden());
        QCOMPARE(a->ShowDeck(), b->ShowDeck());
        QCOMPARE(a->pos(), b->pos());
    }
    // Cards it no longer needs are gone at once; the ones it keeps are the same controls.
    const auto alive =
        std::count_if(old.cbegin(), old.cend(), [](const auto &card) { return card; });
    // Going from 6 to 40 keeps the 6 there are, and going from 40 to 6 keeps just 6.
    QCOMPARE(alive, qMin<qsizetype>(before, fresh.Count()));
    // Both decks live in the same window, so any card left over from the old deck would push the
    // total above twice the count.
    QCOMPARE(static_cast<int>(FWindow->findChildren<TCard *>().size()), 2 * fresh.Count());
}

void TstDeck::renewingKeepsACardThatHandlesItsOwnEventUntilTheLoopRuns()
{
    TDeck deck(FWindow, QPoint(10, 10), 6);
    QPointer<TCard> busy = deck.Cards().last();
    QPointer<TCard> other = deck.Cards()[4];
    // Cutting six cards to two drops indexes 2 to 5. The card named as busy, index 5, is only
    // hidden for now, because deleting it inside its own event handler would return into a
    // destroyed object; index 4 goes at once.
    deck.Renew(2, busy);
    QVERIFY(!other);
    QVERIFY(busy && busy->isHidden());
    // Running the event loop carries out the postponed deletion.
    QTest::qWait(1);
    QVERIFY(!busy);
}

QTEST_MAIN(TstDeck)
#include "tst_deck.moc"
