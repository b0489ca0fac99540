/*
 * Switches off or reports the audio monitor of one source found by id. Both methods look the
 * source up through the same helper, which logs a miss, then go to the media source's track or to
 * the source's AudioControl side.
 */
#include "graph/parts/KivGstGraphAudioMixer.h"

#include "core/logging/KivGstLog.h"
#include "source/Source.h"
#include "source/audio/AudioControl.h"
#include "source/media/MediaSource.h"

#define KIV_LOG_MODULE "BaseGraph"

using ZuririVEV::Source2::MediaSource;

Source* KivGstGraphAudioMixer::monitoredSourceOrLog(int sourceId) const
{
    Source* source = mAudioSourceOf(sourceId);
    if (!source)
        KIVLOG(LOG_LEVEL_ERROR, "source id %d not found", sourceId);
    return source;
}

// A media source monitors each track on its own; any other source has one monitor.
bool KivGstGraphAudioMixer::removeMonitor(int sourceId, int index)
{
    KIVLOG(LOG_LEVEL_DEBUG, "source id: %d index: %d", sourceId, index);
    Source* source = monitoredSourceOrLog(sourceId);
    if (!source)
        return false;
    // index picks the track only in the media branch; the AudioControl branch ignores it.
    if (MediaSource* media = mediaSourceOf(source))
        media->setMonitorAudio(index, false);
    else if (auto* audio = dynamic_cast<AudioControl*>(source))
        audio->removeAudioMonitor();
    return true;
}

// True means that the source was found. A source of neither kind leaves monitoring as the caller
// set it.
bool KivGstGraphAudioMixer::monitorState(int sourceId, int index, bool& monitoring)
{
    KIVLOG(LOG_LEVEL_DEBUG, "source id: %d index: %d", sourceId, index);
    Source* source = monitoredSourceOrLog(sourceId);
    if (!source)
        return false;
    if (MediaSource* media = mediaSourceOf(source))
        media->getMonitorAudio(index, monitoring);
    else if (auto* audio = dynamic_cast<AudioControl*>(source))
        monitoring = audio->isAudioMonitoring();
    return true;
}
