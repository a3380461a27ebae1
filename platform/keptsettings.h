// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QVariantMap>

// The file that keeps a player's choices between runs, mapped to QSettings in INI form. Writes
// are atomic and locked against another copy of the program writing at the same time. Nothing
// here creates a file or a folder except a write.
namespace Platform {
// settings.conf in the user's configuration folder for this program
// (QStandardPaths::AppConfigLocation, which follows XDG_CONFIG_HOME).
QString KeptSettingsPath();

enum class TKeptRead { Missing, Read, Unreadable };
// Reads every key of the file into values; on Unreadable, error says why.
TKeptRead ReadKeptSettings(QVariantMap &values, QString &error);
// Writes these keys, first removing every other one when replace is set, and leaves the other
// keys of the file as they are otherwise. False, with error saying why, when nothing was written.
bool WriteKeptSettings(const QVariantMap &values, bool replace, QString &error);
// Removes the file, and its folder once empty. True when no file is left.
bool RemoveKeptSettings();
} // namespace Platform
