#include "HelpPictures.h"

void WriteHelpPictures(const SkinWriter&) {}
