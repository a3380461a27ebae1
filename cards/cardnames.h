// SPDX-License-Identifier: MIT
#pragma once

#include "cards/cardtypes.h"

#include <array>

// The facts that the game, its artwork generator and the tests share about the pictures.
// Qt-free, so that the generator can include it.

// Every picture is one card of this size, in logical pixels; the double-size ones are twice it.
inline constexpr int CardWidth = 71;
inline constexpr int CardHeight = 96;
// The largest pictures are this many times the card size: a card is drawn from a picture at
// least as large as the pixels it covers up to that many device pixels per card pixel (a scale
// of 3 at the largest table size of 2).
inline constexpr int LargestScale = 6;

// A face's picture is named by its suit's letter and its value: "S1" .. "H13".
inline constexpr std::array<char, SuitCount> SuitLetters = {'S', 'D', 'C', 'H'};

constexpr char SuitLetter(TCardSuit suit)
{
    return SuitLetters[static_cast<int>(suit)];
}

// The words of a face's spoken name, "Queen of hearts": its value's (1 to 13) and its suit's.
inline constexpr std::array<const char *, ValueCount> ValueWords = {
    "Ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Jack", "Queen", "King"};
inline constexpr std::array<const char *, SuitCount> SuitWords = {"spades", "diamonds", "clubs",
                                                                  "hearts"};

constexpr const char *ValueWord(TCardValue value)
{
    return ValueWords[value - 1];
}

constexpr const char *SuitWord(TCardSuit suit)
{
    return SuitWords[static_cast<int>(suit)];
}

// A back's picture name, in the order of TDecks.
inline constexpr std::array<const char *, BackCount> BackNames = {
    "STD1",    "STD2",  "FISHES1", "FISHES2", "BEACH",  "LEAVES1",
    "LEAVES2", "ROBOT", "ROSES",   "SHELL",   "CASTLE", "HAND"};

// A spare back, drawn and packaged with the others but chosen by no TDecks member.
inline constexpr const char *SpareBackName = "BEACHANIM";

// Each set of faces other than the standard one has pictures of the same names in a folder of
// its own, in the order of TFaces: "four/S1" is the ace of spades in four colours.
inline constexpr std::array<const char *, FacesCount> FacesFolders = {"", "four/", "large/"};

constexpr const char *FacesFolder(TFaces faces)
{
    return FacesFolders[static_cast<int>(faces)];
}
