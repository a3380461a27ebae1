// SPDX-License-Identifier: MIT
#include "monkeyinput.h"
#include "testsupport.h"

#include <QAccessible>
#include <QScreen>

// Keyboard play on the table, with every key sent through the window system as a player's is.
// The cards found with the mouse before a row runs. A plain struct, not a QList column: a
// container column makes Qt register a converter whose std::function crosses the standard
// library boundary, which a libc++ build cannot link against Debian's Qt.
struct TRemoved
{
    QList<int> Pairs;
};
Q_DECLARE_METATYPE(TRemoved)

// Every table this file deals is dealt from this seed.
constexpr std::uint64_t Seed = 77;

class TstKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabChainEndsWithTheTable();
    void ringMoves_data();
    void ringMoves();
    void ringGoesToTheNearestCardWhenASetLeaves_data();
    void ringGoesToTheNearestCardWhenASetLeaves();
    void spaceAndEnterTurnTheRingCardAsALeftReleaseDoes_data();
    void spaceAndEnterTurnTheRingCardAsALeftReleaseDoes();
    void keysDuringTheRealPauseWaitForItsEnd();
    void ringIsDrawnOnlyWhileTheTableHasTheFocus();
    void controlNDealsAndPutsTheRingOnTheFirstCard_data();
    void controlNDealsAndPutsTheRingOnTheFirstCard();
    void controlQClosesTheWindow();
    void gameOverBoxIsReadAndClosesWithTheKey_data();
    void gameOverBoxIsReadAndClosesWithTheKey();

private:
    void Keys(const QString &keys);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void FocusTable();
    void RemoveByMouse(const QList<int> &pairs);
    int Ring() const;

    std::optional<GameFixture> FGame;
};

void TstKeyboard::init()
{
    FGame.emplace();
    QVERIFY(QTest::qWaitForWindowActive(FGame->Form.get()));
}

void TstKeyboard::cleanup()
{
    FGame.reset();
}

void TstKeyboard::Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    MonkeyInput::QueueKey(FGame->Form.get(), key, text, modifiers);
    MonkeyInput::Deliver();
    QCoreApplication::processEvents();
}

// Keys by name, separated by spaces; "Right*3" presses Right three times.
void TstKeyboard::Keys(const QString &keys)
{
    static const QHash<QString, Qt::Key> names{{"Left", Qt::Key_Left},  {"Right", Qt::Key_Right},
                                               {"Up", Qt::Key_Up},      {"Down", Qt::Key_Down},
                                               {"Home", Qt::Key_Home},  {"End", Qt::Key_End},
                                               {"Space", Qt::Key_Space}};
    for (const QString &word : keys.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = word.split('*');
        QVERIFY2(names.contains(parts[0]), qPrintable(word));
        for (int n = parts.size() > 1 ? parts[1].toInt() : 1; n > 0; --n)
            Key(names[parts[0]]);
    }
}

// From the last of the settings, Tab goes on to the table.
void TstKeyboard::FocusTable()
{
    auto *matchType = FGame->Driver->Control<TRadioGroup>("MatchTypeGrp");
    matchType->Item(matchType->ItemIndex())->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Tab);
    QVERIFY2(Ring() >= 0, "Tab did not reach the table");
}

// Makes each two listed cards one face and finds them with the mouse, so that they leave.
void TstKeyboard::RemoveByMouse(const QList<int> &pairs)
{
    for (int i = 0; i + 1 < pairs.size(); i += 2) {
        for (int index : {pairs[i], pairs[i + 1]})
            FGame->Driver->SetCard(index, i / 2 % 13 + 1, TCardSuit::Clubs);
        FGame->Driver->Release(FGame->Driver->Card(pairs[i]));
        FGame->Driver->Release(FGame->Driver->Card(pairs[i + 1]));
    }
    for (int index : pairs)
        QVERIFY(FGame->Driver->Card(index)->isHidden());
}

// Table index of the card with the keyboard focus, or -1.
int TstKeyboard::Ring() const
{
    return FGame->Driver->Table().indexOf(qobject_cast<TCard *>(QApplication::focusWidget()));
}

void TstKeyboard::tabChainEndsWithTheTable()
{
    FGame->Driver->Control("NewGameBtn")->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int i = 0; i < 7; ++i) {
        Key(Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (Ring() >= 0)
            visited.append(QStringLiteral("card %1").arg(Ring()));
        else if (focus->parentWidget() != FGame->Form.get())
            visited.append(focus->parentWidget()->objectName());
        else
            visited.append(focus->objectName());
    }
    QCOMPARE(visited, (QStringList{"PlayerGrp", "PairsEdt", "StaticText1", "CardsGrp",
                                   "MatchTypeGrp", "card 0", "NewGameBtn"}));
    Key(Qt::Key_Backtab);
    QCOMPARE(Ring(), 0);
}

void TstKeyboard::ringMoves_data()
{
    QTest::addColumn<int>("cardsItem");
    QTest::addColumn<int>("sets");
    QTest::addColumn<TRemoved>("removed"); // found in pairs with the mouse first
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("ring");
    using L = TRemoved;
    const L none;
    const L row2{{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}};
    QTest::newRow("left edge") << 0 << 10 << none << "Home Left" << 0;
    QTest::newRow("top edge") << 0 << 10 << none << "Home Right*3 Up" << 3;
    QTest::newRow("right edge") << 0 << 10 << none << "Home Right*12" << 9;
    QTest::newRow("bottom edge") << 0 << 10 << none << "End Down" << 19;
    QTest::newRow("right edge of the second row") << 0 << 10 << none << "End Left Right*3" << 19;
    QTest::newRow("down and up a column") << 0 << 10 << none << "Home Right*6 Down" << 16;
    QTest::newRow("up") << 0 << 10 << none << "End Left*2 Up" << 7;
    QTest::newRow("end of a short last row") << 1 << 13 << none << "End" << 38;
    QTest::newRow("down into a short last row") << 1 << 13 << none << "Home Down*3" << 30;
    QTest::newRow("down from a column the short row lacks")
        << 1 << 13 << none << "Home Right*9 Down*5" << 38;
    QTest::newRow("right skips removed cards") << 0 << 10 << L{{1, 2}} << "Home Right" << 3;
    QTest::newRow("left skips removed cards") << 0 << 10 << L{{1, 2}} << "Home Right Left" << 0;
    QTest::newRow("right stops at the last card left in the row")
        << 0 << 10 << L{{8, 9}} << "Home Right*9" << 7;
    QTest::newRow("home skips a removed first card") << 0 << 10 << L{{0, 19}} << "End Home" << 1;
    QTest::newRow("end skips a removed last card") << 0 << 10 << L{{0, 19}} << "Home End" << 18;
    QTest::newRow("down to the nearest column when the one below has left")
        << 0 << 10 << L{{10, 11}} << "Home Down" << 12;
    QTest::newRow("down between two equally near cards takes the left one")
        << 0 << 10 << L{{0, 15}} << "Home Right*4 Down" << 14;
    QTest::newRow("up to the nearest column") << 0 << 10 << L{{6, 7}} << "End Left*2 Up" << 8;
    QTest::newRow("down over an emptied row") << 0 << 20 << row2 << "Home Right*2 Down" << 22;
    QTest::newRow("up over an emptied row") << 0 << 20 << row2 << "End Up*2" << 9;
    QTest::newRow("down with nothing below stays") << 0 << 10 << row2 << "Home Right*5 Down" << 5;
}

void TstKeyboard::ringMoves()
{
    QFETCH(int, cardsItem);
    QFETCH(int, sets);
    QFETCH(TRemoved, removed);
    QFETCH(QString, keys);
    QFETCH(int, ring);
    FGame->Driver->Deal(FormDriver::AsItIs, cardsItem, FormDriver::AsItIs, sets, Seed);
    RemoveByMouse(removed.Pairs);
    FocusTable();
    Keys(keys);
    QCOMPARE(Ring(), ring);
}

void TstKeyboard::ringGoesToTheNearestCardWhenASetLeaves_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second"); // turned last: the ring is on it when the set leaves
    QTest::addColumn<int>("ring");
    QTest::newRow("in the middle, to the right") << 3 << 4 << 5;
    QTest::newRow("at the right edge, below") << 8 << 9 << 19;
    QTest::newRow("at the bottom right, above") << 18 << 19 << 9;
    QTest::newRow("at the left edge") << 0 << 1 << 2;
    QTest::newRow("set in a column, to the next in reading order") << 7 << 17 << 18;
}

void TstKeyboard::ringGoesToTheNearestCardWhenASetLeaves()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, ring);
    FGame->Driver->Deal(FormDriver::AsItIs, 0, FormDriver::AsItIs, 10, Seed);
    for (int index : {first, second})
        FGame->Driver->SetCard(index, 5, TCardSuit::Spades);
    FocusTable();
    Keys(QStringLiteral("Home Right*%1 Down*%2 Space").arg(first % 10).arg(first / 10));
    Keys(QStringLiteral("Home Right*%1 Down*%2 Space").arg(second % 10).arg(second / 10));
    QCOMPARE(FGame->Form->GameState().SetsFound[1], 1);
    QVERIFY(FGame->Driver->Card(second)->isHidden());
    QCOMPARE(Ring(), ring);
    QCOMPARE(FGame->Form->focusWidget(), FGame->Driver->Card(ring));
}

void TstKeyboard::spaceAndEnterTurnTheRingCardAsALeftReleaseDoes_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers();
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void TstKeyboard::spaceAndEnterTurnTheRingCardAsALeftReleaseDoes()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    FocusTable();
    Keys("Right*2");
    Key(key, modifiers);
    QVERIFY(!FGame->Driver->Card(2)->ShowDeck());
    QCOMPARE(FGame->Form->GameState().TurnedCount, 1);
    QCOMPARE(FGame->Form->GameState().Selected[1], FGame->Driver->Card(2));
    // Again on the card now face up: ignored, as a second release would be.
    Key(key, modifiers);
    QCOMPARE(FGame->Form->GameState().TurnedCount, 1);
    QCOMPARE(FGame->Form->GameState().Guesses[1], 0);
    // The turn ends on the next card, through the same pause.
    Keys("Right");
    Key(key, modifiers);
    QCOMPARE(FGame->Form->GameState().Guesses[1], 1);
    QCOMPARE(FGame->Pauses->Requested, QList<int>{2000});
}

void TstKeyboard::keysDuringTheRealPauseWaitForItsEnd()
{
    // The timers' context: it dies with the function, and the timers with it, however the
    // function ends.
    const QObject scope;
    FGame->Pauses.reset(); // the real pause
    // 4 cards: a pause of 400 ms
    FGame->Driver->Deal(FormDriver::AsItIs, 0, FormDriver::AsItIs, 2, Seed);
    const QList<QList<int>> sets = FGame->Driver->Sets(false);
    // A miss on cards 0 and 1 needs them in different sets.
    const int partner = sets[0][0] == 0 ? sets[0][1] : (sets[1][0] == 0 ? sets[1][1] : -1);
    const int miss = partner == 1 ? 2 : 1;
    FocusTable();
    bool heldDuringPause = false;
    QTimer::singleShot(100, &scope, [&] {
        MonkeyInput::QueueKey(FGame->Form.get(), Qt::Key_Right);
        MonkeyInput::QueueKey(FGame->Form.get(), Qt::Key_Space, QStringLiteral(" "));
    });
    QTimer::singleShot(250, &scope, [&] {
        heldDuringPause = Ring() == miss && FGame->Driver->Card(miss + 1)->ShowDeck();
    });
    QElapsedTimer clock;
    clock.start();
    Keys(QStringLiteral("Space Right*%1 Space").arg(miss));
    QVERIFY(clock.elapsed() >= 390);
    QVERIFY(heldDuringPause);
    // Afterwards the held keys move the ring and turn the card it lands on.
    QTRY_COMPARE(FGame->Form->GameState().TurnedCount, 1);
    QCOMPARE(Ring(), miss + 1);
    QVERIFY(!FGame->Driver->Card(miss + 1)->ShowDeck());
}

void TstKeyboard::ringIsDrawnOnlyWhileTheTableHasTheFocus()
{
    FocusTable();
    Keys("Right*3 Down");
    const TCard *card = FGame->Driver->Card(13);
    const QColor highlight = card->palette().color(QPalette::Highlight);
    const QImage picture = CardPictures::Load(card->PictureName(), false);
    const QList<QPoint> ring{{0, 0},   {1, 1},  {2, 2},  {70, 95}, {69, 94},
                             {68, 93}, {35, 0}, {0, 48}, {70, 48}};
    const QList<QPoint> inside{{3, 3}, {67, 92}, {35, 48}};
    const auto shot = [&] {
        return FGame->Form->screen()
            ->grabWindow(FGame->Form->winId())
            .toImage()
            .copy(card->geometry());
    };
    QTest::qWait(20);
    QImage focused = shot();
    for (QPoint p : ring)
        QCOMPARE(focused.pixelColor(p), highlight);
    for (QPoint p : inside)
        QCOMPARE(focused.pixelColor(p), picture.pixelColor(p));
    QCOMPARE(shot().copy(0, 0, 71, 96), focused); // no other card draws one
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), FGame->Driver->Control("NewGameBtn"));
    QTest::qWait(20);
    QCOMPARE(shot().convertToFormat(QImage::Format_RGB32), picture);
    // Turned up and back, the picture is the bare one too: the ring never went into it.
    Key(Qt::Key_Backtab);
    Key(Qt::Key_Space);
    QTest::qWait(20);
    QCOMPARE(shot().copy(3, 3, 65, 90).convertToFormat(QImage::Format_RGB32),
             CardPictures::Load(card->PictureName(), false).copy(3, 3, 65, 90));
}

void TstKeyboard::controlNDealsAndPutsTheRingOnTheFirstCard_data()
{
    QTest::addColumn<QString>("focus"); // where the focus is when Ctrl+N is pressed
    QTest::newRow("on the table") << "table";
    QTest::newRow("in the spin box") << "PairsEdt";
    QTest::newRow("on the button") << "NewGameBtn";
}

void TstKeyboard::controlNDealsAndPutsTheRingOnTheFirstCard()
{
    QFETCH(QString, focus);
    FocusTable();
    Keys("End Left Space");
    QWidget *before = focus == "table" ? nullptr : FGame->Driver->Control(qPrintable(focus));
    if (before)
        before->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(FGame->Form->GameState().TurnedCount, 0);
    for (const TCard *card : FGame->Driver->Table())
        QVERIFY(card->isVisible() && card->ShowDeck());
    if (before) {
        // The deal leaves the focus where it was; the table, when reached, starts at its first
        // card.
        QCOMPARE(QApplication::focusWidget(), before);
        FocusTable();
    }
    QCOMPARE(Ring(), 0);
}

void TstKeyboard::controlQClosesTheWindow()
{
    FocusTable();
    Key(Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!FGame->Form->isVisible());
}

void TstKeyboard::gameOverBoxIsReadAndClosesWithTheKey_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Escape") << Qt::Key_Escape;
}

void TstKeyboard::gameOverBoxIsReadAndClosesWithTheKey()
{
    QFETCH(Qt::Key, key);
    FGame->Driver->Deal(FormDriver::AsItIs, 0, FormDriver::AsItIs, 1, Seed);
    QString shownText;
    QString readText;
    bool closed = false;
    bool answeredByTest = false;
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, this, [&] {
        QMessageBox *box = OpenMessageBox();
        if (!box || !box->isVisible() || !shownText.isEmpty())
            return;
        shownText = box->text();
        // What a screen reader reads of it: the text among the box's children.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
        for (int i = 0; i < iface->childCount(); ++i)
            if (iface->child(i)->role() == QAccessible::StaticText &&
                iface->child(i)->text(QAccessible::Name).contains(QStringLiteral("Game over")))
                readText = iface->child(i)->text(QAccessible::Name);
        connect(box, &QDialog::finished, this, [&] { closed = true; });
        MonkeyInput::QueueKey(box, key);
        // Nothing else answers: a key that does not close the box leaves it open.
        QTimer::singleShot(500, box, [&, box] {
            answeredByTest = true;
            box->accept();
        });
    });
    poll.start();
    FocusTable();
    Keys("Space Right Space");
    QTRY_VERIFY(!shownText.isEmpty());
    QCOMPARE(shownText, QStringLiteral("Game over\nYou found all card sets in 1 Guesses!"));
    QCOMPARE(readText, shownText);
    QVERIFY(closed);
    QVERIFY(!answeredByTest);
    QCOMPARE(FGame->Form->GameState().Guesses[1], 0);
    for (const TCard *card : FGame->Driver->Table())
        QVERIFY(card->isVisible() && card->ShowDeck());
    QCOMPARE(FGame->Form->focusWidget(), FGame->Driver->Card(0));
}

QTEST_MAIN(TstKeyboard)
#include "tst_keyboard.moc"
