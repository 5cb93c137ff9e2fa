#pragma once
// The pictures of the help file: the two views as they look in use, the colour table, and
// examples of allowed and refused colour arrangements (each checked with the program's own
// ValidateBoard, so the help can never show a wrong example).

#include "SkinWriter.h"

void WriteHelpPictures(const SkinWriter& out);
