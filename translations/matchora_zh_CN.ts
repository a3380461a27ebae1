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
</context>
</TS>
