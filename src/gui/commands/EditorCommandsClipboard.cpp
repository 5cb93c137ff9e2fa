// Copy and paste of boards through the system clipboard, as plain text in the board's
// clipboard format: the selected boards one after another, so that one board is the text other
// editors read.

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>

#include "core/clipboard/BoardClipboardText.h"
#include "core/text/ListTexts.h"
#include "gui/commands/EditorCommands.h"
#include "gui/widgets/AnsiText.h"

namespace {

// The clipboard's text as the board format's 8-bit text, or nothing when it holds a
// character that code page 1250 cannot, which no board text written by a copy does.
std::optional<std::string> ClipboardText()
{
    return QStringToAnsi(QGuiApplication::clipboard()->text());
}

// The refused boards a message lists by name; the rest are counted.
constexpr int ListedRefusals = 3;

}  // namespace

// Why a pasted board was refused, in a few words: the first line of the empty board's message,
// or the first rule it breaks.
QString EditorCommands::Refusal(const BoardVerdict& verdict) const
{
    if (!verdict.empty)
        return RuleFinding(*verdict.diagnosis);
    const QString message = QString::fromStdU16String(MessageText(Message::BoardEmpty, state_.language));
    return message.left(message.indexOf(u'\r'));
}

void EditorCommands::CopyBoard()
{
    std::vector<Board> boards;
    for (const BoardSelection::Run& run : document_.Selection().Runs())
        for (int index = run.first; index <= run.last; ++index)
            boards.push_back(document_.BoardAt(index));
    QGuiApplication::clipboard()->setText(AnsiToQString(BoardsClipboardText(boards)));
}

// Every board of the clipboard that passes the rules comes, as one step; the refused ones are
// named with their reasons. A text that is not wholly boards brings none.
void EditorCommands::PasteBoard()
{
    const std::optional<std::string> text = ClipboardText();
    ClipboardRefusal why = ClipboardRefusal::NotABoard;
    const std::optional<std::vector<Board>> boards = text ? ParseClipboardBoards(*text, &why) : std::nullopt;
    if (!boards || boards->empty()) {
        // A board whose name is too long to be saved and read back is refused, not cut.
        user_.Tell(why == ClipboardRefusal::NameTooLong ? Message::PastedNameTooLong : Message::ClipboardNotABoard,
                   MessageIcon::Warning);
        return;
    }
    const std::vector<BoardVerdict> verdicts = document_.AcceptPastedBoards(*boards);
    if (verdicts.size() == 1) {
        if (verdicts.front().empty)
            user_.Tell(Message::BoardEmpty, MessageIcon::Warning);
        else if (!verdicts.front().Ok())
            user_.Tell(Message::PastedBoardIncorrect, MessageIcon::Warning, RuleFinding(*verdicts.front().diagnosis));
        return;
    }
    QStringList refused;
    int refusedCount = 0;
    for (std::size_t i = 0; i < verdicts.size(); ++i) {
        if (verdicts[i].Ok() || ++refusedCount > ListedRefusals)
            continue;
        refused << QString::fromStdU16String(
            RefusedBoardLine(static_cast<int>(i) + 1, (*boards)[i].name, Refusal(verdicts[i]).toStdU16String(), state_.language));
    }
    if (refusedCount == 0)
        return;
    if (refusedCount > ListedRefusals)
        refused << QString::fromStdU16String(MoreRefusedText(refusedCount - ListedRefusals, state_.language));
    const bool nonePasted = refusedCount == static_cast<int>(verdicts.size());
    user_.Tell(nonePasted ? Message::PastedBoardIncorrect : Message::PastedBoardsRefused, MessageIcon::Warning,
               refused.join(u'\n'));
}
