#include "pack/RenderSyntax.h"

CommandSyntax RenderSyntax()
{
    return {"render",
            {"FILE.dat"},
            {{"-o", "--output", "SHEET.png", "the PNG picture to write (- for standard output)", true},
             {"", "--columns", "N", "boards per row, 1 to 100 (default 5)"}},
            "a contact sheet of every board as a PNG picture",
            "Draws every board with the program's own tiles, its index and name beneath, in\n"
            "rows of N boards, and writes the sheet as a PNG picture. No display is needed.\n"};
}
