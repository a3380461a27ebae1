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

// "1 set", "2 sets".
QString Counted(int count, const QString &one, const QString &more)
{
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : more);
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

QString WaitAnnouncement(TCardIdentity lastCard)
{
    return FaceName(lastCard) + QStringLiteral(". Press Space or Enter, or click, to go on");
}

QString StateAnnouncement(const TMatchGame &game)
{
    // The cards still to find: a found set on view in its pause counts as found.
    const int left = game.SetsLeft() * game.Settings().CardsPerSet;
    const QString set = QStringLiteral("set");
    const QString sets = QStringLiteral("sets");
    QString scores;
    if (game.Settings().Players == 1)
        scores =
            QStringLiteral("%1 in %2.")
                .arg(Counted(game.SetsFound(1), set, sets),
                     Counted(game.Guesses(1), QStringLiteral("guess"), QStringLiteral("guesses")));
    else
        scores =
            QStringLiteral("Player 1: %1, player 2: %2.")
                .arg(Counted(game.SetsFound(1), set, sets), Counted(game.SetsFound(2), set, sets));
    return QStringLiteral("%1's turn. %2 %3 left.")
        .arg(PlayerName(game.CurrentPlayer()), scores,
             Counted(left, QStringLiteral("card"), QStringLiteral("cards")));
}

QList<TKeyHelp> KeysHelp()
{
    return {
        {QStringLiteral("Tab, Shift+Tab"),
         QStringLiteral("move between the button, the settings, the credits line and the table")},
        {QStringLiteral("arrow keys"),
         QStringLiteral("move the ring to the next card in that direction; it skips the places "
                        "of cards that have left and stops at the edges")},
        {QStringLiteral("Home, End"),
         QStringLiteral("move the ring to the first or the last card on the table")},
        {QStringLiteral("Space, Enter"),
         QStringLiteral("turn up the card under the ring, just as a left click does; while the "
                        "cards stay until you press, go on without turning a card")},
        {QStringLiteral("Space, Enter on the credits line"),
         QStringLiteral("open the home page, as a click does")},
        {QStringLiteral("F1"), QStringLiteral("open this help; Escape closes it")},
        {QStringLiteral("F2"),
         QStringLiteral("hear whose turn it is, the scores and how many cards are left, at any "
                        "time, even while the cards are on view")},
        {QStringLiteral("Menu, Shift+F10"), QStringLiteral("open the options menu")},
        {QStringLiteral("Ctrl+N"), QStringLiteral("a new game, as \u201cNew game\u201d does")},
        {QStringLiteral("Ctrl+Q"), QStringLiteral("quit")},
    };
}

QStringList HelpParagraphs()
{
    QStringList paragraphs = {
        QStringLiteral("Matchora is a memory game for one or two players. The cards lie face "
                       "down on the table, in sets of two (pairs) or three (triplets)."),
        QStringLiteral("Each turn, turn up the cards of one set, one by one, with a left click "
                       "or with Space or Enter on the card under the ring. With the match type "
                       "\u201cValues and suits\u201d the cards of a set have the same value and "
                       "suit; with \u201cValues only\u201d the same value."),
        QStringLiteral("Once the last card of the turn is up, the cards stay on view for a "
                       "moment; \u201cCards stay on view\u201d in the options menu makes it "
                       "longer, or \u201cUntil I press\u201d: then they stay until you press "
                       "Space or Enter, or click, which turns no card. Then a found set leaves "
                       "the table, and a miss turns back face down."),
        QStringLiteral("A match earns an extra turn. With two players a miss passes the turn to "
                       "the other player. Each score reads the sets found of the guesses made. "
                       "The game is over when every set is found; with two players, the one "
                       "who found more sets wins."),
        QStringLiteral("Changing a setting (players, cards per set, match type, number of "
                       "sets) or pressing \u201cNew game\u201d deals a new game."),
        QStringLiteral("The keys:"),
    };
    for (const TKeyHelp &key : KeysHelp())
        paragraphs << QStringLiteral("%1: %2.").arg(key.Keys, key.What);
    return paragraphs;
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
