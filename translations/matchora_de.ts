<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BestResultsDialog</name>
    <message>
        <source>Best results</source>
        <translation>Bestleistungen</translation>
    </message>
    <message>
        <source>Number of sets</source>
        <translation>Anzahl Sätze</translation>
    </message>
    <message>
        <source>Fewest guesses</source>
        <translation>Wenigste Versuche</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Best results, 1 row. %1 Columns: %2</source>
        <translation>Bestleistungen, 1 Zeile. %1 Spalten: %2</translation>
    </message>
    <message numerus="yes">
        <source>Best results, %n rows. %1 Columns: %2</source>
        <translation>
            <numerusform>Bestleistungen, %n Zeile. %1 Spalten: %2</numerusform>
            <numerusform>Bestleistungen, %n Zeilen. %1 Spalten: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a column&apos;s header, then its cell</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>Pik-Ass</translation>
    </message>
    <message>
        <source>2 of spades</source>
        <translation>Pik 2</translation>
    </message>
    <message>
        <source>3 of spades</source>
        <translation>Pik 3</translation>
    </message>
    <message>
        <source>4 of spades</source>
        <translation>Pik 4</translation>
    </message>
    <message>
        <source>5 of spades</source>
        <translation>Pik 5</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <translation>Pik 6</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <translation>Pik 7</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <translation>Pik 8</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <translation>Pik 9</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <translation>Pik 10</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Pik-Bube</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Pik-Dame</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Pik-König</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>Karo-Ass</translation>
    </message>
    <message>
        <source>2 of diamonds</source>
        <translation>Karo 2</translation>
    </message>
    <message>
        <source>3 of diamonds</source>
        <translation>Karo 3</translation>
    </message>
    <message>
        <source>4 of diamonds</source>
        <translation>Karo 4</translation>
    </message>
    <message>
        <source>5 of diamonds</source>
        <translation>Karo 5</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <translation>Karo 6</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <translation>Karo 7</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <translation>Karo 8</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <translation>Karo 9</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <translation>Karo 10</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Karo-Bube</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Karo-Dame</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Karo-König</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>Kreuz-Ass</translation>
    </message>
    <message>
        <source>2 of clubs</source>
        <translation>Kreuz 2</translation>
    </message>
    <message>
        <source>3 of clubs</source>
        <translation>Kreuz 3</translation>
    </message>
    <message>
        <source>4 of clubs</source>
        <translation>Kreuz 4</translation>
    </message>
    <message>
        <source>5 of clubs</source>
        <translation>Kreuz 5</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <translation>Kreuz 6</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <translation>Kreuz 7</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <translation>Kreuz 8</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <translation>Kreuz 9</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <translation>Kreuz 10</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Kreuz-Bube</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Kreuz-Dame</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Kreuz-König</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <translation>Herz-Ass</translation>
    </message>
    <message>
        <source>2 of hearts</source>
        <translation>Herz 2</translation>
    </message>
    <message>
        <source>3 of hearts</source>
        <translation>Herz 3</translation>
    </message>
    <message>
        <source>4 of hearts</source>
        <translation>Herz 4</translation>
    </message>
    <message>
        <source>5 of hearts</source>
        <translation>Herz 5</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <translation>Herz 6</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <translation>Herz 7</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <translation>Herz 8</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <translation>Herz 9</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <translation>Herz 10</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Herz-Bube</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Herz-Dame</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Herz-König</translation>
    </message>
    <message>
        <source>Matchora  V2.0  (Advanced Matchora)</source>
        <translation>Matchora  V2.0  (Advanced Matchora)</translation>
    </message>
    <message>
        <source>Click 2 or 3 cards to find as a matched set.  A match earns an extra turn,</source>
        <translation>Klicke 2 oder 3 gleiche Karten an.  Ein Treffer gibt einen Zug extra,</translation>
    </message>
    <message>
        <source>Number of Sets</source>
        <translation>Anzahl Sätze</translation>
    </message>
    <message>
        <source>Player %1:</source>
        <translation>Spieler %1:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Number of players</source>
        <translation>Anzahl Spieler</translation>
    </message>
    <message>
        <source>Cards per set</source>
        <translation>Karten je Satz</translation>
    </message>
    <message>
        <source>Match type</source>
        <translation>Vergleichsart</translation>
    </message>
    <message>
        <source>Vaues and Suits</source>
        <translation>Wert und Farbe</translation>
    </message>
    <message>
        <source>Values only</source>
        <translation>Nur Wert</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>Triplets</source>
        <translation>Drillinge</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Player %1 plays again</source>
        <translation>Spieler %1 spielt wieder</translation>
    </message>
    <message numerus="yes">
        <source>You found all card sets in %n Guesses!</source>
        <translation>
            <numerusform>Du hast alle Kartensätze in %n Versuch gefunden!</numerusform>
            <numerusform>Du hast alle Kartensätze in %n Versuchen gefunden!</numerusform>
        </translation>
    </message>
    <message>
        <source>Winner is Player 2</source>
        <translation>Gewinner ist Spieler 2</translation>
    </message>
    <message>
        <source>Winner is Player 1</source>
        <translation>Gewinner ist Spieler 1</translation>
    </message>
    <message>
        <source>Tie score - no winner!</source>
        <translation>Unentschieden - kein Gewinner!</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>A new best for %1</source>
        <translation>Neue Bestleistung für %1</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Verdeckte Karte</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, Reihe %2, Spalte %3</translation>
    </message>
    <message>
        <source>New game, %1 cards</source>
        <translation>Neues Spiel, %1 Karten</translation>
    </message>
    <message>
        <source>Found, %1. %2</source>
        <translation>Gefunden, %1. %2</translation>
    </message>
    <message>
        <source>Missed, %1. %2</source>
        <translation>Daneben, %1. %2</translation>
    </message>
    <message>
        <source>1 pair, values only</source>
        <translation>1 Paar, nur Wert</translation>
    </message>
    <message>
        <source>1 pair, values and suits</source>
        <translation>1 Paar, Wert und Farbe</translation>
    </message>
    <message>
        <source>1 triplet, values only</source>
        <translation>1 Drilling, nur Wert</translation>
    </message>
    <message>
        <source>1 triplet, values and suits</source>
        <translation>1 Drilling, Wert und Farbe</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs, values only</source>
        <translation>
            <numerusform>%n Paar, nur Wert</numerusform>
            <numerusform>%n Paare, nur Wert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs, values and suits</source>
        <translation>
            <numerusform>%n Paar, Wert und Farbe</numerusform>
            <numerusform>%n Paare, Wert und Farbe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triplets, values only</source>
        <translation>
            <numerusform>%n Drilling, nur Wert</numerusform>
            <numerusform>%n Drillinge, nur Wert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triplets, values and suits</source>
        <translation>
            <numerusform>%n Drilling, Wert und Farbe</numerusform>
            <numerusform>%n Drillinge, Wert und Farbe</numerusform>
        </translation>
    </message>
    <message>
        <source>Values and suits</source>
        <translation>Wert und Farbe</translation>
    </message>
    <message>
        <source>1 set</source>
        <translation>1 Satz</translation>
    </message>
    <message numerus="yes">
        <source>%n sets</source>
        <translation>
            <numerusform>%n Satz</numerusform>
            <numerusform>%n Sätze</numerusform>
        </translation>
    </message>
    <message>
        <source>1 guess</source>
        <translation>1 Versuch</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses</source>
        <translation>
            <numerusform>%n Versuch</numerusform>
            <numerusform>%n Versuche</numerusform>
        </translation>
    </message>
    <message>
        <source>1 card</source>
        <translation>1 Karte</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n Karte</numerusform>
            <numerusform>%n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Press Space or Enter, or click, to go on</source>
        <translation>%1. Weiter mit Leertaste, Eingabe oder Klick</translation>
    </message>
    <message>
        <source>%1 in %2.</source>
        <translation>%1 in %2.</translation>
    </message>
    <message>
        <source>Player 1: %1, player 2: %2.</source>
        <translation>Spieler 1: %1, Spieler 2: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn. %2 %3 left.</source>
        <translation>%1 ist am Zug. %2 %3 übrig.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>move between the button, the settings, the credits line and the table</source>
        <translation>zwischen der Schaltfläche, den Einstellungen, der Infozeile und dem Tisch wechseln</translation>
    </message>
    <message>
        <source>arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>move the ring to the next card in that direction; it skips the places of cards that have left and stops at the edges</source>
        <translation>den Ring zur nächsten Karte in dieser Richtung bewegen; er überspringt die Plätze abgeräumter Karten und hält an den Rändern an</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Pos1, Ende</translation>
    </message>
    <message>
        <source>move the ring to the first or the last card on the table</source>
        <translation>den Ring zur ersten oder letzten Karte auf dem Tisch bewegen</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Leertaste, Eingabe</translation>
    </message>
    <message>
        <source>turn up the card under the ring, just as a left click does; while the cards stay until you press, go on without turning a card</source>
        <translation>die Karte unter dem Ring aufdecken, wie ein Linksklick; wenn die Karten bis zum Drücken sichtbar bleiben, weitermachen, ohne eine Karte aufzudecken</translation>
    </message>
    <message>
        <source>Space, Enter on the credits line</source>
        <translation>Leertaste, Eingabe auf der Infozeile</translation>
    </message>
    <message>
        <source>open the home page, as a click does</source>
        <translation>die Homepage öffnen, wie ein Klick</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open this help; Escape closes it</source>
        <translation>diese Hilfe öffnen; Esc schließt sie</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>hear whose turn it is, the scores and how many cards are left, at any time, even while the cards are on view</source>
        <translation>jederzeit hören, wer am Zug ist, wie die Punkte stehen und wie viele Karten übrig sind, auch während die Karten sichtbar sind</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>Menü, Umschalt+F10</translation>
    </message>
    <message>
        <source>open the options menu</source>
        <translation>das Optionsmenü öffnen</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>a new game, as “New game” does</source>
        <translation>ein neues Spiel, wie „Neues Spiel“</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>beenden</translation>
    </message>
    <message>
        <source>Matchora is a memory game for one or two players. The cards lie face down on the table, in sets of two (pairs) or three (triplets).</source>
        <translation>Matchora ist ein Memory-Spiel für einen oder zwei Spieler. Die Karten liegen verdeckt auf dem Tisch, in Sätzen zu zwei (Paare) oder drei (Drillinge).</translation>
    </message>
    <message>
        <source>Each turn, turn up the cards of one set, one by one, with a left click or with Space or Enter on the card under the ring. With the match type “Values and suits” the cards of a set have the same value and suit; with “Values only” the same value.</source>
        <translation>Decke in jedem Zug die Karten eines Satzes nacheinander auf, mit einem Linksklick oder mit Leertaste oder Eingabe auf der Karte unter dem Ring. Bei der Vergleichsart „Wert und Farbe“ haben die Karten eines Satzes denselben Wert und dieselbe Farbe, bei „Nur Wert“ denselben Wert.</translation>
    </message>
    <message>
        <source>Once the last card of the turn is up, the cards stay on view for a moment; “Cards stay on view” in the options menu makes it longer, or “Until I press”: then they stay until you press Space or Enter, or click, which turns no card. Then a found set leaves the table, and a miss turns back face down.</source>
        <translation>Sobald die letzte Karte des Zuges aufgedeckt ist, bleiben die Karten einen Moment sichtbar; „Karten bleiben sichtbar“ im Optionsmenü verlängert das, oder „Bis ich drücke“: Dann bleiben sie, bis du Leertaste oder Eingabe drückst oder klickst, was keine Karte aufdeckt. Danach verlässt ein gefundener Satz den Tisch, und die Karten eines Fehlversuchs werden wieder verdeckt.</translation>
    </message>
    <message>
        <source>A match earns an extra turn. With two players a miss passes the turn to the other player. Each score reads the sets found of the guesses made. The game is over when every set is found; with two players, the one who found more sets wins.</source>
        <translation>Ein Treffer gibt einen Zug extra. Bei zwei Spielern geht der Zug nach einem Fehlversuch an den anderen Spieler. Jeder Punktestand zeigt die gefundenen Sätze von den gemachten Versuchen. Das Spiel ist vorbei, wenn jeder Satz gefunden ist; bei zwei Spielern gewinnt, wer mehr Sätze gefunden hat.</translation>
    </message>
    <message>
        <source>Changing a setting (players, cards per set, match type, number of sets) or pressing “New game” deals a new game.</source>
        <translation>Eine geänderte Einstellung (Spieler, Karten je Satz, Vergleichsart, Anzahl Sätze) oder „Neues Spiel“ teilt ein neues Spiel aus.</translation>
    </message>
    <message>
        <source>The keys:</source>
        <translation>Die Tasten:</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Matchora help</source>
        <translation>Matchora-Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About Matchora</source>
        <translation>Über Matchora</translation>
    </message>
    <message>
        <source>Matchora %1
A memory card game.
Free software under the MIT licence.
%2</source>
        <translation>Matchora %1
Ein Memory-Kartenspiel.
Freie Software unter der MIT-Lizenz.
%2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Matchora 2.0 - a memory card game by the Matchora team. Visit our home page!</source>
        <translation>Matchora 2.0 - ein Memory-Kartenspiel vom Matchora-Team. Besuche unsere Homepage!</translation>
    </message>
    <message>
        <source>Matchora</source>
        <translation>Matchora</translation>
    </message>
</context>
<context>
    <name>TOptionsMenu</name>
    <message>
        <source>Standard 1</source>
        <translation>Standard 1</translation>
    </message>
    <message>
        <source>Standard 2</source>
        <translation>Standard 2</translation>
    </message>
    <message>
        <source>Fishes 1</source>
        <translation>Fische 1</translation>
    </message>
    <message>
        <source>Fishes 2</source>
        <translation>Fische 2</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Strand</translation>
    </message>
    <message>
        <source>Leaves 1</source>
        <translation>Blätter 1</translation>
    </message>
    <message>
        <source>Leaves 2</source>
        <translation>Blätter 2</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Roboter</translation>
    </message>
    <message>
        <source>Roses</source>
        <translation>Rosen</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Muschel</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Burg</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Longer</source>
        <translation>Länger</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>Am längsten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Kartenrücken</translation>
    </message>
    <message>
        <source>Cards stay on view</source>
        <translation>Karten bleiben sichtbar</translation>
    </message>
    <message>
        <source>Keep my settings and best results</source>
        <translation>Meine Einstellungen und Bestleistungen behalten</translation>
    </message>
    <message>
        <source>Best results…</source>
        <translation>Bestleistungen…</translation>
    </message>
    <message>
        <source>Matchora</source>
        <translation>Matchora</translation>
    </message>
    <message>
        <source>Stop keeping your settings and best results?
The kept settings and best results will be removed.</source>
        <translation>Einstellungen und Bestleistungen nicht mehr behalten?
Die behaltenen Einstellungen und Bestleistungen werden entfernt.</translation>
    </message>
    <message>
        <source>Best results are kept while “Keep my settings and best results” is on.</source>
        <translation>Bestleistungen werden behalten, solange „Meine Einstellungen und Bestleistungen behalten“ an ist.</translation>
    </message>
    <message>
        <source>No best results yet.</source>
        <translation>Noch keine Bestleistungen.</translation>
    </message>
    <message>
        <source>The fewest guesses for each kind of one-player game.</source>
        <translation>Die wenigsten Versuche für jede Art von Spiel mit einem Spieler.</translation>
    </message>
    <message>
        <source>Until I press</source>
        <translation>Bis ich drücke</translation>
    </message>
    <message>
        <source>A person</source>
        <translation>Ein Mensch</translation>
    </message>
    <message>
        <source>The computer, easy</source>
        <translation>Der Computer, leicht</translation>
    </message>
    <message>
        <source>The computer, normal</source>
        <translation>Der Computer, normal</translation>
    </message>
    <message>
        <source>The computer, hard</source>
        <translation>Der Computer, schwer</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>Am größten</translation>
    </message>
    <message>
        <source>Fit the screen</source>
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Four colours</source>
        <translation>Vier Farben</translation>
    </message>
    <message>
        <source>Large corners</source>
        <translation>Große Ecken</translation>
    </message>
    <message>
        <source>Card back: %1</source>
        <translation>Kartenrücken: %1</translation>
    </message>
    <message>
        <source>Cards stay on view: %1</source>
        <translation>Karten bleiben sichtbar: %1</translation>
    </message>
    <message>
        <source>Card faces</source>
        <translation>Kartenvorderseite</translation>
    </message>
    <message>
        <source>Table size</source>
        <translation>Tischgröße</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About Matchora</source>
        <translation>Über Matchora</translation>
    </message>
    <message>
        <source>Options menu, %1</source>
        <translation>Optionsmenü, %1</translation>
    </message>
    <message>
        <source>Your settings and best results are kept</source>
        <translation>Deine Einstellungen und Bestleistungen werden behalten</translation>
    </message>
    <message>
        <source>Your settings and best results are no longer kept</source>
        <translation>Deine Einstellungen und Bestleistungen werden nicht mehr behalten</translation>
    </message>
</context>
</TS>
