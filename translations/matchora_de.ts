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
</context>
</TS>
