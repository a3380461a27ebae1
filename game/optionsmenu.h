// SPDX-License-Identifier: MIT
#pragma once

#include "cards/cardtypes.h"
#include "game/bestresults.h"

#include <QObject>
#include <QPoint>

class QAction;
class QActionGroup;
class QMenu;
class TForm1;
struct TGameState;

// The game window's options menu: the card back, how long turned cards stay on view, keeping
// the settings and best results between runs, and the best results. It adds nothing to the
// window. While "Keep" is off, nothing is read after start-up and nothing is written.
class TOptionsMenu : public QObject
{
    Q_OBJECT
public:
    // Puts kept settings, if any, into the window's controls: made before the window's first
    // show, so that its first deal reads them.
    explicit TOptionsMenu(TForm1 *window);

    TDecks Back() const;
    // How many times the game's own view length turned cards stay up: 1, 2 or 4.
    int ViewFactor() const;
    bool Keep() const;
    QMenu *Menu() const { return FMenu; }

    // Opens the menu at a point of the screen, or at the control that has the focus.
    void Popup(QPoint globalPos);
    void PopupAtFocus();
    // At a game's end, before its message: keeps a one-player result that is a new best.
    void GameOver(const TGameState &state);
    // "A new best for ..." when the game that has just ended made one, else empty.
    QString NewBestLine() const { return FNewBestLine; }
    void ShowBestResults();

private:
    void BuildMenu();
    void Restore();
    void WatchControls();
    void ChooseBack(TDecks back);
    void KeepToggled(bool on);
    void AskToForget();
    // Offers the kept file's best results to this game's; false when a file is there that this
    // game cannot use.
    bool TakeKeptBest();
    QVariantMap Stored() const;
    void Write(const QVariantMap &values, bool replace = false);
    void SaveChoices();

    TForm1 *FWindow;
    QMenu *FMenu = nullptr;
    QActionGroup *FBacks = nullptr;
    QActionGroup *FViews = nullptr;
    QAction *FKeep = nullptr;
    TBestResults FBest;
    QString FNewBestLine;
    bool FWriteWarned = false;
};
