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
    <message>
        <source>Best results, 1 row. %1 Columns: %2</source>
        <translation>Najlepsze wyniki, 1 wiersz. %1 Kolumny: %2</translation>
    </message>
    <message numerus="yes">
        <source>Best results, %n rows. %1 Columns: %2</source>
        <translation>
            <numerusform>Najlepsze wyniki, %n wiersz. %1 Kolumny: %2</numerusform>
            <numerusform>Najlepsze wyniki, %n wiersze. %1 Kolumny: %2</numerusform>
            <numerusform>Najlepsze wyniki, %n wierszy. %1 Kolumny: %2</numerusform>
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
    <message>
        <source>1 set</source>
        <translation>1 zestaw</translation>
    </message>
    <message numerus="yes">
        <source>%n sets</source>
        <translation>
            <numerusform>%n zestaw</numerusform>
            <numerusform>%n zestawy</numerusform>
            <numerusform>%n zestawów</numerusform>
        </translation>
    </message>
    <message>
        <source>1 guess</source>
        <translation>1 próba</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses</source>
        <translation>
            <numerusform>%n próba</numerusform>
            <numerusform>%n próby</numerusform>
            <numerusform>%n prób</numerusform>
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
            <numerusform>%n kart</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Press Space or Enter, or click, to go on</source>
        <translation>%1. Naciśnij Spację lub Enter albo kliknij, aby kontynuować</translation>
    </message>
    <message>
        <source>%1 in %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Player 1: %1, player 2: %2.</source>
        <translation>Gracz 1: %1, gracz 2: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn. %2 %3 left.</source>
        <translation>Ruch: %1. %2 Pozostało: %3.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>move between the button, the settings, the credits line and the table</source>
        <translation>przechodzi między przyciskiem, ustawieniami, wierszem z informacją o autorach i stołem</translation>
    </message>
    <message>
        <source>arrow keys</source>
        <translation>klawisze strzałek</translation>
    </message>
    <message>
        <source>move the ring to the next card in that direction; it skips the places of cards that have left and stops at the edges</source>
        <translation>przesuwa ramkę na następną kartę w danym kierunku; pomija miejsca kart zdjętych ze stołu i zatrzymuje się na krawędziach</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>move the ring to the first or the last card on the table</source>
        <translation>przesuwa ramkę na pierwszą lub ostatnią kartę na stole</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Spacja, Enter</translation>
    </message>
    <message>
        <source>turn up the card under the ring, just as a left click does; while the cards stay until you press, go on without turning a card</source>
        <translation>odkrywa kartę w ramce, tak jak kliknięcie lewym przyciskiem; gdy karty czekają na naciśnięcie, kontynuuje bez odkrywania karty</translation>
    </message>
    <message>
        <source>Space, Enter on the credits line</source>
        <translation>Spacja, Enter w wierszu z informacją o autorach</translation>
    </message>
    <message>
        <source>open the home page, as a click does</source>
        <translation>otwiera stronę domową, tak jak kliknięcie</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open this help; Escape closes it</source>
        <translation>otwiera tę pomoc; Esc ją zamyka</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>hear whose turn it is, the scores and how many cards are left, at any time, even while the cards are on view</source>
        <translation>odczytuje w dowolnej chwili, czyj jest ruch, wyniki i liczbę pozostałych kart, nawet gdy karty są odkryte</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>Menu, Shift+F10</translation>
    </message>
    <message>
        <source>open the options menu</source>
        <translation>otwiera menu opcji</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>a new game, as “New game” does</source>
        <translation>nowa gra, tak jak przycisk „Nowa gra”</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>zamyka program</translation>
    </message>
    <message>
        <source>Matchora is a memory game for one or two players. The cards lie face down on the table, in sets of two (pairs) or three (triplets).</source>
        <translation>Matchora to gra pamięciowa dla jednego lub dwóch graczy. Karty leżą na stole zakryte, w zestawach po dwie (pary) lub po trzy (trójki).</translation>
    </message>
    <message>
        <source>Each turn, turn up the cards of one set, one by one, with a left click or with Space or Enter on the card under the ring. With the match type “Values and suits” the cards of a set have the same value and suit; with “Values only” the same value.</source>
        <translation>W każdym ruchu odkrywaj po kolei karty jednego zestawu, klikając lewym przyciskiem albo naciskając Spację lub Enter na karcie w ramce. Przy dopasowaniu „Wartość i kolor” karty zestawu mają tę samą wartość i kolor; przy „Tylko wartość” – tę samą wartość.</translation>
    </message>
    <message>
        <source>Once the last card of the turn is up, the cards stay on view for a moment; “Cards stay on view” in the options menu makes it longer, or “Until I press”: then they stay until you press Space or Enter, or click, which turns no card. Then a found set leaves the table, and a miss turns back face down.</source>
        <translation>Po odkryciu ostatniej karty ruchu karty pozostają przez chwilę widoczne; opcja „Czas pokazu kart” w menu opcji wydłuża ten czas lub ustawia „Aż nacisnę”: wtedy karty pozostają widoczne, dopóki nie naciśniesz Spacji lub Enter albo nie klikniesz, co nie odkrywa żadnej karty. Następnie znaleziony zestaw znika ze stołu, a przy pudle karty zostają z powrotem zakryte.</translation>
    </message>
    <message>
        <source>A match earns an extra turn. With two players a miss passes the turn to the other player. Each score reads the sets found of the guesses made. The game is over when every set is found; with two players, the one who found more sets wins.</source>
        <translation>Trafienie daje dodatkowy ruch. Przy dwóch graczach pudło przekazuje ruch drugiemu graczowi. Każdy wynik podaje liczbę znalezionych zestawów i wykonanych prób. Gra kończy się, gdy wszystkie zestawy zostaną znalezione; przy dwóch graczach wygrywa ten, kto znalazł więcej zestawów.</translation>
    </message>
    <message>
        <source>Changing a setting (players, cards per set, match type, number of sets) or pressing “New game” deals a new game.</source>
        <translation>Zmiana ustawienia (liczba graczy, karty/zestaw, dopasowanie, liczba zestawów) lub naciśnięcie „Nowa gra” rozdaje nową grę.</translation>
    </message>
    <message>
        <source>The keys:</source>
        <translation>Klawisze:</translation>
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
        <translation>Pomoc programu Matchora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About Matchora</source>
        <translation>O programie Matchora</translation>
    </message>
    <message>
        <source>Matchora %1
A memory card game.
Free software under the MIT licence.
%2</source>
        <translation>Matchora %1
Gra pamięciowa w karty.
Wolne oprogramowanie na licencji MIT.
%2</translation>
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
    <message>
        <source>Until I press</source>
        <translation>Aż nacisnę</translation>
    </message>
    <message>
        <source>A person</source>
        <translation>Człowiek</translation>
    </message>
    <message>
        <source>The computer, easy</source>
        <translation>Komputer, łatwy</translation>
    </message>
    <message>
        <source>The computer, normal</source>
        <translation>Komputer, normalny</translation>
    </message>
    <message>
        <source>The computer, hard</source>
        <translation>Komputer, trudny</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Większy</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>Największy</translation>
    </message>
    <message>
        <source>Fit the screen</source>
        <translation>Dopasuj do ekranu</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Four colours</source>
        <translation>Cztery kolory</translation>
    </message>
    <message>
        <source>Large corners</source>
        <translation>Duże narożniki</translation>
    </message>
    <message>
        <source>Card back: %1</source>
        <translation>Rewers kart: %1</translation>
    </message>
    <message>
        <source>Cards stay on view: %1</source>
        <translation>Czas pokazu kart: %1</translation>
    </message>
    <message>
        <source>Card faces</source>
        <translation>Awers kart</translation>
    </message>
    <message>
        <source>Table size</source>
        <translation>Rozmiar stołu</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Gracz 2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About Matchora</source>
        <translation>O programie Matchora</translation>
    </message>
    <message>
        <source>Options menu, %1</source>
        <translation>Menu opcji, %1</translation>
    </message>
    <message>
        <source>Your settings and best results are kept</source>
        <translation>Twoje ustawienia i najlepsze wyniki są zachowywane</translation>
    </message>
    <message>
        <source>Your settings and best results are no longer kept</source>
        <translation>Twoje ustawienia i najlepsze wyniki nie są już zachowywane</translation>
    </message>
</context>
</TS>
