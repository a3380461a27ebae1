// SPDX-License-Identifier: MIT
#include "cards/cardpictures.h"

#include <array>

static void RegisterCardResources()
{
    Q_INIT_RESOURCE(cards);
}

static void InitCardResources()
{
    // The pictures live in a static library, whose resource registration the linker may drop.
    static const bool registered = (RegisterCardResources(), true);
    Q_UNUSED(registered);
}

namespace CardPictures {
namespace {
constexpr std::array<const char *, BackCount> BackNames = {"STD1",  "STD2",    "FISHES1", "FISHES2",
                                                           "BEACH", "LEAVES1", "LEAVES2", "ROBOT",
                                                           "ROSES", "SHELL",   "CASTLE",  "HAND"};
constexpr char SuitLetters[] = "SDCH";

constexpr int FaceCount = SuitCount * ValueCount;
using Cache = std::array<QImage, FaceCount + BackCount>;

QString SlotName(int slot)
{
    if (slot < FaceCount)
        return FaceName(static_cast<TCardSuit>(slot / ValueCount),
                        static_cast<TCardValue>(slot % ValueCount + 1));
    return BackName(static_cast<TDecks>(slot - FaceCount));
}

const QImage &Cached(int slot, qreal scale)
{
    static std::array<Cache, 2> caches;
    const bool doubleSize = scale > 1.0;
    QImage &image = caches[doubleSize][slot];
    if (image.isNull())
        image = Load(SlotName(slot), doubleSize);
    return image;
}
} // namespace

QString FaceName(TCardSuit suit, TCardValue value)
{
    return QChar(SuitLetters[static_cast<int>(suit)]) + QString::number(value);
}

QString BackName(TDecks deck)
{
    return QString::fromLatin1(BackNames[static_cast<int>(deck)]);
}

const QImage &Face(TCardSuit suit, TCardValue value, qreal scale)
{
    return Cached(static_cast<int>(suit) * ValueCount + value - 1, scale);
}

const QImage &Back(TDecks deck, qreal scale)
{
    return Cached(FaceCount + static_cast<int>(deck), scale);
}

QImage Load(const QString &name, bool doubleSize)
{
    InitCardResources();
    // Naming the format spares the reader from probing every image plugin: the resource names
    // carry no suffix to tell it.
    QImage image(QStringLiteral(":/cards/") + name +
                     (doubleSize ? QStringLiteral("@2x") : QString()),
                 doubleSize ? "PNG" : "BMP");
    if (image.isNull())
        return image;
    // One fixed opaque format blits straight onto the window without conversion.
    image = image.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(doubleSize ? 2.0 : 1.0);
    return image;
}
} // namespace CardPictures
