// SPDX-License-Identifier: MIT
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// Where the build embeds the game's translations, as the card pictures are.
const QString TranslationFolder = QStringLiteral(":/i18n");
const QString GamePrefix = QStringLiteral("matchora_");

// The language's name among the shipped translations that serves this desktop language, or
// nothing: "de-AT" takes "de", "pt-BR" and "pt" take "pt_BR", "zh-Hans-CN" takes "zh_CN".
QString ShippedFor(const QString &uiLanguage, const QStringList &shipped)
{
    const QLocale locale(uiLanguage);
    const QString full = locale.name(); // "pt_BR", "zh_CN", "de_DE"
    if (shipped.contains(full))
        return full;
    const QString language = full.section(u'_', 0, 0);
    if (shipped.contains(language))
        return language;
    // A language shipped in one country's form serves the language named alone.
    if (!uiLanguage.contains(u'-') && !uiLanguage.contains(u'_'))
        for (const QString &name : shipped)
            if (name.startsWith(language + u'_'))
                return name;
    return {};
}

// Whether the game's fonts can draw the language's script: without a Chinese face its texts
// would be boxes.
bool Drawable(const QString &language)
{
    if (!language.startsWith(QStringLiteral("zh")))
        return true;
    return !QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty();
}

bool Install(const QString &path)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(path))
        return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
}
} // namespace

namespace Platform {
QStringList ShippedLanguages()
{
    QStringList names;
    // Matched by hand: a name filter is a regular expression, and the one that start-up would
    // compile maps half a megabyte of PCRE's code.
    for (const QString &file : QDir(TranslationFolder).entryList(QDir::Files))
        if (file.startsWith(GamePrefix))
            names.append(file.mid(GamePrefix.size()).section(u'.', 0, 0));
    return names;
}

QString InstallTranslations()
{
    const QStringList shipped = ShippedLanguages();
    for (const QString &uiLanguage : QLocale::system().uiLanguages()) {
        if (QLocale(uiLanguage).language() == QLocale::English ||
            QLocale(uiLanguage).language() == QLocale::C)
            return {};
        const QString language = ShippedFor(uiLanguage, shipped);
        if (language.isEmpty())
            continue;
        if (!Drawable(language)) {
            qWarning("No face for %s is installed: the game stays in English. Install "
                     "fonts-wqy-microhei to play in that language.",
                     qUtf8Printable(QLocale(language).nativeLanguageName()));
            return {};
        }
        Install(TranslationFolder + u'/' + GamePrefix + language);
        // Qt's own buttons and menus (Yes, No, Close), where its translations are installed.
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!Install(qtFolder + QStringLiteral("/qtbase_") + language))
            Install(qtFolder + QStringLiteral("/qtbase_") + language.section(u'_', 0, 0));
        return language;
    }
    return {};
}
} // namespace Platform
