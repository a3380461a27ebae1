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
        <translation>Moins d'essais</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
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
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Matchora 2.0 - a memory card game by the Matchora team. Visit our home page!</source>
        <translation>Matchora 2.0 - un jeu de mémoire avec des cartes, par l'équipe Matchora. Visitez notre site !</translation>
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
        <translation>Durée d'affichage des cartes</translation>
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
        <translation>Le moins d'essais pour chaque type de partie à un joueur.</translation>
    </message>
</context>
</TS>
