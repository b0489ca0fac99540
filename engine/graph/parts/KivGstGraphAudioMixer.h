#pragma once

#include "core/helpers/ElementDescriptor.h"
#include "core/handles/KivGstHandle.h"
#include "core/handles/KivPermit.h"

#include <QList>
#include <QMutex>

#include <gst/gst.h>

#include <functional>
#include <memory>

class AudioCaptureSource;
class KivGstGraphElementChanges;
class QObject;
class AudioControl;
class Source;
class VideoAudioCaptureSource;
namespace ZuririVEV::Source2 {
class MediaSource;
}
namespace ZuririVEV::System {
class SystemAudioOutputMonitor;
}

// The graph's audio mixer and the audio of its sources: the mixer with its silent live input and
// its output format, the inputs that reach it (converted where their format differs), the levels,
// volume, mute and delay of each source, and the queue of audio monitors that follow a new
// default output one source at a time. The mixer belongs to the pipeline; this part keeps a
// reference until the pipeline is gone. Its lock guards the format and the mixer; the queue is
// changed only under the monitor lock, which its caller holds.
class KivGstGraphAudioMixer {
public:
    // The audio-carrying source with this id, or null; the graph logs why there is none.
    using AudioSourceLookup = std::function<Source*(int)>;

    // Any created source with this id among the kinds of the mask, or null.
    using SourceLookup = std::function<Source*(int id, int kindMask)>;

    explicit KivGstGraphAudioMixer(AudioSourceLookup audioSourceOf, SourceLookup sourceOf = {});
    ~KivGstGraphAudioMixer();
    KivGstGraphAudioMixer(const KivGstGraphAudioMixer&) = delete;
    KivGstGraphAudioMixer& operator=(const KivGstGraphAudioMixer&) = delete;

    // ---- The mixer
    void setOutputFormat(int rate, int channels);
    int rate() const;
    int channels() const;
    // The audiomixer of the running pipeline, or null.
    GstElement* element() const;
    // Makes the mixer in the pipeline with a silent live input that keeps it running.
    bool create(GstElement* pipeline);
    // The mixer's output brought to the output format; the last element goes to audio.
    bool addOutput(GstElement* pipeline, GstElement** audio);
    // The pipeline took the mixer with it.
    void forget();
    // The converters that bring a rate and channel count to the mixer's; empty when equal.
    QList<ElementDescriptor> convertChain(int rate, int channels) const;
    // Links an element's src pad straight to a new mixer pad.
    bool linkInput(GstElement* from);
    // Feeds a pad to a new mixer pad, through convertBin when given (filled when still empty).
    bool connectPad(GstElement* pipeline, GstPad* pad, GstPad** mixerPad, GstElement* convertBin);
    // Feeds a pad through a new converting bin with a queue, which goes to convertBin.
    bool connectPadThroughBin(GstElement* pipeline, GstPad* pad, GstElement** convertBin);

    // ---- Sources joining the mixer
    // Every audio capture source's graph is built and joined, then the audio of the combined
    // video-and-audio captures at the head of the video captures.
    bool connectSources(GstElement* pipeline, const QList<Source*>& audioCaptures,
                        const QList<Source*>& videoCaptures);
    // The source's last audio element feeds a new mixer pad, through convertBin when given; the
    // source learns both.
    bool connectSource(GstElement* pipeline, Source* source, GstElement* lastElement,
                       GstElement* convertBin);
    // A bin that brings the source's format to the mixer's, fed by the pad; none where they are
    // equal (bin stays null).
    bool connectConvertBin(Source* source, GstElement* pipeline, GstPad* pad, GstElement** bin);

    // ---- Levels and audio settings by source id and track index
    // A "level" element's message: "level_<source>" or "level_<source>_<track>".
    void updateLevels(GstMessage* message, const GstStructure* structure);
    bool enableLevels(int sourceId, int index, bool enable);
    bool isCalculatingLevels(int sourceId, int index, bool& enabled);
    bool setLevelsInterval(int sourceId, int index, int intervalMs);
    bool getLevelsInterval(int sourceId, int index, int& intervalMs);
    bool getLevels(int sourceId, int index, QList<double>& levels);
    bool setVolume(int sourceId, int index, double volume);
    bool getVolume(int sourceId, int index, double& volume);
    bool setMute(int sourceId, int index, bool mute);
    bool getMute(int sourceId, int index, bool& mute);
    bool setDelay(int sourceId, int index, int delayMs);
    bool getDelay(int sourceId, int index, int& delayMs);
    bool addMonitor(int sourceId, int index, bool running);
    bool removeMonitor(int sourceId, int index);
    bool monitorState(int sourceId, int index, bool& monitoring);
    static ZuririVEV::Source2::MediaSource* mediaSourceOf(Source* source);

    // ---- Pitch and echo of audio-capture and film sources, and the audio effect's state
    bool setPitch(int sourceId, float pitch);
    bool getPitch(int sourceId, float& pitch);
    bool setEcho(int sourceId, unsigned int delayMs, float intensity, float feedback);
    bool getEcho(int sourceId, unsigned int& delayMs, float& intensity, float& feedback);
    // Video capture, audio capture, film or WebRTC sources; one without audio counts as not found.
    bool audioEffectState(int sourceId, bool& enabled);
    // The audio control of an audio-capture or film source; logs "source id %d not found" for none.
    AudioControl* effectControlOf(int sourceId);

    // ---- Audio monitors that follow a new default output, rebuilt one source at a time
    // Starts the rebuild of one source's monitor: takes the element-change turn, hands it over with
    // handMonitorTurn before the source starts, and returns true; false for a source without a
    // monitor, which starts nothing. It runs under this part's monitor lock: it looks the source
    // up first, then takes the turn.
    using MonitorRebuild = std::function<bool(int)>;
    // Replaces the queue; a rebuild under way finishes first and its completion goes on with it.
    void rebuildMonitors(const QList<int>& ids, const MonitorRebuild& start);
    // Keeps the turn of the rebuild being started until the source has relinked its monitor.
    void handMonitorTurn(KivElementChangeTurn turn);
    // The source has relinked its monitor, on its own thread: the turn goes back at once, so a
    // thread waiting for it never waits on the completion that is delivered to the graph's thread.
    void monitorRelinked();
    // One rebuild has completed: gives its turn back if still held and starts the next. False
    // when none was under way.
    bool monitorRebuilt(const MonitorRebuild& start);
    bool isRebuildingMonitor() const;
    // The ids of the attached sources whose monitor plays to the system's default output.
    static QList<int> systemOutputSources(const QList<Source*>& attached);
    // Follows the system's default output: changed runs on the context's thread at each change.
    void followSystemOutput(QObject* context, const std::function<void()>& changed);
    void stopFollowingSystemOutput();
    // The graph's side of a rebuild: the sources' answers are connected to the context (the
    // graph), which the completion reaches queued.
    struct MonitorHost {
        QObject* context;
        KivGstGraphElementChanges& changes;
        std::function<void(int sourceId)> completed;
    };
    // The MonitorRebuild of a graph: the source is looked up, then the turn is taken.
    bool startMonitorRebuild(int sourceId, const MonitorHost& host);
    // A source's answer reached the graph: its connections go, and the next rebuild starts.
    void finishMonitorRebuild(int sourceId, const MonitorHost& host);

private:
    // The source whose monitors are asked for; logs "source id %d not found" when none.
    Source* monitoredSourceOrLog(int sourceId) const;
    bool connectAudioCapture(GstElement* pipeline, AudioCaptureSource* source);
    bool joinOutput(Source* source, GstElement* pipeline, GstElement* output, GstElement** bin);
    bool audioPartsOf(int sourceId, const char* missing, AudioControl*& control,
                      ZuririVEV::Source2::MediaSource*& media);
    bool addSilentInput(GstElement* pipeline);
    // Under mMonitorLock.
    void startNextMonitor(const MonitorRebuild& start);

    mutable QMutex mLock;
    AudioSourceLookup mAudioSourceOf;
    SourceLookup mSourceOf;
    KivGst::Handle<GstElement> mMixer;
    int mRate = 44100;
    int mChannels = 2;

    // Held across a change of the queue and the start of the next rebuild.
    mutable QMutex mMonitorLock;
    QList<int> mMonitorIds;
    bool mRebuildingMonitor = false;
    // Its own lock is innermost: the relink gives the turn back from the source's thread.
    KivPermitHandOff mMonitorTurn;
    std::unique_ptr<ZuririVEV::System::SystemAudioOutputMonitor> mSystemOutput;
};
