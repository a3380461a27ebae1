// SPDX-License-Identifier: MIT
#include "rules/bestresults.h"

#include <QRegularExpression>

namespace {
// Keeps the fewest guesses per kind of one-player game and turns each best into two entries of the
// settings file and back. Stored builds a key from the kind through KindKey; FromStored takes such
// keys apart, has KindFromKey rebuild the kind, and pairs the guesses with their date before it
// accepts them. Both directions name match types through StoredMatchName, so writing and reading
// stay in step.
const QString BestGroup = QStringLiteral("Best/");

QString KindKey(const TGameKind &kind)
{
    return BestGroup +
           (kind.CardsPerSet == 2 ? QStringLiteral("Pairs-") : QStringLiteral("Triplets-")) +
           StoredMatchName(kind.MatchType) + u'-' + QString::number(kind.Sets);
}

std::optional<TGameKind> KindFromKey(const QString &name)
{
    // Static, so the pattern is compiled once. It admits only the two match names StoredMatchType
    // knows, which is why its result is dereferenced below without a check.
    static const QRegularExpression form(
        QStringLiteral("^(Pairs|Triplets)-(ValuesAndSuits|ValuesOnly)-([1-9][0-9]?)$"));
    const QRegularExpressionMatch match = form.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    TGameKind kind;
    kind.CardsPerSet = match.captured(1) == QStringLiteral("Pairs") ? 2 : 3;
    kind.MatchType = *StoredMatchType(match.captured(2));
    kind.Sets = match.captured(3).toInt();
    // The pattern lets 1 to 99 through; the real limit depends on the cards per set.
    // "Triplets-ValuesOnly-14" fits the pattern but fails here, as 14 exceeds 13.
    if (kind.Sets > TGameSettings::MaxSets(kind.CardsPerSet))
        return std::nullopt;
    return kind;
}
} // namespace

QString StoredMatchName(TMatchType type)
{
    return type == TMatchType::ValuesOnly ? QStringLiteral("ValuesOnly")
                                          : QStringLiteral("ValuesAndSuits");
}

std::optional<TMatchType> StoredMatchType(const QString &name)
{
    for (TMatchType type : {TMatchType::ValuesAndSuits, TMatchType::ValuesOnly})
        if (name == StoredMatchName(type))
            return type;
    return std::nullopt;
}

bool TBestResults::Offer(const TGameKind &kind, const TBestResult &result)
{
    const auto it = FResults.find(kind);
    if (it != FResults.end() && it->second.Guesses <= result.Guesses)
        return false;
    FResults[kind] = result;
    return true;
}

std::optional<TBestResults> TBestResults::FromStored(const QVariantMap &values)
{
    // The map hands over the two halves of a result as separate entries, so they are collected by
    // kind first.
    std::map<TGameKind, std::pair<QVariant, QVariant>> found;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!it.key().startsWith(BestGroup))
            continue;
        const QStringList parts = it.key().mid(BestGroup.size()).split(u'/');
        const std::optional<TGameKind> kind =
            parts.size() == 2 ? KindFromKey(parts[0]) : std::nullopt;
        if (!kind)
            return std::nullopt;
        if (parts[1] == QStringLiteral("Guesses"))
            found[*kind].first = it.value();
        else if (parts[1] == QStringLiteral("Date"))
            found[*kind].second = it.value();
        else
            return std::nullopt;
    }
    TBestResults best;
    for (const auto &[kind, stored] : found) {
        bool number = false;
        // A missing half is an invalid variant, whose text is empty: no number or no valid date
        // comes of it, and the whole read fails.
        const int guesses = stored.first.toString().toInt(&number);
        const QDate date = QDate::fromString(stored.second.toString(), Qt::ISODate);
        // A game takes at least one guess per set.
        if (!number || guesses < kind.Sets || guesses > MaxGuesses || !date.isValid())
            return std::nullopt;
        best.FResults[kind] = {guesses, date};
    }
    return best;
}

QVariantMap TBestResults::Stored(const TGameKind &kind, const TBestResult &result)
{
    const QString key = KindKey(kind);
    return {{key + QStringLiteral("/Guesses"), result.Guesses},
            {key + QStringLiteral("/Date"), result.Date.toString(Qt::ISODate)}};
}
