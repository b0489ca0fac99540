#pragma once

#include "core/handles/KivGstHandle.h"
#include "core/param/KivGstSourceInfo.h"
#include "core/types/KivGstTypes.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/KivGstEncoderTimestamps.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QReadWriteLock>

#include <gst/gst.h>

#include <atomic>
#include <functional>
#include <memory>

class LeakyQueueDrops;

// One encoder of a capture graph: a video bin and an audio bin in the graph's pipeline, each
// feeding a tee from which every sink of this encoding takes a pad. When its last sink goes it
// unlinks itself in pad probes, deletes its bins on the GLib main loop and says so with
// encoderRemoved; it can then build its bins again.
class KivGstEncoder : public QObject {
    Q_OBJECT

public:
    enum State {
        STATE_NO_BINS = 0,
        STATE_READY = 1,
        STATE_REMOVING = 2,
    };

    KivGstEncoder(int id, const KivGstEncodingProfile& profile);
    ~KivGstEncoder() override;

    int getId() const { return mId; }
    bool isVideoPassThroughMode() const;
    bool isAudioPassThroughMode() const;
    // The first profile's encoder value, -1 without one.
    int getVideoEncoderType() const;
    int getAudioEncoderType() const;
    // The encoder's own profile: the video and audio profiles it holds live as long as the encoder.
    const KivGstEncodingProfile& getEncodeProfile() const { return mProfile; }
    // The H.264 framing for video (null when none); null for any other type.
    const InputFormat* getInputFormat(KIV_MEDIA_TYPE type) const;
    // New references to the bins' "sink" pads, null without the bin.
    GstPad* getVideoSinkPad() const;
    GstPad* getAudioSinkPad() const;
    bool isReady() const { return mState == STATE_READY; }
    int getState() const { return mState; }
    VIDEO_FORMAT getEncoderPreferFormat() const;
    bool is10bitEncode() const;

    bool createGraph(KivGstSourceInfo* source, VIDEO_FORMAT inputFormat, bool hasVideo,
                     bool hasAudio, const InputFormat* h264Format, bool convertAudio,
                     GstElement* pipeline, bool regularise);
    bool isGraphConnected() const;
    bool connectGraph(GstPad* videoPad, GstPad* audioPad);
    // A new "src_%u" pad of the video (1) or audio (2) tee, owned by the caller.
    GstPad* getTeeSrcPad(KIV_MEDIA_TYPE type);

    void addSink(int sinkId);
    int getSinkCount();
    bool hasSink(int sinkId);
    // Forgets the sink; the last one starts the removal of the bins.
    void removeSink(int sinkId);
    // Video frames lost while that sink was on the encoder: those skipped before it (a live canvas
    // that could not make them in their time) and those its queue threw away because the encoder
    // could not keep up with the live canvas.
    quint64 droppedVideoFrames(int sinkId);
    // The count of the frames skipped before the encoder's input, which only ever grows; the
    // skips from now on count in each sink's drops.
    void countSkipsBefore(std::function<quint64()> skipped);
    void destroyGraph();

    void pause() { mTimestamps.setPaused(true); }
    void resume() { mTimestamps.setPaused(false); }
    bool isEncoderPaused() const { return mTimestamps.isPaused(); }

    // The probes' work on one buffer (streaming threads).
    void onModifyPts(GstBuffer* buffer) { mTimestamps.modifyPts(buffer); }
    bool onPauseStream(KIV_MEDIA_TYPE type, GstBuffer* buffer);

Q_SIGNALS:
    void encoderRemoved(int sinkId);

private:
    struct Lifeline;
    // A share of the lifeline for one probe or idle callback, and its release.
    gpointer newLifelineShare() const;
    static void dropLifelineShare(gpointer share);
    class LifelineAccess;

    static GstPadProbeReturn modifyPts(GstPad* pad, GstPadProbeInfo* info, gpointer encoder);
    static GstPadProbeReturn pauseVideoStream(GstPad* pad, GstPadProbeInfo* info, gpointer encoder);
    static GstPadProbeReturn pauseAudioStream(GstPad* pad, GstPadProbeInfo* info, gpointer encoder);
    static GstPadProbeReturn disconnectProbe(GstPad* pad, GstPadProbeInfo* info, gpointer encoder);
    static gboolean deleteGraph(gpointer encoder);

    bool createVideoGraph(VIDEO_FORMAT inputFormat, GstElement* pipeline);
    bool createAudioGraph(bool convertAudio, GstElement* pipeline);
    void addVideoProbe(GstElement* element);
    void removeVideoProbe();
    // The frames lost so far: skipped before the encoder, and dropped by the video queue, its
    // earlier bins included; under mSinkLock.
    struct Drops {
        quint64 skipped = 0;
        quint64 queue = 0;
    };
    Drops droppedVideoFramesLocked() const;
    Drops droppedSince(const Drops& before) const;
    void startRemoval();
    void onUpstreamPadIdle(GstPad* pad);
    void removeBins();
    static void removeFromPipeline(GstElement* pipeline, GstElement*& element);
    const ZuririVEV::Encoder::VideoEncodingProfile* videoProfile() const;
    const ZuririVEV::Encoder::AudioEncodingProfile* audioProfile() const;

    KivGstEncodingProfile mProfile;
    int mId;
    QList<int> mSinkIds;
    // Each sink's count of lost video frames when it came.
    QHash<int, Drops> mSinkDropsBefore;
    // Guards the drop count of the video queue, made and removed with the bins, and the skips.
    mutable QMutex mDropsLock;
    std::unique_ptr<LeakyQueueDrops> mVideoDrops;
    quint64 mDropsOfRemovedBins = 0;
    std::function<quint64()> mSkippedBefore;
    quint64 mSkippedAtStart = 0;
    GstElement* mPipeline = nullptr;
    GstElement* mAudioTee = nullptr;
    KivGst::Handle<GstPad> mVideoUpstreamPad;
    KivGst::Handle<GstPad> mAudioUpstreamPad;
    VIDEO_FORMAT mInputVideoFormat = VIDEO_FORMAT_UNKNOWN;
    GstElement* mVideoBin = nullptr;
    GstElement* mAudioBin = nullptr;
    GstElement* mVideoTee = nullptr;
    std::unique_ptr<KivGstSourceInfo> mSourceInfo;
    std::atomic<int> mState{STATE_NO_BINS};
    QMutex mSinkLock;
    QMutex mDisconnectLock;
    int mRemovedSinkId = -1;
    std::unique_ptr<InputFormat> mH264Format;
    gulong mVideoProbeId = 0;
    KivGst::Handle<GstPad> mVideoProbePad;
    bool mRegularise = false;
    KivGstEncoderTimestamps mTimestamps;
    bool mDeletionScheduled = false;
    // Set from the start of a removal until its deletion on the main loop has finished.
    std::atomic<bool> mDeleting{false};
    // Callbacks on streaming threads and the main loop reach the encoder only through this, and
    // only while the encoder exists.
    std::shared_ptr<Lifeline> mLifeline;
};
