// The help file's pictures. The manual itself, resources/Pomoc/index.htm, is written by hand
// and kept only there, so there is one copy to edit.

#include "HelpPictures.h"
#include "SkinGroups.h"

void WriteHelpFile(const SkinWriter& out)
{
    WriteHelpPictures(out);
}
