// SPDX-License-Identifier: MIT
#include "platform/fonts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <dirent.h>
#include <fontconfig/fontconfig.h>
#include <memory>
#include <optional>
#include <QByteArrayList>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <unistd.h>

namespace {
// Faces with Arial's advance widths and heights, the first installed one preferred.
const char *const ArialTwins[] = {"Arial", "Liberation Sans", "Arimo"};
// fontconfig's own first choice for sans-serif, taken where the system's choice is not read.
constexpr char SansSerifFace[] = "DejaVu Sans";
// Sans-serif faces that draw Simplified Chinese, the smallest package's first; Qt falls back to
// one for the Chinese translation's characters. None is needed to play in any other language.
const char *const HanFaces[] = {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Droid Sans Fallback"};

// Arial's advance of the lower-case alphabet, regular and bold, and its line height, at 100 px.
const QString WidthSample = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
constexpr double ArialWidth[] = {1272.67, 1400.11};
constexpr double ArialHeight = 111.72;

// The face "Arial" and "MS Sans Serif" stand for, once SetUpFonts has chosen it.
QString GameFace;
bool GameFaceHasArialMetrics = true;

using TConfig = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;

const FcChar8 *Fc(const char *text)
{
    return reinterpret_cast<const FcChar8 *>(text);
}

bool Load(FcConfig *config, const QByteArray &elements)
{
    const QByteArray xml = "<?xml version=\"1.0\"?><fontconfig>" + elements + "</fontconfig>";
    return FcConfigParseAndLoadFromMemory(config, Fc(xml.constData()), FcTrue);
}

QByteArray Alias(const char *family, const QByteArray &face)
{
    return QByteArray("<alias binding=\"same\"><family>") + family + "</family><prefer><family>" +
           face + "</family></prefer></alias>";
}

// What fontconfig's stock configuration does with a family that names no generic one.
QByteArray SansSerifRules()
{
    QByteArray rules = "<match target=\"pattern\">";
    for (const char *generic : {"sans-serif", "serif", "monospace"})
        rules += QByteArray("<test qual=\"all\" name=\"family\" compare=\"not_eq\"><string>") +
                 generic + "</string></test>";
    rules +=
        "<edit name=\"family\" mode=\"append_last\"><string>sans-serif</string></edit></match>";
    return rules + Alias("sans-serif", SansSerifFace);
}

// The folders that hold an installed family's files; none when it is not installed.
QStringList FoldersOf(FcConfig *config, const char *family)
{
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, Fc(family));
    FcObjectSet *objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet *fonts = FcFontList(config, pattern, objects);
    QStringList folders;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8 *file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        const QString folder =
            QFileInfo(QFile::decodeName(reinterpret_cast<const char *>(file))).path();
        if (!folders.contains(folder))
            folders.append(folder);
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return folders;
}

const char *FirstTwin(FcConfig *config)
{
    for (const char *twin : ArialTwins)
        if (!FoldersOf(config, twin).isEmpty())
            return twin;
    return nullptr;
}

QByteArray MatchedFamily(FcConfig *config, const char *family)
{
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, Fc(family));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    QByteArray matched;
    FcChar8 *name = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
        matched = reinterpret_cast<const char *>(name);
    if (match)
        FcPatternDestroy(match);
    return matched;
}

// The parts of the system's configuration that tell where fonts are kept and how they are
// rendered: the main file's font and cache folders, and the rendering options of conf.d (its
// 10-29 range). None where a configuration of the player's, a local one or the environment
// may say more than that.
struct TSystemParts
{
    QByteArray Folders;
    QByteArray CacheFolders;
    QByteArray Rendering;
};

// Appends every element of that name in a configuration's text, attributes and all.
void CopyElements(const QByteArray &text, const char *name, QByteArray &elements)
{
    const QByteArray start = QByteArray("<") + name;
    const QByteArray end = QByteArray("</") + name + ">";
    for (qsizetype from = 0; (from = text.indexOf(start, from)) >= 0;) {
        const qsizetype after = from + start.size();
        const qsizetype to = text.indexOf(end, after);
        if (to < 0)
            return;
        if (after < text.size() && (text[after] == '>' || text[after] == ' '))
            elements += text.mid(from, to + end.size() - from);
        from = to + end.size();
    }
}

struct TCloseFolder
{
    void operator()(DIR *folder) const { closedir(folder); }
};

bool Exists(const QByteArray &path)
{
    return access(path.constData(), F_OK) == 0;
}

// Plain system calls and byte strings: this runs before anything else of Qt has.
std::optional<TSystemParts> ReadSystemParts(FcConfig *config)
{
    for (const char *variable : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"})
        if (qEnvironmentVariableIsSet(variable))
            return std::nullopt;
    const QByteArray home = qgetenv("HOME");
    QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    if (configHome.isEmpty())
        configHome = home + "/.config";
    for (const QByteArray &own :
         {configHome + "/fontconfig", home + "/.fonts.conf", home + "/.fonts.conf.d"})
        if (Exists(own))
            return std::nullopt;

    FcChar8 *name = FcConfigGetFilename(config, nullptr);
    if (!name)
        return std::nullopt;
    const QByteArray mainFile(reinterpret_cast<const char *>(name));
    FcStrFree(name);
    const QByteArray configFolder = mainFile.left(mainFile.lastIndexOf('/') + 1);
    QFile file(QFile::decodeName(mainFile));
    if (Exists(configFolder + "local.conf") || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray text = file.readAll();
    for (qsizetype start; (start = text.indexOf("<!--")) >= 0;) {
        const qsizetype end = text.indexOf("-->", start);
        text.remove(start, end < 0 ? text.size() - start : end + 3 - start);
    }

    TSystemParts parts;
    CopyElements(text, "dir", parts.Folders);
    CopyElements(text, "cachedir", parts.CacheFolders);
    // In the order fontconfig reads them: by name.
    const QByteArray options = configFolder + "conf.d/";
    const std::unique_ptr<DIR, TCloseFolder> folder(opendir(options.constData()));
    QByteArrayList rendering;
    for (const dirent *entry; folder && (entry = readdir(folder.get()));) {
        const QByteArray entryName(entry->d_name);
        if (entryName.size() >= 8 && (entryName[0] == '1' || entryName[0] == '2') &&
            std::isdigit(static_cast<unsigned char>(entryName[1])) && entryName[2] == '-' &&
            entryName.endsWith(".conf"))
            rendering.append(entryName);
    }
    std::sort(rendering.begin(), rendering.end());
    for (const QByteArray &entry : rendering)
        parts.Rendering += "<include ignore_missing=\"yes\">" + options + entry + "</include>";
    return parts;
}

// A configuration of the game's faces alone, found in the system's folders through their caches,
// or null where that is not safe or a face is not there.
FcConfig *OwnConfiguration()
{
    TConfig probe(FcConfigCreate(), &FcConfigDestroy);
    const std::optional<TSystemParts> system = ReadSystemParts(probe.get());
    if (!system || !Load(probe.get(), system->Folders + system->CacheFolders) ||
        !FcConfigBuildFonts(probe.get()))
        return nullptr;
    const char *twin = FirstTwin(probe.get());
    const QStringList sansSerif = FoldersOf(probe.get(), SansSerifFace);
    if (!twin || sansSerif.isEmpty())
        return nullptr;
    QStringList folders = FoldersOf(probe.get(), twin) + sansSerif;
    for (const char *han : HanFaces)
        if (const QStringList hanFolders = FoldersOf(probe.get(), han); !hanFolders.isEmpty()) {
            folders += hanFolders;
            break;
        }
    folders.removeDuplicates();
    QByteArray elements;
    for (const QString &folder : folders)
        elements += "<dir>" + folder.toHtmlEscaped().toUtf8() + "</dir>";
    TConfig own(FcConfigCreate(), &FcConfigDestroy);
    if (!Load(own.get(), elements + system->CacheFolders + system->Rendering + SansSerifRules()) ||
        !FcConfigBuildFonts(own.get()))
        return nullptr;
    return own.release();
}

// How much smaller than Arial the face must be drawn to take no more room.
double StandInScale()
{
    QFont font(GameFace);
    font.setPixelSize(100);
    double scale = ArialHeight / QFontMetricsF(font).height();
    for (const bool bold : {false, true}) {
        font.setBold(bold);
        scale =
            std::min(scale, ArialWidth[bold] / QFontMetricsF(font).horizontalAdvance(WidthSample));
    }
    return scale;
}
} // namespace

namespace Platform {
void SetUpFonts()
{
    FcConfig *config = OwnConfiguration();
    if (!config)
        config = FcInitLoadConfigAndFonts();
    if (!config)
        return;
    const char *twin = FirstTwin(config);
    GameFaceHasArialMetrics = twin;
    const QByteArray face = twin ? QByteArray(twin) : MatchedFamily(config, "sans-serif");
    if (!twin)
        qWarning("No face with Arial's metrics is installed: the window's texts are drawn smaller, "
                 "in %s. Install fonts-liberation for the intended look.",
                 face.constData());
    Load(config, Alias("Arial", face) + Alias("MS Sans Serif", face));
    GameFace = QString::fromUtf8(face);
    FcConfigSetCurrent(config);
    // The current configuration holds its own reference.
    FcConfigDestroy(config);
}

int FittedPixelSize(int pixelSize)
{
    static const double scale = GameFaceHasArialMetrics ? 1.0 : StandInScale();
    if (scale >= 1)
        return pixelSize;
    return std::max(1, static_cast<int>(std::floor(pixelSize * scale)));
}
} // namespace Platform
