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
</context>
</TS>
