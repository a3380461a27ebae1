<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BestResultsDialog</name>
    <message>
        <source>Best results</source>
        <translation>最佳成绩</translation>
    </message>
    <message>
        <source>Number of sets</source>
        <translation>组数</translation>
    </message>
    <message>
        <source>Fewest guesses</source>
        <translation>最少猜测次数</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Best results, 1 row. %1 Columns: %2</source>
        <translation>最佳成绩，1 行。%1 列：%2</translation>
    </message>
    <message numerus="yes">
        <source>Best results, %n rows. %1 Columns: %2</source>
        <translation>
            <numerusform>最佳成绩，%n 行。%1 列：%2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a column&apos;s header, then its cell</comment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Player %1</source>
        <translation>玩家 %1</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>黑桃A</translation>
    </message>
    <message>
        <source>2 of spades</source>
        <translation>黑桃2</translation>
    </message>
    <message>
        <source>3 of spades</source>
        <translation>黑桃3</translation>
    </message>
    <message>
        <source>4 of spades</source>
        <translation>黑桃4</translation>
    </message>
    <message>
        <source>5 of spades</source>
        <translation>黑桃5</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <translation>黑桃6</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <translation>黑桃7</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <translation>黑桃8</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <translation>黑桃9</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <translation>黑桃10</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>黑桃J</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>黑桃Q</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>黑桃K</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>方块A</translation>
    </message>
    <message>
        <source>2 of diamonds</source>
        <translation>方块2</translation>
    </message>
    <message>
        <source>3 of diamonds</source>
        <translation>方块3</translation>
    </message>
    <message>
        <source>4 of diamonds</source>
        <translation>方块4</translation>
    </message>
    <message>
        <source>5 of diamonds</source>
        <translation>方块5</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <translation>方块6</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <translation>方块7</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <translation>方块8</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <translation>方块9</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <translation>方块10</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>方块J</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>方块Q</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>方块K</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>梅花A</translation>
    </message>
    <message>
        <source>2 of clubs</source>
        <translation>梅花2</translation>
    </message>
    <message>
        <source>3 of clubs</source>
        <translation>梅花3</translation>
    </message>
    <message>
        <source>4 of clubs</source>
        <translation>梅花4</translation>
    </message>
    <message>
        <source>5 of clubs</source>
        <translation>梅花5</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <translation>梅花6</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <translation>梅花7</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <translation>梅花8</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <translation>梅花9</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <translation>梅花10</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>梅花J</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>梅花Q</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>梅花K</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <translation>红桃A</translation>
    </message>
    <message>
        <source>2 of hearts</source>
        <translation>红桃2</translation>
    </message>
    <message>
        <source>3 of hearts</source>
        <translation>红桃3</translation>
    </message>
    <message>
        <source>4 of hearts</source>
        <translation>红桃4</translation>
    </message>
    <message>
        <source>5 of hearts</source>
        <translation>红桃5</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <translation>红桃6</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <translation>红桃7</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <translation>红桃8</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <translation>红桃9</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <translation>红桃10</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>红桃J</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>红桃Q</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>红桃K</translation>
    </message>
    <message>
        <source>Matchora  V2.0  (Advanced Matchora)</source>
        <translation>Matchora  V2.0  (Advanced Matchora)</translation>
    </message>
    <message>
        <source>Click 2 or 3 cards to find as a matched set.  A match earns an extra turn,</source>
        <translation>点击 2 或 3 张相同的牌凑成一组。  配对成功可再走一次，</translation>
    </message>
    <message>
        <source>Number of Sets</source>
        <translation>组数</translation>
    </message>
    <message>
        <source>Player %1:</source>
        <translation>玩家 %1：</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Number of players</source>
        <translation>玩家人数</translation>
    </message>
    <message>
        <source>Cards per set</source>
        <translation>每组张数</translation>
    </message>
    <message>
        <source>Match type</source>
        <translation>配对方式</translation>
    </message>
    <message>
        <source>Vaues and Suits</source>
        <translation>点数和花色</translation>
    </message>
    <message>
        <source>Values only</source>
        <translation>仅点数</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>对子</translation>
    </message>
    <message>
        <source>Triplets</source>
        <translation>三张</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Player %1 plays again</source>
        <translation>玩家 %1 再走一次</translation>
    </message>
    <message numerus="yes">
        <source>You found all card sets in %n Guesses!</source>
        <translation>
            <numerusform>你用 %n 次找出了所有牌组！</numerusform>
        </translation>
    </message>
    <message>
        <source>Winner is Player 2</source>
        <translation>玩家 2 获胜</translation>
    </message>
    <message>
        <source>Winner is Player 1</source>
        <translation>玩家 1 获胜</translation>
    </message>
    <message>
        <source>Tie score - no winner!</source>
        <translation>平局 - 无人获胜！</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>游戏结束</translation>
    </message>
    <message>
        <source>A new best for %1</source>
        <translation>新纪录：%1</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>背面朝上的牌</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1，第 %2 行，第 %3 列</translation>
    </message>
    <message>
        <source>New game, %1 cards</source>
        <translation>新游戏，%1 张牌</translation>
    </message>
    <message>
        <source>Found, %1. %2</source>
        <translation>配对成功，%1。%2</translation>
    </message>
    <message>
        <source>Missed, %1. %2</source>
        <translation>未配对，%1。%2</translation>
    </message>
    <message>
        <source>1 pair, values only</source>
        <translation>1 对，仅点数</translation>
    </message>
    <message>
        <source>1 pair, values and suits</source>
        <translation>1 对，点数和花色</translation>
    </message>
    <message>
        <source>1 triplet, values only</source>
        <translation>1 组三张，仅点数</translation>
    </message>
    <message>
        <source>1 triplet, values and suits</source>
        <translation>1 组三张，点数和花色</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs, values only</source>
        <translation>
            <numerusform>%n 对，仅点数</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs, values and suits</source>
        <translation>
            <numerusform>%n 对，点数和花色</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triplets, values only</source>
        <translation>
            <numerusform>%n 组三张，仅点数</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triplets, values and suits</source>
        <translation>
            <numerusform>%n 组三张，点数和花色</numerusform>
        </translation>
    </message>
    <message>
        <source>Values and suits</source>
        <translation>点数和花色</translation>
    </message>
    <message>
        <source>1 set</source>
        <translation>1 组</translation>
    </message>
    <message numerus="yes">
        <source>%n sets</source>
        <translation>
            <numerusform>%n 组</numerusform>
        </translation>
    </message>
    <message>
        <source>1 guess</source>
        <translation>1 次猜测</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses</source>
        <translation>
            <numerusform>%n 次猜测</numerusform>
        </translation>
    </message>
    <message>
        <source>1 card</source>
        <translation>1 张牌</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n 张牌</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Press Space or Enter, or click, to go on</source>
        <translation>%1。按空格键或回车键，或点击鼠标，继续</translation>
    </message>
    <message>
        <source>%1 in %2.</source>
        <translation>用 %2 找到 %1。</translation>
    </message>
    <message>
        <source>Player 1: %1, player 2: %2.</source>
        <translation>玩家 1：%1，玩家 2：%2。</translation>
    </message>
    <message>
        <source>%1&apos;s turn. %2 %3 left.</source>
        <translation>轮到%1。%2 还剩 %3。</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab、Shift+Tab</translation>
    </message>
    <message>
        <source>move between the button, the settings, the credits line and the table</source>
        <translation>在按钮、设置、署名行和牌桌之间移动</translation>
    </message>
    <message>
        <source>arrow keys</source>
        <translation>方向键</translation>
    </message>
    <message>
        <source>move the ring to the next card in that direction; it skips the places of cards that have left and stops at the edges</source>
        <translation>将选框移到该方向的下一张牌；会跳过已离开的牌的位置，并在边缘停下</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home、End</translation>
    </message>
    <message>
        <source>move the ring to the first or the last card on the table</source>
        <translation>将选框移到牌桌上的第一张或最后一张牌</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>空格键、回车键</translation>
    </message>
    <message>
        <source>turn up the card under the ring, just as a left click does; while the cards stay until you press, go on without turning a card</source>
        <translation>翻开选框所在的牌，与鼠标左键点击相同；当牌一直显示到你按键时，则继续而不翻牌</translation>
    </message>
    <message>
        <source>Space, Enter on the credits line</source>
        <translation>在署名行上按空格键、回车键</translation>
    </message>
    <message>
        <source>open the home page, as a click does</source>
        <translation>打开主页，与点击相同</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open this help; Escape closes it</source>
        <translation>打开本帮助；按 Esc 键关闭</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>hear whose turn it is, the scores and how many cards are left, at any time, even while the cards are on view</source>
        <translation>随时听取轮到谁、得分和剩余牌数，即使牌正在显示时也可以</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>菜单键、Shift+F10</translation>
    </message>
    <message>
        <source>open the options menu</source>
        <translation>打开选项菜单</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>a new game, as “New game” does</source>
        <translation>开始新游戏，与“新游戏”相同</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Matchora is a memory game for one or two players. The cards lie face down on the table, in sets of two (pairs) or three (triplets).</source>
        <translation>Matchora 是一款供一至两名玩家玩的记忆游戏。牌背面朝上放在牌桌上，每两张（对子）或三张（三张）为一组。</translation>
    </message>
    <message>
        <source>Each turn, turn up the cards of one set, one by one, with a left click or with Space or Enter on the card under the ring. With the match type “Values and suits” the cards of a set have the same value and suit; with “Values only” the same value.</source>
        <translation>每一轮，逐张翻开一组牌：用鼠标左键点击，或在选框所在的牌上按空格键或回车键。配对方式为“点数和花色”时，同一组牌的点数和花色都相同；为“仅点数”时，点数相同。</translation>
    </message>
    <message>
        <source>Once the last card of the turn is up, the cards stay on view for a moment; “Cards stay on view” in the options menu makes it longer, or “Until I press”: then they stay until you press Space or Enter, or click, which turns no card. Then a found set leaves the table, and a miss turns back face down.</source>
        <translation>本轮最后一张牌翻开后，牌会显示片刻；选项菜单中的“牌面显示时间”可以让显示时间更长，或设为“直到我按键”：这样牌会一直显示，直到你按空格键或回车键，或点击鼠标，此时不会翻牌。随后，找到的组离开牌桌，未配对的牌翻回背面朝上。</translation>
    </message>
    <message>
        <source>A match earns an extra turn. With two players a miss passes the turn to the other player. Each score reads the sets found of the guesses made. The game is over when every set is found; with two players, the one who found more sets wins.</source>
        <translation>配对成功可再走一次。两名玩家时，未配对则轮到另一名玩家。每个得分显示找到的组数和猜测次数。所有组都找到后游戏结束；两名玩家时，找到组数较多的一方获胜。</translation>
    </message>
    <message>
        <source>Changing a setting (players, cards per set, match type, number of sets) or pressing “New game” deals a new game.</source>
        <translation>更改设置（玩家、每组张数、配对方式、组数）或按“新游戏”都会重新发牌，开始新游戏。</translation>
    </message>
    <message>
        <source>The keys:</source>
        <translation>按键：</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1：%2。</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Matchora help</source>
        <translation>Matchora 帮助</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About Matchora</source>
        <translation>关于 Matchora</translation>
    </message>
    <message>
        <source>Matchora %1
A memory card game.
Free software under the MIT licence.
%2</source>
        <translation>Matchora %1
一款记忆纸牌游戏。
依据 MIT 许可证发布的自由软件。
%2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Matchora 2.0 - a memory card game by the Matchora team. Visit our home page!</source>
        <translation>Matchora 2.0 - Matchora 团队出品的记忆纸牌游戏。欢迎访问我们的主页！</translation>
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
        <translation>标准 1</translation>
    </message>
    <message>
        <source>Standard 2</source>
        <translation>标准 2</translation>
    </message>
    <message>
        <source>Fishes 1</source>
        <translation>鱼 1</translation>
    </message>
    <message>
        <source>Fishes 2</source>
        <translation>鱼 2</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>海滩</translation>
    </message>
    <message>
        <source>Leaves 1</source>
        <translation>树叶 1</translation>
    </message>
    <message>
        <source>Leaves 2</source>
        <translation>树叶 2</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>机器人</translation>
    </message>
    <message>
        <source>Roses</source>
        <translation>玫瑰</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>贝壳</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>城堡</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>手</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Longer</source>
        <translation>较长</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>最长</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>牌背</translation>
    </message>
    <message>
        <source>Cards stay on view</source>
        <translation>牌面显示时间</translation>
    </message>
    <message>
        <source>Keep my settings and best results</source>
        <translation>保存我的设置和最佳成绩</translation>
    </message>
    <message>
        <source>Best results…</source>
        <translation>最佳成绩…</translation>
    </message>
    <message>
        <source>Matchora</source>
        <translation>Matchora</translation>
    </message>
    <message>
        <source>Stop keeping your settings and best results?
The kept settings and best results will be removed.</source>
        <translation>不再保存你的设置和最佳成绩吗？
已保存的设置和最佳成绩将被删除。</translation>
    </message>
    <message>
        <source>Best results are kept while “Keep my settings and best results” is on.</source>
        <translation>开启“保存我的设置和最佳成绩”时才会保存最佳成绩。</translation>
    </message>
    <message>
        <source>No best results yet.</source>
        <translation>还没有最佳成绩。</translation>
    </message>
    <message>
        <source>The fewest guesses for each kind of one-player game.</source>
        <translation>每种单人游戏的最少猜测次数。</translation>
    </message>
    <message>
        <source>Until I press</source>
        <translation>直到我按键</translation>
    </message>
    <message>
        <source>A person</source>
        <translation>真人</translation>
    </message>
    <message>
        <source>The computer, easy</source>
        <translation>电脑，简单</translation>
    </message>
    <message>
        <source>The computer, normal</source>
        <translation>电脑，普通</translation>
    </message>
    <message>
        <source>The computer, hard</source>
        <translation>电脑，困难</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>较大</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Fit the screen</source>
        <translation>适应屏幕</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Four colours</source>
        <translation>四色</translation>
    </message>
    <message>
        <source>Large corners</source>
        <translation>大角标</translation>
    </message>
    <message>
        <source>Card back: %1</source>
        <translation>牌背：%1</translation>
    </message>
    <message>
        <source>Cards stay on view: %1</source>
        <translation>牌面显示时间：%1</translation>
    </message>
    <message>
        <source>Card faces</source>
        <translation>牌面</translation>
    </message>
    <message>
        <source>Table size</source>
        <translation>牌桌大小</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>玩家 2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About Matchora</source>
        <translation>关于 Matchora</translation>
    </message>
    <message>
        <source>Options menu, %1</source>
        <translation>选项菜单，%1</translation>
    </message>
    <message>
        <source>Your settings and best results are kept</source>
        <translation>你的设置和最佳成绩将被保存</translation>
    </message>
    <message>
        <source>Your settings and best results are no longer kept</source>
        <translation>不再保存你的设置和最佳成绩</translation>
    </message>
</context>
</TS>
