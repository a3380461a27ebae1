<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BestResultsDialog</name>
    <message>
        <source>Best results</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Number of sets</source>
        <translation>Число наборов</translation>
    </message>
    <message>
        <source>Fewest guesses</source>
        <translation>Меньше всего попыток</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Best results, 1 row. %1 Columns: %2</source>
        <translation>Рекорды, 1 строка. %1 Столбцы: %2</translation>
    </message>
    <message numerus="yes">
        <source>Best results, %n rows. %1 Columns: %2</source>
        <translation>
            <numerusform>Рекорды, %n строка. %1 Столбцы: %2</numerusform>
            <numerusform>Рекорды, %n строки. %1 Столбцы: %2</numerusform>
            <numerusform>Рекорды, %n строк. %1 Столбцы: %2</numerusform>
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
        <translation>Игрок %1</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>Туз пик</translation>
    </message>
    <message>
        <source>2 of spades</source>
        <translation>2 пик</translation>
    </message>
    <message>
        <source>3 of spades</source>
        <translation>3 пик</translation>
    </message>
    <message>
        <source>4 of spades</source>
        <translation>4 пик</translation>
    </message>
    <message>
        <source>5 of spades</source>
        <translation>5 пик</translation>
    </message>
    <message>
        <source>6 of spades</source>
        <translation>6 пик</translation>
    </message>
    <message>
        <source>7 of spades</source>
        <translation>7 пик</translation>
    </message>
    <message>
        <source>8 of spades</source>
        <translation>8 пик</translation>
    </message>
    <message>
        <source>9 of spades</source>
        <translation>9 пик</translation>
    </message>
    <message>
        <source>10 of spades</source>
        <translation>10 пик</translation>
    </message>
    <message>
        <source>Jack of spades</source>
        <translation>Валет пик</translation>
    </message>
    <message>
        <source>Queen of spades</source>
        <translation>Дама пик</translation>
    </message>
    <message>
        <source>King of spades</source>
        <translation>Король пик</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>Туз бубен</translation>
    </message>
    <message>
        <source>2 of diamonds</source>
        <translation>2 бубен</translation>
    </message>
    <message>
        <source>3 of diamonds</source>
        <translation>3 бубен</translation>
    </message>
    <message>
        <source>4 of diamonds</source>
        <translation>4 бубен</translation>
    </message>
    <message>
        <source>5 of diamonds</source>
        <translation>5 бубен</translation>
    </message>
    <message>
        <source>6 of diamonds</source>
        <translation>6 бубен</translation>
    </message>
    <message>
        <source>7 of diamonds</source>
        <translation>7 бубен</translation>
    </message>
    <message>
        <source>8 of diamonds</source>
        <translation>8 бубен</translation>
    </message>
    <message>
        <source>9 of diamonds</source>
        <translation>9 бубен</translation>
    </message>
    <message>
        <source>10 of diamonds</source>
        <translation>10 бубен</translation>
    </message>
    <message>
        <source>Jack of diamonds</source>
        <translation>Валет бубен</translation>
    </message>
    <message>
        <source>Queen of diamonds</source>
        <translation>Дама бубен</translation>
    </message>
    <message>
        <source>King of diamonds</source>
        <translation>Король бубен</translation>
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
        <translation>Туз червей</translation>
    </message>
    <message>
        <source>2 of hearts</source>
        <translation>2 червей</translation>
    </message>
    <message>
        <source>3 of hearts</source>
        <translation>3 червей</translation>
    </message>
    <message>
        <source>4 of hearts</source>
        <translation>4 червей</translation>
    </message>
    <message>
        <source>5 of hearts</source>
        <translation>5 червей</translation>
    </message>
    <message>
        <source>6 of hearts</source>
        <translation>6 червей</translation>
    </message>
    <message>
        <source>7 of hearts</source>
        <translation>7 червей</translation>
    </message>
    <message>
        <source>8 of hearts</source>
        <translation>8 червей</translation>
    </message>
    <message>
        <source>9 of hearts</source>
        <translation>9 червей</translation>
    </message>
    <message>
        <source>10 of hearts</source>
        <translation>10 червей</translation>
    </message>
    <message>
        <source>Jack of hearts</source>
        <translation>Валет червей</translation>
    </message>
    <message>
        <source>Queen of hearts</source>
        <translation>Дама червей</translation>
    </message>
    <message>
        <source>King of hearts</source>
        <translation>Король червей</translation>
    </message>
    <message>
        <source>Matchora  V2.0  (Advanced Matchora)</source>
        <translation>Matchora  V2.0  (Advanced Matchora)</translation>
    </message>
    <message>
        <source>Click 2 or 3 cards to find as a matched set.  A match earns an extra turn,</source>
        <translation>Щёлкните 2 или 3 одинаковые карты.  За совпадение — ещё один ход,</translation>
    </message>
    <message>
        <source>Number of Sets</source>
        <translation>Число наборов</translation>
    </message>
    <message>
        <source>Player %1:</source>
        <translation>Игрок %1:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Number of players</source>
        <translation>Число игроков</translation>
    </message>
    <message>
        <source>Cards per set</source>
        <translation>Карт в наборе</translation>
    </message>
    <message>
        <source>Match type</source>
        <translation>Совпадение</translation>
    </message>
    <message>
        <source>Vaues and Suits</source>
        <translation>Ранг и масть</translation>
    </message>
    <message>
        <source>Values only</source>
        <translation>Только ранг</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Пары</translation>
    </message>
    <message>
        <source>Triplets</source>
        <translation>Тройки</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Player %1 plays again</source>
        <translation>Игрок %1 ходит снова</translation>
    </message>
    <message numerus="yes">
        <source>You found all card sets in %n Guesses!</source>
        <translation>
            <numerusform>Вы нашли все наборы за %n попытку!</numerusform>
            <numerusform>Вы нашли все наборы за %n попытки!</numerusform>
            <numerusform>Вы нашли все наборы за %n попыток!</numerusform>
        </translation>
    </message>
    <message>
        <source>Winner is Player 2</source>
        <translation>Победил игрок 2</translation>
    </message>
    <message>
        <source>Winner is Player 1</source>
        <translation>Победил игрок 1</translation>
    </message>
    <message>
        <source>Tie score - no winner!</source>
        <translation>Ничья - победителя нет!</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Игра окончена</translation>
    </message>
    <message>
        <source>A new best for %1</source>
        <translation>Новый рекорд: %1</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Карта рубашкой вверх</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, ряд %2, столбец %3</translation>
    </message>
    <message>
        <source>New game, %1 cards</source>
        <translation>Новая игра, карт: %1</translation>
    </message>
    <message>
        <source>Found, %1. %2</source>
        <translation>Найдено, %1. %2</translation>
    </message>
    <message>
        <source>Missed, %1. %2</source>
        <translation>Мимо, %1. %2</translation>
    </message>
    <message>
        <source>1 pair, values only</source>
        <translation>1 пара, только ранг</translation>
    </message>
    <message>
        <source>1 pair, values and suits</source>
        <translation>1 пара, ранг и масть</translation>
    </message>
    <message>
        <source>1 triplet, values only</source>
        <translation>1 тройка, только ранг</translation>
    </message>
    <message>
        <source>1 triplet, values and suits</source>
        <translation>1 тройка, ранг и масть</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs, values only</source>
        <translation>
            <numerusform>%n пара, только ранг</numerusform>
            <numerusform>%n пары, только ранг</numerusform>
            <numerusform>%n пар, только ранг</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs, values and suits</source>
        <translation>
            <numerusform>%n пара, ранг и масть</numerusform>
            <numerusform>%n пары, ранг и масть</numerusform>
            <numerusform>%n пар, ранг и масть</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triplets, values only</source>
        <translation>
            <numerusform>%n тройка, только ранг</numerusform>
            <numerusform>%n тройки, только ранг</numerusform>
            <numerusform>%n троек, только ранг</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triplets, values and suits</source>
        <translation>
            <numerusform>%n тройка, ранг и масть</numerusform>
            <numerusform>%n тройки, ранг и масть</numerusform>
            <numerusform>%n троек, ранг и масть</numerusform>
        </translation>
    </message>
    <message>
        <source>Values and suits</source>
        <translation>Ранг и масть</translation>
    </message>
    <message>
        <source>1 set</source>
        <translation>1 набор</translation>
    </message>
    <message numerus="yes">
        <source>%n sets</source>
        <translation>
            <numerusform>%n набор</numerusform>
            <numerusform>%n набора</numerusform>
            <numerusform>%n наборов</numerusform>
        </translation>
    </message>
    <message>
        <source>1 guess</source>
        <translation>1 попытку</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses</source>
        <translation>
            <numerusform>%n попытку</numerusform>
            <numerusform>%n попытки</numerusform>
            <numerusform>%n попыток</numerusform>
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
            <numerusform>%n карты</numerusform>
            <numerusform>%n карт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. Press Space or Enter, or click, to go on</source>
        <translation>%1. Нажмите Пробел или Enter либо щёлкните, чтобы продолжить</translation>
    </message>
    <message>
        <source>%1 in %2.</source>
        <translation>%1 за %2.</translation>
    </message>
    <message>
        <source>Player 1: %1, player 2: %2.</source>
        <translation>Игрок 1: %1, игрок 2: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn. %2 %3 left.</source>
        <translation>%1 ходит. %2 Осталось: %3.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>move between the button, the settings, the credits line and the table</source>
        <translation>переход между кнопкой, настройками, строкой об авторах и столом</translation>
    </message>
    <message>
        <source>arrow keys</source>
        <translation>клавиши со стрелками</translation>
    </message>
    <message>
        <source>move the ring to the next card in that direction; it skips the places of cards that have left and stops at the edges</source>
        <translation>переместить рамку к следующей карте в этом направлении; места убранных карт пропускаются, у краёв рамка останавливается</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>move the ring to the first or the last card on the table</source>
        <translation>переместить рамку к первой или последней карте на столе</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Пробел, Enter</translation>
    </message>
    <message>
        <source>turn up the card under the ring, just as a left click does; while the cards stay until you press, go on without turning a card</source>
        <translation>открыть карту под рамкой, как щелчок левой кнопкой; когда карты показываются до нажатия, продолжить, не открывая карту</translation>
    </message>
    <message>
        <source>Space, Enter on the credits line</source>
        <translation>Пробел, Enter на строке об авторах</translation>
    </message>
    <message>
        <source>open the home page, as a click does</source>
        <translation>открыть сайт, как и щелчок</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>open this help; Escape closes it</source>
        <translation>открыть эту справку; Esc закрывает её</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>hear whose turn it is, the scores and how many cards are left, at any time, even while the cards are on view</source>
        <translation>услышать, чей ход, счёт и сколько карт осталось, в любой момент, даже пока карты открыты</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>Меню, Shift+F10</translation>
    </message>
    <message>
        <source>open the options menu</source>
        <translation>открыть меню параметров</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>a new game, as “New game” does</source>
        <translation>новая игра, как кнопка «Новая игра»</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>выход</translation>
    </message>
    <message>
        <source>Matchora is a memory game for one or two players. The cards lie face down on the table, in sets of two (pairs) or three (triplets).</source>
        <translation>Matchora — игра на память для одного или двух игроков. Карты лежат на столе рубашкой вверх, наборами по две (пары) или по три (тройки).</translation>
    </message>
    <message>
        <source>Each turn, turn up the cards of one set, one by one, with a left click or with Space or Enter on the card under the ring. With the match type “Values and suits” the cards of a set have the same value and suit; with “Values only” the same value.</source>
        <translation>В свой ход открывайте карты одного набора по одной — щелчком левой кнопки или клавишей Пробел или Enter на карте под рамкой. Если в пункте «Совпадение» выбрано «Ранг и масть», у карт набора одинаковые ранг и масть; если «Только ранг» — одинаковый ранг.</translation>
    </message>
    <message>
        <source>Once the last card of the turn is up, the cards stay on view for a moment; “Cards stay on view” in the options menu makes it longer, or “Until I press”: then they stay until you press Space or Enter, or click, which turns no card. Then a found set leaves the table, and a miss turns back face down.</source>
        <translation>Когда последняя карта хода открыта, карты ненадолго остаются на виду; пункт «Время показа карт» в меню параметров делает показ дольше или ставит «Пока не нажму»: тогда карты остаются, пока вы не нажмёте Пробел или Enter или не щёлкнете — это не открывает карту. Затем найденный набор уходит со стола, а при промахе карты снова переворачиваются рубашкой вверх.</translation>
    </message>
    <message>
        <source>A match earns an extra turn. With two players a miss passes the turn to the other player. Each score reads the sets found of the guesses made. The game is over when every set is found; with two players, the one who found more sets wins.</source>
        <translation>За совпадение — ещё один ход. При игре вдвоём промах передаёт ход другому игроку. Счёт показывает, сколько наборов найдено за сколько попыток. Игра окончена, когда найдены все наборы; при игре вдвоём побеждает тот, кто нашёл больше наборов.</translation>
    </message>
    <message>
        <source>Changing a setting (players, cards per set, match type, number of sets) or pressing “New game” deals a new game.</source>
        <translation>Смена настройки (игроки, карт в наборе, совпадение, число наборов) или нажатие «Новая игра» начинает новую игру.</translation>
    </message>
    <message>
        <source>The keys:</source>
        <translation>Клавиши:</translation>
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
        <translation>Справка Matchora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About Matchora</source>
        <translation>О программе Matchora</translation>
    </message>
    <message>
        <source>Matchora %1
A memory card game.
Free software under the MIT licence.
%2</source>
        <translation>Matchora %1
Карточная игра на память.
Свободная программа под лицензией MIT.
%2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Matchora 2.0 - a memory card game by the Matchora team. Visit our home page!</source>
        <translation>Matchora 2.0 - карточная игра на память от команды Matchora. Посетите наш сайт!</translation>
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
        <translation>Рыбы 1</translation>
    </message>
    <message>
        <source>Fishes 2</source>
        <translation>Рыбы 2</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Пляж</translation>
    </message>
    <message>
        <source>Leaves 1</source>
        <translation>Листья 1</translation>
    </message>
    <message>
        <source>Leaves 2</source>
        <translation>Листья 2</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Робот</translation>
    </message>
    <message>
        <source>Roses</source>
        <translation>Розы</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Ракушка</translation>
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
        <translation>Обычное</translation>
    </message>
    <message>
        <source>Longer</source>
        <translation>Дольше</translation>
    </message>
    <message>
        <source>Longest</source>
        <translation>Дольше всего</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Рубашка карт</translation>
    </message>
    <message>
        <source>Cards stay on view</source>
        <translation>Время показа карт</translation>
    </message>
    <message>
        <source>Keep my settings and best results</source>
        <translation>Сохранять мои настройки и рекорды</translation>
    </message>
    <message>
        <source>Best results…</source>
        <translation>Рекорды…</translation>
    </message>
    <message>
        <source>Matchora</source>
        <translation>Matchora</translation>
    </message>
    <message>
        <source>Stop keeping your settings and best results?
The kept settings and best results will be removed.</source>
        <translation>Больше не сохранять настройки и рекорды?
Сохранённые настройки и рекорды будут удалены.</translation>
    </message>
    <message>
        <source>Best results are kept while “Keep my settings and best results” is on.</source>
        <translation>Рекорды сохраняются, пока включено «Сохранять мои настройки и рекорды».</translation>
    </message>
    <message>
        <source>No best results yet.</source>
        <translation>Рекордов пока нет.</translation>
    </message>
    <message>
        <source>The fewest guesses for each kind of one-player game.</source>
        <translation>Наименьшее число попыток для каждого вида игры одного игрока.</translation>
    </message>
    <message>
        <source>Until I press</source>
        <translation>Пока не нажму</translation>
    </message>
    <message>
        <source>A person</source>
        <translation>Человек</translation>
    </message>
    <message>
        <source>The computer, easy</source>
        <translation>Компьютер, лёгкий</translation>
    </message>
    <message>
        <source>The computer, normal</source>
        <translation>Компьютер, обычный</translation>
    </message>
    <message>
        <source>The computer, hard</source>
        <translation>Компьютер, сложный</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Больше</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>Самый большой</translation>
    </message>
    <message>
        <source>Fit the screen</source>
        <translation>По размеру экрана</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>Four colours</source>
        <translation>Четыре цвета</translation>
    </message>
    <message>
        <source>Large corners</source>
        <translation>Крупные углы</translation>
    </message>
    <message>
        <source>Card back: %1</source>
        <translation>Рубашка карт: %1</translation>
    </message>
    <message>
        <source>Cards stay on view: %1</source>
        <translation>Время показа карт: %1</translation>
    </message>
    <message>
        <source>Card faces</source>
        <translation>Лицевая сторона карт</translation>
    </message>
    <message>
        <source>Table size</source>
        <translation>Размер стола</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Игрок 2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About Matchora</source>
        <translation>О программе Matchora</translation>
    </message>
    <message>
        <source>Options menu, %1</source>
        <translation>Меню параметров, %1</translation>
    </message>
    <message>
        <source>Your settings and best results are kept</source>
        <translation>Ваши настройки и рекорды сохраняются</translation>
    </message>
    <message>
        <source>Your settings and best results are no longer kept</source>
        <translation>Ваши настройки и рекорды больше не сохраняются</translation>
    </message>
</context>
</TS>
