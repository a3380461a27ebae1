<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>BestResultsDialog</name>
    <message>
        <source>Best results</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Number of sets</source>
        <translation>Кількість наборів</translation>
    </message>
    <message>
        <source>Fewest guesses</source>
        <translation>Найменше спроб</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Best results, 1 row. %1 Columns: %2</source>
        <translation>Рекорди, 1 рядок. %1 Стовпці: %2</translation>
    </message>
    <message numerus="yes">
        <source>Best results, %n rows. %1 Columns: %2</source>
        <translation>
            <numerusform>Рекорди, %n рядок. %1 Стовпці: %2</numerusform>
            <numerusform>Рекорди, %n рядки. %1 Стовпці: %2</numerusform>
            <numerusform>Рекорди, %n рядків. %1 Стовпці: %2</numerusform>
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
        <translation>Гравець %1</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>Туз пік</translation>
    </message>
    <message>
        <source>2 of spades</source>
        <translation>2 пік</translation>
    </message>
    <message>
        <source>3 of spades</source>
        <translation>3 пік</translation>
    </message>
    <message>
        <source>4 of spades</source>
        <translation>4 пік</translation>
    </message>
    <message>
        <source>5 of spades</source>
        <translation>5 пік</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <translation>6 пік</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <translation>7 пік</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <translation>8 пік</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <translation>9 пік</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <translation>10 пік</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Валет пік</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Дама пік</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Король пік</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>Туз бубон</translation>
    </message>
    <message>
        <source>2 of diamonds</source>
        <translation>2 бубон</translation>
    </message>
    <message>
        <source>3 of diamonds</source>
        <translation>3 бубон</translation>
    </message>
    <message>
        <source>4 of diamonds</source>
        <translation>4 бубон</translation>
    </message>
    <message>
        <source>5 of diamonds</source>
        <translation>5 бубон</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <translation>6 бубон</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <translation>7 бубон</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <translation>8 бубон</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <translation>9 бубон</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <translation>10 бубон</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Валет бубон</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Дама бубон</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Король бубон</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>Туз треф</translation>
    </message>
    <message>
        <source>2 of clubs</source>
        <translation>2 треф</translation>
    </message>
    <message>
        <source>3 of clubs</source>
        <translation>3 треф</translation>
    </message>
    <message>
        <source>4 of clubs</source>
        <translation>4 треф</translation>
    </message>
    <message>
        <source>5 of clubs</source>
        <translation>5 треф</translation>
    </message>
    <message>
        <source>6 of clubs</source>
        <translation>6 треф</translation>
    </message>
    <message>
        <source>7 of clubs</source>
        <translation>7 треф</translation>
    </message>
    <message>
        <source>8 of clubs</source>
        <translation>8 треф</translation>
    </message>
    <message>
        <source>9 of clubs</source>
        <translation>9 треф</translation>
    </message>
    <message>
        <source>10 of clubs</source>
        <translation>10 треф</translation>
    </message>
    <message>
        <source>Jack of clubs</source>
        <translation>Валет треф</translation>
    </message>
    <message>
        <source>Queen of clubs</source>
        <translation>Дама треф</translation>
    </message>
    <message>
        <source>King of clubs</source>
        <translation>Король треф</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <translation>Туз чирв</translation>
    </message>
    <message>
        <source>2 of hearts</source>
        <translation>2 чирв</translation>
    </message>
    <message>
        <source>3 of hearts</source>
        <translation>3 чирв</translation>
    </message>
    <message>
        <source>4 of hearts</source>
        <translation>4 чирв</translation>
    </message>
    <message>
        <source>5 of hearts</source>
        <translation>5 чирв</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <translation>6 чирв</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <translation>7 чирв</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <translation>8 чирв</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <translation>9 чирв</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <translation>10 чирв</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Валет чирв</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Дама чирв</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Король чирв</translation>
    </message>
    <message>
        <source>Matchora  V2.0  (Advanced Matchora)</source>
        <translation>Matchora  V2.0  (Advanced Matchora)</translation>
    </message>
    <message>
        <source>Click 2 or 3 cards to find as a matched set.  A match earns an extra turn,</source>
        <translation>Клацніть 2 або 3 однакові карти.  За збіг — ще один хід,</translation>
    </message>
    <message>
        <source>Number of Sets</source>
        <translation>Число наборів</translation>
    </message>
    <message>
        <source>Player %1:</source>
        <translation>Гравець %1:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Рахунок</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Number of players</source>
        <translation>Число гравців</translation>
    </message>
    <message>
        <source>Cards per set</source>
        <translation>Карт у наборі</translation>
    </message>
    <message>
        <source>Match type</source>
        <translation>Збіг</translation>
    </message>
    <message>
        <source>Vaues and Suits</source>
        <translation>Ранг і масть</translation>
    </message>
    <message>
        <source>Values only</source>
        <translation>Лише ранг</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Пари</translation>
    </message>
    <message>
        <source>Triplets</source>
        <translation>Трійки</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>Player %1 plays again</source>
        <translation>Гравець %1 ходить знову</translation>
    </message>
    <message numerus="yes">
        <source>You found all card sets in %n Guesses!</source>
        <translation>
            <numerusform>Ви знайшли всі набори за %n спробу!</numerusform>
            <numerusform>Ви знайшли всі набори за %n спроби!</numerusform>
            <numerusform>Ви знайшли всі набори за %n спроб!</numerusform>
        </translation>
    </message>
    <message>
        <source>Winner is Player 2</source>
        <translation>Переміг гравець 2</translation>
    </message>
    <message>
        <source>Winner is Player 1</source>
        <translation>Переміг гравець 1</translation>
    </message>
    <message>
        <source>Tie score - no winner!</source>
        <translation>Нічия - переможця немає!</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Гру завершено</translation>
    </message>
    <message>
        <source>A new best for %1</source>
        <translation>Новий рекорд: %1</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Карта сорочкою догори</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, рядок %2, стовпець %3</translation>
    </message>
    <message>
        <source>New game, %1 cards</source>
        <translation>Нова гра, карт: %1</translation>
    </message>
    <message>
        <source>Found, %1. %2</source>
        <translation>Знайдено, %1. %2</translation>
    </message>
    <message>
        <source>Missed, %1. %2</source>
        <translation>Повз, %1. %2</translation>
    </message>
    <message>
        <source>1 pair, values only</source>
        <translation>1 пара, лише ранг</translation>
    </message>
    <message>
        <source>1 pair, values and suits</source>
        <translation>1 пара, ранг і масть</translation>
    </message>
    <message>
        <source>1 triplet, values only</source>
        <translation>1 трійка, лише ранг</translation>
    </message>
    <message>
        <source>1 triplet, values and suits</source>
        <translation>1 трійка, ранг і масть</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs, values only</source>
        <translation>
            <numerusform>%n пара, лише ранг</numerusform>
            <numerusform>%n пари, лише ранг</numerusform>
            <numerusform>%n пар, лише ранг</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs, values and suits</source>
        <translation>
            <numerusform>%n пара, ранг і масть</numerusform>
            <numerusform>%n пари, ранг і масть</numerusform>
            <numerusform>%n пар, ранг і масть</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triplets, values only</source>
        <translation>
            <numerusform>%n трійка, лише ранг</numerusform>
            <numerusform>%n трійки, лише ранг</numerusform>
            <numerusform>%n трійок, лише ранг</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triplets, values and suits</source>
        <translation>
            <numerusform>%n трійка, ранг і масть</numerusform>
            <numerusform>%n трійки, ранг і масть</numerusform>
            <numerusform>%n трійок, ранг і масть</numerusform>
        </translation>
    </message>
    <message>
        <source>Values and suits</source>
        <translation>Ранг і масть</translation>
    </message>
    <message>
        <source>1 set</source>
        <translation>1 набір</translation>
    </message>
    <message numerus="yes">
        <source>%n sets</source>
        <translation>
            <numerusform>%n набір</numerusform>
            <numerusform>%n набори</numerusform>
            <numerusform>%n наборів</numerusform>
        </translation>
    </message>
    <message>
        <source>1 guess</source>
        <translation>1 спробу</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses</source>
        <translation>
            <numerusform>%n спробу</numerusform>
            <numerusform>%n спроби</numerusform>
            <numerusform>%n спроб</numerusform>
        </translation>
    </message>
    <message>
        <source>1 card</source>
        <translation>1 карта</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n карта</numerusform>
            <numerusform>%n карти</numerusform>
            <numerusform>%n карт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Press Space or Enter, or click, to go on</source>
        <translation>%1. Натисніть Пробіл або Enter чи клацніть, щоб продовжити</translation>
    </message>
    <message>
        <source>%1 in %2.</source>
        <translation>%1 за %2.</translation>
    </message>
    <message>
        <source>Player 1: %1, player 2: %2.</source>
        <translation>Гравець 1: %1, гравець 2: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn. %2 %3 left.</source>
        <translation>%1 ходить. %2 Залишилося: %3.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>move between the button, the settings, the credits line and the table</source>
        <translation>перехід між кнопкою, налаштуваннями, рядком про авторів і столом</translation>
    </message>
    <message>
        <source>arrow keys</source>
        <translation>клавіші зі стрілками</translation>
    </message>
    <message>
        <source>move the ring to the next card in that direction; it skips the places of cards that have left and stops at the edges</source>
        <translation>перемістити рамку до наступної карти в цьому напрямку; місця прибраних карт пропускаються, біля країв рамка зупиняється</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>move the ring to the first or the last card on the table</source>
        <translation>перемістити рамку до першої або останньої карти на столі</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Пробіл, Enter</translation>
    </message>
    <message>
        <source>turn up the card under the ring, just as a left click does; while the cards stay until you press, go on without turning a card</source>
        <translation>відкрити карту під рамкою, як клацання лівою кнопкою; коли карти показано до натискання, продовжити, не відкриваючи карти</translation>
    </message>
    <message>
        <source>Space, Enter on the credits line</source>
        <translation>Пробіл, Enter на рядку про авторів</translation>
    </message>
    <message>
        <source>open the home page, as a click does</source>
        <translation>відкрити сайт, як і клацання</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open this help; Escape closes it</source>
        <translation>відкрити цю довідку; Esc закриває її</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>hear whose turn it is, the scores and how many cards are left, at any time, even while the cards are on view</source>
        <translation>почути, чий хід, рахунок і скільки карт залишилося, будь-коли, навіть поки карти відкриті</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>Меню, Shift+F10</translation>
    </message>
    <message>
        <source>open the options menu</source>
        <translation>відкрити меню параметрів</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>a new game, as “New game” does</source>
        <translation>нова гра, як кнопка «Нова гра»</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>вихід</translation>
    </message>
    <message>
        <source>Matchora is a memory game for one or two players. The cards lie face down on the table, in sets of two (pairs) or three (triplets).</source>
        <translation>Matchora — гра на пам&apos;ять для одного або двох гравців. Карти лежать на столі сорочкою догори, наборами по дві (пари) або по три (трійки).</translation>
    </message>
    <message>
        <source>Each turn, turn up the cards of one set, one by one, with a left click or with Space or Enter on the card under the ring. With the match type “Values and suits” the cards of a set have the same value and suit; with “Values only” the same value.</source>
        <translation>У свій хід відкривайте карти одного набору по одній — клацанням лівою кнопкою або клавішею Пробіл чи Enter на карті під рамкою. Якщо в пункті «Збіг» вибрано «Ранг і масть», карти набору мають однакові ранг і масть; якщо «Лише ранг» — однаковий ранг.</translation>
    </message>
    <message>
        <source>Once the last card of the turn is up, the cards stay on view for a moment; “Cards stay on view” in the options menu makes it longer, or “Until I press”: then they stay until you press Space or Enter, or click, which turns no card. Then a found set leaves the table, and a miss turns back face down.</source>
        <translation>Коли останню карту ходу відкрито, карти ненадовго залишаються відкритими; пункт «Час показу карт» у меню параметрів робить показ довшим або вмикає «Доки не натисну»: тоді карти залишаються, доки ви не натиснете Пробіл чи Enter або не клацнете — це не відкриває карту. Потім знайдений набір зникає зі столу, а після промаху карти знову перевертаються сорочкою догори.</translation>
    </message>
    <message>
        <source>A match earns an extra turn. With two players a miss passes the turn to the other player. Each score reads the sets found of the guesses made. The game is over when every set is found; with two players, the one who found more sets wins.</source>
        <translation>За збіг — ще один хід. У грі вдвох промах передає хід іншому гравцеві. Рахунок показує, скільки наборів знайдено за скільки спроб. Гра завершується, коли знайдено всі набори; у грі вдвох перемагає той, хто знайшов більше наборів.</translation>
    </message>
    <message>
        <source>Changing a setting (players, cards per set, match type, number of sets) or pressing “New game” deals a new game.</source>
        <translation>Зміна налаштування (гравці, карт у наборі, збіг, число наборів) або натискання «Нова гра» починає нову гру.</translation>
    </message>
    <message>
        <source>The keys:</source>
        <translation>Клавіші:</translation>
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
        <translation>Довідка Matchora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>About Matchora</source>
        <translation>Про Matchora</translation>
    </message>
    <message>
        <source>Matchora %1
A memory card game.
Free software under the MIT licence.
%2</source>
        <translation>Matchora %1
Карткова гра на пам&apos;ять.
Вільна програма за ліцензією MIT.
%2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Matchora 2.0 - a memory card game by the Matchora team. Visit our home page!</source>
        <translation>Matchora 2.0 - карткова гра на пам&apos;ять від команди Matchora. Відвідайте наш сайт!</translation>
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
        <translation>Стандарт 1</translation>
    </message>
    <message>
        <source>Standard 2</source>
        <translation>Стандарт 2</translation>
    </message>
    <message>
        <source>Fishes 1</source>
        <translation>Риби 1</translation>
    </message>
    <message>
        <source>Fishes 2</source>
        <translation>Риби 2</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Пляж</translation>
    </message>
    <message>
        <source>Leaves 1</source>
        <translation>Листя 1</translation>
    </message>
    <message>
        <source>Leaves 2</source>
        <translation>Листя 2</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Робот</translation>
    </message>
    <message>
        <source>Roses</source>
        <translation>Троянди</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Мушля</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Замок</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Рука</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>Longer</source>
        <translation>Довший</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>Найдовший</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Сорочка карт</translation>
    </message>
    <message>
        <source>Cards stay on view</source>
        <translation>Час показу карт</translation>
    </message>
    <message>
        <source>Keep my settings and best results</source>
        <translation>Зберігати мої налаштування і рекорди</translation>
    </message>
    <message>
        <source>Best results…</source>
        <translation>Рекорди…</translation>
    </message>
    <message>
        <source>Matchora</source>
        <translation>Matchora</translation>
    </message>
    <message>
        <source>Stop keeping your settings and best results?
The kept settings and best results will be removed.</source>
        <translation>Більше не зберігати налаштування і рекорди?
Збережені налаштування і рекорди буде вилучено.</translation>
    </message>
    <message>
        <source>Best results are kept while “Keep my settings and best results” is on.</source>
        <translation>Рекорди зберігаються, поки увімкнено «Зберігати мої налаштування і рекорди».</translation>
    </message>
    <message>
        <source>No best results yet.</source>
        <translation>Рекордів ще немає.</translation>
    </message>
    <message>
        <source>The fewest guesses for each kind of one-player game.</source>
        <translation>Найменша кількість спроб для кожного виду гри одного гравця.</translation>
    </message>
    <message>
        <source>Until I press</source>
        <translation>Доки не натисну</translation>
    </message>
    <message>
        <source>A person</source>
        <translation>Людина</translation>
    </message>
    <message>
        <source>The computer, easy</source>
        <translation>Комп&apos;ютер, легкий</translation>
    </message>
    <message>
        <source>The computer, normal</source>
        <translation>Комп&apos;ютер, звичайний</translation>
    </message>
    <message>
        <source>The computer, hard</source>
        <translation>Комп&apos;ютер, складний</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Більший</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>Найбільший</translation>
    </message>
    <message>
        <source>Fit the screen</source>
        <translation>За розміром екрана</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>Four colours</source>
        <translation>Чотири кольори</translation>
    </message>
    <message>
        <source>Large corners</source>
        <translation>Великі кути</translation>
    </message>
    <message>
        <source>Card back: %1</source>
        <translation>Сорочка карт: %1</translation>
    </message>
    <message>
        <source>Cards stay on view: %1</source>
        <translation>Час показу карт: %1</translation>
    </message>
    <message>
        <source>Card faces</source>
        <translation>Лицьовий бік карт</translation>
    </message>
    <message>
        <source>Table size</source>
        <translation>Розмір столу</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Гравець 2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>About Matchora</source>
        <translation>Про Matchora</translation>
    </message>
    <message>
        <source>Options menu, %1</source>
        <translation>Меню параметрів, %1</translation>
    </message>
    <message>
        <source>Your settings and best results are kept</source>
        <translation>Ваші налаштування і рекорди зберігаються</translation>
    </message>
    <message>
        <source>Your settings and best results are no longer kept</source>
        <translation>Ваші налаштування і рекорди більше не зберігаються</translation>
    </message>
</context>
</TS>
