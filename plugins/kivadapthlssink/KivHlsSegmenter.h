#pragma once

#include <gst/gst.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class KivHttpPush;

// Opens a file of the output folder for writing, emptied, the user's alone: a link put in its
// place is not followed, and a file that an earlier run left readable to others is made private.
// -1 when it cannot be opened.
int kivHlsOpenPrivateFile(const char* path);

struct KivHlsSegmenterSettings {
    std::string folder;
    unsigned maxFiles = 3;
    unsigned targetDurationMs = 10000;
    unsigned cachedFiles = 6; // files kept on disk: the playlist's and the cached ones
    bool push = false;
    std::string serverUrl;
    std::string serverFolder;
    std::string username;
    std::string password;
};

// One HLS rendition: the transport stream of one pad, demultiplexed and cut by hlssink2 into
// segments and the media playlist "index.m3u8" in its folder; in push mode each finished
// segment and the playlist are uploaded by a thread of its own.
class KivHlsSegmenter {
public:
    explicit KivHlsSegmenter(KivHlsSegmenterSettings settings);
    ~KivHlsSegmenter();
    KivHlsSegmenter(const KivHlsSegmenter&) = delete;
    KivHlsSegmenter& operator=(const KivHlsSegmenter&) = delete;

    bool start();
    // 0 when the transport-stream bytes were taken, non-zero once the segmenter has failed.
    int pushSegmentData(GstBuffer* buffer);
    // Ends the stream: the last segment and the closed playlist are written (and uploaded).
    void finish();
    int failedUploads() const { return mFailedUploads; }

private:
    static void onPadAdded(GstElement* demux, GstPad* pad, gpointer self);
    static GstBusSyncReply onMessage(GstBus* bus, GstMessage* message, gpointer self);
    void linkStream(GstPad* pad);
    void queueUpload(const std::string& name);
    void uploadLoop();
    void stopUploads();

    const KivHlsSegmenterSettings mSettings;
    GstElement* mPipeline = nullptr;
    GstElement* mSource = nullptr;
    GstElement* mHls = nullptr;
    std::atomic<bool> mHasVideo{false};
    std::atomic<bool> mHasAudio{false};
    int mFragments = 0;
    std::atomic<bool> mFailed{false};
    std::atomic<bool> mFinished{false};

    std::mutex mEndMutex;
    std::condition_variable mEndCond;
    bool mEnded = false;

    std::unique_ptr<KivHttpPush> mPush;
    std::thread mUploader;
    std::mutex mUploadMutex;
    std::condition_variable mUploadCond;
    std::deque<std::string> mUploads;
    bool mStopUploads = false;
    std::atomic<int> mFailedUploads{0};
};
