<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BestResultsDialog</name>
    <message>
        <source>Best results</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Number of sets</source>
        <translation>Numero di gruppi</translation>
    </message>
    <message>
        <source>Fewest guesses</source>
        <translation>Meno tentativi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Best results, 1 row. %1 Columns: %2</source>
        <translation>Record, 1 riga. %1 Colonne: %2</translation>
    </message>
    <message numerus="yes">
        <source>Best results, %n rows. %1 Columns: %2</source>
        <translation>
            <numerusform>Record, %n riga. %1 Colonne: %2</numerusform>
            <numerusform>Record, %n righe. %1 Colonne: %2</numerusform>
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
        <translation>Giocatore %1</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>Asso di picche</translation>
    </message>
    <message>
        <source>2 of spades</source>
        <translation>2 di picche</translation>
    </message>
    <message>
        <source>3 of spades</source>
        <translation>3 di picche</translation>
    </message>
    <message>
        <source>4 of spades</source>
        <translation>4 di picche</translation>
    </message>
    <message>
        <source>5 of spades</source>
        <translation>5 di picche</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <translation>6 di picche</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <translation>7 di picche</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <translation>8 di picche</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <translation>9 di picche</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <translation>10 di picche</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Fante di picche</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Regina di picche</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Re di picche</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>Asso di quadri</translation>
    </message>
    <message>
        <source>2 of diamonds</source>
        <translation>2 di quadri</translation>
    </message>
    <message>
        <source>3 of diamonds</source>
        <translation>3 di quadri</translation>
    </message>
    <message>
        <source>4 of diamonds</source>
        <translation>4 di quadri</translation>
    </message>
    <message>
        <source>5 of diamonds</source>
        <translation>5 di quadri</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <translation>6 di quadri</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <translation>7 di quadri</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <translation>8 di quadri</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <translation>9 di quadri</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <translation>10 di quadri</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Fante di quadri</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Regina di quadri</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Re di quadri</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>Asso di fiori</translation>
    </message>
    <message>
        <source>2 of clubs</source>
        <translation>2 di fiori</translation>
    </message>
    <message>
        <source>3 of clubs</source>
        <translation>3 di fiori</translation>
    </message>
    <message>
        <source>4 of clubs</source>
        <translation>4 di fiori</translation>
    </message>
    <message>
        <source>5 of clubs</source>
        <translation>5 di fiori</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <translation>6 di fiori</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <translation>7 di fiori</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <translation>8 di fiori</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <translation>9 di fiori</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <translation>10 di fiori</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Fante di fiori</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Regina di fiori</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Re di fiori</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <translation>Asso di cuori</translation>
    </message>
    <message>
        <source>2 of hearts</source>
        <translation>2 di cuori</translation>
    </message>
    <message>
        <source>3 of hearts</source>
        <translation>3 di cuori</translation>
    </message>
    <message>
        <source>4 of hearts</source>
        <translation>4 di cuori</translation>
    </message>
    <message>
        <source>5 of hearts</source>
        <translation>5 di cuori</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <translation>6 di cuori</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <translation>7 di cuori</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <translation>8 di cuori</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <translation>9 di cuori</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <translation>10 di cuori</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Fante di cuori</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Regina di cuori</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Re di cuori</translation>
    </message>
    <message>
        <source>Matchora  V2.0  (Advanced Matchora)</source>
        <translation>Matchora  V2.0  (Advanced Matchora)</translation>
    </message>
    <message>
        <source>Click 2 or 3 cards to find as a matched set.  A match earns an extra turn,</source>
        <translation>Fai clic su 2 o 3 carte uguali.  Un abbinamento dà un turno in più,</translation>
    </message>
    <message>
        <source>Number of Sets</source>
        <translation>N. di gruppi</translation>
    </message>
    <message>
        <source>Player %1:</source>
        <translation>Giocatore %1:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Number of players</source>
        <translation>N. di giocatori</translation>
    </message>
    <message>
        <source>Cards per set</source>
        <translation>Carte/gruppo</translation>
    </message>
    <message>
        <source>Match type</source>
        <translation>Abbinamento</translation>
    </message>
    <message>
        <source>Vaues and Suits</source>
        <translation>Valore e seme</translation>
    </message>
    <message>
        <source>Values only</source>
        <translation>Solo valore</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Coppie</translation>
    </message>
    <message>
        <source>Triplets</source>
        <translation>Tris</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>Player %1 plays again</source>
        <translation>Il giocatore %1 rigioca</translation>
    </message>
    <message numerus="yes">
        <source>You found all card sets in %n Guesses!</source>
        <translation>
            <numerusform>Hai trovato tutti i gruppi in %n tentativo!</numerusform>
            <numerusform>Hai trovato tutti i gruppi in %n tentativi!</numerusform>
        </translation>
    </message>
    <message>
        <source>Winner is Player 2</source>
        <translation>Vince il giocatore 2</translation>
    </message>
    <message>
        <source>Winner is Player 1</source>
        <translation>Vince il giocatore 1</translation>
    </message>
    <message>
        <source>Tie score - no winner!</source>
        <translation>Pareggio - nessun vincitore!</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partita finita</translation>
    </message>
    <message>
        <source>A new best for %1</source>
        <translation>Nuovo record per %1</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Carta coperta</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, riga %2, colonna %3</translation>
    </message>
    <message>
        <source>New game, %1 cards</source>
        <translation>Nuova partita, %1 carte</translation>
    </message>
    <message>
        <source>Found, %1. %2</source>
        <translation>Trovato, %1. %2</translation>
    </message>
    <message>
        <source>Missed, %1. %2</source>
        <translation>Mancato, %1. %2</translation>
    </message>
    <message>
        <source>1 pair, values only</source>
        <translation>1 coppia, solo valore</translation>
    </message>
    <message>
        <source>1 pair, values and suits</source>
        <translation>1 coppia, valore e seme</translation>
    </message>
    <message>
        <source>1 triplet, values only</source>
        <translation>1 tris, solo valore</translation>
    </message>
    <message>
        <source>1 triplet, values and suits</source>
        <translation>1 tris, valore e seme</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs, values only</source>
        <translation>
            <numerusform>%n coppia, solo valore</numerusform>
            <numerusform>%n coppie, solo valore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs, values and suits</source>
        <translation>
            <numerusform>%n coppia, valore e seme</numerusform>
            <numerusform>%n coppie, valore e seme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triplets, values only</source>
        <translation>
            <numerusform>%n tris, solo valore</numerusform>
            <numerusform>%n tris, solo valore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triplets, values and suits</source>
        <translation>
            <numerusform>%n tris, valore e seme</numerusform>
            <numerusform>%n tris, valore e seme</numerusform>
        </translation>
    </message>
    <message>
        <source>Values and suits</source>
        <translation>Valore e seme</translation>
    </message>
    <message>
        <source>1 set</source>
        <translation>1 gruppo</translation>
    </message>
    <message numerus="yes">
        <source>%n sets</source>
        <translation>
            <numerusform>%n gruppo</numerusform>
            <numerusform>%n gruppi</numerusform>
        </translation>
    </message>
    <message>
        <source>1 guess</source>
        <translation>1 tentativo</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses</source>
        <translation>
            <numerusform>%n tentativo</numerusform>
            <numerusform>%n tentativi</numerusform>
        </translation>
    </message>
    <message>
        <source>1 card</source>
        <translation>1 carta</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n carta</numerusform>
            <numerusform>%n carte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Press Space or Enter, or click, to go on</source>
        <translation>%1. Premi Spazio o Invio, o fai clic, per continuare</translation>
    </message>
    <message>
        <source>%1 in %2.</source>
        <translation>%1 in %2.</translation>
    </message>
    <message>
        <source>Player 1: %1, player 2: %2.</source>
        <translation>Giocatore 1: %1, giocatore 2: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn. %2 %3 left.</source>
        <translation>Tocca a %1. %2 Rimangono: %3.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maiusc+Tab</translation>
    </message>
    <message>
        <source>move between the button, the settings, the credits line and the table</source>
        <translation>spostarsi tra il pulsante, le impostazioni, la riga dei crediti e il tavolo</translation>
    </message>
    <message>
        <source>arrow keys</source>
        <translation>tasti freccia</translation>
    </message>
    <message>
        <source>move the ring to the next card in that direction; it skips the places of cards that have left and stops at the edges</source>
        <translation>spostare la cornice sulla carta successiva in quella direzione; salta i posti delle carte già tolte e si ferma ai bordi</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Inizio, Fine</translation>
    </message>
    <message>
        <source>move the ring to the first or the last card on the table</source>
        <translation>portare la cornice sulla prima o sull&apos;ultima carta del tavolo</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Spazio, Invio</translation>
    </message>
    <message>
        <source>turn up the card under the ring, just as a left click does; while the cards stay until you press, go on without turning a card</source>
        <translation>scoprire la carta sotto la cornice, come un clic sinistro; quando le carte restano finché non premi, continuare senza scoprire carte</translation>
    </message>
    <message>
        <source>Space, Enter on the credits line</source>
        <translation>Spazio, Invio sulla riga dei crediti</translation>
    </message>
    <message>
        <source>open the home page, as a click does</source>
        <translation>aprire il sito, come un clic</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open this help; Escape closes it</source>
        <translation>aprire questa guida; Esc la chiude</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>hear whose turn it is, the scores and how many cards are left, at any time, even while the cards are on view</source>
        <translation>sentire di chi è il turno, i punti e quante carte restano, in qualsiasi momento, anche mentre le carte sono visibili</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>Menu, Maiusc+F10</translation>
    </message>
    <message>
        <source>open the options menu</source>
        <translation>aprire il menu delle opzioni</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>a new game, as “New game” does</source>
        <translation>una nuova partita, come «Nuova partita»</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>uscire</translation>
    </message>
    <message>
        <source>Matchora is a memory game for one or two players. The cards lie face down on the table, in sets of two (pairs) or three (triplets).</source>
        <translation>Matchora è un gioco di memoria per uno o due giocatori. Le carte sono coperte sul tavolo, in gruppi di due (coppie) o di tre (tris).</translation>
    </message>
    <message>
        <source>Each turn, turn up the cards of one set, one by one, with a left click or with Space or Enter on the card under the ring. With the match type “Values and suits” the cards of a set have the same value and suit; with “Values only” the same value.</source>
        <translation>A ogni turno, scopri una alla volta le carte di un gruppo, con un clic sinistro o con Spazio o Invio sulla carta sotto la cornice. Con l&apos;abbinamento «Valore e seme» le carte di un gruppo hanno lo stesso valore e lo stesso seme; con «Solo valore» lo stesso valore.</translation>
    </message>
    <message>
        <source>Once the last card of the turn is up, the cards stay on view for a moment; “Cards stay on view” in the options menu makes it longer, or “Until I press”: then they stay until you press Space or Enter, or click, which turns no card. Then a found set leaves the table, and a miss turns back face down.</source>
        <translation>Quando l&apos;ultima carta del turno è scoperta, le carte restano visibili per un momento; «Carte visibili per» nel menu delle opzioni allunga questo tempo, oppure «Finché non premo»: allora restano finché non premi Spazio o Invio, o fai clic, senza scoprire carte. Poi un gruppo trovato lascia il tavolo e le carte sbagliate tornano coperte.</translation>
    </message>
    <message>
        <source>A match earns an extra turn. With two players a miss passes the turn to the other player. Each score reads the sets found of the guesses made. The game is over when every set is found; with two players, the one who found more sets wins.</source>
        <translation>Un abbinamento dà un turno in più. Con due giocatori, un errore passa il turno all&apos;altro giocatore. Ogni punteggio indica i gruppi trovati e i tentativi fatti. La partita finisce quando tutti i gruppi sono stati trovati; con due giocatori vince chi ha trovato più gruppi.</translation>
    </message>
    <message>
        <source>Changing a setting (players, cards per set, match type, number of sets) or pressing “New game” deals a new game.</source>
        <translation>Cambiare un&apos;impostazione (giocatori, carte per gruppo, abbinamento, numero di gruppi) o premere «Nuova partita» avvia una nuova partita.</translation>
    </message>
    <message>
        <source>The keys:</source>
        <translation>I tasti:</translation>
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
        <translation>Guida di Matchora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>About Matchora</source>
        <translation>Informazioni su Matchora</translation>
    </message>
    <message>
        <source>Matchora %1
A memory card game.
Free software under the MIT licence.
%2</source>
        <translation>Matchora %1
Un gioco di memoria con le carte.
Software libero con licenza MIT.
%2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Matchora 2.0 - a memory card game by the Matchora team. Visit our home page!</source>
        <translation>Matchora 2.0 - un gioco di memoria con le carte, dal team Matchora. Visita il nostro sito!</translation>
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
        <translation>Pesci 1</translation>
    </message>
    <message>
        <source>Fishes 2</source>
        <translation>Pesci 2</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Spiaggia</translation>
    </message>
    <message>
        <source>Leaves 1</source>
        <translation>Foglie 1</translation>
    </message>
    <message>
        <source>Leaves 2</source>
        <translation>Foglie 2</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Robot</translation>
    </message>
    <message>
        <source>Roses</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Conchiglia</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castello</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Longer</source>
        <translation>Più a lungo</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>Il più a lungo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Dorso delle carte</translation>
    </message>
    <message>
        <source>Cards stay on view</source>
        <translation>Carte visibili per</translation>
    </message>
    <message>
        <source>Keep my settings and best results</source>
        <translation>Conserva le mie impostazioni e i record</translation>
    </message>
    <message>
        <source>Best results…</source>
        <translation>Record…</translation>
    </message>
    <message>
        <source>Matchora</source>
        <translation>Matchora</translation>
    </message>
    <message>
        <source>Stop keeping your settings and best results?
The kept settings and best results will be removed.</source>
        <translation>Non conservare più le impostazioni e i record?
Le impostazioni e i record conservati saranno rimossi.</translation>
    </message>
    <message>
        <source>Best results are kept while “Keep my settings and best results” is on.</source>
        <translation>I record sono conservati finché «Conserva le mie impostazioni e i record» è attivo.</translation>
    </message>
    <message>
        <source>No best results yet.</source>
        <translation>Ancora nessun record.</translation>
    </message>
    <message>
        <source>The fewest guesses for each kind of one-player game.</source>
        <translation>Il minor numero di tentativi per ogni tipo di partita a un giocatore.</translation>
    </message>
    <message>
        <source>Until I press</source>
        <translation>Finché non premo</translation>
    </message>
    <message>
        <source>A person</source>
        <translation>Una persona</translation>
    </message>
    <message>
        <source>The computer, easy</source>
        <translation>Il computer, facile</translation>
    </message>
    <message>
        <source>The computer, normal</source>
        <translation>Il computer, normale</translation>
    </message>
    <message>
        <source>The computer, hard</source>
        <translation>Il computer, difficile</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Più grande</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>Il più grande</translation>
    </message>
    <message>
        <source>Fit the screen</source>
        <translation>Adatta allo schermo</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Four colours</source>
        <translation>Quattro colori</translation>
    </message>
    <message>
        <source>Large corners</source>
        <translation>Angoli grandi</translation>
    </message>
    <message>
        <source>Card back: %1</source>
        <translation>Dorso delle carte: %1</translation>
    </message>
    <message>
        <source>Cards stay on view: %1</source>
        <translation>Carte visibili per: %1</translation>
    </message>
    <message>
        <source>Card faces</source>
        <translation>Fronte delle carte</translation>
    </message>
    <message>
        <source>Table size</source>
        <translation>Dimensione del tavolo</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Giocatore 2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>About Matchora</source>
        <translation>Informazioni su Matchora</translation>
    </message>
    <message>
        <source>Options menu, %1</source>
        <translation>Menu delle opzioni, %1</translation>
    </message>
    <message>
        <source>Your settings and best results are kept</source>
        <translation>Le impostazioni e i record vengono conservati</translation>
    </message>
    <message>
        <source>Your settings and best results are no longer kept</source>
        <translation>Le impostazioni e i record non vengono più conservati</translation>
    </message>
</context>
</TS>
