/*
 * Reads and sets the per-source audio controls: levels, volume, mute, delay and monitors. Each
 * call looks its source up by id and goes to one of two kinds: a media source, addressed by track
 * index, or an AudioControl, which has a single sound and ignores the index. audioPartsOf() makes
 * that choice for all but updateLevels() and addMonitor(), which choose for themselves. Measured
 * levels travel the other way: a level element's message is matched to its source by the element's
 * name and stored there.
 */
#include "graph/parts/KivGstGraphAudioMixer.h"

#include "core/logging/KivGstLog.h"
#include "source/Source.h"
#include "source/audio/AudioControl.h"
#include "source/media/MediaSource.h"

#include <QStringList>

#define KIV_LOG_MODULE "BaseGraph"

using ZuririVEV::Source2::MediaSource;

namespace {

// The id parts of a level element's name: "level_<source>" or "level_<source>_<track>".
struct LevelName {
    int sourceId = 0;
    int track = 0;
};

// "level_12_3" gives source 12 and track 3; "level_12" gives source 12 and track 0, as there is no
// third part. A part that is missing or no number counts as 0, and the word before the first
// underscore is not checked.
LevelName parseLevelName(const QString& name)
{
    const QStringList parts = name.split(QLatin1Char('_'));
    LevelName level;
    bool ok = false;
    level.sourceId = parts.value(1).toInt(&ok, 10);
    if (!ok)
        level.sourceId = 0;
    level.track = parts.value(2).toInt(&ok, 10);
    if (!ok)
        level.track = 0;
    return level;
}

} // namespace

// A null source gives null, so callers can pass on the result of a lookup unchecked.
MediaSource* KivGstGraphAudioMixer::mediaSourceOf(Source* source)
{
    return source && source->getType() == SOURCE_TYPE_SERVER ? dynamic_cast<MediaSource*>(source) : nullptr;
}

// The audio part of a source: a track-organised media source, or the AudioControl of the others.
bool KivGstGraphAudioMixer::audioPartsOf(int sourceId, const char* missing, AudioControl*& control,
                                         MediaSource*& media)
{
    // Both out parameters are written in any case. After true exactly one of them is set, which
    // lets callers test one and use the other; after false both are null. The text in missing has
    // to hold one %d for the id.
    Source* source = mAudioSourceOf(sourceId);
    media = mediaSourceOf(source);
    control = media ? nullptr : dynamic_cast<AudioControl*>(source);
    if (!media && !control)
        KIVLOG(LOG_LEVEL_ERROR, missing, sourceId);
    return media || control;
}

// Messages that can't be matched are dropped without a log line: no name, no such source, or no
// "rms" value of the expected type.
void KivGstGraphAudioMixer::updateLevels(GstMessage* message, const GstStructure* structure)
{
    // GStreamer hands out a copy of the name, which the handle frees.
    KivGst::Handle<gchar> elementName = KivGst::adopt(gst_object_get_name(GST_MESSAGE_SRC(message)));
    if (!elementName)
        return;
    const LevelName name = parseLevelName(QString::fromUtf8(elementName.get()));
    Source* source = mAudioSourceOf(name.sourceId);
    const GValue* rms = source ? gst_structure_get_value(structure, "rms") : nullptr;
    // The level element still reports its channels as a GValueArray.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    if (!rms || !G_VALUE_HOLDS(rms, g_value_array_get_type()))
        return;
    // The array still belongs to the message's structure and lives no longer than that, so it must
    // not be freed here.
    auto* levels = static_cast<GValueArray*>(g_value_get_boxed(rms));
    G_GNUC_END_IGNORE_DEPRECATIONS
    if (MediaSource* media = mediaSourceOf(source))
        media->setAudioLevels(name.track, levels);
    else if (auto* control = dynamic_cast<AudioControl*>(source))
        control->setAudioLevels(levels);
}

// For a media source the switch applies to the one track at index, for the others to their whole
// sound.
bool KivGstGraphAudioMixer::enableLevels(int sourceId, int index, bool enable)
{
    KIVLOG(LOG_LEVEL_INFO, "%s calculating the audio levels of the source ID %d index %d",
           enable ? "enable" : "disable", sourceId, index);
    AudioControl* control = nullptr;
    MediaSource* media = nullptr;
    if (!audioPartsOf(sourceId, "invalid source id %d", control, media))
        return false;
    if (media) {
        if (!media->setCalculateAudioLevels(index, enable)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to set calcuate audio level");
            return false;
        }
        return true;
    }
    if (!control->enableCalculatingAudioLevels(enable)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to %s calculating audio levels", enable ? "enable" : "disable");
        return false;
    }
    return true;
}

// An unknown source returns false and leaves enabled as the caller set it.
bool KivGstGraphAudioMixer::isCalculatingLevels(int sourceId, int index, bool& enabled)
{
    KIVLOG(LOG_LEVEL_INFO, "the input source id is %d", sourceId);
    AudioControl* control = nullptr;
    MediaSource* media = nullptr;
    if (!audioPartsOf(sourceId, "invalid source id %d", control, media))
        return false;
    if (media && !media->getCalculateAudioLevels(index, enabled)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get calculate audio levels");
        return false;
    }
    // Two separate tests do here, since only one of the two pointers is set and a failed media
    // query has already returned.
    if (control)
        enabled = control->isCalculatingAudioLevels();
    return true;
}

bool KivGstGraphAudioMixer::setLevelsInterval(int sourceId, int index, int intervalMs)
{
    KIVLOG(LOG_LEVEL_INFO, "make the source id %d updating frequency to %dms", sourceId, intervalMs);
    Q_UNUSED(index);
    AudioControl* control = nullptr;
    MediaSource* media = nullptr;
    if (!audioPartsOf(sourceId, "invalid source id %d", control, media))
        return false;
    if (media) {
        KIVLOG(LOG_LEVEL_ERROR, "not implement yet");
        return false;
    }
    if (!control->setAudioUpdatingInterval(intervalMs)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set the audio level updating interval %d", intervalMs);
        return false;
    }
    return true;
}

// For a media source the interval is that of the track at index; the others have one for all their
// sound.
bool KivGstGraphAudioMixer::getLevelsInterval(int sourceId, int index, int& intervalMs)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d, index is %d", sourceId, index);
    AudioControl* control = nullptr;
    MediaSource* media = nullptr;
    if (!audioPartsOf(sourceId, "invalid source id %d", control, media))
        return false;
    if (media && !media->getCalculateAudioLevelsInterval(index, intervalMs)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get calculat audio level interval");
        return false;
    }
    if (control)
        intervalMs = control->getAudioUpdatingInterval();
    return true;
}

// False means an unknown source only. Whether the list holds values is for the caller to check, as
// a media source's answer is not tested here.
bool KivGstGraphAudioMixer::getLevels(int sourceId, int index, QList<double>& levels)
{
    AudioControl* control = nullptr;
    MediaSource* media = nullptr;
    if (!audioPartsOf(sourceId, "invalid source id %d", control, media))
        return false;
    if (media)
        media->getAudioLevels(index, levels);
    else
        levels = control->getAudioLevels();
    return true;
}

// The track index matters to track-organised sources only.

bool KivGstGraphAudioMixer::setVolume(int sourceId, int index, double volume)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d, index: %d, volume: %f", sourceId, index, volume);
    AudioControl* control = nullptr;
    MediaSource* media = nullptr;
    if (!audioPartsOf(sourceId, "source id %d not found", control, media))
        return false;
    // Each branch is negated by itself, so true stands for failure whichever kind answered. The
    // volume goes on as given; no range is applied at this point.
    if (media ? !media->setVolume(index, volume) : !control->setVolume(volume)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set volume");
        return false;
    }
    return true;
}

// volume is written only from a source that was found; after an unknown id it keeps its old value.
bool KivGstGraphAudioMixer::getVolume(int sourceId, int index, double& volume)
{
    KIVLOG(LOG_LEVEL_DEBUG, "source id: %d, index: %d", sourceId, index);
    AudioControl* control = nullptr;
    MediaSource* media = nullptr;
    if (!audioPartsOf(sourceId, "source id %d not found", control, media))
        return false;
    if (media && !media->getVolume(index, volume)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get volume [index: %d]", index);
        return false;
    }
    if (control)
        volume = control->getVolume();
    return true;
}

bool KivGstGraphAudioMixer::setMute(int sourceId, int index, bool mute)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d, index: %d, mute: %d", sourceId, index, int(mute));
    AudioControl* control = nullptr;
    MediaSource* media = nullptr;
    if (!audioPartsOf(sourceId, "source id %d not found", control, media))
        return false;
    // The same choice as in setVolume(): the track's mute for a media source, the single one
    // otherwise.
    if (media ? !media->setMute(index, mute) : !control->setMute(mute)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set mute");
        return false;
    }
    return true;
}

bool KivGstGraphAudioMixer::getMute(int sourceId, int index, bool& mute)
{
    KIVLOG(LOG_LEVEL_DEBUG, "source id: %d, index: %d", sourceId, index);
    AudioControl* control = nullptr;
    MediaSource* media = nullptr;
    if (!audioPartsOf(sourceId, "source id %d not found", control, media))
        return false;
    if (media && !media->getMute(index, mute)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get mute");
        return false;
    }
    // An AudioControl getter has no way to fail, so its value is taken without a check.
    if (control)
        mute = control->getMute();
    return true;
}

bool KivGstGraphAudioMixer::setDelay(int sourceId, int index, int delayMs)
{
    KIVLOG(LOG_LEVEL_INFO, "source id: %d, index: %d, delay: %d", sourceId, index, delayMs);
    AudioControl* control = nullptr;
    MediaSource* media = nullptr;
    if (!audioPartsOf(sourceId, "source id %d not found", control, media))
        return false;
    // The milliseconds are passed on unchanged, sign included; the source decides whether it
    // accepts them, and its refusal becomes the false returned here.
    if (media ? !media->setAudioDelay(index, delayMs) : !control->setAudioDelay(delayMs)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set audio delay");
        return false;
    }
    return true;
}

bool KivGstGraphAudioMixer::getDelay(int sourceId, int index, int& delayMs)
{
    KIVLOG(LOG_LEVEL_DEBUG, "source id: %d, index: %d", sourceId, index);
    AudioControl* control = nullptr;
    MediaSource* media = nullptr;
    if (!audioPartsOf(sourceId, "source id %d not found", control, media))
        return false;
    if (media && !media->getAudioDelay(index, delayMs)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get audio delay");
        return false;
    }
    // Reached with media set as well, where delayMs has been filled above and this is skipped.
    if (control)
        delayMs = control->getAudioDelay();
    return true;
}

// Needs a running graph; a stopped one is refused before the source is even looked up.
bool KivGstGraphAudioMixer::addMonitor(int sourceId, int index, bool running)
{
    KIVLOG(LOG_LEVEL_DEBUG, "source id: %d index: %d", sourceId, index);
    if (!running) {
        KIVLOG(LOG_LEVEL_WARNING, "graph is not running");
        return false;
    }
    Source* source = mAudioSourceOf(sourceId);
    if (!source) {
        KIVLOG(LOG_LEVEL_WARNING, "souce id %d not found", sourceId);
        return false;
    }
    // The media source is simply told the wanted state for the track, so no check for an existing
    // monitor is made here.
    if (MediaSource* media = mediaSourceOf(source)) {
        media->setMonitorAudio(index, true);
        return true;
    }
    auto* control = dynamic_cast<AudioControl*>(source);
    // A source without audio controls has nothing to monitor, which counts as success.
    if (!control)
        return true;
    // Asking twice must not give the source a second monitor; the repeated call still succeeds.
    if (control->isAudioMonitoring())
        KIVLOG(LOG_LEVEL_INFO, "audio monitor has already added");
    else
        control->addAudioMonitor();
    return true;
}

