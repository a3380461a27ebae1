// SPDX-License-Identifier: MIT
#include "platform/random.h"
#include "testsupport.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QMenu>
#include <QUrl>

// Reads the game window as a screen reader does, through Qt's accessibility interfaces, and
// compares the answers with the table behind them. The tests act through FormDriver's clicks or
// through an interface's own actions, then look at both the interface and the game's state. init()
// puts a new window in FGame before a test function or data row runs and cleanup() destroys it, so
// no table, score or chosen setting carries over. A slot ending in _data fills the rows that its
// namesake fetches.
Q_DECLARE_METATYPE(TCardSuit)

namespace {
// Takes the web links the program opens, so that a test can count them and no browser starts.
// QDesktopServices finds the slot by its name at run time, which is why the class needs Q_OBJECT
// and a slot with this name and a QUrl argument.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> Opened;
public Q_SLOTS:
    void open(const QUrl &url) { Opened.append(url); }
};
} // namespace

// What a screen reader is given of the table, read through Qt's accessibility interfaces.
class TstAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cardIsAButtonNamedByItsFaceAndPlace_data();
    void cardIsAButtonNamedByItsFaceAndPlace();
    void pressActionTurnsTheCardAsALeftReleaseDoes();
    void windowListsExactlyTheCardsOnTheTable();
    void faceUpCardIsUnavailableWithNoPress();
    void radioItemToggledDealsExactlyOnce_data();
    void radioItemToggledDealsExactlyOnce();
    void spinBoxIsNamedByItsLabel();
    void creditsLineIsAFocusableLink();
    void optionsMenuEntriesKnowTheirPlaceAndKeepIsACheckBox();
    void outcomeIsSpokenWithThePlayersScoreAndTheNextTurn_data();
    void outcomeIsSpokenWithThePlayersScoreAndTheNextTurn();
    void aLateReaderHearsEachTextAsItWasShown();

private:
    QList<QAccessibleInterface *> CardChildren() const;

    // Optional, because Qt Test keeps one TstAccessibility object for the whole run while the
    // window has to be built and destroyed around each test.
    std::optional<GameFixture> FGame;
};

void TstAccessibility::init()
{
    // The default setup records pauses instead of sleeping, leaves message boxes open and waits
    // until the window is exposed.
    FGame.emplace();
}

void TstAccessibility::cleanup()
{
    // Runs after a failed test too: a failed check just returns from the test function.
    FGame.reset();
}

void TstAccessibility::outcomeIsSpokenWithThePlayersScoreAndTheNextTurn_data()
{
    QTest::addColumn<int>("players");
    // After a miss on slots 0 and 1, and after a match on 2 and 3.
    QTest::addColumn<QString>("spoken");
    // With one player both turns are player 1's, so the match makes 1 of 2. With two, the miss
    // hands the turn to player 2, whose own count then starts with the match: 1 of 1.
    QTest::newRow("one player") << 1 << "Missed, 0 of 1. Player 1 | Found, 1 of 2. Player 1";
    QTest::newRow("two players")
        << 2 << "Missed, 0 of 1. Player 2 | Found, 1 of 1. Player 2 plays again";
}

void TstAccessibility::outcomeIsSpokenWithThePlayersScoreAndTheNextTurn()
{
    QFETCH(int, players);
    FormDriver &driver = *FGame->Driver;
    // Three pairs make six cards, so the table still holds cards after the one match and the game
    // goes on to name a next turn.
    driver.Deal(players, 0, 0, 3, 7);
    // Slots 0 and 1 differ in value, slots 2 and 3 agree in value and suit. The miss and the match
    // therefore do not depend on what the seed dealt.
    driver.SetCard(0, 7, TCardSuit::Hearts);
    driver.SetCard(1, 8, TCardSuit::Hearts);
    driver.SetCard(2, 5, TCardSuit::Clubs);
    driver.SetCard(3, 5, TCardSuit::Clubs);
    QStringList outcomes;
    for (int index : {0, 1, 2, 3}) {
        driver.Release(driver.Card(index));
        // The last text after each turn is its outcome, said once the labels show it.
        if (index % 2 == 1) {
            // Slots 1 and 3 are the second cards of their turns. After slots 0 and 2 the turn is
            // still open and there is no outcome to collect.
            outcomes.append(LastSpoken(FGame->Form.get()));
            // The spoken text has to end with what the turn label shows at this moment, so speech
            // and screen name the same player.
            QVERIFY(outcomes.last().endsWith(driver.Text("TurnLbl")));
        }
    }
    // QTEST compares with the row's "spoken" column directly, so that column needs no QFETCH.
    QTEST(outcomes.join(QStringLiteral(" | ")), "spoken");
}

// The window's children that are cards, in the window's order.
QList<QAccessibleInterface *> TstAccessibility::CardChildren() const
{
    // Walks the interface's children rather than the widget's, so the list is what a reader would
    // be offered. The type of the object behind a child decides whether it is a card. The
    // interfaces stay Qt's own and are not deleted here.
    QList<QAccessibleInterface *> cards;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(FGame->Form.get());
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        if (qobject_cast<TCard *>(child->object()))
            cards.append(child);
    }
    return cards;
}

namespace {
// The notification that carries a text, as a reader that has its event finds it.
QAccessibleInterface *NotificationNamed(const QWidget *window, const QString &text)
{
    // Children without an interface give null and are passed over. The role is compared as well as
    // the name, so a label with the same words is not taken for a notification. With equal texts
    // the first child wins.
    for (QObject *child : window->children())
        if (QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(child);
            shown && shown->role() == QAccessible::Notification &&
            shown->text(QAccessible::Name) == text)
            return shown;
    return nullptr;
}
} // namespace

// On a busy machine the reader asks for a notification's name after the game has spoken again
// (a face, then at once the turn's outcome): it must still get the text that was shown.
void TstAccessibility::aLateReaderHearsEachTextAsItWasShown()
{
    // A bare widget is enough here, since announcing needs a window but no game.
    QWidget window;
    const QStringList texts = {QStringLiteral("8 of hearts"), QStringLiteral("Missed, 0 of 1."),
                               QStringLiteral("Queen of spades"), QStringLiteral("Found, 1 of 1.")};
    QList<QAccessible::Id> shown;
    for (const QString &text : texts) {
        Platform::Announce(&window, text);
        QAccessibleInterface *notification = NotificationNamed(&window, text);
        QVERIFY(notification);
        // The id is kept, not the interface, because an event hands a reader an id that it looks
        // up later.
        shown.append(QAccessible::uniqueId(notification));
    }
    // The ids are resolved after all four texts were announced. If one notification were reused
    // for them, all four would now answer "Found, 1 of 1.".
    QStringList heard;
    for (QAccessible::Id id : std::as_const(shown))
        heard.append(QAccessible::accessibleInterface(id)->text(QAccessible::Name));
    QCOMPARE(heard, texts);
    QCOMPARE(LastSpoken(&window), texts.last());
}

// Slots count from 0, rows and columns from 1, with ten cards to a row: slot 16 is row 16 / 10 + 1
// = 2 and column 16 % 10 + 1 = 7. Slots 9 and 10 stand on either side of the row break, and 19 is
// the last of the 20 cards.
void TstAccessibility::cardIsAButtonNamedByItsFaceAndPlace_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("value");
    // A column of this type works because TCardSuit is declared as a metatype at the top.
    QTest::addColumn<TCardSuit>("suit");
    QTest::addColumn<QString>("faceDown");
    QTest::addColumn<QString>("faceUp");
    QTest::newRow("first") << 0 << 1 << TCardSuit::Spades << "Face-down card, row 1, column 1"
                           << "Ace of spades, row 1, column 1";
    QTest::newRow("queen") << 16 << 12 << TCardSuit::Hearts << "Face-down card, row 2, column 7"
                           << "Queen of hearts, row 2, column 7";
    QTest::newRow("last of a row")
        << 9 << 10 << TCardSuit::Diamonds << "Face-down card, row 1, column 10"
        << "10 of diamonds, row 1, column 10";
    QTest::newRow("jack") << 10 << 11 << TCardSuit::Clubs << "Face-down card, row 2, column 1"
                          << "Jack of clubs, row 2, column 1";
    QTest::newRow("king") << 19 << 13 << TCardSuit::Hearts << "Face-down card, row 2, column 10"
                          << "King of hearts, row 2, column 10";
    QTest::newRow("two") << 4 << 2 << TCardSuit::Clubs << "Face-down card, row 1, column 5"
                         << "2 of clubs, row 1, column 5";
}

void TstAccessibility::cardIsAButtonNamedByItsFaceAndPlace()
{
    QFETCH(int, index);
    QFETCH(int, value);
    QFETCH(TCardSuit, suit);
    QFETCH(QString, faceDown);
    QFETCH(QString, faceUp);
    TCard *card = FGame->Driver->Card(index);
    FGame->Driver->SetCard(index, value, suit);
    // The same interface is asked for the name three times below, so the name has to follow the
    // card's state and cannot be fixed when the interface is made.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(card);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    // Face down, the name gives the place but not the face, or a listener would know more than a
    // player who looks.
    QCOMPARE(iface->text(QAccessible::Name), faceDown);
    FGame->Driver->Release(card);
    QCOMPARE(iface->text(QAccessible::Name), faceUp);
    // The turn ends on another card; a miss turns this one back.
    const int otherIndex = index == 0 ? 1 : 0;
    TCard *other = FGame->Driver->Card(otherIndex);
    // An ace is answered with a 2 and any other value with an ace. The values always differ, so
    // the turn is a miss whatever the suits are.
    FGame->Driver->SetCard(otherIndex, value == 1 ? 2 : 1, other->Suit());
    FGame->Driver->Release(other);
    // ShowDeck() is true while the back is on view.
    QVERIFY(card->ShowDeck());
    QCOMPARE(iface->text(QAccessible::Name), faceDown);
}

void TstAccessibility::pressActionTurnsTheCardAsALeftReleaseDoes()
{
    TCard *card = FGame->Driver->Card(5);
    QAccessibleActionInterface *actions =
        QAccessible::queryAccessibleInterface(card)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Polls while events run, so the check holds whether the action turns the card at once or by
    // way of the event loop.
    QTRY_VERIFY(!card->ShowDeck());
    // Selected counts from 1: the first card of a turn is at index 1.
    QCOMPARE(FGame->Form->GameState().Selected[1], card);
    // Pressed again face up, it counts no twice.
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Gives a queued press time to arrive. Polling would not do here, as the expected values
    // already hold before the second press takes effect.
    QTest::qWait(10);
    QCOMPARE(FGame->Form->GameState().TurnedCount, 1);
    // One card does not complete a turn, so no guess is counted yet.
    QCOMPARE(FGame->Form->GameState().Guesses[1], 0);
}

void TstAccessibility::windowListsExactlyTheCardsOnTheTable()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(FGame->Form.get());
    // Compares the interface's list with the table: the number of cards, that they are visible to
    // both Qt and the reader, and that they belong to the current deck.
    const auto check = [&](int expected) {
        const QList<QAccessibleInterface *> cards = CardChildren();
        QCOMPARE(cards.size(), expected);
        for (QAccessibleInterface *card : cards) {
            QVERIFY(static_cast<QWidget *>(card->object())->isVisible());
            QVERIFY(!card->state().invisible);
            QVERIFY(FGame->Driver->Table().contains(static_cast<TCard *>(card->object())));
        }
        // Goes through the labels and controls as well as the cards. Index, child and parent must
        // agree in both directions, since a reader uses them to find its way.
        for (int i = 0; i < window->childCount(); ++i) {
            QCOMPARE(window->indexOfChild(window->child(i)), i);
            QCOMPARE(window->child(i)->parent(), window);
            QVERIFY(!static_cast<QWidget *>(window->child(i)->object())->isHidden());
        }
    };
    check(20);
    // A hidden score label is not read either.
    QVERIFY(FGame->Driver->Control("Score2Lbl")->isHidden());

    // The first set holds slot 0 and its partner, equal in value and suit, so releasing both is a
    // match.
    const QList<int> set = FGame->Driver->Sets(false).first();
    for (int index : set)
        FGame->Driver->Release(FGame->Driver->Card(index));
    // A matched card is hidden but keeps its slot in Table(), which is why it can still be looked
    // up by index.
    QVERIFY(FGame->Driver->Card(set[0])->isHidden());
    // 20 cards less the matched pair.
    check(18);
    QCOMPARE(
        window->indexOfChild(QAccessible::queryAccessibleInterface(FGame->Driver->Card(set[0]))),
        -1);

    // Changing the number of sets deals a new table: two pairs, four cards.
    FGame->Driver->Sets()->setValue(2);
    check(4);
}

void TstAccessibility::faceUpCardIsUnavailableWithNoPress()
{
    TCard *card = FGame->Driver->Card(3);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(card);
    // Taken before the turn, so that the later check shows a change and not a constant.
    QVERIFY(!iface->state().disabled);
    FGame->Driver->Release(card);
    QVERIFY(!card->ShowDeck());
    QCOMPARE(iface->role(), QAccessible::Button);
    // The role stays Button while the state changes, so a reader still finds the card and calls it
    // unavailable.
    QVERIFY(iface->state().disabled);
    QVERIFY(!iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    // Asked anyway, it does nothing.
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(10);
    QCOMPARE(FGame->Form->GameState().TurnedCount, 1);
}

void TstAccessibility::radioItemToggledDealsExactlyOnce_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("byToggle");
    // Three groups with two items and two ways of choosing give twelve rows.
    for (const char *group : {"PlayerGrp", "CardsGrp", "MatchTypeGrp"}) {
        QTest::addRow("%s 1 toggled", group) << group << 1 << true;
        QTest::addRow("%s 1 clicked", group) << group << 1 << false;
        QTest::addRow("%s 0 toggled", group) << group << 0 << true;
        QTest::addRow("%s 0 clicked", group) << group << 0 << false;
    }
}

void TstAccessibility::radioItemToggledDealsExactlyOnce()
{
    QFETCH(QString, group);
    QFETCH(int, item);
    QFETCH(bool, byToggle);
    auto *radios = FGame->Driver->Control<TRadioGroup>(qPrintable(group));
    // The first item is checked from the start: the second is chosen before the first.
    if (item == 0)
        radios->Item(1)->click();
    // Read after the preparing click above, whose own deal must not be counted.
    const int deals = FGame->Form->Deals();
    QRadioButton *button = radios->Item(item);
    if (byToggle) {
        QAccessibleActionInterface *actions =
            QAccessible::queryAccessibleInterface(button)->actionInterface();
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
    } else {
        button->click();
    }
    QVERIFY(button->isChecked());
    QCOMPARE(radios->ItemIndex(), item);
    // Choosing one radio button also unchecks another. Dealing on both changes would add 2 here,
    // and a toggle that bypassed the click handling might add 0.
    QCOMPARE(FGame->Form->Deals(), deals + 1);
    // The table is the one the settings say.
    const int perSet = FGame->Driver->Control<TRadioGroup>("CardsGrp")->ItemIndex() == 0 ? 2 : 3;
    QCOMPARE(FGame->Form->GameState().CardsPerSet, perSet);
    // Items count from 0 and players from 1, so item 1 means two players.
    QCOMPARE(FGame->Form->GameState().PlayerCount,
             FGame->Driver->Control<TRadioGroup>("PlayerGrp")->ItemIndex() + 1);
    QCOMPARE(FGame->Form->CurrentDeck()->Count(), FGame->Form->RequestedSets() * perSet);
}

void TstAccessibility::spinBoxIsNamedByItsLabel()
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(FGame->Driver->Sets());
    QCOMPARE(iface->role(), QAccessible::SpinBox);
    // An exact comparison: a mnemonic mark or a colon carried over from a label would fail it.
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Number of Sets"));
}

void TstAccessibility::creditsLineIsAFocusableLink()
{
    UrlCatcher catcher;
    // From here on, https links opened through QDesktopServices go to the catcher.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    auto *credits = FGame->Driver->Control<QLabel>("StaticText1");
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(credits);
    QCOMPARE(iface->role(), QAccessible::Link);
    QCOMPARE(iface->text(QAccessible::Name), credits->text());
    // Past the spin box's own line edit, the next stop is the credits line.
    QWidget *next = FGame->Driver->Sets()->nextInFocusChain();
    while (next && next->parentWidget() == FGame->Driver->Sets())
        next = next->nextInFocusChain();
    QCOMPARE(next, credits);
    // The focus chain also holds widgets that Tab skips, so being next in it does not prove that
    // Tab stops here.
    QVERIFY(credits->focusPolicy() & Qt::TabFocus);

    credits->setFocus();
    QTest::keyClick(credits, Qt::Key_Return);
    QTest::keyClick(credits, Qt::Key_Space);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Return, Space and the press action open the link once each.
    QCOMPARE(catcher.Opened.size(), 3);
    // The catcher is local and dies with this function, so its registration has to end first.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void TstAccessibility::optionsMenuEntriesKnowTheirPlaceAndKeepIsACheckBox()
{
    auto *menu = FGame->Form->findChild<QMenu *>(QStringLiteral("OptionsMenu"));
    QVERIFY(menu);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(menu);
    // actions() counts separators too, so they need a child as well for the indices to line up.
    QCOMPARE(iface->childCount(), menu->actions().size());
    QStringList checkBoxes;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *entry = iface->child(i);
        // A reader takes an entry without an index in its parent for a dead object.
        QCOMPARE(entry->parent(), iface);
        QCOMPARE(iface->indexOfChild(entry), i);
        if (entry->role() == QAccessible::CheckBox)
            checkBoxes << entry->text(QAccessible::Name);
        else
            QCOMPARE(entry->role(), QAccessible::MenuItem);
    }
    QCOMPARE(checkBoxes, QStringList{QStringLiteral("Keep my settings and best results")});
    // A submenu hangs under its entry, and its entries are Qt's own.
    QAccessibleInterface *backs = iface->child(0);
    // The levels are entry, submenu, submenu's entries: child(0) is the submenu itself and its
    // child(1) is the second entry.
    QCOMPARE(backs->childCount(), 1);
    QCOMPARE(backs->child(0)->parent(), backs);
    QCOMPARE(backs->child(0)->child(1)->text(QAccessible::Name), QStringLiteral("Standard 2"));
    QCOMPARE(backs->child(0)->child(1)->role(), QAccessible::MenuItem);
}

QTEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"
