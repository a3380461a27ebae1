// SPDX-License-Identifier: MIT
#include "game/form1.h"

#include "buildsettings.h"
#include "cards/card.h"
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
#include <QScreen>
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
    ConnectControls();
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
    // A setting changed before the first show needs no deal of its own: the first deal reads it.
    const auto afterFirstDeal = [this](void (TForm1::*handler)(QObject *)) {
        return [this, handler](QObject *sender) {
            if (FCurrentDeck)
                (this->*handler)(sender);
        };
    };
    connect(NewGameBtn, &QPushButton::clicked, this,
            [handler = afterFirstDeal(&TForm1::NewGameBtnClick), this] { handler(NewGameBtn); });
    connect(PlayerGrp, &TRadioGroup::Click, this, afterFirstDeal(&TForm1::NewGameBtnClick));
    connect(MatchTypeGrp, &TRadioGroup::Click, this, afterFirstDeal(&TForm1::NewGameBtnClick));
    connect(CardsGrp, &TRadioGroup::Click, this, afterFirstDeal(&TForm1::CardsGrpClick));
    connect(PairsEdt, &QSpinBox::valueChanged, this, [this] { PairsEdtChange(PairsEdt); });
    connect(StaticText1, &TStaticText::Click, this, &TForm1::StaticText1Click);
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Deal once, on the first show: an activation comes again whenever the player returns to the
    // window, and under some window systems never comes at all.
    if (!FCurrentDeck) {
        CentreOnScreen();
        FormActivate(this);
    }
}

void TForm1::CentreOnScreen()
{
    // The frame is known only once the window is about to be shown.
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        const QSize outer = frameGeometry().size();
        move(area.x() + (area.width() - outer.width()) / 2,
             area.y() + (area.height() - outer.height()) / 2);
    }
}

void TForm1::FormActivate(QObject *)
{
    Platform::SeedRandomFromClock();
    CardsGrpClick(CardsGrp);
    NewGameBtnClick(this);
}

void TForm1::CardsGrpClick(QObject *)
{
    // The deal below is the only one: the spin box's own change signals would deal again.
    const QSignalBlocker quiet(PairsEdt);
    if (CardsGrp->ItemIndex() == 0) {
        FGameState.CardsPerSet = 2;
        PairsEdt->setMaximum(MaxPairs);
    } else {
        FGameState.CardsPerSet = 3;
        PairsEdt->setMaximum(MaxTriplets);
    }
    NewGameBtnClick(CardsGrp);
}

int TForm1::RequestedSets() const
{
    return std::clamp(PairsEdt->value(), PairsEdt->minimum(), PairsEdt->maximum());
}

void TForm1::PairsEdtChange(QObject *)
{
    // Return in the box signals again with the value unchanged; that must not end the game.
    if (FCurrentDeck && RequestedSets() * FGameState.CardsPerSet != FGameState.CardCount)
        NewGameBtnClick(PairsEdt);
}

void TForm1::NewGameBtnClick(QObject *)
{
    Q_ASSERT(FGameState.CardsPerSet > 0);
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

    FCurrentDeck.reset();
    FCurrentDeck = std::make_unique<TDeck>(this, TableOrigin, s.CardCount);
    {
        TDeck drawing(this, TableOrigin, SuitCount * ValueCount);
        drawing.Shuffle();
        BuildSets(drawing, sets);
    }
    FCurrentDeck->Shuffle();
    LayOutTable();
    s.TurnedCount = 0;
}

void TForm1::BuildSets(const TDeck &drawing, int sets)
{
    const bool valuesOnly = MatchTypeGrp->ItemIndex() == 1;
    const QList<TCard *> &table = FCurrentDeck->Cards;
    for (TCard *card : table)
        connect(card, &TCard::OnMouseUp, this, &TForm1::CardMouseUp);
    for (int i = 0; i < sets; ++i) {
        TCard *first = table[i];
        first->SetValue(drawing.Cards[i]->Value());
        first->SetSuit(drawing.Cards[i]->Suit());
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
    const QList<TCard *> &table = FCurrentDeck->Cards;
    for (int j = 0; j < FGameState.CardCount; ++j) {
        TCard *card = table[j];
        card->move(TableOrigin.x() + j % CardsPerRow * (card->width() + CardGap),
                   TableOrigin.y() + j / CardsPerRow * (card->height() + CardGap));
    }
}

void TForm1::StaticText1Click(QObject *)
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
    if (!card || !card->ShowDeck() || button != Qt::LeftButton)
        return;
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
            NewGameBtnClick(this);
            return;
        }
        // Hiding waits for the next repaint, so the found set stays on view during the pause.
        HideTurnedSet(card);
        Platform::Pause(PauseMilliseconds());
    } else {
        Platform::Pause(PauseMilliseconds());
        TurnBackTurnedSet(card);
    }
    ClearSelection();
    WriteScore(s.CurrentPlayer);
    WriteTurn(matched);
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
