// SPDX-License-Identifier: MIT
#include "cards/cardpictures.h"

#include "cards/cardnames.h"

#include <array>
#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>

Q_LOGGING_CATEGORY(lcCards, "matchora.cards")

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
constexpr int FaceCount = SuitCount * ValueCount;
// The standard faces, the backs, then the other sets of faces.
using Cache = std::array<QImage, FaceCount * FacesCount + BackCount>;

QString SlotName(int slot)
{
    if (slot >= FaceCount && slot < FaceCount + BackCount)
        return BackName(static_cast<TDecks>(slot - FaceCount));
    const int set = slot < FaceCount ? 0 : (slot - BackCount) / FaceCount;
    const int face = slot < FaceCount ? slot : (slot - BackCount) % FaceCount;
    return FaceName(static_cast<TCardSuit>(face / ValueCount),
                    static_cast<TCardValue>(face % ValueCount + 1), static_cast<TFaces>(set));
}

const QImage &Cached(int slot, qreal scale)
{
    static std::array<Cache, 2> caches;
    const bool doubleSize = scale > 1.0;
    QImage &image = caches[doubleSize][slot];
    // Load never gives a null image, so a failure is cached too and warned about once.
    if (image.isNull())
        image = Load(SlotName(slot), doubleSize);
    return image;
}
} // namespace

QString FaceName(TCardSuit suit, TCardValue value, TFaces faces)
{
    return QLatin1String(FacesFolder(faces)) + QLatin1Char(SuitLetter(suit)) +
           QString::number(value);
}

QString BackName(TDecks deck)
{
    return QString::fromLatin1(BackNames[static_cast<int>(deck)]);
}

const QImage &Face(TCardSuit suit, TCardValue value, qreal scale, TFaces faces)
{
    const int face = static_cast<int>(suit) * ValueCount + value - 1;
    const int set = static_cast<int>(faces);
    return Cached(set == 0 ? face : set * FaceCount + BackCount + face, scale);
}

const QImage &Back(TDecks deck, qreal scale)
{
    return Cached(FaceCount + static_cast<int>(deck), scale);
}

QImage Placeholder(bool doubleSize)
{
    const int factor = doubleSize ? 2 : 1;
    QImage image(CardWidth * factor, CardHeight * factor, QImage::Format_RGB32);
    image.fill(PlaceholderFill);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(PlaceholderCross), factor));
    const QRect edge = image.rect().adjusted(0, 0, -1, -1);
    painter.drawRect(edge);
    painter.drawLine(edge.topLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomLeft());
    painter.end();
    image.setDevicePixelRatio(factor);
    return image;
}

QImage Load(const QString &name, bool doubleSize)
{
    InitCardResources();
    QFile file(QStringLiteral(":/cards/") + name +
               (doubleSize ? QStringLiteral("@2x") : QString()));
    // The resource names carry no suffix. Naming the format is not enough to spare the image
    // plugins: QImage(path, "BMP") still loads every one of them to look at the contents in
    // Qt 6.4. With auto-detection off the reader goes straight to the named, built-in one.
    QImageReader reader(&file, doubleSize ? "PNG" : "BMP");
    reader.setAutoDetectImageFormat(false);
    QImage image;
    if (file.open(QIODevice::ReadOnly))
        image = reader.read();
    if (image.isNull()) {
        qCWarning(lcCards, "No card picture %s (%s); painting a placeholder",
                  qPrintable(file.fileName()),
                  qPrintable(file.isOpen() ? reader.errorString() : file.errorString()));
        return Placeholder(doubleSize);
    }
    // One fixed opaque format blits straight onto the window without conversion.
    image = image.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(doubleSize ? 2.0 : 1.0);
    return image;
}
} // namespace CardPictures
