// SPDX-License-Identifier: MIT
// Faults a player can cause around the pause and the end of a game: closing the window at the
// wrong moment, input that arrives while the game waits, and deal after deal.
#include "monkeyinput.h"
#include "testsupport.h"

#include <QAccessible>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSpinBox>

namespace {
QList<QPointer<TCard>> Watch(const QList<TCard *> &cards)
{
    return {cards.cbegin(), cards.cend()};
}

int Alive(const QList<QPointer<TCard>> &cards)
{
    return static_cast<int>(std::count_if(
        cards.cbegin(), cards.cend(), [](const QPointer<TCard> &card) { return !card.isNull(); }));
}

// Presses a control the way a screen reader does, through its accessible action.
void PressAccessibly(QWidget *control)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    QVERIFY(iface && iface->actionInterface());
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

int LiveCards(const QWidget &window)
{
    return static_cast<int>(window.findChildren<TCard *>(Qt::FindDirectChildrenOnly).size());
}

// A fresh deal: counters at zero, every card face down on the table, the labels reset.
void VerifyFreshGame(const FormDriver &driver)
{
    const TGameState &s = driver.Form.GameState();
    QCOMPARE(s.Guesses, (std::array<int, 3>{}));
    QCOMPARE(s.SetsFound, (std::array<int, 3>{}));
    QCOMPARE(s.TurnedCount, 0);
    QCOMPARE(driver.Text("Score1Lbl"), QStringLiteral("0"));
    QCOMPARE(driver.Text("TurnLbl"), QStringLiteral("Player 1"));
    for (const TCard *card : driver.Table())
        QVERIFY(card->isVisibleTo(&driver.Form) && card->ShowDeck());
}
} // namespace

class TstFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void closingTheWindowDuringAPauseEndsTheProgram_data();
    void closingTheWindowDuringAPauseEndsTheProgram();
    void endingTheProgramWhileTheGameOverBoxIsOpen_data();
    void endingTheProgramWhileTheGameOverBoxIsOpen();
    void inputGivenDuringAPauseActsAfterItOnTheTableThen_data();
    void inputGivenDuringAPauseActsAfterItOnTheTableThen();
    void dealAskedForDuringAPauseWaitsForTheTurn_data();
    void dealAskedForDuringAPauseWaitsForTheTurn();
    void workHeldByAPauseRunsInTheOrderItCame_data();
    void workHeldByAPauseRunsInTheOrderItCame();
    void gameOverMessageHoldsCallsAndBlocksTheWindowBehindIt_data();
    void gameOverMessageHoldsCallsAndBlocksTheWindowBehindIt();
    void onlyTheTableCardsLiveInTheRunningProgram();
    void manyDealsAtTheLargestTableLeaveNoOldCards_data();
    void manyDealsAtTheLargestTableLeaveNoOldCards();
    void gameOverDealInsideTheLastReleaseKeepsItsCardWhole_data();
    void gameOverDealInsideTheLastReleaseKeepsItsCardWhole();

private:
    std::optional<GameFixture> FGame;
};

void TstFaults::init()
{
    FGame.emplace(GameSetup{.RecordPauses = false});
}

void TstFaults::cleanup()
{
    FGame.reset();
}

void TstFaults::closingTheWindowDuringAPauseEndsTheProgram_data()
{
    QTest::addColumn<bool>("match");
    QTest::addColumn<bool>("throughWindowSystem");
    QTest::newRow("miss, close()") << false << false;
    QTest::newRow("match, close()") << true << false;
    QTest::newRow("miss, close request") << false << true;
    QTest::newRow("match, close request") << true << true;
}

void TstFaults::closingTheWindowDuringAPauseEndsTheProgram()
{
    // The timers' context: it dies with the function, and the timers with it, however the
    // function ends.
    const QObject scope;
    QFETCH(bool, match);
    QFETCH(bool, throughWindowSystem);
    FGame->Driver->Sets()->setValue(2); // a pause of 400 ms
    const QList<QList<int>> sets = FGame->Driver->Sets(false);
    const QList<int> turn = match ? sets[0] : QList<int>{sets[0][0], sets[1][0]};
    const QList<QPointer<TCard>> cards = Watch(FGame->Driver->Table());

    bool turnEnded = false;
    QTimer::singleShot(0, &scope, [&] {
        for (int index : turn)
            FGame->Driver->Release(FGame->Driver->Card(index));
        turnEnded = true;
    });
    QTimer::singleShot(100, &scope, [&] {
        if (throughWindowSystem)
            QWindowSystemInterface::handleCloseEvent(FGame->Form->windowHandle());
        else
            FGame->Form->close();
    });
    ApplicationRun run;
    QCOMPARE(run.Exec(), 0);
    QVERIFY(!run.TimedOut);
    QVERIFY(turnEnded);
    QVERIFY(!FGame->Form->isVisible());
    // The turn was finished on the closed window, its cards intact.
    QCOMPARE(FGame->Form->GameState().TurnedCount, 0);
    QCOMPARE(FGame->Form->GameState().Guesses[1], 1);
    QCOMPARE(Alive(cards), cards.size());
    for (int index : turn)
        QCOMPARE(FGame->Driver->Card(index)->isVisibleTo(FGame->Form.get()), !match);
}

void TstFaults::endingTheProgramWhileTheGameOverBoxIsOpen_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("window closed") << "close";
    QTest::newRow("application quits") << "quit";
    // Through the window system, as the window manager and the player's keys do.
    QTest::newRow("close request to the window") << "request";
    QTest::newRow("Ctrl+Q in the message") << "ctrl+q";
}

void TstFaults::endingTheProgramWhileTheGameOverBoxIsOpen()
{
    const QObject scope;
    QFETCH(QString, end);
    FGame->Driver->Sets()->setValue(1);
    const QList<QPointer<TCard>> cards = Watch(FGame->Driver->Table());

    const int deals = FGame->Form->Deals();
    QTimer::singleShot(0, &scope, [&] {
        FGame->Driver->Release(FGame->Driver->Card(0));
        FGame->Driver->Release(FGame->Driver->Card(1));
    });
    QString shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, FGame->Form.get(), [&] {
        QMessageBox *box = OpenMessageBox();
        if (!box)
            return;
        if (shown.isEmpty()) {
            shown = box->text();
            if (end == QLatin1String("quit"))
                QCoreApplication::quit();
            else if (end == QLatin1String("close"))
                FGame->Form->close();
            else if (end == QLatin1String("request"))
                QWindowSystemInterface::handleCloseEvent(FGame->Form->windowHandle());
            else
                MonkeyInput::QueueKey(box, Qt::Key_Q, {}, Qt::ControlModifier);
        } else {
            box->accept(); // the player answers what is left on the screen
        }
    });
    poll.start(20);
    ApplicationRun run;
    QCOMPARE(run.Exec(), 0);
    poll.stop();
    QVERIFY(!run.TimedOut);
    QCOMPARE(shown, QStringLiteral("Game over\nYou found all card sets in 1 Guesses!"));
    QVERIFY(!FGame->Form->isVisible());
    QVERIFY(!OpenMessageBox());
    // The game-over deal still ran, on the same two card controls.
    QCOMPARE(FGame->Form->Deals(), deals + 1);
    QCOMPARE(Alive(cards), 2);
    QCOMPARE(FGame->Form->GameState().CardCount, 2);
    QCOMPARE(LiveCards(*FGame->Form), 2);
}

void TstFaults::inputGivenDuringAPauseActsAfterItOnTheTableThen_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("cards"); // 0: no new deal
    QTest::newRow("New game") << "NewGameBtn" << 1 << 4;
    QTest::newRow("two players") << "PlayerGrp" << 2 << 4;
    QTest::newRow("triplets") << "CardsGrp" << 1 << 6;
    QTest::newRow("values only") << "MatchTypeGrp" << 1 << 4;
    QTest::newRow("spin box up arrow") << "PairsEdt" << 1 << 6;
    QTest::newRow("spin box typed 3") << "3" << 1 << 6;
    QTest::newRow("a card of the found set") << "found" << 1 << 0;
}

void TstFaults::inputGivenDuringAPauseActsAfterItOnTheTableThen()
{
    const QObject scope;
    QFETCH(QString, input);
    QFETCH(int, players);
    QFETCH(int, cards);
    FGame->Driver->Sets()->setValue(2); // a pause of 400 ms
    FGame->Driver->Sets()->setFocus();
    const QList<int> set = FGame->Driver->Sets(false).first();
    const QList<TCard *> table = FGame->Driver->Table();
    const int deals = FGame->Form->Deals();

    QPointF at;
    if (input == QLatin1String("found")) {
        at = FGame->Driver->Card(set[1])->geometry().center();
    } else if (input == QLatin1String("PairsEdt")) {
        QStyleOptionSpinBox option;
        option.initFrom(FGame->Driver->Sets());
        option.subControls = QStyle::SC_SpinBoxUp;
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const QRect up = FGame->Driver->Sets()->style()->subControlRect(
            QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, FGame->Driver->Sets());
        at = FGame->Driver->Sets()->mapTo(FGame->Form.get(), QPointF(up.center()));
    } else if (input.size() > 1) {
        QWidget *control = FGame->Driver->Control(input.toLatin1().constData());
        if (auto *group = qobject_cast<TRadioGroup *>(control))
            control = group->Item(1);
        at = MonkeyInput::CentreInWindow(control);
    }
    bool unchangedDuringPause = false;
    QTimer::singleShot(100, &scope, [&] {
        if (input.size() == 1) {
            MonkeyInput::QueueKey(FGame->Form.get(), Qt::Key_A, {}, Qt::ControlModifier);
            MonkeyInput::QueueKey(FGame->Form.get(), Qt::Key_3, input);
        } else {
            MonkeyInput::QueueClick(FGame->Form.get(), at);
        }
    });
    QTimer::singleShot(250, &scope, [&] {
        unchangedDuringPause =
            FGame->Form->Deals() == deals && FGame->Driver->Sets()->value() == 2 &&
            FGame->Form->GameState().PlayerCount == 1 && FGame->Form->GameState().CardsPerSet == 2;
    });
    for (int index : set)
        FGame->Driver->Release(FGame->Driver->Card(index));
    QVERIFY(unchangedDuringPause);

    if (cards == 0) {
        QTest::qWait(100);
        QCOMPARE(FGame->Form->Deals(), deals);
        QCOMPARE(FGame->Form->GameState().TurnedCount, 0);
        QCOMPARE(FGame->Form->GameState().SetsFound[1], 1);
        QCOMPARE(FGame->Driver->Text("Score1Lbl"), QStringLiteral("1 of 1"));
        return;
    }
    QTRY_COMPARE(FGame->Form->Deals(), deals + 1);
    QCOMPARE(FGame->Form->GameState().CardCount, cards);
    QCOMPARE(FGame->Form->GameState().PlayerCount, players);
    // Dealt after the turn had written its score, not under it.
    VerifyFreshGame(*FGame->Driver);
    QCOMPARE(LiveCards(*FGame->Form), cards);
}

void TstFaults::dealAskedForDuringAPauseWaitsForTheTurn_data()
{
    QTest::addColumn<QStringList>("sources"); // in the order they are worked
    QTest::addColumn<bool>("match");
    QTest::addColumn<int>("players");
    for (const char *source : {"NewGameBtn", "PlayerGrp", "CardsGrp", "MatchTypeGrp", "PairsEdt"})
        for (bool match : {false, true})
            for (int players : {1, 2})
                QTest::addRow("%s, %s, %d player%s", source, match ? "match" : "miss", players,
                              players == 2 ? "s" : "")
                    << QStringList{QString::fromLatin1(source)} << match << players;
    // Two deals in one pause: each in its turn, so the last one reads every setting.
    QTest::newRow("triplets, then New game")
        << QStringList{QStringLiteral("CardsGrp"), QStringLiteral("NewGameBtn")} << false << 1;
    QTest::newRow("New game, then triplets")
        << QStringList{QStringLiteral("NewGameBtn"), QStringLiteral("CardsGrp")} << false << 1;
}

// A deal that arrives inside the real pause the way an accessibility action or a timer does,
// not as input: the turn finishes on its own table, then the new game is dealt.
void TstFaults::dealAskedForDuringAPauseWaitsForTheTurn()
{
    QFETCH(QStringList, sources);
    QFETCH(bool, match);
    QFETCH(int, players);
    FGame->Driver->Choose("PlayerGrp", players - 1);
    FGame->Driver->Sets()->setValue(2); // a pause of 400 ms
    const QList<QList<int>> sets = FGame->Driver->Sets(false);
    const QList<int> turn = match ? sets[0] : QList<int>{sets[0][0], sets[1][0]};
    const int deals = FGame->Form->Deals();

    const QObject scope;
    QTimer::singleShot(0, &scope, [&] {
        for (int index : turn)
            FGame->Driver->Release(FGame->Driver->Card(index));
        // Behind what the pause held.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    int dealsDuringPause = -1;
    for (int i = 0; i < sources.size(); ++i)
        QTimer::singleShot(100 + 50 * i, &scope, [&, source = sources[i]] {
            if (source == QLatin1String("PairsEdt")) {
                FGame->Driver->Sets()->setValue(3);
            } else if (source == QLatin1String("NewGameBtn")) {
                FGame->Driver->NewGame();
            } else {
                const auto *group =
                    FGame->Driver->Control<TRadioGroup>(source.toLatin1().constData());
                FGame->Driver->Choose(source.toLatin1().constData(), 1 - group->ItemIndex());
            }
        });
    QTimer::singleShot(250, &scope, [&] { dealsDuringPause = FGame->Form->Deals(); });
    ApplicationRun run;
    QCOMPARE(run.Exec(), 0);
    QVERIFY(!run.TimedOut);

    QCOMPARE(dealsDuringPause, deals);
    QCOMPARE(FGame->Form->Deals(), deals + sources.size());
    VerifyFreshGame(*FGame->Driver);
    QCOMPARE(FGame->Driver->Text("Score2Lbl"), QStringLiteral("0"));
    QCOMPARE(FGame->Form->GameState().CurrentPlayer, 1);
    const int expectedPlayers =
        sources.contains(QStringLiteral("PlayerGrp")) ? 3 - players : players;
    QCOMPARE(FGame->Form->GameState().PlayerCount, expectedPlayers);
    // The table is what the settings show.
    QCOMPARE(FGame->Form->GameState().CardsPerSet,
             FGame->Driver->Control<TRadioGroup>("CardsGrp")->ItemIndex() + 2);
    QCOMPARE(FGame->Form->GameState().CardCount,
             FGame->Driver->Sets()->value() * FGame->Form->GameState().CardsPerSet);
    QCOMPARE(LiveCards(*FGame->Form), FGame->Form->GameState().CardCount);
}

void TstFaults::workHeldByAPauseRunsInTheOrderItCame_data()
{
    // What reaches the pause, in order: "press" a card over the accessibility interface, "click"
    // the same card through the window system, press its "partner", "new" game over the
    // accessibility interface.
    QTest::addColumn<QStringList>("work");
    QTest::addColumn<int>("newDeals");
    QTest::addColumn<int>("turnedAfter");
    QTest::addColumn<int>("guessesAfter");
    QTest::newRow("press") << QStringList{QStringLiteral("press")} << 0 << 1 << 1;
    QTest::newRow("press, New game")
        << QStringList{QStringLiteral("press"), QStringLiteral("new")} << 1 << 0 << 0;
    QTest::newRow("click, New game")
        << QStringList{QStringLiteral("click"), QStringLiteral("new")} << 1 << 0 << 0;
    // Meant for the table replaced by then, the press never reaches the new one.
    QTest::newRow("New game, press")
        << QStringList{QStringLiteral("new"), QStringLiteral("press")} << 1 << 0 << 0;
    // Input acts on the table as it stands when it is handled.
    QTest::newRow("New game, click")
        << QStringList{QStringLiteral("new"), QStringLiteral("click")} << 1 << 1 << 0;
    // The held pair is a turn with a pause of its own, which holds the rest again.
    QTest::newRow("press, partner")
        << QStringList{QStringLiteral("press"), QStringLiteral("partner")} << 0 << 0 << 2;
    QTest::newRow("press, partner, New game")
        << QStringList{QStringLiteral("press"), QStringLiteral("partner"), QStringLiteral("new")}
        << 1 << 0 << 0;
}

// Everything a real pause holds runs after the turn, in the order it came, in the application's
// own loop.
void TstFaults::workHeldByAPauseRunsInTheOrderItCame()
{
    QFETCH(QStringList, work);
    QFETCH(int, newDeals);
    QFETCH(int, turnedAfter);
    QFETCH(int, guessesAfter);
    FGame->Driver->Sets()->setValue(3); // a pause of 600 ms
    const QList<QList<int>> sets = FGame->Driver->Sets(false);
    const QList<int> miss{sets[0][0], sets[1][0]};
    TCard *target = FGame->Driver->Card(sets[2][0]);
    TCard *partner = FGame->Driver->Card(sets[2][1]);
    const int deals = FGame->Form->Deals();

    const QObject scope;
    bool untouchedDuringPause = false;
    QTimer::singleShot(0, &scope, [&] {
        for (int index : miss)
            FGame->Driver->Release(FGame->Driver->Card(index));
        // Behind what the pause held, and a second pause.
        QTimer::singleShot(900, &scope, [] { QCoreApplication::quit(); });
    });
    // Inside the pause; "new" acts 100 ms after it is pressed, as a pressed button does.
    for (int i = 0; i < work.size(); ++i)
        QTimer::singleShot(50 + 200 * i, &scope, [&, what = work[i]] {
            if (what == QLatin1String("press"))
                PressAccessibly(target);
            else if (what == QLatin1String("partner"))
                PressAccessibly(partner);
            else if (what == QLatin1String("click"))
                MonkeyInput::QueueClick(FGame->Form.get(), target->geometry().center());
            else
                PressAccessibly(FGame->Driver->Control("NewGameBtn"));
        });
    QTimer::singleShot(500, &scope, [&] {
        untouchedDuringPause = FGame->Form->Deals() == deals && target->ShowDeck() &&
                               FGame->Form->GameState().TurnedCount == 1;
    });
    ApplicationRun run;
    QCOMPARE(run.Exec(), 0);
    QVERIFY(!run.TimedOut);

    QVERIFY(untouchedDuringPause);
    QCOMPARE(FGame->Form->Deals(), deals + newDeals);
    QCOMPARE(FGame->Form->GameState().TurnedCount, turnedAfter);
    QCOMPARE(FGame->Form->GameState().Guesses[1], guessesAfter);
    if (guessesAfter == 2)
        QVERIFY(FGame->Form->GameState().SetsFound[1] == 1 && target->isHidden() &&
                partner->isHidden());
    else if (!newDeals)
        QVERIFY(!target->ShowDeck());
    else if (turnedAfter == 0)
        VerifyFreshGame(*FGame->Driver);
}

void TstFaults::gameOverMessageHoldsCallsAndBlocksTheWindowBehindIt_data()
{
    // What reaches the game while its message is up, in order. As calls: "new" game and "card"
    // presses over the accessibility interface, and a "triplets" choice; as input to the window
    // behind the message: a "click" on New game, and "ctrl+n".
    QTest::addColumn<QStringList>("work");
    QTest::addColumn<int>("cardsPerSet");
    QTest::addColumn<int>("newDeals"); // after the game-over deal
    QTest::newRow("New game") << QStringList{QStringLiteral("new")} << 2 << 1;
    QTest::newRow("triplets") << QStringList{QStringLiteral("triplets")} << 3 << 1;
    QTest::newRow("New game, then the cards")
        << QStringList{QStringLiteral("new"), QStringLiteral("card"), QStringLiteral("card")} << 2
        << 1;
    QTest::newRow("a click on New game behind it")
        << QStringList{QStringLiteral("click")} << 2 << 0;
    QTest::newRow("Ctrl+N behind it") << QStringList{QStringLiteral("ctrl+n")} << 2 << 0;
}

void TstFaults::gameOverMessageHoldsCallsAndBlocksTheWindowBehindIt()
{
    QFETCH(QStringList, work);
    QFETCH(int, cardsPerSet);
    QFETCH(int, newDeals);
    FGame->Driver->Sets()->setValue(1);
    const int deals = FGame->Form->Deals();

    const QObject scope;
    QTimer::singleShot(0, &scope, [&] {
        for (const TCard *card : FGame->Driver->Table())
            MonkeyInput::QueueClick(FGame->Form.get(), card->geometry().center());
    });
    QStringList texts;
    bool unchangedUnderMessage = false;
    QMessageBox *first = nullptr;
    int step = 0;
    int ticksAfter = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &scope, [&] {
        QMessageBox *box = OpenMessageBox();
        if (!box) {
            if (first && ++ticksAfter > 10)
                QCoreApplication::quit();
            return;
        }
        if (box != std::exchange(first, box))
            texts.append(box->text());
        if (step < work.size()) {
            const QString what = work[step];
            if (what == QLatin1String("new")) {
                PressAccessibly(FGame->Driver->Control("NewGameBtn"));
            } else if (what == QLatin1String("triplets")) {
                FGame->Driver->Choose("CardsGrp", 1);
            } else if (what == QLatin1String("click")) {
                MonkeyInput::QueueClick(
                    FGame->Form.get(),
                    MonkeyInput::CentreInWindow(FGame->Driver->Control("NewGameBtn")));
            } else if (what == QLatin1String("ctrl+n")) {
                // The player has brought the window behind to the front first.
                FGame->Form->activateWindow();
                MonkeyInput::QueueKey(FGame->Form.get(), Qt::Key_N, {}, Qt::ControlModifier);
            } else {
                PressAccessibly(FGame->Driver->Card(step - 1));
            }
        } else if (step > work.size() + 10) { // a pressed button acts 100 ms later
            unchangedUnderMessage = FGame->Form->Deals() == deals &&
                                    FGame->Form->GameState().Guesses[1] == 1 &&
                                    FGame->Form->GameState().TurnedCount == 1;
            box->accept();
        }
        ++step;
    });
    poll.start(20);
    ApplicationRun run;
    QCOMPARE(run.Exec(), 0);
    QVERIFY(!run.TimedOut);

    QCOMPARE(texts,
             QStringList{QStringLiteral("Game over\nYou found all card sets in 1 Guesses!")});
    QVERIFY(unchangedUnderMessage);
    // The game-over deal, then the one asked for.
    QCOMPARE(FGame->Form->Deals(), deals + 1 + newDeals);
    QCOMPARE(FGame->Form->GameState().CardsPerSet, cardsPerSet);
    VerifyFreshGame(*FGame->Driver);
}

// Counted from inside the application's loop, started as main() starts it: only the cards on the
// table exist, at start-up, after a deal asked for through the window system, and after the deal
// that follows a game's end.
void TstFaults::onlyTheTableCardsLiveInTheRunningProgram()
{
    const QObject scope;
    // Not waited for: the wait would run the deferred deletes that this test counts.
    FGame.emplace(GameSetup{.RecordPauses = false, .AwaitExposure = false});
    MessageBoxAnswerer answerer;
    QList<int> counted;
    const auto count = [&] {
        counted.append(LiveCards(*FGame->Form));
    };
    QTimer::singleShot(50, &scope, [&] {
        count();
        MonkeyInput::QueueClick(FGame->Form.get(),
                                MonkeyInput::CentreInWindow(FGame->Driver->Control("NewGameBtn")));
    });
    QTimer::singleShot(150, &scope, [&] {
        count();
        FGame->Driver->Sets()->setValue(1);
        count();
        const QList<int> set = FGame->Driver->Sets(false).first();
        for (int index : set)
            MonkeyInput::QueueClick(FGame->Form.get(),
                                    FGame->Driver->Card(index)->geometry().center());
    });
    QTimer::singleShot(400, &scope, [&] {
        count();
        QCoreApplication::quit();
    });
    ApplicationRun run;
    QCOMPARE(run.Exec(), 0);
    QVERIFY(!run.TimedOut);
    QCOMPARE(answerer.Texts.size(), 1);
    QCOMPARE(counted, (QList<int>{20, 20, 2, 2}));
}

void TstFaults::manyDealsAtTheLargestTableLeaveNoOldCards_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("New game") << "NewGameBtn";
    QTest::newRow("match type") << "MatchTypeGrp";
}

void TstFaults::manyDealsAtTheLargestTableLeaveNoOldCards()
{
    QFETCH(QString, control);
    FGame->Driver->Sets()->setValue(20);
    const QList<QPointer<TCard>> first = Watch(FGame->Driver->Table());
    for (int deal = 0; deal < 200; ++deal) {
        const int before = FGame->Form->Deals();
        if (control == QLatin1String("NewGameBtn"))
            FGame->Driver->NewGame();
        else
            FGame->Driver->Choose("MatchTypeGrp", (deal + 1) % 2);
        QCOMPARE(FGame->Form->Deals(), before + 1);
        QCoreApplication::processEvents(); // paint the new table
        QCOMPARE(LiveCards(*FGame->Form), 40);
    }
    // The table keeps its card controls from deal to deal.
    QCOMPARE(Alive(first), 40);
}

void TstFaults::gameOverDealInsideTheLastReleaseKeepsItsCardWhole_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("perSetItem");
    QTest::addColumn<int>("sets");
    QTest::newRow("one pair") << 1 << 0 << 1;
    QTest::newRow("one triplet") << 1 << 1 << 1;
    QTest::newRow("two players, two pairs") << 2 << 0 << 2;
}

void TstFaults::gameOverDealInsideTheLastReleaseKeepsItsCardWhole()
{
    QFETCH(int, players);
    QFETCH(int, perSetItem);
    QFETCH(int, sets);
    PauseRecorder pauses;
    MessageBoxAnswerer answerer;
    FGame->Driver->Choose("PlayerGrp", players - 1);
    FGame->Driver->Choose("CardsGrp", perSetItem);
    FGame->Driver->Sets()->setValue(sets);
    const QList<QList<int>> found = FGame->Driver->Sets(false);
    const QList<QPointer<TCard>> old = Watch(FGame->Driver->Table());
    QPointer<TCard> last = FGame->Driver->Card(found.last().last());
    const int deals = FGame->Form->Deals();

    // Runs after the game's own handler, inside the same release: the card must still be whole,
    // now a face-down card of the fresh table.
    bool seenInsideRelease = false;
    QObject::connect(last.data(), &TCard::OnMouseUp, FGame->Form.get(), [&](TCard *card) {
        seenInsideRelease = last && FGame->Form->Deals() == deals + 1 && card->ShowDeck() &&
                            FGame->Driver->Table().contains(card) && Alive(old) == old.size();
    });
    for (const QList<int> &set : found)
        for (int index : set) {
            MonkeyInput::QueueClick(FGame->Form.get(),
                                    FGame->Driver->Card(index)->geometry().center());
            MonkeyInput::Deliver();
        }
    QCOMPARE(answerer.Texts.size(), 1);
    QVERIFY(seenInsideRelease);
    VerifyFreshGame(*FGame->Driver);
    QCOMPARE(LiveCards(*FGame->Form), sets * (perSetItem + 2));
}

QTEST_MAIN(TstFaults)
#include "tst_faults.moc"
