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
</context>
</TS>
