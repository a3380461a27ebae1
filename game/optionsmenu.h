// SPDX-License-Identifier: MIT
#pragma once

#include "rules/bestresults.h"
#include "rules/options.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

class QAction;
class QDialog;
class QActionGroup;
class QMenu;
class QMessageBox;
class QWidget;

// The options menu: the card back, how long turned cards stay on view, keeping the settings and
// best results between runs, the best results, the card faces, the table's size, and who
// player 2 is. It shows the options it is given and says what the player chose; it keeps
// nothing itself.
class TOptionsMenu : public QObject
{
    Q_OBJECT
public:
    // The menu and its dialogs belong to `parent`'s window.
    explicit TOptionsMenu(QWidget *parent);

    // Checks the entries of these options.
    void Show(const TOptions &options);
    QMenu *Menu() const { return FMenu; }
    // Opens the menu at a point of the screen.
    void Popup(QPoint globalPos);
    // The best results as a table, with a note on what it shows.
    void ShowBestResults(const TBestResults &best, bool keep);
    // The rules and the keys, as a text read paragraph by paragraph; one window at a time.
    void ShowHelp();
    // The version, the licence and the home page.
    void ShowAbout();

Q_SIGNALS:
    void BackChosen(TDecks back);
    void ViewChosen(TView view);
    // Keep turned on, or turned off once the player has said yes to forgetting what was kept.
    void KeepChosen(bool keep);
    void BestResultsAsked();
    // Player 2 is to be a person, or the computer at a level.
    void PersonChosen();
    void ComputerChosen(TComputerLevel level);
    void TableSizeChosen(TTableSize size);
    void FacesChosen(TFaces faces);

private:
    void KeepTriggered(bool checked);
    void AskToForget();
    // Has the screen reader confirm what the menu did, in a few words.
    void Confirm(const QString &text);

    QWidget *FParent;
    QMenu *FMenu = nullptr;
    QActionGroup *FBacks = nullptr;
    QActionGroup *FViews = nullptr;
    QAction *FKeep = nullptr;
    // A person, then the computer's levels in order.
    QActionGroup *FPlayer2 = nullptr;
    QActionGroup *FTableSizes = nullptr;
    QActionGroup *FFaces = nullptr;
    QPointer<QMessageBox> FQuestion;
    QPointer<QDialog> FHelp;
    QPointer<QDialog> FAbout;
};
