// SPDX-License-Identifier: MIT
#include "cards/cardpictures.h"

#include "cards/cardnames.h"

#include <array>
#include <map>
#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <tuple>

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
// Decodes the picture that is `factor` (1, 2 or LargestScale) times the card.
QImage LoadAtFactor(const QString &name, int factor);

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
// The picture of a slot covering `pixels`; see FaceCovering.
const QImage &Covering(int slot, QSize pixels, qreal ratio)
{
    static std::map<std::tuple<int, int, int, qreal>, QImage> sized;
    QImage &image = sized[{slot, pixels.width(), pixels.height(), ratio}];
    if (!image.isNull())
        return image;
    // Any other size is smoothed down from the largest picture: from the double-size one, a
    // scale of 1.25 or 1.5 is visibly softer than the art drawn at that size.
    QImage source;
    if (pixels == QSize(CardWidth, CardHeight))
        source = Cached(slot, 1.0);
    else if (pixels == QSize(2 * CardWidth, 2 * CardHeight) || slot >= FaceCount + BackCount)
        // The other sets of faces have no largest pictures: they come from the double size.
        source = Cached(slot, 2.0);
    else
        // Decoded for this size alone: kept whole, every largest picture would take 65 MB.
        source = LoadLargest(SlotName(slot));
    image = source.size() == pixels
                ? source
                : source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    return image;
}

// The cache slot of a face of a set.
int FaceSlot(TCardSuit suit, TCardValue value, TFaces faces)
{
    const int face = static_cast<int>(suit) * ValueCount + value - 1;
    const int set = static_cast<int>(faces);
    return set == 0 ? face : set * FaceCount + BackCount + face;
}
} // namespace

const QImage &FaceCovering(TCardSuit suit, TCardValue value, QSize pixels, qreal ratio,
                           TFaces faces)
{
    return Covering(FaceSlot(suit, value, faces), pixels, ratio);
}

const QImage &BackCovering(TDecks deck, QSize pixels, qreal ratio)
{
    return Covering(FaceCount + static_cast<int>(deck), pixels, ratio);
}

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
    return Cached(FaceSlot(suit, value, faces), scale);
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

QImage LoadLargest(const QString &name)
{
    return LoadAtFactor(name, LargestScale);
}

QImage Load(const QString &name, bool doubleSize)
{
    return LoadAtFactor(name, doubleSize ? 2 : 1);
}

namespace {
QImage LoadAtFactor(const QString &name, int factor)
{
    InitCardResources();
    const bool doubleSize = factor > 1;
    QFile file(QStringLiteral(":/cards/") + name +
               (doubleSize ? QStringLiteral("@%1x").arg(factor) : QString()));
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
        QImage placeholder = Placeholder(doubleSize);
        if (factor > 2)
            placeholder = placeholder.scaled(placeholder.size() * factor / 2);
        placeholder.setDevicePixelRatio(factor);
        return placeholder;
    }
    // One fixed opaque format blits straight onto the window without conversion.
    image = image.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(factor);
    return image;
}
} // namespace
} // namespace CardPictures
