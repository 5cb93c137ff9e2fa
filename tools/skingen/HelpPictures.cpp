/*
 * Renders the help file's pictures: the board-list and board-editor screens filled with a sample
 * package of six boards, a table of the colour codes, and small rule examples, each marked with a
 * tick or a cross badge. Sample boards and rule examples are written as rows of characters.
 * ParseBoard turns them into board cells, and ValidateBoard checks them before they are drawn, so
 * a board that the rules judge differently stops generation with an exception. Each screen is
 * drawn as a page picture and then placed by Screen into the Polish main-window background.
 * WriteHelpPictures is the entry point and writes every picture as a PNG under Folder, at the
 * writer's scale.
 */
#include "HelpPictures.h"

#include <QFontMetrics>
#include <stdexcept>
#include <string>
#include <vector>

#include "SkinGroups.h"
#include "Tiles.h"
#include "core/model/BoardRules.h"

using namespace style;
namespace L = skin_layout;

namespace {

// Prefix of every output path. Each picture's own file name is appended to it.
const QString Folder = QStringLiteral("Pomoc/obrazy/");

// Rows of ten characters, top to bottom: '.' empty, '1' .. '9' and '0' (colour 10).
BoardCells ParseBoard(const std::vector<const char*>& rows)
{
    // Starts from an empty board, so any cell the rows leave as '.', and any row or column beyond
    // those given, stays empty. Rule examples rely on this because they give only a corner.
    // CellIndex is called with 1-based coordinates, hence x + 1 and y + 1. For example, the row
    // ".1..1" at y = 1 puts code 1 at columns 2 and 5 of row 2.
    BoardCells cells = EmptyBoardCells();
    for (size_t y = 0; y < rows.size(); ++y)
        for (int x = 0; rows[y][x] != '\0'; ++x) {
            const char c = rows[y][x];
            if (c != '.')
                cells[static_cast<size_t>(CellIndex(x + 1, static_cast<int>(y) + 1))] = c == '0' ? 10 : c - '0';
        }
    return cells;
}

// A sample board: the name written under its thumbnail and its rows in ParseBoard's format.
struct SampleBoard {
    const char* name;
    std::vector<const char*> rows;
};

// Built once, on the first call. The order matters elsewhere: index 1 is the board numbered 2 and
// drawn with a red name in the list, which matches the "2 / 6" counter. Index 3 is the board shown
// in the editor picture.
const std::vector<SampleBoard>& SamplePackage()
{
    static const std::vector<SampleBoard> boards = {
        {"Pierścień",
         {"..........", ".1111.....", ".1..1.77..", ".1..1.77..", ".1111.....", "......3333", ".55...3..3", ".55...3333",
          "..........", ".........."}},
        {"Schody",
         {"22........", "222.......", ".222......", "..222.....", "...222....", "....222...", ".....222..", "......222.",
          ".......22.", ".........."}},
        {"Paski",
         {"1111222233", "1111222233", "44445555..", "44445555..", "6677788999", "6677788999", "0000......", "0000......",
          "..........", ".........."}},
        {"Kwiat",
         {"....66....", "...6666...", "..66..66..", "...6666...", "....66....", "....99....", "..9.99.9..", "..999999..",
          "....99....", "....99...."}},
        {"Zygzak",
         {"8.........", "88........", ".88.......", "..88......", "...88.....", "....88....", ".....88...", "......88..",
          ".......88.", "........88"}},
        {"Wieża",
         {"....55....", "...5555...", "....55....", "...7777...", "...7..7...", "...7777...", "..444444..", "..4....4..",
          "..444444..", ".........."}},
    };
    return boards;
}

// Throws in both directions of disagreement: a board expected to be valid that ValidateBoard
// refuses, or a board expected to be invalid that it accepts. The message names the example and
// says which way the verdict went.
void RequireValid(const char* name, const BoardCells& cells, bool valid)
{
    if (ValidateBoard(cells) != valid)
        throw std::runtime_error(std::string("help example \"") + name + "\" is " + (valid ? "refused" : "accepted")
                                 + " by the colour rules");
}

// The font the program's labels use (the narrow face the skin font maps to first).
QFont LabelFont()
{
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setPixelSize(11);
    return font;
}

// Text of a label with an "&" accelerator, drawn as the program's labels draw it: in their
// font and within their box, so that a shortcut lies inside the panel as on screen.
void DrawCaption(QPainter& painter, L::Rect where, const char* caption, const QColor& colour = Qt::black)
{
    // Only the first '&' is removed. Its index, which after removal points at the letter that
    // followed it, is passed as DrawText's last argument; it is -1 when there is no '&'. For
    // example, "Zapi&sz planszę" becomes "Zapisz planszę" with mark 4.
    QString text = QString::fromUtf8(caption);
    const int mark = text.indexOf(u'&');
    if (mark >= 0)
        text.remove(mark, 1);
    DrawText(painter, QRect(where.x, where.y, where.w, where.h), text, LabelFont(), colour, Qt::AlignLeft | Qt::AlignVCenter,
             mark);
}

// The page is drawn at ViewArea's offset on a freshly rendered background, so the result is a
// whole window as it looks in use.
QImage Screen(const QImage& page, int scale)
{
    QImage screen = RenderMainBackground(Lang::Polish, scale);
    QPainter(&screen).drawImage(L::ViewArea.x, L::ViewArea.y, page);
    return screen;
}

QString PackageCaption()
{
    return QString::fromUtf8("Nazwa zestawu: Pierwsze plansze   Autor: Ania");
}

// The first command caption is drawn grey and the others black. The counter "2 / " plus the
// package size is aligned right in the same box as the package caption.
QImage ListScreen(int scale)
{
    QImage page = RenderListPage(Lang::Polish, scale);
    QPainter painter(&page);
    const char* captions[6] = {"&Edytuj planszę",           "&Nowa plansza", "&Usuń planszę", "&Zmień nazwę",
                               "Zapisz zestaw      Ctrl+S", "Edytuj info"};
    for (size_t i = 0; i < 6; ++i)
        DrawCaption(painter, L::ListCommandLabels[i], captions[i], i == 0 ? QColor(0x80, 0x80, 0x80) : Qt::black);
    DrawCaption(painter, L::CopyLabel, "Kopiuj planszę     Ctrl+C");
    DrawCaption(painter, L::PasteLabel, "Wklej planszę      Ctrl+V");
    DrawText(painter, ToQRect(L::ListPackageCaption), PackageCaption(), Font(11), Qt::black);
    // The current board's number and the count, at the caption line's right end.
    DrawText(painter, ToQRect(L::ListPackageCaption),
             QString::number(2) + QStringLiteral(" / ") + QString::number(SamplePackage().size()), Font(11), Qt::black,
             Qt::AlignRight | Qt::AlignVCenter);
    // The list as the list view draws it: 120 x 120 thumbnails, three to a row, names below.
    const QImage tiles = MakeTileStrip(12, scale);
    // Thumbnails sit on a 140 by 160 pitch from a point 11 pixels into the viewport. For example,
    // i = 4 gives column 1 and row 1, so the slot is origin + (142, 160). The clip keeps anything
    // beyond the viewport from being drawn.
    const QPoint origin(L::ListViewport.x + 11, L::ListViewport.y);
    painter.setClipRect(ToQRect(L::ListViewport));
    const auto& boards = SamplePackage();
    for (size_t i = 0; i < boards.size(); ++i) {
        const int column = static_cast<int>(i % 3);
        const int row = static_cast<int>(i / 3);
        const QPoint slot = origin + QPoint(column * 140 + 2, row * 160);
        const BoardCells cells = ParseBoard(boards[i].rows);
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) {
                // Each cell takes 12 pixels. The tile for code k starts at x = (k - 1) * 12 in the
                // 12-pixel strip. Empty cells are skipped, so the white viewport shows through.
                const int code = cells[static_cast<size_t>(CellIndex(x, y))];
                if (code != EmptyCell)
                    DrawPart(painter, slot + QPoint(12 * (x - 1), 12 * (y - 1)), tiles, QRect((code - 1) * 12, 0, 12, 12));
            }
        // The thin frame every picture has, under the tiles of its edge cells.
        painter.setPen(QColor(208, 208, 208));
        // A pen-drawn 119 by 119 rectangle covers the full 120 by 120 thumbnail.
        painter.drawRect(QRect(slot, QSize(119, 119)));
        // The board's number in grey, then its name, centred together.
        const QString number = QString::number(i + 1) + QLatin1Char(' ');
        const QString name = QString::fromUtf8(boards[i].name);
        const QFont font = Font(11);
        const int numberWidth = QFontMetrics(font).horizontalAdvance(number);
        const int width = QFontMetrics(font).horizontalAdvance(number + name);
        // Number and name are measured together and centred in the 140-pixel column. For example,
        // a width of 60 starts the text 45 pixels into the column. They are then drawn as two
        // boxes so that only the number is grey.
        const int left = origin.x() + column * 140 + 5 + (140 - width) / 2;
        DrawText(painter, QRect(left, slot.y() + 130, numberWidth + 4, 14), number, font, QColor(128, 128, 128));
        DrawText(painter, QRect(left + numberWidth, slot.y() + 130, width - numberWidth + 4, 14), name, font,
                 i == 1 ? QColor(255, 0, 0) : QColor(Qt::black));
        // One divider per row of three, drawn when the first thumbnail of the row is placed.
        if (column == 0)
            painter.fillRect(QRect(origin.x() + 20, slot.y() + 150, 371, 1), Qt::black);
    }
    return Screen(page, scale);
}

// Shows board index 3, which matches the board caption, with every cell, empty ones included,
// drawn as an 18-pixel tile at its grid position. The current-colour swatch is drawn with code 6.
QImage EditorScreen(int scale)
{
    QImage page = RenderEditorPage(Lang::Polish, scale);
    QPainter painter(&page);
    DrawCaption(painter, L::SaveBoardLabel, "Zapi&sz planszę");
    DrawCaption(painter, L::EndEditLabel, "Zak&ończ edycję");
    DrawText(painter, ToQRect(L::EditorPackageCaption), PackageCaption(), Font(11), Qt::black);
    DrawText(painter, ToQRect(L::EditorBoardCaption), QString::fromUtf8("Plansza o nazwie: Kwiat"), Font(11), Qt::black);
    const BoardCells cells = ParseBoard(SamplePackage()[3].rows);
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            const L::Rect cell = L::GridCell(x, y);
            DrawTile(painter, QRect(L::Grid.x + cell.x, L::Grid.y + cell.y, 18, 18), cells[static_cast<size_t>(CellIndex(x, y))]);
        }
    DrawTile(painter, ToQRect(L::CurrentColour), 6);
    return Screen(page, scale);
}

// ---- rule examples: a corner of the board, a badge, the cells that break the rule ringed

struct RuleExample {
    // Used both as the output file name and as the label in RequireValid's message. valid is the
    // expected verdict and also picks the badge.
    const char* file;
    std::vector<const char*> rows;  // the top-left corner of the board
    bool valid;
};

// Validates before drawing. The column count comes from the first row's length. The canvas adds 36
// pixels on the right for the badge and a 4-pixel margin around the board. Rings are placed on a
// 19-pixel pitch; for example, cell (2, 3) gives an ellipse at (22, 41), 22 pixels across.
QImage RenderExample(const RuleExample& example, int scale)
{
    const BoardCells cells = ParseBoard(example.rows);
    RequireValid(example.file, cells, example.valid);
    const int columns = static_cast<int>(std::string(example.rows.front()).size());
    const int rows = static_cast<int>(example.rows.size());
    const QImage board = MakeBoardPicture(cells, columns, rows, 18, scale);
    const QSize boardSize = Bounds(board).size();
    QImage picture = NewCanvas(boardSize.width() + 36, boardSize.height() + 8, scale, Qt::white);
    QPainter painter(&picture);
    painter.drawImage(4, 4, board);
    painter.setRenderHint(QPainter::Antialiasing);
    // Rings are drawn only when DiagnoseBoard returns a diagnosis. Otherwise the picture has just
    // the board and the badge.
    if (const auto diagnosis = DiagnoseBoard(cells)) {
        painter.setPen(QPen(QColor(0xd6, 0x2f, 0x2f), 2.2));
        painter.setBrush(Qt::NoBrush);
        for (const CellPos& cell : diagnosis->cells)
            painter.drawEllipse(QRectF(4 + 1 + (cell.x - 1) * 19 - 2, 4 + 1 + (cell.y - 1) * 19 - 2, 22, 22));
    }
    // The badge, with radius 11, is centred 20 pixels past the board's width, inside the right
    // margin. It is green with a tick when the example is valid and red with a cross otherwise.
    const QPointF badge(boardSize.width() + 20, 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(example.valid ? QColor(0x2e, 0x9d, 0x5b) : QColor(0xd6, 0x2f, 0x2f));
    painter.drawEllipse(badge, 11, 11);
    painter.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (example.valid) {
        painter.drawPolyline(QPolygonF({badge + QPointF(-5, 0.5), badge + QPointF(-1.5, 4), badge + QPointF(5, -3.5)}));
    } else {
        painter.drawLine(badge + QPointF(-4, -4), badge + QPointF(4, 4));
        painter.drawLine(badge + QPointF(-4, 4), badge + QPointF(4, -4));
    }
    return picture;
}

// Each entry is a small corner of a board with its expected verdict. RenderExample throws if
// ValidateBoard disagrees, so a wrong verdict here stops generation.
const std::vector<RuleExample>& RuleExamples()
{
    static const std::vector<RuleExample> examples = {
        {"dobrze-pojedyncze.png", {".....", ".1...", "....3", "....3", "....."}, true},
        {"dobrze-sasiad.png", {"77...", ".7...", ".....", "....."}, true},
        {"zle-sasiad.png", {"7....", ".....", "7....", "....."}, false},
        {"zle-rog.png", {"6....", ".6...", ".....", "....."}, false},
        {"zle-przekatna.png", {"22....", "..22..", "......", "......"}, false},
        {"dobrze-przekatna.png", {"22....", ".222..", "......", "......"}, true},
        {"zle-kolumny.png", {"55..55", "......", "......", "......"}, false},
        {"zle-wiersze.png", {"44....", "......", "..44..", "......"}, false},
        {"dobrze-dwa-kawalki.png", {"11111.", "1.....", "1..11.", "1.....", "1.....", "......"}, true},
        {"dobrze-dwa-kolory.png", {"1.....", "1.....", ".2....", ".2....", "......"}, true},
    };
    return examples;
}

// Eleven columns on a 34-pixel pitch: codes 1 to 10 and the empty cell. Tiles are cut at 18 pixels
// from the strip and drawn at 26 by 26. The column whose code equals EmptyCell is labelled
// "puste", and Font's second argument is set only for the other labels.
QImage ColourTable(int scale)
{
    const QImage tiles = MakeTileStrip(18, scale);
    QImage table = NewCanvas(11 * 34 + 8, 56, scale, Qt::white);
    QPainter painter(&table);
    const char* marks[11] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", ""};
    for (int code = 1; code <= 11; ++code) {
        const int left = 4 + (code - 1) * 34;
        DrawPart(painter, QRectF(left + 4, 4, 26, 26), tiles, QRect((code - 1) * 18, 0, 18, 18));
        DrawText(painter, QRect(left, 32, 34, 18),
                 code == EmptyCell ? QString::fromUtf8("puste") : QString::fromLatin1(marks[code - 1]),
                 Font(11, code != EmptyCell), Ink, Qt::AlignCenter);
    }
    return table;
}

}  // namespace

// All sample boards are checked before anything is written, so a refused sample stops generation
// with no file written. A rule example that fails its check, however, throws only after the
// earlier pictures have been written.
void WriteHelpPictures(const SkinWriter& out)
{
    for (const SampleBoard& board : SamplePackage())
        RequireValid(board.name, ParseBoard(board.rows), true);
    const int scale = out.Scale();
    out.Png(Folder + QStringLiteral("widok-listy.png"), ListScreen(scale));
    out.Png(Folder + QStringLiteral("edytor.png"), EditorScreen(scale));
    out.Png(Folder + QStringLiteral("kolory.png"), ColourTable(scale));
    for (const RuleExample& example : RuleExamples())
        out.Png(Folder + QString::fromLatin1(example.file), RenderExample(example, scale));
}
