// The faces of the package dialog, the board-name, go-to-board and find-board dialogs and the
// about box, in both languages.

#include <stdexcept>

#include "SkinGroups.h"
#include "Tiles.h"

using namespace style;
namespace L = skin_layout;

namespace {

constexpr int StripHeight = 28;

QImage NewDialog(int width, int height, const QString& title, int scale)
{
    QImage face = NewCanvas(width, height, scale, Card);
    QPainter painter(&face);
    FillVertical(painter, Bounds(face), QColor(0xfc, 0xfd, 0xfe), QColor(0xee, 0xf1, 0xf5));
    DrawTitleStrip(painter, QRect(0, 0, width, StripHeight), title, 12);
    DrawOutline(painter, Bounds(face), ChromeBottom);
    return face;
}

// The label runs as wide as the field, or `labelWidth` when the field is narrower than its label.
void DrawField(QPainter& painter, L::Rect field, const QString& label, int labelWidth = 0)
{
    const int width = labelWidth > 0 ? labelWidth : field.w;
    DrawText(painter, QRect(field.x - 1, field.y - 21, width, 14), label, Font(11, true), MutedInk);
    DrawFieldWell(painter, ToQRect(field));
}

// OK and Cancel are one pair: the same size and the same look, neither made to stand out.
void DrawOkCancel(QPainter& painter, L::Rect ok, L::Rect cancel, Lang lang)
{
    if (ok.w != cancel.w || ok.h != cancel.h || ok.y != cancel.y)
        throw std::runtime_error("OK and Cancel differ in size or height");
    DrawButton(painter, ToQRect(ok), QStringLiteral("OK"), false, -1, 11);
    DrawButton(painter, ToQRect(cancel), Word(lang, "Anuluj", "Cancel"), false, -1, 11);
}

// The new-package face asks for the first board's name too; the package-info face only edits
// the name and author, so it has no board-name field at all.
QImage RenderPackageDialog(Lang lang, bool withBoardName, int scale)
{
    QImage face = NewDialog(385, 250, Word(lang, "Dane zestawu", "Package details"), scale);
    QPainter painter(&face);
    DrawField(painter, L::PackageNameField, Word(lang, "Nazwa zestawu", "Package name"));
    DrawField(painter, L::PackageAuthorField, Word(lang, "Autor", "Author"));
    if (withBoardName)
        DrawField(painter, L::PackageBoardField, Word(lang, "Nazwa planszy", "Board name"));
    DrawSeparator(painter, 12, 372, 198);
    DrawOkCancel(painter, L::PackageOk, L::PackageCancel, lang);
    return face;
}

QImage RenderBoardNameDialog(Lang lang, int scale)
{
    QImage face = NewDialog(385, 145, Word(lang, "Nazwa planszy", "Board name"), scale);
    QPainter painter(&face);
    DrawField(painter, L::BoardNameField, Word(lang, "Wpisz nazwę planszy", "Type the name of the board"));
    DrawSeparator(painter, 12, 372, 92);
    DrawOkCancel(painter, L::BoardNameOk, L::BoardNameCancel, lang);
    return face;
}

// The board list's two questions: a board's number, with the range written beside the field at
// run time, and a part of a board's name.
QImage RenderGoToBoardDialog(Lang lang, int scale)
{
    QImage face = NewDialog(385, 145, Word(lang, "Przejdź do planszy", "Go to board"), scale);
    QPainter painter(&face);
    // The label spans the field and the range after it.
    DrawField(painter, L::GoToBoardField, Word(lang, "Wpisz numer planszy", "Type the number of the board"),
              L::GoToBoardRange.Right() - L::GoToBoardField.x + 1);
    DrawSeparator(painter, 12, 372, 92);
    DrawOkCancel(painter, L::GoToBoardOk, L::GoToBoardCancel, lang);
    return face;
}

QImage RenderFindBoardDialog(Lang lang, int scale)
{
    QImage face = NewDialog(385, 145, Word(lang, "Znajdź planszę", "Find board"), scale);
    QPainter painter(&face);
    DrawField(painter, L::FindBoardField, Word(lang, "Wpisz część nazwy planszy", "Type a part of the board's name"));
    DrawSeparator(painter, 12, 372, 92);
    DrawOkCancel(painter, L::FindBoardOk, L::FindBoardCancel, lang);
    return face;
}

QImage RenderAbout(Lang lang, int scale)
{
    QImage face = NewDialog(304, 263, Word(lang, "O programie", "About"), scale);
    QPainter painter(&face);
    const int codes[9] = {1, 1, 7, 3, 12, 7, 3, 5, 5};
    for (int i = 0; i < 9; ++i)
        if (codes[i] != 12)
            DrawRoundTile(painter, QRectF(24 + (i % 3) * 20, 48 + (i / 3) * 20, 17, 17), codes[i]);
    DrawText(painter, QRect(104, 46, 190, 30), QStringLiteral("Brikko"), Font(26, true), Ink);
    DrawText(painter, QRect(106, 78, 190, 16), Word(lang, "Edytor zestawów plansz", "Board package editor"), Font(12), Ink);
    DrawText(painter, QRect(106, 96, 190, 14), Word(lang, "wersja 0.1", "version 0.1"), Font(11), MutedInk);
    DrawSeparator(painter, 20, 284, 130);
    // The description ends above the licence lines the box writes at run time.
    const QRect description(24, 140, 258, L::AboutLicence.y - 140);
    const QString text = Word(lang,
                              "Plansze 10 x 10 w dziesięciu kolorach: rysuj, sprawdzaj zasady kolorów i układaj je w "
                              "zestawy. Pomoc otwiera klawisz F1.",
                              "Boards of 10 x 10 in ten colours: draw them, check the colour rules, arrange them in "
                              "packages. F1 opens the help.");
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    painter.setFont(Font(11));
    if (painter.boundingRect(description, flags, text).height() > description.height())
        qFatal("the about box's description runs into its licence lines");
    DrawText(painter, description, text, Font(11), Ink, flags);
    DrawText(painter, QRect(24, 218, 170, 20), QStringLiteral("Korvel"), Font(11, true), MutedInk);
    DrawButton(painter, ToQRect(L::AboutClose), Word(lang, "Zamknij", "Close"), true, -1, 11);
    return face;
}

}  // namespace

void WriteDialogPictures(const SkinWriter& out)
{
    const int scale = out.Scale();
    out.Jpeg(QStringLiteral("skin/nowyzestawpol.jpg"), RenderPackageDialog(Lang::Polish, true, scale));
    out.Jpeg(QStringLiteral("skin/nowyzestawang.jpg"), RenderPackageDialog(Lang::English, true, scale));
    out.Jpeg(QStringLiteral("skin/infozestawpol.jpg"), RenderPackageDialog(Lang::Polish, false, scale));
    out.Jpeg(QStringLiteral("skin/infozestawang.jpg"), RenderPackageDialog(Lang::English, false, scale));
    out.Jpeg(QStringLiteral("skin/nowaplanszapol.jpg"), RenderBoardNameDialog(Lang::Polish, scale));
    out.Jpeg(QStringLiteral("skin/nowaplanszaang.jpg"), RenderBoardNameDialog(Lang::English, scale));
    out.Jpeg(QStringLiteral("skin/przejdzpol.jpg"), RenderGoToBoardDialog(Lang::Polish, scale));
    out.Jpeg(QStringLiteral("skin/przejdzang.jpg"), RenderGoToBoardDialog(Lang::English, scale));
    out.Jpeg(QStringLiteral("skin/znajdzpol.jpg"), RenderFindBoardDialog(Lang::Polish, scale));
    out.Jpeg(QStringLiteral("skin/znajdzang.jpg"), RenderFindBoardDialog(Lang::English, scale));
    out.Jpeg(QStringLiteral("skin/aboutpol.jpg"), RenderAbout(Lang::Polish, scale));
    out.Jpeg(QStringLiteral("skin/aboutang.jpg"), RenderAbout(Lang::English, scale));
}
