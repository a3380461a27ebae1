// SPDX-License-Identifier: MIT
#include "rules/options.h"

#include "cards/cardnames.h"
#include "rules/bestresults.h"

namespace {
constexpr int StoredVersion = 1;
const QString VersionKey = QStringLiteral("Version");
const QString PlayersKey = QStringLiteral("Players");
const QString CardsPerSetKey = QStringLiteral("CardsPerSet");
const QString MatchTypeKey = QStringLiteral("MatchType");
const QString SetsKey = QStringLiteral("Sets");
const QString BackKey = QStringLiteral("Back");
const QString ViewKey = QStringLiteral("View");
const QString FacesKey = QStringLiteral("Faces");
const QString BestPrefix = QStringLiteral("Best/");

const char *const ViewNames[] = {"Normal", "Longer", "Longest"};
const char *const FacesNames[] = {"Standard", "FourColours", "LargeCorners"};

std::optional<int> Number(const QVariant &value, int low, int high)
{
    bool ok = false;
    const int number = value.toString().toInt(&ok);
    if (!ok || number < low || number > high)
        return std::nullopt;
    return number;
}

// The index of a name in a list of names, or nothing.
template <typename Names> std::optional<int> IndexOf(const QVariant &value, const Names &names)
{
    const QString text = value.toString();
    for (int i = 0; i < int(std::size(names)); ++i)
        if (text == QLatin1String(names[i]))
            return i;
    return std::nullopt;
}
} // namespace

QVariantMap TKeptChoices::Stored() const
{
    return {{VersionKey, StoredVersion},
            {PlayersKey, Settings.Players},
            {CardsPerSetKey, Settings.CardsPerSet},
            {MatchTypeKey, StoredMatchName(Settings.MatchType)},
            {SetsKey, Settings.Clamped().Sets},
            {BackKey, QLatin1String(BackNames[static_cast<int>(Back)])},
            {ViewKey, QLatin1String(ViewNames[static_cast<int>(View)])},
            {FacesKey, QLatin1String(FacesNames[static_cast<int>(Faces)])}};
}

std::optional<TKeptChoices> TKeptChoices::FromStored(const QVariantMap &values)
{
    static const QStringList keys = {VersionKey, PlayersKey, CardsPerSetKey, MatchTypeKey,
                                     SetsKey,    BackKey,    ViewKey,        FacesKey};
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (!keys.contains(it.key()) && !it.key().startsWith(BestPrefix))
            return std::nullopt;
    using S = TGameSettings;
    const auto version = Number(values.value(VersionKey), StoredVersion, StoredVersion);
    const auto players = Number(values.value(PlayersKey), S::MinPlayers, S::MaxPlayers);
    const auto cards = Number(values.value(CardsPerSetKey), S::MinCardsPerSet, S::MaxCardsPerSet);
    const auto match = StoredMatchType(values.value(MatchTypeKey).toString());
    const auto back = IndexOf(values.value(BackKey), BackNames);
    const auto view = IndexOf(values.value(ViewKey), ViewNames);
    if (!version || !players || !cards || !match || !back || !view)
        return std::nullopt;
    const auto sets = Number(values.value(SetsKey), S::MinSets, S::MaxSets(*cards));
    if (!sets)
        return std::nullopt;
    const auto faces =
        values.contains(FacesKey) ? IndexOf(values.value(FacesKey), FacesNames) : std::optional(0);
    if (!faces)
        return std::nullopt;
    TKeptChoices choices{
        {*players, *cards, *match, *sets}, static_cast<TDecks>(*back), static_cast<TView>(*view)};
    choices.Faces = static_cast<TFaces>(*faces);
    return choices;
}
