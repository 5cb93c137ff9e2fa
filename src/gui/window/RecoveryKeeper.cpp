/*
 * Turns document notices into background writes of a recovery copy. Each notice restarts the quiet
 * timer and starts the longest timer if it is idle; either timeout calls Write. Write snapshots
 * the package and a record on the window's thread and hands text making and the file write to a
 * QThread. WriteEnded runs back on the window's thread, reports the result, and then removes the
 * copy when nothing is unsaved, or runs one more write for changes that came meanwhile. Write
 * starts no thread while writer_ is set, so at most one write runs at a time.
 */
#include "gui/window/RecoveryKeeper.h"

#include <QThread>
#include <chrono>

#include "core/document/PackageDocument.h"
#include "core/packagefile/PackageFile.h"
#include "gui/views/DocumentSignals.h"

RecoveryKeeper::RecoveryKeeper(const DocumentSignals& notices, std::filesystem::path folder, Timing timing, QObject* parent)
    : QObject(parent), document_(notices.Document()), copy_(std::move(folder), NewRecoveryId()), timing_(timing)
{
    quiet_.setSingleShot(true);
    longest_.setSingleShot(true);
    connect(&quiet_, &QTimer::timeout, this, &RecoveryKeeper::Write);
    connect(&longest_, &QTimer::timeout, this, &RecoveryKeeper::Write);
    // Every notice may mean new unsaved work or none left.
    for (const auto signal :
         {&DocumentSignals::packageReplaced, &DocumentSignals::packageInfoChanged, &DocumentSignals::editedBoardChanged,
          &DocumentSignals::modifiedChanged, &DocumentSignals::filePathChanged})
        connect(&notices, signal, this, &RecoveryKeeper::DocumentChanged);
    connect(&notices, &DocumentSignals::boardsChanged, this, &RecoveryKeeper::DocumentChanged);
    connect(&notices, &DocumentSignals::selectionChanged, this, &RecoveryKeeper::DocumentChanged);
}

// The writer thread uses copy_ through this object, so it must finish before the copy is removed
// and the members are destroyed.
RecoveryKeeper::~RecoveryKeeper()
{
    if (writer_)
        writer_->wait();
    copy_.Remove();
}

bool RecoveryKeeper::WorkUnsaved() const
{
    return document_.IsPackageModified() || document_.IsBoardModified();
}

void RecoveryKeeper::DocumentChanged()
{
    if (!WorkUnsaved()) {
        quiet_.stop();
        longest_.stop();
        writeAgain_ = false;
        // A write under way removes it when it ends.
        if (!writer_ && onDisk_) {
            copy_.Remove();
            onDisk_ = false;
        }
        return;
    }
    // With the defaults, edits every second keep pushing the quiet timer back, but the longest
    // timer still fires 30 s after the first one.
    quiet_.start(timing_.quietMs);
    if (!longest_.isActive())
        longest_.start(timing_.longestMs);
}

void RecoveryKeeper::Write()
{
    quiet_.stop();
    longest_.stop();
    // During a write only the flag is set, and WriteEnded starts the next write, so two writes
    // never share copy_.
    if (writer_) {
        writeAgain_ = true;
        return;
    }
    if (!WorkUnsaved())
        return;
    // All the window's thread does: a copy of what the thread will write.
    RecoveryRecord record;
    record.file = document_.FilePath();
    record.stamp = document_.SyncedFileStamp();
    record.writtenAt =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    record.currentIndex = document_.CurrentIndex();
    if (document_.IsEditing())
        record.editing = RecoveredEditing{document_.EditedBoard(), document_.EditedIndex()};
    // The init-capture copies the package, so later edits on the window's thread do not touch what
    // the thread writes; writeOk_ is read only after finished.
    writer_ = QThread::create([this, package = document_.Contents(), record = std::move(record)] {
        writeOk_ = static_cast<bool>(copy_.Write(PackageFileText(package), record));
    });
    connect(writer_, &QThread::finished, this, &RecoveryKeeper::WriteEnded);
    writer_->start();
}

void RecoveryKeeper::WriteEnded()
{
    writer_->deleteLater();
    writer_ = nullptr;
    // Set whatever the result, so the removal below, or a later one in DocumentChanged, still
    // runs.
    onDisk_ = true;
    emit written(writeOk_);
    if (!WorkUnsaved()) {
        copy_.Remove();
        onDisk_ = false;
    } else if (writeAgain_) {
        writeAgain_ = false;
        Write();
    }
}
