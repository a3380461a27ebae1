// SPDX-License-Identifier: MIT
#include "appicon.h"
#include "backs.h"
#include "faces.h"
#include "indexedimage.h"
#include "painting.h"

#include <cstdio>
#include <functional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

using namespace CardArt;

namespace {

// Draws the card pictures and writes them as files in three sizes, together with the Qt resource
// list, two contact sheets and the icons. The list of pictures holds names and drawing functions
// only; nothing is painted until a render function runs one on a fresh image. The normal run goes
// through the list once and keeps the indexed images for the sheets, while "--draw" takes a
// shorter path that only writes PNG files at a chosen size. A failed write is noted in a flag and
// the work goes on, so one run names the files that failed and then exits with 1.
struct Picture
{
    // Serves as file name without suffix, resource alias and sheet label, and may begin with a
    // folder.
    QString name;
    // False if the picture has no design.
    std::function<bool(QPainter &)> draw;
};

// The order is standard faces, other faces, then backs. The drawing functions run long after these
// loops end, so they capture their values by copy.
QList<Picture> allPictures()
{
    QList<Picture> pictures;
    for (int s = 0; s < SuitCount; ++s) {
        const auto suit = static_cast<Suit>(s);
        for (int rank = 1; rank <= ValueCount; ++rank) {
            pictures.append(
                {QChar(SuitLetter(suit)) + QString::number(rank), [suit, rank](QPainter &p) {
                     drawFace(p, suit, rank);
                     return true;
                 }});
        }
    }
    for (int f = 1; f < FacesCount; ++f) {
        const auto faces = static_cast<TFaces>(f);
        for (int s = 0; s < SuitCount; ++s) {
            const auto suit = static_cast<Suit>(s);
            for (int rank = 1; rank <= ValueCount; ++rank) {
                pictures.append(
                    {FacesFolder(faces) + (QChar(SuitLetter(suit)) + QString::number(rank)),
                     [faces, suit, rank](QPainter &p) {
                         // The faces are a global setting, so they are set when the picture is
                         // drawn, not when the list is built. They must go back to Standard
                         // afterwards, because the standard faces above never set them.
                         setFaces(faces);
                         drawFace(p, suit, rank);
                         setFaces(TFaces::Standard);
                         return true;
                     }});
            }
        }
    }
    for (const QString &name : backNames())
        pictures.append({name, [name](QPainter &p) {
                             return drawBack(p, name);
                         }});
    return pictures;
}

// A null image if the picture has no design.
QImage render(const Picture &picture, int scale)
{
    // A new QImage has undefined pixels and this format has no transparency, so the fill gives the
    // area outside the rounded corners its colour.
    QImage image(CardWidth * scale, CardHeight * scale, QImage::Format_RGB32);
    image.fill(Colour::Table);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    if (!picture.draw(p))
        return QImage();
    return image;
}

// The picture drawn straight at a size of pixels, as the largest pictures and the tests' own
// references are.
QImage renderAt(const Picture &picture, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Colour::Table);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The two factors are independent, so a size of other proportions stretches the card. Without
    // the cast to qreal, a width of one and a half cards would scale by 1 instead of 1.5.
    p.scale(qreal(size.width()) / CardWidth, qreal(size.height()) / CardHeight);
    if (!picture.draw(p))
        return QImage();
    return image;
}

bool writeText(const QString &path, const QString &text)
{
    return writeFile(text.toUtf8(), path);
}

// Says which file failed, so that a full disk or a read-only tree is not a silent half update.
bool reported(bool ok, const QString &path)
{
    // Hands the result back unchanged, so a call can wrap a save inside "ok &=".
    if (!ok)
        std::fprintf(stderr, "cardart: could not write %s\n", qPrintable(path));
    return ok;
}

// "cardart --draw WIDTH HEIGHT DIR": every picture drawn at that size into DIR/NAME.png.
int drawAll(const QStringList &args)
{
    // value() gives an empty string for a missing argument and toInt() gives 0 for text that is no
    // number, so the size is empty in both cases and the check below catches them. The count of 5
    // includes the program name and "--draw".
    const QSize size(args.value(2).toInt(), args.value(3).toInt());
    if (args.size() != 5 || size.isEmpty()) {
        std::fprintf(stderr, "usage: cardart --draw WIDTH HEIGHT DIR\n");
        return 2;
    }
    const QDir dir(args[4]);
    QDir().mkpath(dir.path());
    bool ok = true;
    for (const Picture &picture : allPictures()) {
        const QString path = dir.filePath(picture.name + ".png");
        // The other sets of faces are in folders of their own.
        QDir().mkpath(QFileInfo(path).path());
        // "&=" still evaluates its right side after a failure, where "&&" would skip the remaining
        // saves. A null image fails to save, so a picture without a design is reported here too.
        ok &= reported(renderAt(picture, size).save(path, "PNG"), path);
    }
    return ok ? 0 : 1;
}

// Each picture gets three aliases without a suffix: the plain one leads to the BMP, the "@" ones
// to the PNG files. Names go in unescaped, so they must not contain XML markup characters.
QString resourceList(const QList<Picture> &pictures)
{
    QString qrc;
    QTextStream out(&qrc);
    out << "<RCC>\n    <qresource prefix=\"/cards\">\n";
    for (const Picture &picture : pictures)
        out << "        <file alias=\"" << picture.name << "\">" << picture.name << ".bmp</file>\n";
    for (const Picture &picture : pictures)
        out << "        <file alias=\"" << picture.name << "@2x\">" << picture.name
            << "@2x.png</file>\n";
    for (const Picture &picture : pictures)
        out << "        <file alias=\"" << picture.name << "@" << LargestScale << "x\">"
            << picture.name << "@" << LargestScale << "x.png</file>\n";
    out << "    </qresource>\n</RCC>\n";
    return qrc;
}

// The two lists run in parallel: images[i] is labelled with pictures[i].name. columns must be
// above zero.
QImage contactSheet(const QList<Picture> &pictures, const QList<QImage> &images, int columns)
{
    constexpr int Gap = 6;
    constexpr int Label = 14;
    // Rounds up so that a part-filled last row gets space: 27 images in 13 columns give (27 + 12)
    // / 13 = 3 rows, and 26 give 2.
    const int rows = (int(images.size()) + columns - 1) / columns;
    QImage sheet(Gap + columns * (CardWidth + Gap), Gap + rows * (CardHeight + Label + Gap),
                 QImage::Format_RGB32);
    sheet.fill(Colour::Table);
    QPainter p(&sheet);
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(QColor(60, 60, 60));
    for (int i = 0; i < images.size(); ++i) {
        // With 13 columns, image 15 lands in column 2 of row 1, both counted from zero.
        const int x = Gap + (i % columns) * (CardWidth + Gap);
        const int y = Gap + (i / columns) * (CardHeight + Label + Gap);
        p.drawImage(x, y, images[i]);
        // The label is wider than the card by half a gap on each side, so neighbouring labels meet
        // without overlapping.
        p.drawText(QRect(x - Gap / 2, y + CardHeight, CardWidth + Gap, Label), Qt::AlignCenter,
                   pictures[i].name);
    }
    return sheet;
}

} // namespace

int main(int argc, char *argv[])
{
    // Labels on the contact sheet need fonts; the cards themselves never draw text.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen here, so the variable has to be set before this line. A value
    // already in the environment is kept.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == "--draw")
        return drawAll(args);
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: cardart CARD_DIR CONTACT_SHEET.png [ICON_DIR]\n");
        return 2;
    }
    const QDir cardDir(args[1]);
    const QString sheetPath = args[2];
    // Without a third argument the icons go to a folder beside the card folder: "art/cards" leads
    // to "art/icons".
    const QDir iconDir(args.size() > 3 ? args[3] : cardDir.filePath("../icons"));
    // The contact sheet's own folder is not among those created, so it has to exist already unless
    // it is one of these.
    QDir().mkpath(cardDir.path());
    QDir().mkpath(iconDir.path());
    QDir().mkpath(cardDir.filePath("preview"));
    for (const char *folder : FacesFolders)
        QDir().mkpath(cardDir.filePath(QString::fromLatin1(folder)));

    const QList<Picture> pictures = allPictures();
    // Gets one entry per picture in the same order, which lets the sheets below use one index for
    // both lists.
    QList<QImage> shown;
    bool ok = true;
    for (const Picture &picture : pictures) {
        // This size is drawn first, so a missing design ends the run before any file of that
        // picture is written. Files of earlier pictures stay.
        const QImage full = render(picture, 1);
        if (full.isNull()) {
            std::fprintf(stderr, "cardart: no design for the back %s\n", qPrintable(picture.name));
            return 1;
        }
        QImage indexed;
        // This back has a fixed palette and a table of 16 entries, hence 4 bits per pixel. The
        // others get a palette chosen from their own pixels.
        if (picture.name == backName(TDecks::Fishes2))
            indexed = toIndexed(full, fishes2Palette(), 16);
        else
            indexed = toIndexed(full, choosePalette(full, 256), 256);
        const QString bmpPath = cardDir.filePath(picture.name + ".bmp");
        ok &= reported(saveBmp(indexed, bmpPath), bmpPath);
        const QString pngPath = cardDir.filePath(picture.name + "@2x.png");
        // The larger sizes are drawn again from the design rather than enlarged from the small
        // image, and keep their full colours.
        ok &= reported(render(picture, 2).save(pngPath, "PNG"), pngPath);
        const QString largestPath =
            cardDir.filePath(picture.name + QString("@%1x.png").arg(LargestScale));
        ok &= reported(render(picture, LargestScale).save(largestPath, "PNG"), largestPath);
        // The sheet shows what the game loads: the indexed picture, not the full render.
        shown.append(indexed.convertToFormat(QImage::Format_RGB32));
    }
    const QString qrcPath = cardDir.filePath("cards.qrc");
    ok &= reported(writeText(qrcPath, resourceList(pictures)), qrcPath);

    ok &= reported(contactSheet(pictures, shown, 13).save(sheetPath, "PNG"), sheetPath);
    const QStringList excerptNames = {"S1",
                                      "H13",
                                      "D12",
                                      "C11",
                                      "H7",
                                      "S10",
                                      backName(TDecks::Standard1),
                                      backName(TDecks::Fishes1),
                                      backName(TDecks::Beach),
                                      backName(TDecks::Robot),
                                      backName(TDecks::Castle),
                                      backName(TDecks::Hand)};
    QList<Picture> excerpt;
    QList<QImage> excerptImages;
    // Searching by name keeps the order of the excerpt list. A name that matches no picture is
    // left out without a message.
    for (const QString &name : excerptNames) {
        for (int i = 0; i < pictures.size(); ++i) {
            if (pictures[i].name == name) {
                excerpt.append(pictures[i]);
                excerptImages.append(shown[i]);
            }
        }
    }
    // Twelve matches in 6 columns fill two rows.
    const QImage excerptSheet = contactSheet(excerpt, excerptImages, 6);
    const QFileInfo sheetInfo(sheetPath);
    for (const QString &path : {sheetInfo.dir().filePath("contact-sheet-excerpt.png"),
                                cardDir.filePath("preview/contact-sheet-excerpt.png")})
        ok &= reported(excerptSheet.save(path, "PNG"), path);

    for (int size : {48, 64, 128, 256}) {
        const QString path = iconDir.filePath(QString("matchora-%1.png").arg(size));
        ok &= reported(drawAppIcon(size).save(path, "PNG"), path);
    }
    const QString svg = appIconSvg();
    // An empty text means that no SVG is written, and it does not count as a failure.
    if (!svg.isEmpty()) {
        const QString path = iconDir.filePath("matchora.svg");
        ok &= reported(writeText(path, svg), path);
    }

    if (!ok) {
        std::fprintf(stderr, "cardart: could not write every file\n");
        return 1;
    }
    return 0;
}
