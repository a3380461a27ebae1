// SPDX-License-Identifier: MIT
#include "rules/keptoptions.h"

#include "platform/keptsettings.h"

#include <QLoggingCategory>
#include <utility>

// Holds the player's choices and best results for this run and keeps them in step with the
// settings file. Restore loads both or neither; after that each setter changes the choices to be
// stored and the options in use together, then writes. Best results take another way, through
// Update, which merges them with what the file holds at that moment, since another copy of the
// game may have written it. With keeping turned off, nothing is written. A failed write leaves the
// game running and is logged once.
Q_LOGGING_CATEGORY(lcSettings, "matchora.settings")

std::optional<TGameSettings> TKeptOptions::Restore()
{
    QVariantMap values;
    QString error;
    const QString path = Platform::KeptSettingsPath();
    // A missing file is no fault, as on a first run, and passes without a warning; an unreadable
    // one is logged.
    switch (Platform::ReadKeptSettings(values, error)) {
    case Platform::TKeptRead::Missing:
        return std::nullopt;
    case Platform::TKeptRead::Unreadable:
        qCWarning(lcSettings, "The kept settings file %s %s; playing with the defaults",
                  qUtf8Printable(path), qUtf8Printable(error));
        return std::nullopt;
    case Platform::TKeptRead::Read:
        break;
    }
    const std::optional<TKeptChoices> choices = TKeptChoices::FromStored(values);
    std::optional<TBestResults> best = TBestResults::FromStored(values);
    // The file counts as a whole: one bad best result also gives up the choices. No member has
    // been touched yet, so the defaults stand.
    if (!choices || !best) {
        qCWarning(lcSettings, "The kept settings file %s is damaged; playing with the defaults",
                  qUtf8Printable(path));
        return std::nullopt;
    }
    FChoices = *choices;
    // This replaces the options as a whole, so the table size and faces must be set after it.
    FOptions = {choices->Back, choices->View, true, choices->Computer};
    FOptions.TableSize = choices->TableSize;
    FOptions.Faces = choices->Faces;
    FBest = std::move(*best);
    return choices->Settings;
}

void TKeptOptions::SaveSettings(const TGameSettings &settings)
{
    const TGameSettings clamped = settings.Clamped();
    // Compares after clamping, so that settings out of range are not taken for a change, and an
    // unchanged choice costs no write.
    if (clamped == FChoices.Settings)
        return;
    FChoices.Settings = clamped;
    // A game for one has no opponent, so the computer is dropped from both copies.
    if (clamped.Players == 1)
        FOptions.Computer = FChoices.Computer = std::nullopt;
    WriteChoices();
}

void TKeptOptions::SetBack(TDecks back)
{
    FOptions.Back = FChoices.Back = back;
    WriteChoices();
}

void TKeptOptions::SetView(TView view)
{
    FOptions.View = FChoices.View = view;
    WriteChoices();
}

void TKeptOptions::SetComputer(std::optional<TComputerLevel> computer)
{
    FOptions.Computer = FChoices.Computer = computer;
    // A computer opponent takes the second seat, so the stored players become 2. Taking it away
    // leaves their number alone. A later SaveSettings with one player removes the computer again.
    if (computer)
        FChoices.Settings.Players = 2;
    WriteChoices();
}

void TKeptOptions::SetTableSize(TTableSize size)
{
    FOptions.TableSize = FChoices.TableSize = size;
    WriteChoices();
}

void TKeptOptions::SetFaces(TFaces faces)
{
    FOptions.Faces = FChoices.Faces = faces;
    WriteChoices();
}

void TKeptOptions::SetKeep(bool keep)
{
    // Without this, repeating the present choice would clear the best results.
    if (keep == FOptions.Keep)
        return;
    FOptions.Keep = keep;
    FBest.Clear();
    if (!keep) {
        if (!Platform::RemoveKeptSettings())
            qCWarning(lcSettings, "The kept settings file %s cannot be removed",
                      qUtf8Printable(Platform::KeptSettingsPath()));
        return;
    }
    // What another copy of the game has kept since this one started stays; a file that this
    // game cannot use gives way to this run's.
    TBestResults merged;
    Update([&](TBestResults &best, QVariantMap &values) {
        merged = best;
        values.insert(FChoices.Stored());
        return true;
    });
    // Taken over even if the write failed, so the file's results count for this run.
    FBest = std::move(merged);
}

bool TKeptOptions::OfferResult(const TGameSettings &settings, int guesses)
{
    if (!FOptions.Keep)
        return false;
    // Clamped, because reading the file back refuses a kind whose sets are out of range.
    const TGameKind kind = TGameKind::Of(settings.Clamped());
    const TBestResult result{guesses, QDate::currentDate()};
    bool newBest = false;
    // Starts from the present results, so they survive if the update fails before the change is
    // run.
    TBestResults merged = FBest;
    // Decided against what the file holds at the moment of writing, so that of two games ending
    // at once only the better says so, and the file keeps it.
    const bool written = Update([&](TBestResults &best, QVariantMap &values) {
        // Say this run's best is 15, the file's 12 and the new result 14: it is no new best, and
        // merged brings the 12 into memory.
        newBest = best.Offer(kind, result);
        merged = best;
        if (!newBest)
            return false;
        // With the settings, so that the file stays whole even if another game removed it.
        values.insert(FChoices.Stored());
        values.insert(TBestResults::Stored(kind, result));
        return true;
    });
    FBest = std::move(merged);
    return written && newBest;
}

bool TKeptOptions::Update(const std::function<bool(TBestResults &, QVariantMap &)> &change)
{
    QString error;
    const bool written = Platform::UpdateKeptSettings(
        [&](const Platform::TKeptFile &now) -> std::optional<QVariantMap> {
            // This game's results and the file's, if it can be used; else this game's alone.
            TBestResults best = FBest;
            QVariantMap values;
            const std::optional<TBestResults> kept = TBestResults::FromStored(now.Values);
            // The choices must be usable as well as the results, the same demand Restore makes.
            if (now.Status == Platform::TKeptRead::Read && kept &&
                TKeptChoices::FromStored(now.Values)) {
                // Starting from the file's own values keeps those entries that the change does not
                // replace.
                values = now.Values;
                for (const auto &[kind, result] : kept->Results())
                    best.Offer(kind, result);
            } else {
                // Nothing of an unusable file is carried over. Only results are put in here; the
                // change has to add the choices, as both callers do.
                for (const auto &[kind, result] : best.Results())
                    values.insert(TBestResults::Stored(kind, result));
            }
            if (!change(best, values))
                return std::nullopt;
            return values;
        },
        error);
    if (!written)
        Warn(error);
    return written;
}

bool TKeptOptions::GameOver(const TMatchGame &game)
{
    // Games for two stop at the first test and are not offered.
    return game.Settings().Players == 1 && OfferResult(game.Settings(), game.Guesses(1));
}

void TKeptOptions::WriteChoices()
{
    QString error;
    // With keeping off the write is not even tried; the choice still holds for this run.
    if (FOptions.Keep && !Platform::WriteKeptSettings(FChoices.Stored(), false, error))
        Warn(error);
}

void TKeptOptions::Warn(const QString &error)
{
    // Sets the flag and reads its old value in one step: the first failure gets through, later
    // ones return here, whether they come from Update or WriteChoices.
    if (std::exchange(FWriteWarned, true))
        return;
    qCWarning(lcSettings, "The settings cannot be kept in %s: it %s; the game plays on",
              qUtf8Printable(Platform::KeptSettingsPath()), qUtf8Printable(error));
}
