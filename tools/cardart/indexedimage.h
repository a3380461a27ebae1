// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>

namespace CardArt {

// Picks at most maxColours from the picture: the most used colours first, each new colour far
// enough from those kept that every pixel ends close to one of them. Flat design colours are
// the most used, so they survive exactly; no dithering is applied.
QList<QRgb> choosePalette(const QImage &picture, int maxColours);

// Maps every pixel to its nearest palette entry and pads the table to tableSize entries,
// which also fixes the bits per pixel saveBmp writes (16 entries or fewer: 4 bits).
QImage toIndexed(const QImage &picture, const QList<QRgb> &palette, int tableSize);

// Uncompressed, bottom-up BMP with a 40 byte header and the full colour table. False unless
// every byte reached the file.
bool saveBmp(const QImage &indexed, const QString &path);

// Writes the bytes, replacing the file; false on any error, a short write included.
bool writeFile(const QByteArray &bytes, const QString &path);

} // namespace CardArt
