// SPDX-License-Identifier: MIT
#include "game/optionsmenu.h"

#include "cards/cardpictures.h"
#include "game/bestresultsdialog.h"
#include "game/helpdialog.h"
#include "game/optionsmenuaccessible.h"
#include "platform/announcer.h"

#include <QActionGroup>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>

namespace {
// Builds the options menu and opens the dialogs that belong to it. A pick arrives as an action's
// triggered signal and leaves as one of the menu's own signals, for the listener to apply; only
// turning off the keeping of results waits for a question first. Show goes the other way and sets
// the check marks from given options with setChecked, which does not emit triggered, so no choice
// is sent back. Titles and grouped actions are found by enum value, so their order must follow the
// enums, with player 2's shifted by one for the person.
const char *const BackTitles[BackCount] = {QT_TRANSLATE_NOOP("TOptionsMenu", "Standard 1"),
                                           QT_TRANSLATE_NOOP("TOptionsMenu", "Standard 2"),
                                           QT_TRANSLATE_NOOP("TOptionsMenu", "Fishes 1"),
                                           QT_TRANSLATE_NOOP("TOptionsMenu", "Fishes 2"),
                                           QT_TRANSLATE_NOOP("TOptionsMenu", "Beach"),
                                           QT_TRANSLATE_NOOP("TOptionsMenu", "Leaves 1"),
                                           QT_TRANSLATE_NOOP("TOptionsMenu", "Leaves 2"),
                                           QT_TRANSLATE_NOOP("TOptionsMenu", "Robot"),
                                           QT_TRANSLATE_NOOP("TOptionsMenu", "Roses"),
                                           QT_TRANSLATE_NOOP("TOptionsMenu", "Shell"),
                                           QT_TRANSLATE_NOOP("TOptionsMenu", "Castle"),
                                           QT_TRANSLATE_NOOP("TOptionsMenu", "Hand")};
// Indexed by the TView value. The macro only marks the words for translation; tr looks them up as
// the menu is built.
const char *const ViewTitles[] = {QT_TRANSLATE_NOOP("TOptionsMenu", "Normal"),
                                  QT_TRANSLATE_NOOP("TOptionsMenu", "Longer"),
                                  QT_TRANSLATE_NOOP("TOptionsMenu", "Longest"),
                                  QT_TRANSLATE_NOOP("TOptionsMenu", "Until I press")};
// Entry 0 is the person, and entry i from 1 on goes with ComputerLevels[i - 1], so the levels must
// stand here in that order.
const char *const Player2Titles[] = {QT_TRANSLATE_NOOP("TOptionsMenu", "A person"),
                                     QT_TRANSLATE_NOOP("TOptionsMenu", "The computer, easy"),
                                     QT_TRANSLATE_NOOP("TOptionsMenu", "The computer, normal"),
                                     QT_TRANSLATE_NOOP("TOptionsMenu", "The computer, hard")};
const char *const TableSizeTitles[] = {QT_TRANSLATE_NOOP("TOptionsMenu", "Normal"),
                                       QT_TRANSLATE_NOOP("TOptionsMenu", "Larger"),
                                       QT_TRANSLATE_NOOP("TOptionsMenu", "Largest"),
                                       QT_TRANSLATE_NOOP("TOptionsMenu", "Fit the screen")};
// The fixed length means that a face set added without a title here would leave a null pointer at
// its index.
const char *const FacesTitles[FacesCount] = {QT_TRANSLATE_NOOP("TOptionsMenu", "Standard"),
                                             QT_TRANSLATE_NOOP("TOptionsMenu", "Four colours"),
                                             QT_TRANSLATE_NOOP("TOptionsMenu", "Large corners")};

// Shown, not run: a nested loop here could sit inside a turn's pause. Not modal either, since Qt
// drops the window manager's close of a window behind a modal dialog, and the game's shortcuts
// with it: the game must end whatever dialog is open.
void Open(QDialog *dialog)
{
    dialog->setWindowModality(Qt::NonModal);
    dialog->show();
    // The keyboard goes to it, as to a modal one.
    dialog->raise();
    dialog->activateWindow();
}
} // namespace

TOptionsMenu::TOptionsMenu(QWidget *parent) : QObject(parent), FParent(parent)
{
    // Installed before the menu exists, so that the first interface asked for already comes from
    // this factory; Qt keeps the one it first made for an object.
    TOptionsMenuAccessible::Install();
    FMenu = new QMenu(parent);
    // The accessible factory knows the menu by this object name; without it the menu and its
    // entries would get Qt's own interfaces.
    FMenu->setObjectName(QLatin1String(TOptionsMenuAccessible::MenuName));
    FMenu->setAccessibleName(tr("Options"));

    QMenu *backs = FMenu->addMenu(tr("Card back"));
    // A group is exclusive by default: checking one action unchecks the one before it. Show finds
    // an action by its place in the group, so the order of adding matters.
    FBacks = new QActionGroup(this);
    for (int i = 0; i < BackCount; ++i) {
        const auto back = static_cast<TDecks>(i);
        QAction *action = backs->addAction(tr(BackTitles[i]));
        action->setCheckable(true);
        action->setData(i);
        FBacks->addAction(action);
        // The lambda holds its own copy of back, since i has moved on by the time of a pick. The
        // words go out before the signal, because directly connected listeners run inside the
        // emit.
        connect(action, &QAction::triggered, this, [this, back] {
            Confirm(tr("Card back: %1").arg(tr(BackTitles[int(back)])));
            Q_EMIT BackChosen(back);
        });
    }
    // The pictures are decoded when the backs are first shown, not at start-up.
    connect(backs, &QMenu::aboutToShow, this, [this] {
        // An icon once set is not null, so each picture is decoded on the first opening only. The
        // action's data holds the index of its back: the third entry holds 2.
        for (QAction *action : FBacks->actions())
            if (action->icon().isNull())
                action->setIcon(QPixmap::fromImage(
                    CardPictures::Back(static_cast<TDecks>(action->data().toInt()), 1.0)));
    });

    QMenu *views = FMenu->addMenu(tr("Cards stay on view"));
    FViews = new QActionGroup(this);
    // Show later picks an action by the value of the view, so Views must list the values in order
    // from 0.
    for (TView view : Views) {
        QAction *action = views->addAction(tr(ViewTitles[static_cast<int>(view)]));
        action->setCheckable(true);
        FViews->addAction(action);
        connect(action, &QAction::triggered, this, [this, view] {
            Confirm(tr("Cards stay on view: %1").arg(tr(ViewTitles[static_cast<int>(view)])));
            Q_EMIT ViewChosen(view);
        });
    }

    FKeep = FMenu->addAction(tr("Keep my settings and best results"));
    FKeep->setCheckable(true);
    // The slot gets the new state, as Qt toggles a checkable action before it emits triggered.
    connect(FKeep, &QAction::triggered, this, &TOptionsMenu::KeepTriggered);
    connect(FMenu->addAction(tr("Best results\u2026")), &QAction::triggered, this,
            &TOptionsMenu::BestResultsAsked);

    QMenu *faces = FMenu->addMenu(tr("Card faces"));
    FFaces = new QActionGroup(this);
    for (int i = 0; i < FacesCount; ++i) {
        const auto set = static_cast<TFaces>(i);
        QAction *action = faces->addAction(tr(FacesTitles[i]));
        action->setCheckable(true);
        FFaces->addAction(action);
        // Unlike a back or a view, a pick of faces, table size or player 2 is not confirmed by the
        // menu; it only sends the signal.
        connect(action, &QAction::triggered, this, [this, set] { Q_EMIT FacesChosen(set); });
    }
    QMenu *sizes = FMenu->addMenu(tr("Table size"));
    FTableSizes = new QActionGroup(this);
    for (TTableSize size : TableSizes) {
        QAction *action = sizes->addAction(tr(TableSizeTitles[static_cast<int>(size)]));
        action->setCheckable(true);
        FTableSizes->addAction(action);
        connect(action, &QAction::triggered, this, [this, size] { Q_EMIT TableSizeChosen(size); });
    }
    QMenu *player2 = FMenu->addMenu(tr("Player 2"));
    FPlayer2 = new QActionGroup(this);
    for (int i = 0; i < int(std::size(Player2Titles)); ++i) {
        QAction *action = player2->addAction(tr(Player2Titles[i]));
        action->setCheckable(true);
        FPlayer2->addAction(action);
        // The person's signal carries no level. For i = 2 the lambda sends ComputerLevels[1],
        // fixed when the entry is made.
        if (i == 0)
            connect(action, &QAction::triggered, this, &TOptionsMenu::PersonChosen);
        else
            connect(action, &QAction::triggered, this,
                    [this, level = ComputerLevels[i - 1]] { Q_EMIT ComputerChosen(level); });
    }
    connect(FMenu->addAction(tr("Help")), &QAction::triggered, this, &TOptionsMenu::ShowHelp);
    connect(FMenu->addAction(tr("About Matchora")), &QAction::triggered, this,
            &TOptionsMenu::ShowAbout);
    // Gives each group a checked entry from the default options, until Show is called with others.
    Show(TOptions{});
}

void TOptionsMenu::Show(const TOptions &options)
{
    FBacks->actions().at(static_cast<int>(options.Back))->setChecked(true);
    FViews->actions().at(static_cast<int>(options.View))->setChecked(true);
    FKeep->setChecked(options.Keep);
    // No computer picks entry 0, the person. A level whose value is 1 picks entry 2, as the person
    // comes before the levels.
    FPlayer2->actions()
        .at(options.Computer ? static_cast<int>(*options.Computer) + 1 : 0)
        ->setChecked(true);
    FTableSizes->actions().at(static_cast<int>(options.TableSize))->setChecked(true);
    FFaces->actions().at(static_cast<int>(options.Faces))->setChecked(true);
}

void TOptionsMenu::Popup(QPoint globalPos)
{
    // popup returns at once, where exec would run a nested event loop until the menu closed.
    FMenu->popup(globalPos);
    // A reader says nothing of a menu opened with no entry active, and one made active would
    // change its look.
    Confirm(tr("Options menu, %1").arg(FMenu->actions().constFirst()->text()));
}

void TOptionsMenu::Confirm(const QString &text)
{
    Platform::Announce(FParent->window(), text);
}

void TOptionsMenu::KeepTriggered(bool checked)
{
    if (!checked) {
        AskToForget();
        return;
    }
    // Picked again while the question is open: that is an answer too.
    if (FQuestion)
        FQuestion->done(QMessageBox::No);
    // If a question was open, done has run its finished handler before this line: FQuestion is
    // cleared and the mark is on, so the keeping goes on as if the player had said no.
    Confirm(tr("Your settings and best results are kept"));
    Q_EMIT KeepChosen(true);
}

void TOptionsMenu::AskToForget()
{
    // The mark stays off while the question is open, so the next pick turns it on and reaches
    // KeepTriggered as an answer. A pick can come here with the question open only after the mark
    // was set on meanwhile, as Show can do; the open question is then brought forward instead of a
    // second one.
    if (FQuestion) {
        FKeep->setChecked(false);
        FQuestion->raise();
        FQuestion->activateWindow();
        return;
    }
    auto *box = new QMessageBox(
        QMessageBox::Question, tr("Matchora"),
        tr("Stop keeping your settings and best results?\nThe kept settings and best results "
           "will be removed."),
        QMessageBox::Yes | QMessageBox::No, FParent);
    // Return on the open question then keeps everything; removal takes a deliberate Yes.
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setFont(FParent->font());
    FQuestion = box;
    connect(box, &QMessageBox::finished, this, [this, box] {
        // Cleared before the signal goes out, because the box is deleted only later and the
        // QPointer would still hold it while listeners run.
        FQuestion = nullptr;
        // Only a click on Yes counts as yes. When KeepTriggered ends the box with done, no button
        // was clicked, clickedButton is null and the answer is no.
        const bool yes = box->clickedButton() == box->button(QMessageBox::Yes);
        // A no puts back the mark that the pick took off. setChecked does not emit triggered, so
        // KeepTriggered is not entered again.
        FKeep->setChecked(!yes);
        if (!yes)
            return;
        Confirm(tr("Your settings and best results are no longer kept"));
        Q_EMIT KeepChosen(false);
    });
    Open(box);
}

void TOptionsMenu::ShowBestResults(const TBestResults &best, bool keep)
{
    // The keep setting is tested first, so with it off the note says so even when there are
    // results to list.
    QString note;
    if (!keep)
        note = tr("Best results are kept while \u201cKeep my settings and best results\u201d is "
                  "on.");
    else if (best.Results().empty())
        note = tr("No best results yet.");
    else
        note = tr("The fewest guesses for each kind of one-player game.");
    // No pointer to this dialog is kept, so each call makes a new one, unlike the help and the
    // about box.
    QDialog *dialog = MakeBestResultsDialog(best, note, FParent);
    dialog->setFont(FParent->font());
    Open(dialog);
    Confirm(BestResultsSummary(best, note));
}

void TOptionsMenu::ShowHelp()
{
    // The QPointer turns null when a closed help deletes itself, and the next call makes a new
    // one. While it is open the same window comes forward, with the reader's place in the text
    // kept.
    if (!FHelp)
        FHelp = MakeHelpDialog(FParent);
    Open(FHelp);
    FHelp->raise();
}

void TOptionsMenu::ShowAbout()
{
    // Reused while open and made anew after closing, in the same way as the help.
    if (!FAbout)
        FAbout = MakeAboutBox(FParent);
    Open(FAbout);
    FAbout->raise();
}
