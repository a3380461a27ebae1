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

bool saveBmp(const QImage &indexed, const QString &path)
{
    return indexed.save(path, "BMP");
}

} // namespace CardArt
