// SPDX-License-Identifier: MIT
#include "game/form1.h"

#include "buildsettings.h"
#include "cards/card.h"
#include "game/form1accessible.h"
#include "game/tablefocus.h"
#include "platform/centring.h"
#include "platform/pause.h"
#include "platform/radiogroup.h"
#include "platform/random.h"
#include "platform/spinedit.h"
#include "platform/statictext.h"
#include "platform/urlopener.h"

#include <algorithm>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <qpa/qplatformfontdatabase.h>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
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
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

template <typename Control> Control *Place(Control *control, const char *name, QRect geometry)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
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
    QPalette table = palette();
    table.setColor(QPalette::Window, QColor(255, 255, 221));
    setPalette(table);
    setAutoFillBackground(true);
    // The layout was drawn for these faces; where they are missing, take metric twins. An
    // installed twin becomes the missing face's alias, so that looking it up matches at once
    // instead of sorting every font for fallbacks.
    const QString sansSerif = QStringLiteral("MS Sans Serif");
    const QStringList twins{QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
    const auto twin = std::find_if(twins.begin(), twins.end(), &QFontDatabase::hasFamily);
    if (twin != twins.end())
        QPlatformFontDatabase::registerAliasToFontFamily(*twin, sansSerif);
    else
        QFont::insertSubstitutions(sansSerif, twins);
    setFont(ArialFont(16));
    CreateControls();
    TForm1Accessible::Install();
    FTableFocus = new TTableFocus(this, MatchTypeGrp);
}

TForm1::~TForm1() = default;

void TForm1::CreateControls()
{
    Label1 = Place(new QLabel(QStringLiteral("Click 2 or 3 cards to find as a matched set.  "
                                             "A match earns an extra turn,"),
                              this),
                   "Label1", {16, 448, 150, 48});
    QFont sansSerif(QStringLiteral("MS Sans Serif"));
    sansSerif.setPixelSize(13);
    Label1->setFont(sansSerif);
    Label1->setWordWrap(true);
    Label1->resize(Label1->width(), Label1->heightForWidth(Label1->width()));

    Label2 =
        Place(new QLabel(QStringLiteral("Number of Sets"), this), "Label2", {504, 440, 113, 17});
    Label2->setWordWrap(true);

    TurnLbl = Place(new QLabel(this), "TurnLbl", {16, 416, 67, 19});
    TurnLbl->setFont(ArialFont(16, true));
    SetLabelText(TurnLbl, QStringLiteral("Player 1:"));
    Label4 = Place(new QLabel(this), "Label4", {496, 512, 42, 18});
    SetLabelText(Label4, QStringLiteral("Score"));
    Score1Lbl = Place(new QLabel(this), "Score1Lbl", {592, 512, 9, 18});
    SetLabelText(Score1Lbl, QStringLiteral("0"));
    Score2Lbl = Place(new QLabel(this), "Score2Lbl", {680, 512, 9, 18});
    SetLabelText(Score2Lbl, QStringLiteral("0"));

    NewGameBtn =
        Place(new QPushButton(QStringLiteral("New game"), this), "NewGameBtn", {16, 512, 105, 25});
    PlayerGrp = Place(new TRadioGroup(QStringLiteral("Number of players"),
                                      {QStringLiteral("1"), QStringLiteral("2")}, 2, this),
                      "PlayerGrp", {624, 440, 137, 49});
    PlayerGrp->SetItemIndex(0);

    PairsEdt = Place(new TSpinEdit(this), "PairsEdt", {536, 464, 49, 28});
    PairsEdt->setRange(1, MaxPairs);
    PairsEdt->setValue(10);

    StaticText1 = Place(new TStaticText(QString::fromUtf8(BuildSettings::Credits), this),
                        "StaticText1", {0, ClientHeight - 20, ClientWidth, 20});
    StaticText1->setAlignment(Qt::AlignCenter);
    QFont link = ArialFont(13, true);
    link.setUnderline(true);
    StaticText1->setFont(link);
    QPalette blue = StaticText1->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    StaticText1->setPalette(blue);

    CardsGrp =
        Place(new TRadioGroup(QStringLiteral("Cards per set"),
                              {QStringLiteral("Pairs"), QStringLiteral("Triplets")}, 1, this),
              "CardsGrp", {192, 440, 113, 73});
    CardsGrp->SetItemIndex(0);
    MatchTypeGrp =
        Place(new TRadioGroup(QStringLiteral("Match type"),
                              {QStringLiteral("Vaues and Suits"), QStringLiteral("Values only")}, 1,
                              this),
              "MatchTypeGrp", {328, 440, 153, 73});
    MatchTypeGrp->SetItemIndex(0);

    setTabOrder(NewGameBtn, PlayerGrp);
    setTabOrder(PlayerGrp, PairsEdt);
    setTabOrder(PairsEdt, StaticText1);
    setTabOrder(StaticText1, CardsGrp);
    setTabOrder(CardsGrp, MatchTypeGrp);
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
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this,
            &QWidget::close);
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

void TForm1::FormActivate()
{
    Platform::SeedRandomFromClock();
    CardsGrpClick();
    NewGameBtnClick();
}

void TForm1::CardsGrpClick()
{
    if (HoldDeal(THeldDeal::CardsPerSet))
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
    // Return in the box signals again with the value unchanged; that must not end the game.
    if (RequestedSets() * FGameState.CardsPerSet != FGameState.CardCount)
        NewGameBtnClick();
}

void TForm1::NewGameBtnClick()
{
    if (!HoldDeal(THeldDeal::NewGame))
        Deal();
}

bool TForm1::HoldDeal(THeldDeal deal)
{
    // A deal can arrive during the pause from a timer or an accessibility action; replacing the
    // table under the waiting turn would wreck both, so it waits for the turn to finish.
    if (!FPausing)
        return false;
    FHeldDeal = std::max(FHeldDeal, deal);
    return true;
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
    if (FCurrentDeck)
        FCurrentDeck->Renew(s.CardCount, FReleasing);
    else
        FCurrentDeck = std::make_unique<TDeck>(this, TableOrigin, s.CardCount);
    BuildSets(sets);
    FCurrentDeck->Shuffle();
    LayOutTable();
    s.TurnedCount = 0;
    ++FDeals;
    FTableFocus->AfterDeal();
}

void TForm1::BuildSets(int sets)
{
    const auto drawing = ShuffledIdentities();
    const bool valuesOnly = MatchTypeGrp->ItemIndex() == 1;
    const QList<TCard *> &table = FCurrentDeck->Cards();
    for (TCard *card : table)
        connect(card, &TCard::OnMouseUp, this, &TForm1::CardMouseUp, Qt::UniqueConnection);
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

void TForm1::LayOutTable()
{
    const QList<TCard *> &table = FCurrentDeck->Cards();
    for (int j = 0; j < FGameState.CardCount; ++j) {
        TCard *card = table[j];
        card->move(TableOrigin.x() + j % CardsPerRow * (card->width() + CardGap),
                   TableOrigin.y() + j / CardsPerRow * (card->height() + CardGap));
    }
}

void TForm1::StaticText1Click()
{
    Platform::OpenUrl(QUrl(QString::fromUtf8(BuildSettings::HomeUrl)));
}

int TForm1::PauseMilliseconds() const
{
    return FGameState.CardCount * PausePerCard;
}

void TForm1::CardMouseUp(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint)
{
    auto *card = qobject_cast<TCard *>(sender);
    if (!card || !card->ShowDeck() || card->isHidden() || button != Qt::LeftButton)
        return;
    if (FPausing) {
        // Not input, which the pause holds itself: a call from a timer or an accessibility action.
        FHeldReleases.append(card);
        return;
    }
    const QScopedValueRollback<TCard *> releasing(FReleasing, card);
    TGameState &s = FGameState;
    card->SetShowDeck(false);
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
    WriteScore(s.CurrentPlayer);
    WriteTurn(matched);
    RunHeld();
}

void TForm1::PauseTurn()
{
    const QScopedValueRollback<bool> pausing(FPausing, true);
    Platform::Pause(PauseMilliseconds());
}

void TForm1::RunHeld()
{
    switch (std::exchange(FHeldDeal, THeldDeal::None)) {
    case THeldDeal::CardsPerSet:
        CardsGrpClick();
        break;
    case THeldDeal::NewGame:
        NewGameBtnClick();
        break;
    case THeldDeal::None:
        break;
    }
    // Queued, as held input is: each reaches the table as it stands once this turn has returned.
    for (const QPointer<TCard> &card : std::exchange(FHeldReleases, {}))
        QMetaObject::invokeMethod(
            this,
            [this, card] {
                if (card)
                    CardMouseUp(card, Qt::LeftButton, Qt::NoModifier, {});
            },
            Qt::QueuedConnection);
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
    return QStringLiteral("Game over\n") + result;
}

void TForm1::ShowGameOver()
{
    WriteScore(FGameState.CurrentPlayer);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Matchora"), GameOverText(),
                    QMessageBox::Ok, this);
    // A dialog is a window of its own and inherits no font from the game's.
    box.setFont(font());
    box.exec();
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

void TForm1::SetLabelText(QLabel *label, const QString &text)
{
    // Labels size themselves to their text.
    label->setText(text);
    label->adjustSize();
}
