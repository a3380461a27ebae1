<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>BestResultsDialog</name>
    <message>
        <source>Best results</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Number of sets</source>
        <translation>Liczba zestawów</translation>
    </message>
    <message>
        <source>Fewest guesses</source>
        <translation>Najmniej prób</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Player %1</source>
        <translation>Gracz %1</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>As pik</translation>
    </message>
    <message>
        <source>2 of spades</source>
        <translation>2 pik</translation>
    </message>
    <message>
        <source>3 of spades</source>
        <translation>3 pik</translation>
    </message>
    <message>
        <source>4 of spades</source>
        <translation>4 pik</translation>
    </message>
    <message>
        <source>5 of spades</source>
        <translation>5 pik</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <translation>6 pik</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <translation>7 pik</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <translation>8 pik</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <translation>9 pik</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <translation>10 pik</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Walet pik</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Dama pik</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Król pik</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>As karo</translation>
    </message>
    <message>
        <source>2 of diamonds</source>
        <translation>2 karo</translation>
    </message>
    <message>
        <source>3 of diamonds</source>
        <translation>3 karo</translation>
    </message>
    <message>
        <source>4 of diamonds</source>
        <translation>4 karo</translation>
    </message>
    <message>
        <source>5 of diamonds</source>
        <translation>5 karo</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <translation>6 karo</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <translation>7 karo</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <translation>8 karo</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <translation>9 karo</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <translation>10 karo</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Walet karo</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Dama karo</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Król karo</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>As trefl</translation>
    </message>
    <message>
        <source>2 of clubs</source>
        <translation>2 trefl</translation>
    </message>
    <message>
        <source>3 of clubs</source>
        <translation>3 trefl</translation>
    </message>
    <message>
        <source>4 of clubs</source>
        <translation>4 trefl</translation>
    </message>
    <message>
        <source>5 of clubs</source>
        <translation>5 trefl</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <translation>6 trefl</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <translation>7 trefl</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <translation>8 trefl</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <translation>9 trefl</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <translation>10 trefl</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Walet trefl</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Dama trefl</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Król trefl</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <translation>As kier</translation>
    </message>
    <message>
        <source>2 of hearts</source>
        <translation>2 kier</translation>
    </message>
    <message>
        <source>3 of hearts</source>
        <translation>3 kier</translation>
    </message>
    <message>
        <source>4 of hearts</source>
        <translation>4 kier</translation>
    </message>
    <message>
        <source>5 of hearts</source>
        <translation>5 kier</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <translation>6 kier</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <translation>7 kier</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <translation>8 kier</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <translation>9 kier</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <translation>10 kier</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Walet kier</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Dama kier</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Król kier</translation>
    </message>
    <message>
        <source>Matchora  V2.0  (Advanced Matchora)</source>
        <translation>Matchora  V2.0  (Advanced Matchora)</translation>
    </message>
    <message>
        <source>Click 2 or 3 cards to find as a matched set.  A match earns an extra turn,</source>
        <translation>Kliknij 2 lub 3 takie same karty.  Trafienie daje dodatkowy ruch,</translation>
    </message>
    <message>
        <source>Number of Sets</source>
        <translation>Ile zestawów</translation>
    </message>
    <message>
        <source>Player %1:</source>
        <translation>Gracz %1:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Number of players</source>
        <translation>Liczba graczy</translation>
    </message>
    <message>
        <source>Cards per set</source>
        <translation>Karty/zestaw</translation>
    </message>
    <message>
        <source>Match type</source>
        <translation>Dopasowanie</translation>
    </message>
    <message>
        <source>Vaues and Suits</source>
        <translation>Wartość i kolor</translation>
    </message>
    <message>
        <source>Values only</source>
        <translation>Tylko wartość</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Pary</translation>
    </message>
    <message>
        <source>Triplets</source>
        <translation>Trójki</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Player %1 plays again</source>
        <translation>Gracz %1 gra ponownie</translation>
    </message>
    <message numerus="yes">
        <source>You found all card sets in %n Guesses!</source>
        <translation>
            <numerusform>Znaleziono wszystkie zestawy w %n próbie!</numerusform>
            <numerusform>Znaleziono wszystkie zestawy w %n próbach!</numerusform>
            <numerusform>Znaleziono wszystkie zestawy w %n próbach!</numerusform>
        </translation>
    </message>
    <message>
        <source>Winner is Player 2</source>
        <translation>Wygrywa gracz 2</translation>
    </message>
    <message>
        <source>Winner is Player 1</source>
        <translation>Wygrywa gracz 1</translation>
    </message>
    <message>
        <source>Tie score - no winner!</source>
        <translation>Remis - brak zwycięzcy!</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>A new best for %1</source>
        <translation>Nowy rekord: %1</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Zakryta karta</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, wiersz %2, kolumna %3</translation>
    </message>
    <message>
        <source>New game, %1 cards</source>
        <translation>Nowa gra, kart: %1</translation>
    </message>
    <message>
        <source>Found, %1. %2</source>
        <translation>Trafienie, %1. %2</translation>
    </message>
    <message>
        <source>Missed, %1. %2</source>
        <translation>Pudło, %1. %2</translation>
    </message>
    <message>
        <source>1 pair, values only</source>
        <translation>1 para, tylko wartość</translation>
    </message>
    <message>
        <source>1 pair, values and suits</source>
        <translation>1 para, wartość i kolor</translation>
    </message>
    <message>
        <source>1 triplet, values only</source>
        <translation>1 trójka, tylko wartość</translation>
    </message>
    <message>
        <source>1 triplet, values and suits</source>
        <translation>1 trójka, wartość i kolor</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs, values only</source>
        <translation>
            <numerusform>%n para, tylko wartość</numerusform>
            <numerusform>%n pary, tylko wartość</numerusform>
            <numerusform>%n par, tylko wartość</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs, values and suits</source>
        <translation>
            <numerusform>%n para, wartość i kolor</numerusform>
            <numerusform>%n pary, wartość i kolor</numerusform>
            <numerusform>%n par, wartość i kolor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triplets, values only</source>
        <translation>
            <numerusform>%n trójka, tylko wartość</numerusform>
            <numerusform>%n trójki, tylko wartość</numerusform>
            <numerusform>%n trójek, tylko wartość</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triplets, values and suits</source>
        <translation>
            <numerusform>%n trójka, wartość i kolor</numerusform>
            <numerusform>%n trójki, wartość i kolor</numerusform>
            <numerusform>%n trójek, wartość i kolor</numerusform>
        </translation>
    </message>
    <message>
        <source>Values and suits</source>
        <translation>Wartość i kolor</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Matchora 2.0 - a memory card game by the Matchora team. Visit our home page!</source>
        <translation>Matchora 2.0 - gra pamięciowa w karty od zespołu Matchora. Odwiedź naszą stronę!</translation>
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
        <translation>Standardowy 1</translation>
    </message>
    <message>
        <source>Standard 2</source>
        <translation>Standardowy 2</translation>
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
        <translation>Plaża</translation>
    </message>
    <message>
        <source>Leaves 1</source>
        <translation>Liście 1</translation>
    </message>
    <message>
        <source>Leaves 2</source>
        <translation>Liście 2</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Robot</translation>
    </message>
    <message>
        <source>Roses</source>
        <translation>Róże</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Muszla</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Zamek</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Dłoń</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Longer</source>
        <translation>Dłuższy</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>Najdłuższy</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Rewers kart</translation>
    </message>
    <message>
        <source>Cards stay on view</source>
        <translation>Czas pokazu kart</translation>
    </message>
    <message>
        <source>Keep my settings and best results</source>
        <translation>Zachowuj moje ustawienia i najlepsze wyniki</translation>
    </message>
    <message>
        <source>Best results…</source>
        <translation>Najlepsze wyniki…</translation>
    </message>
    <message>
        <source>Matchora</source>
        <translation>Matchora</translation>
    </message>
    <message>
        <source>Stop keeping your settings and best results?
The kept settings and best results will be removed.</source>
        <translation>Przestać zachowywać ustawienia i najlepsze wyniki?
Zachowane ustawienia i najlepsze wyniki zostaną usunięte.</translation>
    </message>
    <message>
        <source>Best results are kept while “Keep my settings and best results” is on.</source>
        <translation>Najlepsze wyniki są zachowywane, gdy opcja „Zachowuj moje ustawienia i najlepsze wyniki” jest włączona.</translation>
    </message>
    <message>
        <source>No best results yet.</source>
        <translation>Brak najlepszych wyników.</translation>
    </message>
    <message>
        <source>The fewest guesses for each kind of one-player game.</source>
        <translation>Najmniej prób dla każdego rodzaju gry jednoosobowej.</translation>
    </message>
</context>
</TS>
