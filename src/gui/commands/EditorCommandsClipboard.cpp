// Copy and paste of a board through the system clipboard, as plain text in the board's
// clipboard format.

#include <QClipboard>
#include <QGuiApplication>

#include "core/clipboard/BoardClipboardText.h"
#include "gui/commands/EditorCommands.h"
#include "gui/widgets/AnsiText.h"

namespace {

// The clipboard's text as the board format's 8-bit text, or nothing when it holds a
// character that code page 1250 cannot, which no board text written by a copy does.
std::optional<std::string> ClipboardText()
{
    return QStringToAnsi(QGuiApplication::clipboard()->text());
}

}  // namespace

void EditorCommands::CopyBoard()
{
    const std::string text = BoardClipboardText(document_.BoardAt(document_.CurrentIndex()));
    QGuiApplication::clipboard()->setText(AnsiToQString(text));
}

void EditorCommands::PasteBoard()
{
    const std::optional<std::string> text = ClipboardText();
    ClipboardRefusal why = ClipboardRefusal::NotABoard;
    const std::optional<Board> board = text ? ParseClipboardBoard(*text, &why) : std::nullopt;
    if (!board) {
        // A board whose name is too long to be saved and read back is refused, not cut.
        user_.Tell(why == ClipboardRefusal::NameTooLong ? Message::PastedNameTooLong : Message::ClipboardNotABoard,
                   MessageIcon::Warning);
        return;
    }
    const BoardVerdict verdict = document_.AcceptPastedBoard(*board);
    if (verdict.empty)
        user_.Tell(Message::BoardEmpty, MessageIcon::Warning);
    else if (!verdict.Ok())
        user_.Tell(Message::PastedBoardIncorrect, MessageIcon::Warning, RuleFinding(*verdict.diagnosis));
}
