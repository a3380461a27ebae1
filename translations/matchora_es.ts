<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BestResultsDialog</name>
    <message>
        <source>Best results</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Number of sets</source>
        <translation>Número de grupos</translation>
    </message>
    <message>
        <source>Fewest guesses</source>
        <translation>Menos intentos</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>As de picas</translation>
    </message>
    <message>
        <source>2 of spades</source>
        <translation>2 de picas</translation>
    </message>
    <message>
        <source>3 of spades</source>
        <translation>3 de picas</translation>
    </message>
    <message>
        <source>4 of spades</source>
        <translation>4 de picas</translation>
    </message>
    <message>
        <source>5 of spades</source>
        <translation>5 de picas</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <translation>6 de picas</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <translation>7 de picas</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <translation>8 de picas</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <translation>9 de picas</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <translation>10 de picas</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Jota de picas</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Reina de picas</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Rey de picas</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>As de diamantes</translation>
    </message>
    <message>
        <source>2 of diamonds</source>
        <translation>2 de diamantes</translation>
    </message>
    <message>
        <source>3 of diamonds</source>
        <translation>3 de diamantes</translation>
    </message>
    <message>
        <source>4 of diamonds</source>
        <translation>4 de diamantes</translation>
    </message>
    <message>
        <source>5 of diamonds</source>
        <translation>5 de diamantes</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <translation>6 de diamantes</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <translation>7 de diamantes</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <translation>8 de diamantes</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <translation>9 de diamantes</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <translation>10 de diamantes</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Jota de diamantes</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Reina de diamantes</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Rey de diamantes</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>As de tréboles</translation>
    </message>
    <message>
        <source>2 of clubs</source>
        <translation>2 de tréboles</translation>
    </message>
    <message>
        <source>3 of clubs</source>
        <translation>3 de tréboles</translation>
    </message>
    <message>
        <source>4 of clubs</source>
        <translation>4 de tréboles</translation>
    </message>
    <message>
        <source>5 of clubs</source>
        <translation>5 de tréboles</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <translation>6 de tréboles</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <translation>7 de tréboles</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <translation>8 de tréboles</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <translation>9 de tréboles</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <translation>10 de tréboles</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Jota de tréboles</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Reina de tréboles</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Rey de tréboles</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <translation>As de corazones</translation>
    </message>
    <message>
        <source>2 of hearts</source>
        <translation>2 de corazones</translation>
    </message>
    <message>
        <source>3 of hearts</source>
        <translation>3 de corazones</translation>
    </message>
    <message>
        <source>4 of hearts</source>
        <translation>4 de corazones</translation>
    </message>
    <message>
        <source>5 of hearts</source>
        <translation>5 de corazones</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <translation>6 de corazones</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <translation>7 de corazones</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <translation>8 de corazones</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <translation>9 de corazones</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <translation>10 de corazones</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Jota de corazones</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Reina de corazones</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Rey de corazones</translation>
    </message>
    <message>
        <source>Matchora  V2.0  (Advanced Matchora)</source>
        <translation>Matchora  V2.0  (Advanced Matchora)</translation>
    </message>
    <message>
        <source>Click 2 or 3 cards to find as a matched set.  A match earns an extra turn,</source>
        <translation>Pulse 2 o 3 cartas iguales para formar un grupo.  Un acierto da otro turno,</translation>
    </message>
    <message>
        <source>Number of Sets</source>
        <translation>Nº de grupos</translation>
    </message>
    <message>
        <source>Player %1:</source>
        <translation>Jugador %1:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Number of players</source>
        <translation>Nº de jugadores</translation>
    </message>
    <message>
        <source>Cards per set</source>
        <translation>Cartas/grupo</translation>
    </message>
    <message>
        <source>Match type</source>
        <translation>Coincidencia</translation>
    </message>
    <message>
        <source>Vaues and Suits</source>
        <translation>Valor y palo</translation>
    </message>
    <message>
        <source>Values only</source>
        <translation>Solo valor</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Parejas</translation>
    </message>
    <message>
        <source>Triplets</source>
        <translation>Tríos</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Player %1 plays again</source>
        <translation>El jugador %1 repite</translation>
    </message>
    <message numerus="yes">
        <source>You found all card sets in %n Guesses!</source>
        <translation>
            <numerusform>¡Ha encontrado todos los grupos en %n intento!</numerusform>
            <numerusform>¡Ha encontrado todos los grupos en %n intentos!</numerusform>
        </translation>
    </message>
    <message>
        <source>Winner is Player 2</source>
        <translation>Gana el jugador 2</translation>
    </message>
    <message>
        <source>Winner is Player 1</source>
        <translation>Gana el jugador 1</translation>
    </message>
    <message>
        <source>Tie score - no winner!</source>
        <translation>Empate - ¡no hay ganador!</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>A new best for %1</source>
        <translation>Nuevo récord en %1</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Carta boca abajo</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, fila %2, columna %3</translation>
    </message>
    <message>
        <source>New game, %1 cards</source>
        <translation>Nueva partida, %1 cartas</translation>
    </message>
    <message>
        <source>Found, %1. %2</source>
        <translation>Acierto, %1. %2</translation>
    </message>
    <message>
        <source>Missed, %1. %2</source>
        <translation>Fallo, %1. %2</translation>
    </message>
    <message>
        <source>1 pair, values only</source>
        <translation>1 pareja, solo valor</translation>
    </message>
    <message>
        <source>1 pair, values and suits</source>
        <translation>1 pareja, valor y palo</translation>
    </message>
    <message>
        <source>1 triplet, values only</source>
        <translation>1 trío, solo valor</translation>
    </message>
    <message>
        <source>1 triplet, values and suits</source>
        <translation>1 trío, valor y palo</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs, values only</source>
        <translation>
            <numerusform>%n pareja, solo valor</numerusform>
            <numerusform>%n parejas, solo valor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs, values and suits</source>
        <translation>
            <numerusform>%n pareja, valor y palo</numerusform>
            <numerusform>%n parejas, valor y palo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triplets, values only</source>
        <translation>
            <numerusform>%n trío, solo valor</numerusform>
            <numerusform>%n tríos, solo valor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triplets, values and suits</source>
        <translation>
            <numerusform>%n trío, valor y palo</numerusform>
            <numerusform>%n tríos, valor y palo</numerusform>
        </translation>
    </message>
    <message>
        <source>Values and suits</source>
        <translation>Valor y palo</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Matchora 2.0 - a memory card game by the Matchora team. Visit our home page!</source>
        <translation>Matchora 2.0 - un juego de memoria con cartas del equipo Matchora. ¡Visite nuestra web!</translation>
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
        <translation>Estándar 1</translation>
    </message>
    <message>
        <source>Standard 2</source>
        <translation>Estándar 2</translation>
    </message>
    <message>
        <source>Fishes 1</source>
        <translation>Peces 1</translation>
    </message>
    <message>
        <source>Fishes 2</source>
        <translation>Peces 2</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Playa</translation>
    </message>
    <message>
        <source>Leaves 1</source>
        <translation>Hojas 1</translation>
    </message>
    <message>
        <source>Leaves 2</source>
        <translation>Hojas 2</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Robot</translation>
    </message>
    <message>
        <source>Roses</source>
        <translation>Rosas</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Concha</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castillo</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Longer</source>
        <translation>Más largo</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>El más largo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Reverso de las cartas</translation>
    </message>
    <message>
        <source>Cards stay on view</source>
        <translation>Tiempo a la vista</translation>
    </message>
    <message>
        <source>Keep my settings and best results</source>
        <translation>Guardar mi configuración y mis récords</translation>
    </message>
    <message>
        <source>Best results…</source>
        <translation>Récords…</translation>
    </message>
    <message>
        <source>Matchora</source>
        <translation>Matchora</translation>
    </message>
    <message>
        <source>Stop keeping your settings and best results?
The kept settings and best results will be removed.</source>
        <translation>¿Dejar de guardar su configuración y sus récords?
Se eliminarán la configuración y los récords guardados.</translation>
    </message>
    <message>
        <source>Best results are kept while “Keep my settings and best results” is on.</source>
        <translation>Los récords se guardan mientras «Guardar mi configuración y mis récords» esté activado.</translation>
    </message>
    <message>
        <source>No best results yet.</source>
        <translation>Aún no hay récords.</translation>
    </message>
    <message>
        <source>The fewest guesses for each kind of one-player game.</source>
        <translation>Los menos intentos para cada tipo de partida de un jugador.</translation>
    </message>
</context>
</TS>
