// EditorCommands' offer, at start, of the unsaved work an editor left behind when it ended
// without saving it (a crash, a kill, a power cut).

#include <QDir>

#include "core/recovery/RecoveryStore.h"
#include "gui/commands/EditorCommands.h"
#include "gui/commands/FailureReason.h"
#include "gui/widgets/AnsiText.h"
#include "gui/widgets/DateText.h"

namespace {

// Which work it is: the file it belongs to (or the name of a package never saved), and when
// it was last kept.
QString WorkDescription(const RecoveredCopy& copy, const LanguageCode& language)
{
    const QString what = copy.record.file.empty() ? AnsiToQString(copy.package->name) : PathForDisplay(copy.record.file);
    return what + "\n" + DateText(copy.record.writtenAt, language);
}

}  // namespace

bool EditorCommands::OfferRecoveredWork(const std::filesystem::path& folder)
{
    for (const std::string& id : AbandonedRecoveryIds(folder)) {
        RecoveredCopy copy = ReadRecoveryCopy(folder, id);
        if (!copy.package) {
            // Kept for whoever wants to look at it, never deleted behind the user's back.
            const std::filesystem::path kept = SetRecoveryCopyAside(folder, id);
            user_.Tell(Message::RecoveryUnreadable, MessageIcon::Error,
                       PathForDisplay(kept.empty() ? folder : kept) + "\n" + QString::fromStdString(copy.error));
            continue;
        }
        switch (user_.Ask(Message::RestoreRecovery, MessageIcon::Question, WorkDescription(copy, state_.language))) {
        case Answer::Yes: {
            RecoveryRecord& record = copy.record;
            std::optional<Board> edited;
            int editedIndex = -1;
            if (record.editing) {
                edited = std::move(record.editing->board);
                editedIndex = record.editing->index;
            }
            document_.Recover(std::move(*copy.package), record.file, record.stamp, record.currentIndex, std::move(edited),
                              editedIndex);
            // This editor keeps its own copy of the work from now on.
            RemoveRecoveryCopy(folder, id);
            return true;
        }
        case Answer::No: RemoveRecoveryCopy(folder, id); break;
        case Answer::Cancel: break;  // asked again at the next start
        }
    }
    return false;
}
