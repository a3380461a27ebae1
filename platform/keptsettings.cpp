// SPDX-License-Identifier: MIT
#include "platform/keptsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace Platform {
namespace {
QString StatusText(QSettings::Status status)
{
    switch (status) {
    case QSettings::NoError:
        return {};
    case QSettings::AccessError:
        return QStringLiteral("cannot be read or written");
    case QSettings::FormatError:
        return QStringLiteral("is not a settings file");
    }
    return {};
}

QSettings::Status Write(const QString &path, const QVariantMap &values, bool replace)
{
    QSettings settings(path, QSettings::IniFormat);
    if (replace)
        settings.clear();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
    settings.sync();
    return settings.status();
}
} // namespace

QString KeptSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/settings.conf");
}

TKeptRead ReadKeptSettings(QVariantMap &values, QString &error)
{
    values.clear();
    const QFileInfo file(KeptSettingsPath());
    if (!file.exists())
        return TKeptRead::Missing;
    if (!file.isFile() || !file.isReadable()) {
        error = QStringLiteral("cannot be read");
        return TKeptRead::Unreadable;
    }
    QSettings settings(file.filePath(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        error = StatusText(settings.status());
        return TKeptRead::Unreadable;
    }
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        values.insert(key, settings.value(key));
    return TKeptRead::Read;
}

bool WriteKeptSettings(const QVariantMap &values, bool replace, QString &error)
{
    const QString path = KeptSettingsPath();
    // QSettings makes a missing folder itself, but reports a folder it cannot make only as an
    // access error; say which.
    if (!QDir().mkpath(QFileInfo(path).path())) {
        error = QStringLiteral("its folder cannot be made");
        return false;
    }
    QSettings::Status status = Write(path, values, replace);
    // QSettings never writes over a file it cannot parse; a replacement has no use for it.
    if (status == QSettings::FormatError && replace && QFile::remove(path))
        status = Write(path, values, replace);
    error = StatusText(status);
    return status == QSettings::NoError;
}

bool RemoveKeptSettings()
{
    const QFileInfo file(KeptSettingsPath());
    if (file.exists() && !QFile::remove(file.filePath()))
        return false;
    QDir().rmdir(file.path());
    return true;
}
} // namespace Platform
