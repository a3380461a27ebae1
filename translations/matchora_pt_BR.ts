<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BestResultsDialog</name>
    <message>
        <source>Best results</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Number of sets</source>
        <translation>Número de grupos</translation>
    </message>
    <message>
        <source>Fewest guesses</source>
        <translation>Menos tentativas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Best results, 1 row. %1 Columns: %2</source>
        <translation>Recordes, 1 linha. %1 Colunas: %2</translation>
    </message>
    <message numerus="yes">
        <source>Best results, %n rows. %1 Columns: %2</source>
        <translation>
            <numerusform>Recordes, %n linha. %1 Colunas: %2</numerusform>
            <numerusform>Recordes, %n linhas. %1 Colunas: %2</numerusform>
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
        <translation>Jogador %1</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>Ás de espadas</translation>
    </message>
    <message>
        <source>2 of spades</source>
        <translation>2 de espadas</translation>
    </message>
    <message>
        <source>3 of spades</source>
        <translation>3 de espadas</translation>
    </message>
    <message>
        <source>4 of spades</source>
        <translation>4 de espadas</translation>
    </message>
    <message>
        <source>5 of spades</source>
        <translation>5 de espadas</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <translation>6 de espadas</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <translation>7 de espadas</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <translation>8 de espadas</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <translation>9 de espadas</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <translation>10 de espadas</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Valete de espadas</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Dama de espadas</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Rei de espadas</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>Ás de ouros</translation>
    </message>
    <message>
        <source>2 of diamonds</source>
        <translation>2 de ouros</translation>
    </message>
    <message>
        <source>3 of diamonds</source>
        <translation>3 de ouros</translation>
    </message>
    <message>
        <source>4 of diamonds</source>
        <translation>4 de ouros</translation>
    </message>
    <message>
        <source>5 of diamonds</source>
        <translation>5 de ouros</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <translation>6 de ouros</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <translation>7 de ouros</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <translation>8 de ouros</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <translation>9 de ouros</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <translation>10 de ouros</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Valete de ouros</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Dama de ouros</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Rei de ouros</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>Ás de paus</translation>
    </message>
    <message>
        <source>2 of clubs</source>
        <translation>2 de paus</translation>
    </message>
    <message>
        <source>3 of clubs</source>
        <translation>3 de paus</translation>
    </message>
    <message>
        <source>4 of clubs</source>
        <translation>4 de paus</translation>
    </message>
    <message>
        <source>5 of clubs</source>
        <translation>5 de paus</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <translation>6 de paus</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <translation>7 de paus</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <translation>8 de paus</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <translation>9 de paus</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <translation>10 de paus</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Valete de paus</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Dama de paus</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Rei de paus</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <translation>Ás de copas</translation>
    </message>
    <message>
        <source>2 of hearts</source>
        <translation>2 de copas</translation>
    </message>
    <message>
        <source>3 of hearts</source>
        <translation>3 de copas</translation>
    </message>
    <message>
        <source>4 of hearts</source>
        <translation>4 de copas</translation>
    </message>
    <message>
        <source>5 of hearts</source>
        <translation>5 de copas</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <translation>6 de copas</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <translation>7 de copas</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <translation>8 de copas</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <translation>9 de copas</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <translation>10 de copas</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Valete de copas</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Dama de copas</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Rei de copas</translation>
    </message>
    <message>
        <source>Matchora  V2.0  (Advanced Matchora)</source>
        <translation>Matchora  V2.0  (Advanced Matchora)</translation>
    </message>
    <message>
        <source>Click 2 or 3 cards to find as a matched set.  A match earns an extra turn,</source>
        <translation>Clique em 2 ou 3 cartas iguais para formar um grupo.  Um acerto dá mais uma jogada,</translation>
    </message>
    <message>
        <source>Number of Sets</source>
        <translation>Nº de grupos</translation>
    </message>
    <message>
        <source>Player %1:</source>
        <translation>Jogador %1:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Number of players</source>
        <translation>Nº de jogadores</translation>
    </message>
    <message>
        <source>Cards per set</source>
        <translation>Cartas/grupo</translation>
    </message>
    <message>
        <source>Match type</source>
        <translation>Combinação</translation>
    </message>
    <message>
        <source>Vaues and Suits</source>
        <translation>Valor e naipe</translation>
    </message>
    <message>
        <source>Values only</source>
        <translation>Só valor</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Pares</translation>
    </message>
    <message>
        <source>Triplets</source>
        <translation>Trincas</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Player %1 plays again</source>
        <translation>Jogador %1 joga de novo</translation>
    </message>
    <message numerus="yes">
        <source>You found all card sets in %n Guesses!</source>
        <translation>
            <numerusform>Você achou todos os grupos em %n tentativa!</numerusform>
            <numerusform>Você achou todos os grupos em %n tentativas!</numerusform>
        </translation>
    </message>
    <message>
        <source>Winner is Player 2</source>
        <translation>O jogador 2 venceu</translation>
    </message>
    <message>
        <source>Winner is Player 1</source>
        <translation>O jogador 1 venceu</translation>
    </message>
    <message>
        <source>Tie score - no winner!</source>
        <translation>Empate - sem vencedor!</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>A new best for %1</source>
        <translation>Novo recorde em %1</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Carta virada para baixo</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, linha %2, coluna %3</translation>
    </message>
    <message>
        <source>New game, %1 cards</source>
        <translation>Novo jogo, %1 cartas</translation>
    </message>
    <message>
        <source>Found, %1. %2</source>
        <translation>Acertou, %1. %2</translation>
    </message>
    <message>
        <source>Missed, %1. %2</source>
        <translation>Errou, %1. %2</translation>
    </message>
    <message>
        <source>1 pair, values only</source>
        <translation>1 par, só valor</translation>
    </message>
    <message>
        <source>1 pair, values and suits</source>
        <translation>1 par, valor e naipe</translation>
    </message>
    <message>
        <source>1 triplet, values only</source>
        <translation>1 trinca, só valor</translation>
    </message>
    <message>
        <source>1 triplet, values and suits</source>
        <translation>1 trinca, valor e naipe</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs, values only</source>
        <translation>
            <numerusform>%n par, só valor</numerusform>
            <numerusform>%n pares, só valor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs, values and suits</source>
        <translation>
            <numerusform>%n par, valor e naipe</numerusform>
            <numerusform>%n pares, valor e naipe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triplets, values only</source>
        <translation>
            <numerusform>%n trinca, só valor</numerusform>
            <numerusform>%n trincas, só valor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triplets, values and suits</source>
        <translation>
            <numerusform>%n trinca, valor e naipe</numerusform>
            <numerusform>%n trincas, valor e naipe</numerusform>
        </translation>
    </message>
    <message>
        <source>Values and suits</source>
        <translation>Valor e naipe</translation>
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
        <translation>1 tentativa</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses</source>
        <translation>
            <numerusform>%n tentativa</numerusform>
            <numerusform>%n tentativas</numerusform>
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
        <translation>%1. Pressione Espaço ou Enter, ou clique, para continuar</translation>
    </message>
    <message>
        <source>%1 in %2.</source>
        <translation>%1 em %2.</translation>
    </message>
    <message>
        <source>Player 1: %1, player 2: %2.</source>
        <translation>Jogador 1: %1, jogador 2: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn. %2 %3 left.</source>
        <translation>Vez de %1. %2 %3 na mesa.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>move between the button, the settings, the credits line and the table</source>
        <translation>mover entre o botão, as configurações, a linha de créditos e a mesa</translation>
    </message>
    <message>
        <source>arrow keys</source>
        <translation>teclas de seta</translation>
    </message>
    <message>
        <source>move the ring to the next card in that direction; it skips the places of cards that have left and stops at the edges</source>
        <translation>mover o destaque para a próxima carta nessa direção; pula os lugares das cartas que já saíram e para nas bordas</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>move the ring to the first or the last card on the table</source>
        <translation>mover o destaque para a primeira ou a última carta da mesa</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Espaço, Enter</translation>
    </message>
    <message>
        <source>turn up the card under the ring, just as a left click does; while the cards stay until you press, go on without turning a card</source>
        <translation>virar a carta em destaque, como um clique com o botão esquerdo; quando as cartas ficam até você pressionar, continuar sem virar nenhuma carta</translation>
    </message>
    <message>
        <source>Space, Enter on the credits line</source>
        <translation>Espaço, Enter na linha de créditos</translation>
    </message>
    <message>
        <source>open the home page, as a click does</source>
        <translation>abrir a página do jogo, como um clique</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open this help; Escape closes it</source>
        <translation>abrir esta ajuda; Esc a fecha</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>hear whose turn it is, the scores and how many cards are left, at any time, even while the cards are on view</source>
        <translation>ouvir de quem é a vez, os pontos e quantas cartas restam, a qualquer momento, mesmo com as cartas à vista</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>Menu, Shift+F10</translation>
    </message>
    <message>
        <source>open the options menu</source>
        <translation>abrir o menu de opções</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>a new game, as “New game” does</source>
        <translation>um novo jogo, como “Novo jogo”</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>sair</translation>
    </message>
    <message>
        <source>Matchora is a memory game for one or two players. The cards lie face down on the table, in sets of two (pairs) or three (triplets).</source>
        <translation>Matchora é um jogo de memória para um ou dois jogadores. As cartas ficam viradas para baixo na mesa, em grupos de duas (pares) ou de três (trincas).</translation>
    </message>
    <message>
        <source>Each turn, turn up the cards of one set, one by one, with a left click or with Space or Enter on the card under the ring. With the match type “Values and suits” the cards of a set have the same value and suit; with “Values only” the same value.</source>
        <translation>A cada jogada, vire as cartas de um grupo, uma por uma, com um clique com o botão esquerdo ou com Espaço ou Enter na carta em destaque. Com a combinação “Valor e naipe”, as cartas de um grupo têm o mesmo valor e o mesmo naipe; com “Só valor”, o mesmo valor.</translation>
    </message>
    <message>
        <source>Once the last card of the turn is up, the cards stay on view for a moment; “Cards stay on view” in the options menu makes it longer, or “Until I press”: then they stay until you press Space or Enter, or click, which turns no card. Then a found set leaves the table, and a miss turns back face down.</source>
        <translation>Quando a última carta da jogada está virada para cima, as cartas ficam à vista por um momento; “Tempo das cartas à vista” no menu de opções aumenta esse tempo, ou “Até eu pressionar”: então elas ficam até você pressionar Espaço ou Enter, ou clicar, o que não vira nenhuma carta. Depois, um grupo encontrado sai da mesa, e um erro volta a ficar virado para baixo.</translation>
    </message>
    <message>
        <source>A match earns an extra turn. With two players a miss passes the turn to the other player. Each score reads the sets found of the guesses made. The game is over when every set is found; with two players, the one who found more sets wins.</source>
        <translation>Um acerto dá mais uma jogada. Com dois jogadores, um erro passa a vez para o outro jogador. Cada placar mostra os grupos encontrados do total de tentativas feitas. O jogo termina quando todos os grupos são encontrados; com dois jogadores, vence quem encontrou mais grupos.</translation>
    </message>
    <message>
        <source>Changing a setting (players, cards per set, match type, number of sets) or pressing “New game” deals a new game.</source>
        <translation>Mudar uma configuração (jogadores, cartas por grupo, combinação, número de grupos) ou pressionar “Novo jogo” distribui um novo jogo.</translation>
    </message>
    <message>
        <source>The keys:</source>
        <translation>As teclas:</translation>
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
        <translation>Ajuda do Matchora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About Matchora</source>
        <translation>Sobre o Matchora</translation>
    </message>
    <message>
        <source>Matchora %1
A memory card game.
Free software under the MIT licence.
%2</source>
        <translation>Matchora %1
Um jogo de memória com cartas.
Software livre sob a licença MIT.
%2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Matchora 2.0 - a memory card game by the Matchora team. Visit our home page!</source>
        <translation>Matchora 2.0 - um jogo de memória com cartas da equipe Matchora. Visite nossa página!</translation>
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
        <translation>Padrão 1</translation>
    </message>
    <message>
        <source>Standard 2</source>
        <translation>Padrão 2</translation>
    </message>
    <message>
        <source>Fishes 1</source>
        <translation>Peixes 1</translation>
    </message>
    <message>
        <source>Fishes 2</source>
        <translation>Peixes 2</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Praia</translation>
    </message>
    <message>
        <source>Leaves 1</source>
        <translation>Folhas 1</translation>
    </message>
    <message>
        <source>Leaves 2</source>
        <translation>Folhas 2</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Robô</translation>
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
        <translation>Castelo</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mão</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Longer</source>
        <translation>Mais longo</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>O mais longo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Verso das cartas</translation>
    </message>
    <message>
        <source>Cards stay on view</source>
        <translation>Tempo das cartas à vista</translation>
    </message>
    <message>
        <source>Keep my settings and best results</source>
        <translation>Manter minhas configurações e recordes</translation>
    </message>
    <message>
        <source>Best results…</source>
        <translation>Recordes…</translation>
    </message>
    <message>
        <source>Matchora</source>
        <translation>Matchora</translation>
    </message>
    <message>
        <source>Stop keeping your settings and best results?
The kept settings and best results will be removed.</source>
        <translation>Deixar de manter suas configurações e recordes?
As configurações e os recordes mantidos serão removidos.</translation>
    </message>
    <message>
        <source>Best results are kept while “Keep my settings and best results” is on.</source>
        <translation>Os recordes são mantidos enquanto “Manter minhas configurações e recordes” estiver ativado.</translation>
    </message>
    <message>
        <source>No best results yet.</source>
        <translation>Ainda não há recordes.</translation>
    </message>
    <message>
        <source>The fewest guesses for each kind of one-player game.</source>
        <translation>O menor número de tentativas para cada tipo de jogo de um jogador.</translation>
    </message>
    <message>
        <source>Until I press</source>
        <translation>Até eu pressionar</translation>
    </message>
    <message>
        <source>A person</source>
        <translation>Uma pessoa</translation>
    </message>
    <message>
        <source>The computer, easy</source>
        <translation>O computador, fácil</translation>
    </message>
    <message>
        <source>The computer, normal</source>
        <translation>O computador, normal</translation>
    </message>
    <message>
        <source>The computer, hard</source>
        <translation>O computador, difícil</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Maior</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>O maior</translation>
    </message>
    <message>
        <source>Fit the screen</source>
        <translation>Ajustar à tela</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Four colours</source>
        <translation>Quatro cores</translation>
    </message>
    <message>
        <source>Large corners</source>
        <translation>Cantos grandes</translation>
    </message>
    <message>
        <source>Card back: %1</source>
        <translation>Verso das cartas: %1</translation>
    </message>
    <message>
        <source>Cards stay on view: %1</source>
        <translation>Tempo das cartas à vista: %1</translation>
    </message>
    <message>
        <source>Card faces</source>
        <translation>Frente das cartas</translation>
    </message>
    <message>
        <source>Table size</source>
        <translation>Tamanho da mesa</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About Matchora</source>
        <translation>Sobre o Matchora</translation>
    </message>
    <message>
        <source>Options menu, %1</source>
        <translation>Menu de opções, %1</translation>
    </message>
    <message>
        <source>Your settings and best results are kept</source>
        <translation>Suas configurações e recordes são mantidos</translation>
    </message>
    <message>
        <source>Your settings and best results are no longer kept</source>
        <translation>Suas configurações e recordes não são mais mantidos</translation>
    </message>
</context>
</TS>
