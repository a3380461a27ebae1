// SPDX-License-Identifier: MIT
#pragma once

#include "cards/deck.h"
#include "rules/computerplayer.h"
#include "rules/keptoptions.h"
#include "rules/matchgame.h"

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

// The game's counters and the cards of the turn in progress, as the window has them. Players
// count from 1, so index 0 of each array is unused.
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

// The game window: the table of cards, the settings that deal a new game, and the scores. It
// holds the game and draws what the game says; the table deck's cards are dressed from it. The
// first show deals the first game.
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

    const TMatchGame &Game() const { return FGame; }
    const TKeptOptions &Kept() const { return FKept; }
    // For another program's results in a test, which the window itself offers at a game's end.
    TKeptOptions &Kept() { return FKept; }
    // The game's counters in the window's own terms.
    TGameState GameState() const;
    // The table deck; null until the first deal.
    const TDeck *CurrentDeck() const { return FCurrentDeck.get(); }
    // The table slot of a card of the table deck, or -1.
    int SlotOf(const TCard *card) const;
    // How many tables have been dealt since the window was made.
    int Deals() const { return FGame.Deals(); }
    // The settings as the window's controls give them, the sets within their range.
    TGameSettings ReadSettings() const;
    int RequestedSets() const { return ReadSettings().Sets; }
    int PauseMilliseconds() const;
    // How long each card the computer turns shows before its next move.
    int ComputerStepMilliseconds() const;
    // Lays a chosen card in a slot of the table on view, as it lies there: for tests.
    void LayCard(int slot, TCardIdentity card);
    // Opens the options menu at the focus, as the Menu key does; asked for as a call during a
    // pause or the game-over message, it opens after them.
    void ShowOptionsMenu();
    // Has the screen reader speak the game as it stands; changes nothing, so it works during a
    // pause too.
    void SpeakState();

    // The factor the window is drawn at: its table size, made smaller where the screen's
    // available area is too small for it.
    double TableScale() const { return FTableScale; }

protected:
    void showEvent(QShowEvent *event) override;
    // A window manager's frame arrives with a move: the fit counts it.
    void moveEvent(QMoveEvent *event) override;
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
    void ConnectOptions();
    // F1 for the help, F2 for the state.
    void ConnectHelpKeys();
    void WriteSettings(const TGameSettings &settings);
    // Queues the work behind what a pause or the game-over message holds, to run after it in
    // arrival order; false when nothing holds it and the caller goes ahead.
    bool Hold(std::function<void()> work);
    void Deal();
    // Wires a card new to the table; a kept card stays wired from deal to deal.
    void AdoptCard(TCard *card);
    // A left release on a face-down card, made while the table of deal `deal` was on view.
    void PressSlot(int slot, int deal);
    void PauseTurn();
    // What the reader says as a card turns up: its face, and when the turn then waits for the
    // player, the keys that go on.
    QString TurnedText(int slot, TMatchGame::TPress turned) const;
    // Shows a card just turned, by either player, and resolves the turn it completes.
    void ShowPress(int slot, TMatchGame::TPress turned);
    // Whether the computer is to take a card now, as player 2.
    bool ComputerToPlay() const;
    // The computer's turns, card by card, each after a pause that holds the player's input.
    void PlayComputer();
    // Player 2 becomes the computer at a level, or a person; a change deals a new game.
    void ChoosePlayer2(std::optional<TComputerLevel> computer);
    void ShowGameOver();
    void PopupOptionsMenu();
    void ChooseBack(TDecks back);
    void ChooseTableSize(TTableSize size);
    // Draws the window at the chosen table size, or smaller where it would not fit whole; true
    // when its size changed.
    bool FitTable();
    bool SetTableScale(double factor);
    void ChooseFaces(TFaces faces);
    // The score and turn labels as the game stands.
    void WriteLabels();
    void SetLabelText(QLabel *label, const QString &text);

    QLabel *TurnLbl = nullptr;
    QLabel *Score1Lbl = nullptr;
    QLabel *Score2Lbl = nullptr;
    QPushButton *NewGameBtn = nullptr;
    TRadioGroup *PlayerGrp = nullptr;
    TSpinEdit *PairsEdt = nullptr;
    TStaticText *StaticText1 = nullptr;
    TRadioGroup *CardsGrp = nullptr;
    TRadioGroup *MatchTypeGrp = nullptr;

    TMatchGame FGame;
    TKeptOptions FKept;
    std::unique_ptr<TDeck> FCurrentDeck;
    // The card whose release is being handled, if any: it outlives its own event.
    TCard *FReleasing = nullptr;
    TTableFocus *FTableFocus = nullptr;
    TOptionsMenu *FOptions = nullptr;
    TComputerPlayer FComputer;
    double FTableScale = 1.0;
};
