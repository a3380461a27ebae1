// SPDX-License-Identifier: MIT
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QTest>

namespace {

QStringList faceNames()
{
    QStringList names;
    for (const char *suit : {"S", "D", "C", "H"})
        for (int rank = 1; rank <= 13; ++rank)
            names << QString::fromLatin1(suit) + QString::number(rank);
    return names;
}

QStringList backNames()
{
    return {"STD1",  "STD2",  "FISHES1", "FISHES2", "BEACH", "LEAVES1",  "LEAVES2",
            "ROBOT", "ROSES", "SHELL",   "CASTLE",  "HAND",  "BEACHANIM"};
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
        QTest::newRow(qPrintable(name)) << name << QSize(71, 96);
        QTest::newRow(qPrintable(name + "@2x")) << name + "@2x" << QSize(142, 192);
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
        if (name == "FISHES2")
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
    QCOMPARE(qint32(le32(bmp, 18)), 71);
    QCOMPARE(qint32(le32(bmp, 22)), 96); // positive: stored bottom-up
    QCOMPARE(le16(bmp, 26), quint16(1));
    QCOMPARE(le16(bmp, 28), quint16(bitsPerPixel));
    QCOMPARE(le32(bmp, 30), 0u); // BI_RGB, no compression
    const quint32 used = le32(bmp, 46);
    QVERIFY2(used == quint32(colours) || used == 0, qPrintable(QString::number(used)));
    const int rowBytes = (71 * bitsPerPixel + 31) / 32 * 4;
    QCOMPARE(fileSize, 14 + 40 + 4 * colours + rowBytes * 96);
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
    for (int i = 0; i < images.size(); ++i)
        for (int j = i + 1; j < images.size(); ++j)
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
            load(names[i] + "@2x").scaled(71, 96, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int closest = 0;
        for (int j = 1; j < names.size(); ++j)
            if (difference(reduced, small[j]) < difference(reduced, small[closest]))
                closest = j;
        QVERIFY2(closest == i, qPrintable(names[i] + "@2x looks like " + names[closest]));
    }
}

QTEST_GUILESS_MAIN(TstCardPictures)
#include "tst_cardpictures.moc"
