// SPDX-License-Identifier: MIT
// A random player works the real window for thousands of actions and checks, after every one,
// that the game is whole. Card releases go through the window system at a card's grid slot, so
// they are hit-tested as a real player's are: a hidden card gets nothing, the table behind it
// does. The actions are a function of the seed alone, so a seed and a step count replay a run.
// MONKEY_STEPS sets the actions per seed, MONKEY_SEED runs that one seed. With the computer on,
// the monkey chooses it from the options menu now and then, since a choice of one player ends it.
#include "cards/tablegrid.h"
#include "game/optionsmenu.h"
#include "monkeyinput.h"
#include "platform/random.h"
#include "platform/spinedit.h"
#include "testsupport.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <random>

namespace {
// The number of actions per seed when MONKEY_STEPS is unset or not a number.
constexpr int DefaultSteps = 1000;
// A failed run prints its last 400 actions: after 701 actions these are numbers 301 to 700.
constexpr int ShownActions = 400;

// An unset variable and one that does not parse as an integer both give the fallback. A set "0" is
// a number, so MONKEY_STEPS=0 runs no action at all.
int EnvironmentNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// The slot's top left corner in the window's coordinates. ReleaseCard aims from it and CheckTable
// holds the position of a visible card to it, so both agree on where a card lies.
QPoint Slot(int index)
{
    const auto [x, y] = TableGrid::SlotTopLeft(index);
    return {x, y};
}

// What a player could have changed: the moments a setting or the game itself moved on.
struct Changes
{
    int Settings = 0;
    int Deals = 0;
};

// Run repeats one cycle: take a Snapshot, do one random action, let queued events run, compare the
// new state with the snapshot. An action may start a turn whose pause calls ActDuringPause, so
// that code runs nested inside Act. Requests that may rightly bring a deal raise FSettingChanges,
// and Check treats a deal with neither such a request nor a finished game as a lost game.
class Monkey
{
public:
    // Changes counted in here do not matter to Run, which takes its own base count before an
    // action. Two generators get the seed: FRandom draws the actions, the platform's one is for
    // the game's side, and both must start alike for a replay. The constructor ends with a settled
    // table and one game counted.
    Monkey(TForm1 &form, quint32 seed, const QString &computer = {})
        : FForm(form), FDriver(form), FRandom(seed), FSpin(FDriver.Sets()), FComputer(computer)
    {
        for (const char *group : {"PlayerGrp", "CardsGrp", "MatchTypeGrp"})
            QObject::connect(FDriver.Control<TRadioGroup>(group), &TRadioGroup::Click,
                             [this] { ++FSettingChanges; });
        // The handler compares with the last value it knows, so a signal that repeats that value
        // counts as no change.
        QObject::connect(FSpin, &QSpinBox::valueChanged, [this](int value) {
            if (value != FSpinValue)
                ++FSettingChanges;
            FSpinValue = value;
        });
        QObject::connect(FDriver.Control<QPushButton>("NewGameBtn"), &QPushButton::clicked,
                         [this] { ++FSettingChanges; });
        FSpinValue = FSpin->value();
        Platform::SeedRandom(seed);
        ChooseComputer();
        FDriver.NewGame();
        // Settled before the value is read again, so FSpinValue starts from what the box holds
        // after the deal.
        Settle();
        FSpinValue = FSpin->value();
        StartGame();
    }

    // Runs the actions; returns the first broken rule, or an empty string.
    QString Run(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            const Snapshot before = Take();
            const int settings = FSettingChanges;
            // A change of the cards per set clamps the value with the box's signals blocked.
            FSpinValue = FSpin->value();
            const qsizetype overs = FAnswerer.Texts.size();
            Actions.append(Act() + std::exchange(FDuringPause, {}));
            Settle();
            // The form's deal counter tells a new deal even when the new table has the same size
            // as the old one.
            const bool dealt = FForm.Deals() != before.Deals;
            // An answered message box adds a text, and one more of them after the action is read
            // as the end of a game.
            const bool gameOver = FAnswerer.Texts.size() != overs;
            // This comes before Check, so that cards gone from the old table and its last match
            // are not held against the new one.
            if (dealt)
                StartGame();
            QString fault = Check(before, dealt, FSettingChanges != settings || gameOver);
            // The snapshot's count is used, since by now the form may already hold the next game's
            // cards.
            if (gameOver)
                LargestWon = std::max(LargestWon, before.Cards);
            if (fault.isEmpty() && gameOver && !dealt)
                fault = QStringLiteral("the game ended but no new game was dealt");
            if (!fault.isEmpty())
                return QStringLiteral("after action %1: %2").arg(step).arg(fault);
        }
        return {};
    }

    // One text per action, in order. Its size is the step count that replays the run up to the
    // last action.
    QStringList Actions;
    int LargestWon = 0;
    int ActsDuringPause = 0;
    int GamesOver() const { return static_cast<int>(FAnswerer.Texts.size()); }
    // Counts the opening game and then one for each action that dealt, even if that action dealt
    // twice.
    int Deals() const { return FGames; }

private:
    struct Snapshot
    {
        int Deals = 0;
        int Cards = 0;
        // Indices 1 and 2 are the players. Index 0 belongs to no player, yet a new deal must leave
        // it at zero too, as Check compares the whole array.
        std::array<int, 3> Guesses{};
        std::array<int, 3> SetsFound{};
        int Player = 0;
    };

    // The braces fill Snapshot by position, so this order must follow the order of its fields.
    Snapshot Take() const
    {
        const TGameState &s = FForm.GameState();
        return {FForm.Deals(), s.CardCount, s.Guesses, s.SetsFound, s.CurrentPlayer};
    }

    // Draws from 0 to bound - 1, so bound must be at least 1. A draw moves the generator on:
    // adding, dropping or reordering one changes the later actions of a seed. How the distribution
    // maps the generator's numbers is up to the standard library, so a replay needs the same one.
    int Pick(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(FRandom); }

    // Lets the window paint and take whatever input is queued, as the event loop would.
    void Settle() { QCoreApplication::processEvents(); }

    // FGone holds addresses, and a new card may get the address of a deleted one. Without the
    // clear it would be reported as a card that came back.
    void StartGame()
    {
        ++FGames;
        FLastMatched = false;
        FGone.clear();
    }

    // The player takes turns at times, with few other actions, so games get to their end; and
    // at other times fiddles with the settings.
    QString Act()
    {
        // A playing spell lasts 400 actions on average and a fiddling one 100. FPlaying starts
        // false, so a run begins with fiddling.
        if (Pick(FPlaying ? 400 : 100) == 0)
            FPlaying = !FPlaying;
        // Out of 100 while playing: 95 releases, 3 reactivations and 2 Returns in the spin box.
        // While fiddling: 60 releases, 4 new games, 8 settings, 22 spin box actions, 3 choices of
        // the computer and 3 reactivations. With no computer to choose, its 3 go to Reactivate.
        const int kind = Pick(100);
        if (FPlaying) {
            if (kind < 95)
                return ReleaseCard();
            return kind < 98 ? Reactivate() : QStringLiteral("spin Return") + PressReturn();
        }
        if (kind < 60)
            return ReleaseCard();
        if (kind < 64) {
            FDriver.NewGame();
            return QStringLiteral("New game");
        }
        if (kind < 72) {
            static const char *const groups[] = {"PlayerGrp", "CardsGrp", "MatchTypeGrp"};
            const char *group = groups[Pick(3)];
            // The item drawn may be the one already chosen.
            const int item = Pick(2);
            FDriver.Choose(group, item);
            return QStringLiteral("%1 item %2").arg(QLatin1String(group)).arg(item);
        }
        if (kind < 94)
            return WorkSpinBox();
        if (kind < 97 && !FComputer.isEmpty())
            return ChooseComputer();
        return Reactivate();
    }

    // The computer's entry of the options menu, when this monkey plays against it.
    QString ChooseComputer()
    {
        // Does nothing for a monkey that plays against a person, so the constructor can call it in
        // both cases.
        if (FComputer.isEmpty())
            return {};
        // A new game when player 2 was a person.
        if (!FForm.Kept().Options().Computer)
            ++FSettingChanges;
        // Triggers the entry directly, with no menu on the screen. The option was read before
        // this, since the trigger may set it.
        FindAction(FForm.findChild<TOptionsMenu *>()->Menu(), FComputer)->trigger();
        return QStringLiteral("menu: ") + FComputer;
    }

    // Whether player 2 is the computer in the game on the table.
    bool ComputerPlays() const
    {
        // The option is not enough by itself: the game on the table must also have two players.
        return FForm.Kept().Options().Computer && FForm.GameState().PlayerCount == 2;
    }

    // Runs inside a pause. At times the player clicks, which waits for the turn to end; at times
    // something that is not input, as an accessibility action, asks for a deal or a setting.
public:
    // Draws 4 to 9 do nothing, so about six pauses in ten pass undisturbed. The draws come from
    // the same generator as the actions, which makes what happens in a pause part of the replay. A
    // deal or setting asked for here raises FSettingChanges through the connected signals, so
    // Check accepts it in the action under way.
    void ActDuringPause()
    {
        const int kind = Pick(10);
        QString what;
        if (kind == 0) {
            const int index = Pick(FForm.GameState().CardCount);
            const QPoint at = Slot(index) + QPoint(Pick(TCard::CardWidth), Pick(TCard::CardHeight));
            // Queued but not delivered here, unlike in ReleaseCard. The count lets
            // CheckComputersTurns allow for a turn that this click may complete later.
            MonkeyInput::QueueClick(&FForm, at);
            ++FClicksInPauses;
            what = QStringLiteral("click queued at %1,%2").arg(at.x()).arg(at.y());
        } else if (kind == 1) {
            FDriver.NewGame();
            what = QStringLiteral("New game");
        } else if (kind == 2) {
            static const char *const groups[] = {"PlayerGrp", "CardsGrp", "MatchTypeGrp"};
            const char *group = groups[Pick(3)];
            const int item = Pick(2);
            FDriver.Choose(group, item);
            what = QStringLiteral("%1 item %2").arg(QLatin1String(group)).arg(item);
        } else if (kind == 3) {
            // With a maximum of 20, Pick gives 0 to 19 and the box gets 1 to 20.
            const int sets = 1 + Pick(FSpin->maximum());
            FSpin->setValue(sets);
            what = QStringLiteral("spin box set to %1").arg(sets);
        }
        if (!what.isEmpty()) {
            // Appended, since one action can have several pauses. Run moves the text to the
            // action's line.
            FDuringPause += QStringLiteral("; during the pause: ") + what;
            ++ActsDuringPause;
        }
    }

private:
    // Returns an empty string, so that callers can add the call to the text of their action.
    QString PressReturn()
    {
        FSpin->setFocus();
        QTest::keyClick(FSpin, Qt::Key_Return);
        return {};
    }

    // A card on the table that completes the turn's first card, when there is one.
    int Partner() const
    {
        const TGameState &s = FForm.GameState();
        if (s.TurnedCount == 0)
            return -1;
        const bool valuesOnly = FDriver.Control<TRadioGroup>("MatchTypeGrp")->ItemIndex() == 1;
        for (int j = 0; j < s.CardCount; ++j) {
            const TCard *card = FDriver.Card(j);
            // Selected[1] is the turn's first card. It is face up, so it cannot be found as its
            // own partner. With three cards a set and two turned up, the card found completes the
            // set only if the second one matched as well.
            if (card->isVisible() && card->ShowDeck() &&
                FormDriver::Matches(card, s.Selected[1], valuesOnly))
                return j;
        }
        return -1;
    }

    QString ReleaseCard()
    {
        // 0 is the right button, 1 the middle one, and 2 to 9 the left.
        const int roll = Pick(10);
        const Qt::MouseButton button = roll == 0   ? Qt::RightButton
                                       : roll == 1 ? Qt::MiddleButton
                                                   : Qt::LeftButton;
        // While playing, half the releases look for a partner, as random picks alone would seldom
        // clear a large table. Partner gives -1 when no card is turned up or none fits, and then a
        // random card is taken.
        const int partner = FPlaying && Pick(2) == 0 ? Partner() : -1;
        const int index = partner >= 0 ? partner : Pick(FForm.GameState().CardCount);
        const TCard *card = FDriver.Card(index);
        // Read before the click, which can turn the card, hide it or bring a deal that replaces
        // it.
        const char *state = !card->isVisible() ? "hidden" : card->ShowDeck() ? "down" : "up";
        // The offset runs from 0 to the width or height less 1, so the point stays inside the
        // slot. A hidden card's slot is aimed at in the same way.
        const QPoint at = Slot(index) + QPoint(Pick(TCard::CardWidth), Pick(TCard::CardHeight));
        MonkeyInput::QueueClick(&FForm, at, button);
        MonkeyInput::Deliver();
        const char *name = button == Qt::LeftButton    ? "left"
                           : button == Qt::RightButton ? "right"
                                                       : "middle";
        // A right-click opens the options menu, which the player closes again: its entries
        // are not this player's business.
        QWidget *menu = QApplication::activePopupWidget();
        if (menu)
            menu->close();
        return QStringLiteral("%1 release on card %2 (%3) at %4,%5%6")
            .arg(QLatin1String(name))
            .arg(index)
            .arg(QLatin1String(state))
            .arg(at.x())
            .arg(at.y())
            .arg(menu ? QStringLiteral(", menu closed") : QString());
    }

    QString WorkSpinBox()
    {
        // The case that moves the focus away needs the box to hold it first, or there would be
        // none to lose.
        FSpin->setFocus();
        // Draws 0 to 5 have their own case and 6 to 8 fall to the default, so a third of the draws
        // type a text.
        switch (Pick(9)) {
        case 0: {
            static const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                                           Qt::Key_PageDown};
            const Qt::Key key = keys[Pick(4)];
            QTest::keyClick(FSpin, key);
            return QStringLiteral("spin key %1").arg(QKeySequence(key).toString());
        }
        case 1:
            // The value is stepped by a call, with no key or mouse event.
            if (Pick(2) == 0)
                FSpin->stepUp();
            else
                FSpin->stepDown();
            return QStringLiteral("spin arrow");
        case 2:
            return QStringLiteral("spin Return") + PressReturn();
        case 3:
            // QSpinBox interprets pending text when it loses the focus, so this may commit what an
            // earlier action typed.
            FDriver.Control("NewGameBtn")->setFocus();
            return QStringLiteral("spin loses focus");
        case 4:
            // CheckSettings holds the box's value to the cards dealt even while its text is empty.
            Retype({});
            return QStringLiteral("spin emptied");
        case 5:
            return Paste();
        default: {
            static const char *const texts[] = {"0", "25", "abc", "7x", "-3", " 4", "00", "99"};
            // Half the texts are numbers from 0 to 29, which pass both ends of a range of 1 to 20
            // or 1 to 13. The others come from the list above.
            QString text = Pick(2) == 0 ? QString::number(Pick(30)) : texts[Pick(8)];
            Retype(text);
            return QStringLiteral("spin typed \"%1\"").arg(text);
        }
        }
    }

    // Selects all, deletes, then types key by key, so the box can refuse single keys. The logged
    // text is what was typed, which need not be what the box shows.
    void Retype(const QString &text)
    {
        QTest::keyClick(FSpin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(FSpin, Qt::Key_Backspace);
        QTest::keyClicks(FSpin, text);
    }

    QString Paste()
    {
        static const char *const kinds[] = {"digits", "mixed", "spaced"};
        const int kind = Pick(3);
        QString text;
        for (int i = 0; i < 500; ++i) {
            // Drawn even when a letter or a space takes its place. For the mixed and spaced kinds
            // a second draw decides, and about a quarter of their characters are not digits.
            const int digit = Pick(10);
            if (kind == 1 && Pick(4) == 0)
                text += QChar(u'a' + Pick(26));
            else if (kind == 2 && Pick(4) == 0)
                text += QLatin1Char(' ');
            else
                text += QChar(u'0' + digit);
        }
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(FSpin, Qt::Key_A, Qt::ControlModifier);
        // The paste hands the box 500 characters at once, where Retype gives it one at a time.
        QTest::keyClick(FSpin, Qt::Key_V, Qt::ControlModifier);
        return QStringLiteral("spin pasted 500 %1").arg(QLatin1String(kinds[kind]));
    }

    QString Reactivate()
    {
        // None of the three ways counts as a setting change, so Check reports a fault if one of
        // them brings a deal.
        switch (Pick(3)) {
        case 0: {
            // Sent straight to the form, which sees both events while the window system's active
            // window stays as it is.
            QEvent deactivate(QEvent::WindowDeactivate);
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(&FForm, &deactivate);
            QApplication::sendEvent(&FForm, &activate);
            return QStringLiteral("deactivate and activate");
        }
        case 1:
            FForm.activateWindow();
            return QStringLiteral("activateWindow");
        default:
            FForm.hide();
            FForm.show();
            return QStringLiteral("hide and show");
        }
    }

    // Stops at the first fault. Comparisons with the snapshot are made only when there was no new
    // deal, since a deal starts the counters afresh; the settings, counters, table and labels are
    // checked in both cases.
    QString Check(const Snapshot &before, bool dealt, bool changed)
    {
        const TGameState &s = FForm.GameState();
        if (OpenMessageBox())
            return QStringLiteral("a modal window is left open");
        if (dealt && !changed)
            return QStringLiteral("a game in progress was lost with no new game or setting");
        if (QString fault = CheckSettings(); !fault.isEmpty())
            return fault;
        if (dealt && (s.Guesses != std::array<int, 3>{} || s.SetsFound != std::array<int, 3>{}))
            return QStringLiteral("a new deal kept counters of the old game");
        if (!dealt) {
            for (int p : {1, 2}) {
                if (s.Guesses[p] < before.Guesses[p] || s.SetsFound[p] < before.SetsFound[p])
                    return QStringLiteral("player %1's counters went down").arg(p);
            }
            // Against the computer one action can hold several turns, so the number of turns and
            // the next player follow other rules. That method also runs the checks of counters,
            // table and labels itself.
            if (ComputerPlays())
                return CheckComputersTurns(before);
            // Both players' guesses count together: going from 3 and 2 to 4 and 2 is one turn.
            const int turns = s.Guesses[1] + s.Guesses[2] - before.Guesses[1] - before.Guesses[2];
            if (turns > 1)
                return QStringLiteral("one action resolved %1 turns").arg(turns);
            if (turns == 1) {
                // A turn that changed SetsFound was a match. With no turn resolved the old value
                // stays, since the label still speaks of the last turn.
                FLastMatched = s.SetsFound != before.SetsFound;
                // After a miss in a game of two, 1 % 2 + 1 gives 2 and 2 % 2 + 1 gives 1. After a
                // match, or with one player, the same player goes on.
                const int next =
                    s.PlayerCount == 2 && !FLastMatched ? before.Player % 2 + 1 : before.Player;
                if (s.CurrentPlayer != next)
                    return QStringLiteral("player %1 plays after player %2's turn")
                        .arg(s.CurrentPlayer)
                        .arg(before.Player);
            } else if (s.CurrentPlayer != before.Player) {
                return QStringLiteral("the turn passed with no turn played");
            }
        }
        if (QString fault = CheckCounters(); !fault.isEmpty())
            return fault;
        if (QString fault = CheckTable(); !fault.isEmpty())
            return fault;
        return CheckLabels();
    }

    // The player's action resolved one turn at most, and the computer's turns that followed are
    // over: the player is to play again.
    QString CheckComputersTurns(const Snapshot &before)
    {
        const TGameState &s = FForm.GameState();
        for (int p : {1, 2}) {
            if (s.Guesses[p] < before.Guesses[p] || s.SetsFound[p] < before.SetsFound[p])
                return QStringLiteral("player %1's counters went down").arg(p);
        }
        // A click queued in a pause reaches the game in this action or the next.
        const int clicks = std::exchange(FClicksInPauses, 0);
        // With two clicks queued in this action's pauses and one in those before, 1 + 2 + 1 allows
        // 4 turns, and the 2 are kept for the next action. Both counters change here, so this must
        // run once per checked action.
        const int allowed = 1 + clicks + std::exchange(FClicksBefore, clicks);
        if (s.Guesses[1] - before.Guesses[1] > allowed)
            return QStringLiteral("one action resolved %1 turns of the player's")
                .arg(s.Guesses[1] - before.Guesses[1]);
        // The computer moves after the player has had a turn, so its guesses cannot rise alone.
        if (s.Guesses[2] != before.Guesses[2] && s.Guesses[1] == before.Guesses[1])
            return QStringLiteral("the computer played with no turn of the player's before it");
        if (s.CurrentPlayer != 1)
            return QStringLiteral("the computer's turn has not ended after the action");
        // The snapshot cannot tell this: if the computer found a set and then missed, SetsFound
        // rose although the last turn was a miss. So the game's own last outcome is taken for the
        // label.
        FLastMatched = FForm.Game().LastOutcome() == TMatchGame::TOutcome::Found;
        if (QString fault = CheckCounters(); !fault.isEmpty())
            return fault;
        if (QString fault = CheckTable(); !fault.isEmpty())
            return fault;
        return CheckLabels();
    }

    QString CheckSettings() const
    {
        const TGameState &s = FForm.GameState();
        // Item 0 of the cards group means two a set and the other item three. The players group
        // counts from 0 as well, so its item 0 is one player.
        const int perSet = FDriver.Control<TRadioGroup>("CardsGrp")->ItemIndex() == 0 ? 2 : 3;
        const int players = FDriver.Control<TRadioGroup>("PlayerGrp")->ItemIndex() + 1;
        if (s.CardsPerSet != perSet || s.PlayerCount != players)
            return QStringLiteral("%1 players, %2 a set on the table; the settings say %3, %4")
                .arg(s.PlayerCount)
                .arg(s.CardsPerSet)
                .arg(players)
                .arg(perSet);
        // Twenty pairs make 40 cards and thirteen sets of three make 39, so the maximum must
        // follow the cards per set.
        if (FSpin->maximum() != (perSet == 2 ? 20 : 13) || FSpin->minimum() != 1)
            return QStringLiteral("the spin box's range is %1..%2")
                .arg(FSpin->minimum())
                .arg(FSpin->maximum());
        // The box, the game's count and the driver's table must agree: 5 sets of 3 need 15 cards
        // in both.
        if (s.CardCount != FSpin->value() * perSet || FDriver.Table().size() != s.CardCount)
            return QStringLiteral("%1 cards dealt (%2 in the deck) for %3 sets shown")
                .arg(s.CardCount)
                .arg(FDriver.Table().size())
                .arg(FSpin->value());
        return {};
    }

    QString CheckCounters() const
    {
        const TGameState &s = FForm.GameState();
        // A full set is resolved by the action that completes it, so between actions at most
        // CardsPerSet - 1 cards are up: one for pairs, two for sets of three.
        if (s.TurnedCount < 0 || s.TurnedCount >= s.CardsPerSet)
            return QStringLiteral("TurnedCount is %1").arg(s.TurnedCount);
        for (int p : {1, 2}) {
            if (s.SetsFound[p] > s.Guesses[p])
                return QStringLiteral("player %1 found more sets than guessed").arg(p);
            // Together with the rule above, zero guesses also mean zero sets.
            if (p > s.PlayerCount && s.Guesses[p] != 0)
                return QStringLiteral("a player who is not playing guessed");
        }
        for (int i = 1; i < 3; ++i) {
            const TCard *held = s.Selected[i];
            // Selected counts from 1. Entries up to TurnedCount must hold a face-up card of the
            // table, and later ones must be null. The table is searched before the card is read,
            // so a null or outdated pointer is reported and not followed.
            if (i > s.TurnedCount ? held != nullptr
                                  : !FDriver.Table().contains(held) || held->ShowDeck())
                return QStringLiteral("Selected[%1] does not hold a card of this turn").arg(i);
        }
        return {};
    }

    QString CheckTable()
    {
        const TGameState &s = FForm.GameState();
        const bool valuesOnly = FDriver.Control<TRadioGroup>("MatchTypeGrp")->ItemIndex() == 1;
        const int found = s.SetsFound[1] + s.SetsFound[2];
        int visible = 0;
        int faceUp = 0;
        QMap<int, int> perClass;
        for (int j = 0; j < s.CardCount; ++j) {
            TCard *card = FDriver.Card(j);
            if (!card->isVisible()) {
                // A hidden card is taken as found, and noted so that a later check can tell if it
                // shows again in the same game.
                FGone.insert(card);
                continue;
            }
            if (FGone.contains(card))
                return QStringLiteral("card %1 came back to the table").arg(j);
            ++visible;
            faceUp += card->ShowDeck() ? 0 : 1;
            // Cards that match share a key. With suits, value 5 and suit 2 give 22; when only
            // values count, a 5 of any suit gives 20.
            ++perClass[card->Value() * 4 + (valuesOnly ? 0 : static_cast<int>(card->Suit()))];
            if (card->pos() != Slot(j))
                return QStringLiteral("card %1 lies at %2,%3").arg(j).arg(card->x()).arg(card->y());
        }
        // With 12 cards in sets of three and 2 sets found, 12 - 2 * 3 leaves 6.
        if (visible != s.CardCount - found * s.CardsPerSet)
            return QStringLiteral("%1 cards on the table, %2 sets found of %3 cards")
                .arg(visible)
                .arg(found)
                .arg(s.CardCount);
        if (faceUp != s.TurnedCount)
            return QStringLiteral("%1 cards face up, TurnedCount %2")
                .arg(faceUp)
                .arg(s.TurnedCount);
        for (auto it = perClass.cbegin(); it != perClass.cend(); ++it) {
            // Sets leave the table whole, so what stays of a class is a multiple of the set size:
            // for pairs, 2 or 4 cards are right and 3 are not.
            if (it.value() % s.CardsPerSet != 0)
                return QStringLiteral("a set left only part of it on the table");
        }
        // The cards are direct children of the form, so one left over from an earlier deal would
        // make this count too high.
        const qsizetype live = FForm.findChildren<TCard *>(Qt::FindDirectChildrenOnly).size();
        if (live != s.CardCount)
            return QStringLiteral("%1 card objects live for %2 cards").arg(live).arg(s.CardCount);
        return {};
    }

    QString CheckLabels() const
    {
        const TGameState &s = FForm.GameState();
        for (int p = 1; p <= s.PlayerCount; ++p) {
            const QString name = QStringLiteral("Score%1Lbl").arg(p);
            const QString shown = FDriver.Text(name.toLatin1().constData());
            // Before the first guess the label is a bare 0; with three sets found in seven guesses
            // it is "3 of 7".
            const QString want =
                s.Guesses[p] == 0
                    ? QStringLiteral("0")
                    : QStringLiteral("%1 of %2").arg(s.SetsFound[p]).arg(s.Guesses[p]);
            if (shown != want)
                return QStringLiteral("%1 reads \"%2\", not \"%3\"").arg(name, shown, want);
        }
        if (FDriver.Control("Score2Lbl")->isVisible() != (s.PlayerCount == 2))
            return QStringLiteral("the second score shows in a game of %1").arg(s.PlayerCount);
        // FLastMatched must already stand for the last resolved turn, so the turn checks have to
        // run before this method. With one player a match adds nothing to the label.
        const QString turn =
            QStringLiteral("Player %1").arg(s.CurrentPlayer) +
            (s.PlayerCount == 2 && FLastMatched ? QStringLiteral(" plays again") : QString());
        if (FDriver.Text("TurnLbl") != turn)
            return QStringLiteral("TurnLbl reads \"%1\", not \"%2\"")
                .arg(FDriver.Text("TurnLbl"), turn);
        return {};
    }

    // Not owned: the form must outlive the monkey.
    TForm1 &FForm;
    // Declared before FSpin, which is initialised from it; members are built in the order of their
    // declaration.
    FormDriver FDriver;
    std::mt19937 FRandom;
    MessageBoxAnswerer FAnswerer;
    QSpinBox *FSpin;
    int FSpinValue = 0;
    // The menu entry of the computer's level, or empty for a person.
    QString FComputer;
    // Clicks queued during the pauses of this action and of the one before.
    int FClicksInPauses = 0;
    int FClicksBefore = 0;
    // It only rises, so a difference across an action means that something was asked for which may
    // deal a new game.
    int FSettingChanges = 0;
    int FGames = 0;
    QString FDuringPause;
    bool FLastMatched = false;
    bool FPlaying = false;
    // Addresses of cards seen hidden in this game. They are compared and not followed.
    QSet<const TCard *> FGone;
};
} // namespace

class TstMonkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomPlayerNeverBreaksTheGame_data();
    void randomPlayerNeverBreaksTheGame();
};

// At file scope because a message handler is a plain function pointer, so the lambda installed
// below cannot capture anything.
QtMessageHandler PreviousHandler = nullptr;

void TstMonkey::initTestCase()
{
    // The offscreen platform says this at every show of a message box; thousands of games
    // would bury the report in it.
    PreviousHandler = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.contains(QLatin1String("does not support propagateSizeHints")))
                PreviousHandler(type, context, message);
        });
}

void TstMonkey::randomPlayerNeverBreaksTheGame_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QString>("computer");
    bool single = false;
    const int only = qEnvironmentVariableIntValue("MONKEY_SEED", &single);
    // Without MONKEY_SEED there are seven rows: three seeds against a person, then two for each
    // level of the computer. With it there are three, all with that one seed.
    const QList<quint32> seeds =
        single ? QList<quint32>{static_cast<quint32>(only)} : QList<quint32>{1, 2, 3};
    for (quint32 seed : seeds)
        QTest::addRow("seed %u", seed) << seed << QString();
    // The level becomes part of the menu entry's text that ChooseComputer looks up, so these words
    // must match the menu.
    for (const char *level : {"easy", "hard"})
        for (quint32 seed : single ? seeds : QList<quint32>{4, 5})
            QTest::addRow("seed %u, the computer %s", seed, level)
                << seed << QStringLiteral("The computer, %1").arg(QLatin1String(level));
}

void TstMonkey::randomPlayerNeverBreaksTheGame()
{
    QFETCH(quint32, seed);
    QFETCH(QString, computer);
    const int steps = EnvironmentNumber("MONKEY_STEPS", DefaultSteps);
    GameFixture game;
    // A failed check in the fixture's constructor returns from that constructor alone, so the test
    // has to stop itself.
    if (QTest::currentTestFailed())
        return;

    QElapsedTimer clock;
    clock.start();
    // Made after the fixture, and so destroyed before the form it refers to.
    Monkey monkey(*game.Form, seed, computer);
    // Set once the monkey is built, so this hook does not act in a pause of its opening deal.
    game.Pauses->During = [&monkey] {
        monkey.ActDuringPause();
    };
    const QString fault = monkey.Run(steps);
    // Printed for passing runs too.
    qInfo("seed %u: %lld actions, %d games dealt, %d played to the end (the largest of %d cards), "
          "%lld pauses (%d acted in), %lld ms",
          seed, static_cast<long long>(monkey.Actions.size()), monkey.Deals(), monkey.GamesOver(),
          monkey.LargestWon, static_cast<long long>(game.Pauses->Requested.size()),
          monkey.ActsDuringPause, static_cast<long long>(clock.elapsed()));
    if (!fault.isEmpty()) {
        const qsizetype first = std::max<qsizetype>(0, monkey.Actions.size() - ShownActions);
        for (qsizetype i = first; i < monkey.Actions.size(); ++i)
            qInfo("  %lld: %s", static_cast<long long>(i), qPrintable(monkey.Actions[i]));
        // The number of actions includes the one that failed, so the replay ends on it.
        // MONKEY_SEED runs the seed against a person and against both levels, and the failed row
        // is among them.
        QFAIL(qPrintable(QStringLiteral("%1\nreplay: MONKEY_SEED=%2 MONKEY_STEPS=%3 tst_monkey")
                             .arg(fault)
                             .arg(seed)
                             .arg(monkey.Actions.size())));
    }
}

QTEST_MAIN(TstMonkey)
#include "tst_monkey.moc"
