// SPDX-License-Identifier: MIT
#include "indexedimage.h"

#include <algorithm>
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
    for (const auto &[rgb, count] : colours) {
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
    // Smallest spacing that still fits: every skipped colour is within it of a kept one.
    int low = 0;
    int high = 9 * 255 * 255 + 1;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (greedy(colours, mid, maxColours).size() <= maxColours)
            high = mid;
        else
            low = mid + 1;
    }
    return greedy(colours, low, maxColours);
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

bool saveBmp(const QImage &indexed, const QString &path)
{
    return indexed.save(path, "BMP");
}

} // namespace CardArt
