#pragma once
// Keeps a copy of the unsaved work, so that a crash, a kill or a power cut loses at most the
// last few seconds of it. While the package or the edited board has unsaved changes, the copy
// is written a moment after the changes stop, and at least every so often while they go on;
// once nothing is unsaved (saved, undone, or given up) it is removed, and so it is when the
// program ends as asked. The window's thread only takes a copy of the package (a few
// milliseconds for 100,000 boards); the file's text is made and written on a thread of its own.

#include <QObject>
#include <QTimer>
#include <filesystem>

#include "core/recovery/RecoveryStore.h"

class DocumentSignals;
class PackageDocument;
class QThread;

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    struct Timing {
        int quietMs = 2000;  // after the last change
        int longestMs = 30000;  // at the latest after the first change not yet written
    };

    // Keeps its copy in `folder` (none when the folder is empty or cannot be used).
    RecoveryKeeper(const DocumentSignals& notices, std::filesystem::path folder, Timing timing, QObject* parent = nullptr);
    RecoveryKeeper(const DocumentSignals& notices, std::filesystem::path folder, QObject* parent = nullptr)
        : RecoveryKeeper(notices, std::move(folder), Timing{}, parent)
    { }
    // Waits for a write under way, then removes the copy: the program ends as the user asked.
    ~RecoveryKeeper() override;

    const std::string& Id() const { return copy_.Id(); }

signals:
    // After each write of the copy, from the window's thread.
    void written(bool ok);

private:
    bool WorkUnsaved() const;
    void DocumentChanged();
    void Write();
    void WriteEnded();

    const PackageDocument& document_;
    RecoveryCopy copy_;
    Timing timing_;
    QTimer quiet_;
    QTimer longest_;
    QThread* writer_ = nullptr;  // the write under way, if any
    bool writeAgain_ = false;  // changes came during the write
    bool onDisk_ = false;
    bool writeOk_ = false;
};
