// SPDX-License-Identifier: MIT
#include "cards/tablegrid.h"
#include "game/form1.h"
#include "platform/radiogroup.h"
#include "platform/tablescale.h"
#include "testsupport.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {
// Stands in for the browser: remembers what it was asked to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Kept in the order the slot was called, so a test can check both how many opens took place
    // and which address each one had.
    QList<QUrl> Opened;
public slots:
    // Called by name through the meta-object, so it has to stay a slot taking one QUrl, and its
    // name has to match the string given to setUrlHandler.
    void open(const QUrl &url) { Opened.append(url); }
};

// Flattens a control's visible content into one string, so that one text column of the layout
// table can serve different kinds of control. The casts also match subclasses, which is how
// TSpinEdit is read as a spin box. A null or unhandled control gives an empty string.
QString TextOf(const QWidget *control)
{
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<const QPushButton *>(control))
        return button->text();
    if (auto *group = qobject_cast<const TRadioGroup *>(control)) {
        // The title comes first, then the items in order, joined by bars: a group titled "Number
        // of players" with items 1 and 2 gives "Number of players|1|2".
        QStringList parts{group->title()};
        for (int i = 0; i < group->ItemCount(); ++i)
            parts << group->Item(i)->text();
        return parts.join(QLatin1Char('|'));
    }
    // Range and value go into one string, so 1..20=10 checks three properties at once.
    if (auto *spin = qobject_cast<const QSpinBox *>(control))
        return QStringLiteral("%1..%2=%3")
            .arg(spin->minimum())
            .arg(spin->maximum())
            .arg(spin->value());
    return {};
}
} // namespace

// Qt Test finds the private slots by name. A slot ending in _data supplies rows for the test of
// the same name, and init() and cleanup() run around each row, so no row sees a form that an
// earlier one changed.
class TstForm1 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowHasCaptionSizeColourAndFont();
    void controlsMatchTheStoredLayout_data();
    void controlsMatchTheStoredLayout();
    void ownFontsAreSet_data();
    void ownFontsAreSet();
    void tabOrderFollowsTheLayout();
    void labelOneWrapsWithinItsWidth();
    void noControlsOverlap();
    void setsNumberKeepsItsRoomAtASmallerTable_data();
    void setsNumberKeepsItsRoomAtASmallerTable();
    void creditsClickOpensTheHomePage();
    void windowIsCentredOnTheScreen();
    void setsBoxTakesSetTextOnlyAsTypingWould_data();
    void setsBoxTakesSetTextOnlyAsTypingWould();
    void setsBoxWritesAndReadsLatinDigitsInAnyLocale();

private:
    // Optional so that the fixture can be built and destroyed between tests while this object
    // lives on. The tests dereference it unchecked, which holds because they run between init()
    // and cleanup().
    std::optional<GameFixture> FGame;
};

void TstForm1::init()
{
    FGame.emplace(GameSetup{.RecordPauses = false});
}

void TstForm1::cleanup()
{
    FGame.reset();
}

void TstForm1::windowHasCaptionSizeColourAndFont()
{
    QCOMPARE(FGame->Form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(FGame->Form->windowTitle(), QStringLiteral("Matchora  V2.0  (Advanced Matchora)"));
    QCOMPARE(FGame->Form->size(), QSize(784, 564));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(FGame->Form->minimumSize(), FGame->Form->maximumSize());
    QCOMPARE(FGame->Form->palette().color(QPalette::Window), QColor(255, 255, 221));
    QCOMPARE(FGame->Form->font().family(), QStringLiteral("Arial"));
    QCOMPARE(FGame->Form->font().pixelSize(), 16);
    QCOMPARE(FGame->Form->font().bold(), false);
    // An empty spot of the table shows the table colour.
    const QImage shot = FGame->Form->grab().toImage();
    // The image is in device pixels, so this point matches the window's own coordinates at a
    // device pixel ratio of 1.
    QCOMPARE(shot.pixelColor(780, 412), QColor(255, 255, 221));
}

void TstForm1::controlsMatchTheStoredLayout_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("autoSize");
    QTest::addColumn<QString>("text");
    // Self-sizing labels keep their corner; their size follows the text.
    QTest::newRow("Label1") << "QLabel" << QRect(16, 448, 150, 48) << true
                            << "Click 2 or 3 cards to find as a matched set.  A match earns an "
                               "extra turn,";
    QTest::newRow("Label2") << "QLabel" << QRect(504, 440, 113, 17) << false << "Number of Sets";
    QTest::newRow("TurnLbl") << "QLabel" << QRect(16, 416, 67, 19) << true << "Player 1";
    QTest::newRow("Label4") << "QLabel" << QRect(496, 512, 42, 18) << true << "Score";
    QTest::newRow("Score1Lbl") << "QLabel" << QRect(592, 512, 9, 18) << true << "0";
    QTest::newRow("Score2Lbl") << "QLabel" << QRect(680, 512, 9, 18) << true << "0";
    QTest::newRow("NewGameBtn") << "QPushButton" << QRect(16, 512, 105, 25) << false << "New game";
    QTest::newRow("PlayerGrp") << "TRadioGroup" << QRect(624, 440, 137, 49) << false
                               << "Number of players|1|2";
    QTest::newRow("PairsEdt") << "TSpinEdit" << QRect(536, 464, 49, 28) << false << "1..20=10";
    // An empty text here means the text is not compared; the row still checks class, parent,
    // position and size.
    QTest::newRow("StaticText1") << "TStaticText" << QRect(0, 544, 784, 20) << false << QString();
    QTest::newRow("CardsGrp") << "TRadioGroup" << QRect(192, 440, 113, 73) << false
                              << "Cards per set|Pairs|Triplets";
    QTest::newRow("MatchTypeGrp") << "TRadioGroup" << QRect(328, 440, 153, 73) << false
                                  << "Match type|Vaues and Suits|Values only";
}

void TstForm1::controlsMatchTheStoredLayout()
{
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(bool, autoSize);
    QFETCH(QString, text);
    // The row's tag doubles as the object name to look up, so renaming a control means renaming
    // its row too.
    auto *control = FGame->Form->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    // The exact class name is compared, so a plain QSpinBox in place of a TSpinEdit fails even
    // though TextOf() would read both alike.
    QCOMPARE(control->metaObject()->className(), kind);
    // A direct child's pos() is relative to the window, which makes the stored corners comparable.
    QCOMPARE(control->parentWidget(), FGame->Form.get());
    QCOMPARE(control->pos(), geometry.topLeft());
    // Label1, stored as 150 by 48, passes with a width of 138 to 162 and a height of 28 to 68.
    if (autoSize) {
        // The font's metrics decide the size; it must stay close to the stored one.
        QVERIFY2(qAbs(control->width() - geometry.width()) <= 12,
                 qPrintable(QString::number(control->width())));
        QVERIFY2(qAbs(control->height() - geometry.height()) <= 20,
                 qPrintable(QString::number(control->height())));
    } else {
        QCOMPARE(control->size(), geometry.size());
    }
    if (!text.isEmpty())
        QCOMPARE(TextOf(control), text);
}

void TstForm1::ownFontsAreSet_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::newRow("Label1") << "MS Sans Serif" << 13 << false << false;
    QTest::newRow("TurnLbl") << "Arial" << 16 << true << false;
    QTest::newRow("StaticText1") << "Arial" << 13 << true << true;
    QTest::newRow("Label4") << "Arial" << 16 << false << false;
    QTest::newRow("NewGameBtn") << "Arial" << 16 << false << false;
}

void TstForm1::ownFontsAreSet()
{
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    auto *control = FGame->Form->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    // family() returns the name asked for, not the font the system substitutes, so this holds on
    // machines without MS Sans Serif.
    QCOMPARE(control->font().family(), family);
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->font().underline(), underline);
}

void TstForm1::tabOrderFollowsTheLayout()
{
    const QStringList order{"NewGameBtn",  "PlayerGrp", "PairsEdt",
                            "StaticText1", "CardsGrp",  "MatchTypeGrp"};
    for (int i = 0; i + 1 < order.size(); ++i) {
        auto *from = FGame->Form->findChild<QWidget *>(order[i]);
        auto *to = FGame->Form->findChild<QWidget *>(order[i + 1]);
        // The focus chain also holds child widgets, such as the line edit inside a spin box, and
        // the loop below steps over those as well as radio buttons.
        QWidget *next = from->nextInFocusChain();
        // A group's own radio buttons come between it and the next control.
        while (next && next->parentWidget() == from)
            next = next->nextInFocusChain();
        // A chain that runs out compares as an empty name and so fails with a readable message
        // instead of a crash.
        QCOMPARE(next ? next->objectName() : QString(), to->objectName());
    }
}

void TstForm1::labelOneWrapsWithinItsWidth()
{
    auto *label = FGame->Form->findChild<QLabel *>("Label1");
    QVERIFY(label->wordWrap());
    QCOMPARE(label->width(), 150);
    // The height must be exactly what the wrapped text needs at 150 px, with no line cut off and
    // no spare room.
    QCOMPARE(label->height(), label->heightForWidth(150));
    QVERIFY(label->height() > label->fontMetrics().height() * 2);
}

void TstForm1::setsNumberKeepsItsRoomAtASmallerTable_data()
{
    QTest::addColumn<double>("factor");
    // A scale of 2 on a 1024 x 768 and on a 1366 x 768 screen, and of 1.5 on a 1366 x 768 one.
    for (double factor : {0.62, 0.66, 0.88})
        QTest::addRow("%.2f", factor) << factor;
}

// Drawn smaller to fit the screen, the number of sets stays clear of the spin box's buttons.
void TstForm1::setsNumberKeepsItsRoomAtASmallerTable()
{
    QFETCH(double, factor);
    // Read from the real form, so the trial box follows any change to its font, range or size.
    const QSpinBox *sets = FGame->Driver->Sets();
    // A window with the window's spin box alone, scaled as the table's controls are.
    QWidget window;
    auto *box = new QSpinBox(&window);
    box->setFont(sets->font());
    box->setRange(sets->minimum(), sets->maximum());
    // The maximum is the widest number to fit: with a range of 1 to 20, two digits.
    box->setValue(sets->maximum());
    // The box must already be a child of the window with its font set. The geometry is set
    // afterwards, so the size tested is the one given below, whatever this call does to it.
    Platform::ScaleControls(&window, factor);
    box->setGeometry(0, 0, TableGrid::Scaled(sets->width(), factor),
                     TableGrid::Scaled(sets->height(), factor));
    // A hidden widget gets its resize event when it is shown, and the spin box places its inner
    // line edit then, so the width measured below depends on this.
    window.show();
    const auto *edit = box->findChild<QLineEdit *>();
    QVERIFY(edit);
    // A line edit keeps 2 px either side of its text.
    const int needed = edit->fontMetrics().horizontalAdvance(edit->text()) + 4;
    QVERIFY2(edit->contentsRect().width() >= needed,
             qPrintable(QStringLiteral("%1 px for the number, which needs %2")
                            .arg(edit->contentsRect().width())
                            .arg(needed)));
}

void TstForm1::noControlsOverlap()
{
    // Nested widgets are left out because they lie inside their parent and use its coordinates.
    const QList<QWidget *> controls =
        FGame->Form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Comparing the pointers takes each pair once and keeps a control from being tested against
    // itself. Pairs with a card are skipped. This also catches what the layout test tolerates:
    // Label1 starts at y 448, so at 68 px high it would reach into NewGameBtn at 512.
    for (QWidget *a : controls)
        for (QWidget *b : controls)
            if (a < b && a->isVisible() && b->isVisible() &&
                a->metaObject()->className() != QByteArray("TCard") &&
                b->metaObject()->className() != QByteArray("TCard"))
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + " overlaps " + b->objectName()));
}

void TstForm1::creditsClickOpensTheHomePage()
{
    UrlCatcher catcher;
    // Handlers apply to the whole process. Both schemes are caught, so the test does not depend on
    // which one the home address uses.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    auto *credits = FGame->Form->findChild<QLabel *>("StaticText1");
    QVERIFY(!credits->text().isEmpty());
    QCOMPARE(credits->cursor().shape(), Qt::PointingHandCursor);
    // The mask ignores the vertical alignment flags.
    QCOMPARE(credits->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    QCOMPARE(credits->palette().color(QPalette::WindowText), QColor(Qt::blue));

    // The turn label's text is kept to show that clicking the credits leaves it unchanged.
    const QString table = FGame->Form->findChild<QWidget *>("TurnLbl")->property("text").toString();
    QTest::mouseClick(credits, Qt::LeftButton);
    // Comparing whole lists checks the address and also that one click opened it once.
    QCOMPARE(catcher.Opened, QList<QUrl>{QUrl(QStringLiteral(MATCHORA_TEST_HOME_URL))});
    QCOMPARE(FGame->Form->findChild<QWidget *>("TurnLbl")->property("text").toString(), table);

    QTest::mouseClick(credits, Qt::RightButton);
    QCOMPARE(catcher.Opened.size(), 1);
    // The catcher lives on this stack frame, so the handlers are removed before it goes.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void TstForm1::windowIsCentredOnTheScreen()
{
    const QRect screen = FGame->Form->screen()->availableGeometry();
    const QRect frame = FGame->Form->frameGeometry();
    // QRect's right() is left + width - 1 on both sides, so the ones cancel. A 784 px frame on a
    // 1024 px screen leaves 120 on either side; an odd remainder could not split equally.
    QCOMPARE(frame.left() - screen.left(), screen.right() - frame.right());
    QCOMPARE(frame.top() - screen.top(), screen.bottom() - frame.bottom());
}

void TstForm1::setsBoxTakesSetTextOnlyAsTypingWould_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");
    // Dropping the sign would give 5, which is in range, so an unchanged 12 shows the whole text
    // was refused.
    QTest::newRow("minus five") << "-5"
                                << "12" << 12;
    // Read as hexadecimal this would be 16, also within range.
    QTest::newRow("hexadecimal") << "0x10"
                                 << "12" << 12;
    QTest::newRow("Arabic-Indic three") << QStringLiteral("\u0663") << "12" << 12;
    QTest::newRow("10,000 letters") << QString(10000, u'x') << "12" << 12;
    QTest::newRow("seven") << "7"
                           << "7" << 7;
    // Too large a number is not refused like the rows above but brought down to the maximum.
    QTest::newRow("above the maximum") << "99"
                                       << "20" << 20;
}

// A screen reader or an automation tool sets the box's text whole, past the keyboard, as
// AT-SPI's SetTextContents does.
void TstForm1::setsBoxTakesSetTextOnlyAsTypingWould()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, value);
    auto *sets = FGame->Form->findChild<QSpinBox *>(QStringLiteral("PairsEdt"));
    // 12 differs from the starting 10 and from both ends of the range, so a refused text cannot be
    // confused with a reset or a clamp.
    sets->setValue(12);
    QAccessibleEditableTextInterface *edit =
        QAccessible::queryAccessibleInterface(sets)->editableTextInterface();
    QVERIFY(edit);
    // The range covers all the current text, here positions 0 to 2, so the new text replaces it
    // instead of being inserted.
    edit->replaceText(0, static_cast<int>(sets->text().size()), text);
    QCOMPARE(sets->text(), shown);
    QCOMPARE(sets->value(), value);
}

// With a locale whose digits are not Latin: LANG's where the test is run with one, else Arabic
// (Egypt).
void TstForm1::setsBoxWritesAndReadsLatinDigitsInAnyLocale()
{
    const QLocale previous;
    if (QLocale().zeroDigit() == u'0')
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const QString localTen = QLocale().toString(10);
    // The fixture's form was built under the earlier locale, so a second one is built and shown
    // while the other digits are in force.
    TForm1 form;
    form.show();
    // Restored before the first comparison, because a failing one returns at once and would leave
    // the changed default to later tests.
    QLocale::setDefault(previous);
    // Guards the test itself: if the locale wrote 10 in Latin digits, the checks below would prove
    // nothing.
    QCOMPARE_NE(localTen, QStringLiteral("10"));
    auto *sets = form.findChild<QSpinBox *>(QStringLiteral("PairsEdt"));
    QCOMPARE(sets->text(), QStringLiteral("10"));
    sets->setFocus();
    sets->selectAll();
    // With everything selected, an accepted Arabic-Indic three would replace the 10, so the
    // unchanged text shows it was refused.
    QTest::sendKeyEvent(QTest::Click, sets, Qt::Key_unknown, QStringLiteral("\u0663"),
                        Qt::NoModifier);
    QCOMPARE(sets->text(), QStringLiteral("10"));
    // Selected again so that the 3 replaces the 10 instead of being added to it.
    sets->selectAll();
    QTest::keyClicks(sets, QStringLiteral("3"));
    QCOMPARE(sets->text(), QStringLiteral("3"));
    QCOMPARE(sets->value(), 3);
}

QTEST_MAIN(TstForm1)
#include "tst_form1.moc"
