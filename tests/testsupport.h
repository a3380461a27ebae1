// SPDX-License-Identifier: MIT
#pragma once

#include "cards/card.h"
#include "cards/cardpictures.h"
#include "game/form1.h"
#include "game/form1accessible.h"
#include "platform/announcer.h"
#include "platform/pause.h"
#include "platform/radiogroup.h"
#include "platform/random.h"

#include <functional>
#include <memory>
#include <optional>
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

// The window and its cards answer a screen reader as in the game, which installs this at start.
inline const bool AccessibilityInstalled = (TForm1Accessible::Install(), true);

// The entry of a menu, or of one of its submenus, with this text.
inline QAction *FindAction(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu())
            if (QAction *inner = FindAction(action->menu(), text))
                return inner;
    }
    return nullptr;
}

// The last text the window gave the screen reader to speak.
inline QString LastSpoken(const QWidget *window)
{
    return Platform::LastAnnouncement(window);
}

// Replaces the pause while alive and keeps the lengths it was asked for; it never sleeps.
class PauseRecorder
{
public:
    PauseRecorder()
        : FPrevious(Platform::SetPauseFunction([this](int ms) {
              Requested.append(ms);
              if (During)
                  During();
          }))
    {}
    ~PauseRecorder() { Platform::SetPauseFunction(FPrevious); }
    PauseRecorder(const PauseRecorder &) = delete;
    PauseRecorder &operator=(const PauseRecorder &) = delete;

    QList<int> Requested;
    // Runs inside each pause, to look at the window as the player sees it then.
    std::function<void()> During;

private:
    Platform::PauseFunction FPrevious;
};

// The message box on view, if any. The game's message is not modal in Qt's sense, so that the
// window manager can still close the window behind it.
inline QMessageBox *OpenMessageBox()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible())
            return box;
    return nullptr;
}

// Answers the next message box as soon as it is shown, keeping its text.
class MessageBoxAnswerer : public QObject
{
public:
    MessageBoxAnswerer()
    {
        FTimer.setInterval(1);
        QObject::connect(&FTimer, &QTimer::timeout, this, [this] {
            if (QMessageBox *box = OpenMessageBox()) {
                Texts.append(box->text());
                if (BeforeClose)
                    BeforeClose();
                box->accept();
            }
        });
        FTimer.start();
    }
    QStringList Texts;
    std::function<void()> BeforeClose;

private:
    QTimer FTimer;
};

// Knows the names of the window's controls and works them as a player would.
class FormDriver
{
public:
    explicit FormDriver(TForm1 &form) : Form(form) {}

    template <typename T = QWidget> T *Control(const char *name) const
    {
        T *control = Form.findChild<T *>(QLatin1String(name));
        if (!control)
            qFatal("no control %s", name);
        return control;
    }
    QString Text(const char *label) const { return Control<QLabel>(label)->text(); }
    QSpinBox *Sets() const { return Control<QSpinBox>("PairsEdt"); }

    void Choose(const char *group, int item) const
    {
        Control<TRadioGroup>(group)->Item(item)->click();
    }
    void NewGame() const { Control<QAbstractButton>("NewGameBtn")->click(); }

    // Given for a setting of Deal, leaves that control as it is: choosing an item again is a
    // click of its own, which a test may count.
    static constexpr int AsItIs = -1;
    // Chooses the settings, seeds the random source and presses New game: a known table.
    void Deal(int players, int cardsItem, int matchItem, int sets, std::uint64_t seed) const
    {
        if (players != AsItIs)
            Choose("PlayerGrp", players - 1);
        if (cardsItem != AsItIs)
            Choose("CardsGrp", cardsItem);
        if (matchItem != AsItIs)
            Choose("MatchTypeGrp", matchItem);
        Sets()->setValue(sets);
        Platform::SeedRandom(seed);
        NewGame();
    }

    const QList<TCard *> &Table() const { return Form.CurrentDeck()->Cards(); }
    // Lays a chosen face in a slot of the table, as it lies, so that a test knows what matches.
    void SetCard(int index, int value, TCardSuit suit) const
    {
        Form.LayCard(index, {static_cast<TCardValue>(value), suit});
    }
    TCard *Card(int index) const { return Table().at(index); }
    void Release(TCard *card, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(card, button);
    }

    // Table indices of the cards of each set, first card first: cards that match one another.
    QList<QList<int>> Sets(bool valuesOnly) const
    {
        QList<QList<int>> sets;
        QList<bool> used(Table().size(), false);
        for (int i = 0; i < Table().size(); ++i) {
            if (used[i])
                continue;
            QList<int> set{i};
            used[i] = true;
            for (int j = i + 1; j < Table().size() && set.size() < Form.GameState().CardsPerSet;
                 ++j)
                if (!used[j] && Matches(Card(i), Card(j), valuesOnly)) {
                    set.append(j);
                    used[j] = true;
                }
            sets.append(set);
        }
        return sets;
    }

    static bool Matches(const TCard *a, const TCard *b, bool valuesOnly)
    {
        return a->Value() == b->Value() && (valuesOnly || a->Suit() == b->Suit());
    }

    TForm1 &Form;
};

struct GameSetup
{
    bool RecordPauses = true;    // false: the real pause
    bool AnswerMessages = false; // answer each message box as soon as it shows
    bool AwaitExposure = true;   // false: leave all events to a loop the test runs itself
};

// A shown game window and its driver, for one test. The recorder and the answerer come before
// the window and go after it, as the fields' order makes them.
class GameFixture
{
public:
    explicit GameFixture(GameSetup setup = {}) : FAwaitExposure(setup.AwaitExposure)
    {
        if (setup.RecordPauses)
            Pauses.emplace();
        if (setup.AnswerMessages)
            Answerer.emplace();
        Restart();
    }

    // A new window in place of the current one, as the next start of the program makes it.
    void Restart()
    {
        Driver.reset();
        Form.reset();
        Form = std::make_unique<TForm1>();
        Driver.emplace(*Form);
        Form->show();
        if (FAwaitExposure)
            QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    }

    std::optional<PauseRecorder> Pauses;
    std::optional<MessageBoxAnswerer> Answerer;
    std::unique_ptr<TForm1> Form;
    std::optional<FormDriver> Driver;

private:
    bool FAwaitExposure;
};

// Runs the application's own loop, as main() does, until it quits; fails it after a while.
class ApplicationRun
{
public:
    explicit ApplicationRun(int limitMilliseconds = 10000)
    {
        FWatchdog.setSingleShot(true);
        QObject::connect(&FWatchdog, &QTimer::timeout, [this] {
            TimedOut = true;
            QCoreApplication::exit(1);
        });
        FWatchdog.start(limitMilliseconds);
    }
    int Exec()
    {
        const int code = QApplication::exec();
        FWatchdog.stop();
        return code;
    }
    bool TimedOut = false;

private:
    QTimer FWatchdog;
};
