#pragma once
// The command line of `render`, shared by the command and by its stand-in in builds
// without Qt, so that both accept and describe the same.

#include "pack/Arguments.h"

CommandSyntax RenderSyntax();
