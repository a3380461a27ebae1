// SPDX-License-Identifier: MIT
#include "rules/gametexts.h"

#include "cards/cardnames.h"
#include "rules/bestresults.h"

#include <QCoreApplication>

namespace GameTexts {
namespace {
QString PlayerName(int player)
{
    return QCoreApplication::translate("GameTexts", "Player %1").arg(player);
}

// Whole names, since other languages order and inflect a face's words otherwise. In the order of
// the suits (cards/cardnames.h), each from the ace to the king.
const char *const FaceNames[SuitCount][ValueCount] = {
    {QT_TRANSLATE_NOOP("GameTexts", "Ace of spades"), QT_TRANSLATE_NOOP("GameTexts", "2 of spades"),
     QT_TRANSLATE_NOOP("GameTexts", "3 of spades"), QT_TRANSLATE_NOOP("GameTexts", "4 of spades"),
     QT_TRANSLATE_NOOP("GameTexts", "5 of spades"), QT_TRANSLATE_NOOP("GameTexts", "6 of spades"),
     QT_TRANSLATE_NOOP("GameTexts", "7 of spades"), QT_TRANSLATE_NOOP("GameTexts", "8 of spades"),
     QT_TRANSLATE_NOOP("GameTexts", "9 of spades"), QT_TRANSLATE_NOOP("GameTexts", "10 of spades"),
     QT_TRANSLATE_NOOP("GameTexts", "Jack of spades"),
     QT_TRANSLATE_NOOP("GameTexts", "Queen of spades"),
     QT_TRANSLATE_NOOP("GameTexts", "King of spades")},
    {QT_TRANSLATE_NOOP("GameTexts", "Ace of diamonds"),
     QT_TRANSLATE_NOOP("GameTexts", "2 of diamonds"),
     QT_TRANSLATE_NOOP("GameTexts", "3 of diamonds"),
     QT_TRANSLATE_NOOP("GameTexts", "4 of diamonds"),
     QT_TRANSLATE_NOOP("GameTexts", "5 of diamonds"),
     QT_TRANSLATE_NOOP("GameTexts", "6 of diamonds"),
     QT_TRANSLATE_NOOP("GameTexts", "7 of diamonds"),
     QT_TRANSLATE_NOOP("GameTexts", "8 of diamonds"),
     QT_TRANSLATE_NOOP("GameTexts", "9 of diamonds"),
     QT_TRANSLATE_NOOP("GameTexts", "10 of diamonds"),
     QT_TRANSLATE_NOOP("GameTexts", "Jack of diamonds"),
     QT_TRANSLATE_NOOP("GameTexts", "Queen of diamonds"),
     QT_TRANSLATE_NOOP("GameTexts", "King of diamonds")},
    {QT_TRANSLATE_NOOP("GameTexts", "Ace of clubs"), QT_TRANSLATE_NOOP("GameTexts", "2 of clubs"),
     QT_TRANSLATE_NOOP("GameTexts", "3 of clubs"), QT_TRANSLATE_NOOP("GameTexts", "4 of clubs"),
     QT_TRANSLATE_NOOP("GameTexts", "5 of clubs"), QT_TRANSLATE_NOOP("GameTexts", "6 of clubs"),
     QT_TRANSLATE_NOOP("GameTexts", "7 of clubs"), QT_TRANSLATE_NOOP("GameTexts", "8 of clubs"),
     QT_TRANSLATE_NOOP("GameTexts", "9 of clubs"), QT_TRANSLATE_NOOP("GameTexts", "10 of clubs"),
     QT_TRANSLATE_NOOP("GameTexts", "Jack of clubs"),
     QT_TRANSLATE_NOOP("GameTexts", "Queen of clubs"),
     QT_TRANSLATE_NOOP("GameTexts", "King of clubs")},
    {QT_TRANSLATE_NOOP("GameTexts", "Ace of hearts"), QT_TRANSLATE_NOOP("GameTexts", "2 of hearts"),
     QT_TRANSLATE_NOOP("GameTexts", "3 of hearts"), QT_TRANSLATE_NOOP("GameTexts", "4 of hearts"),
     QT_TRANSLATE_NOOP("GameTexts", "5 of hearts"), QT_TRANSLATE_NOOP("GameTexts", "6 of hearts"),
     QT_TRANSLATE_NOOP("GameTexts", "7 of hearts"), QT_TRANSLATE_NOOP("GameTexts", "8 of hearts"),
     QT_TRANSLATE_NOOP("GameTexts", "9 of hearts"), QT_TRANSLATE_NOOP("GameTexts", "10 of hearts"),
     QT_TRANSLATE_NOOP("GameTexts", "Jack of hearts"),
     QT_TRANSLATE_NOOP("GameTexts", "Queen of hearts"),
     QT_TRANSLATE_NOOP("GameTexts", "King of hearts")},
};

QString Tr(const char *sourceText, int n = -1)
{
    return QCoreApplication::translate("GameTexts", sourceText, nullptr, n);
}
} // namespace

QString Caption()
{
    return QCoreApplication::translate("GameTexts", "Matchora  V2.0  (Advanced Matchora)");
}

QString Rules()
{
    return QCoreApplication::translate(
        "GameTexts", "Click 2 or 3 cards to find as a matched set.  A match earns an extra turn,");
}

QString SetsTitle()
{
    return QCoreApplication::translate("GameTexts", "Number of Sets");
}

QString FirstTurn()
{
    return QCoreApplication::translate("GameTexts", "Player %1:").arg(1);
}

QString ScoreTitle()
{
    return QCoreApplication::translate("GameTexts", "Score");
}

QString NewGame()
{
    return QCoreApplication::translate("GameTexts", "New game");
}

QString PlayersTitle()
{
    return QCoreApplication::translate("GameTexts", "Number of players");
}

QStringList PlayersItems()
{
    return {QStringLiteral("1"), QStringLiteral("2")};
}

QString CardsPerSetTitle()
{
    return QCoreApplication::translate("GameTexts", "Cards per set");
}

QStringList CardsPerSetItems()
{
    return {CardsPerSetName(2), CardsPerSetName(3)};
}

QString MatchTypeTitle()
{
    return QCoreApplication::translate("GameTexts", "Match type");
}

QStringList MatchTypeItems()
{
    return {QCoreApplication::translate("GameTexts", "Vaues and Suits"),
            QCoreApplication::translate("GameTexts", "Values only")};
}

QString CardsPerSetName(int cardsPerSet)
{
    return cardsPerSet == 2 ? QCoreApplication::translate("GameTexts", "Pairs")
                            : QCoreApplication::translate("GameTexts", "Triplets");
}

QString Score(const TMatchGame &game, int player)
{
    if (game.Guesses(player) == 0)
        return QStringLiteral("0");
    return QCoreApplication::translate("GameTexts", "%1 of %2")
        .arg(game.SetsFound(player))
        .arg(game.Guesses(player));
}

QString Turn(const TMatchGame &game)
{
    const bool again =
        game.Settings().Players == 2 && game.LastOutcome() == TMatchGame::TOutcome::Found;
    if (again)
        return QCoreApplication::translate("GameTexts", "Player %1 plays again")
            .arg(game.CurrentPlayer());
    return PlayerName(game.CurrentPlayer());
}

QString GameOver(const TMatchGame &game, const TGameKind *newBest)
{
    QString result;
    // A plain variable: lupdate 6.4 hangs on a call in a count's place.
    const int guesses = game.Guesses(1);
    if (game.Settings().Players == 1)
        result = QCoreApplication::translate("GameTexts", "You found all card sets in %n Guesses!",
                                             "", guesses);
    else if (game.SetsFound(2) > game.SetsFound(1))
        result = QCoreApplication::translate("GameTexts", "Winner is Player 2");
    else if (game.SetsFound(1) > game.SetsFound(2))
        result = QCoreApplication::translate("GameTexts", "Winner is Player 1");
    else
        result = QCoreApplication::translate("GameTexts", "Tie score - no winner!");
    QString text = QCoreApplication::translate("GameTexts", "Game over") + u'\n' + result;
    if (newBest)
        text += u'\n' + QCoreApplication::translate("GameTexts", "A new best for %1")
                            .arg(KindDescription(*newBest));
    return text;
}

QString FaceName(TCardIdentity card)
{
    return Tr(FaceNames[static_cast<int>(card.second)][card.first - 1]);
}

QString FaceDownName()
{
    return QCoreApplication::translate("GameTexts", "Face-down card");
}

QString CardName(TCardIdentity card, bool faceDown, int row, int column)
{
    return QCoreApplication::translate("GameTexts", "%1, row %2, column %3")
        .arg(faceDown ? FaceDownName() : FaceName(card))
        .arg(row)
        .arg(column);
}

QString DealAnnouncement(const TMatchGame &game)
{
    return QCoreApplication::translate("GameTexts", "New game, %1 cards").arg(game.CardCount());
}

QString TurnAnnouncement(const TMatchGame &game)
{
    const QString score = Score(game, game.LastPlayer());
    if (game.LastOutcome() == TMatchGame::TOutcome::Found)
        return QCoreApplication::translate("GameTexts", "Found, %1. %2").arg(score, Turn(game));
    return QCoreApplication::translate("GameTexts", "Missed, %1. %2").arg(score, Turn(game));
}

QString KindDescription(const TGameKind &kind)
{
    const bool valuesOnly = kind.MatchType == TMatchType::ValuesOnly;
    if (kind.Sets == 1 && kind.CardsPerSet == 2)
        return valuesOnly ? Tr(QT_TRANSLATE_NOOP("GameTexts", "1 pair, values only"))
                          : Tr(QT_TRANSLATE_NOOP("GameTexts", "1 pair, values and suits"));
    if (kind.Sets == 1)
        return valuesOnly ? Tr(QT_TRANSLATE_NOOP("GameTexts", "1 triplet, values only"))
                          : Tr(QT_TRANSLATE_NOOP("GameTexts", "1 triplet, values and suits"));
    const char *text = nullptr;
    if (kind.CardsPerSet == 2)
        text = valuesOnly ? QT_TRANSLATE_N_NOOP("GameTexts", "%n pairs, values only")
                          : QT_TRANSLATE_N_NOOP("GameTexts", "%n pairs, values and suits");
    else
        text = valuesOnly ? QT_TRANSLATE_N_NOOP("GameTexts", "%n triplets, values only")
                          : QT_TRANSLATE_N_NOOP("GameTexts", "%n triplets, values and suits");
    return Tr(text, kind.Sets);
}

QString MatchTypeName(TMatchType type)
{
    return type == TMatchType::ValuesOnly
               ? QCoreApplication::translate("GameTexts", "Values only")
               : QCoreApplication::translate("GameTexts", "Values and suits");
}
} // namespace GameTexts
