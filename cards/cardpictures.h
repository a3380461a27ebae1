// SPDX-License-Identifier: MIT
#pragma once

#include "cards/cardtypes.h"

#include <QImage>
#include <QString>

// The card pictures packaged with the program, found by name: "S1".."H13" for the faces, a back's
// name for each TDecks member, and the spare "BEACHANIM".
namespace CardPictures {
QString FaceName(TCardSuit suit, TCardValue value);
QString BackName(TDecks deck);

// The picture for a face or a back, decoded on first use and kept for the life of the program.
// A scale above 1 selects the double-size picture, tagged with a device-pixel ratio of 2.
const QImage &Face(TCardSuit suit, TCardValue value, qreal scale);
const QImage &Back(TDecks deck, qreal scale);

// Decodes a picture by name, with no caching; a null image if the name is unknown.
QImage Load(const QString &name, bool doubleSize);
} // namespace CardPictures
