// SPDX-License-Identifier: MIT
#include "game/form1.h"

#include "buildsettings.h"
#include "cards/card.h"
#include "cards/tablegrid.h"
#include "game/cardaccessible.h"
#include "game/form1accessible.h"
#include "game/optionsmenu.h"
#include "game/tablefocus.h"
#include "platform/announcer.h"
#include "platform/centring.h"
#include "platform/fixedsizewindow.h"
#include "platform/focusring.h"
#include "platform/fonts.h"
#include "platform/pause.h"
#include "platform/radiogroup.h"
#include "platform/random.h"
#include "platform/spinedit.h"
#include "platform/statictext.h"
#include "platform/urlopener.h"

#include <algorithm>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QShowEvent>
#include <QUrl>

namespace {
constexpr int ClientWidth = 784;
constexpr int ClientHeight = 564;
constexpr int MaxPairs = 20;
constexpr int MaxTriplets = 13;
constexpr int PausePerCard = 100;

QFont ArialFont(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(Platform::FittedPixelSize(pixelSize));
    font.setBold(bold);
    return font;
}

enum class TControlKind { Label, Button, RadioGroup, SpinEdit, StaticText };

// The window's controls in creation order, which is also their order among siblings. A radio
// group's text is its caption, then its items, split by '|'.
struct TControlLayout
{
    const char *Name;
    TControlKind Kind;
    QRect Geometry;
    const char *Text;
    int Columns = 1;
};

const TControlLayout Layout[] = {
    {"Label1",
     TControlKind::Label,
     {16, 448, 150, 48},
     "Click 2 or 3 cards to find as a matched set.  A match earns an extra turn,"},
    {"Label2", TControlKind::Label, {504, 440, 113, 17}, "Number of Sets"},
    {"TurnLbl", TControlKind::Label, {16, 416, 67, 19}, "Player 1:"},
    {"Label4", TControlKind::Label, {496, 512, 42, 18}, "Score"},
    {"Score1Lbl", TControlKind::Label, {592, 512, 9, 18}, "0"},
    {"Score2Lbl", TControlKind::Label, {680, 512, 9, 18}, "0"},
    {"NewGameBtn", TControlKind::Button, {16, 512, 105, 25}, "New game"},
    {"PlayerGrp", TControlKind::RadioGroup, {624, 440, 137, 49}, "Number of players|1|2", 2},
    {"PairsEdt", TControlKind::SpinEdit, {536, 464, 49, 28}, ""},
    {"StaticText1",
     TControlKind::StaticText,
     {0, ClientHeight - 20, ClientWidth, 20},
     BuildSettings::Credits},
    {"CardsGrp", TControlKind::RadioGroup, {192, 440, 113, 73}, "Cards per set|Pairs|Triplets"},
    {"MatchTypeGrp",
     TControlKind::RadioGroup,
     {328, 440, 153, 73},
     "Match type|Vaues and Suits|Values only"},
};

// The order the Tab key takes through the controls.
const char *const TabChain[] = {"NewGameBtn",  "PlayerGrp", "PairsEdt",
                                "StaticText1", "CardsGrp",  "MatchTypeGrp"};

QWidget *MakeControl(const TControlLayout &layout, QWidget *parent)
{
    const QString text = QString::fromUtf8(layout.Text);
    QWidget *control = nullptr;
    switch (layout.Kind) {
    case TControlKind::Label:
        control = new QLabel(text, parent);
        break;
    case TControlKind::Button:
        control = new QPushButton(text, parent);
        break;
    case TControlKind::RadioGroup: {
        QStringList items = text.split(u'|');
        const QString caption = items.takeFirst();
        auto *group = new TRadioGroup(caption, items, layout.Columns, parent);
        group->SetItemIndex(0);
        control = group;
        break;
    }
    case TControlKind::SpinEdit:
        control = new TSpinEdit(parent);
        break;
    case TControlKind::StaticText:
        control = new TStaticText(text, parent);
        break;
    }
    control->setObjectName(QLatin1String(layout.Name));
    control->setGeometry(layout.Geometry);
    return control;
}
} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Matchora  V2.0  (Advanced Matchora)"));
    // The size is fixed, so the frame offers no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    Platform::KeepFixedSizeWindows();
    QPalette table = palette();
    table.setColor(QPalette::Window, QColor(255, 255, 221));
    setPalette(table);
    setAutoFillBackground(true);
    setFont(ArialFont(16));
    CreateControls();
    FOptions = new TOptionsMenu(this);
    TForm1Accessible::Install();
    FTableFocus = new TTableFocus(this, MatchTypeGrp);
}

TForm1::~TForm1() = default;

void TForm1::CreateControls()
{
    for (const TControlLayout &layout : Layout)
        MakeControl(layout, this);
    TurnLbl = Find<QLabel>("TurnLbl");
    Score1Lbl = Find<QLabel>("Score1Lbl");
    Score2Lbl = Find<QLabel>("Score2Lbl");
    NewGameBtn = Find<QPushButton>("NewGameBtn");
    PlayerGrp = Find<TRadioGroup>("PlayerGrp");
    PairsEdt = Find<TSpinEdit>("PairsEdt");
    StaticText1 = Find<TStaticText>("StaticText1");
    CardsGrp = Find<TRadioGroup>("CardsGrp");
    MatchTypeGrp = Find<TRadioGroup>("MatchTypeGrp");

    auto *label1 = Find<QLabel>("Label1");
    QFont sansSerif(QStringLiteral("MS Sans Serif"));
    sansSerif.setPixelSize(Platform::FittedPixelSize(13));
    label1->setFont(sansSerif);
    label1->setWordWrap(true);
    // It keeps its width and takes the height its text needs.
    label1->resize(label1->width(), label1->heightForWidth(label1->width()));
    // Keeps its size.
    Find<QLabel>("Label2")->setWordWrap(true);
    // It names the box for a screen reader.
    Find<QLabel>("Label2")->setBuddy(PairsEdt);
    TurnLbl->setFont(ArialFont(16, true));
    // The other labels size themselves to their text.
    for (QLabel *label : {TurnLbl, Find<QLabel>("Label4"), Score1Lbl, Score2Lbl})
        label->adjustSize();

    // The style's own sign of the focus on the button is too faint to see.
    Platform::RingFocus(NewGameBtn, 3);

    PairsEdt->setRange(1, MaxPairs);
    PairsEdt->setValue(10);

    StaticText1->setAlignment(Qt::AlignCenter);
    QFont link = ArialFont(13, true);
    link.setUnderline(true);
    StaticText1->setFont(link);
    QPalette blue = StaticText1->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    StaticText1->setPalette(blue);

    for (std::size_t i = 1; i < std::size(TabChain); ++i)
        setTabOrder(Find<QWidget>(TabChain[i - 1]), Find<QWidget>(TabChain[i]));
}

void TForm1::ConnectControls()
{
    connect(NewGameBtn, &QPushButton::clicked, this, &TForm1::NewGameBtnClick);
    connect(PlayerGrp, &TRadioGroup::Click, this, &TForm1::NewGameBtnClick);
    connect(MatchTypeGrp, &TRadioGroup::Click, this, &TForm1::NewGameBtnClick);
    connect(CardsGrp, &TRadioGroup::Click, this, &TForm1::CardsGrpClick);
    connect(PairsEdt, &QSpinBox::valueChanged, this, &TForm1::PairsEdtChange);
    connect(StaticText1, &TStaticText::Click, this, &TForm1::StaticText1Click);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this), &QShortcut::activated,
            NewGameBtn, &QPushButton::click);
    // From the game-over message too.
    auto *quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    quit->setContext(Qt::ApplicationShortcut);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Deal once, on the first show: an activation comes again whenever the player returns to the
    // window, and under some window systems never comes at all. The settings are connected only
    // now, so a change made before the first show needs no deal of its own: this one reads it.
    if (!FCurrentDeck) {
        Platform::CentreOnScreen(this);
        FormActivate();
        ConnectControls();
    }
}

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    FOptions->Popup(event->globalPos());
}

void TForm1::ShowOptionsMenu()
{
    if (!Hold([this] { ShowOptionsMenu(); }))
        FOptions->PopupAtFocus();
}

void TForm1::FormActivate()
{
    Platform::SeedRandomFromClock();
    CardsGrpClick();
    NewGameBtnClick();
}

void TForm1::CardsGrpClick()
{
    if (Hold([this] { CardsGrpClick(); }))
        return;
    // The deal below is the only one: the spin box's own change signals would deal again.
    const QSignalBlocker quiet(PairsEdt);
    if (CardsGrp->ItemIndex() == 0) {
        FGameState.CardsPerSet = 2;
        PairsEdt->setMaximum(MaxPairs);
    } else {
        FGameState.CardsPerSet = 3;
        PairsEdt->setMaximum(MaxTriplets);
    }
    NewGameBtnClick();
}

int TForm1::RequestedSets() const
{
    return std::clamp(PairsEdt->value(), PairsEdt->minimum(), PairsEdt->maximum());
}

void TForm1::PairsEdtChange()
{
    if (Hold([this] { PairsEdtChange(); }))
        return;
    // Return in the box signals again with the value unchanged; that must not end the game.
    if (RequestedSets() * FGameState.CardsPerSet != FGameState.CardCount)
        NewGameBtnClick();
}

void TForm1::NewGameBtnClick()
{
    if (!Hold([this] { NewGameBtnClick(); }))
        Deal();
}

bool TForm1::Hold(std::function<void()> work)
{
    // Work can arrive during a pause or the game-over message from a timer or an accessibility
    // action; the turn waiting there, or the message, must not find the table changed under it.
    return Platform::Hold(this, std::move(work));
}

void TForm1::Deal()
{
    Q_ASSERT(FGameState.CardsPerSet > 0);
    // Painting waits for the whole deal, so the screen goes from the old table to the new one.
    const TCard::PaintBatch oneFrame;
    TGameState &s = FGameState;
    const int sets = RequestedSets();
    s.CardCount = sets * s.CardsPerSet;
    s.PlayerCount = PlayerGrp->ItemIndex() + 1;
    s.CurrentPlayer = 1;
    Score2Lbl->setVisible(s.PlayerCount == 2);
    SetLabelText(Score1Lbl, QStringLiteral("0"));
    SetLabelText(Score2Lbl, QStringLiteral("0"));
    // A new game always starts with player 1, whatever the label said before.
    SetLabelText(TurnLbl, QStringLiteral("Player 1"));
    s.Guesses = {};
    s.SetsFound = {};
    s.Selected = {};

    // The table keeps its card controls from deal to deal and dresses them anew.
    const int kept = FCurrentDeck ? FCurrentDeck->Count() : 0;
    if (FCurrentDeck)
        FCurrentDeck->Renew(s.CardCount, FReleasing);
    else
        FCurrentDeck =
            std::make_unique<TDeck>(this, QPoint(TableGrid::Left, TableGrid::Top), s.CardCount);
    for (TCard *card : FCurrentDeck->Cards().mid(kept))
        AdoptCard(card);
    BuildSets(sets);
    FCurrentDeck->Shuffle();
    LayOutTable();
    s.TurnedCount = 0;
    ++FDeals;
    FTableFocus->AfterDeal(*FCurrentDeck);
    Platform::Announce(this, QStringLiteral("New game, %1 cards").arg(s.CardCount));
}

void TForm1::BuildSets(int sets)
{
    const auto drawing = ShuffledIdentities();
    const bool valuesOnly = MatchTypeGrp->ItemIndex() == 1;
    const QList<TCard *> &table = FCurrentDeck->Cards();
    for (int i = 0; i < sets; ++i) {
        TCard *first = table[i];
        first->SetValue(drawing[i].first);
        first->SetSuit(drawing[i].second);
        for (int c = 1; c < FGameState.CardsPerSet; ++c) {
            TCard *partner = table[i + c * sets];
            partner->SetValue(first->Value());
            partner->SetSuit(valuesOnly ? static_cast<TCardSuit>(Platform::RandomInt(SuitCount - 1))
                                        : first->Suit());
        }
    }
}

void TForm1::AdoptCard(TCard *card)
{
    card->SetDeckType(FOptions->Back());
    connect(card, &TCard::OnMouseUp, this, &TForm1::CardMouseUp);
    FTableFocus->Watch(card);
}

void TForm1::LayOutTable()
{
    const QList<TCard *> &table = FCurrentDeck->Cards();
    for (int j = 0; j < FGameState.CardCount; ++j) {
        TCard *card = table[j];
        const auto [x, y] = TableGrid::SlotTopLeft(j);
        card->move(x, y);
    }
}

void TForm1::StaticText1Click()
{
    Platform::OpenUrl(QUrl(QString::fromUtf8(BuildSettings::HomeUrl)));
}

int TForm1::PauseMilliseconds() const
{
    return FGameState.CardCount * PausePerCard * FOptions->ViewFactor();
}

void TForm1::CardMouseUp(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint)
{
    auto *card = qobject_cast<TCard *>(sender);
    if (!card || !card->ShowDeck() || card->isHidden() || button != Qt::LeftButton)
        return;
    // During a pause or the game-over message this is a call from a timer or an accessibility
    // action (input is held before it gets here). It is meant for the table on view now: after a
    // deal it would press a card nobody chose.
    const auto press = [this, card = QPointer<TCard>(card), deal = FDeals] {
        if (card && deal == FDeals)
            CardMouseUp(card, Qt::LeftButton, Qt::NoModifier, {});
    };
    if (Hold(press))
        return;
    const QScopedValueRollback<TCard *> releasing(FReleasing, card);
    TGameState &s = FGameState;
    card->SetShowDeck(false);
    Platform::Announce(this, TCardAccessible::FaceName(card));
    if (s.TurnedCount != s.CardsPerSet - 1) {
        s.Selected[++s.TurnedCount] = card;
        return;
    }

    ++s.Guesses[s.CurrentPlayer];
    const bool matched = MatchesSelected(card);
    if (matched) {
        ++s.SetsFound[s.CurrentPlayer];
        if (AllSetsFound()) {
            // The new deal replaces the table and its labels; nothing of this turn is left to do.
            ShowGameOver();
            NewGameBtnClick();
            return;
        }
    }
    // The pause paints, so the turned cards are on view for all of it and change only after.
    PauseTurn();
    if (matched)
        HideTurnedSet(card);
    else
        TurnBackTurnedSet(card);
    ClearSelection();
    const int player = s.CurrentPlayer;
    WriteScore(player);
    WriteTurn(matched);
    AnnounceTurn(matched, player);
}

void TForm1::PauseTurn()
{
    Platform::Pause(PauseMilliseconds());
}

bool TForm1::MatchesSelected(const TCard *card) const
{
    const bool valuesOnly = MatchTypeGrp->ItemIndex() == 1;
    for (int i = 1; i < FGameState.CardsPerSet; ++i) {
        const TCard *other = FGameState.Selected[i];
        if (other->Value() != card->Value() || (!valuesOnly && other->Suit() != card->Suit()))
            return false;
    }
    return true;
}

bool TForm1::AllSetsFound() const
{
    const TGameState &s = FGameState;
    return s.SetsFound[1] + s.SetsFound[2] == s.CardCount / s.CardsPerSet;
}

void TForm1::HideTurnedSet(TCard *card)
{
    for (int i = 1; i < FGameState.CardsPerSet; ++i)
        FGameState.Selected[i]->hide();
    card->hide();
    FTableFocus->AfterSetLeft();
}

void TForm1::TurnBackTurnedSet(TCard *card)
{
    for (int i = 1; i < FGameState.CardsPerSet; ++i)
        FGameState.Selected[i]->SetShowDeck(true);
    card->SetShowDeck(true);
}

void TForm1::ClearSelection()
{
    FGameState.Selected = {};
    FGameState.TurnedCount = 0;
}

QString TForm1::GameOverText() const
{
    const TGameState &s = FGameState;
    QString result;
    if (s.PlayerCount == 1)
        result = QStringLiteral("You found all card sets in %1 Guesses!").arg(s.Guesses[1]);
    else if (s.SetsFound[2] > s.SetsFound[1])
        result = QStringLiteral("Winner is Player 2");
    else if (s.SetsFound[1] > s.SetsFound[2])
        result = QStringLiteral("Winner is Player 1");
    else
        result = QStringLiteral("Tie score - no winner!");
    const QString best = FOptions->NewBestLine();
    return QStringLiteral("Game over\n") + result + (best.isEmpty() ? QString() : u'\n' + best);
}

void TForm1::ShowGameOver()
{
    WriteScore(FGameState.CurrentPlayer);
    FOptions->GameOver(FGameState);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Matchora"), GameOverText(),
                    QMessageBox::Ok, this);
    // A dialog is a window of its own and inherits no font from the game's.
    box.setFont(font());
    // Each new icon from the style is painted into the pixmap cache under a key of its own, two
    // kilobytes a game for the whole session: every message shows the first one's icon.
    static const QIcon OkIcon = box.button(QMessageBox::Ok)->icon();
    box.button(QMessageBox::Ok)->setIcon(OkIcon);
    Platform::RunMessage(&box);
}

QLabel *TForm1::ScoreLabel(int player) const
{
    return player == 1 ? Score1Lbl : Score2Lbl;
}

void TForm1::WriteScore(int player)
{
    SetLabelText(ScoreLabel(player), QStringLiteral("%1 of %2")
                                         .arg(FGameState.SetsFound[player])
                                         .arg(FGameState.Guesses[player]));
}

void TForm1::WriteTurn(bool matched)
{
    TGameState &s = FGameState;
    QString suffix;
    if (s.PlayerCount == 2) {
        if (matched)
            suffix = QStringLiteral(" plays again");
        else
            s.CurrentPlayer = s.CurrentPlayer % 2 + 1;
    }
    SetLabelText(TurnLbl, QStringLiteral("Player %1").arg(s.CurrentPlayer) + suffix);
}

void TForm1::AnnounceTurn(bool matched, int player)
{
    // What the labels now say, in one utterance: "Found, 2 of 5. Player 1 plays again".
    Platform::Announce(this, QStringLiteral("%1, %2. %3")
                                 .arg(matched ? QStringLiteral("Found") : QStringLiteral("Missed"),
                                      ScoreLabel(player)->text(), TurnLbl->text()));
}

void TForm1::SetLabelText(QLabel *label, const QString &text)
{
    // Labels size themselves to their text.
    label->setText(text);
    label->adjustSize();
}
