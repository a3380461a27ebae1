// SPDX-License-Identifier: MIT
#include "game/form1.h"

#include "buildsettings.h"
#include "cards/card.h"
#include "cards/tablegrid.h"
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
#include "platform/tablepalette.h"
#include "platform/tablescale.h"
#include "platform/urlopener.h"
#include "rules/gametexts.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QShowEvent>
#include <QUrl>

namespace {
constexpr int ClientWidth = 784;
constexpr int ClientHeight = 564;

QFont ArialFont(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(Platform::FittedPixelSize(pixelSize));
    font.setBold(bold);
    return font;
}

enum class TControlKind { Label, Button, RadioGroup, SpinEdit, StaticText };

// The window's controls in creation order, which is also their order among siblings. A radio
// group's items follow its caption.
struct TControlLayout
{
    const char *Name;
    TControlKind Kind;
    QRect Geometry;
    QStringList Texts;
    int Columns = 1;
};

// The credits as built: the default text in the player's language, a builder's own as it is.
QString Credits()
{
    [[maybe_unused]] static constexpr const char *DefaultCredits = QT_TRANSLATE_NOOP(
        "TForm1", "Matchora 2.0 - a memory card game by the Matchora team. Visit our home page!");
    return QCoreApplication::translate("TForm1", BuildSettings::Credits);
}

QList<TControlLayout> Layout()
{
    using namespace GameTexts;
    return {
        {"Label1", TControlKind::Label, {16, 448, 150, 48}, {Rules()}},
        {"Label2", TControlKind::Label, {504, 440, 113, 17}, {SetsTitle()}},
        {"TurnLbl", TControlKind::Label, {16, 416, 67, 19}, {FirstTurn()}},
        {"Label4", TControlKind::Label, {496, 512, 42, 18}, {ScoreTitle()}},
        {"Score1Lbl", TControlKind::Label, {592, 512, 9, 18}, {QStringLiteral("0")}},
        {"Score2Lbl", TControlKind::Label, {680, 512, 9, 18}, {QStringLiteral("0")}},
        {"NewGameBtn", TControlKind::Button, {16, 512, 105, 25}, {NewGame()}},
        {"PlayerGrp",
         TControlKind::RadioGroup,
         {624, 440, 137, 49},
         QStringList{PlayersTitle()} + PlayersItems(),
         2},
        {"PairsEdt", TControlKind::SpinEdit, {536, 464, 49, 28}, {}},
        {"StaticText1",
         TControlKind::StaticText,
         {0, ClientHeight - 20, ClientWidth, 20},
         {Credits()}},
        {"CardsGrp",
         TControlKind::RadioGroup,
         {192, 440, 113, 73},
         QStringList{CardsPerSetTitle()} + CardsPerSetItems()},
        {"MatchTypeGrp",
         TControlKind::RadioGroup,
         {328, 440, 153, 73},
         QStringList{MatchTypeTitle()} + MatchTypeItems()},
    };
}

// The order the Tab key takes through the controls.
const char *const TabChain[] = {"NewGameBtn",  "PlayerGrp", "PairsEdt",
                                "StaticText1", "CardsGrp",  "MatchTypeGrp"};

QWidget *MakeControl(const TControlLayout &layout, QWidget *parent)
{
    const QString text = layout.Texts.value(0);
    QWidget *control = nullptr;
    switch (layout.Kind) {
    case TControlKind::Label:
        control = new QLabel(text, parent);
        break;
    case TControlKind::Button:
        control = new QPushButton(text, parent);
        break;
    case TControlKind::RadioGroup: {
        auto *group = new TRadioGroup(text, layout.Texts.mid(1), layout.Columns, parent);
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
    setWindowTitle(GameTexts::Caption());
    // The size is fixed, so the frame offers no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    Platform::KeepFixedSizeWindows();
    Platform::RefuseFullScreen(this);
    setPalette(Platform::TablePalette(palette(), QColor(255, 255, 221)));
    setAutoFillBackground(true);
    setFont(ArialFont(16));
    CreateControls();
    // Kept settings go into the controls before the first show, so that its deal reads them.
    if (const std::optional<TGameSettings> kept = FKept.Restore())
        WriteSettings(*kept);
    FKept.SaveSettings(ReadSettings());
    FOptions = new TOptionsMenu(this);
    FOptions->Show(FKept.Options());
    ConnectOptions();
    ConnectHelpKeys();
    FTableFocus = new TTableFocus(this, MatchTypeGrp, FGame);
}

TForm1::~TForm1() = default;

void TForm1::CreateControls()
{
    for (const TControlLayout &layout : Layout())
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

    const TGameSettings defaults;
    PairsEdt->setRange(TGameSettings::MinSets, TGameSettings::MaxSets(defaults.CardsPerSet));
    PairsEdt->setValue(defaults.Sets);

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
    // A wait for the player has no end of its own.
    Platform::LetThroughWaits(quit);
    // One player makes player 2 a person again, which the menu then shows.
    connect(PlayerGrp, &TRadioGroup::Click, this, [this] { FOptions->Show(FKept.Options()); });
}

void TForm1::ConnectOptions()
{
    connect(FOptions, &TOptionsMenu::BackChosen, this, &TForm1::ChooseBack);
    connect(FOptions, &TOptionsMenu::ViewChosen, this, [this](TView view) { FKept.SetView(view); });
    connect(FOptions, &TOptionsMenu::KeepChosen, this, [this](bool keep) {
        FKept.SetKeep(keep);
        FOptions->Show(FKept.Options());
    });
    connect(FOptions, &TOptionsMenu::BestResultsAsked, this,
            [this] { FOptions->ShowBestResults(FKept.Best(), FKept.Options().Keep); });
    connect(FOptions, &TOptionsMenu::PersonChosen, this, [this] { ChoosePlayer2(std::nullopt); });
    connect(FOptions, &TOptionsMenu::ComputerChosen, this, &TForm1::ChoosePlayer2);
    connect(FOptions, &TOptionsMenu::TableSizeChosen, this, &TForm1::ChooseTableSize);
    connect(FOptions, &TOptionsMenu::FacesChosen, this, &TForm1::ChooseFaces);
    // Shortcuts, not key handlers, so that the keys open the menu wherever the focus is.
    for (const QKeySequence &keys :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &TForm1::PopupOptionsMenu);
}

void TForm1::ConnectHelpKeys()
{
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, FOptions,
            &TOptionsMenu::ShowHelp);
    // F2: no key of Orca's without its modifier, in either keyboard layout, and no control here
    // types it. It reads only, so a pause lets it through.
    auto *state = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(state, &QShortcut::activated, this, &TForm1::SpeakState);
    Platform::LetThroughPauses(state);
}

void TForm1::SpeakState()
{
    Platform::Announce(this, GameTexts::StateAnnouncement(FGame));
}

TGameSettings TForm1::ReadSettings() const
{
    TGameSettings settings;
    settings.Players = PlayerGrp->ItemIndex() + TGameSettings::MinPlayers;
    settings.CardsPerSet = CardsGrp->ItemIndex() + TGameSettings::MinCardsPerSet;
    settings.MatchType = static_cast<TMatchType>(MatchTypeGrp->ItemIndex());
    settings.Sets = PairsEdt->value();
    return settings.Clamped();
}

void TForm1::WriteSettings(const TGameSettings &settings)
{
    PlayerGrp->SetItemIndex(settings.Players - TGameSettings::MinPlayers);
    CardsGrp->SetItemIndex(settings.CardsPerSet - TGameSettings::MinCardsPerSet);
    MatchTypeGrp->SetItemIndex(static_cast<int>(settings.MatchType));
    PairsEdt->setValue(settings.Sets);
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Deal once, on the first show: an activation comes again whenever the player returns to the
    // window, and under some window systems never comes at all. The settings are connected only
    // now, so a change made before the first show needs no deal of its own: this one reads it.
    if (!FCurrentDeck) {
        FitTable();
        Platform::CentreOnScreen(this);
        FormActivate();
        ConnectControls();
    }
}

void TForm1::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The frame has arrived, or the window is on another screen: centred again at its new size,
    // as it was at its first show.
    if (FCurrentDeck && FitTable())
        Platform::CentreOnScreen(this);
}

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    FOptions->Popup(event->globalPos());
}

void TForm1::ShowOptionsMenu()
{
    if (!Hold([this] { ShowOptionsMenu(); }))
        PopupOptionsMenu();
}

void TForm1::PopupOptionsMenu()
{
    const QWidget *focus = focusWidget();
    if (!focus || !focus->isVisible())
        focus = this;
    FOptions->Popup(focus->mapToGlobal(focus->rect().center()));
}

void TForm1::FormActivate()
{
    Platform::SeedRandomFromClock();
    CardsGrpClick();
    NewGameBtnClick();
}

void TForm1::CardsGrpClick()
{
    FKept.SaveSettings(ReadSettings());
    if (Hold([this] { CardsGrpClick(); }))
        return;
    // The deal below is the only one: the spin box's own change signals would deal again.
    const QSignalBlocker quiet(PairsEdt);
    PairsEdt->setMaximum(TGameSettings::MaxSets(ReadSettings().CardsPerSet));
    NewGameBtnClick();
}

void TForm1::PairsEdtChange()
{
    FKept.SaveSettings(ReadSettings());
    if (Hold([this] { PairsEdtChange(); }))
        return;
    // Return in the box signals again with the value unchanged; that must not end the game.
    if (ReadSettings() != FGame.Settings())
        NewGameBtnClick();
}

void TForm1::NewGameBtnClick()
{
    // Kept as the change is made, even when the deal waits behind a pause.
    FKept.SaveSettings(ReadSettings());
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
    // Painting waits for the whole deal, so the screen goes from the old table to the new one.
    const TCard::PaintBatch oneFrame;
    FGame.Deal(ReadSettings());
    Score2Lbl->setVisible(FGame.Settings().Players == 2);
    WriteLabels();
    // The table keeps its card controls from deal to deal and dresses them anew.
    const int kept = FCurrentDeck ? FCurrentDeck->Count() : 0;
    if (FCurrentDeck)
        FCurrentDeck->Renew(FGame.CardCount(), FReleasing);
    else {
        FCurrentDeck = std::make_unique<TDeck>(this, QPoint(TableGrid::Left, TableGrid::Top),
                                               FGame.CardCount());
        FCurrentDeck->SetTableScale(FTableScale);
    }
    for (TCard *card : FCurrentDeck->Cards().mid(kept))
        AdoptCard(card);
    FCurrentDeck->Lay(FGame.Table());
    FTableFocus->AfterDeal(*FCurrentDeck);
    Platform::Announce(this, GameTexts::DealAnnouncement(FGame));
}

void TForm1::AdoptCard(TCard *card)
{
    card->SetDeckType(FKept.Options().Back);
    card->SetFaces(FKept.Options().Faces);
    connect(card, &TCard::OnMouseUp, this, &TForm1::CardMouseUp);
    FTableFocus->Watch(card);
}

int TForm1::SlotOf(const TCard *card) const
{
    return FCurrentDeck ? FCurrentDeck->Cards().indexOf(card) : -1;
}

void TForm1::LayCard(int slot, TCardIdentity card)
{
    FGame.LayCard(slot, card);
    FCurrentDeck->Dress(slot, FGame.Table()[slot]);
}

TGameState TForm1::GameState() const
{
    TGameState s;
    s.CardCount = FGame.CardCount();
    s.PlayerCount = FGame.Settings().Players;
    s.CardsPerSet = FGame.Settings().CardsPerSet;
    s.CurrentPlayer = FGame.CurrentPlayer();
    for (int player : {1, 2}) {
        s.Guesses[player] = FGame.Guesses(player);
        s.SetsFound[player] = FGame.SetsFound(player);
    }
    // The cards held before the last one of a turn: once that one is up, the turn holds the
    // others until it ends.
    std::vector<int> held = FGame.Selected();
    if (FGame.State() != TMatchGame::TState::Choosing && !held.empty())
        held.pop_back();
    for (int slot : held)
        s.Selected[++s.TurnedCount] = FCurrentDeck->Cards()[slot];
    return s;
}

void TForm1::StaticText1Click()
{
    Platform::OpenUrl(QUrl(QString::fromUtf8(BuildSettings::HomeUrl)));
}

int TForm1::PauseMilliseconds() const
{
    const TView view = FKept.Options().View;
    if (view == TView::UntilPressed)
        return Platform::UntilPressed;
    return FGame.Settings().PauseMilliseconds(ViewFactor(view));
}

void TForm1::CardMouseUp(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint)
{
    const int slot = SlotOf(qobject_cast<TCard *>(sender));
    if (slot >= 0 && button == Qt::LeftButton && FGame.Table()[slot].Place == TPlace::Down)
        PressSlot(slot, FGame.Deals());
}

void TForm1::PressSlot(int slot, int deal)
{
    // During a pause or the game-over message this is a call from a timer or an accessibility
    // action (input is held before it gets here). It is meant for the table it was made on: after
    // a deal the game ignores it, for it would press a card nobody chose.
    if (Hold([this, slot, deal] { PressSlot(slot, deal); }))
        return;
    const TMatchGame::TPress turned = FGame.Turn(slot, deal);
    if (turned == TMatchGame::TPress::Ignored)
        return;
    const QScopedValueRollback<TCard *> releasing(FReleasing, FCurrentDeck->Cards()[slot]);
    ShowPress(slot, turned);
    PlayComputer();
}

void TForm1::ShowPress(int slot, TMatchGame::TPress turned)
{
    FComputer.See(FGame);
    FCurrentDeck->Dress(slot, FGame.Table()[slot]);
    Platform::Announce(this, TurnedText(slot, turned));
    if (turned == TMatchGame::TPress::Turned)
        return;
    if (FGame.State() == TMatchGame::TState::Over) {
        // The new deal replaces the table and its labels; nothing of this turn is left to do.
        ShowGameOver();
        NewGameBtnClick();
        return;
    }
    const std::vector<int> set = FGame.Selected();
    // The pause paints, so the turned cards are on view for all of it and change only after.
    PauseTurn();
    FGame.EndTurn();
    for (int turnedSlot : set)
        FCurrentDeck->Dress(turnedSlot, FGame.Table()[turnedSlot]);
    if (FGame.Matched())
        FTableFocus->AfterSetLeft();
    WriteLabels();
    Platform::Announce(this, GameTexts::TurnAnnouncement(FGame));
}

QString TForm1::TurnedText(int slot, TMatchGame::TPress turned) const
{
    const TCardIdentity card = FGame.Table()[slot].Card;
    const bool waits = turned == TMatchGame::TPress::TurnComplete &&
                       FGame.State() == TMatchGame::TState::Showing &&
                       PauseMilliseconds() == Platform::UntilPressed;
    return waits ? GameTexts::WaitAnnouncement(card) : GameTexts::FaceName(card);
}

void TForm1::PauseTurn()
{
    if (PauseMilliseconds() == Platform::UntilPressed)
        Platform::PauseUntilPressed(this);
    else
        Platform::Pause(PauseMilliseconds());
}

int TForm1::ComputerStepMilliseconds() const
{
    // Waiting for the player is for the set on view, not for each card the computer turns: its
    // steps then take the longest measured view's time.
    const TView view = FKept.Options().View;
    return TComputerPlayer::StepMilliseconds *
           ViewFactor(view == TView::UntilPressed ? TView::Longest : view);
}

bool TForm1::ComputerToPlay() const
{
    // A window closed during a pause ends the game; the computer must not play on unseen.
    return FKept.Options().Computer && FGame.Settings().Players == 2 &&
           FGame.CurrentPlayer() == 2 && FGame.State() == TMatchGame::TState::Choosing &&
           isVisible();
}

void TForm1::PlayComputer()
{
    // Inside the player's own handler, so that nothing the player does acts before it is over.
    while (ComputerToPlay()) {
        const int deal = FGame.Deals();
        Platform::Pause(ComputerStepMilliseconds());
        if (!ComputerToPlay())
            return;
        FComputer.SetLevel(*FKept.Options().Computer);
        const int slot = FComputer.NextSlot(FGame);
        const TMatchGame::TPress turned = FGame.Turn(slot, deal);
        if (turned == TMatchGame::TPress::Ignored)
            return;
        ShowPress(slot, turned);
    }
}

void TForm1::ChoosePlayer2(std::optional<TComputerLevel> computer)
{
    if (computer == FKept.Options().Computer)
        return;
    FKept.SetComputer(computer);
    if (computer)
        PlayerGrp->SetItemIndex(1);
    NewGameBtnClick();
}

void TForm1::ShowGameOver()
{
    WriteLabels();
    const TGameKind kind = TGameKind::Of(FGame.Settings());
    const bool newBest = FKept.GameOver(FGame);
    QMessageBox box(QMessageBox::NoIcon, tr("Matchora"),
                    GameTexts::GameOver(FGame, newBest ? &kind : nullptr), QMessageBox::Ok, this);
    // A dialog is a window of its own and inherits no font from the game's.
    box.setFont(font());
    // Each new icon from the style is painted into the pixmap cache under a key of its own, two
    // kilobytes a game for the whole session: every message shows the first one's icon.
    static const QIcon OkIcon = box.button(QMessageBox::Ok)->icon();
    box.button(QMessageBox::Ok)->setIcon(OkIcon);
    Platform::RunMessage(&box);
}

void TForm1::ChooseBack(TDecks back)
{
    if (FCurrentDeck) {
        // One frame for the whole table.
        const TCard::PaintBatch oneFrame;
        for (TCard *card : FCurrentDeck->Cards())
            card->SetDeckType(back);
    }
    FKept.SetBack(back);
}

void TForm1::ChooseTableSize(TTableSize size)
{
    FKept.SetTableSize(size);
    if (FitTable())
        Platform::KeepOnScreen(this);
}

bool TForm1::FitTable()
{
    const double fit = Platform::FittingScale(this, QSize(ClientWidth, ClientHeight));
    const double chosen = TableSizeFactor(FKept.Options().TableSize);
    return fit > 0 && SetTableScale(chosen > 0 ? std::min(chosen, fit) : fit);
}

bool TForm1::SetTableScale(double factor)
{
    if (factor == FTableScale)
        return false;
    FTableScale = factor;
    // One frame: nothing paints until every control has its new size.
    const TCard::PaintBatch oneFrame;
    setUpdatesEnabled(false);
    setFixedSize(TableGrid::Scaled(ClientWidth, factor), TableGrid::Scaled(ClientHeight, factor));
    Platform::ScaleControls(this, factor);
    for (const TControlLayout &layout : Layout()) {
        const QRect at = layout.Geometry;
        Find<QWidget>(layout.Name)
            ->setGeometry(TableGrid::Scaled(at.x(), factor), TableGrid::Scaled(at.y(), factor),
                          TableGrid::Scaled(at.width(), factor),
                          TableGrid::Scaled(at.height(), factor));
    }
    for (TRadioGroup *group : {PlayerGrp, CardsGrp, MatchTypeGrp})
        group->SetTableScale(factor);
    auto *label1 = Find<QLabel>("Label1");
    label1->resize(label1->width(), label1->heightForWidth(label1->width()));
    for (QLabel *label : {TurnLbl, Find<QLabel>("Label4"), Score1Lbl, Score2Lbl})
        label->adjustSize();
    if (FCurrentDeck)
        FCurrentDeck->SetTableScale(factor);
    setUpdatesEnabled(true);
    return true;
}

void TForm1::ChooseFaces(TFaces faces)
{
    if (FCurrentDeck) {
        const TCard::PaintBatch oneFrame;
        for (TCard *card : FCurrentDeck->Cards())
            card->SetFaces(faces);
    }
    FKept.SetFaces(faces);
}

void TForm1::WriteLabels()
{
    SetLabelText(Score1Lbl, GameTexts::Score(FGame, 1));
    SetLabelText(Score2Lbl, GameTexts::Score(FGame, 2));
    SetLabelText(TurnLbl, GameTexts::Turn(FGame));
}

void TForm1::SetLabelText(QLabel *label, const QString &text)
{
    // Labels size themselves to their text.
    label->setText(text);
    label->adjustSize();
}
