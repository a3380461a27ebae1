// SPDX-License-Identifier: MIT
// Every shipped language in the laid-out window at its fixed size, with the game's own font
// set-up: each text whole in its control, and no text the window, its menu, its dialogs or its
// accessibility tree shows that was not asked of a translator.
#include "game/form1.h"
#include "game/form1accessible.h"
#include "platform/fonts.h"
#include "platform/translations.h"
#include "translationcheck.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A translation installed for the life of the object: the game's own for a language, or none.
class TLanguage
{
public:
    explicit TLanguage(const QString &language)
    {
        if (language != QLatin1String("en")) {
            Loaded = FTranslator.load(QStringLiteral(":/i18n/matchora_") + language);
            QCoreApplication::installTranslator(&FTranslator);
        }
    }
    ~TLanguage() { QCoreApplication::removeTranslator(&FTranslator); }
    bool Loaded = true;

private:
    QTranslator FTranslator;
};

// The widest texts the window's labels take in play, as the game makes them.
QString Translated(const char *sourceText)
{
    return QCoreApplication::translate("GameTexts", sourceText);
}

// How a text overruns its control, or nothing when it fits.
QString Overrun(const QString &control, const QString &text, int needed, int room)
{
    if (needed <= room)
        return {};
    return QStringLiteral("%1 \u201c%2\u201d needs %3 px, has %4")
        .arg(control, text)
        .arg(needed)
        .arg(room);
}

int WidestWord(const QLabel *label)
{
    int widest = 0;
    for (const QString &word : label->text().split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(word));
    return widest;
}

// The right edge of a label sized to a text, as the game sizes it.
int RightEdge(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
    return label->geometry().right() + 1;
}

QStringList AllTexts(QAccessibleInterface *node, int depth = 0)
{
    QStringList texts;
    if (!node || depth > 8)
        return texts;
    texts << node->text(QAccessible::Name) << node->text(QAccessible::Description);
    for (int i = 0; i < node->childCount(); ++i)
        texts += AllTexts(node->child(i), depth + 1);
    return texts;
}

QStringList MenuTexts(const QMenu *menu)
{
    QStringList texts{menu->title(), menu->accessibleName()};
    for (const QAction *action : menu->actions()) {
        texts << action->text();
        if (action->menu())
            texts += MenuTexts(action->menu());
    }
    return texts;
}

QStringList WidgetTexts(const QWidget *window)
{
    QStringList texts{window->windowTitle()};
    for (const QLabel *label : window->findChildren<QLabel *>())
        texts << label->text();
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        texts << button->text();
    for (const QGroupBox *group : window->findChildren<QGroupBox *>())
        texts << group->title();
    for (const QTableWidget *table : window->findChildren<QTableWidget *>())
        for (int column = 0; column < table->columnCount(); ++column)
            texts << table->horizontalHeaderItem(column)->text();
    return texts;
}

QAction *ActionNamed(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}
} // namespace

class TstTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyTextFitsTheWindow_data();
    void everyTextFitsTheWindow();
    void everyTextIsMarkedForTranslation();
};

void TstTranslations::everyTextFitsTheWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    for (const QString &language : Platform::ShippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TstTranslations::everyTextFitsTheWindow()
{
    QFETCH(QString, language);
    const TLanguage installed(language);
    QVERIFY(installed.Loaded);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto find = [&form](const char *name) {
        return form.findChild<QWidget *>(QLatin1String(name));
    };
    QStringList overruns;
    const auto check = [&overruns](const QString &overrun) {
        if (!overrun.isEmpty())
            overruns << overrun;
    };

    // Label2 keeps its one line; Label1 wraps in its width and stays above the button.
    auto *label2 = qobject_cast<QLabel *>(find("Label2"));
    check(Overrun(QStringLiteral("Label2"), label2->text(),
                  label2->fontMetrics().horizontalAdvance(label2->text()), label2->width()));
    check(Overrun(QStringLiteral("Label2 (height)"), label2->text(),
                  label2->fontMetrics().tightBoundingRect(label2->text()).height(),
                  label2->height()));
    auto *label1 = qobject_cast<QLabel *>(find("Label1"));
    check(Overrun(QStringLiteral("Label1 (widest word)"), label1->text(), WidestWord(label1),
                  label1->width()));
    check(Overrun(QStringLiteral("Label1 (bottom)"), label1->text(),
                  label1->geometry().bottom() + 1, find("NewGameBtn")->y()));
    // The button's text within the style's room for it.
    auto *button = qobject_cast<QPushButton *>(find("NewGameBtn"));
    QStyleOptionButton buttonOption;
    buttonOption.initFrom(button);
    check(Overrun(QStringLiteral("NewGameBtn"), button->text(),
                  button->fontMetrics().horizontalAdvance(button->text()),
                  button->style()
                      ->subElementRect(QStyle::SE_PushButtonContents, &buttonOption, button)
                      .width()));
    // Each group's title within its width, each item's text within its item and the item within
    // its group.
    for (const QGroupBox *group : form.findChildren<QGroupBox *>()) {
        QStyleOptionGroupBox titleOption;
        titleOption.initFrom(group);
        titleOption.text = group->title();
        titleOption.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        titleOption.textAlignment = group->alignment();
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &titleOption,
                                                           QStyle::SC_GroupBoxLabel, group);
        check(Overrun(group->objectName(), group->title(), title.right() + 1, group->width()));
        for (const QAbstractButton *item : group->findChildren<QAbstractButton *>()) {
            QStyleOptionButton itemOption;
            itemOption.initFrom(item);
            itemOption.rect = QRect(QPoint(), item->size());
            const QRect room =
                item->style()->subElementRect(QStyle::SE_RadioButtonContents, &itemOption, item);
            check(Overrun(group->objectName(), item->text(),
                          item->fontMetrics().horizontalAdvance(item->text()), room.width()));
            check(Overrun(group->objectName() + QStringLiteral(" (item's right)"), item->text(),
                          item->geometry().right() + 1, group->width()));
            check(Overrun(group->objectName() + QStringLiteral(" (item's bottom)"), item->text(),
                          item->y() + item->fontMetrics().tightBoundingRect(item->text()).height(),
                          group->height()));
        }
    }
    // The labels that size themselves end before the next control on their line, with the
    // widest texts of play: a two-digit score and a second turn.
    auto *turn = qobject_cast<QLabel *>(find("TurnLbl"));
    auto *score1 = qobject_cast<QLabel *>(find("Score1Lbl"));
    auto *score2 = qobject_cast<QLabel *>(find("Score2Lbl"));
    const int score1X = score1->x(), score2X = score2->x();
    const QString score = Translated("%1 of %2").arg(20).arg(99);
    const QString again = Translated("Player %1 plays again").arg(2);
    auto *scoreTitle = qobject_cast<QLabel *>(find("Label4"));
    check(Overrun(QStringLiteral("Label4"), scoreTitle->text(),
                  RightEdge(scoreTitle, scoreTitle->text()), score1X));
    check(Overrun(QStringLiteral("Score1Lbl"), score, RightEdge(score1, score), score2X));
    check(Overrun(QStringLiteral("Score2Lbl"), score, RightEdge(score2, score), form.width()));
    check(Overrun(QStringLiteral("TurnLbl"), again, RightEdge(turn, again), form.width()));
    auto *credits = qobject_cast<QLabel *>(find("StaticText1"));
    check(Overrun(QStringLiteral("StaticText1"), credits->text(),
                  credits->fontMetrics().horizontalAdvance(credits->text()), credits->width()));
    QVERIFY2(overruns.isEmpty(), qPrintable(overruns.join(QStringLiteral("; "))));
}

void TstTranslations::everyTextIsMarkedForTranslation()
{
    TBracketTranslator brackets;
    QCoreApplication::installTranslator(&brackets);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QStringList texts = WidgetTexts(&form) + AllTexts(QAccessible::queryAccessibleInterface(&form));
    auto *menu = form.findChild<QMenu *>(QStringLiteral("OptionsMenu"));
    QVERIFY(menu);
    texts += MenuTexts(menu);
    // The best results, then Keep on and off again for its question.
    const auto bracketed = [](const char *context, const char *text) {
        return QCoreApplication::translate(context, text);
    };
    QAction *best = ActionNamed(menu, bracketed("TOptionsMenu", "Best results\u2026"));
    QAction *keep =
        ActionNamed(menu, bracketed("TOptionsMenu", "Keep my settings and best results"));
    QVERIFY(best && keep);
    best->trigger();
    keep->trigger();
    best->trigger();
    keep->trigger();
    QCoreApplication::processEvents();
    int dialogs = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog *>(window) && window->isVisible()) {
            texts += WidgetTexts(window);
            ++dialogs;
        }
    QCOMPARE(dialogs, 3);
    QCoreApplication::removeTranslator(&brackets);
    QStringList unmarked;
    for (const QString &text : std::as_const(texts))
        if (!UnmarkedLetters(text).isEmpty())
            unmarked << text;
    QVERIFY2(unmarked.isEmpty(),
             qPrintable(QStringLiteral("not marked for translation: ") + unmarked.join(u'|')));
}

int main(int argc, char *argv[])
{
    // The kept file that Keep writes goes into a folder of the test's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    Platform::SetUpFonts();
    QApplication application(argc, argv);
    TForm1Accessible::Install();
    TstTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
