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
</context>
</TS>
