// SPDX-License-Identifier: MIT
#include "rules/gametexts.h"

#include "cards/cardnames.h"
#include "rules/bestresults.h"

namespace GameTexts {
namespace {
QString PlayerName(int player)
{
    return QStringLiteral("Player %1").arg(player);
}
} // namespace

QString Caption()
{
    return QStringLiteral("Matchora  V2.0  (Advanced Matchora)");
}

QString Rules()
{
    return QStringLiteral(
        "Click 2 or 3 cards to find as a matched set.  A match earns an extra turn,");
}

QString SetsTitle()
{
    return QStringLiteral("Number of Sets");
}

QString FirstTurn()
{
    return PlayerName(1) + u':';
}

QString ScoreTitle()
{
    return QStringLiteral("Score");
}

QString NewGame()
{
    return QStringLiteral("New game");
}

QString PlayersTitle()
{
    return QStringLiteral("Number of players");
}

QStringList PlayersItems()
{
    return {QStringLiteral("1"), QStringLiteral("2")};
}

QString CardsPerSetTitle()
{
    return QStringLiteral("Cards per set");
}

QStringList CardsPerSetItems()
{
    return {CardsPerSetName(2), CardsPerSetName(3)};
}

QString MatchTypeTitle()
{
    return QStringLiteral("Match type");
}

QStringList MatchTypeItems()
{
    return {QStringLiteral("Vaues and Suits"), QStringLiteral("Values only")};
}

QString CardsPerSetName(int cardsPerSet)
{
    return cardsPerSet == 2 ? QStringLiteral("Pairs") : QStringLiteral("Triplets");
}

QString Score(const TMatchGame &game, int player)
{
    if (game.Guesses(player) == 0)
        return QStringLiteral("0");
    return QStringLiteral("%1 of %2").arg(game.SetsFound(player)).arg(game.Guesses(player));
}

QString Turn(const TMatchGame &game)
{
    const bool again =
        game.Settings().Players == 2 && game.LastOutcome() == TMatchGame::TOutcome::Found;
    return PlayerName(game.CurrentPlayer()) + (again ? QStringLiteral(" plays again") : QString());
}

QString GameOver(const TMatchGame &game, const TGameKind *newBest)
{
    QString result;
    if (game.Settings().Players == 1)
        result = QStringLiteral("You found all card sets in %1 Guesses!").arg(game.Guesses(1));
    else if (game.SetsFound(2) > game.SetsFound(1))
        result = QStringLiteral("Winner is Player 2");
    else if (game.SetsFound(1) > game.SetsFound(2))
        result = QStringLiteral("Winner is Player 1");
    else
        result = QStringLiteral("Tie score - no winner!");
    QString text = QStringLiteral("Game over\n") + result;
    if (newBest)
        text += QStringLiteral("\nA new best for ") + KindDescription(*newBest);
    return text;
}

QString FaceName(TCardIdentity card)
{
    return QString::fromLatin1(ValueWord(card.first)) + QStringLiteral(" of ") +
           QLatin1String(SuitWord(card.second));
}

QString FaceDownName()
{
    return QStringLiteral("Face-down card");
}

QString CardName(TCardIdentity card, bool faceDown, int row, int column)
{
    return QStringLiteral("%1, row %2, column %3")
        .arg(faceDown ? FaceDownName() : FaceName(card))
        .arg(row)
        .arg(column);
}

QString DealAnnouncement(const TMatchGame &game)
{
    return QStringLiteral("New game, %1 cards").arg(game.CardCount());
}

QString TurnAnnouncement(const TMatchGame &game)
{
    const bool found = game.LastOutcome() == TMatchGame::TOutcome::Found;
    return QStringLiteral("%1, %2. %3")
        .arg(found ? QStringLiteral("Found") : QStringLiteral("Missed"),
             Score(game, game.LastPlayer()), Turn(game));
}

QString KindDescription(const TGameKind &kind)
{
    const QString sets =
        kind.CardsPerSet == 2
            ? (kind.Sets == 1 ? QStringLiteral("pair") : QStringLiteral("pairs"))
            : (kind.Sets == 1 ? QStringLiteral("triplet") : QStringLiteral("triplets"));
    return QStringLiteral("%1 %2, %3")
        .arg(kind.Sets)
        .arg(sets, kind.MatchType == TMatchType::ValuesOnly ? QStringLiteral("values only")
                                                            : QStringLiteral("values and suits"));
}

QString MatchTypeName(TMatchType type)
{
    return type == TMatchType::ValuesOnly ? QStringLiteral("Values only")
                                          : QStringLiteral("Values and suits");
}
} // namespace GameTexts
