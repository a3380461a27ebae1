// SPDX-License-Identifier: MIT
#include "rules/keptoptions.h"

#include "platform/keptsettings.h"

#include <QLoggingCategory>
#include <utility>

Q_LOGGING_CATEGORY(lcSettings, "matchora.settings")

std::optional<TGameSettings> TKeptOptions::Restore()
{
    QVariantMap values;
    QString error;
    const QString path = Platform::KeptSettingsPath();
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
    if (!choices || !best) {
        qCWarning(lcSettings, "The kept settings file %s is damaged; playing with the defaults",
                  qUtf8Printable(path));
        return std::nullopt;
    }
    FChoices = *choices;
    FOptions = {choices->Back, choices->View, true};
    FBest = std::move(*best);
    return choices->Settings;
}

void TKeptOptions::SaveSettings(const TGameSettings &settings)
{
    const TGameSettings clamped = settings.Clamped();
    if (clamped == FChoices.Settings)
        return;
    FChoices.Settings = clamped;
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

void TKeptOptions::SetKeep(bool keep)
{
    if (keep == FOptions.Keep)
        return;
    FOptions.Keep = keep;
    FBest.Clear();
    if (keep) {
        // What another copy of the game has kept since this one started stays; a file that this
        // game cannot use gives way to this run's.
        WriteChoices(!TakeKeptBest());
    } else if (!Platform::RemoveKeptSettings()) {
        qCWarning(lcSettings, "The kept settings file %s cannot be removed",
                  qUtf8Printable(Platform::KeptSettingsPath()));
    }
}

bool TKeptOptions::OfferResult(const TGameSettings &settings, int guesses)
{
    if (!FOptions.Keep)
        return false;
    // Another copy of the game may have kept a better one since this one started.
    TakeKeptBest();
    const TGameKind kind = TGameKind::Of(settings.Clamped());
    const TBestResult result{guesses, QDate::currentDate()};
    if (!FBest.Offer(kind, result))
        return false;
    // With the settings, so that the file stays whole even if another game removed it.
    QVariantMap written = FChoices.Stored();
    written.insert(TBestResults::Stored(kind, result));
    Write(written);
    return true;
}

bool TKeptOptions::GameOver(const TMatchGame &game)
{
    return game.Settings().Players == 1 && OfferResult(game.Settings(), game.Guesses(1));
}

bool TKeptOptions::TakeKeptBest()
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
    return TKeptChoices::FromStored(values).has_value();
}

void TKeptOptions::WriteChoices(bool replace)
{
    if (FOptions.Keep)
        Write(FChoices.Stored(), replace);
}

void TKeptOptions::Write(const QVariantMap &values, bool replace)
{
    QString error;
    if (Platform::WriteKeptSettings(values, replace, error) || std::exchange(FWriteWarned, true))
        return;
    qCWarning(lcSettings, "The settings cannot be kept in %s: it %s; the game plays on",
              qUtf8Printable(Platform::KeptSettingsPath()), qUtf8Printable(error));
}
