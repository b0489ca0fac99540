#pragma once

#include "core/types/KivGstFrameRate.h"
#include "core/handles/KivGstHandle.h"
#include "core/param/KivGstTextParam.h"
#include "source/Source.h"

#include <QSize>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

class KivThread;
class QImage;

// Static text on the canvas: the text is drawn with Qt into an RGBA picture of exactly the
// source's placement size, kept as one buffer and pushed into an app source at the output frame
// rate by a thread of its own. The picture is drawn again only when the text or the placement
// size changes. With the Vulkan output the picture goes to the mixer pad's "image-buffer"
// property and the app source only carries a tiny placeholder that keeps the pad fed.
class TextSource2 : public Source {
public:
    TextSource2(int id, KivGstFrameRate frameRate, bool isMultipleOutput, bool isDecodeSource);
    ~TextSource2() override;

    // The graph size does not matter to this source; the output picks caps format and path.
    void setGraphParam(QSize graphSize, VIDEO_OUTPUT output);
    void setTextParam(const KivGstTextParam& param);
    KivGstTextParam getTextParam();

    bool removeGraph(GstElement* pipeline) override;
    KivGstSourceInfo getSourceInfo() override;

    void startThread();
    void stopThread();
    void clearBuffer();

    // Microseconds between two pushes at the given rate; 0 for a rate that is not positive.
    static int pushInterval(const KivGstFrameRate& frameRate);

protected:
    bool onCreateGraph(GstElement** out) override;
    bool onDecodeSource(GstElement* input) override;

private:
    static void needData(GstElement* appsrc, guint length, gpointer source);
    static int pushData(void* source);
    bool createAppSource();
    void pushBuffer();
    bool createBuffer();
    void handPictureToMixerPad();
    void drawText(QImage* image);
    bool setSourceCaps(QSize size);
    QSize displaySize() const;
    bool isVulkan() const { return mVideoOutput == VIDEO_OUTPUT_VULKAN; }
    bool waitForNextPush(std::chrono::steady_clock::time_point until);

    KivGstFrameRate mFrameRate;
    KivGstTextParam mTextParam;
    VIDEO_OUTPUT mVideoOutput = VIDEO_OUTPUT_OPENGL;
    // Owned; drawn and read under the overlay lock.
    KivGst::Handle<GstBuffer> mPicture;
    KivGst::Handle<GstBuffer> mPlaceholder;

    // Guards the push thread and the need-data connection against the streaming thread.
    std::mutex mThreadLock;
    std::unique_ptr<KivThread> mPushThread;
    gulong mNeedDataHandler = 0;
    std::atomic<bool> mStop{false};
    // Wakes the push thread from its pause when it must stop.
    std::mutex mWakeLock;
    std::condition_variable mWake;
};
