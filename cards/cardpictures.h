// SPDX-License-Identifier: MIT
#pragma once

#include "cards/cardtypes.h"

#include <QImage>
#include <QString>

// The card pictures packaged with the program, found by name: "S1".."H13" for the faces, a back's
// name for each TDecks member, and the spare "BEACHANIM"; the other sets of faces are the same
// names in their folders ("four/S1").
namespace CardPictures {
QString FaceName(TCardSuit suit, TCardValue value, TFaces faces = TFaces::Standard);
QString BackName(TDecks deck);

// The picture for a face or a back, decoded on first use and kept for the life of the program.
// A scale above 1 selects the double-size picture, tagged with a device-pixel ratio of 2.
const QImage &Face(TCardSuit suit, TCardValue value, qreal scale, TFaces faces = TFaces::Standard);
const QImage &Back(TDecks deck, qreal scale);

// The picture for a face or a back covering `pixels` device pixels of a device whose pixel ratio
// is `ratio`: the packaged picture itself where it has that size, else one smoothed down from the
// largest, LargestScale times the card (smoothed up beyond that). Made once per picture and size.
const QImage &FaceCovering(TCardSuit suit, TCardValue value, QSize pixels, qreal ratio,
                           TFaces faces = TFaces::Standard);
const QImage &BackCovering(TDecks deck, QSize pixels, qreal ratio);

// Decodes a picture by name, with no caching. A picture that cannot be read is warned about
// under the "matchora.cards" logging category and replaced by the placeholder, so that Load
// never gives a null image.
QImage Load(const QString &name, bool doubleSize);
// The same for the largest picture, LargestScale times the card, tagged with that ratio.
QImage LoadLargest(const QString &name);

// What a card shows for a missing picture: card-sized and opaque, PlaceholderFill with a
// PlaceholderCross border and diagonals, never mistaken for a card.
QImage Placeholder(bool doubleSize);
inline constexpr QRgb PlaceholderFill = 0xffff00ff;  // magenta
inline constexpr QRgb PlaceholderCross = 0xff000000; // black
} // namespace CardPictures
