/*
 * Tests the message table, locale-to-language mapping and the caption table. MessageText returns
 * numbered texts, in Polish only for exactly "pl" and in English for any other code. Some texts
 * depend on a board count. CaptionTable holds one entry per control and property, with
 * design-time, Polish and English values. CaptionColumnFor picks the Polish or English column only
 * for "pl" or "ang".
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "core/text/Texts.h"

namespace {

const LanguageCode Polish{"pl"};
const LanguageCode English{"ang"};
const LanguageCode German{"de"};

std::u16string TextOf(int number, const LanguageCode& language, int boardCount = 0)
{
    return MessageText(number, language, boardCount).value_or(u"<none>");
}

// An empty, C or POSIX locale counts as Polish. "plt_XX" shows that a locale merely beginning with
// the letters pl is English.
TEST(LanguageForLocale, PolishForAPolishLocaleOrNoneEnglishForAnyOther)
{
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {
        {"pl_PL.UTF-8", "pl"}, {"pl", "pl"},      {"pl-PL", "pl"}, {"pl_PL@euro", "pl"},   {"", "pl"},
        {"C", "pl"},           {"C.UTF-8", "pl"}, {"POSIX", "pl"}, {"en_GB.UTF-8", "ang"}, {"de_DE", "ang"},
        {"en-US", "ang"},      {"plt_XX", "ang"}, {"fr", "ang"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageForLocale(c.locale).value, c.language) << c.locale;
}

TEST(MessageText, NumbersOutsideTheTableLeaveTheCallersTextAlone)
{
    // 10 and 30 fall outside the table just as -1 and 1000 do. The out-parameter form leaves the
    // caller's text untouched for them, and number 8 overwrites it.
    for (int number : {-1, 0, 10, 30, 1000}) {
        std::u16string text = u"unchanged";
        MessageText(number, English, 0, text);
        EXPECT_EQ(text, u"unchanged") << number;
        EXPECT_FALSE(MessageText(number, Polish, 0).has_value()) << number;
    }
    std::u16string text = u"unchanged";
    MessageText(8, English, 0, text);
    EXPECT_EQ(text, u"The board is empty.\rYou cannot write an empty board.");
}

TEST(MessageText, OnlyPlIsPolishEveryOtherCodeIsEnglish)
{
    EXPECT_EQ(TextOf(11, Polish), u"B\u0142\u0119dny format.\rZawarto\u015B\u0107 schowka nie jest plansz\u0105.");
    EXPECT_EQ(TextOf(11, English), u"Wrong format.\rContents of clipboard is not board.");
    // The match is exact: "PL" and "pl " give English.
    for (const LanguageCode& other : {German, LanguageCode{""}, LanguageCode{"PL"}, LanguageCode{"pl "}})
        EXPECT_EQ(TextOf(11, other), TextOf(11, English)) << other.value;
}

TEST(MessageText, LineBreaksAreSingleCarriageReturns)
{
    for (const LanguageCode& language : {Polish, English}) {
        for (int number = 1; number <= 25; ++number) {
            const auto text = MessageText(number, language, 0);
            if (!text)
                continue;
            EXPECT_EQ(text->find(u'\n'), std::u16string::npos) << number;
            // One line break is expected for 1-4, 7-12, 14, and 17 or above except 21. For example
            // 5, 6, 13, 15, 16 and 21 have none. Numbers with no text are skipped.
            const bool twoLines = number <= 4 || (number >= 7 && number <= 12) || number == 14 || (number >= 17 && number != 21);
            EXPECT_EQ(std::count(text->begin(), text->end(), u'\r'), twoLines ? 1 : 0) << number;
        }
    }
}

TEST(MessageText, UnsupportedCharactersAreExplainedInBothLanguages)
{
    EXPECT_EQ(TextOf(17, Polish), u"Tekst zawiera niedozwolone znaki.\rUsu\u0144 je i spr\u00F3buj ponownie.");
    EXPECT_EQ(TextOf(17, English), u"The text contains unsupported characters.\rRemove them and try again.");
}

TEST(MessageText, ATooLongPastedNameIsExplainedInBothLanguages)
{
    EXPECT_EQ(TextOf(18, Polish),
              u"Nazwa wklejanej planszy jest za d\u0142uga.\rNazwa mo\u017Ce mie\u0107 najwy\u017Cej 4096 znak\u00F3w.");
    EXPECT_EQ(TextOf(18, English), u"The name of the pasted board is too long.\rA name may have at most 4096 characters.");
}

TEST(MessageText, NamedMessagesAreTheNumberedOnes)
{
    EXPECT_EQ(MessageText(Message::BoardChanged, English), TextOf(1, English));
    // Passing 4 existing boards names the new board number 5.
    EXPECT_EQ(MessageText(Message::NewBoardName, Polish, 4), u"Plansza nr 5");
    EXPECT_EQ(MessageText(Message::HelpCannotBeShown, English), u"The help cannot be shown.\rOpen this file yourself:");
    EXPECT_EQ(MessageText(Message::HelpCannotBeShown, Polish),
              u"Nie mo\u017Cna wy\u015Bwietli\u0107 pomocy.\rOtw\u00F3rz ten plik samodzielnie:");
    EXPECT_EQ(MessageText(Message::HomePageCannotBeShown, English),
              u"The home page cannot be shown.\rOpen this address yourself:");
}

TEST(MessageText, LabelPartsKeepTheirBlanks)
{
    // The label pieces keep their leading and trailing blanks, so joining them with the values
    // gives correctly spaced captions.
    EXPECT_EQ(TextOf(15, English) + u"Abc" + TextOf(16, English) + u"Me", u"Package name: Abc   Author: Me");
    EXPECT_EQ(TextOf(15, Polish) + u"Abc" + TextOf(16, Polish) + u"Ja", u"Nazwa zestawu: Abc   Autor: Ja");
    EXPECT_EQ(TextOf(6, English), u"Boards name: ");
}

TEST(MessageText, NewBoardNameCountsTheBoardsOfThePackage)
{
    // The new name counts one past the boards already in the package: 0 gives "nr 1" and 99 gives
    // "nr 100".
    EXPECT_EQ(TextOf(13, English, 0), u"Board nr 1");
    EXPECT_EQ(TextOf(13, English, 3), u"Board nr 4");
    EXPECT_EQ(TextOf(13, German, 9), u"Board nr 10");
    EXPECT_EQ(TextOf(13, Polish, 0), u"Plansza nr 1");
    EXPECT_EQ(TextOf(13, Polish, 99), u"Plansza nr 100");
}

// ---- Captions ----

const CaptionEntry* FindEntry(std::string_view control, CaptionProperty property)
{
    // Linear scan of the table. It returns nullptr when no entry has that control and property.
    for (const CaptionEntry& entry : CaptionTable())
        if (entry.control == control && entry.property == property)
            return &entry;
    return nullptr;
}

TEST(CaptionTable, OnlyPlAndAngChangeCaptions)
{
    // Unlike message texts, captions change only for the exact codes "pl" and "ang". "en" and
    // "ANG" get no column.
    EXPECT_EQ(CaptionColumnFor(Polish), CaptionColumn::Polish);
    EXPECT_EQ(CaptionColumnFor(English), CaptionColumn::English);
    for (const LanguageCode& other : {German, LanguageCode{""}, LanguageCode{"ANG"}, LanguageCode{"en"}})
        EXPECT_FALSE(CaptionColumnFor(other).has_value()) << other.value;
}

TEST(CaptionTable, EveryControlAndPropertyAppearsOnce)
{
    std::set<std::pair<std::string_view, CaptionProperty>> seen;
    for (const CaptionEntry& entry : CaptionTable())
        EXPECT_TRUE(seen.emplace(entry.control, entry.property).second) << entry.control;
    // Each control and property pair is unique, and there are 36 in all.
    EXPECT_EQ(seen.size(), 36u);
}

TEST(CaptionTable, DesignTimeIsPolishWithoutMarksNoHintsAndPanelsShown)
{
    for (const CaptionEntry& entry : CaptionTable()) {
        const CaptionValue& design = entry.Value(CaptionColumn::DesignTime);
        switch (entry.property) {
        case CaptionProperty::Caption: {
            // At design time a caption is the Polish text with its '&' access marks removed.
            std::u16string unmarked(entry.polish.text);
            std::erase(unmarked, u'&');
            EXPECT_EQ(design.text, unmarked) << entry.control;
            break;
        }
        // Hints are empty at design time, but every English hint has text.
        case CaptionProperty::Hint:
            EXPECT_TRUE(design.text.empty()) << entry.control;
            EXPECT_FALSE(entry.english.text.empty()) << entry.control;
            break;
        // Entries of this kind are shown at design time and in English but hidden in Polish.
        case CaptionProperty::Visible:
            EXPECT_TRUE(design.shown) << entry.control;
            EXPECT_TRUE(entry.english.shown) << entry.control;
            EXPECT_FALSE(entry.polish.shown) << entry.control;
            break;
        case CaptionProperty::Title: EXPECT_FALSE(entry.english.text.empty()) << entry.control; break;
        }
    }
    EXPECT_EQ(FindEntry("DlOpenZestaw", CaptionProperty::Title)->designTime.text, u"Wska\u017C plik zestawu");
    EXPECT_EQ(FindEntry("DlgZapiszZestaw", CaptionProperty::Title)->designTime.text, u"Zapis pliku zestawu");
    EXPECT_EQ(FindEntry("PMenu", CaptionProperty::Visible)->form, CaptionForm::MainWindow);
}

// The blanks before a shortcut line it up with the skin's shortcut column.
TEST(CaptionTable, ShortcutCaptionsKeepTheirRunsOfBlanks)
{
    struct Case {
        std::string_view control;
        std::size_t polishBlanks;
        std::size_t englishBlanks;
    };
    const Case cases[] = {
        {"LzapiszZmiany", 6, 5}, {"LKopiujPlansze", 5, 9}, {"LWklejPlansze", 6, 8}, {"LZapiszZestaw", 7, 7}, {"LPomoc", 21, 21},
    };
    // rfind finds the blank just before the shortcut, and find_last_not_of finds the end of the
    // last word; the difference is the run of blanks. For "Ab  C", 3 - 1 = 2.
    const auto blanksBeforeShortcut = [](std::u16string_view text) {
        const std::size_t lastWordEnd = text.find_last_not_of(u' ', text.rfind(u' '));
        return text.rfind(u' ') - lastWordEnd;
    };
    for (const Case& c : cases) {
        const CaptionEntry* entry = FindEntry(c.control, CaptionProperty::Caption);
        ASSERT_NE(entry, nullptr) << c.control;
        EXPECT_EQ(blanksBeforeShortcut(entry->polish.text), c.polishBlanks) << c.control;
        EXPECT_EQ(blanksBeforeShortcut(entry->english.text), c.englishBlanks) << c.control;
    }
    // The trailing blank is part of the caption and must be kept.
    EXPECT_EQ(FindEntry("LLangNapis", CaptionProperty::Caption)->polish.text, u"J\u0119zyk: ");
    EXPECT_EQ(FindEntry("LZakonczEdycje", CaptionProperty::Caption)->polish.text, u"Zak&o\u0144cz edycj\u0119");
}

}  // namespace
