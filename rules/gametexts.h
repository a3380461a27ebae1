// SPDX-License-Identifier: MIT
#pragma once

#include "rules/matchgame.h"

#include <QString>
#include <QStringList>

struct TGameKind;

// Every text of the game that the player reads or hears, each in one place, built from the
// model's facts. Numbers are plain Latin digits.
namespace GameTexts {
// The window's title and the fixed texts of its controls.
QString Caption();
QString Rules();
QString SetsTitle();
QString FirstTurn();
QString ScoreTitle();
QString NewGame();
QString PlayersTitle();
QStringList PlayersItems();
QString CardsPerSetTitle();
QStringList CardsPerSetItems();
QString MatchTypeTitle();
QStringList MatchTypeItems();

// "Pairs" or "Triplets".
QString CardsPerSetName(int cardsPerSet);
// A player's score line: "0" until the player's first guess, then "3 of 7".
QString Score(const TMatchGame &game, int player);
// Whose turn it is: "Player 2", or "Player 1 plays again" after a set found by two players.
QString Turn(const TMatchGame &game);
// The message at the end of a game; the kind is given when the game made a new best result.
QString GameOver(const TMatchGame &game, const TGameKind *newBest);

// "Queen of hearts".
QString FaceName(TCardIdentity card);
QString FaceDownName();
// A card as the screen reader names it: its face, or face down, and its place counted from 1.
QString CardName(TCardIdentity card, bool faceDown, int row, int column);

// What the screen reader says after a deal, and after a turn: "Found, 2 of 5. Player 1 plays
// again", with the score of the player who played and whose turn it is now.
QString DealAnnouncement(const TMatchGame &game);
QString TurnAnnouncement(const TMatchGame &game);

// The last card of a turn that waits for the player: its face, then the keys that go on.
QString WaitAnnouncement(TCardIdentity lastCard);
// The game as it stands, in at most 15 words: whose turn it is, the scores and the cards left.
QString StateAnnouncement(const TMatchGame &game);

// A key of the game and what it does. The help, README and the manual page list the same keys.
struct TKeyHelp
{
    QString Keys;
    QString What;
};
QList<TKeyHelp> KeysHelp();
// The help: the rules in full, then the keys, a paragraph each.
QStringList HelpParagraphs();

// "10 pairs, values and suits", for a best result's kind.
QString KindDescription(const TGameKind &kind);
// "Values and suits" or "Values only", as the best results name a match type.
QString MatchTypeName(TMatchType type);
} // namespace GameTexts
