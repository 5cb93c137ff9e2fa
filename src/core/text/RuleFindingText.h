#pragma once
// The first colour rule a board breaks, in words: the editor's refusal of a board names it in
// the interface language, and brikko-pack's report in English, from the same names.

#include <string>

#include "core/model/BoardRules.h"
#include "core/text/Texts.h"

struct ColourName {
    const char* english;
    const char16_t* polish;
};

// Codes 1 .. 10 by the colour they show, 11 "empty"; any other code is named as empty.
const ColourName& ColourNameOf(CellCode code);

// "neighbour rule", "diagonal rule", "span rule on the columns", "span rule on the rows".
const char* EnglishRuleName(BoardRule rule);

// "Colour 1 (orange) breaks the diagonal rule." / "Kolor 1 (pomarańczowy) łamie zasadę
// przekątnej." — Polish for "pl", English otherwise, as the messages.
std::u16string RuleFindingText(const BoardDiagnosis& diagnosis, const LanguageCode& language);
