// SPDX-License-Identifier: MIT
#include "cards/card.h"
#include "cards/cardnames.h"
#include "cards/cardpictures.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>

// Tests a single TCard on a plain window, without the game: when it draws, which picture it draws,
// and what it keeps or reports. init() shows a new window, the tests make their cards as its
// children, and cleanup() deletes it. Drawing is counted through the OnPaint signal, and what was
// drawn is compared pixel by pixel with the picture CardPictures loads for the same name. Two
// tests need a certain screen scale and skip themselves at others.
Q_DECLARE_METATYPE(TCardSuit)
Q_DECLARE_METATYPE(TDecks)

namespace {
// Names the setter a data row is about, so that one test body can serve all four.
enum class Property { Value, Suit, ShowDeck, DeckType };

// The values written differ from a new card's ace of hearts, face up, with the Standard1 back, so
// each write is a real change and not a repeat that a setter could ignore.
void Write(TCard &card, Property property)
{
    switch (property) {
    case Property::Value:
        card.SetValue(7);
        break;
    case Property::Suit:
        card.SetSuit(TCardSuit::Clubs);
        break;
    case Property::ShowDeck:
        card.SetShowDeck(true);
        break;
    case Property::DeckType:
        card.SetDeckType(TDecks::Robot);
        break;
    }
}

// Renders the card whether or not it is on screen, at the screen's pixel ratio. The fixed format
// keeps a difference in pixel format from counting as a difference in picture.
QImage Pixels(TCard &card)
{
    return card.grab().toImage().convertToFormat(QImage::Format_RGB32);
}
} // namespace

Q_DECLARE_METATYPE(Property)

class TstCard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newCardHasDefaults();
    void writeDrawsBeforeItReturns_data();
    void writeDrawsBeforeItReturns();
    void invisibleCardDrawsNothingUntilShown_data();
    void invisibleCardDrawsNothingUntilShown();
    void rankWriteNeverDraws();
    void valueIsClamped_data();
    void valueIsClamped();
    void paintsThePictureOfItsState_data();
    void paintsThePictureOfItsState();
    void paintsTheDoubleSizePictureOnADenseScreen();
    void paintsTheSmoothlyScaledPictureAtAFractionalScale();
    void staysAtCardSize();
    void mouseReleaseReportsButtonShiftAndPosition();

private:
    QWidget *FWindow = nullptr;
};

void TstCard::init()
{
    FWindow = new QWidget;
    FWindow->resize(300, 200);
    FWindow->show();
    // Until the window is exposed a repaint reaches nothing, and the paint counts below would be
    // wrong.
    QVERIFY(QTest::qWaitForWindowExposed(FWindow));
}

void TstCard::cleanup()
{
    // Also deletes a card on the heap that a failed test left behind, as the window is its parent.
    delete FWindow;
}

void TstCard::newCardHasDefaults()
{
    // A card on the stack may have a parent: it is destroyed at the end of the test, before
    // cleanup(), and takes itself off the window's list of children.
    TCard card(FWindow);
    QCOMPARE(card.Value(), TCardValue{1});
    QCOMPARE(card.Suit(), TCardSuit::Hearts);
    QCOMPARE(card.DeckType(), TDecks::Standard1);
    QCOMPARE(card.ShowDeck(), false);
    QCOMPARE(card.Rank(), 0);
    QCOMPARE(card.size(), QSize(CardWidth, CardHeight));
    // The suit's letter and the value's number, with the ace as 1.
    QCOMPARE(card.PictureName(), QStringLiteral("H1"));
}

void TstCard::writeDrawsBeforeItReturns_data()
{
    QTest::addColumn<Property>("property");
    QTest::newRow("Value") << Property::Value;
    QTest::newRow("Suit") << Property::Suit;
    QTest::newRow("ShowDeck") << Property::ShowDeck;
    QTest::newRow("DeckType") << Property::DeckType;
}

void TstCard::writeDrawsBeforeItReturns()
{
    QFETCH(Property, property);
    auto *card = new TCard(FWindow);
    card->show();
    // Lets the paint that comes from showing the card pass before counting starts.
    QTest::qWait(20);
    int paints = 0;
    connect(card, &TCard::OnPaint, this, [&](TCard *painted) {
        QCOMPARE(painted, card);
        ++paints;
    });
    Write(*card, property);
    // No events run between the write and this check, so the setter itself must have painted. A
    // merely scheduled update would still give 0, and drawing twice would give 2. DeckType counts
    // too, although the back is not on view.
    QCOMPARE(paints, 1);
    delete card;
}

void TstCard::invisibleCardDrawsNothingUntilShown_data()
{
    writeDrawsBeforeItReturns_data();
}

void TstCard::invisibleCardDrawsNothingUntilShown()
{
    QFETCH(Property, property);
    auto *card = new TCard(FWindow);
    card->hide();
    // Connected before the write, so a paint made inside the setter would be seen.
    QSignalSpy paints(card, &TCard::OnPaint);
    Write(*card, property);
    QCOMPARE(paints.count(), 0);

    card->show();
    QCOMPARE(paints.count(), 0); // showing waits for the window's repaint
    // At least one, since the window system may ask for more than one repaint.
    QTRY_VERIFY(paints.count() >= 1);
    // Grabbed from the window, not the card, to see the card in its place there.
    const QImage onScreen =
        FWindow->grab(card->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    // The name depends on the row: after Value it is "H7", after ShowDeck the "STD1" back, and
    // after DeckType still "H1", because the card is face up.
    QCOMPARE(onScreen, CardPictures::Load(card->PictureName(), false));
    delete card;
}

void TstCard::rankWriteNeverDraws()
{
    TCard card(FWindow);
    card.show();
    QTest::qWait(20);
    QSignalSpy paints(&card, &TCard::OnPaint);
    card.SetRank(42);
    QCOMPARE(card.Rank(), 42);
    // Checking at once would overlook an update that was only scheduled, so events get time to
    // run.
    QTest::qWait(20);
    QCOMPARE(paints.count(), 0);
}

void TstCard::valueIsClamped_data()
{
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("stored");
    QTest::newRow("negative") << -5 << 1;
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("ace") << 1 << 1;
    QTest::newRow("seven") << 7 << 7;
    QTest::newRow("king") << 13 << 13;
    QTest::newRow("fourteen") << 14 << 13;
    // 256 cut down to a byte is 0, which would be stored as 1. The 13 shows that the limit is
    // applied to the full int first.
    QTest::newRow("byte overflow") << 256 << 13;
}

void TstCard::valueIsClamped()
{
    QFETCH(int, written);
    QFETCH(int, stored);
    TCard card(FWindow);
    card.SetValue(written);
    QCOMPARE(int(card.Value()), stored);
}

void TstCard::paintsThePictureOfItsState_data()
{
    QTest::addColumn<bool>("showDeck");
    QTest::addColumn<TDecks>("deck");
    QTest::addColumn<TCardSuit>("suit");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("picture");
    QTest::newRow("ten of clubs") << false << TDecks::Hand << TCardSuit::Clubs << 10 << "C10";
    QTest::newRow("ace of spades") << false << TDecks::Standard1 << TCardSuit::Spades << 1 << "S1";
    QTest::newRow("queen of hearts") << false << TDecks::Roses << TCardSuit::Hearts << 12 << "H12";
    QTest::newRow("king of diamonds")
        << false << TDecks::Beach << TCardSuit::Diamonds << 13 << "D13";
    // Face down, the back alone decides: clubs and 10 are set but the picture is "HAND". The first
    // row is the reverse, where the Hand back is set and "C10" shows.
    QTest::newRow("hand back") << true << TDecks::Hand << TCardSuit::Clubs << 10 << "HAND";
    QTest::newRow("first back") << true << TDecks::Standard1 << TCardSuit::Hearts << 1 << "STD1";
    QTest::newRow("16-colour back")
        << true << TDecks::Fishes2 << TCardSuit::Spades << 3 << "FISHES2";
}

void TstCard::paintsThePictureOfItsState()
{
    QFETCH(bool, showDeck);
    QFETCH(TDecks, deck);
    QFETCH(TCardSuit, suit);
    QFETCH(int, value);
    QFETCH(QString, picture);
    TCard card(FWindow);
    card.SetDeckType(deck);
    card.SetSuit(suit);
    card.SetValue(value);
    card.SetShowDeck(showDeck);
    QCOMPARE(card.PictureName(), picture);
    const QImage expected = CardPictures::Load(picture, false);
    QCOMPARE(expected.size(), QSize(CardWidth, CardHeight));
    QCOMPARE(Pixels(card), expected);
}

void TstCard::paintsTheDoubleSizePictureOnADenseScreen()
{
    // At a lower ratio the grab has too few pixels to compare with the double-size picture.
    if (FWindow->devicePixelRatioF() < 2.0)
        QSKIP("runs with QT_SCALE_FACTOR=2");
    TCard card(FWindow);
    card.SetValue(12);
    card.SetSuit(TCardSuit::Spades);
    const QImage painted = Pixels(card);
    // Twice 71 by 96. The card's own size, checked last, stays in logical units.
    QCOMPARE(painted.size(), QSize(142, 192));
    QCOMPARE(painted, CardPictures::Load(QStringLiteral("S12"), true));
    QCOMPARE(card.size(), QSize(CardWidth, CardHeight));
}

void TstCard::paintsTheSmoothlyScaledPictureAtAFractionalScale()
{
    const qreal scale = FWindow->devicePixelRatioF();
    // 1.5 is exact in binary, so comparing with != is reliable.
    if (scale != 1.5)
        QSKIP("runs with QT_SCALE_FACTOR=1.5");
    TCard card(FWindow);
    card.SetValue(12);
    card.SetSuit(TCardSuit::Spades);
    QImage painted = Pixels(card);
    // From the largest picture: the double-size one smoothed to 1.5 is softer than the art.
    QImage expected = CardPictures::LoadLargest(QStringLiteral("S12"))
                          .scaled(painted.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32);
    // Partial pixels round up: 71 * 1.5 = 106.5 gives 107, and 96 * 1.5 is 144 exactly.
    QCOMPARE(painted.size(), QSize(qCeil(71 * scale), qCeil(96 * scale)));
    // QCOMPARE on images looks at the device pixel ratio too. With both set to 1, the pixels alone
    // decide.
    painted.setDevicePixelRatio(1);
    expected.setDevicePixelRatio(1);
    QCOMPARE(painted, expected);
}

void TstCard::staysAtCardSize()
{
    TCard card(FWindow);
    card.show();
    // Tries both ways of giving a widget a size, the width alone and then a whole geometry. The
    // position in the second must be taken over while its size is not.
    card.resize(100, CardHeight);
    card.setGeometry(5, 6, 120, 130);
    FWindow->repaint();
    QCOMPARE(card.size(), QSize(CardWidth, CardHeight));
    QCOMPARE(card.pos(), QPoint(5, 6));
}

void TstCard::mouseReleaseReportsButtonShiftAndPosition()
{
    TCard card(FWindow);
    card.show();
    QSignalSpy releases(&card, &TCard::OnMouseUp);
    // A press and a release at one point, of which the release alone is reported. The right
    // button, Shift and unequal coordinates make a fixed or swapped argument show up.
    QTest::mouseClick(&card, Qt::RightButton, Qt::ShiftModifier, QPoint(12, 34));
    QCOMPARE(releases.count(), 1);
    const QList<QVariant> args = releases.takeFirst();
    // The card sends itself first, so one handler can serve many cards.
    QCOMPARE(args.at(0).value<TCard *>(), &card);
    QCOMPARE(args.at(1).value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(args.at(2).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    QCOMPARE(args.at(3).toPoint(), QPoint(12, 34));
}

QTEST_MAIN(TstCard)
#include "tst_card.moc"
