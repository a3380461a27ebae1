// SPDX-License-Identifier: MIT
#include "rules/gametexts.h"

#include "cards/cardnames.h"
#include "rules/bestresults.h"

#include <QCoreApplication>

namespace GameTexts {
namespace {
// Builds the texts the player reads or hears, from fixed labels to sentences put together from a
// game's facts. Each text is looked up in the "GameTexts" translation context when its function is
// called, so a translation has to be installed before the first call, and a string fetched earlier
// keeps its language. Small helpers for counts, names and scores feed the longer announcements,
// and the list of keys feeds the help. Nothing here changes the game or keeps state of its own.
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

// Looks up a text that was marked elsewhere with QT_TRANSLATE_NOOP. The marks matter: lupdate
// collects literals, and cannot see what a variable passed here holds.
QString Tr(const char *sourceText, int n = -1)
{
    // With n at -1 the text is looked up as it is. From 0 up, n picks the plural form and replaces
    // %n.
    return QCoreApplication::translate("GameTexts", sourceText, nullptr, n);
}

// "1 set", "2 sets": the singular whole, the rest by the language's plural forms.
QString SetsText(int count)
{
    // English runs without a translation, so nothing would choose a singular for it: "%n sets"
    // with 1 would read "1 sets". Zero takes the plural way and gives "0 sets".
    return count == 1 ? Tr(QT_TRANSLATE_NOOP("GameTexts", "1 set"))
                      : Tr(QT_TRANSLATE_N_NOOP("GameTexts", "%n sets"), count);
}

// Works as SetsText does, with a singular text of its own: 1 gives "1 guess", 7 gives "7 guesses".
QString GuessesText(int count)
{
    return count == 1 ? Tr(QT_TRANSLATE_NOOP("GameTexts", "1 guess"))
                      : Tr(QT_TRANSLATE_N_NOOP("GameTexts", "%n guesses"), count);
}

// Works as SetsText does; StateAnnouncement uses it for the cards still to find.
QString CardsText(int count)
{
    return count == 1 ? Tr(QT_TRANSLATE_NOOP("GameTexts", "1 card"))
                      : Tr(QT_TRANSLATE_N_NOOP("GameTexts", "%n cards"), count);
}
} // namespace

QString Caption()
{
    // Context and text stand as literals in the call, so lupdate finds them without a
    // QT_TRANSLATE_NOOP mark.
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
    // A text of its own rather than PlayerName with a colon added, so that a translation can set
    // the punctuation its language wants.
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
    // Bare digits, left untranslated. They cover MinPlayers to MaxPlayers in TGameSettings and
    // must follow if that range changes.
    return {QStringLiteral("1"), QStringLiteral("2")};
}

QString CardsPerSetTitle()
{
    return QCoreApplication::translate("GameTexts", "Cards per set");
}

QStringList CardsPerSetItems()
{
    // In rising order, from MinCardsPerSet to MaxCardsPerSet; the names come from CardsPerSetName,
    // so that list and name cannot differ.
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
    // Any number but 2 reads as triplets, the same split that TGameSettings::MaxSets makes.
    return cardsPerSet == 2 ? QCoreApplication::translate("GameTexts", "Pairs")
                            : QCoreApplication::translate("GameTexts", "Triplets");
}

QString Score(const TMatchGame &game, int player)
{
    // Before the first guess there is nothing to compare, so "0 of 0" is avoided. After a first
    // miss the line reads "0 of 1".
    if (game.Guesses(player) == 0)
        return QStringLiteral("0");
    // The markers are numbered, so a translation may put the guesses before the sets and still get
    // the right numbers.
    return QCoreApplication::translate("GameTexts", "%1 of %2")
        .arg(game.SetsFound(player))
        .arg(game.Guesses(player));
}

QString Turn(const TMatchGame &game)
{
    // Only with two players is keeping the turn worth saying. A player alone has the turn anyway
    // and reads as "Player 1" after a found set too.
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
    // A player alone is told the guesses, taken from player 1. With two players only the sets
    // found decide: 6 against 4 wins however many guesses each made, and equal sets fall through
    // to the tie.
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
    // A null pointer means no new best, and the message stays at two lines. Otherwise a third
    // follows, such as "A new best for 10 pairs, values and suits". The kind is only read during
    // the call.
    if (newBest)
        text += u'\n' + QCoreApplication::translate("GameTexts", "A new best for %1")
                            .arg(KindDescription(*newBest));
    return text;
}

QString FaceName(TCardIdentity card)
{
    // The suit picks the row and the value, counted from 1, the column: a queen is 12 and stands
    // at index 11. Neither is checked, so the value must lie in 1 to ValueCount.
    return Tr(FaceNames[static_cast<int>(card.second)][card.first - 1]);
}

QString FaceDownName()
{
    // The same words for whichever card lies there, so that the name gives nothing away.
    return QCoreApplication::translate("GameTexts", "Face-down card");
}

QString CardName(TCardIdentity card, bool faceDown, int row, int column)
{
    // The face is looked up only for a card that is face up; for one face down the identity is not
    // used at all. Row and column are put in as given, so the caller does the counting from 1.
    return QCoreApplication::translate("GameTexts", "%1, row %2, column %3")
        .arg(faceDown ? FaceDownName() : FaceName(card))
        .arg(row)
        .arg(column);
}

QString DealAnnouncement(const TMatchGame &game)
{
    // Tells the size of the table in cards, not in sets.
    return QCoreApplication::translate("GameTexts", "New game, %1 cards").arg(game.CardCount());
}

QString TurnAnnouncement(const TMatchGame &game)
{
    // The score belongs to the player who made the turn. After a miss with two players the turn
    // has already passed on, so CurrentPlayer would give the other one's score.
    const QString score = Score(game, game.LastPlayer());
    // Any outcome but Found reads as missed, so this is meant for a turn that has been played out.
    // A miss by player 1 may read "Missed, 2 of 6. Player 2".
    if (game.LastOutcome() == TMatchGame::TOutcome::Found)
        return QCoreApplication::translate("GameTexts", "Found, %1. %2").arg(score, Turn(game));
    return QCoreApplication::translate("GameTexts", "Missed, %1. %2").arg(score, Turn(game));
}

QString WaitAnnouncement(TCardIdentity lastCard)
{
    // The sentence is translated first and the face put in afterwards; the other way round, the
    // lookup would not find the text.
    return Tr(QT_TRANSLATE_NOOP("GameTexts", "%1. Press Space or Enter, or click, to go on"))
        .arg(FaceName(lastCard));
}

QString StateAnnouncement(const TMatchGame &game)
{
    // The cards still to find: a found set on view in its pause counts as found.
    const int left = game.SetsLeft() * game.Settings().CardsPerSet;
    // Alone, the score is sets and guesses, "3 sets in 7 guesses."; with two players the guesses
    // are left out to keep the sentence short. Either text brings its own full stop.
    const QString scores = game.Settings().Players == 1
                               ? Tr(QT_TRANSLATE_NOOP("GameTexts", "%1 in %2."))
                                     .arg(SetsText(game.SetsFound(1)), GuessesText(game.Guesses(1)))
                               : Tr(QT_TRANSLATE_NOOP("GameTexts", "Player 1: %1, player 2: %2."))
                                     .arg(SetsText(game.SetsFound(1)), SetsText(game.SetsFound(2)));
    // With 3 of 10 pairs found in 7 guesses this gives "Player 1's turn. 3 sets in 7 guesses. 14
    // cards left." One arg call fills the three markers together, so text already put in is not
    // searched for markers again.
    return Tr(QT_TRANSLATE_NOOP("GameTexts", "%1's turn. %2 %3 left."))
        .arg(PlayerName(game.CurrentPlayer()), scores, CardsText(left));
}

QList<TKeyHelp> KeysHelp()
{
    // HelpParagraphs sets each entry into "%1: %2.", so what a key does starts in lower case and
    // carries no full stop at its end. The order here is the order in the help.
    return {
        {Tr(QT_TRANSLATE_NOOP("GameTexts", "Tab, Shift+Tab")),
         Tr(QT_TRANSLATE_NOOP(
             "GameTexts",
             "move between the button, the settings, the credits line and the table"))},
        {Tr(QT_TRANSLATE_NOOP("GameTexts", "arrow keys")),
         Tr(QT_TRANSLATE_NOOP(
             "GameTexts", "move the ring to the next card in that direction; it skips the places "
                          "of cards that have left and stops at the edges"))},
        {Tr(QT_TRANSLATE_NOOP("GameTexts", "Home, End")),
         Tr(QT_TRANSLATE_NOOP("GameTexts",
                              "move the ring to the first or the last card on the table"))},
        {Tr(QT_TRANSLATE_NOOP("GameTexts", "Space, Enter")),
         Tr(QT_TRANSLATE_NOOP(
             "GameTexts", "turn up the card under the ring, just as a left click does; while the "
                          "cards stay until you press, go on without turning a card"))},
        {Tr(QT_TRANSLATE_NOOP("GameTexts", "Space, Enter on the credits line")),
         Tr(QT_TRANSLATE_NOOP("GameTexts", "open the home page, as a click does"))},
        {Tr(QT_TRANSLATE_NOOP("GameTexts", "F1")),
         Tr(QT_TRANSLATE_NOOP("GameTexts", "open this help; Escape closes it"))},
        {Tr(QT_TRANSLATE_NOOP("GameTexts", "F2")),
         Tr(QT_TRANSLATE_NOOP(
             "GameTexts", "hear whose turn it is, the scores and how many cards are left, at any "
                          "time, even while the cards are on view"))},
        {Tr(QT_TRANSLATE_NOOP("GameTexts", "Menu, Shift+F10")),
         Tr(QT_TRANSLATE_NOOP("GameTexts", "open the options menu"))},
        {Tr(QT_TRANSLATE_NOOP("GameTexts", "Ctrl+N")),
         Tr(QT_TRANSLATE_NOOP("GameTexts", "a new game, as \u201cNew game\u201d does"))},
        {Tr(QT_TRANSLATE_NOOP("GameTexts", "Ctrl+Q")), Tr(QT_TRANSLATE_NOOP("GameTexts", "quit"))},
    };
}

QStringList HelpParagraphs()
{
    // The line that announces the keys has to stay last in this list, since the loop below appends
    // the keys right after it.
    QStringList paragraphs = {
        Tr(QT_TRANSLATE_NOOP("GameTexts",
                             "Matchora is a memory game for one or two players. The cards lie face "
                             "down on the table, in sets of two (pairs) or three (triplets).")),
        Tr(QT_TRANSLATE_NOOP(
            "GameTexts", "Each turn, turn up the cards of one set, one by one, with a left click "
                         "or with Space or Enter on the card under the ring. With the match type "
                         "\u201cValues and suits\u201d the cards of a set have the same value and "
                         "suit; with \u201cValues only\u201d the same value.")),
        Tr(QT_TRANSLATE_NOOP(
            "GameTexts", "Once the last card of the turn is up, the cards stay on view for a "
                         "moment; “Cards stay on view” in the options menu makes it "
                         "longer, or \u201cUntil I press\u201d: then they stay until you press "
                         "Space or Enter, or click, which turns no card. Then a found set leaves "
                         "the table, and a miss turns back face down.")),
        Tr(QT_TRANSLATE_NOOP(
            "GameTexts", "A match earns an extra turn. With two players a miss passes the turn to "
                         "the other player. Each score reads the sets found of the guesses made. "
                         "The game is over when every set is found; with two players, the one "
                         "who found more sets wins.")),
        Tr(QT_TRANSLATE_NOOP("GameTexts",
                             "Changing a setting (players, cards per set, match type, number of "
                             "sets) or pressing \u201cNew game\u201d deals a new game.")),
        Tr(QT_TRANSLATE_NOOP("GameTexts", "The keys:")),
    };
    // Keys and explanation are translated already; only the form that joins them is looked up
    // here, so a language can use its own punctuation. "Ctrl+Q" becomes "Ctrl+Q: quit."
    for (const TKeyHelp &key : KeysHelp())
        paragraphs << Tr(QT_TRANSLATE_NOOP("GameTexts", "%1: %2.")).arg(key.Keys, key.What);
    return paragraphs;
}

QString KindDescription(const TGameKind &kind)
{
    // Number, set size and match type are not joined from parts. Each combination is a whole text,
    // as word order and endings depend on one another in other languages.
    const bool valuesOnly = kind.MatchType == TMatchType::ValuesOnly;
    if (kind.Sets == 1 && kind.CardsPerSet == 2)
        return valuesOnly ? Tr(QT_TRANSLATE_NOOP("GameTexts", "1 pair, values only"))
                          : Tr(QT_TRANSLATE_NOOP("GameTexts", "1 pair, values and suits"));
    // Pairs have been dealt with above, so a single set is a triplet here.
    if (kind.Sets == 1)
        return valuesOnly ? Tr(QT_TRANSLATE_NOOP("GameTexts", "1 triplet, values only"))
                          : Tr(QT_TRANSLATE_NOOP("GameTexts", "1 triplet, values and suits"));
    // Holds only the marked source text; translation waits until the number is known.
    // QT_TRANSLATE_N_NOOP, unlike the plain mark, tells lupdate to ask for plural forms.
    const char *text = nullptr;
    if (kind.CardsPerSet == 2)
        text = valuesOnly ? QT_TRANSLATE_N_NOOP("GameTexts", "%n pairs, values only")
                          : QT_TRANSLATE_N_NOOP("GameTexts", "%n pairs, values and suits");
    else
        text = valuesOnly ? QT_TRANSLATE_N_NOOP("GameTexts", "%n triplets, values only")
                          : QT_TRANSLATE_N_NOOP("GameTexts", "%n triplets, values and suits");
    // Sets fills %n and picks the form: 10 sets of 2 cards give "10 pairs, values and suits".
    return Tr(text, kind.Sets);
}

QString MatchTypeName(TMatchType type)
{
    // These names are for reading only. The settings file uses those of StoredMatchName, which
    // must not change with the language.
    return type == TMatchType::ValuesOnly
               ? QCoreApplication::translate("GameTexts", "Values only")
               : QCoreApplication::translate("GameTexts", "Values and suits");
}
} // namespace GameTexts
