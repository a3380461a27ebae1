// SPDX-License-Identifier: MIT
#pragma once

#include "rules/bestresults.h"
#include "rules/matchgame.h"
#include "rules/options.h"

#include <functional>
#include <optional>

// The options and best results, and the file that keeps them between runs while Keep is on.
// While Keep is off nothing is read after start-up and nothing is written. A write that fails
// warns once per run, under the matchora.settings logging category; the game plays on.
class TKeptOptions
{
public:
    // At start: takes what the kept file holds, if it is usable, and turns Keep on. Gives the
    // settings to deal with, or nothing for the window's own.
    std::optional<TGameSettings> Restore();

    const TOptions &Options() const { return FOptions; }
    const TBestResults &Best() const { return FBest; }

    // Each keeps the change when Keep is on. A setting is written only when it differs from
    // what this game last kept or read.
    void SaveSettings(const TGameSettings &settings);
    void SetBack(TDecks back);
    void SetView(TView view);
    // The computer as player 2 at a level, or a person: the computer makes the game one of two
    // players. A setting of one player makes player 2 a person again.
    void SetComputer(std::optional<TComputerLevel> computer);
    void SetTableSize(TTableSize size);
    void SetFaces(TFaces faces);
    // Turned on, the file gets this run's choices and keeps the best results another game kept
    // since this one started; a file that cannot be used gives way. Turned off, it is removed.
    void SetKeep(bool keep);

    // A one-player game has ended with this many guesses: true when Keep is on and the result
    // beats the kept best of its kind, which it then becomes.
    bool OfferResult(const TGameSettings &settings, int guesses);
    // The same for a game that is over, where only a one-player game counts.
    bool GameOver(const TMatchGame &game);

private:
    // Under the kept file's lock: hands `change` the best results of this game and of the file
    // as it is now, merged, and the file's keys (this game's results alone when the file cannot
    // be used); writes the keys when `change` says so. False when a wanted write failed.
    bool Update(const std::function<bool(TBestResults &best, QVariantMap &values)> &change);
    void WriteChoices();
    // Warns of a failed write, once per run.
    void Warn(const QString &error);

    TOptions FOptions;
    TBestResults FBest;
    TKeptChoices FChoices;
    bool FWriteWarned = false;
};
