// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deck.h"

#include <array>
#include <functional>
#include <memory>
#include <QWidget>

class QLabel;
class QPushButton;
class TCard;
class TOptionsMenu;
class TRadioGroup;
class TSpinEdit;
class TStaticText;
class TTableFocus;

// The game's counters and the cards of the turn in progress. Players count from 1, so index 0
// of each array is unused.
struct TGameState
{
    int CardCount = 0;
    int PlayerCount = 0;
    std::array<int, 3> Guesses{};
    std::array<int, 3> SetsFound{};
    // The cards turned earlier in this turn; TurnedCount of them are filled, from index 1.
    std::array<TCard *, 3> Selected{};
    int TurnedCount = 0;
    int CardsPerSet = 0;
    int CurrentPlayer = 0;
};

// The game window: the table of cards, the settings that deal a new game, and the scores.
// It owns the game state and the table deck. The first show deals the first game.
class TForm1 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Seeds the generator from the clock and deals from the current settings.
    void FormActivate();
    // Applies the cards-per-set choice to the spin box's range, then deals.
    void CardsGrpClick();
    // Deals a new game from the current settings, discarding the one on the table. Asked for
    // during a turn's pause or the game-over message, the deal waits for them and for whatever
    // they held before it.
    void NewGameBtnClick();
    // Deals again when the number of sets the spin box asks for differs from the table's.
    void PairsEdtChange();
    void StaticText1Click();
    // Turns a face-down card up on a left release, and resolves the turn once its last card is
    // up: the set stays on view for the pause, then leaves the table or turns back. A release
    // that reaches it as a call during a pause or the game-over message is handled after them,
    // in its turn, unless the table it was meant for has been dealt anew by then.
    void CardMouseUp(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                     QPoint pos);

    const TGameState &GameState() const { return FGameState; }
    // The table deck; null until the first deal.
    const TDeck *CurrentDeck() const { return FCurrentDeck.get(); }
    // How many tables have been dealt since the window was made.
    int Deals() const { return FDeals; }
    // The number of sets the settings ask for, within the spin box's range.
    int RequestedSets() const;
    int PauseMilliseconds() const;
    // Opens the options menu at the focus, as the Menu key does; asked for as a call during a
    // pause or the game-over message, it opens after them.
    void ShowOptionsMenu();

protected:
    void showEvent(QShowEvent *event) override;
    // A right-click on the table or the window's background opens the options menu.
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void CreateControls();
    // One of the window's own controls; a name that is not in the layout is a slip of ours.
    template <typename T> T *Find(const char *name) const
    {
        T *control = findChild<T *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        Q_ASSERT_X(control, "TForm1::Find", name);
        return control;
    }
    void ConnectControls();
    // Queues the work behind what a pause or the game-over message holds, to run after it in
    // arrival order; false when nothing holds it and the caller goes ahead.
    bool Hold(std::function<void()> work);
    void Deal();
    // Wires a card new to the table; a kept card stays wired from deal to deal.
    void AdoptCard(TCard *card);
    void BuildSets(int sets);
    void LayOutTable();
    void PauseTurn();
    bool MatchesSelected(const TCard *card) const;
    bool AllSetsFound() const;
    void HideTurnedSet(TCard *card);
    void TurnBackTurnedSet(TCard *card);
    void ClearSelection();
    void ShowGameOver();
    QString GameOverText() const;
    void WriteScore(int player);
    void WriteTurn(bool matched);
    QLabel *ScoreLabel(int player) const;
    void SetLabelText(QLabel *label, const QString &text);
    // Speaks the turn's outcome through the screen reader: the set found or missed, the score
    // of the player who played, whose turn it is now.
    void AnnounceTurn(bool matched, int player);

    QLabel *TurnLbl = nullptr;
    QLabel *Score1Lbl = nullptr;
    QLabel *Score2Lbl = nullptr;
    QPushButton *NewGameBtn = nullptr;
    TRadioGroup *PlayerGrp = nullptr;
    TSpinEdit *PairsEdt = nullptr;
    TStaticText *StaticText1 = nullptr;
    TRadioGroup *CardsGrp = nullptr;
    TRadioGroup *MatchTypeGrp = nullptr;

    TGameState FGameState;
    std::unique_ptr<TDeck> FCurrentDeck;
    int FDeals = 0;
    // The card whose release is being handled, if any: it outlives its own event.
    TCard *FReleasing = nullptr;
    TTableFocus *FTableFocus = nullptr;
    TOptionsMenu *FOptions = nullptr;
};
