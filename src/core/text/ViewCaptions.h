#pragma once
// The caption lines above the two views: the package's name and author, and the name of the
// board in hand, in the interface language.

#include <string>
#include <vector>

#include "core/model/Package.h"
#include "core/text/Texts.h"

// Names are drawn from at most their first DrawnNameLength characters. That many characters
// are wider than any place a view gives a name, so a longer name is shortened just as it would
// be whole, while measuring and drawing it takes the same time whatever its length (a file may
// hold a name of millions of characters).
inline constexpr std::size_t DrawnNameLength = 1000;
// A name (code page 1250) as it is drawn: its first DrawnNameLength characters, as UTF-16.
std::u16string DrawnName(const std::string& name);

// A caption line in pieces: the fixed texts of the language and the names between them, so that
// a view with too little room can shorten the names and keep the rest.
struct CaptionPiece {
    std::u16string text;
    bool isName = false;
};

// "Package name: " + name + "   Author: " + author (messages 15 and 16).
std::vector<CaptionPiece> PackageCaptionPieces(const Package& package, const LanguageCode& language);
// "Boards name: " + name (message 6). The name is code page 1250 text.
std::vector<CaptionPiece> BoardCaptionPieces(const std::string& boardName, const LanguageCode& language);

// A count as the interface writes it: digits in groups of three, parted by a non-breaking space
// in Polish ("100 000") and by a comma in English ("100,000"); negative numbers keep their sign.
std::u16string GroupedNumber(long long number, const LanguageCode& language);
// Where the current board stands in the package, "12 / 100 000": its number from 1 (0 when no
// board is current) and the board count.
std::u16string BoardPositionText(int currentIndex, int boardCount, const LanguageCode& language);

// The pieces joined, as they read in full.
std::u16string JoinCaption(const std::vector<CaptionPiece>& pieces);
std::u16string PackageCaptionText(const Package& package, const LanguageCode& language);
std::u16string BoardCaptionText(const std::string& boardName, const LanguageCode& language);
