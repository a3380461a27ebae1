// SPDX-License-Identifier: MIT
#include "cards/cardnames.h"
#include "cards/cardpictures.h"

#include <array>
#include <cmath>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QTest>

namespace {

// Every set of faces: "S1".."H13", then the same in each set's folder.
QStringList faceNames()
{
    QStringList names;
    for (const char *folder : FacesFolders)
        for (char suit : SuitLetters)
            for (int rank = 1; rank <= ValueCount; ++rank)
                names << QString::fromLatin1(folder) + QChar(suit) + QString::number(rank);
    return names;
}

QStringList backNames()
{
    QStringList names;
    for (const char *name : BackNames)
        names << QString::fromLatin1(name);
    return names << QString::fromLatin1(SpareBackName);
}

// The set a picture belongs to: its folder, "" for the standard faces and the backs.
QString SetOf(const QString &name)
{
    return name.left(name.lastIndexOf(u'/') + 1);
}

QStringList allNames()
{
    return faceNames() + backNames();
}

quint32 le32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

QImage load(const QString &name)
{
    return QImage(QStringLiteral(":/cards/") + name).convertToFormat(QImage::Format_RGB32);
}

// Mean absolute channel difference, for telling which picture a scaled one came from.
double difference(const QImage &a, const QImage &b)
{
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum +=
                qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    return double(sum) / (a.width() * a.height() * 3);
}

// How an eye sees a colour: Machado, Oliveira and Fernandes (2009), full severity, applied to
// linear sRGB; the identity for normal vision.
using Matrix = std::array<std::array<double, 3>, 3>;
const Matrix NormalVision = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
const Matrix Protanopia = {{{0.152286, 1.052583, -0.204868},
                            {0.114503, 0.786281, 0.099216},
                            {-0.003882, -0.048116, 1.051998}}};
const Matrix Deuteranopia = {{{0.367322, 0.860646, -0.227968},
                              {0.280085, 0.672501, 0.047413},
                              {-0.011820, 0.042940, 0.968881}}};
const Matrix Tritanopia = {{{1.255528, -0.076749, -0.178779},
                            {-0.078411, 0.930809, 0.147602},
                            {0.004733, 0.691367, 0.303900}}};

using Lab = std::array<double, 3>;

// CIELAB (D65) of an sRGB colour as the given eye sees it.
Lab SeenLab(QRgb rgb, const Matrix &eye)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const std::array<double, 3> in = {linear(qRed(rgb)), linear(qGreen(rgb)), linear(qBlue(rgb))};
    std::array<double, 3> l{};
    for (int i = 0; i < 3; ++i)
        l[i] = std::clamp(eye[i][0] * in[0] + eye[i][1] * in[1] + eye[i][2] * in[2], 0.0, 1.0);
    const double x = (0.4124 * l[0] + 0.3576 * l[1] + 0.1805 * l[2]) / 0.95047;
    const double y = 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
    const double z = (0.0193 * l[0] + 0.1192 * l[1] + 0.9505 * l[2]) / 1.08883;
    const auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double DeltaE(const Lab &a, const Lab &b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// The rows of a picture's top-left corner that hold ink: a pixel at least about half covered by
// a suit colour (each has a channel of 30 or less, so half of it is below 140). Columns 3..12
// keep clear of the border's rounding and of the court frame.
QList<int> CornerInkRows(const QImage &card)
{
    QList<int> rows;
    for (int y = 1; y < CardHeight / 2; ++y) {
        bool ink = false;
        for (int x = 3; x <= 12 && !ink; ++x) {
            const QRgb p = card.pixel(x, y);
            ink = qMin(qMin(qRed(p), qGreen(p)), qBlue(p)) < 140;
        }
        if (ink)
            rows << y;
    }
    return rows;
}

// The heights of the runs of ink rows, top first: the rank, then the pip.
QList<int> RunHeights(const QList<int> &rows)
{
    QList<int> heights;
    for (int i = 0; i < rows.size(); ++i) {
        if (i == 0 || rows[i] != rows[i - 1] + 1)
            heights << 0;
        ++heights.last();
    }
    return heights;
}

// Collects what is logged while it lives, in place of the test's own message handler.
class MessageLog
{
public:
    struct Message
    {
        QtMsgType Type;
        QString Category;
        QString Text;
    };

    MessageLog()
    {
        Current = this;
        FPrevious = qInstallMessageHandler(Collect);
    }
    ~MessageLog()
    {
        qInstallMessageHandler(FPrevious);
        Current = nullptr;
    }
    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    QList<Message> Messages;

private:
    static void Collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        Current->Messages.append({type, QString::fromLatin1(context.category), text});
    }

    static inline MessageLog *Current = nullptr;
    QtMessageHandler FPrevious = nullptr;
};

// Every pixel is the placeholder's fill or its cross, and both show: nothing undefined, nothing
// that could pass for a card.
bool IsPlaceholder(const QImage &image, QSize size, QString *why)
{
    if (image.size() != size || image.hasAlphaChannel()) {
        *why = QStringLiteral("size %1 x %2, alpha %3")
                   .arg(image.width())
                   .arg(image.height())
                   .arg(image.hasAlphaChannel());
        return false;
    }
    int fill = 0;
    int cross = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            fill += pixel == CardPictures::PlaceholderFill;
            cross += pixel == CardPictures::PlaceholderCross;
        }
    }
    *why = QStringLiteral("%1 fill and %2 cross pixels of %3")
               .arg(fill)
               .arg(cross)
               .arg(image.width() * image.height());
    return fill > 0 && cross > 0 && fill + cross == image.width() * image.height();
}

} // namespace

class TstCardPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void picture_data();
    void picture();
    void bmpHeader_data();
    void bmpHeader();
    void allDistinct_data();
    void allDistinct();
    void highDensityMatchesItsCard();
    void suitColoursStayApartForEveryEye_data();
    void suitColoursStayApartForEveryEye();
    void largeCornersAreAtLeast12PixelsTall_data();
    void largeCornersAreAtLeast12PixelsTall();
    void unknownNameIsWarnedAboutAndGivesThePlaceholder_data();
    void unknownNameIsWarnedAboutAndGivesThePlaceholder();
    void missingResourceIsWarnedAboutOnceAndNotRetried();
};

void TstCardPictures::initTestCase()
{
    Q_INIT_RESOURCE(cards);
}

void TstCardPictures::picture_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    for (const QString &name : allNames()) {
        QTest::newRow(qPrintable(name)) << name << QSize(CardWidth, CardHeight);
        QTest::newRow(qPrintable(name + "@2x"))
            << name + "@2x" << QSize(2 * CardWidth, 2 * CardHeight);
    }
}

void TstCardPictures::picture()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QVERIFY2(QFile::exists(":/cards/" + resource), qPrintable(resource));
    const QImage image = load(resource);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    // Pictures are opaque: outside the rounded corners the table colour shows, never black.
    const QRgb table = qRgb(255, 255, 221);
    for (QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
                          QPoint(size.width() - 1, size.height() - 1)})
        QCOMPARE(image.pixel(corner), table);
}

void TstCardPictures::bmpHeader_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<int>("fileSize");
    // The file size is the 14 byte file header plus the bitmap the game used to embed.
    for (const QString &name : allNames()) {
        if (name == QLatin1String(BackNames[static_cast<int>(TDecks::Fishes2)]))
            QTest::newRow(qPrintable(name)) << name << 4 << 14 + 3560;
        else
            QTest::newRow(qPrintable(name)) << name << 8 << 14 + 7976;
    }
}

void TstCardPictures::bmpHeader()
{
    QFETCH(QString, name);
    QFETCH(int, bitsPerPixel);
    QFETCH(int, fileSize);
    QFile file(":/cards/" + name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bmp = file.readAll();
    QCOMPARE(bmp.size(), fileSize);
    QVERIFY(bmp.startsWith("BM"));
    QCOMPARE(le32(bmp, 2), quint32(fileSize));

    const int colours = 1 << bitsPerPixel;
    QCOMPARE(le32(bmp, 10), quint32(14 + 40 + 4 * colours)); // pixel data offset
    QCOMPARE(le32(bmp, 14), 40u);                            // BITMAPINFOHEADER
    QCOMPARE(qint32(le32(bmp, 18)), CardWidth);
    QCOMPARE(qint32(le32(bmp, 22)), CardHeight); // positive: stored bottom-up
    QCOMPARE(le16(bmp, 26), quint16(1));
    QCOMPARE(le16(bmp, 28), quint16(bitsPerPixel));
    QCOMPARE(le32(bmp, 30), 0u); // BI_RGB, no compression
    const quint32 used = le32(bmp, 46);
    QVERIFY2(used == quint32(colours) || used == 0, qPrintable(QString::number(used)));
    const int rowBytes = (CardWidth * bitsPerPixel + 31) / 32 * 4;
    QCOMPARE(fileSize, 14 + 40 + 4 * colours + rowBytes * CardHeight);
}

void TstCardPictures::allDistinct_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("1x") << QString();
    QTest::newRow("2x") << QStringLiteral("@2x");
}

void TstCardPictures::allDistinct()
{
    // One check covers faces among faces, backs among backs and backs against faces.
    QFETCH(QString, suffix);
    const QStringList names = allNames();
    QList<QImage> images;
    for (const QString &name : names)
        images << load(name + suffix);
    // Across sets, a card may be the same picture: the four colours keep the standard spades
    // and hearts.
    for (int i = 0; i < images.size(); ++i)
        for (int j = i + 1; j < images.size(); ++j)
            if (SetOf(names[i]) == SetOf(names[j]))
                QVERIFY2(images[i] != images[j], qPrintable(names[i] + " == " + names[j]));
}

void TstCardPictures::highDensityMatchesItsCard()
{
    // A mixed-up alias would pair a card with another card's 2x picture.
    const QStringList names = allNames();
    QList<QImage> small;
    for (const QString &name : names)
        small << load(name);
    for (int i = 0; i < names.size(); ++i) {
        const QImage reduced =
            load(names[i] + "@2x")
                .scaled(CardWidth, CardHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int closest = -1;
        for (int j = 0; j < names.size(); ++j)
            if (SetOf(names[j]) == SetOf(names[i]) &&
                (closest < 0 ||
                 difference(reduced, small[j]) < difference(reduced, small[closest])))
                closest = j;
        QVERIFY2(closest == i, qPrintable(names[i] + "@2x looks like " + names[closest]));
    }
}

void TstCardPictures::suitColoursStayApartForEveryEye_data()
{
    QTest::addColumn<int>("faces");
    QTest::addColumn<int>("eye");
    const char *const eyes[] = {"normal vision", "protanopia", "deuteranopia", "tritanopia"};
    for (TFaces faces : {TFaces::FourColours, TFaces::LargeCorners})
        for (int eye = 0; eye < 4; ++eye)
            QTest::addRow("%s, %s", FacesFolder(faces), eyes[eye]) << int(faces) << eye;
}

void TstCardPictures::suitColoursStayApartForEveryEye()
{
    QFETCH(int, faces);
    QFETCH(int, eye);
    const std::array<const Matrix *, 4> eyes = {&NormalVision, &Protanopia, &Deuteranopia,
                                                &Tritanopia};
    // Each suit's colour as drawn: the middle of the top pip of its two.
    std::array<Lab, SuitCount> seen{};
    std::array<QRgb, SuitCount> drawn{};
    for (int s = 0; s < SuitCount; ++s) {
        const QImage two = load(QString::fromLatin1(FacesFolders[faces]) + SuitLetters[s] + '2');
        drawn[s] = two.pixel(35, 17);
        seen[s] = SeenLab(drawn[s], *eyes[eye]);
    }
    for (int a = 0; a < SuitCount; ++a) {
        for (int b = a + 1; b < SuitCount; ++b) {
            const double delta = DeltaE(seen[a], seen[b]);
            QVERIFY2(delta >= 20.0, qPrintable(QStringLiteral("%1 (%2) and %3 (%4): \u0394E %5")
                                                   .arg(QChar(SuitLetters[a]))
                                                   .arg(QColor(drawn[a]).name())
                                                   .arg(QChar(SuitLetters[b]))
                                                   .arg(QColor(drawn[b]).name())
                                                   .arg(delta, 0, 'f', 1)));
        }
    }
}

void TstCardPictures::largeCornersAreAtLeast12PixelsTall_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : faceNames())
        if (name.startsWith(QLatin1String(FacesFolder(TFaces::LargeCorners))))
            QTest::newRow(qPrintable(name)) << name;
}

void TstCardPictures::largeCornersAreAtLeast12PixelsTall()
{
    QFETCH(QString, name);
    const QImage card = load(name);
    // The bottom-right corner is the same drawing turned.
    for (const QImage &corner : {card, card.mirrored(true, true)}) {
        const QList<int> heights = RunHeights(CornerInkRows(corner));
        QVERIFY2(heights.size() >= 2,
                 qPrintable(QStringLiteral("%1 ink runs").arg(heights.size())));
        QVERIFY2(heights[0] >= 12, qPrintable(QStringLiteral("index %1 px").arg(heights[0])));
        QVERIFY2(heights[1] >= 12, qPrintable(QStringLiteral("pip %1 px").arg(heights[1])));
    }
}

void TstCardPictures::unknownNameIsWarnedAboutAndGivesThePlaceholder_data()
{
    QTest::addColumn<bool>("doubleSize");
    QTest::newRow("1x") << false;
    QTest::newRow("2x") << true;
}

void TstCardPictures::unknownNameIsWarnedAboutAndGivesThePlaceholder()
{
    QFETCH(bool, doubleSize);
    MessageLog log;
    const QImage image = CardPictures::Load(QStringLiteral("NOSUCH"), doubleSize);
    QCOMPARE(log.Messages.size(), 1);
    QCOMPARE(log.Messages[0].Type, QtWarningMsg);
    QCOMPARE(log.Messages[0].Category, QStringLiteral("matchora.cards"));
    QVERIFY2(log.Messages[0].Text.contains("NOSUCH"), qPrintable(log.Messages[0].Text));
    const int factor = doubleSize ? 2 : 1;
    QString why;
    QVERIFY2(IsPlaceholder(image, QSize(CardWidth, CardHeight) * factor, &why), qPrintable(why));
    QCOMPARE(image.devicePixelRatio(), qreal(factor));
}

void TstCardPictures::missingResourceIsWarnedAboutOnceAndNotRetried()
{
    // Unregistered, the pictures are gone as from a broken build. Registered by the test and by
    // the picture cache, so it takes as many clean-ups; the 5 of spades is used nowhere else
    // in this program, whose cache keeps what it got.
    int registrations = 0;
    while (QFile::exists(QStringLiteral(":/cards/S5")) && registrations < 10) {
        Q_CLEANUP_RESOURCE(cards);
        ++registrations;
    }
    QVERIFY(!QFile::exists(QStringLiteral(":/cards/S5")));
    MessageLog log;
    const QImage &first = CardPictures::Face(TCardSuit::Spades, 5, 1.0);
    const QImage &second = CardPictures::Face(TCardSuit::Spades, 5, 1.0);
    for (int k = 0; k < registrations; ++k)
        Q_INIT_RESOURCE(cards);
    QVERIFY(QFile::exists(QStringLiteral(":/cards/S5")));
    const QImage &afterwards = CardPictures::Face(TCardSuit::Spades, 5, 1.0);

    QCOMPARE(log.Messages.size(), 1);
    QCOMPARE(log.Messages[0].Category, QStringLiteral("matchora.cards"));
    QVERIFY2(log.Messages[0].Text.contains("S5"), qPrintable(log.Messages[0].Text));
    QString why;
    QVERIFY2(IsPlaceholder(first, QSize(CardWidth, CardHeight), &why), qPrintable(why));
    QCOMPARE(&second, &first);
    QCOMPARE(&afterwards, &first);
    QVERIFY2(IsPlaceholder(afterwards, QSize(CardWidth, CardHeight), &why), qPrintable(why));
}

QTEST_GUILESS_MAIN(TstCardPictures)
#include "tst_cardpictures.moc"
