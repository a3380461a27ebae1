// SPDX-License-Identifier: MIT
#include "rules/options.h"

#include "cards/cardnames.h"
#include "rules/bestresults.h"

namespace {
// Turns the kept choices into the keys and values of the kept file and back. Stored writes the
// enums as names, so the file does not depend on their numbers; FromStored reads the values
// through Number and IndexOf and refuses the whole map when one of them fails. Both directions
// share the name tables, whose order has to follow the enums, because an enum's number is used as
// the index into its table.
constexpr int StoredVersion = 1;
const QString VersionKey = QStringLiteral("Version");
const QString PlayersKey = QStringLiteral("Players");
const QString CardsPerSetKey = QStringLiteral("CardsPerSet");
const QString MatchTypeKey = QStringLiteral("MatchType");
const QString SetsKey = QStringLiteral("Sets");
const QString BackKey = QStringLiteral("Back");
const QString ViewKey = QStringLiteral("View");
const QString Player2Key = QStringLiteral("Player2");
const QString TableSizeKey = QStringLiteral("TableSize");
const QString FacesKey = QStringLiteral("Faces");
const QString BestPrefix = QStringLiteral("Best/");

// Changing a name here makes FromStored refuse files that hold the old one.
const char *const ViewNames[] = {"Normal", "Longer", "Longest", "UntilPressed"};
// A person, then the computer's levels in order. A file without the key has a person.
const char *const Player2Names[] = {"Person", "ComputerEasy", "ComputerNormal", "ComputerHard"};
const char *const TableSizeNames[] = {"Normal", "Larger", "Largest", "Fit"};
const char *const FacesNames[] = {"Standard", "FourColours", "LargeCorners"};

std::optional<int> Number(const QVariant &value, int low, int high)
{
    bool ok = false;
    // Reading through text lets a number and its string form pass alike: 2 and "2" both give 2. A
    // missing value becomes an empty text, which fails the conversion.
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
    // Sets goes in clamped, while the other settings go in as they stand; FromStored checks Sets
    // against a limit that depends on the cards per set.
    QVariantMap values{{VersionKey, StoredVersion},
                       {PlayersKey, Settings.Players},
                       {CardsPerSetKey, Settings.CardsPerSet},
                       {MatchTypeKey, StoredMatchName(Settings.MatchType)},
                       {SetsKey, Settings.Clamped().Sets},
                       {BackKey, QLatin1String(BackNames[static_cast<int>(Back)])},
                       {ViewKey, QLatin1String(ViewNames[static_cast<int>(View)])}};
    // The defaults have no key at all (a key without a value is removed from the file), so that
    // a file stays as older versions of the game read it.
    values.insert(Player2Key,
                  Computer ? QVariant(QLatin1String(Player2Names[static_cast<int>(*Computer) + 1]))
                           : QVariant());
    // An empty QVariant still leaves the key in the map, so FromStored tests isValid() rather than
    // whether the key is there.
    values.insert(TableSizeKey,
                  TableSize == TKeptChoices{}.TableSize
                      ? QVariant()
                      : QVariant(QLatin1String(TableSizeNames[static_cast<int>(TableSize)])));
    values.insert(FacesKey, Faces == TKeptChoices{}.Faces
                                ? QVariant()
                                : QVariant(QLatin1String(FacesNames[static_cast<int>(Faces)])));
    return values;
}

std::optional<TKeptChoices> TKeptChoices::FromStored(const QVariantMap &values)
{
    static const QStringList keys = {VersionKey,   PlayersKey, CardsPerSetKey, MatchTypeKey,
                                     SetsKey,      BackKey,    ViewKey,        Player2Key,
                                     TableSizeKey, FacesKey};
    // A key added to Stored must be added to this list too, or the game refuses its own files.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (!keys.contains(it.key()) && !it.key().startsWith(BestPrefix))
            return std::nullopt;
    using S = TGameSettings;
    // With both limits at StoredVersion, no other version passes.
    const auto version = Number(values.value(VersionKey), StoredVersion, StoredVersion);
    const auto players = Number(values.value(PlayersKey), S::MinPlayers, S::MaxPlayers);
    const auto cards = Number(values.value(CardsPerSetKey), S::MinCardsPerSet, S::MaxCardsPerSet);
    const auto match = StoredMatchType(values.value(MatchTypeKey).toString());
    const auto back = IndexOf(values.value(BackKey), BackNames);
    const auto view = IndexOf(values.value(ViewKey), ViewNames);
    // A missing key gives index 0, the person; a key with an unknown name gives nothing, and the
    // file is refused below.
    const auto player2 = values.value(Player2Key).isValid()
                             ? IndexOf(values.value(Player2Key), Player2Names)
                             : std::optional<int>(0);
    const auto tableSize = values.value(TableSizeKey).isValid()
                               ? IndexOf(values.value(TableSizeKey), TableSizeNames)
                               : std::optional<int>(static_cast<int>(TKeptChoices{}.TableSize));
    // This has to come before the lines below, which dereference these values.
    if (!version || !players || !cards || !match || !back || !view || !player2 || !tableSize)
        return std::nullopt;
    // The computer plays only as the second of two players.
    if (*player2 > 0 && *players != 2)
        return std::nullopt;
    // Sets is read after the others because its upper limit needs the checked cards per set.
    const auto sets = Number(values.value(SetsKey), S::MinSets, S::MaxSets(*cards));
    if (!sets)
        return std::nullopt;
    std::optional<TComputerLevel> computer;
    // Undoes the + 1 in Stored: "ComputerEasy" is index 1 and becomes level 0.
    if (*player2 > 0)
        computer = static_cast<TComputerLevel>(*player2 - 1);
    const auto faces = values.value(FacesKey).isValid()
                           ? IndexOf(values.value(FacesKey), FacesNames)
                           : std::optional<int>(static_cast<int>(TKeptChoices{}.Faces));
    if (!faces)
        return std::nullopt;
    // The casts rely on each name table having no more entries than its enum, since IndexOf
    // returns any index of the table.
    return TKeptChoices{{*players, *cards, *match, *sets},   static_cast<TDecks>(*back),
                        static_cast<TView>(*view),           computer,
                        static_cast<TTableSize>(*tableSize), static_cast<TFaces>(*faces)};
}
