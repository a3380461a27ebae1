// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace Platform {
// Installs the game's translation and Qt's own for the first of the desktop's languages
// (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG) that the game speaks, unless English comes first
// or the fonts cannot draw that language's script; then the game stays in English. Needs the
// application. Returns the language installed ("de", "pt_BR"), or nothing for English.
QString InstallTranslations();

// The languages the game ships besides English, as their translations are named ("de", "pt_BR").
QStringList ShippedLanguages();
} // namespace Platform
