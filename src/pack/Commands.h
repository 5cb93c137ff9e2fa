#pragma once
// The commands of brikko-pack, one function each, in the order the tool's help lists them.

#include "pack/Command.h"

Command ShowCommand();
Command ExportCommand();
Command ImportCommand();
Command CheckCommand();
Command RenderCommand();
Command FieldCommand();
