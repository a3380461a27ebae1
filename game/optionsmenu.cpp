// SPDX-License-Identifier: MIT
#include "game/optionsmenu.h"

#include "cards/cardpictures.h"
#include "game/bestresultsdialog.h"
#include "game/helpdialog.h"
#include "platform/announcer.h"

#include <QActionGroup>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>

namespace {
const char *const BackTitles[BackCount] = {"Standard 1", "Standard 2", "Fishes 1", "Fishes 2",
                                           "Beach",      "Leaves 1",   "Leaves 2", "Robot",
                                           "Roses",      "Shell",      "Castle",   "Hand"};
const char *const ViewTitles[] = {"Normal", "Longer", "Longest", "Until I press"};
const char *const Player2Titles[] = {"A person", "The computer, easy", "The computer, normal",
                                     "The computer, hard"};
const char *const TableSizeTitles[] = {"Normal", "Larger", "Largest", "Fit the screen"};
const char *const FacesTitles[FacesCount] = {"Standard", "Four colours", "Large corners"};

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
    FMenu = new QMenu(parent);
    FMenu->setObjectName(QStringLiteral("OptionsMenu"));
    FMenu->setAccessibleName(QStringLiteral("Options"));

    QMenu *backs = FMenu->addMenu(QStringLiteral("Card back"));
    FBacks = new QActionGroup(this);
    for (int i = 0; i < BackCount; ++i) {
        const auto back = static_cast<TDecks>(i);
        QAction *action = backs->addAction(QString::fromLatin1(BackTitles[i]));
        action->setCheckable(true);
        action->setData(i);
        FBacks->addAction(action);
        connect(action, &QAction::triggered, this, [this, back] {
            Confirm(QStringLiteral("Card back: ") + QString::fromLatin1(BackTitles[int(back)]));
            Q_EMIT BackChosen(back);
        });
    }
    // The pictures are decoded when the backs are first shown, not at start-up.
    connect(backs, &QMenu::aboutToShow, this, [this] {
        for (QAction *action : FBacks->actions())
            if (action->icon().isNull())
                action->setIcon(QPixmap::fromImage(
                    CardPictures::Back(static_cast<TDecks>(action->data().toInt()), 1.0)));
    });

    QMenu *views = FMenu->addMenu(QStringLiteral("Cards stay on view"));
    FViews = new QActionGroup(this);
    for (TView view : Views) {
        QAction *action = views->addAction(QString::fromLatin1(ViewTitles[static_cast<int>(view)]));
        action->setCheckable(true);
        FViews->addAction(action);
        connect(action, &QAction::triggered, this, [this, view] {
            Confirm(QStringLiteral("Cards stay on view: ") +
                    QString::fromLatin1(ViewTitles[static_cast<int>(view)]));
            Q_EMIT ViewChosen(view);
        });
    }

    FKeep = FMenu->addAction(QStringLiteral("Keep my settings and best results"));
    FKeep->setCheckable(true);
    connect(FKeep, &QAction::triggered, this, &TOptionsMenu::KeepTriggered);
    connect(FMenu->addAction(QStringLiteral("Best results\u2026")), &QAction::triggered, this,
            &TOptionsMenu::BestResultsAsked);

    QMenu *faces = FMenu->addMenu(QStringLiteral("Card faces"));
    FFaces = new QActionGroup(this);
    for (int i = 0; i < FacesCount; ++i) {
        const auto set = static_cast<TFaces>(i);
        QAction *action = faces->addAction(QString::fromLatin1(FacesTitles[i]));
        action->setCheckable(true);
        FFaces->addAction(action);
        connect(action, &QAction::triggered, this, [this, set] { Q_EMIT FacesChosen(set); });
    }
    QMenu *sizes = FMenu->addMenu(QStringLiteral("Table size"));
    FTableSizes = new QActionGroup(this);
    for (TTableSize size : TableSizes) {
        QAction *action =
            sizes->addAction(QString::fromLatin1(TableSizeTitles[static_cast<int>(size)]));
        action->setCheckable(true);
        FTableSizes->addAction(action);
        connect(action, &QAction::triggered, this, [this, size] { Q_EMIT TableSizeChosen(size); });
    }
    QMenu *player2 = FMenu->addMenu(QStringLiteral("Player 2"));
    FPlayer2 = new QActionGroup(this);
    for (int i = 0; i < int(std::size(Player2Titles)); ++i) {
        QAction *action = player2->addAction(QString::fromLatin1(Player2Titles[i]));
        action->setCheckable(true);
        FPlayer2->addAction(action);
        if (i == 0)
            connect(action, &QAction::triggered, this, &TOptionsMenu::PersonChosen);
        else
            connect(action, &QAction::triggered, this,
                    [this, level = ComputerLevels[i - 1]] { Q_EMIT ComputerChosen(level); });
    }
    connect(FMenu->addAction(QStringLiteral("Help")), &QAction::triggered, this,
            &TOptionsMenu::ShowHelp);
    connect(FMenu->addAction(QStringLiteral("About Matchora")), &QAction::triggered, this,
            &TOptionsMenu::ShowAbout);
    Show(TOptions{});
}

void TOptionsMenu::Show(const TOptions &options)
{
    FBacks->actions().at(static_cast<int>(options.Back))->setChecked(true);
    FViews->actions().at(static_cast<int>(options.View))->setChecked(true);
    FKeep->setChecked(options.Keep);
    FPlayer2->actions()
        .at(options.Computer ? static_cast<int>(*options.Computer) + 1 : 0)
        ->setChecked(true);
    FTableSizes->actions().at(static_cast<int>(options.TableSize))->setChecked(true);
    FFaces->actions().at(static_cast<int>(options.Faces))->setChecked(true);
}

void TOptionsMenu::Popup(QPoint globalPos)
{
    FMenu->popup(globalPos);
    // A reader says nothing of a menu opened with no entry active, and one made active would
    // change its look.
    Confirm(QStringLiteral("Options menu, ") + FMenu->actions().constFirst()->text());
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
    Confirm(QStringLiteral("Your settings and best results are kept"));
    Q_EMIT KeepChosen(true);
}

void TOptionsMenu::AskToForget()
{
    if (FQuestion) {
        FKeep->setChecked(false);
        FQuestion->raise();
        FQuestion->activateWindow();
        return;
    }
    auto *box = new QMessageBox(
        QMessageBox::Question, QStringLiteral("Matchora"),
        QStringLiteral("Stop keeping your settings and best results?\nThe kept settings and "
                       "best results will be removed."),
        QMessageBox::Yes | QMessageBox::No, FParent);
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setFont(FParent->font());
    FQuestion = box;
    connect(box, &QMessageBox::finished, this, [this, box] {
        FQuestion = nullptr;
        const bool yes = box->clickedButton() == box->button(QMessageBox::Yes);
        FKeep->setChecked(!yes);
        if (!yes)
            return;
        Confirm(QStringLiteral("Your settings and best results are no longer kept"));
        Q_EMIT KeepChosen(false);
    });
    Open(box);
}

void TOptionsMenu::ShowBestResults(const TBestResults &best, bool keep)
{
    QString note;
    if (!keep)
        note = QStringLiteral("Best results are kept while \u201cKeep my settings and best "
                              "results\u201d is on.");
    else if (best.Results().empty())
        note = QStringLiteral("No best results yet.");
    else
        note = QStringLiteral("The fewest guesses for each kind of one-player game.");
    QDialog *dialog = MakeBestResultsDialog(best, note, FParent);
    dialog->setFont(FParent->font());
    Open(dialog);
    Confirm(BestResultsSummary(best, note));
}

void TOptionsMenu::ShowHelp()
{
    if (!FHelp)
        FHelp = MakeHelpDialog(FParent);
    Open(FHelp);
    FHelp->raise();
}

void TOptionsMenu::ShowAbout()
{
    if (!FAbout)
        FAbout = MakeAboutBox(FParent);
    Open(FAbout);
    FAbout->raise();
}
