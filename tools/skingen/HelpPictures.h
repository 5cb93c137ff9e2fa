#pragma once
// The pictures of the help file.

#include "SkinWriter.h"

void WriteHelpPictures(const SkinWriter& out);
