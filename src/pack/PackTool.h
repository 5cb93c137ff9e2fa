#pragma once
// brikko-pack: shows, checks and converts board package files from the command line.

#include <string>
#include <vector>

#include "pack/Command.h"

// Runs the tool with the arguments after the program's name; returns the exit status.
int RunPackTool(const std::vector<std::string>& args, ToolStreams& streams);

// The tool's own help: usage, the commands with their summaries, the exit statuses.
std::string PackToolHelp();
