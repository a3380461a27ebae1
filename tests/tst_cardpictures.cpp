// SPDX-License-Identifier: MIT
#include "cards/cardnames.h"
#include "cards/cardpictures.h"

#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QTest>

namespace {

QStringList faceNames()
{
    QStringList names;
    for (char suit : SuitLetters)
        for (int rank = 1; rank <= ValueCount; ++rank)
            names << QChar(suit) + QString::number(rank);
    return names;
}

QStringList backNames()
{
    QStringList names;
    for (const char *name : BackNames)
        names << QString::fromLatin1(name);
    return names << QString::fromLatin1(SpareBackName);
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
            load(names[i] + "@2x")
                .scaled(CardWidth, CardHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int closest = 0;
        for (int j = 1; j < names.size(); ++j)
            if (difference(reduced, small[j]) < difference(reduced, small[closest]))
                closest = j;
        QVERIFY2(closest == i, qPrintable(names[i] + "@2x looks like " + names[closest]));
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
