#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <memory>

struct VideoInfoParam;

// The small pictures of the library's rows: read off the GUI thread when a row first asks (a row
// asks when it is drawn, so only rows in view are read), and kept for the next draws. A file is
// known by its name, size and time: a changed file is read again.
class LibraryThumbnails : public QObject {
    Q_OBJECT

public:
    explicit LibraryThumbnails(QObject* parent = nullptr);
    ~LibraryThumbnails() override;
    // Asks for no more pictures and waits for the one being read: GStreamer may end after it.
    void stop();

    // The picture of the entry's file; null until it has been read (the reading starts then), and
    // for a file that shows none.
    QImage thumbnailOf(const VideoInfoParam& entry);
    // How many files were asked for and are still being read.
    int reading() const { return int(mAsked.size()); }
    // How many files were asked for since this object was made.
    int requested() const { return mRequested; }

    static QImage readThumbnail(const QString& file, bool picture);

    static constexpr QSize kSize{36, 20};
    static constexpr int kReadBoundMs = 10000;

Q_SIGNALS:
    void thumbnailReady(const QString& file);

private:
    void take(const QString& id, const QString& file, const QImage& image);

    QCache<QString, QImage> mCache;
    QSet<QString> mAsked;
    QSet<QString> mNone;
    int mRequested = 0;
    QThreadPool mPool;
    std::shared_ptr<std::atomic<bool>> mEnding = std::make_shared<std::atomic<bool>>(false);
};
