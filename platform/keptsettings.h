// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <QString>
#include <QVariantMap>

// The file that keeps a player's choices between runs, in the INI form QSettings reads. Every
// read takes the file's bytes as they are now; every write replaces the whole file atomically,
// under a lock that another copy of the program waits for briefly and that dies with its holder.
// Nothing here creates a file or a folder except a write. Errors are phrased to follow the file,
// as in "settings.conf cannot be read (Permission denied)".
namespace Platform {
// settings.conf in the user's configuration folder for this program
// (QStandardPaths::AppConfigLocation, which follows XDG_CONFIG_HOME).
QString KeptSettingsPath();

enum class TKeptRead { Missing, Read, Unreadable };
// Reads every key of the file into values; on Unreadable, error says why.
TKeptRead ReadKeptSettings(QVariantMap &values, QString &error);
// Writes these keys, first removing every other one when replace is set, and leaves the other
// keys of the file as they are otherwise; a key given no value (an invalid QVariant) is removed.
// False, with error saying why, when nothing was written: a file that cannot be read is written
// only by a replacement.
bool WriteKeptSettings(const QVariantMap &values, bool replace, QString &error);
// Removes the file, and its folder once empty. True when no file is left.
bool RemoveKeptSettings();

// What the kept file holds at one moment.
struct TKeptFile
{
    TKeptRead Status = TKeptRead::Missing;
    QVariantMap Values;
    QString Error;
};
// Under the lock: reads the file as it is now, hands it to `change`, and writes what `change`
// returns as the whole new contents (nullopt: write nothing). The decision is made against the
// file's current contents, so two programs updating at once never lose each other's keys.
// False, with error saying why, when a write was wanted and did not happen; the old file is then
// whole.
bool UpdateKeptSettings(
    const std::function<std::optional<QVariantMap>(const TKeptFile &now)> &change, QString &error);
} // namespace Platform
