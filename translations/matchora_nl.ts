<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>BestResultsDialog</name>
    <message>
        <source>Best results</source>
        <translation>Beste resultaten</translation>
    </message>
    <message>
        <source>Number of sets</source>
        <translation>Aantal sets</translation>
    </message>
    <message>
        <source>Fewest guesses</source>
        <translation>Minste pogingen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Best results, 1 row. %1 Columns: %2</source>
        <translation>Beste resultaten, 1 rij. %1 Kolommen: %2</translation>
    </message>
    <message numerus="yes">
        <source>Best results, %n rows. %1 Columns: %2</source>
        <translation>
            <numerusform>Beste resultaten, %n rij. %1 Kolommen: %2</numerusform>
            <numerusform>Beste resultaten, %n rijen. %1 Kolommen: %2</numerusform>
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
        <translation>Speler %1</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>Schoppen aas</translation>
    </message>
    <message>
        <source>2 of spades</source>
        <translation>Schoppen 2</translation>
    </message>
    <message>
        <source>3 of spades</source>
        <translation>Schoppen 3</translation>
    </message>
    <message>
        <source>4 of spades</source>
        <translation>Schoppen 4</translation>
    </message>
    <message>
        <source>5 of spades</source>
        <translation>Schoppen 5</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <translation>Schoppen 6</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <translation>Schoppen 7</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <translation>Schoppen 8</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <translation>Schoppen 9</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <translation>Schoppen 10</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Schoppen boer</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Schoppen vrouw</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Schoppen heer</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>Ruiten aas</translation>
    </message>
    <message>
        <source>2 of diamonds</source>
        <translation>Ruiten 2</translation>
    </message>
    <message>
        <source>3 of diamonds</source>
        <translation>Ruiten 3</translation>
    </message>
    <message>
        <source>4 of diamonds</source>
        <translation>Ruiten 4</translation>
    </message>
    <message>
        <source>5 of diamonds</source>
        <translation>Ruiten 5</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <translation>Ruiten 6</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <translation>Ruiten 7</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <translation>Ruiten 8</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <translation>Ruiten 9</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <translation>Ruiten 10</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Ruiten boer</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Ruiten vrouw</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Ruiten heer</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>Klaveren aas</translation>
    </message>
    <message>
        <source>2 of clubs</source>
        <translation>Klaveren 2</translation>
    </message>
    <message>
        <source>3 of clubs</source>
        <translation>Klaveren 3</translation>
    </message>
    <message>
        <source>4 of clubs</source>
        <translation>Klaveren 4</translation>
    </message>
    <message>
        <source>5 of clubs</source>
        <translation>Klaveren 5</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <translation>Klaveren 6</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <translation>Klaveren 7</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <translation>Klaveren 8</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <translation>Klaveren 9</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <translation>Klaveren 10</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Klaveren boer</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Klaveren vrouw</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Klaveren heer</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <translation>Harten aas</translation>
    </message>
    <message>
        <source>2 of hearts</source>
        <translation>Harten 2</translation>
    </message>
    <message>
        <source>3 of hearts</source>
        <translation>Harten 3</translation>
    </message>
    <message>
        <source>4 of hearts</source>
        <translation>Harten 4</translation>
    </message>
    <message>
        <source>5 of hearts</source>
        <translation>Harten 5</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <translation>Harten 6</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <translation>Harten 7</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <translation>Harten 8</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <translation>Harten 9</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <translation>Harten 10</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Harten boer</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Harten vrouw</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Harten heer</translation>
    </message>
    <message>
        <source>Matchora  V2.0  (Advanced Matchora)</source>
        <translation>Matchora  V2.0  (Advanced Matchora)</translation>
    </message>
    <message>
        <source>Click 2 or 3 cards to find as a matched set.  A match earns an extra turn,</source>
        <translation>Klik op 2 of 3 gelijke kaarten.  Een set levert een extra beurt op,</translation>
    </message>
    <message>
        <source>Number of Sets</source>
        <translation>Aantal sets</translation>
    </message>
    <message>
        <source>Player %1:</source>
        <translation>Speler %1:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Number of players</source>
        <translation>Aantal spelers</translation>
    </message>
    <message>
        <source>Cards per set</source>
        <translation>Kaarten/set</translation>
    </message>
    <message>
        <source>Match type</source>
        <translation>Overeenkomst</translation>
    </message>
    <message>
        <source>Vaues and Suits</source>
        <translation>Zelfde kaart</translation>
    </message>
    <message>
        <source>Values only</source>
        <translation>Alleen waarde</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paren</translation>
    </message>
    <message>
        <source>Triplets</source>
        <translation>Drietallen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Player %1 plays again</source>
        <translation>Speler %1 speelt weer</translation>
    </message>
    <message numerus="yes">
        <source>You found all card sets in %n Guesses!</source>
        <translation>
            <numerusform>Je hebt alle sets gevonden in %n poging!</numerusform>
            <numerusform>Je hebt alle sets gevonden in %n pogingen!</numerusform>
        </translation>
    </message>
    <message>
        <source>Winner is Player 2</source>
        <translation>Speler 2 wint</translation>
    </message>
    <message>
        <source>Winner is Player 1</source>
        <translation>Speler 1 wint</translation>
    </message>
    <message>
        <source>Tie score - no winner!</source>
        <translation>Gelijkspel - geen winnaar!</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spel voorbij</translation>
    </message>
    <message>
        <source>A new best for %1</source>
        <translation>Nieuw record voor %1</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Gesloten kaart</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, rij %2, kolom %3</translation>
    </message>
    <message>
        <source>New game, %1 cards</source>
        <translation>Nieuw spel, %1 kaarten</translation>
    </message>
    <message>
        <source>Found, %1. %2</source>
        <translation>Gevonden, %1. %2</translation>
    </message>
    <message>
        <source>Missed, %1. %2</source>
        <translation>Mis, %1. %2</translation>
    </message>
    <message>
        <source>1 pair, values only</source>
        <translation>1 paar, alleen waarde</translation>
    </message>
    <message>
        <source>1 pair, values and suits</source>
        <translation>1 paar, waarde en kleur</translation>
    </message>
    <message>
        <source>1 triplet, values only</source>
        <translation>1 drietal, alleen waarde</translation>
    </message>
    <message>
        <source>1 triplet, values and suits</source>
        <translation>1 drietal, waarde en kleur</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs, values only</source>
        <translation>
            <numerusform>%n paar, alleen waarde</numerusform>
            <numerusform>%n paren, alleen waarde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs, values and suits</source>
        <translation>
            <numerusform>%n paar, waarde en kleur</numerusform>
            <numerusform>%n paren, waarde en kleur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triplets, values only</source>
        <translation>
            <numerusform>%n drietal, alleen waarde</numerusform>
            <numerusform>%n drietallen, alleen waarde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triplets, values and suits</source>
        <translation>
            <numerusform>%n drietal, waarde en kleur</numerusform>
            <numerusform>%n drietallen, waarde en kleur</numerusform>
        </translation>
    </message>
    <message>
        <source>Values and suits</source>
        <translation>Waarde en kleur</translation>
    </message>
    <message>
        <source>1 set</source>
        <translation>1 set</translation>
    </message>
    <message numerus="yes">
        <source>%n sets</source>
        <translation>
            <numerusform>%n set</numerusform>
            <numerusform>%n sets</numerusform>
        </translation>
    </message>
    <message>
        <source>1 guess</source>
        <translation>1 poging</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses</source>
        <translation>
            <numerusform>%n poging</numerusform>
            <numerusform>%n pogingen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 card</source>
        <translation>1 kaart</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n kaart</numerusform>
            <numerusform>%n kaarten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Press Space or Enter, or click, to go on</source>
        <translation>%1. Druk op spatie of Enter, of klik, om verder te gaan</translation>
    </message>
    <message>
        <source>%1 in %2.</source>
        <translation>%1 in %2.</translation>
    </message>
    <message>
        <source>Player 1: %1, player 2: %2.</source>
        <translation>Speler 1: %1, speler 2: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn. %2 %3 left.</source>
        <translation>%1 is aan de beurt. %2 %3 over.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>move between the button, the settings, the credits line and the table</source>
        <translation>wisselen tussen de knop, de instellingen, de inforegel en de tafel</translation>
    </message>
    <message>
        <source>arrow keys</source>
        <translation>pijltjestoetsen</translation>
    </message>
    <message>
        <source>move the ring to the next card in that direction; it skips the places of cards that have left and stops at the edges</source>
        <translation>de ring naar de volgende kaart in die richting verplaatsen; hij slaat de plaatsen van weggenomen kaarten over en stopt aan de randen</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>move the ring to the first or the last card on the table</source>
        <translation>de ring naar de eerste of de laatste kaart op tafel verplaatsen</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Spatie, Enter</translation>
    </message>
    <message>
        <source>turn up the card under the ring, just as a left click does; while the cards stay until you press, go on without turning a card</source>
        <translation>de kaart onder de ring omdraaien, net als een linkerklik; als de kaarten blijven liggen tot je drukt, verdergaan zonder een kaart om te draaien</translation>
    </message>
    <message>
        <source>Space, Enter on the credits line</source>
        <translation>Spatie, Enter op de inforegel</translation>
    </message>
    <message>
        <source>open the home page, as a click does</source>
        <translation>de website openen, net als een klik</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open this help; Escape closes it</source>
        <translation>deze help openen; Esc sluit hem</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>hear whose turn it is, the scores and how many cards are left, at any time, even while the cards are on view</source>
        <translation>op elk moment horen wie aan de beurt is, wat de scores zijn en hoeveel kaarten er over zijn, ook terwijl de kaarten zichtbaar zijn</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>Menu, Shift+F10</translation>
    </message>
    <message>
        <source>open the options menu</source>
        <translation>het optiemenu openen</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>a new game, as “New game” does</source>
        <translation>een nieuw spel, net als ‘Nieuw spel’</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>afsluiten</translation>
    </message>
    <message>
        <source>Matchora is a memory game for one or two players. The cards lie face down on the table, in sets of two (pairs) or three (triplets).</source>
        <translation>Matchora is een geheugenspel voor een of twee spelers. De kaarten liggen gesloten op tafel, in sets van twee (paren) of drie (drietallen).</translation>
    </message>
    <message>
        <source>Each turn, turn up the cards of one set, one by one, with a left click or with Space or Enter on the card under the ring. With the match type “Values and suits” the cards of a set have the same value and suit; with “Values only” the same value.</source>
        <translation>Draai elke beurt de kaarten van één set een voor een om, met een linkerklik of met spatie of Enter op de kaart onder de ring. Bij de overeenkomst ‘Waarde en kleur’ hebben de kaarten van een set dezelfde waarde en kleur; bij ‘Alleen waarde’ dezelfde waarde.</translation>
    </message>
    <message>
        <source>Once the last card of the turn is up, the cards stay on view for a moment; “Cards stay on view” in the options menu makes it longer, or “Until I press”: then they stay until you press Space or Enter, or click, which turns no card. Then a found set leaves the table, and a miss turns back face down.</source>
        <translation>Zodra de laatste kaart van de beurt open ligt, blijven de kaarten even zichtbaar; ‘Kaarten blijven zichtbaar’ in het optiemenu maakt dat langer, of ‘Tot ik druk’: dan blijven ze liggen tot je op spatie of Enter drukt, of klikt, wat geen kaart omdraait. Daarna verdwijnt een gevonden set van tafel en worden de kaarten van een misser weer omgedraaid.</translation>
    </message>
    <message>
        <source>A match earns an extra turn. With two players a miss passes the turn to the other player. Each score reads the sets found of the guesses made. The game is over when every set is found; with two players, the one who found more sets wins.</source>
        <translation>Een set levert een extra beurt op. Met twee spelers gaat de beurt na een misser naar de andere speler. Elke score toont de gevonden sets van het aantal pogingen. Het spel is voorbij als alle sets gevonden zijn; met twee spelers wint wie de meeste sets heeft gevonden.</translation>
    </message>
    <message>
        <source>Changing a setting (players, cards per set, match type, number of sets) or pressing “New game” deals a new game.</source>
        <translation>Een instelling wijzigen (spelers, kaarten/set, overeenkomst, aantal sets) of op ‘Nieuw spel’ drukken deelt een nieuw spel.</translation>
    </message>
    <message>
        <source>The keys:</source>
        <translation>De toetsen:</translation>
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
        <translation>Matchora-help</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About Matchora</source>
        <translation>Over Matchora</translation>
    </message>
    <message>
        <source>Matchora %1
A memory card game.
Free software under the MIT licence.
%2</source>
        <translation>Matchora %1
Een geheugenspel met kaarten.
Vrije software onder de MIT-licentie.
%2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Matchora 2.0 - a memory card game by the Matchora team. Visit our home page!</source>
        <translation>Matchora 2.0 - een geheugenspel met kaarten van het Matchora-team. Bezoek onze website!</translation>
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
        <translation>Standaard 1</translation>
    </message>
    <message>
        <source>Standard 2</source>
        <translation>Standaard 2</translation>
    </message>
    <message>
        <source>Fishes 1</source>
        <translation>Vissen 1</translation>
    </message>
    <message>
        <source>Fishes 2</source>
        <translation>Vissen 2</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Strand</translation>
    </message>
    <message>
        <source>Leaves 1</source>
        <translation>Bladeren 1</translation>
    </message>
    <message>
        <source>Leaves 2</source>
        <translation>Bladeren 2</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Robot</translation>
    </message>
    <message>
        <source>Roses</source>
        <translation>Rozen</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Schelp</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Kasteel</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Longer</source>
        <translation>Langer</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>Langst</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Kaartrug</translation>
    </message>
    <message>
        <source>Cards stay on view</source>
        <translation>Kaarten blijven zichtbaar</translation>
    </message>
    <message>
        <source>Keep my settings and best results</source>
        <translation>Mijn instellingen en beste resultaten bewaren</translation>
    </message>
    <message>
        <source>Best results…</source>
        <translation>Beste resultaten…</translation>
    </message>
    <message>
        <source>Matchora</source>
        <translation>Matchora</translation>
    </message>
    <message>
        <source>Stop keeping your settings and best results?
The kept settings and best results will be removed.</source>
        <translation>Je instellingen en beste resultaten niet meer bewaren?
De bewaarde instellingen en beste resultaten worden verwijderd.</translation>
    </message>
    <message>
        <source>Best results are kept while “Keep my settings and best results” is on.</source>
        <translation>Beste resultaten worden bewaard zolang ‘Mijn instellingen en beste resultaten bewaren’ aan staat.</translation>
    </message>
    <message>
        <source>No best results yet.</source>
        <translation>Nog geen beste resultaten.</translation>
    </message>
    <message>
        <source>The fewest guesses for each kind of one-player game.</source>
        <translation>De minste pogingen voor elk soort spel met één speler.</translation>
    </message>
    <message>
        <source>Until I press</source>
        <translation>Tot ik druk</translation>
    </message>
    <message>
        <source>A person</source>
        <translation>Een persoon</translation>
    </message>
    <message>
        <source>The computer, easy</source>
        <translation>De computer, makkelijk</translation>
    </message>
    <message>
        <source>The computer, normal</source>
        <translation>De computer, normaal</translation>
    </message>
    <message>
        <source>The computer, hard</source>
        <translation>De computer, moeilijk</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Groter</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>Grootst</translation>
    </message>
    <message>
        <source>Fit the screen</source>
        <translation>Aan scherm aanpassen</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Four colours</source>
        <translation>Vier kleuren</translation>
    </message>
    <message>
        <source>Large corners</source>
        <translation>Grote hoeken</translation>
    </message>
    <message>
        <source>Card back: %1</source>
        <translation>Kaartrug: %1</translation>
    </message>
    <message>
        <source>Cards stay on view: %1</source>
        <translation>Kaarten blijven zichtbaar: %1</translation>
    </message>
    <message>
        <source>Card faces</source>
        <translation>Kaartvoorkant</translation>
    </message>
    <message>
        <source>Table size</source>
        <translation>Tafelgrootte</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Speler 2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About Matchora</source>
        <translation>Over Matchora</translation>
    </message>
    <message>
        <source>Options menu, %1</source>
        <translation>Optiemenu, %1</translation>
    </message>
    <message>
        <source>Your settings and best results are kept</source>
        <translation>Je instellingen en beste resultaten worden bewaard</translation>
    </message>
    <message>
        <source>Your settings and best results are no longer kept</source>
        <translation>Je instellingen en beste resultaten worden niet meer bewaard</translation>
    </message>
</context>
</TS>
