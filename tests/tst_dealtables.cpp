// SPDX-License-Identifier: MIT
// Every seed deals one exact table. The tables of seeds 1 to 100 are pinned in
// data/dealtables.txt, so that a change to how a deal is made cannot change what it deals.
// Run with MATCHORA_WRITE_TABLES=1 to print the tables in that file's format.
#include "cards/cardpictures.h"
#include "platform/random.h"
#include "testsupport.h"

#include <QFile>
#include <QTextStream>

namespace {
struct Setting
{
    const char *Name;
    int CardsItem;
    int MatchItem;
    int Sets;
};
constexpr Setting Settings[] = {
    {"pairs", 0, 0, 20}, {"triplets", 1, 0, 13}, {"values-only", 0, 1, 20}};
constexpr int Seeds = 100;

QString TableText(const FormDriver &driver)
{
    QStringList names;
    for (const TCard *card : driver.Table())
        names.append(CardPictures::FaceName(card->Suit(), card->Value()));
    return names.join(u' ');
}
} // namespace

class TstDealTables : public QObject
{
    Q_OBJECT

private slots:
    void seedsDealThePinnedTables();
};

void TstDealTables::seedsDealThePinnedTables()
{
    QFile file(QStringLiteral(MATCHORA_TEST_DATA "/dealtables.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList pinned = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    const bool write = qEnvironmentVariableIsSet("MATCHORA_WRITE_TABLES");

    const GameFixture game;
    if (QTest::currentTestFailed())
        return;
    const FormDriver &driver = *game.Driver;
    QStringList dealt;
    for (const Setting &setting : Settings) {
        driver.Choose("CardsGrp", setting.CardsItem);
        driver.Choose("MatchTypeGrp", setting.MatchItem);
        driver.Sets()->setValue(setting.Sets);
        for (int seed = 1; seed <= Seeds; ++seed) {
            Platform::SeedRandom(seed);
            driver.NewGame();
            dealt.append(QStringLiteral("%1 %2: %3")
                             .arg(QLatin1String(setting.Name))
                             .arg(seed)
                             .arg(TableText(driver)));
        }
    }
    if (write) {
        QTextStream(stdout) << dealt.join(u'\n') << '\n';
        return;
    }
    QCOMPARE(dealt.size(), pinned.size());
    for (qsizetype i = 0; i < dealt.size(); ++i)
        QCOMPARE(dealt[i], pinned[i]);
}

QTEST_MAIN(TstDealTables)
#include "tst_dealtables.moc"
