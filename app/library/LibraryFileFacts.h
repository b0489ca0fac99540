#pragma once

#include "models/PlaybackListManager.h"
#include "models/VideoInfoParam.h"

#include <QList>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>

// Keeps the sizes and lengths of the recordings list true to the files, off the GUI thread: a file
// whose size or time differs from those its entry noted is read once (its length, or whether it
// still reads at all) and its entry written; an entry that never noted them (a list written before
// they were kept) takes them from its file, which is read only where the listed size is not its own.
class LibraryFileFacts : public QObject {
    Q_OBJECT

public:
    explicit LibraryFileFacts(QObject* parent = nullptr);
    ~LibraryFileFacts() override;

    // Checks the entries' files in the background; a check still running gives way to this one.
    void check(const QList<VideoInfoParam>& entries);
    // Ends the check at the file it is on and waits for it: GStreamer may end after it.
    void stop();
    // Whether a check has not yet written all it found.
    bool busy() const { return mPending > 0; }

    // What the check of one file found, or nothing where it has nothing to write (a file that is
    // gone, still being recorded, unchanged, or that cannot be read now).
    static std::optional<PlaybackListManager::FileFacts> factsOf(const VideoInfoParam& entry, int boundMs);

    // How long the reading of one file may take: a long recording is read through to its end.
    static constexpr int kReadBoundMs = 30000;
    // The list file is written whole at each write: what was read meanwhile goes in one write
    // after this pause, so that a check of thousands of files leaves the window free to answer.
    static constexpr int kWritePauseMs = 5000;

Q_SIGNALS:
    // The facts were written to the recordings list.
    void factsWritten(const QList<PlaybackListManager::FileFacts>& facts);
    // A check came to its end.
    void checked();

private:
    void write(const QList<PlaybackListManager::FileFacts>& facts);
    // Takes in what a reader found; its write waits for the pause unless the check has ended.
    void found(const QList<PlaybackListManager::FileFacts>& facts, bool ended);
    void writeFound();

    QThreadPool mPool;
    QList<PlaybackListManager::FileFacts> mFound;
    QTimer mWritePause;
    std::shared_ptr<std::atomic<bool>> mCancel;
    int mPending = 0;
};
