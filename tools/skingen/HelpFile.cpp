#include "HelpPictures.h"
#include "SkinGroups.h"

void WriteHelpFile(const SkinWriter& out) { WriteHelpPictures(out); }
