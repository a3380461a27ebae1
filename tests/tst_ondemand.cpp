// SPDX-License-Identifier: MIT
// What the player asks for, in the window on the offscreen platform with input through the
// window system: the cards on view until the player presses on, the key that speaks the state,
// the help and About.
#include "game/optionsmenu.h"
#include "monkeyinput.h"
#include "platform/random.h"
#include "rules/gametexts.h"
#include "testsupport.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QMenu>
#include <QTextBlock>
#include <QTextBrowser>

namespace {
// Finds a visible top-level window by its object name. A dialog that is closed but not yet deleted
// is passed over. The result is null when none fits or when the window found is not a QDialog.
QDialog *OpenDialog(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return qobject_cast<QDialog *>(window);
    return nullptr;
}
} // namespace

class TstOnDemand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void waitEndsOnlyOnThePlayersPressAndTurnsNoCard_data();
    void waitEndsOnlyOnThePlayersPressAndTurnsNoCard();
    void waitIsSpokenWithItsKeys();
    void stateKeyAnswersOnEveryControlAndDuringAPause_data();
    void stateKeyAnswersOnEveryControlAndDuringAPause();
    void helpOpensWithF1AndFromTheMenuAndEscapeClosesIt_data();
    void helpOpensWithF1AndFromTheMenuAndEscapeClosesIt();
    void aboutGivesTheVersionTheLicenceAndTheHomePage();

private:
    // One player, two pairs of a seeded deal, the table's ring on its first card.
    void Deal();
    void Key(Qt::Key key, const QString &text = {});
    // Turns up the first card of each pair, a miss; the second release runs the turn's pause
    // or wait.
    void PlayAMiss();

    // Made anew by init for each test row and deleted by cleanup.
    TForm1 *FForm = nullptr;
    FormDriver *FDriver = nullptr;
    // One list per set with the indices of its cards, as Card takes them. Deal reads them again,
    // since they hold for one deal only.
    QList<QList<int>> FSets;
};

void TstOnDemand::init()
{
    FForm = new TForm1;
    FDriver = new FormDriver(*FForm);
    FForm->show();
    // The window must be on view and then active before the tests can rely on focus and keys.
    QVERIFY(QTest::qWaitForWindowExposed(FForm));
    FForm->activateWindow();
}

void TstOnDemand::cleanup()
{
    // The driver refers to the form, so it goes first. The exchange leaves null pointers behind.
    delete std::exchange(FDriver, nullptr);
    delete std::exchange(FForm, nullptr);
}

void TstOnDemand::Deal()
{
    // The number of sets is changed before the seeding, since that change may deal by itself and
    // use up random numbers. With the seed set directly before NewGame, the tests get the same
    // deal.
    FDriver->Sets()->setValue(2);
    Platform::SeedRandom(77);
    FDriver->NewGame();
    FSets = FDriver->Sets(false);
    // Tab from the last setting reaches the table.
    auto *matchType = FDriver->Control<TRadioGroup>("MatchTypeGrp");
    matchType->Item(matchType->ItemIndex())->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Tab);
}

// Queues one key, delivers it and runs the events it caused. It works from a timer inside a wait
// as well as outside one.
void TstOnDemand::Key(Qt::Key key, const QString &text)
{
    MonkeyInput::QueueKey(FForm, key, text);
    MonkeyInput::Deliver();
    QCoreApplication::processEvents();
}

// The second release returns once the turn's pause or wait is over, so a test that acts in between
// must start its timer before calling this.
void TstOnDemand::PlayAMiss()
{
    FDriver->Release(FDriver->Card(FSets[0][0]));
    FDriver->Release(FDriver->Card(FSets[1][0]));
}

void TstOnDemand::waitEndsOnlyOnThePlayersPressAndTurnsNoCard_data()
{
    QTest::addColumn<QString>("press");
    QTest::newRow("a click on a face-down card") << "click";
    QTest::newRow("Space on the ring card") << "Space";
    QTest::newRow("Enter on the ring card") << "Enter";
}

void TstOnDemand::waitEndsOnlyOnThePlayersPressAndTurnsNoCard()
{
    QFETCH(QString, press);
    FindAction(FForm->findChild<TOptionsMenu *>()->Menu(), QStringLiteral("Until I press"))
        ->trigger();
    Deal();
    // The partner of the first card turned up, still face down during the wait. If the press
    // counted as a choice, this card would turn.
    const int other = FSets[0][1];
    // The context of the timers: when the test returns early, they go with it and cannot touch
    // locals that no longer exist.
    const QObject scope;
    bool waiting = false;
    // Held during the wait, and replayed after it in order: the ring moves one card on.
    QTimer::singleShot(100, &scope, [&] { MonkeyInput::QueueKey(FForm, Qt::Key_Right); });
    // Longer than the longest measured view of four cards.
    QTimer::singleShot(1800, &scope, [&] {
        // Noted here and verified after the turn, as a failed check inside the lambda would leave
        // the lambda alone.
        waiting = FForm->Game().State() == TMatchGame::TState::Showing;
        if (press == u"click")
            MonkeyInput::QueueClick(FForm, MonkeyInput::CentreInWindow(FDriver->Card(other)));
        else if (press == u"Space")
            MonkeyInput::QueueKey(FForm, Qt::Key_Space, QStringLiteral(" "));
        else
            MonkeyInput::QueueKey(FForm, Qt::Key_Return, QStringLiteral("\r"));
    });
    QElapsedTimer clock;
    clock.start();
    PlayAMiss();
    QVERIFY2(waiting, "the turn did not wait for the press");
    // PlayAMiss must not come back before the press, which is sent at 1800 ms.
    QVERIFY2(clock.elapsed() >= 1800, qPrintable(QString::number(clock.elapsed())));
    // The miss has turned back and the press turned nothing.
    QTest::qWait(100);
    QCOMPARE(FForm->Game().State(), TMatchGame::TState::Choosing);
    // One guess: the miss counted, and the press added nothing to it.
    QCOMPARE(FForm->Game().Guesses(1), 1);
    for (const TSlot &slot : FForm->Game().Table())
        QCOMPARE(slot.Place, TPlace::Down);
    QCOMPARE(FForm->GameState().TurnedCount, 0);
    // The held arrow was replayed: the ring is on the second card.
    QVERIFY(FDriver->Card(1)->hasFocus());
}

void TstOnDemand::waitIsSpokenWithItsKeys()
{
    FindAction(FForm->findChild<TOptionsMenu *>()->Menu(), QStringLiteral("Until I press"))
        ->trigger();
    Deal();
    const QObject scope;
    QString spoken;
    // The text is taken before Space ends the wait, as going on may speak something new.
    QTimer::singleShot(100, &scope, [&] {
        spoken = LastSpoken(FForm);
        Key(Qt::Key_Space, QStringLiteral(" "));
    });
    PlayAMiss();
    // The card named is the second one released, the one that completed the miss.
    QCOMPARE(spoken, GameTexts::FaceName(FForm->Game().Table()[FSets[1][0]].Card) +
                         QStringLiteral(". Press Space or Enter, or click, to go on"));
}

void TstOnDemand::stateKeyAnswersOnEveryControlAndDuringAPause_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("inPause");
    QTest::newRow("the table") << "table" << false;
    QTest::newRow("New game") << "NewGameBtn" << false;
    QTest::newRow("the players") << "PlayerGrp" << false;
    QTest::newRow("the sets box") << "PairsEdt" << false;
    QTest::newRow("the credits line") << "StaticText1" << false;
    QTest::newRow("the cards per set") << "CardsGrp" << false;
    QTest::newRow("the match type") << "MatchTypeGrp" << false;
    QTest::newRow("the table, during a turn's pause") << "table" << true;
}

void TstOnDemand::stateKeyAnswersOnEveryControlAndDuringAPause()
{
    QFETCH(QString, focus);
    QFETCH(bool, inPause);
    Deal();
    if (focus != u"table") {
        QWidget *control = FDriver->Control(focus.toLatin1().constData());
        // A radio group is focused through its chosen button, not as a whole.
        if (auto *group = qobject_cast<TRadioGroup *>(control))
            control = group->Item(group->ItemIndex());
        control->setFocus(Qt::TabFocusReason);
    }
    // Kept to show that the key leaves the focus where it was.
    const QWidget *focused = QApplication::focusWidget();
    const QObject scope;
    QString before;
    QString heard;
    QString expected;
    QString texts;
    // What the key must not change, in one string: the turn, the first score and the number of
    // cards turned up.
    const auto shown = [this] {
        return FDriver->Text("TurnLbl") + u'|' + FDriver->Text("Score1Lbl") + u'|' +
               QString::number(FForm->GameState().TurnedCount);
    };
    // The expected text is built just before the key, because the state inside a pause is not the
    // one before or after it. A failed comparison in here ends the lambda, and the test goes on to
    // its own checks.
    const auto ask = [&] {
        expected = GameTexts::StateAnnouncement(FForm->Game());
        texts = shown();
        before = LastSpoken(FForm);
        MonkeyInput::QueueKey(FForm, Qt::Key_F2);
        MonkeyInput::Deliver();
        QCoreApplication::processEvents();
        heard = LastSpoken(FForm);
        QCOMPARE(shown(), texts);
    };
    if (inPause) {
        // Started first, since PlayAMiss does not return until the pause has ended.
        QTimer::singleShot(100, &scope, ask);
        PlayAMiss();
    } else {
        ask();
    }
    // If the state text had already been the last one spoken, hearing it after the key would prove
    // nothing.
    QVERIFY(before != expected);
    QCOMPARE(heard, expected);
    QCOMPARE(QApplication::focusWidget(), focused);
}

void TstOnDemand::helpOpensWithF1AndFromTheMenuAndEscapeClosesIt_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("F1") << false;
    QTest::newRow("the options menu") << true;
}

void TstOnDemand::helpOpensWithF1AndFromTheMenuAndEscapeClosesIt()
{
    QFETCH(bool, fromMenu);
    Deal();
    if (fromMenu)
        FindAction(FForm->findChild<TOptionsMenu *>()->Menu(), QStringLiteral("Help"))->trigger();
    else
        Key(Qt::Key_F1);
    QDialog *help = nullptr;
    // QTRY_VERIFY repeats the assignment while it runs the event loop, so help is set once the
    // dialog shows.
    QTRY_VERIFY((help = OpenDialog("HelpDialog")));
    auto *text = help->findChild<QTextBrowser *>();
    QVERIFY(text);
    QTRY_COMPARE(QApplication::focusWidget(), text);
    // A block for each paragraph, so the reader goes paragraph by paragraph.
    QStringList blocks;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
        blocks << block.text();
    QCOMPARE(blocks, GameTexts::HelpParagraphs());
    // Sent to the dialog's window and not to the text, so it is passed on to the focused widget as
    // a real key is.
    QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
    // Searched for afresh, since the closed dialog may have been deleted and help would then point
    // nowhere.
    QTRY_VERIFY(!OpenDialog("HelpDialog"));
}

void TstOnDemand::aboutGivesTheVersionTheLicenceAndTheHomePage()
{
    FindAction(FForm->findChild<TOptionsMenu *>()->Menu(), QStringLiteral("About Matchora"))
        ->trigger();
    QDialog *about = nullptr;
    QTRY_VERIFY((about = OpenDialog("AboutBox")));
    // The text is read through QMessageBox, so About has to stay a box of that class for this
    // test.
    const QString text = qobject_cast<QMessageBox *>(about)->text();
    // The macro must be a string literal, since the compiler joins it to the name before it.
    QVERIFY2(text.contains(QStringLiteral("Matchora " MATCHORA_TEST_VERSION)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("MIT licence")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral(MATCHORA_TEST_HOME_URL)), qPrintable(text));
    // Closed before cleanup deletes the form.
    about->close();
}

QTEST_MAIN(TstOnDemand)
#include "tst_ondemand.moc"
