#pragma once

#include "core/handles/KivGstHandle.h"
#include "source/Source.h"
#include "source/audio/AudioProcessor.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>

#include <gst/gst.h>

#include <atomic>
#include <memory>
#include <vector>

class KivGstMediaInfo;
class KivThread;

namespace ZuririVEV::Source2 {

// The base of sources that receive an encoded stream of several tracks in a media pipeline of
// their own. Each track is decoded into an app sink there; when the graph asks for a track, an
// appsrc in the graph's pipeline takes its samples, behind an audio processor for sound, and the
// add-track callback links it into the graph. The subclass builds the media pipeline up to a
// demultiplexer whose pads it hands to newPadCb and noMorePadCb.
class MediaSource : public QObject, public Source {
    Q_OBJECT
public:
    // Links the src pad of element into the graph; false when it could not.
    using addTrackCallback = bool (*)(KIV_MEDIA_TYPE type, GstElement* element, MediaSource* source,
                                      int index, void* userData);

    // What the frame handler of a track reads and the graph's thread changes, under the mutex.
    struct StreamingInfo {
        bool running = false;
        QMutex mutex;
        std::atomic<bool> needData{false};
    };

    MediaSource(int id, SOURCE_TYPE type, bool isMultipleOutput, bool isDecodeSource,
                addTrackCallback callback, void* userData, const QString& monitorDevice,
                int sampleRate, int channels);
    ~MediaSource() override;

    bool addTrack(KIV_MEDIA_TYPE type, int index);
    bool isValidIndex(KIV_MEDIA_TYPE type, int index);
    bool stopTrack(KIV_MEDIA_TYPE type, int index);
    void stopMedia();
    bool removeTrack(KIV_MEDIA_TYPE type, int index);
    bool isTrackAdded(KIV_MEDIA_TYPE type, int index, bool& added);
    void setAutoPlay(bool autoPlay) { mAutoPlay = autoPlay; }
    // Null before the media pipeline exists; stays the source's.
    KivGstMediaInfo* getMediaInfo() const { return mMediaInfo.get(); }

    // Audio settings of one audio track, or with index -1 the default of every track.
    bool setVolume(int index, double volume);
    bool getVolume(int index, double& volume);
    bool setMute(int index, bool mute);
    bool getMute(int index, bool& mute);
    bool setMonitorAudio(int index, bool monitor);
    bool getMonitorAudio(int index, bool& monitor);
    bool setAudioDelay(int index, int delayMs);
    bool getAudioDelay(int index, int& delayMs);
    bool setCalculateAudioLevels(int index, bool calculate);
    bool getCalculateAudioLevels(int index, bool& calculate);
    bool setCalculateAudioLevelsInterval(int index, int intervalMs);
    bool getCalculateAudioLevelsInterval(int index, int& intervalMs);

    bool setAudioLevels(int index, GValueArray* rms);
    bool getAudioLevels(int index, QList<double>& levels);
    bool takeSnapshot(int index, IMAGE_FORMAT format, QString path);
    // Answered by exactly one reconnectAudioMonitorCompleted(id), whatever happens.
    void reconnectAudioMonitor();
    bool isSystemAudioOutput() const;

    virtual void destroyMediaPipeline();
    bool removeGraph(GstElement* pipeline) override;

    static void newPadCb(GstElement* demux, GstPad* pad, MediaSource* source);
    static void noMorePadCb(GstElement* demux, MediaSource* source);

Q_SIGNALS:
    void ready(int id, ADD_SOURCE_STATUS status);
    void reconnectAudioMonitorCompleted(int id);

public Q_SLOTS:
    void onReconnectAudioMonitorCompleted(ZuririVEV::Source2::AudioProcessor* processor);

protected:
    // A media source is built only through its subclass.
    bool onCreateGraph(GstElement** out) override;
    // A live media pipeline does not preroll; reaching PLAYING without it is a success.
    static bool playMediaPipeline(GstElement* pipeline);

    KivGst::Handle<GstElement> mMediaPipeline;
    std::unique_ptr<KivGstMediaInfo> mMediaInfo;

private:
    struct Track {
        MediaSource* source = nullptr;
        KIV_MEDIA_TYPE type = KIV_MEDIA_TYPE_NONE;
        GstElement* appsink = nullptr;
        QString caps;
        GstElement* appsrc = nullptr;
        StreamingInfo streaming;
        AudioProcessor::AudioProcessorParam param;
        AudioProcessor* processor = nullptr;
    };
    using TrackList = std::vector<std::unique_ptr<Track>>;

    Track* track(KIV_MEDIA_TYPE type, int index);
    TrackList& tracksOf(KIV_MEDIA_TYPE type) { return type == KIV_MEDIA_TYPE_VIDEO ? mVideoTracks : mAudioTracks; }
    void onNewPad(GstPad* pad);
    bool addNewTrack(KIV_MEDIA_TYPE type, MEDIA_CODEC codec, GstPad* pad);
    bool connectDecodeGraph(MEDIA_CODEC codec, GstPad* pad, GstElement** output);
    GstElement* connectAppSink(GstElement* decodeOutput, Track* track);
    static int onMediaReady(void* data);
    int recordTrackCaps();
    bool autoPlay();
    GstElement* createAppSrc(Track* track);
    bool connectAudioProcessor(Track* track, GstElement* appsrc);
    void dropTrackElements(Track* track, GstElement** appsrc);
    void takeTrackOut(Track* track);
    template <typename T>
    bool setAudioParam(int index, T AudioProcessor::AudioProcessorParam::*field, T value);
    template <typename T>
    bool getAudioParam(int index, T AudioProcessor::AudioProcessorParam::*field, T& value);
    bool updateAudioProcessorParam(int index);
    void startNextMonitorReconnection();

    static GstFlowReturn frameCb(GstElement* appsink, gpointer data);
    static void needDataCb(GstElement* appsrc, guint length, gpointer data);
    static void enoughDataCb(GstElement* appsrc, gpointer data);

    addTrackCallback mAddTrackCallback;
    void* mAddTrackUserData;
    QString mMonitorDevice;
    int mSampleRate;
    int mChannels;
    bool mAutoPlay = false;
    // Guards the track lists, their caps, parameters and processors; recursive because
    // addTrack calls the graph, which may call the source again.
    QRecursiveMutex mLock;
    TrackList mVideoTracks;
    TrackList mAudioTracks;
    AudioProcessor::AudioProcessorParam mDefaultParam;
    KivThread* mMediaReadyWorker = nullptr;
    // Guards the monitor reconnections, which go on from the processors' answering threads; held
    // while the next one starts so that the destructor never deletes a processor being started.
    // Taken inside mLock or alone, never the other way round.
    QRecursiveMutex mReconnectionLock;
    QList<AudioProcessor*> mPendingReconnections;
};

} // namespace ZuririVEV::Source2
