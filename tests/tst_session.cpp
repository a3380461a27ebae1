// SPDX-License-Identifier: MIT
// A long session: thousands of finished games, each with its game-over message shown, painted
// and answered, leave the heap and the resident memory where the first few hundred left them.
#include "testsupport.h"

#include <malloc.h>
#include <QFile>
#include <QPushButton>

namespace {
// Bytes of heap in use, as glibc's allocator counts them.
qint64 HeapInUse()
{
    return static_cast<qint64>(mallinfo2().uordblks);
}

qint64 Resident()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readAll().split(' ').value(1).toLongLong() * 4096;
}
// Notes the first paint of a widget after it is made.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }
    bool Painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            Painted = true;
        return false;
    }
};
} // namespace

class TstSession : public QObject
{
    Q_OBJECT
private slots:
    void memoryStaysFlatOverThousandsOfGames();
};

void TstSession::memoryStaysFlatOverThousandsOfGames()
{
    // Qt's caches and the allocator's free lists settle in the first games. SESSION_GAMES sets a
    // longer session by hand.
    constexpr int Warmup = 300;
    const int games = qEnvironmentVariableIntValue("SESSION_GAMES") > 0
                          ? qEnvironmentVariableIntValue("SESSION_GAMES")
                          : 2000;
    // What a game leaves behind, at most, once settled: a kilobyte a game would show as
    // megabytes here.
    constexpr qint64 HeapBound = 256 * 1024;
    constexpr qint64 ResidentBound = 1024 * 1024;

    const PauseRecorder pauses;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const FormDriver driver(form);
    driver.Sets()->setValue(1);
    // Each message is answered with Return once its button has been painted, as a player sees
    // it before answering.
    int answered = 0;
    QTimer answerer;
    answerer.setInterval(1);
    QObject::connect(&answerer, &QTimer::timeout, &form, [&answered] {
        QMessageBox *box = OpenMessageBox();
        if (!box)
            return;
        PaintWatch watch(box->button(QMessageBox::Ok));
        if (!QTest::qWaitFor([&watch] { return watch.Painted; }, 5000))
            qFatal("the message's button was never painted");
        QTest::keyClick(box, Qt::Key_Return);
        ++answered;
    });
    answerer.start();

    qint64 heapAfterWarmup = 0;
    qint64 residentAfterWarmup = 0;
    for (int game = 1; game <= Warmup + games; ++game) {
        const QList<int> set = driver.Sets(false).constFirst();
        const int deals = form.Deals();
        for (const int index : set)
            driver.Release(driver.Card(index));
        QCOMPARE(form.Deals(), deals + 1);
        QCOMPARE(answered, game);
        if (game == Warmup) {
            malloc_trim(0);
            heapAfterWarmup = HeapInUse();
            residentAfterWarmup = Resident();
        }
    }
    malloc_trim(0);
    const qint64 heapGrowth = HeapInUse() - heapAfterWarmup;
    const qint64 residentGrowth = Resident() - residentAfterWarmup;
    qInfo("after %d games more: heap %+lld bytes (%.1f a game), resident %+lld bytes", games,
          heapGrowth, double(heapGrowth) / games, residentGrowth);
    QVERIFY2(
        heapGrowth <= HeapBound,
        qPrintable(
            QStringLiteral("the heap grew by %1 bytes over %2 games").arg(heapGrowth).arg(games)));
    QVERIFY2(residentGrowth <= ResidentBound,
             qPrintable(QStringLiteral("the resident memory grew by %1 bytes over %2 games")
                            .arg(residentGrowth)
                            .arg(games)));
}

QTEST_MAIN(TstSession)
#include "tst_session.moc"
