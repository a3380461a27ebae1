// SPDX-License-Identifier: MIT
// The options menu's results and storage on the offscreen platform: best results, what the
// game-over message says, the real pause's length at each view length, and two programs
// writing the kept file at once.
#include "game/optionsmenu.h"
#include "platform/keptsettings.h"
#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>

Q_DECLARE_METATYPE(TDecks)

namespace {
// Every file and folder below a folder, as paths relative to it.
QStringList Everything(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir(folder).relativeFilePath(it.next()));
    return found;
}

// The end of a one-player game of pairs, values and suits, offered to a window's kept options:
// true when it was a new best.
bool PairsGameOver(TForm1 &form, int sets, int guesses)
{
    TGameSettings settings;
    settings.Sets = sets;
    return form.Kept().OfferResult(settings, guesses);
}

// A second program for the writing race: keeps settings and writes them over and over, with
// one best result of its own.
int RunWriter(int argc, char *argv[])
{
    QApplication application(argc, argv);
    TForm1 form;
    form.show();
    auto *options = form.findChild<TOptionsMenu *>();
    // The other program may have turned it on already.
    if (!form.Kept().Options().Keep)
        FindAction(options->Menu(), QStringLiteral("Keep my settings and best results"))->trigger();
    const int sets = QString::fromLocal8Bit(argv[2]).toInt();
    const bool newBest = PairsGameOver(form, sets, sets + 1);
    const QStringList backs = {QStringLiteral("Robot"), QStringLiteral("Shell"),
                               QStringLiteral("Hand")};
    for (int i = 0; i < 150; ++i)
        FindAction(options->Menu(), backs[i % backs.size()])->trigger();
    // Told to, one more write once the other program has finished: this program's last write
    // then comes after the other's best result.
    if (argc == 4) {
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(QString::fromLocal8Bit(argv[3])) && waited.elapsed() < 20000)
            QThread::msleep(10);
        FindAction(options->Menu(), QStringLiteral("Castle"))->trigger();
    }
    return newBest ? 0 : 1;
}
} // namespace

class TstOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void untouchedOptionsKeepTodaysMessageAndWriteNothing();
    void bestResultsAreKeptPerKindForOnePlayerOnly();
    void turningKeepOffAsksThenRemovesWhatWasKept();
    void keepPickedAgainWhileTheQuestionIsOpenAnswersIt();
    void keepTurnedOnReplacesAFileItCouldNotUse_data();
    void keepTurnedOnReplacesAFileItCouldNotUse();
    void keepTurnedOnLeavesTheBestResultsAnotherProgramKept();
    void everyKeptSettingComesBackInTheNextWindow();
    void eachChangeIsKeptAsItIsMade_data();
    void eachChangeIsKeptAsItIsMade();
    void realPauseFollowsTheViewLength_data();
    void realPauseFollowsTheViewLength();
    void menuAskedForAsACallDuringAPauseOpensAfterIt();
    void twoProgramsWritingAtOnceLeaveAWholeFile_data();
    void twoProgramsWritingAtOnceLeaveAWholeFile();
    void facesShowAtOnceAndAreKeptOnlyWithKeep_data();
    void facesShowAtOnceAndAreKeptOnlyWithKeep();

private:
    // A new window in place of the current one, as the next start of the program makes it.
    void Restart();
    void Deal(int players, int sets);
    void PlayPerfectly(int misses = 0);
    bool Keep() const { return FForm->Kept().Options().Keep; }
    QAction *Action(const char *text) const
    {
        return FindAction(FOptions->Menu(), QString::fromUtf8(text));
    }

    QTemporaryDir *FHome = nullptr;
    PauseRecorder *FPauses = nullptr;
    MessageBoxAnswerer *FAnswerer = nullptr;
    std::optional<GameFixture> FGame;
    TForm1 *FForm = nullptr;
    FormDriver *FDriver = nullptr;
    TOptionsMenu *FOptions = nullptr;
};

void TstOptions::init()
{
    FHome = new QTemporaryDir;
    qputenv("XDG_CONFIG_HOME", FHome->filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", FHome->filePath(QStringLiteral("data")).toLocal8Bit());
    FPauses = new PauseRecorder;
    FAnswerer = new MessageBoxAnswerer;
    Restart();
}

void TstOptions::Restart()
{
    if (FGame)
        FGame->Restart();
    else // the recorder and the answerer are this file's own: tests end them midway
        FGame.emplace(GameSetup{.RecordPauses = false});
    FForm = FGame->Form.get();
    FDriver = &*FGame->Driver;
    FOptions = FForm->findChild<TOptionsMenu *>();
    QVERIFY(FOptions);
}

void TstOptions::cleanup()
{
    FGame.reset();
    delete std::exchange(FAnswerer, nullptr);
    delete std::exchange(FPauses, nullptr);
    delete std::exchange(FHome, nullptr);
}

void TstOptions::Deal(int players, int sets)
{
    FDriver->Deal(players, FormDriver::AsItIs, FormDriver::AsItIs, sets, 77);
}

void TstOptions::PlayPerfectly(int misses)
{
    const QList<QList<int>> sets = FDriver->Sets(false);
    for (int i = 0; i < misses; ++i)
        for (int index : {sets[0][0], sets[1][0]})
            FDriver->Release(FDriver->Card(index));
    for (const QList<int> &set : sets)
        for (int index : set)
            FDriver->Release(FDriver->Card(index));
}

void TstOptions::untouchedOptionsKeepTodaysMessageAndWriteNothing()
{
    Deal(1, 3);
    PlayPerfectly();
    Deal(2, 3);
    PlayPerfectly();
    QCOMPARE(FAnswerer->Texts,
             (QStringList{QStringLiteral("Game over\nYou found all card sets in 3 Guesses!"),
                          QStringLiteral("Game over\nWinner is Player 1")}));
    QCOMPARE(Everything(FHome->path()), QStringList());
}

void TstOptions::bestResultsAreKeptPerKindForOnePlayerOnly()
{
    Action("Keep my settings and best results")->trigger();
    Deal(1, 3);
    PlayPerfectly(1);
    PlayPerfectly();
    PlayPerfectly(2);
    // Equalling the best does not beat it.
    PlayPerfectly();
    // A kind with no result yet, but two players.
    Deal(2, 4);
    PlayPerfectly();
    const QString done = QStringLiteral("Game over\nYou found all card sets in %1 Guesses!");
    const QString best = QStringLiteral("\nA new best for 3 pairs, values and suits");
    QCOMPARE(FAnswerer->Texts,
             (QStringList{done.arg(4) + best, done.arg(3) + best, done.arg(5), done.arg(3),
                          QStringLiteral("Game over\nWinner is Player 1")}));

    QSettings stored(Platform::KeptSettingsPath(), QSettings::IniFormat);
    stored.beginGroup(QStringLiteral("Best"));
    QCOMPARE(stored.childGroups(), QStringList{QStringLiteral("Pairs-ValuesAndSuits-3")});
    QCOMPARE(stored.value(QStringLiteral("Pairs-ValuesAndSuits-3/Guesses")).toInt(), 3);
    QCOMPARE(stored.value(QStringLiteral("Pairs-ValuesAndSuits-3/Date")).toString(),
             QDate::currentDate().toString(Qt::ISODate));
    stored.endGroup();
    // The last deal's settings are the ones kept.
    QCOMPARE(stored.value(QStringLiteral("Players")).toInt(), 2);
    QCOMPARE(stored.value(QStringLiteral("Sets")).toInt(), 4);

    // The table a screen reader reads: a row for each kind, its cells in order; the second's
    // sets and guesses differ, so that a column in the wrong place shows.
    Deal(1, 4);
    PlayPerfectly(2);
    Action("Best results\u2026")->trigger();
    auto *table = FForm->findChild<QTableWidget *>(QStringLiteral("BestResultsTable"));
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Pairs"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Values and suits"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("3"));
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("3"));
    const QStringList second = {table->item(1, 0)->text(), table->item(1, 1)->text(),
                                table->item(1, 2)->text(), table->item(1, 3)->text()};
    QCOMPARE(second, (QStringList{QStringLiteral("Pairs"), QStringLiteral("Values and suits"),
                                  QStringLiteral("4"), QStringLiteral("6")}));
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Number of sets"));
    QCOMPARE(table->horizontalHeaderItem(3)->text(), QStringLiteral("Fewest guesses"));
}

void TstOptions::turningKeepOffAsksThenRemovesWhatWasKept()
{
    QAction *keep = Action("Keep my settings and best results");
    keep->trigger();
    Deal(1, 2);
    PlayPerfectly();
    const QString path = Platform::KeptSettingsPath();
    QVERIFY(QFileInfo::exists(path));
    // The question is opened, not run: answer it as it stands.
    const auto answer = [this](QMessageBox::StandardButton button) {
        auto *box = FForm->findChild<QMessageBox *>();
        QVERIFY(box && box->isVisible());
        QVERIFY2(box->text().contains(QStringLiteral("best results")), qPrintable(box->text()));
        box->button(button)->click();
        QTRY_VERIFY(!FForm->findChild<QMessageBox *>());
    };
    // Return takes the question's default, which keeps everything.
    keep->trigger();
    auto *box = FForm->findChild<QMessageBox *>();
    QVERIFY(box && box->isVisible());
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_VERIFY(!FForm->findChild<QMessageBox *>());
    QVERIFY(Keep());
    QVERIFY(QFileInfo::exists(path));
    keep->trigger();
    answer(QMessageBox::No);
    QVERIFY(Keep());
    QVERIFY(QFileInfo::exists(path));
    keep->trigger();
    answer(QMessageBox::Yes);
    QVERIFY(!Keep());
    QCOMPARE(Everything(FHome->path()), QStringList{QStringLiteral("config")});
    // Kept again, the best results start afresh.
    keep->trigger();
    PlayPerfectly(1);
    QCOMPARE(FAnswerer->Texts.last(),
             QStringLiteral("Game over\nYou found all card sets in 3 Guesses!\nA new best for 2 "
                            "pairs, values and suits"));
}

void TstOptions::keepPickedAgainWhileTheQuestionIsOpenAnswersIt()
{
    // The question is answered here, not by the answerer of game-over messages.
    delete std::exchange(FAnswerer, nullptr);
    // As from a menu opened over the question, by the window's ShowMenu action.
    QAction *keep = Action("Keep my settings and best results");
    keep->trigger();
    const QString path = Platform::KeptSettingsPath();
    const auto question = [this]() -> QMessageBox * {
        for (QMessageBox *box : FForm->findChildren<QMessageBox *>())
            if (box->isVisible())
                return box;
        return nullptr;
    };
    keep->trigger();
    QVERIFY(question());
    keep->trigger();
    QTRY_VERIFY2(!question(), "the question stayed open after Keep was picked again");
    QVERIFY(Keep());
    QVERIFY(keep->isChecked());
    QVERIFY(QFileInfo::exists(path));

    // Asked again and answered yes, keeping stops for good: no later change writes the file.
    keep->trigger();
    QVERIFY(question());
    question()->button(QMessageBox::Yes)->click();
    QTRY_VERIFY(!question());
    QVERIFY(!Keep());
    QVERIFY(!keep->isChecked());
    FDriver->Choose("PlayerGrp", 1);
    Action("Castle")->trigger();
    QVERIFY(!QFileInfo::exists(path));
}

void TstOptions::keepTurnedOnReplacesAFileItCouldNotUse_data()
{
    QTest::addColumn<QByteArray>("content");
    // Whether the file is spoiled only once the game has started, and so was never read by it.
    QTest::addColumn<bool>("afterStart");
    QTest::newRow("a section never closed, then a key with no value")
        << QByteArray("[General\nSets\n") << false;
    QTest::newRow("a key with no value, then a section never closed")
        << QByteArray("Sets\n[General\n") << false;
    QTest::newRow("keys of no version") << QByteArray("[General]\nColour=red\n") << false;
    QTest::newRow("a section never closed, written after start-up")
        << QByteArray("[General\nSets\n") << true;
}

void TstOptions::keepTurnedOnReplacesAFileItCouldNotUse()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, afterStart);
    const QString path = Platform::KeptSettingsPath();
    const auto spoil = [&path, &content] {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    };
    if (!afterStart) {
        spoil();
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("kept settings file .* defaults")));
    }
    Restart();
    QVERIFY(!Keep());
    if (afterStart)
        spoil();

    QTest::failOnWarning(QRegularExpression(QStringLiteral("cannot be kept")));
    Action("Keep my settings and best results")->trigger();
    Action("Castle")->trigger();
    QVariantMap values;
    QString error;
    QCOMPARE(Platform::ReadKeptSettings(values, error), Platform::TKeptRead::Read);
    QCOMPARE(values.value(QStringLiteral("Back")).toString(), QStringLiteral("CASTLE"));
    Restart();
    QVERIFY(Keep());
    QCOMPARE(FDriver->Table().first()->DeckType(), TDecks::Castle);
}

void TstOptions::keepTurnedOnLeavesTheBestResultsAnotherProgramKept()
{
    // Another copy of the game, started with this one, keeps a perfect 3-pair game.
    {
        TForm1 other;
        auto *options = other.findChild<TOptionsMenu *>();
        FindAction(options->Menu(), QStringLiteral("Keep my settings and best results"))->trigger();
        QVERIFY(PairsGameOver(other, 3, 3));
    }
    Action("Keep my settings and best results")->trigger();
    Deal(1, 3);
    PlayPerfectly(1);
    QCOMPARE(FAnswerer->Texts,
             QStringList{QStringLiteral("Game over\nYou found all card sets in 4 Guesses!")});
    QSettings stored(Platform::KeptSettingsPath(), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("Best/Pairs-ValuesAndSuits-3/Guesses")).toInt(), 3);
    QCOMPARE(stored.value(QStringLiteral("Sets")).toInt(), 3);
}

void TstOptions::everyKeptSettingComesBackInTheNextWindow()
{
    Action("Keep my settings and best results")->trigger();
    FDriver->Choose("PlayerGrp", 1);
    FDriver->Choose("CardsGrp", 1);
    FDriver->Choose("MatchTypeGrp", 1);
    FDriver->Sets()->setValue(7);
    Action("Castle")->trigger();
    Action("Longer")->trigger();
    Restart();
    QCOMPARE(FDriver->Control<TRadioGroup>("PlayerGrp")->ItemIndex(), 1);
    QCOMPARE(FDriver->Control<TRadioGroup>("CardsGrp")->ItemIndex(), 1);
    QCOMPARE(FDriver->Control<TRadioGroup>("MatchTypeGrp")->ItemIndex(), 1);
    const TGameState &s = FForm->GameState();
    QCOMPARE(s.PlayerCount, 2);
    QCOMPARE(s.CardsPerSet, 3);
    QCOMPARE(s.CardCount, 21);
    for (const TCard *card : FDriver->Table())
        QCOMPARE(card->DeckType(), TDecks::Castle);
    QCOMPARE(FForm->PauseMilliseconds(), 21 * 100 * 2);
    QVERIFY(Keep());
}

void TstOptions::eachChangeIsKeptAsItIsMade_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("cardsPerSet");
    QTest::addColumn<int>("matchType");
    QTest::addColumn<int>("cards");
    QTest::addColumn<TDecks>("back");
    QTest::addColumn<int>("pause");
    const TDecks first = TDecks::Standard1;
    // The row's name is the change made.
    QTest::newRow("players") << 2 << 2 << 0 << 20 << first << 2000;
    QTest::newRow("cards per set") << 1 << 3 << 0 << 30 << first << 3000;
    QTest::newRow("match type") << 1 << 2 << 1 << 20 << first << 2000;
    QTest::newRow("sets") << 1 << 2 << 0 << 14 << first << 1400;
    QTest::newRow("back") << 1 << 2 << 0 << 20 << TDecks::Castle << 2000;
    QTest::newRow("view") << 1 << 2 << 0 << 20 << first << 4000;
}

void TstOptions::eachChangeIsKeptAsItIsMade()
{
    // Each change is the last before the program ends, so no later write can cover for it.
    const QLatin1String change(QTest::currentDataTag());
    Action("Keep my settings and best results")->trigger();
    if (change == u"players")
        FDriver->Choose("PlayerGrp", 1);
    else if (change == u"cards per set")
        FDriver->Choose("CardsGrp", 1);
    else if (change == u"match type")
        FDriver->Choose("MatchTypeGrp", 1);
    else if (change == u"sets")
        FDriver->Sets()->setValue(7);
    else if (change == u"back")
        Action("Castle")->trigger();
    else
        Action("Longer")->trigger();
    Restart();
    const TGameState &s = FForm->GameState();
    QTEST(s.PlayerCount, "players");
    QTEST(s.CardsPerSet, "cardsPerSet");
    QTEST(FDriver->Control<TRadioGroup>("MatchTypeGrp")->ItemIndex(), "matchType");
    QTEST(s.CardCount, "cards");
    QTEST(FDriver->Table().first()->DeckType(), "back");
    QTEST(FForm->PauseMilliseconds(), "pause");
}

void TstOptions::facesShowAtOnceAndAreKeptOnlyWithKeep_data()
{
    QTest::addColumn<bool>("keep");
    QTest::newRow("Keep off") << false;
    QTest::newRow("Keep on") << true;
}

void TstOptions::facesShowAtOnceAndAreKeptOnlyWithKeep()
{
    QFETCH(bool, keep);
    if (keep)
        Action("Keep my settings and best results")->trigger();
    FDriver->Release(FDriver->Card(0));
    const QString up = FDriver->Card(0)->PictureName();
    Action("Large corners")->trigger();
    QCOMPARE(FDriver->Card(0)->PictureName(), QStringLiteral("large/") + up);
    for (const TCard *card : FDriver->Table().mid(1))
        QCOMPARE(card->PictureName(), QStringLiteral("STD1"));
    // A card turned after the choice shows the chosen faces too, as it is painted face up.
    QStringList painted;
    connect(FDriver->Card(1), &TCard::OnPaint, this,
            [&painted](TCard *card) { painted << card->PictureName(); });
    FDriver->Release(FDriver->Card(1));
    QVERIFY2(!painted.isEmpty() && painted.first().startsWith(QStringLiteral("large/")),
             qPrintable(painted.join(u' ')));
    Restart();
    const TFaces kept = keep ? TFaces::LargeCorners : TFaces::Standard;
    for (const TCard *card : FDriver->Table())
        QCOMPARE(card->Faces(), kept);
    QCOMPARE(FForm->Kept().Options().Faces, kept);
    if (!keep)
        QCOMPARE(Everything(FHome->path()), QStringList());
}

void TstOptions::realPauseFollowsTheViewLength_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("milliseconds");
    QTest::newRow("Normal") << "Normal" << 400;
    QTest::newRow("Longer") << "Longer" << 800;
    QTest::newRow("Longest") << "Longest" << 1600;
}

void TstOptions::realPauseFollowsTheViewLength()
{
    QFETCH(QString, view);
    QFETCH(int, milliseconds);
    delete std::exchange(FPauses, nullptr);
    FindAction(FOptions->Menu(), view)->trigger();
    Deal(1, 2);
    const QList<QList<int>> sets = FDriver->Sets(false);
    FDriver->Release(FDriver->Card(sets[0][0]));
    QElapsedTimer clock;
    clock.start();
    // The miss's pause runs inside the release.
    FDriver->Release(FDriver->Card(sets[1][0]));
    const qint64 took = clock.elapsed();
    QVERIFY2(took >= milliseconds && took < milliseconds + 300,
             qPrintable(QStringLiteral("the pause took %1 ms").arg(took)));
    QCOMPARE(FForm->PauseMilliseconds(), milliseconds);
}

void TstOptions::menuAskedForAsACallDuringAPauseOpensAfterIt()
{
    // The way the window's accessible ShowMenu arrives: a call, which the pause does not hold as
    // input.
    delete std::exchange(FPauses, nullptr);
    Deal(1, 2);
    const QList<QList<int>> sets = FDriver->Sets(false);
    FDriver->Release(FDriver->Card(sets[0][0]));
    const QObject scope;
    bool shownInPause = true;
    QTimer::singleShot(100, &scope, [this] { FForm->ShowOptionsMenu(); });
    QTimer::singleShot(250, &scope, [&] { shownInPause = FOptions->Menu()->isVisible(); });
    // The miss's 400 ms pause runs inside the release.
    FDriver->Release(FDriver->Card(sets[1][0]));
    QVERIFY2(!shownInPause, "the menu opened during the pause");
    QTRY_VERIFY2(FOptions->Menu()->isVisible(), "the menu did not open after the pause");
    FOptions->Menu()->close();
}

void TstOptions::twoProgramsWritingAtOnceLeaveAWholeFile_data()
{
    QTest::addColumn<bool>("firstWritesLast");
    QTest::newRow("as it falls") << false;
    // The first program keeps its result before the second starts and writes after the second
    // has ended, so its last write must not carry only what it knew.
    QTest::newRow("the first to keep a result writes last") << true;
}

void TstOptions::twoProgramsWritingAtOnceLeaveAWholeFile()
{
    QFETCH(bool, firstWritesLast);
    const QString go = FHome->filePath(QStringLiteral("go"));
    QProcess writers[2];
    for (int i = 0; i < 2; ++i) {
        writers[i].setProcessChannelMode(QProcess::ForwardedChannels);
        const bool waitsToWriteLast = firstWritesLast && i == 0;
        QStringList arguments{QStringLiteral("writer"), QString::number(4 + i)};
        if (waitsToWriteLast)
            arguments.append(go);
        writers[i].start(QCoreApplication::applicationFilePath(), arguments);
        if (waitsToWriteLast)
            QTRY_VERIFY_WITH_TIMEOUT(
                QSettings(Platform::KeptSettingsPath(), QSettings::IniFormat)
                    .contains(QStringLiteral("Best/Pairs-ValuesAndSuits-4/Guesses")),
                20000);
    }
    // Read the file while both write: every read finds nothing yet or a whole file.
    int reads = 0;
    while (writers[0].state() != QProcess::NotRunning ||
           writers[1].state() != QProcess::NotRunning) {
        QVariantMap values;
        QString error;
        const Platform::TKeptRead read = Platform::ReadKeptSettings(values, error);
        QVERIFY2(read != Platform::TKeptRead::Unreadable, qPrintable(error));
        if (read == Platform::TKeptRead::Read) {
            ++reads;
            QVERIFY2(values.value(QStringLiteral("Version")).toInt() == 1 &&
                         values.contains(QStringLiteral("View")),
                     qPrintable(QStringLiteral("a read found only %1")
                                    .arg(QStringList(values.keys()).join(u' '))));
        }
        writers[0].waitForFinished(1);
        writers[1].waitForFinished(1);
        if (writers[1].state() == QProcess::NotRunning && !QFileInfo::exists(go))
            QFile(go).open(QIODevice::WriteOnly);
    }
    for (QProcess &writer : writers)
        QCOMPARE(writer.exitCode(), 0);
    qInfo("%d reads of the file while it was written", reads);

    QSettings stored(Platform::KeptSettingsPath(), QSettings::IniFormat);
    stored.beginGroup(QStringLiteral("Best"));
    // Neither program's result was lost to the other's writes.
    QCOMPARE(stored.childGroups(), (QStringList{QStringLiteral("Pairs-ValuesAndSuits-4"),
                                                QStringLiteral("Pairs-ValuesAndSuits-5")}));
    stored.endGroup();
    QCOMPARE(Everything(QFileInfo(Platform::KeptSettingsPath()).path()),
             QStringList{QStringLiteral("settings.conf")});
    // A new window reads it whole, without a warning.
    TForm1 next;
    QVERIFY(next.Kept().Options().Keep);
}

int main(int argc, char *argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], "writer") == 0)
        return RunWriter(argc, argv);
    QApplication application(argc, argv);
    TstOptions test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_options.moc"
