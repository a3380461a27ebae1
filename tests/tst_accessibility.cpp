// SPDX-License-Identifier: MIT
#include "platform/random.h"
#include "testsupport.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QUrl>

Q_DECLARE_METATYPE(TCardSuit)

namespace {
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

private:
    QList<QAccessibleInterface *> CardChildren() const;

    TForm1 *FForm = nullptr;
    FormDriver *FDriver = nullptr;
    PauseRecorder *FPauses = nullptr;
};

void TstAccessibility::init()
{

    FPauses = new PauseRecorder;
    FForm = new TForm1;
    FDriver = new FormDriver(*FForm);
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm));
}

void TstAccessibility::cleanup()
{
    delete FDriver;
    delete FForm;
    delete FPauses;
}

// The window's children that are cards, in the window's order.
QList<QAccessibleInterface *> TstAccessibility::CardChildren() const
{
    QList<QAccessibleInterface *> cards;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(FForm);
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        if (qobject_cast<TCard *>(child->object()))
            cards.append(child);
    }
    return cards;
}

void TstAccessibility::cardIsAButtonNamedByItsFaceAndPlace_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("value");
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
    TCard *card = FDriver->Card(index);
    FDriver->SetCard(index, value, suit);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(card);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), faceDown);
    FDriver->Release(card);
    QCOMPARE(iface->text(QAccessible::Name), faceUp);
    // The turn ends on another card; a miss turns this one back.
    const int otherIndex = index == 0 ? 1 : 0;
    TCard *other = FDriver->Card(otherIndex);
    FDriver->SetCard(otherIndex, value == 1 ? 2 : 1, other->Suit());
    FDriver->Release(other);
    QVERIFY(card->ShowDeck());
    QCOMPARE(iface->text(QAccessible::Name), faceDown);
}

void TstAccessibility::pressActionTurnsTheCardAsALeftReleaseDoes()
{
    TCard *card = FDriver->Card(5);
    QAccessibleActionInterface *actions =
        QAccessible::queryAccessibleInterface(card)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!card->ShowDeck());
    QCOMPARE(FForm->GameState().Selected[1], card);
    // Pressed again face up, it counts no twice.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(10);
    QCOMPARE(FForm->GameState().TurnedCount, 1);
    QCOMPARE(FForm->GameState().Guesses[1], 0);
}

void TstAccessibility::windowListsExactlyTheCardsOnTheTable()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(FForm);
    const auto check = [&](int expected) {
        const QList<QAccessibleInterface *> cards = CardChildren();
        QCOMPARE(cards.size(), expected);
        for (QAccessibleInterface *card : cards) {
            QVERIFY(static_cast<QWidget *>(card->object())->isVisible());
            QVERIFY(!card->state().invisible);
            QVERIFY(FDriver->Table().contains(static_cast<TCard *>(card->object())));
        }
        for (int i = 0; i < window->childCount(); ++i) {
            QCOMPARE(window->indexOfChild(window->child(i)), i);
            QCOMPARE(window->child(i)->parent(), window);
            QVERIFY(!static_cast<QWidget *>(window->child(i)->object())->isHidden());
        }
    };
    check(20);
    // A hidden score label is not read either.
    QVERIFY(FDriver->Control("Score2Lbl")->isHidden());

    const QList<int> set = FDriver->Sets(false).first();
    for (int index : set)
        FDriver->Release(FDriver->Card(index));
    QVERIFY(FDriver->Card(set[0])->isHidden());
    check(18);
    QCOMPARE(window->indexOfChild(QAccessible::queryAccessibleInterface(FDriver->Card(set[0]))),
             -1);

    FDriver->Sets()->setValue(2);
    check(4);
}

void TstAccessibility::faceUpCardIsUnavailableWithNoPress()
{
    TCard *card = FDriver->Card(3);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(card);
    QVERIFY(!iface->state().disabled);
    FDriver->Release(card);
    QVERIFY(!card->ShowDeck());
    QCOMPARE(iface->role(), QAccessible::Button);
    QVERIFY(iface->state().disabled);
    QVERIFY(!iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    // Asked anyway, it does nothing.
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(10);
    QCOMPARE(FForm->GameState().TurnedCount, 1);
}

void TstAccessibility::radioItemToggledDealsExactlyOnce_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("byToggle");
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
    auto *radios = FDriver->Control<TRadioGroup>(qPrintable(group));
    // The first item is checked from the start: the second is chosen before the first.
    if (item == 0)
        radios->Item(1)->click();
    const int deals = FForm->Deals();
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
    QCOMPARE(FForm->Deals(), deals + 1);
    // The table is the one the settings say.
    const int perSet = FDriver->Control<TRadioGroup>("CardsGrp")->ItemIndex() == 0 ? 2 : 3;
    QCOMPARE(FForm->GameState().CardsPerSet, perSet);
    QCOMPARE(FForm->GameState().PlayerCount,
             FDriver->Control<TRadioGroup>("PlayerGrp")->ItemIndex() + 1);
    QCOMPARE(FForm->CurrentDeck()->Count(), FForm->RequestedSets() * perSet);
}

void TstAccessibility::spinBoxIsNamedByItsLabel()
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(FDriver->Sets());
    QCOMPARE(iface->role(), QAccessible::SpinBox);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Number of Sets"));
}

void TstAccessibility::creditsLineIsAFocusableLink()
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    auto *credits = FDriver->Control<QLabel>("StaticText1");
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(credits);
    QCOMPARE(iface->role(), QAccessible::Link);
    QCOMPARE(iface->text(QAccessible::Name), credits->text());
    // Past the spin box's own line edit, the next stop is the credits line.
    QWidget *next = FDriver->Sets()->nextInFocusChain();
    while (next && next->parentWidget() == FDriver->Sets())
        next = next->nextInFocusChain();
    QCOMPARE(next, credits);
    QVERIFY(credits->focusPolicy() & Qt::TabFocus);

    credits->setFocus();
    QTest::keyClick(credits, Qt::Key_Return);
    QTest::keyClick(credits, Qt::Key_Space);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(catcher.Opened.size(), 3);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

QTEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"
