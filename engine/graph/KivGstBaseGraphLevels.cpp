/*
 * Fronts the mixer part for the audio settings, answers queries about captures and sources, and
 * has audio monitors rebuilt when the system's output changes. Several setters check the track
 * index or the range first, and the && chain ends the call with false before the mixer is reached;
 * the audio getters go straight to the mixer. A monitor rebuild starts in onSystemAudioChanged,
 * and its completion returns through the host's callback to onReconnectAudioMonitorCompleted.
 */
#include "graph/KivGstBaseGraph.h"

#include "core/logging/KivGstLog.h"
#include "core/param/KivGstSourceInfo.h"
#include "graph/parts/KivGstGraphFrontChecks.h"
#include "source/Source.h"
#include "source/VideoCaptureSource.h"

#define KIV_LOG_MODULE "BaseGraph"

// ---- Levels and audio settings: the mixer part keeps them

void KivGstBaseGraph::updateAudioLevels(GstMessage* message, const GstStructure* structure)
{
    mAudioMixer.updateLevels(message, structure);
}

bool KivGstBaseGraph::enableCalculatingAudioLevels(const int& sourceId, int index, const bool& enable)
{
    // tracksOf tells the check how the source's tracks are indexed: Numbered for a media source,
    // AnyIndex for a film and One for the rest, an unknown id included. The mixer is not called
    // when the index is refused.
    return KivGstFrontChecks::track(__func__, index, tracksOf(sourceId)) && mAudioMixer.enableLevels(sourceId, index, enable);
}

bool KivGstBaseGraph::isCalculatingAudioLevels(int sourceId, int index, bool& enabled)
{
    return mAudioMixer.isCalculatingLevels(sourceId, index, enabled);
}

bool KivGstBaseGraph::setAudioLevelsUpdatingInterval(int sourceId, int index, int intervalMs)
{
    using KivGstFrontLimits::kLevelInterval;
    // Below the lowest the source's own level control refuses, with the line its callers know.
    const bool belowLowest = intervalMs < kLevelInterval.lowest;
    // A value below the lowest skips the range check and goes on to the mixer, where it is
    // refused. So lowest - 1 passes this line unmeasured, while lowest itself and everything above
    // it are measured here.
    return (belowLowest || KivGstFrontChecks::within(__func__, kLevelInterval, intervalMs))
           && mAudioMixer.setLevelsInterval(sourceId, index, intervalMs);
}

bool KivGstBaseGraph::getAudioLevelsUpdatingInterval(int sourceId, int index, int& intervalMs)
{
    return mAudioMixer.getLevelsInterval(sourceId, index, intervalMs);
}

bool KivGstBaseGraph::getAudioLevels(int sourceId, int index, QList<double>& levels)
{
    return mAudioMixer.getLevels(sourceId, index, levels);
}

bool KivGstBaseGraph::setVolume(int sourceId, int index, double volume)
{
    return KivGstFrontChecks::track(__func__, index, tracksOf(sourceId)) && mAudioMixer.setVolume(sourceId, index, volume);
}

bool KivGstBaseGraph::getVolume(int sourceId, int index, double& volume)
{
    return mAudioMixer.getVolume(sourceId, index, volume);
}

bool KivGstBaseGraph::setMute(int sourceId, int index, bool mute)
{
    return KivGstFrontChecks::track(__func__, index, tracksOf(sourceId)) && mAudioMixer.setMute(sourceId, index, mute);
}

bool KivGstBaseGraph::getMute(int sourceId, int index, bool& mute)
{
    return mAudioMixer.getMute(sourceId, index, mute);
}

bool KivGstBaseGraph::setAudioDelay(int sourceId, int index, int delayMs)
{
    return KivGstFrontChecks::track(__func__, index, tracksOf(sourceId)) && mAudioMixer.setDelay(sourceId, index, delayMs);
}

bool KivGstBaseGraph::getAudioDelay(int sourceId, int index, int& delayMs)
{
    return mAudioMixer.getDelay(sourceId, index, delayMs);
}

bool KivGstBaseGraph::addAudioMonitor(int sourceId, int index)
{
    // Adding a monitor also depends on whether the graph runs, so mRunning goes along with the
    // request.
    return KivGstFrontChecks::track(__func__, index, tracksOf(sourceId)) && mAudioMixer.addMonitor(sourceId, index, mRunning);
}

// Pitch, echo and the audio effect's state are the mixer part's.
bool KivGstBaseGraph::setPitch(int sourceId, float pitch)
{
    // Pitch is set for the whole source, so only the range is checked and no track index is
    // involved.
    return KivGstFrontChecks::within(__func__, KivGstFrontLimits::kPitch, pitch) && mAudioMixer.setPitch(sourceId, pitch);
}

bool KivGstBaseGraph::getPitch(int sourceId, float& pitch)
{
    return mAudioMixer.getPitch(sourceId, pitch);
}

bool KivGstBaseGraph::setEcho(int sourceId, unsigned int delayMs, float intensity, float feedback)
{
    using namespace KivGstFrontLimits;
    // The checks run in the order delay, intensity, feedback, and the first one that fails ends
    // the chain. The mixer gets all three values or is not called at all.
    return KivGstFrontChecks::within(__func__, kEchoDelay, delayMs) && KivGstFrontChecks::within(__func__, kEchoIntensity, intensity)
           && KivGstFrontChecks::within(__func__, kEchoFeedback, feedback) && mAudioMixer.setEcho(sourceId, delayMs, intensity, feedback);
}

bool KivGstBaseGraph::getEcho(int sourceId, unsigned int& delayMs, float& intensity, float& feedback)
{
    return mAudioMixer.getEcho(sourceId, delayMs, intensity, feedback);
}

bool KivGstBaseGraph::getAudioEffectState(int sourceId, bool& enabled)
{
    return mAudioMixer.audioEffectState(sourceId, enabled);
}

// ---- Video-capture source queries

bool KivGstBaseGraph::enableYuvFullToLimited(int sourceId, bool enable)
{
    // The cast gives null for a null source too, so an unknown id and a source of another kind end
    // in the same refusal.
    auto* capture = dynamic_cast<VideoCaptureSource*>(findVideoSource(sourceId, false));
    if (!capture)
        return KivGstFrontChecks::refuse(__func__, "source", QStringLiteral("%1 is no video capture of the graph").arg(sourceId));
    return capture->doYuvFullToLimited(enable);
}

bool KivGstBaseGraph::isYuvFullToLimitedEnabled(int sourceId, bool& enabled)
{
    auto* capture = dynamic_cast<VideoCaptureSource*>(findVideoSource(sourceId, false));
    // On failure enabled keeps the caller's value, so the return value has to be looked at first.
    if (!capture)
        return false;
    enabled = capture->isYuvFullToLimitedEnabled();
    return true;
}

double KivGstBaseGraph::getSourceFps(int sourceId)
{
    auto* capture = dynamic_cast<VideoCaptureSource*>(findVideoSource(sourceId, false));
    if (!capture) {
        KIVLOG(LOG_LEVEL_ERROR, "source id %d not found", sourceId);
        // A source that is no video capture gives 0.0 as well as an unknown id, so a caller cannot
        // tell the two apart by the result.
        return 0.0;
    }
    return capture->getSourceFps();
}

bool KivGstBaseGraph::getSourceInfo(int sourceId, KivGstSourceInfo& info)
{
    KIVLOG(LOG_LEVEL_DEBUG, "source id: %d", sourceId);
    Source* source = findCreatedSource(sourceId);
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "source id %d not found", sourceId);
        return false;
    }
    // info is written only when the source was found; on failure it stays as the caller left it.
    info = source->getSourceInfo();
    return true;
}

// ---- Audio monitors follow a change of the system's default output, one source at a time

void KivGstBaseGraph::onSystemAudioChanged()
{
    // The ids are read under the source table's lock and the queue is changed after it: the
    // queue's lock comes first (its rebuilds look sources up).
    const QList<int> ids = mSources.whileHeld([&] { return KivGstGraphAudioMixer::systemOutputSources(mSources.attachedSources()); });
    // The start of a rebuild is handed in as a function, because it needs a host that the graph
    // builds. The host is made inside the lambda, so each start gets a new one.
    mAudioMixer.rebuildMonitors(ids, [this](int id) { return mAudioMixer.startMonitorRebuild(id, monitorHost()); });
}

void KivGstBaseGraph::onReconnectAudioMonitorCompleted(int sourceId)
{
    // Finishing a rebuild takes a host as starting does, and a new one is built for it.
    mAudioMixer.finishMonitorRebuild(sourceId, monitorHost());
}

KivGstGraphAudioMixer::MonitorHost KivGstBaseGraph::monitorHost()
{
    // The completion callback holds this, so a host is usable only while the graph lives. It
    // closes the loop: the mixer starts a rebuild with the host, and calling its callback leads to
    // finishMonitorRebuild.
    return {this, mElementChanges, [this](int id) { onReconnectAudioMonitorCompleted(id); }};
}
