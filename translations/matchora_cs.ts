<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>BestResultsDialog</name>
    <message>
        <source>Best results</source>
        <translation>Nejlepší výsledky</translation>
    </message>
    <message>
        <source>Number of sets</source>
        <translation>Počet sad</translation>
    </message>
    <message>
        <source>Fewest guesses</source>
        <translation>Nejméně pokusů</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Best results, 1 row. %1 Columns: %2</source>
        <translation>Nejlepší výsledky, 1 řádek. %1 Sloupce: %2</translation>
    </message>
    <message numerus="yes">
        <source>Best results, %n rows. %1 Columns: %2</source>
        <translation>
            <numerusform>Nejlepší výsledky, %n řádek. %1 Sloupce: %2</numerusform>
            <numerusform>Nejlepší výsledky, %n řádky. %1 Sloupce: %2</numerusform>
            <numerusform>Nejlepší výsledky, %n řádků. %1 Sloupce: %2</numerusform>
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
        <translation>Hráč %1</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>Pikové eso</translation>
    </message>
    <message>
        <source>2 of spades</source>
        <translation>Piková 2</translation>
    </message>
    <message>
        <source>3 of spades</source>
        <translation>Piková 3</translation>
    </message>
    <message>
        <source>4 of spades</source>
        <translation>Piková 4</translation>
    </message>
    <message>
        <source>5 of spades</source>
        <translation>Piková 5</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <translation>Piková 6</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <translation>Piková 7</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <translation>Piková 8</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <translation>Piková 9</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <translation>Piková 10</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Pikový kluk</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Piková dáma</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Pikový král</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>Kárové eso</translation>
    </message>
    <message>
        <source>2 of diamonds</source>
        <translation>Kárová 2</translation>
    </message>
    <message>
        <source>3 of diamonds</source>
        <translation>Kárová 3</translation>
    </message>
    <message>
        <source>4 of diamonds</source>
        <translation>Kárová 4</translation>
    </message>
    <message>
        <source>5 of diamonds</source>
        <translation>Kárová 5</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <translation>Kárová 6</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <translation>Kárová 7</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <translation>Kárová 8</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <translation>Kárová 9</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <translation>Kárová 10</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Kárový kluk</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Kárová dáma</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Kárový král</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>Křížové eso</translation>
    </message>
    <message>
        <source>2 of clubs</source>
        <translation>Křížová 2</translation>
    </message>
    <message>
        <source>3 of clubs</source>
        <translation>Křížová 3</translation>
    </message>
    <message>
        <source>4 of clubs</source>
        <translation>Křížová 4</translation>
    </message>
    <message>
        <source>5 of clubs</source>
        <translation>Křížová 5</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <translation>Křížová 6</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <translation>Křížová 7</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <translation>Křížová 8</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <translation>Křížová 9</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <translation>Křížová 10</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Křížový kluk</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Křížová dáma</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Křížový král</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <translation>Srdcové eso</translation>
    </message>
    <message>
        <source>2 of hearts</source>
        <translation>Srdcová 2</translation>
    </message>
    <message>
        <source>3 of hearts</source>
        <translation>Srdcová 3</translation>
    </message>
    <message>
        <source>4 of hearts</source>
        <translation>Srdcová 4</translation>
    </message>
    <message>
        <source>5 of hearts</source>
        <translation>Srdcová 5</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <translation>Srdcová 6</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <translation>Srdcová 7</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <translation>Srdcová 8</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <translation>Srdcová 9</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <translation>Srdcová 10</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Srdcový kluk</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Srdcová dáma</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Srdcový král</translation>
    </message>
    <message>
        <source>Matchora  V2.0  (Advanced Matchora)</source>
        <translation>Matchora  V2.0  (Advanced Matchora)</translation>
    </message>
    <message>
        <source>Click 2 or 3 cards to find as a matched set.  A match earns an extra turn,</source>
        <translation>Klikněte na 2 nebo 3 stejné karty.  Shoda dává tah navíc,</translation>
    </message>
    <message>
        <source>Number of Sets</source>
        <translation>Počet sad</translation>
    </message>
    <message>
        <source>Player %1:</source>
        <translation>Hráč %1:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Number of players</source>
        <translation>Počet hráčů</translation>
    </message>
    <message>
        <source>Cards per set</source>
        <translation>Karet v sadě</translation>
    </message>
    <message>
        <source>Match type</source>
        <translation>Shoda</translation>
    </message>
    <message>
        <source>Vaues and Suits</source>
        <translation>Přesně</translation>
    </message>
    <message>
        <source>Values only</source>
        <translation>Jen hodnota</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Dvojice</translation>
    </message>
    <message>
        <source>Triplets</source>
        <translation>Trojice</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Player %1 plays again</source>
        <translation>Hráč %1 hraje znovu</translation>
    </message>
    <message numerus="yes">
        <source>You found all card sets in %n Guesses!</source>
        <translation>
            <numerusform>Našli jste všechny sady za %n pokus!</numerusform>
            <numerusform>Našli jste všechny sady za %n pokusy!</numerusform>
            <numerusform>Našli jste všechny sady za %n pokusů!</numerusform>
        </translation>
    </message>
    <message>
        <source>Winner is Player 2</source>
        <translation>Vítězem je hráč 2</translation>
    </message>
    <message>
        <source>Winner is Player 1</source>
        <translation>Vítězem je hráč 1</translation>
    </message>
    <message>
        <source>Tie score - no winner!</source>
        <translation>Remíza - žádný vítěz!</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Konec hry</translation>
    </message>
    <message>
        <source>A new best for %1</source>
        <translation>Nový rekord: %1</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Karta lícem dolů</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, řádek %2, sloupec %3</translation>
    </message>
    <message>
        <source>New game, %1 cards</source>
        <translation>Nová hra, karet: %1</translation>
    </message>
    <message>
        <source>Found, %1. %2</source>
        <translation>Nalezeno, %1. %2</translation>
    </message>
    <message>
        <source>Missed, %1. %2</source>
        <translation>Vedle, %1. %2</translation>
    </message>
    <message>
        <source>1 pair, values only</source>
        <translation>1 dvojice, jen hodnota</translation>
    </message>
    <message>
        <source>1 pair, values and suits</source>
        <translation>1 dvojice, hodnota a barva</translation>
    </message>
    <message>
        <source>1 triplet, values only</source>
        <translation>1 trojice, jen hodnota</translation>
    </message>
    <message>
        <source>1 triplet, values and suits</source>
        <translation>1 trojice, hodnota a barva</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs, values only</source>
        <translation>
            <numerusform>%n dvojice, jen hodnota</numerusform>
            <numerusform>%n dvojice, jen hodnota</numerusform>
            <numerusform>%n dvojic, jen hodnota</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs, values and suits</source>
        <translation>
            <numerusform>%n dvojice, hodnota a barva</numerusform>
            <numerusform>%n dvojice, hodnota a barva</numerusform>
            <numerusform>%n dvojic, hodnota a barva</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triplets, values only</source>
        <translation>
            <numerusform>%n trojice, jen hodnota</numerusform>
            <numerusform>%n trojice, jen hodnota</numerusform>
            <numerusform>%n trojic, jen hodnota</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triplets, values and suits</source>
        <translation>
            <numerusform>%n trojice, hodnota a barva</numerusform>
            <numerusform>%n trojice, hodnota a barva</numerusform>
            <numerusform>%n trojic, hodnota a barva</numerusform>
        </translation>
    </message>
    <message>
        <source>Values and suits</source>
        <translation>Hodnota a barva</translation>
    </message>
    <message>
        <source>1 set</source>
        <translation>1 sada</translation>
    </message>
    <message numerus="yes">
        <source>%n sets</source>
        <translation>
            <numerusform>%n sada</numerusform>
            <numerusform>%n sady</numerusform>
            <numerusform>%n sad</numerusform>
        </translation>
    </message>
    <message>
        <source>1 guess</source>
        <translation>1 pokus</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses</source>
        <translation>
            <numerusform>%n pokus</numerusform>
            <numerusform>%n pokusy</numerusform>
            <numerusform>%n pokusů</numerusform>
        </translation>
    </message>
    <message>
        <source>1 card</source>
        <translation>1 karta</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n karta</numerusform>
            <numerusform>%n karty</numerusform>
            <numerusform>%n karet</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Press Space or Enter, or click, to go on</source>
        <translation>%1. Pokračujte stisknutím mezerníku nebo Enteru, nebo kliknutím</translation>
    </message>
    <message>
        <source>%1 in %2.</source>
        <translation>%1 za %2.</translation>
    </message>
    <message>
        <source>Player 1: %1, player 2: %2.</source>
        <translation>Hráč 1: %1, hráč 2: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn. %2 %3 left.</source>
        <translation>Na tahu: %1. %2 Zbývá: %3.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>move between the button, the settings, the credits line and the table</source>
        <translation>přechod mezi tlačítkem, nastavením, řádkem s informacemi o autorech a stolem</translation>
    </message>
    <message>
        <source>arrow keys</source>
        <translation>šipky</translation>
    </message>
    <message>
        <source>move the ring to the next card in that direction; it skips the places of cards that have left and stops at the edges</source>
        <translation>přesune rámeček na další kartu v daném směru; přeskakuje místa odebraných karet a na okrajích se zastaví</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>move the ring to the first or the last card on the table</source>
        <translation>přesune rámeček na první nebo poslední kartu na stole</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Mezerník, Enter</translation>
    </message>
    <message>
        <source>turn up the card under the ring, just as a left click does; while the cards stay until you press, go on without turning a card</source>
        <translation>otočí kartu pod rámečkem lícem nahoru, stejně jako kliknutí levým tlačítkem; když karty čekají na stisknutí klávesy, pokračuje bez otočení karty</translation>
    </message>
    <message>
        <source>Space, Enter on the credits line</source>
        <translation>Mezerník, Enter na řádku s informacemi o autorech</translation>
    </message>
    <message>
        <source>open the home page, as a click does</source>
        <translation>otevře domovskou stránku, stejně jako kliknutí</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open this help; Escape closes it</source>
        <translation>otevře tuto nápovědu; Esc ji zavře</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>hear whose turn it is, the scores and how many cards are left, at any time, even while the cards are on view</source>
        <translation>kdykoli oznámí, kdo je na tahu, skóre a počet zbývajících karet, i když jsou karty zobrazené</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>Menu, Shift+F10</translation>
    </message>
    <message>
        <source>open the options menu</source>
        <translation>otevře nabídku možností</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>a new game, as “New game” does</source>
        <translation>nová hra, stejně jako tlačítko „Nová hra“</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>ukončí aplikaci</translation>
    </message>
    <message>
        <source>Matchora is a memory game for one or two players. The cards lie face down on the table, in sets of two (pairs) or three (triplets).</source>
        <translation>Matchora je paměťová hra pro jednoho nebo dva hráče. Karty leží na stole lícem dolů, v sadách po dvou (dvojice) nebo po třech (trojice).</translation>
    </message>
    <message>
        <source>Each turn, turn up the cards of one set, one by one, with a left click or with Space or Enter on the card under the ring. With the match type “Values and suits” the cards of a set have the same value and suit; with “Values only” the same value.</source>
        <translation>V každém tahu otáčejte lícem nahoru jednu po druhé karty jedné sady, kliknutím levým tlačítkem nebo mezerníkem či Enterem na kartě pod rámečkem. Při shodě „Hodnota a barva“ mají karty sady stejnou hodnotu i barvu; při „Jen hodnota“ stejnou hodnotu.</translation>
    </message>
    <message>
        <source>Once the last card of the turn is up, the cards stay on view for a moment; “Cards stay on view” in the options menu makes it longer, or “Until I press”: then they stay until you press Space or Enter, or click, which turns no card. Then a found set leaves the table, and a miss turns back face down.</source>
        <translation>Jakmile je poslední karta tahu otočená, zůstanou karty chvíli zobrazené; volba „Doba zobrazení karet“ v nabídce možností tuto dobu prodlouží, nebo nastaví „Dokud nestisknu“: pak zůstanou zobrazené, dokud nestisknete mezerník nebo Enter nebo nekliknete, což žádnou kartu neotočí. Potom nalezená sada zmizí ze stolu a neshodné karty se otočí zpět lícem dolů.</translation>
    </message>
    <message>
        <source>A match earns an extra turn. With two players a miss passes the turn to the other player. Each score reads the sets found of the guesses made. The game is over when every set is found; with two players, the one who found more sets wins.</source>
        <translation>Shoda dává tah navíc. Při dvou hráčích přechází po neúspěšném pokusu tah na druhého hráče. Každé skóre udává počet nalezených sad a provedených pokusů. Hra končí, když jsou nalezeny všechny sady; při dvou hráčích vyhrává ten, kdo našel více sad.</translation>
    </message>
    <message>
        <source>Changing a setting (players, cards per set, match type, number of sets) or pressing “New game” deals a new game.</source>
        <translation>Změna nastavení (počet hráčů, karet v sadě, shoda, počet sad) nebo stisknutí „Nová hra“ rozdá novou hru.</translation>
    </message>
    <message>
        <source>The keys:</source>
        <translation>Klávesy:</translation>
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
        <translation>Nápověda aplikace Matchora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>About Matchora</source>
        <translation>O aplikaci Matchora</translation>
    </message>
    <message>
        <source>Matchora %1
A memory card game.
Free software under the MIT licence.
%2</source>
        <translation>Matchora %1
Paměťová karetní hra.
Svobodný software pod licencí MIT.
%2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Matchora 2.0 - a memory card game by the Matchora team. Visit our home page!</source>
        <translation>Matchora 2.0 - paměťová karetní hra od týmu Matchora. Navštivte naši stránku!</translation>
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
        <translation>Standardní 1</translation>
    </message>
    <message>
        <source>Standard 2</source>
        <translation>Standardní 2</translation>
    </message>
    <message>
        <source>Fishes 1</source>
        <translation>Ryby 1</translation>
    </message>
    <message>
        <source>Fishes 2</source>
        <translation>Ryby 2</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Pláž</translation>
    </message>
    <message>
        <source>Leaves 1</source>
        <translation>Listy 1</translation>
    </message>
    <message>
        <source>Leaves 2</source>
        <translation>Listy 2</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Robot</translation>
    </message>
    <message>
        <source>Roses</source>
        <translation>Růže</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Mušle</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Hrad</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Ruka</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Longer</source>
        <translation>Delší</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>Nejdelší</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Rub karet</translation>
    </message>
    <message>
        <source>Cards stay on view</source>
        <translation>Doba zobrazení karet</translation>
    </message>
    <message>
        <source>Keep my settings and best results</source>
        <translation>Uchovávat moje nastavení a nejlepší výsledky</translation>
    </message>
    <message>
        <source>Best results…</source>
        <translation>Nejlepší výsledky…</translation>
    </message>
    <message>
        <source>Matchora</source>
        <translation>Matchora</translation>
    </message>
    <message>
        <source>Stop keeping your settings and best results?
The kept settings and best results will be removed.</source>
        <translation>Přestat uchovávat nastavení a nejlepší výsledky?
Uchovaná nastavení a nejlepší výsledky budou odstraněny.</translation>
    </message>
    <message>
        <source>Best results are kept while “Keep my settings and best results” is on.</source>
        <translation>Nejlepší výsledky se uchovávají, když je zapnuto „Uchovávat moje nastavení a nejlepší výsledky“.</translation>
    </message>
    <message>
        <source>No best results yet.</source>
        <translation>Zatím žádné nejlepší výsledky.</translation>
    </message>
    <message>
        <source>The fewest guesses for each kind of one-player game.</source>
        <translation>Nejméně pokusů pro každý druh hry jednoho hráče.</translation>
    </message>
    <message>
        <source>Until I press</source>
        <translation>Dokud nestisknu</translation>
    </message>
    <message>
        <source>A person</source>
        <translation>Člověk</translation>
    </message>
    <message>
        <source>The computer, easy</source>
        <translation>Počítač, snadný</translation>
    </message>
    <message>
        <source>The computer, normal</source>
        <translation>Počítač, normální</translation>
    </message>
    <message>
        <source>The computer, hard</source>
        <translation>Počítač, těžký</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Větší</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>Největší</translation>
    </message>
    <message>
        <source>Fit the screen</source>
        <translation>Přizpůsobit obrazovce</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardní</translation>
    </message>
    <message>
        <source>Four colours</source>
        <translation>Čtyři barvy</translation>
    </message>
    <message>
        <source>Large corners</source>
        <translation>Velké rohy</translation>
    </message>
    <message>
        <source>Card back: %1</source>
        <translation>Rub karet: %1</translation>
    </message>
    <message>
        <source>Cards stay on view: %1</source>
        <translation>Doba zobrazení karet: %1</translation>
    </message>
    <message>
        <source>Card faces</source>
        <translation>Líc karet</translation>
    </message>
    <message>
        <source>Table size</source>
        <translation>Velikost stolu</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Hráč 2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>About Matchora</source>
        <translation>O aplikaci Matchora</translation>
    </message>
    <message>
        <source>Options menu, %1</source>
        <translation>Nabídka možností, %1</translation>
    </message>
    <message>
        <source>Your settings and best results are kept</source>
        <translation>Vaše nastavení a nejlepší výsledky se uchovávají</translation>
    </message>
    <message>
        <source>Your settings and best results are no longer kept</source>
        <translation>Vaše nastavení a nejlepší výsledky se již neuchovávají</translation>
    </message>
</context>
</TS>
