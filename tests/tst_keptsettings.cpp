// SPDX-License-Identifier: MIT
// The kept file without a window: what a read and a write do with every kind of thing that can
// lie in its place, that a write decides from the file as it is now, and that a failed write
// leaves the old file whole.
#include "platform/keptsettings.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utime.h>

namespace {
// Ends the program with a message when a call under test is still blocked after some seconds:
// a freeze would otherwise last until the test's own time-out, and say nothing.
class Watchdog
{
public:
    Watchdog(const char *what, int seconds)
        : FThread([this, what, seconds] {
              std::unique_lock<std::mutex> lock(FMutex);
              if (!FDone.wait_for(lock, std::chrono::seconds(seconds), [this] { return FOver; })) {
                  std::fprintf(stderr, "FAIL: %s still blocked after %d s\n", what, seconds);
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          })
    {}
    ~Watchdog()
    {
        {
            const std::lock_guard<std::mutex> lock(FMutex);
            FOver = true;
        }
        FDone.notify_one();
        FThread.join();
    }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    std::mutex FMutex;
    std::condition_variable FDone;
    bool FOver = false;
    std::thread FThread;
};

// A whole file as a player's game keeps it.
const QByteArray Kept = "[General]\nVersion=1\nPlayers=1\nCardsPerSet=2\nMatchType=ValuesAndSuits\n"
                        "Sets=10\nBack=STD1\nView=Normal\n\n[Best]\n"
                        "Pairs-ValuesAndSuits-10\\Guesses=14\nPairs-ValuesAndSuits-10\\Date=2026-"
                        "12-24\n";

bool WriteFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The QSettings-form value of a key in bytes of a file, read the way today's game reads it.
QVariant QSettingsValue(const QString &path, const QString &key)
{
    return QSettings(path, QSettings::IniFormat).value(key);
}

// Keeps the file's modification time and size the same while its bytes change, as a file
// system of whole-second times shows two writes in one second.
bool ReplaceUnseen(const QString &path, const QByteArray &content)
{
    struct stat before
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &before) != 0 ||
        before.st_size != content.size() || !WriteFile(path, content))
        return false;
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}
} // namespace

class TstKeptSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void todaysGameReadsWhatIsWrittenAndTheOtherWayRound();
    void eachWriteStartsFromTheFileAsItIsNow();
    void aKeyGivenNoValueIsRemoved();
    void aWriteThatFailsLeavesTheOldFileWhole_data();
    void aWriteThatFailsLeavesTheOldFileWhole();
    void nothingInThePlaceOfTheFilesHoldsUpAReadOrAWrite_data();
    void nothingInThePlaceOfTheFilesHoldsUpAReadOrAWrite();
    void stalePartialCopiesAreRemoved();
    void aFolderThatCannotBeMadeIsSaidOfTheFile();
    void anUpdateThatWantsNothingMakesNothing();
    void programsUpdatingAtOnceKeepEachOthersKeys();
    void aLiveHolderIsWaitedForBrieflyAndADeadOneNotAtAll();

private:
    QString Path() const { return Platform::KeptSettingsPath(); }
    QString Folder() const { return QFileInfo(Path()).path(); }

    std::optional<QTemporaryDir> FHome;
};

void TstKeptSettings::init()
{
    FHome.emplace();
    QVERIFY(FHome->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(FHome->path()));
    // Any warning of Qt's (an empty key, a lock) is one more line than the game's one warning.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
}

void TstKeptSettings::todaysGameReadsWhatIsWrittenAndTheOtherWayRound()
{
    const QVariantMap values{
        {QStringLiteral("Version"), 1},
        {QStringLiteral("Back"), QStringLiteral("FISHES1")},
        {QStringLiteral("Best/Pairs-ValuesOnly-7/Guesses"), 9},
        {QStringLiteral("Best/Pairs-ValuesOnly-7/Date"), QStringLiteral("2026-12-24")}};
    QString error;
    QVERIFY2(Platform::WriteKeptSettings(values, true, error), qPrintable(error));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        QCOMPARE(QSettingsValue(Path(), it.key()).toString(), it.value().toString());

    QVERIFY(WriteFile(Path(), Kept));
    QVariantMap read;
    QCOMPARE(Platform::ReadKeptSettings(read, error), Platform::TKeptRead::Read);
    QCOMPARE(read.value(QStringLiteral("Best/Pairs-ValuesAndSuits-10/Guesses")).toString(),
             QStringLiteral("14"));
    QCOMPARE(read.value(QStringLiteral("MatchType")).toString(), QStringLiteral("ValuesAndSuits"));
    QCOMPARE(read.size(), 9);
}

void TstKeptSettings::eachWriteStartsFromTheFileAsItIsNow()
{
    QString error;
    QVERIFY(QDir().mkpath(Folder()));
    QVERIFY2(Platform::WriteKeptSettings(
                 {{QStringLiteral("Back"), QStringLiteral("STD1")}, {QStringLiteral("Sets"), 10}},
                 true, error),
             qPrintable(error));
    // Another program keeps 12 sets in the same second, in a file of the same size.
    QByteArray other = ReadFile(Path());
    QVERIFY(other.contains("Sets=10"));
    other.replace("Sets=10", "Sets=12");
    QVERIFY(ReplaceUnseen(Path(), other));

    QVariantMap values;
    QCOMPARE(Platform::ReadKeptSettings(values, error), Platform::TKeptRead::Read);
    QCOMPARE(values.value(QStringLiteral("Sets")).toString(), QStringLiteral("12"));
    QVERIFY2(Platform::WriteKeptSettings({{QStringLiteral("Back"), QStringLiteral("ROBOT")}}, false,
                                         error),
             qPrintable(error));
    const QByteArray now = ReadFile(Path());
    QVERIFY2(now.contains("Sets=12") && now.contains("Back=ROBOT"), now.constData());
}

void TstKeptSettings::aKeyGivenNoValueIsRemoved()
{
    QString error;
    QVERIFY(QDir().mkpath(Folder()));
    QVERIFY2(Platform::WriteKeptSettings({{QStringLiteral("Back"), QStringLiteral("STD1")},
                                          {QStringLiteral("TableSize"), QStringLiteral("Fit")}},
                                         true, error),
             qPrintable(error));
    QVERIFY2(Platform::WriteKeptSettings({{QStringLiteral("TableSize"), QVariant()}}, false, error),
             qPrintable(error));
    const QByteArray now = ReadFile(Path());
    QVERIFY2(now.contains("Back=STD1") && !now.contains("TableSize"), now.constData());
}

void TstKeptSettings::aWriteThatFailsLeavesTheOldFileWhole_data()
{
    // What the small file system has left once it is filled: bytes of room, and whether one more
    // file may be made.
    QTest::addColumn<int>("room");
    QTest::addColumn<bool>("newFile");
    QTest::newRow("no room") << 0 << true;
    QTest::newRow("a few bytes of room") << 100 << true;
    QTest::newRow("room but no file more") << 4096 << false;
}

void TstKeptSettings::aWriteThatFailsLeavesTheOldFileWhole()
{
    QFETCH(int, room);
    QFETCH(bool, newFile);
    // A small file system of the test's own, in a mount namespace of its own.
    if (::geteuid() != 0)
        QSKIP("mounting a small file system needs the superuser");
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        QSKIP(qPrintable(QStringLiteral("no mount namespace: %1").arg(qt_error_string(errno))));
    QVERIFY(QDir().mkpath(Folder()));
    // Three files: the kept one, the filler, and one more when one more is wanted.
    const QByteArray options = "size=64k,nr_inodes=" + QByteArray::number(newFile ? 4 : 3);
    QVERIFY2(::mount("tmpfs", QFile::encodeName(Folder()).constData(), "tmpfs", 0,
                     options.constData()) == 0,
             qPrintable(qt_error_string(errno)));
    const auto unmount =
        qScopeGuard([this] { ::umount2(QFile::encodeName(Folder()).constData(), MNT_DETACH); });
    QVERIFY(WriteFile(Path(), Kept));
    {
        QFile filler(Folder() + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        QVERIFY(::truncate(QFile::encodeName(filler.fileName()).constData(),
                           std::max<qint64>(0, filler.size() - room)) == 0);
    }
    // Larger than the room left.
    QVariantMap values{{QStringLiteral("Back"), QStringLiteral("ROBOT")}};
    for (int i = 1; i <= 60; ++i)
        values.insert(QStringLiteral("Best/Pairs-ValuesOnly-%1/Date").arg(i),
                      QStringLiteral("2026-12-24"));
    QString error;
    const bool written = Platform::WriteKeptSettings(values, false, error);
    QCOMPARE(ReadFile(Path()), Kept);
    QVERIFY(!written);
    QVERIFY2(error.startsWith(QStringLiteral("cannot be written")), qPrintable(error));
    QCOMPARE(QDir(Folder()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("filler"), QStringLiteral("settings.conf")}));
}

void TstKeptSettings::nothingInThePlaceOfTheFilesHoldsUpAReadOrAWrite_data()
{
    // What is made in the kept folder, by name; and whether a read then finds a usable file.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("made");
    QTest::addColumn<bool>("usable");
    QTest::newRow("a FIFO as the file")
        << QStringLiteral("settings.conf") << QByteArray("fifo") << false;
    QTest::newRow("a folder as the file")
        << QStringLiteral("settings.conf") << QByteArray("folder") << false;
    QTest::newRow("a symbolic link loop as the file")
        << QStringLiteral("settings.conf") << QByteArray("loop") << false;
    QTest::newRow("a 1 GB sparse file")
        << QStringLiteral("settings.conf") << QByteArray("huge") << false;
    QTest::newRow("random bytes") << QStringLiteral("settings.conf") << QByteArray("random")
                                  << false;
    QTest::newRow("a folder as the lock file")
        << QStringLiteral("settings.conf.lock") << QByteArray("folder") << true;
    QTest::newRow("a FIFO as the lock file")
        << QStringLiteral("settings.conf.lock") << QByteArray("fifo") << true;
    QTest::newRow("an empty lock file, as a kill while locking leaves it")
        << QStringLiteral("settings.conf.lock") << QByteArray("") << true;
    QTest::newRow("a lock file of garbage")
        << QStringLiteral("settings.conf.lock") << QByteArray("\x01\x02garbage\xff") << true;
    QTest::newRow("a lock file of another host")
        << QStringLiteral("settings.conf.lock") << QByteArray("1\nmatchora\nelsewhere\n") << true;
}

void TstKeptSettings::nothingInThePlaceOfTheFilesHoldsUpAReadOrAWrite()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, made);
    QFETCH(bool, usable);
    QVERIFY(QDir().mkpath(Folder()));
    const QString place = Folder() + u'/' + name;
    if (name != QStringLiteral("settings.conf"))
        QVERIFY(WriteFile(Path(), Kept));
    const QByteArray where = QFile::encodeName(place);
    if (made == "fifo") {
        QVERIFY(::mkfifo(where.constData(), 0600) == 0);
    } else if (made == "folder") {
        QVERIFY(QDir().mkdir(place));
    } else if (made == "loop") {
        QVERIFY(::symlink(where.constData(), where.constData()) == 0);
    } else if (made == "huge") {
        QVERIFY(WriteFile(place, Kept) && ::truncate(where.constData(), 1LL << 30) == 0);
    } else if (made == "random") {
        QByteArray bytes(3000, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 7919 + i / 13 * 104729) % 251);
        QVERIFY(WriteFile(place, bytes));
    } else {
        QVERIFY(WriteFile(place, made));
    }

    const Watchdog watchdog("a read or write of the kept file", 10);
    QElapsedTimer took;
    took.start();
    QVariantMap values;
    QString error;
    const Platform::TKeptRead read = Platform::ReadKeptSettings(values, error);
    QCOMPARE(read, usable ? Platform::TKeptRead::Read : Platform::TKeptRead::Unreadable);
    // The game's warning goes on with the error: "The kept settings file F <error>".
    if (!usable)
        QVERIFY2(QRegularExpression(QStringLiteral("^(cannot|is|has) ")).match(error).hasMatch(),
                 qPrintable(error));
    // A plain write leaves what it cannot use alone; a lock left behind holds nothing up.
    QCOMPARE(Platform::WriteKeptSettings({{QStringLiteral("Back"), QStringLiteral("ROBOT")}}, false,
                                         error),
             usable);
    QVERIFY2(took.elapsed() < 2000, qPrintable(QStringLiteral("took %1 ms").arg(took.elapsed())));
    if (usable)
        QVERIFY(ReadFile(Path()).contains("Back=ROBOT"));
}

void TstKeptSettings::stalePartialCopiesAreRemoved()
{
    QVERIFY(QDir().mkpath(Folder()));
    // A copy that a kill cut short an hour ago, one of today, and a file of the player's.
    const QString old = Path() + QStringLiteral(".Ab12Cd");
    const QString fresh = Path() + QStringLiteral(".Xy34Zw");
    const QString players = Path() + QStringLiteral(".bak");
    for (const QString &file : {old, fresh, players})
        QVERIFY(WriteFile(file, "[General]\nVer"));
    const struct timespec anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(old).constData(), anHourAgo, 0) == 0);
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(players).constData(), anHourAgo, 0) == 0);
    QString error;
    QVERIFY2(Platform::WriteKeptSettings({{QStringLiteral("Back"), QStringLiteral("ROBOT")}}, true,
                                         error),
             qPrintable(error));
    QVERIFY(!QFileInfo::exists(old));
    // Another writer's copy may be on its way; the player's file is not ours.
    QVERIFY(QFileInfo::exists(fresh));
    QVERIFY(QFileInfo::exists(players));
}

void TstKeptSettings::aFolderThatCannotBeMadeIsSaidOfTheFile()
{
    const QString file = FHome->filePath(QStringLiteral("file"));
    QVERIFY(WriteFile(file, "x"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(file));
    QString error;
    QVERIFY(!Platform::WriteKeptSettings({{QStringLiteral("Back"), QStringLiteral("ROBOT")}}, true,
                                         error));
    // "The settings cannot be kept in F: it <error>; the game plays on"
    QVERIFY2(error.startsWith(QStringLiteral("cannot be written")), qPrintable(error));
}

void TstKeptSettings::anUpdateThatWantsNothingMakesNothing()
{
    int calls = 0;
    QString error;
    QVERIFY(Platform::UpdateKeptSettings(
        [&calls](const Platform::TKeptFile &now) -> std::optional<QVariantMap> {
            ++calls;
            if (now.Status != Platform::TKeptRead::Missing)
                qCritical("found a file where there is none");
            return std::nullopt;
        },
        error));
    QCOMPARE(calls, 1);
    QVERIFY(!QFileInfo::exists(Folder()));
}

void TstKeptSettings::programsUpdatingAtOnceKeepEachOthersKeys()
{
    // Each program adds keys of its own, one update at a time, deciding from what it reads; as a
    // game does, it does other work between two writes.
    constexpr int Programs = 4, Keys = 40;
    pid_t children[Programs];
    for (int program = 0; program < Programs; ++program) {
        children[program] = ::fork();
        QVERIFY(children[program] >= 0);
        if (children[program] != 0)
            continue;
        QString error;
        for (int key = 0; key < Keys; ++key, ::usleep(500))
            if (!Platform::UpdateKeptSettings(
                    [&](const Platform::TKeptFile &now) -> std::optional<QVariantMap> {
                        QVariantMap values = now.Values;
                        values.insert(QStringLiteral("P%1/K%2").arg(program).arg(key), key);
                        return values;
                    },
                    error)) {
                std::fprintf(stderr, "program %d, key %d: %s\n", program, key, qPrintable(error));
                std::_Exit(1);
            }
        std::_Exit(0);
    }
    for (const pid_t child : children) {
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    QVariantMap values;
    QString error;
    QCOMPARE(Platform::ReadKeptSettings(values, error), Platform::TKeptRead::Read);
    QCOMPARE(values.size(), Programs * Keys);
    QCOMPARE(QDir(Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("settings.conf")});
}

void TstKeptSettings::aLiveHolderIsWaitedForBrieflyAndADeadOneNotAtAll()
{
    QVERIFY(QDir().mkpath(Folder()));
    QVERIFY(WriteFile(Path(), Kept));
    int held[2];
    QVERIFY(::pipe(held) == 0);
    const pid_t holder = ::fork();
    QVERIFY(holder >= 0);
    if (holder == 0) {
        // A copy of the game stopped in the middle of a write.
        QString error;
        Platform::UpdateKeptSettings(
            [&held](const Platform::TKeptFile &) -> std::optional<QVariantMap> {
                (void)!::write(held[1], "h", 1);
                ::pause();
                return std::nullopt;
            },
            error);
        std::_Exit(0);
    }
    const auto end = qScopeGuard([holder] {
        ::kill(holder, SIGKILL);
        ::waitpid(holder, nullptr, 0);
    });
    char got = 0;
    QCOMPARE(::read(held[0], &got, 1), ssize_t(1));
    ::close(held[0]);
    ::close(held[1]);
    QElapsedTimer took;
    took.start();
    QString error;
    QVERIFY(!Platform::WriteKeptSettings({{QStringLiteral("Back"), QStringLiteral("ROBOT")}}, false,
                                         error));
    QVERIFY2(took.elapsed() >= 900 && took.elapsed() < 2000,
             qPrintable(QStringLiteral("gave up after %1 ms").arg(took.elapsed())));
    QVERIFY2(error.startsWith(QStringLiteral("cannot be written")), qPrintable(error));
    QCOMPARE(ReadFile(Path()), Kept);

    ::kill(holder, SIGKILL);
    QTRY_VERIFY(::kill(holder, 0) != 0 || ::waitpid(holder, nullptr, WNOHANG) == holder);
    took.restart();
    QVERIFY2(Platform::WriteKeptSettings({{QStringLiteral("Back"), QStringLiteral("ROBOT")}}, false,
                                         error),
             qPrintable(error));
    QVERIFY2(took.elapsed() < 500, qPrintable(QStringLiteral("took %1 ms").arg(took.elapsed())));
}

QTEST_GUILESS_MAIN(TstKeptSettings)

#include "tst_keptsettings.moc"
