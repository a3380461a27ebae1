<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BestResultsDialog</name>
    <message>
        <source>Best results</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Number of sets</source>
        <translation>Nombre de séries</translation>
    </message>
    <message>
        <source>Fewest guesses</source>
        <translation>Moins d&apos;essais</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Best results, 1 row. %1 Columns: %2</source>
        <translation>Records, 1 ligne. %1 Colonnes : %2</translation>
    </message>
    <message numerus="yes">
        <source>Best results, %n rows. %1 Columns: %2</source>
        <translation>
            <numerusform>Records, %n ligne. %1 Colonnes : %2</numerusform>
            <numerusform>Records, %n lignes. %1 Colonnes : %2</numerusform>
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
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>As de pique</translation>
    </message>
    <message>
        <source>2 of spades</source>
        <translation>2 de pique</translation>
    </message>
    <message>
        <source>3 of spades</source>
        <translation>3 de pique</translation>
    </message>
    <message>
        <source>4 of spades</source>
        <translation>4 de pique</translation>
    </message>
    <message>
        <source>5 of spades</source>
        <translation>5 de pique</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <translation>6 de pique</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <translation>7 de pique</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <translation>8 de pique</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <translation>9 de pique</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <translation>10 de pique</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Valet de pique</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Dame de pique</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Roi de pique</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>As de carreau</translation>
    </message>
    <message>
        <source>2 of diamonds</source>
        <translation>2 de carreau</translation>
    </message>
    <message>
        <source>3 of diamonds</source>
        <translation>3 de carreau</translation>
    </message>
    <message>
        <source>4 of diamonds</source>
        <translation>4 de carreau</translation>
    </message>
    <message>
        <source>5 of diamonds</source>
        <translation>5 de carreau</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <translation>6 de carreau</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <translation>7 de carreau</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <translation>8 de carreau</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <translation>9 de carreau</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <translation>10 de carreau</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Valet de carreau</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Dame de carreau</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Roi de carreau</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>As de trèfle</translation>
    </message>
    <message>
        <source>2 of clubs</source>
        <translation>2 de trèfle</translation>
    </message>
    <message>
        <source>3 of clubs</source>
        <translation>3 de trèfle</translation>
    </message>
    <message>
        <source>4 of clubs</source>
        <translation>4 de trèfle</translation>
    </message>
    <message>
        <source>5 of clubs</source>
        <translation>5 de trèfle</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <translation>6 de trèfle</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <translation>7 de trèfle</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <translation>8 de trèfle</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <translation>9 de trèfle</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <translation>10 de trèfle</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Valet de trèfle</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Dame de trèfle</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Roi de trèfle</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <translation>As de cœur</translation>
    </message>
    <message>
        <source>2 of hearts</source>
        <translation>2 de cœur</translation>
    </message>
    <message>
        <source>3 of hearts</source>
        <translation>3 de cœur</translation>
    </message>
    <message>
        <source>4 of hearts</source>
        <translation>4 de cœur</translation>
    </message>
    <message>
        <source>5 of hearts</source>
        <translation>5 de cœur</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <translation>6 de cœur</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <translation>7 de cœur</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <translation>8 de cœur</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <translation>9 de cœur</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <translation>10 de cœur</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Valet de cœur</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Dame de cœur</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Roi de cœur</translation>
    </message>
    <message>
        <source>Matchora  V2.0  (Advanced Matchora)</source>
        <translation>Matchora  V2.0  (Advanced Matchora)</translation>
    </message>
    <message>
        <source>Click 2 or 3 cards to find as a matched set.  A match earns an extra turn,</source>
        <translation>Cliquez sur 2 ou 3 cartes identiques.  Un succès donne un tour de plus,</translation>
    </message>
    <message>
        <source>Number of Sets</source>
        <translation>Nb de séries</translation>
    </message>
    <message>
        <source>Player %1:</source>
        <translation>Joueur %1 :</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouveau jeu</translation>
    </message>
    <message>
        <source>Number of players</source>
        <translation>Nb de joueurs</translation>
    </message>
    <message>
        <source>Cards per set</source>
        <translation>Cartes/série</translation>
    </message>
    <message>
        <source>Match type</source>
        <translation>Critère</translation>
    </message>
    <message>
        <source>Vaues and Suits</source>
        <translation>Même carte</translation>
    </message>
    <message>
        <source>Values only</source>
        <translation>Valeur seule</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paires</translation>
    </message>
    <message>
        <source>Triplets</source>
        <translation>Brelans</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Player %1 plays again</source>
        <translation>Joueur %1 rejoue</translation>
    </message>
    <message numerus="yes">
        <source>You found all card sets in %n Guesses!</source>
        <translation>
            <numerusform>Vous avez trouvé toutes les séries en %n essai !</numerusform>
            <numerusform>Vous avez trouvé toutes les séries en %n essais !</numerusform>
        </translation>
    </message>
    <message>
        <source>Winner is Player 2</source>
        <translation>Le joueur 2 gagne</translation>
    </message>
    <message>
        <source>Winner is Player 1</source>
        <translation>Le joueur 1 gagne</translation>
    </message>
    <message>
        <source>Tie score - no winner!</source>
        <translation>Égalité - pas de gagnant !</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>A new best for %1</source>
        <translation>Nouveau record pour %1</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Carte face cachée</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, rangée %2, colonne %3</translation>
    </message>
    <message>
        <source>New game, %1 cards</source>
        <translation>Nouvelle partie, %1 cartes</translation>
    </message>
    <message>
        <source>Found, %1. %2</source>
        <translation>Trouvé, %1. %2</translation>
    </message>
    <message>
        <source>Missed, %1. %2</source>
        <translation>Raté, %1. %2</translation>
    </message>
    <message>
        <source>1 pair, values only</source>
        <translation>1 paire, valeur seule</translation>
    </message>
    <message>
        <source>1 pair, values and suits</source>
        <translation>1 paire, valeur et couleur</translation>
    </message>
    <message>
        <source>1 triplet, values only</source>
        <translation>1 brelan, valeur seule</translation>
    </message>
    <message>
        <source>1 triplet, values and suits</source>
        <translation>1 brelan, valeur et couleur</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs, values only</source>
        <translation>
            <numerusform>%n paire, valeur seule</numerusform>
            <numerusform>%n paires, valeur seule</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs, values and suits</source>
        <translation>
            <numerusform>%n paire, valeur et couleur</numerusform>
            <numerusform>%n paires, valeur et couleur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triplets, values only</source>
        <translation>
            <numerusform>%n brelan, valeur seule</numerusform>
            <numerusform>%n brelans, valeur seule</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triplets, values and suits</source>
        <translation>
            <numerusform>%n brelan, valeur et couleur</numerusform>
            <numerusform>%n brelans, valeur et couleur</numerusform>
        </translation>
    </message>
    <message>
        <source>Values and suits</source>
        <translation>Valeur et couleur</translation>
    </message>
    <message>
        <source>1 set</source>
        <translation>1 série</translation>
    </message>
    <message numerus="yes">
        <source>%n sets</source>
        <translation>
            <numerusform>%n série</numerusform>
            <numerusform>%n séries</numerusform>
        </translation>
    </message>
    <message>
        <source>1 guess</source>
        <translation>1 essai</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses</source>
        <translation>
            <numerusform>%n essai</numerusform>
            <numerusform>%n essais</numerusform>
        </translation>
    </message>
    <message>
        <source>1 card</source>
        <translation>1 carte</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n carte</numerusform>
            <numerusform>%n cartes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Press Space or Enter, or click, to go on</source>
        <translation>%1. Appuyez sur Espace ou Entrée, ou cliquez, pour continuer</translation>
    </message>
    <message>
        <source>%1 in %2.</source>
        <translation>%1 en %2.</translation>
    </message>
    <message>
        <source>Player 1: %1, player 2: %2.</source>
        <translation>Joueur 1 : %1, joueur 2 : %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn. %2 %3 left.</source>
        <translation>Au tour de %1. %2 Il reste %3.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>move between the button, the settings, the credits line and the table</source>
        <translation>passer entre le bouton, les réglages, la ligne des crédits et la table</translation>
    </message>
    <message>
        <source>arrow keys</source>
        <translation>touches fléchées</translation>
    </message>
    <message>
        <source>move the ring to the next card in that direction; it skips the places of cards that have left and stops at the edges</source>
        <translation>déplacer le cadre vers la carte suivante dans cette direction ; il saute les places des cartes retirées et s&apos;arrête aux bords</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Début, Fin</translation>
    </message>
    <message>
        <source>move the ring to the first or the last card on the table</source>
        <translation>placer le cadre sur la première ou la dernière carte de la table</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Espace, Entrée</translation>
    </message>
    <message>
        <source>turn up the card under the ring, just as a left click does; while the cards stay until you press, go on without turning a card</source>
        <translation>retourner la carte sous le cadre, comme un clic gauche ; quand les cartes restent jusqu&apos;à un appui, continuer sans retourner de carte</translation>
    </message>
    <message>
        <source>Space, Enter on the credits line</source>
        <translation>Espace, Entrée sur la ligne des crédits</translation>
    </message>
    <message>
        <source>open the home page, as a click does</source>
        <translation>ouvrir le site, comme un clic</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open this help; Escape closes it</source>
        <translation>ouvrir cette aide ; Échap la ferme</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>hear whose turn it is, the scores and how many cards are left, at any time, even while the cards are on view</source>
        <translation>entendre à qui est le tour, les scores et le nombre de cartes restantes, à tout moment, même pendant que les cartes sont visibles</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>Menu, Maj+F10</translation>
    </message>
    <message>
        <source>open the options menu</source>
        <translation>ouvrir le menu des options</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>a new game, as “New game” does</source>
        <translation>une nouvelle partie, comme « Nouveau jeu »</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>quitter</translation>
    </message>
    <message>
        <source>Matchora is a memory game for one or two players. The cards lie face down on the table, in sets of two (pairs) or three (triplets).</source>
        <translation>Matchora est un jeu de mémoire pour un ou deux joueurs. Les cartes sont posées face cachée sur la table, en séries de deux (paires) ou de trois (brelans).</translation>
    </message>
    <message>
        <source>Each turn, turn up the cards of one set, one by one, with a left click or with Space or Enter on the card under the ring. With the match type “Values and suits” the cards of a set have the same value and suit; with “Values only” the same value.</source>
        <translation>À chaque tour, retournez une à une les cartes d&apos;une série, d&apos;un clic gauche ou avec Espace ou Entrée sur la carte sous le cadre. Avec le critère « Valeur et couleur », les cartes d&apos;une série ont la même valeur et la même couleur ; avec « Valeur seule », la même valeur.</translation>
    </message>
    <message>
        <source>Once the last card of the turn is up, the cards stay on view for a moment; “Cards stay on view” in the options menu makes it longer, or “Until I press”: then they stay until you press Space or Enter, or click, which turns no card. Then a found set leaves the table, and a miss turns back face down.</source>
        <translation>Une fois la dernière carte du tour retournée, les cartes restent visibles un moment ; « Durée d&apos;affichage des cartes » dans le menu des options allonge ce moment, ou « Jusqu&apos;à ce que j&apos;appuie » : elles restent alors jusqu&apos;à ce que vous appuyiez sur Espace ou Entrée, ou cliquiez, ce qui ne retourne aucune carte. Ensuite, une série trouvée quitte la table, et les cartes ratées se retournent face cachée.</translation>
    </message>
    <message>
        <source>A match earns an extra turn. With two players a miss passes the turn to the other player. Each score reads the sets found of the guesses made. The game is over when every set is found; with two players, the one who found more sets wins.</source>
        <translation>Un succès donne un tour de plus. À deux joueurs, un échec passe le tour à l&apos;autre joueur. Chaque score indique les séries trouvées et les essais faits. La partie est terminée quand toutes les séries sont trouvées ; à deux joueurs, celui qui a trouvé le plus de séries gagne.</translation>
    </message>
    <message>
        <source>Changing a setting (players, cards per set, match type, number of sets) or pressing “New game” deals a new game.</source>
        <translation>Modifier un réglage (joueurs, cartes par série, critère, nombre de séries) ou appuyer sur « Nouveau jeu » distribue une nouvelle partie.</translation>
    </message>
    <message>
        <source>The keys:</source>
        <translation>Les touches :</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Matchora help</source>
        <translation>Aide de Matchora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About Matchora</source>
        <translation>À propos de Matchora</translation>
    </message>
    <message>
        <source>Matchora %1
A memory card game.
Free software under the MIT licence.
%2</source>
        <translation>Matchora %1
Un jeu de mémoire avec des cartes.
Logiciel libre sous licence MIT.
%2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Matchora 2.0 - a memory card game by the Matchora team. Visit our home page!</source>
        <translation>Matchora 2.0 - un jeu de mémoire avec des cartes, par l&apos;équipe Matchora. Visitez notre site !</translation>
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
        <translation>Poissons 1</translation>
    </message>
    <message>
        <source>Fishes 2</source>
        <translation>Poissons 2</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Leaves 1</source>
        <translation>Feuilles 1</translation>
    </message>
    <message>
        <source>Leaves 2</source>
        <translation>Feuilles 2</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Robot</translation>
    </message>
    <message>
        <source>Roses</source>
        <translation>Roses</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Coquillage</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Château</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Longer</source>
        <translation>Plus longue</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>La plus longue</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Dos des cartes</translation>
    </message>
    <message>
        <source>Cards stay on view</source>
        <translation>Durée d&apos;affichage des cartes</translation>
    </message>
    <message>
        <source>Keep my settings and best results</source>
        <translation>Conserver mes réglages et mes records</translation>
    </message>
    <message>
        <source>Best results…</source>
        <translation>Records…</translation>
    </message>
    <message>
        <source>Matchora</source>
        <translation>Matchora</translation>
    </message>
    <message>
        <source>Stop keeping your settings and best results?
The kept settings and best results will be removed.</source>
        <translation>Ne plus conserver vos réglages et vos records ?
Les réglages et les records conservés seront supprimés.</translation>
    </message>
    <message>
        <source>Best results are kept while “Keep my settings and best results” is on.</source>
        <translation>Les records sont conservés tant que « Conserver mes réglages et mes records » est activé.</translation>
    </message>
    <message>
        <source>No best results yet.</source>
        <translation>Pas encore de record.</translation>
    </message>
    <message>
        <source>The fewest guesses for each kind of one-player game.</source>
        <translation>Le moins d&apos;essais pour chaque type de partie à un joueur.</translation>
    </message>
    <message>
        <source>Until I press</source>
        <translation>Jusqu&apos;à ce que j&apos;appuie</translation>
    </message>
    <message>
        <source>A person</source>
        <translation>Une personne</translation>
    </message>
    <message>
        <source>The computer, easy</source>
        <translation>L&apos;ordinateur, facile</translation>
    </message>
    <message>
        <source>The computer, normal</source>
        <translation>L&apos;ordinateur, normal</translation>
    </message>
    <message>
        <source>The computer, hard</source>
        <translation>L&apos;ordinateur, difficile</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Plus grande</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>La plus grande</translation>
    </message>
    <message>
        <source>Fit the screen</source>
        <translation>Adaptée à l&apos;écran</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Four colours</source>
        <translation>Quatre couleurs</translation>
    </message>
    <message>
        <source>Large corners</source>
        <translation>Grands coins</translation>
    </message>
    <message>
        <source>Card back: %1</source>
        <translation>Dos des cartes : %1</translation>
    </message>
    <message>
        <source>Cards stay on view: %1</source>
        <translation>Durée d&apos;affichage des cartes : %1</translation>
    </message>
    <message>
        <source>Card faces</source>
        <translation>Faces des cartes</translation>
    </message>
    <message>
        <source>Table size</source>
        <translation>Taille de la table</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About Matchora</source>
        <translation>À propos de Matchora</translation>
    </message>
    <message>
        <source>Options menu, %1</source>
        <translation>Menu des options, %1</translation>
    </message>
    <message>
        <source>Your settings and best results are kept</source>
        <translation>Vos réglages et vos records sont conservés</translation>
    </message>
    <message>
        <source>Your settings and best results are no longer kept</source>
        <translation>Vos réglages et vos records ne sont plus conservés</translation>
    </message>
</context>
</TS>
