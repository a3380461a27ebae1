// SPDX-License-Identifier: MIT
#include "game/optionsmenu.h"

#include "cards/card.h"
#include "cards/cardnames.h"
#include "cards/cardpictures.h"
#include "game/form1.h"
#include "platform/keptsettings.h"
#include "platform/radiogroup.h"
#include "platform/spinedit.h"

#include <algorithm>
#include <optional>
#include <QActionGroup>
#include <QDialog>
#include <QLoggingCategory>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>

Q_LOGGING_CATEGORY(lcSettings, "matchora.settings")

namespace {
constexpr int StoredVersion = 1;

const char *const BackTitles[BackCount] = {"Standard 1", "Standard 2", "Fishes 1", "Fishes 2",
                                           "Beach",      "Leaves 1",   "Leaves 2", "Robot",
                                           "Roses",      "Shell",      "Castle",   "Hand"};

struct TView
{
    const char *Title;
    int Factor;
};
const TView Views[] = {{"Normal", 1}, {"Longer", 2}, {"Longest", 4}};

const char *const MatchNames[] = {"ValuesAndSuits", "ValuesOnly"};

// What the settings keys hold, each checked against the window's own ranges.
struct TChoices
{
    int Players = 1;
    int CardsPerSet = 2;
    int MatchType = 0;
    int Sets = 10;
    int Back = 0;
    int View = 0;
};

const QStringList ChoiceKeys = {QStringLiteral("Version"),     QStringLiteral("Players"),
                                QStringLiteral("CardsPerSet"), QStringLiteral("MatchType"),
                                QStringLiteral("Sets"),        QStringLiteral("Back"),
                                QStringLiteral("View")};

// The index of text in names, or -1.
template <std::size_t N> int IndexOf(const QString &text, const char *const (&names)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (text == QLatin1String(names[i]))
            return static_cast<int>(i);
    return -1;
}

int BackIndex(const QString &name)
{
    for (int i = 0; i < BackCount; ++i)
        if (name == QLatin1String(BackNames[i]))
            return i;
    return -1;
}

int ViewIndex(const QString &name)
{
    for (int i = 0; i < int(std::size(Views)); ++i)
        if (name == QLatin1String(Views[i].Title))
            return i;
    return -1;
}

std::optional<int> Number(const QVariant &value, int low, int high)
{
    bool ok = false;
    const int number = value.toString().toInt(&ok);
    if (!ok || number < low || number > high)
        return std::nullopt;
    return number;
}

// All or nothing: a file with any key missing, unknown or out of range gives nothing.
std::optional<TChoices> ChoicesFromStored(const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (!ChoiceKeys.contains(it.key()) && !it.key().startsWith(QStringLiteral("Best/")))
            return std::nullopt;
    const auto version = Number(values.value(QStringLiteral("Version")), 1, 1);
    const auto players = Number(values.value(QStringLiteral("Players")), 1, 2);
    const auto cards = Number(values.value(QStringLiteral("CardsPerSet")), 2, 3);
    const int match = IndexOf(values.value(QStringLiteral("MatchType")).toString(), MatchNames);
    const int back = BackIndex(values.value(QStringLiteral("Back")).toString());
    const int view = ViewIndex(values.value(QStringLiteral("View")).toString());
    if (!version || !players || !cards || match < 0 || back < 0 || view < 0)
        return std::nullopt;
    const auto sets = Number(values.value(QStringLiteral("Sets")), 1, TGameKind::MaxSets(*cards));
    if (!sets)
        return std::nullopt;
    return TChoices{*players, *cards, match, *sets, back, view};
}

template <typename T> T *Control(TForm1 *window, const char *name)
{
    return window->findChild<T *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}
} // namespace

TOptionsMenu::TOptionsMenu(TForm1 *window) : QObject(window), FWindow(window)
{
    BuildMenu();
    Restore();
    WatchControls();
}

void TOptionsMenu::BuildMenu()
{
    FMenu = new QMenu(FWindow);
    FMenu->setObjectName(QStringLiteral("OptionsMenu"));
    FMenu->setAccessibleName(QStringLiteral("Options"));

    QMenu *backs = FMenu->addMenu(QStringLiteral("Card back"));
    FBacks = new QActionGroup(this);
    for (int i = 0; i < BackCount; ++i) {
        const auto back = static_cast<TDecks>(i);
        QAction *action = backs->addAction(QString::fromLatin1(BackTitles[i]));
        action->setCheckable(true);
        action->setChecked(i == 0);
        action->setData(i);
        FBacks->addAction(action);
        connect(action, &QAction::triggered, this, [this, back] { ChooseBack(back); });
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
    for (const TView &view : Views) {
        QAction *action = views->addAction(QString::fromLatin1(view.Title));
        action->setCheckable(true);
        action->setChecked(view.Factor == 1);
        action->setData(view.Factor);
        FViews->addAction(action);
        connect(action, &QAction::triggered, this, &TOptionsMenu::SaveChoices);
    }

    FKeep = FMenu->addAction(QStringLiteral("Keep my settings and best results"));
    FKeep->setCheckable(true);
    connect(FKeep, &QAction::triggered, this, &TOptionsMenu::KeepToggled);
    connect(FMenu->addAction(QStringLiteral("Best results\u2026")), &QAction::triggered, this,
            &TOptionsMenu::ShowBestResults);

    // Shortcuts, not key handlers, so that the keys open this menu wherever the focus is.
    for (const QKeySequence &keys :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)})
        connect(new QShortcut(keys, FWindow), &QShortcut::activated, this,
                &TOptionsMenu::PopupAtFocus);
}

TDecks TOptionsMenu::Back() const
{
    return static_cast<TDecks>(FBacks->checkedAction()->data().toInt());
}

int TOptionsMenu::ViewFactor() const
{
    return FViews->checkedAction()->data().toInt();
}

bool TOptionsMenu::Keep() const
{
    return FKeep->isChecked();
}

void TOptionsMenu::Popup(QPoint globalPos)
{
    FMenu->popup(globalPos);
}

void TOptionsMenu::PopupAtFocus()
{
    const QWidget *focus = FWindow->focusWidget();
    if (!focus || !focus->isVisible())
        focus = FWindow;
    Popup(focus->mapToGlobal(focus->rect().center()));
}

void TOptionsMenu::Restore()
{
    QVariantMap values;
    QString error;
    const QString path = Platform::KeptSettingsPath();
    switch (Platform::ReadKeptSettings(values, error)) {
    case Platform::TKeptRead::Missing:
        return;
    case Platform::TKeptRead::Unreadable:
        qCWarning(lcSettings, "The kept settings file %s %s; playing with the defaults",
                  qUtf8Printable(path), qUtf8Printable(error));
        return;
    case Platform::TKeptRead::Read:
        break;
    }
    const std::optional<TChoices> choices = ChoicesFromStored(values);
    std::optional<TBestResults> best = TBestResults::FromStored(values);
    if (!choices || !best) {
        qCWarning(lcSettings, "The kept settings file %s is damaged; playing with the defaults",
                  qUtf8Printable(path));
        return;
    }
    Control<TRadioGroup>(FWindow, "PlayerGrp")->SetItemIndex(choices->Players - 1);
    Control<TRadioGroup>(FWindow, "CardsGrp")->SetItemIndex(choices->CardsPerSet - 2);
    Control<TRadioGroup>(FWindow, "MatchTypeGrp")->SetItemIndex(choices->MatchType);
    Control<TSpinEdit>(FWindow, "PairsEdt")->setValue(choices->Sets);
    FBacks->actions().at(choices->Back)->setChecked(true);
    FViews->actions().at(choices->View)->setChecked(true);
    FBest = std::move(*best);
    FKeep->setChecked(true);
}

void TOptionsMenu::WatchControls()
{
    for (const char *group : {"PlayerGrp", "CardsGrp", "MatchTypeGrp"})
        connect(Control<TRadioGroup>(FWindow, group), &TRadioGroup::Click, this,
                &TOptionsMenu::SaveChoices);
    connect(Control<TSpinEdit>(FWindow, "PairsEdt"), &QSpinBox::valueChanged, this,
            &TOptionsMenu::SaveChoices);
}

void TOptionsMenu::ChooseBack(TDecks back)
{
    if (const TDeck *deck = FWindow->CurrentDeck()) {
        // One frame for the whole table.
        const TCard::PaintBatch oneFrame;
        for (TCard *card : deck->Cards())
            card->SetDeckType(back);
    }
    SaveChoices();
}

QVariantMap TOptionsMenu::Stored() const
{
    const int cards = Control<TRadioGroup>(FWindow, "CardsGrp")->ItemIndex() + 2;
    // The box may still hold more sets than the new cards per set allow until the deal clamps it.
    const int sets =
        std::clamp(Control<TSpinEdit>(FWindow, "PairsEdt")->value(), 1, TGameKind::MaxSets(cards));
    return {
        {QStringLiteral("Version"), StoredVersion},
        {QStringLiteral("Players"), Control<TRadioGroup>(FWindow, "PlayerGrp")->ItemIndex() + 1},
        {QStringLiteral("CardsPerSet"), cards},
        {QStringLiteral("MatchType"),
         QLatin1String(MatchNames[Control<TRadioGroup>(FWindow, "MatchTypeGrp")->ItemIndex()])},
        {QStringLiteral("Sets"), sets},
        {QStringLiteral("Back"), CardPictures::BackName(Back())},
        {QStringLiteral("View"),
         QLatin1String(Views[FViews->actions().indexOf(FViews->checkedAction())].Title)}};
}

void TOptionsMenu::Write(const QVariantMap &values, bool replace)
{
    QString error;
    if (Platform::WriteKeptSettings(values, replace, error) || std::exchange(FWriteWarned, true))
        return;
    qCWarning(lcSettings, "The settings cannot be kept in %s: it %s; the game plays on",
              qUtf8Printable(Platform::KeptSettingsPath()), qUtf8Printable(error));
}

void TOptionsMenu::SaveChoices()
{
    if (Keep())
        Write(Stored());
}

void TOptionsMenu::KeepToggled(bool on)
{
    if (!on) {
        AskToForget();
        return;
    }
    // What another copy of the game has kept since this one started stays; a file that this
    // game cannot use gives way to this run's.
    FBest.Clear();
    Write(Stored(), !TakeKeptBest());
}

bool TOptionsMenu::TakeKeptBest()
{
    QVariantMap values;
    QString error;
    switch (Platform::ReadKeptSettings(values, error)) {
    case Platform::TKeptRead::Missing:
        return true;
    case Platform::TKeptRead::Unreadable:
        return false;
    case Platform::TKeptRead::Read:
        break;
    }
    const std::optional<TBestResults> stored = TBestResults::FromStored(values);
    if (!stored)
        return false;
    for (const auto &[kind, result] : stored->Results())
        FBest.Offer(kind, result);
    return ChoicesFromStored(values).has_value();
}

void TOptionsMenu::AskToForget()
{
    // Opened, not run: a nested loop here could sit inside a turn's pause.
    auto *box = new QMessageBox(
        QMessageBox::Question, QStringLiteral("Matchora"),
        QStringLiteral("Stop keeping your settings and best results?\nThe kept settings and "
                       "best results will be removed."),
        QMessageBox::Yes | QMessageBox::No, FWindow);
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setFont(FWindow->font());
    connect(box, &QMessageBox::finished, this, [this, box] {
        if (box->clickedButton() != box->button(QMessageBox::Yes)) {
            FKeep->setChecked(true);
            SaveChoices();
            return;
        }
        FBest.Clear();
        if (!Platform::RemoveKeptSettings())
            qCWarning(lcSettings, "The kept settings file %s cannot be removed",
                      qUtf8Printable(Platform::KeptSettingsPath()));
    });
    box->open();
}

void TOptionsMenu::GameOver(const TGameState &state)
{
    FNewBestLine.clear();
    if (!Keep() || state.PlayerCount != 1)
        return;
    const TGameKind kind{state.CardsPerSet,
                         Control<TRadioGroup>(FWindow, "MatchTypeGrp")->ItemIndex() == 1,
                         state.CardCount / state.CardsPerSet};
    // Another copy of the game may have kept a better one since this one started.
    TakeKeptBest();
    const TBestResult result{state.Guesses[1], QDate::currentDate()};
    if (!FBest.Offer(kind, result))
        return;
    // With the settings, so that the file stays whole even if another game removed it.
    QVariantMap written = Stored();
    written.insert(TBestResults::Stored(kind, result));
    Write(written);
    FNewBestLine = QStringLiteral("A new best for ") + kind.Description();
}

void TOptionsMenu::ShowBestResults()
{
    QString note;
    if (!Keep())
        note = QStringLiteral("Best results are kept while \u201cKeep my settings and best "
                              "results\u201d is on.");
    else if (FBest.Results().empty())
        note = QStringLiteral("No best results yet.");
    else
        note = QStringLiteral("The fewest guesses for each kind of one-player game.");
    QDialog *dialog = FBest.MakeDialog(note, FWindow);
    dialog->setFont(FWindow->font());
    dialog->open();
}
