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
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Matchora 2.0 - a memory card game by the Matchora team. Visit our home page!</source>
        <translation>Matchora 2.0 - карткова гра на пам'ять від команди Matchora. Відвідайте наш сайт!</translation>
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
</context>
</TS>
