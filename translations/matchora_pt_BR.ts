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
</context>
</TS>
