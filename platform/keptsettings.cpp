// SPDX-License-Identifier: MIT
#include "platform/keptsettings.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QThread>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {
// A whole file of every best result there can be is under 8 KiB; anything far larger is not
// ours, and is not read into memory.
constexpr qint64 MaxFileSize = 64 * 1024;
// Another copy of the game holds the lock for the few milliseconds of one write; one that holds
// it longer is stopped or stuck, and the window must not wait on it.
constexpr std::chrono::milliseconds LockWait{1000};
// A partial copy this old was left by a writer that died: no write takes a minute.
constexpr int StaleCopySeconds = 60;

const QString GeneralSection = QStringLiteral("General");

QByteArray Native(const QString &path)
{
    return QFile::encodeName(path);
}

QString Because(const char *what, int error)
{
    return QStringLiteral("%1 (%2)").arg(QLatin1String(what), qt_error_string(error));
}

// The names QSettings writes without escapes: our keys are all of this form.
bool IsPlainName(const QString &name, bool key)
{
    static const QRegularExpression section(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    static const QRegularExpression path(
        QStringLiteral("^[A-Za-z0-9_.-]+([\\\\/][A-Za-z0-9_.-]+)*$"));
    return (key ? path : section).match(name).hasMatch();
}

bool HasControl(const QString &text)
{
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

// A value as QSettings reads it back: quoted where its characters would mean something else.
QString WrittenValue(QString value)
{
    if (value.startsWith(u'@'))
        value.prepend(u'@');
    static const QRegularExpression special(QStringLiteral("[,;=\"\\\\]|^\\s|\\s$"));
    if (!special.match(value).hasMatch())
        return value;
    value.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    value.replace(QStringLiteral("\""), QStringLiteral("\\\""));
    return u'"' + value + u'"';
}

std::optional<QString> ReadValue(const QString &text)
{
    QString value;
    if (!text.startsWith(u'"')) {
        value = text;
    } else {
        if (text.size() < 2 || !text.endsWith(u'"'))
            return std::nullopt;
        const QString inner = text.mid(1, text.size() - 2);
        for (qsizetype i = 0; i < inner.size(); ++i) {
            if (inner[i] == u'"')
                return std::nullopt;
            if (inner[i] == u'\\' && ++i == inner.size())
                return std::nullopt;
            value.append(inner[i]);
        }
    }
    if (value.startsWith(QStringLiteral("@@")))
        value.remove(0, 1);
    return value;
}

// The file's keys as QSettings names them ("Sets", "Best/Pairs-ValuesOnly-7/Date"), or nothing
// for bytes that are not such a file.
std::optional<QVariantMap> Parse(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    QVariantMap values;
    QString prefix;
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            const QString section = line.mid(1, line.size() - 2);
            if (!line.endsWith(u']') || !IsPlainName(section, false))
                return std::nullopt;
            prefix = section == GeneralSection ? QString() : section + u'/';
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        const QString key = line.left(equals).trimmed();
        const std::optional<QString> value =
            equals < 0 ? std::nullopt : ReadValue(line.mid(equals + 1).trimmed());
        if (!value || !IsPlainName(key, true) || HasControl(*value))
            return std::nullopt;
        values.insert(prefix + QString(key).replace(u'\\', u'/'), *value);
    }
    return values;
}

std::optional<QByteArray> Serialized(const QVariantMap &values)
{
    // Sections in the order QSettings writes them: General first.
    QMap<QString, QStringList> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // A key without a value is left out: that is how a write removes one.
        if (!it.value().isValid())
            continue;
        const QString value = it.value().toString();
        if (!IsPlainName(it.key(), true) || HasControl(value))
            return std::nullopt;
        const qsizetype slash = it.key().indexOf(u'/');
        const QString section = slash < 0 ? GeneralSection : it.key().left(slash);
        const QString key = it.key().mid(slash + 1).replace(u'/', u'\\');
        sections[section].append(key + u'=' + WrittenValue(value));
    }
    QString text;
    const auto add = [&text](const QString &section, const QStringList &lines) {
        if (!text.isEmpty())
            text += u'\n';
        text += u'[' + section + QStringLiteral("]\n") + lines.join(u'\n') + u'\n';
    };
    if (sections.contains(GeneralSection))
        add(GeneralSection, sections.take(GeneralSection));
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
        add(it.key(), it.value());
    return text.toUtf8();
}

// Reads with a bound: a FIFO, a device or a huge file is refused before it can block or fill the
// memory.
TKeptFile ReadFile(const QString &path)
{
    TKeptFile file;
    const int fd = ::open(Native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return file;
        file.Status = TKeptRead::Unreadable;
        file.Error = Because("cannot be read", errno);
        return file;
    }
    file.Status = TKeptRead::Unreadable;
    struct stat status
    {
    };
    QByteArray bytes;
    if (::fstat(fd, &status) != 0) {
        file.Error = Because("cannot be read", errno);
    } else if (S_ISDIR(status.st_mode)) {
        file.Error = QStringLiteral("is a folder, not a file");
    } else if (!S_ISREG(status.st_mode)) {
        file.Error = QStringLiteral("is not a plain file");
    } else if (status.st_size > MaxFileSize) {
        file.Error = QStringLiteral("is larger than %1 KiB, far more than settings take")
                         .arg(MaxFileSize / 1024);
    } else {
        bytes.resize(MaxFileSize + 1);
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                file.Error = Because("cannot be read", errno);
                break;
            }
            if (n == 0)
                break;
            got += n;
        }
        bytes.truncate(got);
        // It may have grown since fstat.
        if (got > MaxFileSize)
            file.Error = QStringLiteral("is larger than %1 KiB, far more than settings take")
                             .arg(MaxFileSize / 1024);
    }
    ::close(fd);
    if (!file.Error.isEmpty())
        return file;
    if (std::optional<QVariantMap> values = Parse(bytes)) {
        file.Status = TKeptRead::Read;
        file.Values = std::move(*values);
    } else {
        file.Error = QStringLiteral("is not a settings file");
    }
    return file;
}

// An advisory lock on the kept folder itself, so that no lock file can be left behind: the
// kernel drops it when its holder dies.
class FolderLock
{
public:
    FolderLock() = default;
    ~FolderLock()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    bool Take(const QString &folder, QString &error)
    {
        const auto deadline = std::chrono::steady_clock::now() + LockWait;
        while (true) {
            FFd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (FFd < 0) {
                error = Because("cannot be written: its folder cannot be opened", errno);
                return false;
            }
            while (::flock(FFd, LOCK_EX | LOCK_NB) != 0) {
                if (errno != EWOULDBLOCK && errno != EINTR)
                    // A file system without such locks still gets atomic writes.
                    return true;
                if (std::chrono::steady_clock::now() >= deadline) {
                    error = QStringLiteral("cannot be written: another copy of the game has "
                                           "been writing it for over a second");
                    return false;
                }
                // Often: the holder's next write may follow its last within milliseconds.
                QThread::msleep(1);
            }
            // The folder may have been removed, and made anew, while this waited for the lock.
            struct stat locked
            {
            }, now{};
            if (::fstat(FFd, &locked) == 0 && ::stat(Native(folder).constData(), &now) == 0 &&
                locked.st_dev == now.st_dev && locked.st_ino == now.st_ino)
                return true;
            ::close(FFd);
            FFd = -1;
        }
    }
    int Fd() const { return FFd; }

private:
    int FFd = -1;
};

// Partial copies of the file that a killed writer left (mkstemp's and QSaveFile's names).
void RemoveStaleCopies(const QString &path)
{
    const QFileInfo file(path);
    static const QRegularExpression copy(QStringLiteral("^[A-Za-z0-9]{6}$"));
    const QDateTime stale = QDateTime::currentDateTime().addSecs(-StaleCopySeconds);
    const QFileInfoList entries =
        file.dir().entryInfoList({file.fileName() + QStringLiteral(".??????")},
                                 QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries)
        if (copy.match(entry.suffix()).hasMatch() && entry.lastModified() < stale)
            QFile::remove(entry.filePath());
}

bool WriteAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// A whole new file beside the old one, put in its place only once it is written and on disk.
bool Replace(const QString &path, const QByteArray &bytes, int folderFd, QString &error)
{
    QByteArray name = Native(path) + ".XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        error = Because("cannot be written", errno);
        return false;
    }
    struct stat old
    {
    };
    if (::stat(Native(path).constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);
    else
        ::fchmod(fd, 0644);
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int failure = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        failure = errno;
    }
    if (written && ::rename(name.constData(), Native(path).constData()) != 0) {
        written = false;
        failure = errno;
    }
    if (!written) {
        ::unlink(name.constData());
        error = Because("cannot be written", failure);
        return false;
    }
    if (folderFd >= 0)
        ::fsync(folderFd);
    return true;
}
} // namespace

QString KeptSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/settings.conf");
}

TKeptRead ReadKeptSettings(QVariantMap &values, QString &error)
{
    // A write replaces the file in one step, so a read needs no lock.
    TKeptFile file = ReadFile(KeptSettingsPath());
    values = std::move(file.Values);
    if (file.Status == TKeptRead::Unreadable)
        error = file.Error;
    return file.Status;
}

bool UpdateKeptSettings(
    const std::function<std::optional<QVariantMap>(const TKeptFile &now)> &change, QString &error)
{
    const QString path = KeptSettingsPath();
    const QString folder = QFileInfo(path).path();
    // No folder, no file: a change that wants nothing makes nothing, not even the folder.
    std::optional<QVariantMap> wanted;
    const bool hadFolder = QFileInfo(folder).isDir();
    if (!hadFolder) {
        wanted = change(TKeptFile{});
        if (!wanted)
            return true;
        if (!QDir().mkpath(folder)) {
            error = QStringLiteral("cannot be written: its folder cannot be made");
            return false;
        }
    }
    FolderLock lock;
    if (!lock.Take(folder, error))
        return false;
    RemoveStaleCopies(path);
    const TKeptFile now = ReadFile(path);
    if (hadFolder || now.Status != TKeptRead::Missing)
        wanted = change(now);
    if (!wanted)
        return true;
    const std::optional<QByteArray> bytes = Serialized(*wanted);
    if (!bytes) {
        error = QStringLiteral("cannot be written: a key or value is not of a settings file");
        return false;
    }
    return Replace(path, *bytes, lock.Fd(), error);
}

bool WriteKeptSettings(const QVariantMap &values, bool replace, QString &error)
{
    QString refused;
    const bool written = UpdateKeptSettings(
        [&](const TKeptFile &now) -> std::optional<QVariantMap> {
            if (replace)
                return values;
            if (now.Status == TKeptRead::Unreadable) {
                refused = now.Error;
                return std::nullopt;
            }
            QVariantMap merged = now.Values;
            merged.insert(values);
            return merged;
        },
        error);
    if (!refused.isEmpty())
        error = refused;
    return written && refused.isEmpty();
}

bool RemoveKeptSettings()
{
    const QString path = KeptSettingsPath();
    const QString folder = QFileInfo(path).path();
    FolderLock lock;
    QString error;
    if (QFileInfo(folder).isDir() && lock.Take(folder, error))
        RemoveStaleCopies(path);
    if (::unlink(Native(path).constData()) != 0 && errno != ENOENT && errno != ENOTDIR)
        return false;
    ::rmdir(Native(folder).constData());
    return true;
}
} // namespace Platform
