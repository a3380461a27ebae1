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
    <message>
        <source>Best results, 1 row. %1 Columns: %2</source>
        <translation>Récords, 1 fila. %1 Columnas: %2</translation>
    </message>
    <message numerus="yes">
        <source>Best results, %n rows. %1 Columns: %2</source>
        <translation>
            <numerusform>Récords, %n fila. %1 Columnas: %2</numerusform>
            <numerusform>Récords, %n filas. %1 Columnas: %2</numerusform>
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
    <message>
        <source>1 set</source>
        <translation>1 grupo</translation>
    </message>
    <message numerus="yes">
        <source>%n sets</source>
        <translation>
            <numerusform>%n grupo</numerusform>
            <numerusform>%n grupos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 guess</source>
        <translation>1 intento</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses</source>
        <translation>
            <numerusform>%n intento</numerusform>
            <numerusform>%n intentos</numerusform>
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
            <numerusform>%n cartas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Press Space or Enter, or click, to go on</source>
        <translation>%1. Pulse Espacio o Intro, o haga clic, para continuar</translation>
    </message>
    <message>
        <source>%1 in %2.</source>
        <translation>%1 en %2.</translation>
    </message>
    <message>
        <source>Player 1: %1, player 2: %2.</source>
        <translation>Jugador 1: %1, jugador 2: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn. %2 %3 left.</source>
        <translation>Turno de %1. %2 %3 en la mesa.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <source>move between the button, the settings, the credits line and the table</source>
        <translation>pasar entre el botón, las opciones, la línea de créditos y la mesa</translation>
    </message>
    <message>
        <source>arrow keys</source>
        <translation>teclas de flecha</translation>
    </message>
    <message>
        <source>move the ring to the next card in that direction; it skips the places of cards that have left and stops at the edges</source>
        <translation>mover el recuadro a la siguiente carta en esa dirección; salta los huecos de las cartas retiradas y se detiene en los bordes</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Inicio, Fin</translation>
    </message>
    <message>
        <source>move the ring to the first or the last card on the table</source>
        <translation>mover el recuadro a la primera o a la última carta de la mesa</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Espacio, Intro</translation>
    </message>
    <message>
        <source>turn up the card under the ring, just as a left click does; while the cards stay until you press, go on without turning a card</source>
        <translation>dar la vuelta a la carta del recuadro, igual que un clic izquierdo; mientras las cartas esperan a que pulse, continuar sin dar la vuelta a ninguna carta</translation>
    </message>
    <message>
        <source>Space, Enter on the credits line</source>
        <translation>Espacio, Intro en la línea de créditos</translation>
    </message>
    <message>
        <source>open the home page, as a click does</source>
        <translation>abrir la página web, igual que un clic</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open this help; Escape closes it</source>
        <translation>abrir esta ayuda; Esc la cierra</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>hear whose turn it is, the scores and how many cards are left, at any time, even while the cards are on view</source>
        <translation>oír de quién es el turno, los puntos y cuántas cartas quedan, en cualquier momento, incluso con las cartas a la vista</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>Menú, Mayús+F10</translation>
    </message>
    <message>
        <source>open the options menu</source>
        <translation>abrir el menú de opciones</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>a new game, as “New game” does</source>
        <translation>una partida nueva, igual que «Nueva partida»</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>Matchora is a memory game for one or two players. The cards lie face down on the table, in sets of two (pairs) or three (triplets).</source>
        <translation>Matchora es un juego de memoria para uno o dos jugadores. Las cartas están boca abajo sobre la mesa, en grupos de dos (parejas) o de tres (tríos).</translation>
    </message>
    <message>
        <source>Each turn, turn up the cards of one set, one by one, with a left click or with Space or Enter on the card under the ring. With the match type “Values and suits” the cards of a set have the same value and suit; with “Values only” the same value.</source>
        <translation>En cada turno, dé la vuelta a las cartas de un grupo, una a una, con un clic izquierdo o con Espacio o Intro sobre la carta del recuadro. Con el tipo de coincidencia «Valor y palo», las cartas de un grupo tienen el mismo valor y el mismo palo; con «Solo valor», el mismo valor.</translation>
    </message>
    <message>
        <source>Once the last card of the turn is up, the cards stay on view for a moment; “Cards stay on view” in the options menu makes it longer, or “Until I press”: then they stay until you press Space or Enter, or click, which turns no card. Then a found set leaves the table, and a miss turns back face down.</source>
        <translation>Cuando la última carta del turno está boca arriba, las cartas quedan a la vista un momento; «Tiempo a la vista» en el menú de opciones alarga ese tiempo, o «Hasta que pulse»: entonces quedan hasta que pulse Espacio o Intro, o haga clic, lo que no da la vuelta a ninguna carta. Después, un grupo encontrado sale de la mesa y un fallo vuelve a quedar boca abajo.</translation>
    </message>
    <message>
        <source>A match earns an extra turn. With two players a miss passes the turn to the other player. Each score reads the sets found of the guesses made. The game is over when every set is found; with two players, the one who found more sets wins.</source>
        <translation>Un acierto da otro turno. Con dos jugadores, un fallo pasa el turno al otro jugador. Cada marcador muestra los grupos encontrados de los intentos hechos. La partida termina cuando se han encontrado todos los grupos; con dos jugadores, gana quien haya encontrado más grupos.</translation>
    </message>
    <message>
        <source>Changing a setting (players, cards per set, match type, number of sets) or pressing “New game” deals a new game.</source>
        <translation>Cambiar una opción (jugadores, cartas por grupo, tipo de coincidencia, número de grupos) o pulsar «Nueva partida» reparte una partida nueva.</translation>
    </message>
    <message>
        <source>The keys:</source>
        <translation>Las teclas:</translation>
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
        <translation>Ayuda de Matchora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About Matchora</source>
        <translation>Acerca de Matchora</translation>
    </message>
    <message>
        <source>Matchora %1
A memory card game.
Free software under the MIT licence.
%2</source>
        <translation>Matchora %1
Un juego de memoria con cartas.
Software libre bajo la licencia MIT.
%2</translation>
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
    <message>
        <source>Until I press</source>
        <translation>Hasta que pulse</translation>
    </message>
    <message>
        <source>A person</source>
        <translation>Una persona</translation>
    </message>
    <message>
        <source>The computer, easy</source>
        <translation>El ordenador, fácil</translation>
    </message>
    <message>
        <source>The computer, normal</source>
        <translation>El ordenador, normal</translation>
    </message>
    <message>
        <source>The computer, hard</source>
        <translation>El ordenador, difícil</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Más grande</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>El más grande</translation>
    </message>
    <message>
        <source>Fit the screen</source>
        <translation>Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Four colours</source>
        <translation>Cuatro colores</translation>
    </message>
    <message>
        <source>Large corners</source>
        <translation>Esquinas grandes</translation>
    </message>
    <message>
        <source>Card back: %1</source>
        <translation>Reverso de las cartas: %1</translation>
    </message>
    <message>
        <source>Cards stay on view: %1</source>
        <translation>Tiempo a la vista: %1</translation>
    </message>
    <message>
        <source>Card faces</source>
        <translation>Anverso de las cartas</translation>
    </message>
    <message>
        <source>Table size</source>
        <translation>Tamaño de la mesa</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About Matchora</source>
        <translation>Acerca de Matchora</translation>
    </message>
    <message>
        <source>Options menu, %1</source>
        <translation>Menú de opciones, %1</translation>
    </message>
    <message>
        <source>Your settings and best results are kept</source>
        <translation>Su configuración y sus récords se guardan</translation>
    </message>
    <message>
        <source>Your settings and best results are no longer kept</source>
        <translation>Su configuración y sus récords ya no se guardan</translation>
    </message>
</context>
</TS>
