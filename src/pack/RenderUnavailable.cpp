// render in a build without Qt (the Windows tool, say): drawing the tiles needs QtGui, so
// the command is known and described but says it cannot run here.

#include <ostream>

#include "pack/Commands.h"
#include "pack/RenderSyntax.h"

namespace {

int RunRenderUnavailable(const ParsedArguments&, ToolStreams& streams)
{
    streams.err << "brikko-pack render: not available in this build of brikko-pack, which was made without Qt;\n"
                   "use a build with Qt to draw contact sheets\n";
    return ExitFailure;
}

}  // namespace

Command RenderCommand()
{
    return {RenderSyntax(), RunRenderUnavailable};
}
