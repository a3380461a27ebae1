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
</context>
</TS>
