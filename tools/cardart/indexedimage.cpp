// SPDX-License-Identifier: MIT
#include "indexedimage.h"

#include <algorithm>
#include <QDataStream>
#include <QFile>
#include <QHash>
#include <utility>
#include <vector>

namespace CardArt {

namespace {

int distance(QRgb a, QRgb b)
{
    // Weighted like the eye: green differences show most, blue least.
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

using Counted = std::vector<std::pair<QRgb, int>>;

Counted countColours(const QImage &picture)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    Counted sorted;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        sorted.emplace_back(it.key(), it.value());
    // Ties broken by value keep the output the same on every run.
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    return sorted;
}

QList<QRgb> greedy(const Counted &colours, int threshold, int limit)
{
    QList<QRgb> chosen;
    for (const auto &entry : colours) {
        // A named copy: Clang 14 cannot capture a structured binding in the lambda below.
        const QRgb rgb = entry.first;
        const bool near = std::any_of(chosen.cbegin(), chosen.cend(),
                                      [&](QRgb c) { return distance(c, rgb) < threshold; });
        if (near)
            continue;
        chosen.append(rgb);
        if (chosen.size() > limit)
            break;
    }
    return chosen;
}

// Weighted k-means spends the entries where pixels are (smooth skies get every step), then each
// entry snaps to the most used real colour of its cluster so flat design colours stay exact.
QList<QRgb> refine(const Counted &colours, QList<QRgb> palette)
{
    const int k = int(palette.size());
    std::vector<int> owner(colours.size(), 0);
    for (int round = 0; round < 12; ++round) {
        std::vector<double> sum(size_t(k) * 3, 0.0);
        std::vector<double> weight(size_t(k), 0.0);
        for (size_t i = 0; i < colours.size(); ++i) {
            const QRgb rgb = colours[i].first;
            int best = 0;
            for (int c = 1; c < k; ++c)
                if (distance(palette[c], rgb) < distance(palette[best], rgb))
                    best = c;
            owner[i] = best;
            const double w = colours[i].second;
            sum[size_t(best) * 3] += w * qRed(rgb);
            sum[size_t(best) * 3 + 1] += w * qGreen(rgb);
            sum[size_t(best) * 3 + 2] += w * qBlue(rgb);
            weight[size_t(best)] += w;
        }
        for (int c = 0; c < k; ++c) {
            if (weight[size_t(c)] == 0)
                continue;
            const auto mean = [&](int channel) {
                return qBound(0, qRound(sum[size_t(c) * 3 + channel] / weight[size_t(c)]), 255);
            };
            palette[c] = qRgb(mean(0), mean(1), mean(2));
        }
    }
    // Colours are sorted by use, so the first member met in each cluster is its most used.
    QList<QRgb> snapped(k, 0);
    std::vector<bool> seen(size_t(k), false);
    for (size_t i = 0; i < colours.size(); ++i) {
        if (!seen[size_t(owner[i])]) {
            seen[size_t(owner[i])] = true;
            snapped[owner[i]] = colours[i].first;
        }
    }
    QList<QRgb> result;
    for (int c = 0; c < k; ++c)
        if (seen[size_t(c)] && !result.contains(snapped[c]))
            result.append(snapped[c]);
    return result;
}

} // namespace

QList<QRgb> choosePalette(const QImage &picture, int maxColours)
{
    const Counted colours = countColours(picture);
    if (int(colours.size()) <= maxColours) {
        QList<QRgb> all;
        for (const auto &entry : colours)
            all.append(entry.first);
        return all;
    }
    // Start from the smallest spacing that fits: every skipped colour is near a kept one.
    int low = 0;
    int high = 9 * 255 * 255 + 1;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (greedy(colours, mid, maxColours).size() <= maxColours)
            high = mid;
        else
            low = mid + 1;
    }
    return refine(colours, greedy(colours, low, maxColours));
}

QImage toIndexed(const QImage &picture, const QList<QRgb> &palette, int tableSize)
{
    QImage indexed(picture.size(), QImage::Format_Indexed8);
    QList<QRgb> table = palette;
    while (table.size() < tableSize)
        table.append(qRgb(0, 0, 0));
    indexed.setColorTable(table);
    QHash<QRgb, uchar> nearest;
    for (int y = 0; y < picture.height(); ++y) {
        uchar *line = indexed.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb rgb = picture.pixel(x, y) | 0xff000000u;
            auto it = nearest.constFind(rgb);
            if (it == nearest.cend()) {
                int best = 0;
                for (int i = 1; i < palette.size(); ++i)
                    if (distance(palette[i], rgb) < distance(palette[best], rgb))
                        best = i;
                it = nearest.insert(rgb, uchar(best));
            }
            line[x] = *it;
        }
    }
    return indexed;
}

// Written by hand because Qt's writer leaves the row padding uninitialised, which made every
// run produce different bytes.
bool saveBmp(const QImage &indexed, const QString &path)
{
    const int colours = indexed.colorCount();
    const int bits = colours <= 16 ? 4 : 8;
    const int width = indexed.width();
    const int height = indexed.height();
    const int rowBytes = (width * bits + 31) / 32 * 4;
    const quint32 offset = 14 + 40 + 4 * colours;
    const quint32 fileSize = offset + quint32(rowBytes * height);

    QByteArray bmp;
    QDataStream out(&bmp, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << fileSize << quint16(0) << quint16(0) << offset;
    out << quint32(40) << qint32(width) << qint32(height) // positive height: bottom-up rows
        << quint16(1) << quint16(bits) << quint32(0)      // one plane, no compression
        << quint32(rowBytes * height) << qint32(3780) << qint32(3780) // 96 dpi
        << quint32(colours) << quint32(colours);
    for (QRgb c : indexed.colorTable())
        out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        const uchar *line = indexed.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            if (bits == 8)
                row[x] = char(line[x]);
            else
                row[x / 2] = char(uchar(row[x / 2]) | (x % 2 == 0 ? line[x] << 4 : line[x]));
        }
        out.writeRawData(row.constData(), rowBytes);
    }
    return writeFile(bmp, path);
}

bool writeFile(const QByteArray &bytes, const QString &path)
{
    // QFile buffers, so a full disk shows only at the flush: check both, and the close.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

} // namespace CardArt
