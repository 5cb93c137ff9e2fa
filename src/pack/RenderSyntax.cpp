/*
 * Builds the render command's syntax: one FILE.dat operand, the -o/--output and --columns options,
 * a one-line summary and the longer help text.
 */
#include "pack/RenderSyntax.h"

CommandSyntax RenderSyntax()
{
    // The "1 to 100" and "default 5" here repeat MaxColumns and DefaultColumns in the render
    // command, so a change to either needs the same change here.
    return {"render",
            {"FILE.dat"},
            {{"-o", "--output", "SHEET.png", "the PNG picture to write (- for standard output)", true},
             {"", "--columns", "N", "boards per row, 1 to 100 (default 5)"}},
            "a contact sheet of every board as a PNG picture",
            "Draws every board with the program's own tiles, its index and name beneath, in\n"
            "rows of N boards, and writes the sheet as a PNG picture. No display is needed.\n"
            "A sheet of more than 268435456 pixels is refused as too large, and a sheet the\n"
            "memory cannot hold ends with \"out of memory\" (status 2). SHEET.png is refused\n"
            "when it is FILE.dat itself (also through a link).\n"};
}
