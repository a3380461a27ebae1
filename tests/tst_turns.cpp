// SPDX-License-Identifier: MIT
#include "monkeyinput.h"
#include "platform/random.h"
#include "testsupport.h"

#include <QPointer>
#include <QScreen>

Q_DECLARE_METATYPE(TCardSuit)

namespace {
// The labels on view too narrow for their text, with the width each has and needs. A wrapping
// label keeps its width and wraps within it.
QStringList CutOffLabels(const QWidget &form)
{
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

class TstTurns : public QObject
{
    Q_OBJECT

private slots:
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
    void Deal(int players, int cardsItem, int matchItem, int sets);
    void Turn(const QList<int> &indices);
    void SetCard(int index, int value, TCardSuit suit);

    TForm1 *FForm = nullptr;
    FormDriver *FDriver = nullptr;
    PauseRecorder *FPauses = nullptr;
    MessageBoxAnswerer *FAnswerer = nullptr;
};

void TstTurns::init()
{
    FPauses = new PauseRecorder;
    FAnswerer = new MessageBoxAnswerer;
    FForm = new TForm1;
    FDriver = new FormDriver(*FForm);
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm));
}

void TstTurns::cleanup()
{
    delete FDriver;
    delete FForm;
    delete FAnswerer;
    delete FPauses;
}

void TstTurns::Deal(int players, int cardsItem, int matchItem, int sets)
{
    FDriver->Choose("PlayerGrp", players - 1);
    FDriver->Choose("CardsGrp", cardsItem);
    FDriver->Choose("MatchTypeGrp", matchItem);
    FDriver->Sets()->setValue(sets);
    Platform::SeedRandom(4242);
    FDriver->NewGame();
}

void TstTurns::Turn(const QList<int> &indices)
{
    for (int index : indices)
        FDriver->Release(FDriver->Card(index));
}

void TstTurns::SetCard(int index, int value, TCardSuit suit)
{
    FDriver->SetCard(index, value, suit);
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
    FDriver->Release(FDriver->Card(0), button);
    QVERIFY(FDriver->Card(0)->ShowDeck());
    QCOMPARE(FForm->GameState().TurnedCount, 0);
    FDriver->Release(FDriver->Card(1));
    FDriver->Release(FDriver->Card(2), button);
    QVERIFY(FDriver->Card(2)->ShowDeck());
    QCOMPARE(FForm->GameState().TurnedCount, 1);
    QCOMPARE(FForm->GameState().Guesses[1], 0);
}

void TstTurns::cardAlreadyUpCannotCountTwice()
{
    FDriver->Release(FDriver->Card(4));
    FDriver->Release(FDriver->Card(4));
    QCOMPARE(FForm->GameState().TurnedCount, 1);
    QCOMPARE(FForm->GameState().Guesses[1], 0);
    QVERIFY(FPauses->Requested.isEmpty());
}

void TstTurns::pairMatchFollowsTheMatchType_data()
{
    QTest::addColumn<int>("matchItem");
    QTest::addColumn<int>("secondValue");
    QTest::addColumn<TCardSuit>("secondSuit");
    QTest::addColumn<bool>("match");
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
    Deal(1, 0, matchItem, 10);
    SetCard(0, 7, TCardSuit::Hearts);
    SetCard(1, secondValue, secondSuit);
    Turn({0, 1});
    const TGameState &s = FForm->GameState();
    QCOMPARE(s.Guesses[1], 1);
    QCOMPARE(s.SetsFound[1], match ? 1 : 0);
    QCOMPARE(FDriver->Text("Score1Lbl"),
             match ? QStringLiteral("1 of 1") : QStringLiteral("0 of 1"));
    QCOMPARE(FDriver->Text("TurnLbl"), QStringLiteral("Player 1"));
    for (int i : {0, 1}) {
        QCOMPARE(FDriver->Card(i)->isVisible(), !match);
        QCOMPARE(FDriver->Card(i)->ShowDeck(), !match);
    }
    QCOMPARE(s.TurnedCount, 0);
    QCOMPARE(s.Selected[1], nullptr);
}

void TstTurns::tripletNeedsAllThreeCards_data()
{
    QTest::addColumn<int>("odd"); // the card of the three that differs, or -1
    QTest::addColumn<bool>("match");
    QTest::newRow("all three agree") << -1 << true;
    QTest::newRow("first differs") << 0 << false;
    QTest::newRow("second differs") << 1 << false;
    QTest::newRow("third differs") << 2 << false;
}

void TstTurns::tripletNeedsAllThreeCards()
{
    QFETCH(int, odd);
    QFETCH(bool, match);
    Deal(1, 1, 0, 13);
    for (int i = 0; i < 3; ++i)
        SetCard(i, i == odd ? 5 : 9, TCardSuit::Clubs);
    Turn({0, 1});
    QCOMPARE(FForm->GameState().TurnedCount, 2);
    QCOMPARE(FForm->GameState().Guesses[1], 0);
    QVERIFY(!FDriver->Card(0)->ShowDeck() && !FDriver->Card(1)->ShowDeck());
    QVERIFY(FPauses->Requested.isEmpty());
    Turn({2});
    QCOMPARE(FForm->GameState().Guesses[1], 1);
    QCOMPARE(FForm->GameState().SetsFound[1], match ? 1 : 0);
    QCOMPARE(FPauses->Requested.size(), 1);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(FDriver->Card(i)->isVisible(), !match);
}

void TstTurns::pauseLastsOneTenthSecondPerCard_data()
{
    QTest::addColumn<int>("cardsItem");
    QTest::addColumn<int>("sets");
    QTest::addColumn<int>("milliseconds");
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
    Deal(1, cardsItem, 0, sets);
    const QList<QList<int>> found = FDriver->Sets(false);
    QList<int> miss = found[0].mid(1);
    miss.append(found[1][0]);
    Turn(miss);     // a miss
    Turn(found[0]); // a match
    QCOMPARE(FPauses->Requested, (QList<int>{milliseconds, milliseconds}));
}

void TstTurns::twoPlayersPassTheTurnOnAMissAndKeepItOnAMatch()
{
    Deal(2, 0, 0, 10);
    const QList<QList<int>> sets = FDriver->Sets(false);
    Turn({sets[0][0], sets[1][0]});
    QCOMPARE(FDriver->Text("TurnLbl"), QStringLiteral("Player 2"));
    QCOMPARE(FDriver->Text("Score1Lbl"), QStringLiteral("0 of 1"));
    QCOMPARE(FDriver->Text("Score2Lbl"), QStringLiteral("0"));
    Turn(sets[2]);
    QCOMPARE(FDriver->Text("TurnLbl"), QStringLiteral("Player 2 plays again"));
    QCOMPARE(FDriver->Text("Score2Lbl"), QStringLiteral("1 of 1"));
    QCOMPARE(FDriver->Text("Score1Lbl"), QStringLiteral("0 of 1"));
    Turn({sets[0][0], sets[1][0]});
    QCOMPARE(FDriver->Text("TurnLbl"), QStringLiteral("Player 1"));
    QCOMPARE(FDriver->Text("Score2Lbl"), QStringLiteral("1 of 2"));
    const TGameState &s = FForm->GameState();
    QCOMPARE(s.Guesses, (std::array<int, 3>{0, 1, 2}));
    QCOMPARE(s.SetsFound, (std::array<int, 3>{0, 0, 1}));
}

void TstTurns::onePlayerGameEndsWithTheGuessCountAndANewDeal()
{
    Deal(1, 0, 0, 10);
    const QList<QList<int>> sets = FDriver->Sets(false);
    QString scoreAtGameOver;
    FAnswerer->BeforeClose = [&] {
        scoreAtGameOver = FDriver->Text("Score1Lbl");
    };
    for (int i = 0; i < 5; ++i)
        Turn({sets[i][0], sets[i + 1][0]});
    const int deals = FForm->Deals();
    for (const QList<int> &set : sets)
        Turn(set);

    QCOMPARE(FAnswerer->Texts,
             QStringList{QStringLiteral("Game over\nYou found all card sets in 15 Guesses!")});
    QCOMPARE(scoreAtGameOver, QStringLiteral("10 of 15"));
    // The last set's pause is skipped: the new game is on the table at once.
    QCOMPARE(FPauses->Requested.size(), 14);
    QCOMPARE(FForm->Deals(), deals + 1);
    const TGameState &s = FForm->GameState();
    QCOMPARE(s.CardCount, 20);
    QCOMPARE(s.Guesses[1], 0);
    QCOMPARE(s.SetsFound[1], 0);
    QCOMPARE(s.TurnedCount, 0);
    for (const TCard *card : FDriver->Table())
        QVERIFY(card->isVisible() && card->ShowDeck());
    QCOMPARE(FDriver->Text("Score1Lbl"), QStringLiteral("0"));
    QCOMPARE(FDriver->Text("TurnLbl"), QStringLiteral("Player 1"));
}

void TstTurns::twoPlayerGameNamesTheWinner_data()
{
    QTest::addColumn<int>("firstSets");
    QTest::addColumn<QString>("result");
    QTest::newRow("6 to 4") << 6 << "Winner is Player 1";
    QTest::newRow("4 to 6") << 4 << "Winner is Player 2";
    QTest::newRow("5 to 5") << 5 << "Tie score - no winner!";
}

void TstTurns::twoPlayerGameNamesTheWinner()
{
    QFETCH(int, firstSets);
    QFETCH(QString, result);
    Deal(2, 0, 1, 10);
    const QList<QList<int>> sets = FDriver->Sets(true);
    QCOMPARE(sets.size(), 10);
    QStringList cutAtGameOver{QStringLiteral("not seen")};
    FAnswerer->BeforeClose = [&] {
        cutAtGameOver = CutOffLabels(*FForm);
    };
    for (int i = 0; i < firstSets; ++i)
        Turn(sets[i]);
    QCOMPARE(FDriver->Text("TurnLbl"), QStringLiteral("Player 1 plays again"));
    QVERIFY2(CutOffLabels(*FForm).isEmpty(), qPrintable(CutOffLabels(*FForm).join(u';')));
    // A miss hands the rest of the table to player 2.
    Turn({sets[firstSets][0], sets[firstSets + 1][0]});
    QCOMPARE(FDriver->Text("TurnLbl"), QStringLiteral("Player 2"));
    for (int i = firstSets; i < 10; ++i)
        Turn(sets[i]);
    QCOMPARE(FAnswerer->Texts, QStringList{QStringLiteral("Game over\n") + result});
    QVERIFY2(cutAtGameOver.isEmpty(), qPrintable(cutAtGameOver.join(u';')));
    QCOMPARE(FDriver->Text("TurnLbl"), QStringLiteral("Player 1"));
    QCOMPARE(FDriver->Text("Score1Lbl"), QStringLiteral("0"));
    QCOMPARE(FDriver->Text("Score2Lbl"), QStringLiteral("0"));
    QVERIFY(FDriver->Control("Score2Lbl")->isVisible());
}

void TstTurns::realPauseKeepsPaintingAndHoldsInputUntilItEnds()
{
    // The timers' context: it dies with the function, and the timers with it, however the
    // function ends.
    const QObject scope;
    delete FPauses; // the real pause
    FPauses = nullptr;
    Deal(1, 0, 0, 2); // 4 cards: a pause of 400 ms
    const QList<QList<int>> sets = FDriver->Sets(false);
    TCard *first = FDriver->Card(sets[0][0]);
    TCard *second = FDriver->Card(sets[1][0]);
    TCard *during = FDriver->Card(sets[1][1]);

    bool facesShown = false;
    bool heldDuringPause = false;
    QTimer::singleShot(100, &scope, [&] {
        const QImage shot = FForm->screen()->grabWindow(FForm->winId()).toImage();
        facesShown = shot.copy(second->geometry()).convertToFormat(QImage::Format_RGB32) ==
                     CardPictures::Load(second->PictureName(), false);
        // A click that arrives through the window system while the pause runs.
        MonkeyInput::QueueClick(FForm, during->geometry().center());
    });
    QTimer::singleShot(250, &scope, [&] { heldDuringPause = during->ShowDeck(); });

    QElapsedTimer clock;
    clock.start();
    Turn({sets[0][0], sets[1][0]});
    QVERIFY(clock.elapsed() >= 390);
    QVERIFY(facesShown);
    QVERIFY(heldDuringPause);
    QVERIFY(first->ShowDeck() && second->ShowDeck());
    // Afterwards the held click turns its card, against the table as it now stands.
    QTRY_VERIFY(!during->ShowDeck());
    QCOMPARE(FForm->GameState().TurnedCount, 1);
}

namespace {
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
    delete FPauses; // the real pause
    FPauses = nullptr;
    Deal(players, cardsItem, 0, 2);
    const int pause = FForm->PauseMilliseconds();
    const QList<QList<int>> sets = FDriver->Sets(false);
    QList<int> turn = sets[0];
    if (!found)
        turn.last() = sets[1][0];
    QList<TCard *> cards;
    for (int index : turn)
        cards.append(FDriver->Card(index));

    QStringList early{QStringLiteral("not seen")}, late{QStringLiteral("not seen")};
    QImage after;
    QTimer::singleShot(0, &scope, [&] {
        for (const TCard *card : std::as_const(cards))
            MonkeyInput::QueueClick(FForm, card->geometry().center());
    });
    // The pause begins once the last card of the turn is up.
    QTimer watch;
    QElapsedTimer sinceLastUp;
    connect(&watch, &QTimer::timeout, FForm, [&] {
        if (!sinceLastUp.isValid() && !cards.last()->ShowDeck()) {
            sinceLastUp.start();
            QTimer::singleShot(pause * 3 / 10, &scope,
                               [&] { early = NotShowing(Screen(FForm), cards); });
            QTimer::singleShot(pause * 8 / 10, &scope,
                               [&] { late = NotShowing(Screen(FForm), cards); });
        }
        if (sinceLastUp.isValid() && FForm->GameState().Guesses[1] == 1 &&
            sinceLastUp.elapsed() > pause + 50) {
            after = Screen(FForm);
            QCoreApplication::quit();
        }
    });
    watch.start(5);
    ApplicationRun run;
    QCOMPARE(run.Exec(), 0);
    QVERIFY(!run.TimedOut);

    QCOMPARE(early, QStringList{});
    QCOMPARE(late, QStringList{});
    if (found)
        QVERIFY2(ShowsBareTable(after, cards), "the found set is still on the table");
    else
        QCOMPARE(NotShowing(after, cards, CardPictures::BackName(TDecks::Standard1)),
                 QStringList{});
    QCOMPARE(FDriver->Text("Score1Lbl"),
             found ? QStringLiteral("1 of 1") : QStringLiteral("0 of 1"));
    const QString turnLabel = players == 1 ? QStringLiteral("Player 1")
                              : found      ? QStringLiteral("Player 1 plays again")
                                           : QStringLiteral("Player 2");
    QCOMPARE(FDriver->Text("TurnLbl"), turnLabel);
}

QTEST_MAIN(TstTurns)
#include "tst_turns.moc"
