#include "core/text/Texts.h"

#include <array>

bool UsesPolishTexts(const LanguageCode& language)
{
    return language.value == PolishLanguage;
}

LanguageCode LanguageForLocale(std::string_view localeName)
{
    // The language is what comes before the territory, the code set and the modifier.
    const std::string_view language = localeName.substr(0, localeName.find_first_of("_-.@"));
    const bool namesNone = language.empty() || language == "C" || language == "POSIX";
    return LanguageCode{std::string(namesNone || language == "pl" ? PolishLanguage : EnglishLanguage)};
}

// ---- Messages ----

namespace {

struct MessageEntry {
    int number;
    std::u16string_view polish;
    std::u16string_view english;
};

// Two-line messages hold one carriage return between their lines. Message 13 is the
// prefix that the board number follows.
constexpr std::array<MessageEntry, 28> Messages{{
    {1, u"Plansza została zmieniona.\rCzy zapisać zmiany?", u"The board was changed.\rDo you want to save change?"},
    {2, u"Zestaw został zmieniony.\rCzy zapisać zmiany?", u"The package was changed.\rDo you want to save the package?"},
    // A deleted board comes back with undo, which the question says rather than warn otherwise.
    {3, u"Czy rzeczywiście usunąć planszę?\rCtrl+Z przywróci ją na listę.",
     u"Do you want to delete the board?\rCtrl+Z brings it back to the list."},
    {4, u"Wystąpiły problemy z otwarciem pliku.\rPlik jest uszkodzony.",
     u"Problem with opening the file occured.\rThe file is broken."},
    {5, u"Wprowadź konieczne dane.", u"Write required informations."},
    {6, u"Plansza o nazwie: ", u"Boards name: "},
    {7, u"Wystąpiły problemy z zapisem pliku.\rSpróbuj zapisać plik w innym miejscu.",
     u"Problem with saving the file occured.\rGive another name or save in another folder."},
    {8, u"Plansza jest pusta.\rNie można dodać pustej planszy.", u"The board is empty.\rYou cannot write an empty board."},
    {9, u"Błędny układ kolorów na planszy.\rZapoznaj się z plikiem pomocy.",
     u"The board is incorrect.\rRead help file - about system colors."},
    {11, u"Błędny format.\rZawartość schowka nie jest planszą.", u"Wrong format.\rContents of clipboard is not board."},
    {12, u"Plansza zawiera błędy.\rNie można dodać tej planszy.", u"The board is incorrect.\rYou cannot write this board."},
    {13, u"Plansza nr ", u"Board nr "},
    {14, u"Błędny układ kolorów na wklejanej planszy.\rPlansza nie może być wstawiona.",
     u"Board in memory is incorrect.\rRead help file - about system colors."},
    {15, u"Nazwa zestawu: ", u"Package name: "},
    {16, u"   Autor: ", u"   Author: "},
    // A name typed into a dialog that code page 1250 cannot hold; the files and the clipboard
    // carry names in that code page, so such a name is refused instead of being altered.
    {17, u"Tekst zawiera niedozwolone znaki.\rUsuń je i spróbuj ponownie.",
     u"The text contains unsupported characters.\rRemove them and try again."},
    // A pasted board whose name is longer than MaxNameLength (core/model/Package.h): no name
    // that long could be saved and read back safely, so the board is refused, not cut.
    {18, u"Nazwa wklejanej planszy jest za długa.\rNazwa może mieć najwyżej 4096 znaków.",
     u"The name of the pasted board is too long.\rA name may have at most 4096 characters."},
    // Help and the home page go to the desktop's handler; without one the user is told where
    // to find them instead of nothing happening.
    {19, u"Nie można wyświetlić pomocy.\rOtwórz ten plik samodzielnie:", u"The help cannot be shown.\rOpen this file yourself:"},
    {20, u"Nie można otworzyć strony domowej.\rOtwórz ten adres samodzielnie:",
     u"The home page cannot be shown.\rOpen this address yourself:"},
    // Message 4's first line alone, for a file that could not be read at all: the cause
    // follows on a line of its own, and the file is not called broken.
    {21, u"Wystąpiły problemy z otwarciem pliku.", u"Problem with opening the file occured."},
    {22, u"Inny program zmienił ten plik od jego otwarcia.\rTak: zastąp go, Nie: zapisz pod inną nazwą.",
     u"Another program changed this file since it was opened.\rYes: replace it, No: save under another name."},
    {23, u"Tego pliku już nie ma.\rZniknął z listy ostatnich zestawów.",
     u"This file no longer exists.\rIt was taken off the list of recent packages."},
    {24, u"Edytor nie został zamknięty jak zwykle.\rCzy przywrócić niezapisaną pracę?",
     u"The editor did not end normally.\rDo you want to restore the unsaved work?"},
    {25, u"Nie można odczytać kopii niezapisanej pracy.\rOdłożono ją tutaj:",
     u"A copy of unsaved work cannot be read.\rIt was put aside here:"},
    // Find: the text searched for follows as the detail line.
    {26, u"Nie znaleziono planszy, której nazwa zawiera ten tekst:", u"No board's name contains this text:"},
    // Go to: the numbers of the list follow as the detail line.
    {27, u"Nie ma planszy o tym numerze.\rWpisz numer z listy:",
     u"There is no board with this number.\rType a number of the list:"},
    // Delete of several boards: their count follows as the detail line.
    {28, u"Czy rzeczywiście usunąć zaznaczone plansze?\rCtrl+Z przywróci je na listę.",
     u"Do you want to delete the selected boards?\rCtrl+Z brings them back to the list."},
    // A paste of several boards: the refused ones, each with its reason, follow as the detail.
    {29, u"Pozostałe plansze wklejono, tych nie:", u"The other boards were pasted, these were not:"},
}};

constexpr int NewBoardNameMessage = 13;

std::u16string DecimalText(long long number)
{
    const std::string digits = std::to_string(number);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace

std::optional<std::u16string> MessageText(int number, const LanguageCode& language, int boardCount)
{
    for (const MessageEntry& entry : Messages) {
        if (entry.number != number)
            continue;
        std::u16string text(UsesPolishTexts(language) ? entry.polish : entry.english);
        if (number == NewBoardNameMessage)
            text += DecimalText(static_cast<long long>(boardCount) + 1);
        return text;
    }
    return std::nullopt;
}

void MessageText(int number, const LanguageCode& language, int boardCount, std::u16string& text)
{
    if (auto message = MessageText(number, language, boardCount))
        text = std::move(*message);
}

std::u16string MessageText(Message message, const LanguageCode& language, int boardCount)
{
    return MessageText(static_cast<int>(message), language, boardCount).value_or(std::u16string());
}

// ---- Texts the views draw themselves ----

std::u16string_view ScreenTextOf(ScreenText text, const LanguageCode& language)
{
    const bool polish = UsesPolishTexts(language);
    switch (text) {
    case ScreenText::RecentPackages: return polish ? u"Ostatnie zestawy" : u"Recent packages";
    case ScreenText::RecentFileGone: return polish ? u"Tego pliku już nie ma." : u"This file no longer exists.";
    }
    return {};
}

// ---- Captions ----

const CaptionValue& CaptionEntry::Value(CaptionColumn column) const
{
    switch (column) {
    case CaptionColumn::Polish: return polish;
    case CaptionColumn::English: return english;
    case CaptionColumn::DesignTime: break;
    }
    return designTime;
}

std::optional<CaptionColumn> CaptionColumnFor(const LanguageCode& language)
{
    if (language.value == PolishLanguage)
        return CaptionColumn::Polish;
    if (language.value == EnglishLanguage)
        return CaptionColumn::English;
    return std::nullopt;
}

namespace {

using enum CaptionForm;
using enum CaptionProperty;

constexpr CaptionValue Shown{u"", true};
constexpr CaptionValue Hidden{u"", false};

// Columns: form, control, property, Polish, English, design time. The runs of blanks before
// a shortcut line it up with the shortcut column of the skin; keep them exactly.
// The design-time state is the Polish captions without accelerator marks, no hints, and the
// English overlay panels shown.
constexpr std::array Captions{
    CaptionEntry{MainWindow, "LEdytujPlansze", Caption, {u"&Edytuj planszę"}, {u"&Edit board"}, {u"Edytuj planszę"}},
    CaptionEntry{MainWindow, "LNowaPlansza", Caption, {u"&Nowa plansza"}, {u"&New board"}, {u"Nowa plansza"}},
    CaptionEntry{MainWindow, "LUsunPlansze", Caption, {u"&Usuń planszę"}, {u"&Delete board"}, {u"Usuń planszę"}},
    CaptionEntry{MainWindow, "LZmienNazwePlanszy", Caption, {u"&Zmień nazwę"}, {u"C&hange name"}, {u"Zmień nazwę"}},
    CaptionEntry{MainWindow,
                 "LzapiszZmiany",
                 Caption,
                 {u"Zapisz zestaw      Ctrl+S"},
                 {u"Save package     Ctrl+S"},
                 {u"Zapisz zestaw      Ctrl+S"}},
    CaptionEntry{MainWindow, "LZakonczEdycje", Caption, {u"Zak&ończ edycję"}, {u"Edi&t close"}, {u"Zakończ edycję"}},
    CaptionEntry{MainWindow, "LDodajDoZestawu", Caption, {u"Zapi&sz planszę"}, {u"&Save board"}, {u"Zapisz planszę"}},
    CaptionEntry{MainWindow, "LEdytujNazweZestawu", Caption, {u"Edytuj info"}, {u"Edit info"}, {u"Edytuj info"}},
    CaptionEntry{MainWindow,
                 "LKopiujPlansze",
                 Caption,
                 {u"Kopiuj planszę     Ctrl+C"},
                 {u"Copy board         Ctrl+C"},
                 {u"Kopiuj planszę     Ctrl+C"}},
    CaptionEntry{MainWindow,
                 "LWklejPlansze",
                 Caption,
                 {u"Wklej planszę      Ctrl+V"},
                 {u"Paste board        Ctrl+V"},
                 {u"Wklej planszę      Ctrl+V"}},
    CaptionEntry{MainWindow, "LPrzesunwprawo", Hint, {u"Przesuń w prawo"}, {u"Move right"}, {u""}},
    CaptionEntry{MainWindow, "LPrzesunWLewo", Hint, {u"Przesuń w lewo"}, {u"Move left"}, {u""}},
    CaptionEntry{MainWindow, "LPrzesunDoGory", Hint, {u"Przesuń do góry"}, {u"Move up"}, {u""}},
    CaptionEntry{MainWindow, "LPrzesunDoDolu", Hint, {u"Przesuń do dołu"}, {u"Move down"}, {u""}},
    CaptionEntry{MainWindow, "LPlanszaRight", Hint, {u"Przesuń w prawo"}, {u"Move right"}, {u""}},
    CaptionEntry{MainWindow, "LPlanszaLeft", Hint, {u"Przesuń w lewo"}, {u"Move left"}, {u""}},
    CaptionEntry{MainWindow, "LPlanszaTop", Hint, {u"Przesuń do góry"}, {u"Move up"}, {u""}},
    CaptionEntry{MainWindow, "LPlanszaDown", Hint, {u"Przesuń do dołu"}, {u"Move down"}, {u""}},
    CaptionEntry{MainWindow, "LClose", Hint, {u"Zamknij"}, {u"Close"}, {u""}},
    CaptionEntry{MainWindow, "LMinime", Hint, {u"Minimalizuj"}, {u"Minimize"}, {u""}},
    CaptionEntry{MainWindow, "LHelp", Hint, {u"Pomoc"}, {u"Help"}, {u""}},
    CaptionEntry{MainWindow, "PPackage", Visible, Hidden, Shown, Shown},
    CaptionEntry{MainWindow, "PEdycjaPlanszy", Visible, Hidden, Shown, Shown},
    CaptionEntry{MainWindow, "PKlocki", Visible, Hidden, Shown, Shown},
    CaptionEntry{MainWindow, "PMenu", Visible, Hidden, Shown, Shown},
    CaptionEntry{MainWindow, "DlOpenZestaw", Title, {u"Wskaż plik"}, {u"Open file"}, {u"Wskaż plik zestawu"}},
    CaptionEntry{MainWindow, "DlgZapiszZestaw", Title, {u"Wskaż miejsce zapisu"}, {u"Save file"}, {u"Zapis pliku zestawu"}},
    CaptionEntry{DropDownMenu, "LNowyZestaw", Caption, {u"Nowy zestaw"}, {u"New package"}, {u"Nowy zestaw"}},
    CaptionEntry{DropDownMenu, "LOpenZestaw", Caption, {u"Otwórz zestaw"}, {u"Open package"}, {u"Otwórz zestaw"}},
    CaptionEntry{DropDownMenu,
                 "LZapiszZestaw",
                 Caption,
                 {u"Zapisz zestaw       Ctrl+S"},
                 {u"Save package       Ctrl+S"},
                 {u"Zapisz zestaw       Ctrl+S"}},
    CaptionEntry{
        DropDownMenu, "LZapiszJako", Caption, {u"Zapisz zestaw jako ..."}, {u"Save package as ..."}, {u"Zapisz zestaw jako ..."}},
    CaptionEntry{DropDownMenu, "LZamknij", Caption, {u"Zamknij"}, {u"Close"}, {u"Zamknij"}},
    CaptionEntry{DropDownMenu,
                 "LPomoc",
                 Caption,
                 {u"Pomoc                     F1"},
                 {u"Help                     F1"},
                 {u"Pomoc                     F1"}},
    CaptionEntry{DropDownMenu, "LStrona", Caption, {u"Strona domowa"}, {u"Home page"}, {u"Strona domowa"}},
    CaptionEntry{DropDownMenu, "LAbout", Caption, {u"O programie"}, {u"About"}, {u"O programie"}},
    CaptionEntry{DropDownMenu, "LLangNapis", Caption, {u"Język: "}, {u"Language: "}, {u"Język: "}},
};

}  // namespace

std::span<const CaptionEntry> CaptionTable()
{
    return Captions;
}
