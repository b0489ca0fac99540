// Each source's own audio settings: kept in its record, combined with its group's master in the
// graph, and saved with the page's source list.
#include "capture/parts/preview/CaptureAudioSettings.h"

#include "capture/page/MainPage.h"
#include "media/KivMediaGraph.h"
#include "ui/WidgetAudioLevel.h"
#include "models/SourceKind.h"

#include <QDebug>
#include <QSlider>

// The pointer leads into the scene's own list and holds only while that list is unchanged, so
// callers copy the record before they replace it. Null means no record has this id.
const AVSource* CaptureAudioSettings::recordOf(int sourceId)
{
    for (const AVSource& source : m_page.scene().sources()) {
        if (source.srcId == sourceId)
            return &source;
    }
    return nullptr;
}

// The changed copy of a record takes its place in the scene.
void CaptureAudioSettings::keepRecord(const AVSource& changed)
{
    CaptureScene& scene = m_page.scene();
    // The place is looked up by srcId, so the changed copy must carry the id of the record it
    // replaces.
    scene.replace(AVSourceController::findIndexbySrcId(scene.sources(), changed.srcId, -1), changed);
}

// A capture device's sound follows the main master, any other input the external one; an input
// whose device is gone gets nothing.
bool CaptureAudioSettings::masterOfDevice(const AVSource& source, Group& group)
{
    // The id tested below is the one found by the lookup, not the one in the record; it is empty
    // when the device is gone.
    const KivGstAudioDevice device = m_page.getAudioDeviceById(source.deviceId);
    if (!m_page.isExternalAudioDevice(device.id)) {
        group = Main;
        return true;
    }
    group = External;
    return !device.id.isEmpty();
}

bool CaptureAudioSettings::sendVolume(const AVSource& source, Group group, int volume)
{
    // The master is read from the slider rather than the settings, so the slider must already show
    // the stored value when sources are restored. Without a slider the factor is 0.
    QSlider* master = slider(group);
    // Slider at 40 and a source volume of 50 give 0.4 * 0.5 = 0.2.
    const double factor = (master ? master->value() / 100.0 : 0.0) * (volume / 100.0);
    qDebug() << Q_FUNC_INFO << source.title << "change volume to " << factor;
    return m_graph()->setVolume(source.srcId, 0, factor);
}

// Gives the source's own level without the master; -1 means no preview or no such record.
int CaptureAudioSettings::volumeOf(int sourceId)
{
    if (!inPreview())
        return -1;
    const AVSource* source = recordOf(sourceId);
    return source ? source->volume : -1;
}

// Keeps a source's own level, and for an input also sends it to the graph combined with the
// master. A refused level leaves the record as it was.
void CaptureAudioSettings::setVolume(int sourceId, int volume)
{
    if (!hasGraph(Q_FUNC_INFO) || !inPreview())
        return;
    bool changed = false;
    CaptureScene& scene = m_page.scene();
    for (int i = 0; i < scene.sources().size(); ++i) {
        // Works on a copy by index, because replace changes the list while the loop is running.
        AVSource source = scene.sources()[i];
        if (source.srcId != sourceId)
            continue;
        Group group = Main;
        // A film's level goes to the graph by record (setVolumeOf); here only its record changes.
        const bool send = isAudioInputKind(source.type) && masterOfDevice(source, group);
        // When nothing is to be sent, the new level is still recorded; that covers films and
        // inputs whose device is gone.
        if (send && !sendVolume(source, group, volume)) {
            qWarning() << Q_FUNC_INFO << "the graph refused volume" << volume << "for source" << sourceId;
            continue;
        }
        source.volume = volume;
        scene.replace(i, source);
        changed = true;
    }
    if (changed)
        m_page.saveAVSources();
}

// Reads the factor in force in the graph, which includes the master, so it can differ from
// volumeOf. Films and other kinds give 0, as does a failed read.
int CaptureAudioSettings::graphVolumeOf(const AVSource& source)
{
    qDebug("source id:%d, get volume", source.srcId);
    if (!hasGraph(Q_FUNC_INFO))
        return 0;
    if (!isAudioInputKind(source.type)) {
        qDebug("source id:%d, type :%d is wrong", source.srcId, source.type);
        return 0;
    }
    double volume = 0.0;
    if (!m_graph()->getVolume(source.srcId, 0, volume))
        return 0;
    // The cast drops the fraction: a factor of 0.4 gives 40, and 0.456 gives 45.
    return int(volume * 100.0);
}

// Like setVolume, but for a record the caller already holds, and films are sent to the graph too.
void CaptureAudioSettings::setVolumeOf(const AVSource& source, int volume)
{
    qDebug("source id:%d, volume change:%d", source.srcId, volume);
    if (!hasGraph(Q_FUNC_INFO))
        return;
    if (!inPreview()) {
        qDebug("source id:%d, type :%d is wrong", source.srcId, source.type);
        return;
    }
    // accepted starts as true so that an input whose device is gone, for which nothing is sent,
    // still keeps the new level in its record. Kinds that are neither film nor input leave early.
    Group group = Main;
    bool accepted = true;
    if (isFilmKind(source.type))
        accepted = sendVolume(source, Main, volume);
    else if (isAudioInputKind(source.type) && masterOfDevice(source, group))
        accepted = sendVolume(source, group, volume);
    else if (!isAudioInputKind(source.type))
        return;
    // Looked up afresh because the caller's source may be a copy; only the volume of the scene's
    // own record is changed.
    const AVSource* record = recordOf(source.srcId);
    if (!accepted || !record) {
        qWarning() << Q_FUNC_INFO << "volume" << volume << "not kept for source" << source.srcId;
        return;
    }
    AVSource kept = *record;
    kept.volume = volume;
    keepRecord(kept);
    m_page.saveAVSources();
}

// The decided state: an unset one is unmuted for an input of its own and for the sound of a device
// whose video plays on the running canvas, muted for other device sound.
bool CaptureAudioSettings::muteOf(int sourceId)
{
    if (!inPreview())
        return false;
    const AVSource* source = recordOf(sourceId);
    if (!source)
        return false;
    qDebug() << Q_FUNC_INFO << "get mute(" << source->isMute << ") from source id" << sourceId << "source type:"
             << source->type;
    // -1 marks a mute that nobody has set. The answer is worked out here and not written back;
    // setMute is what turns it into 0 or 1.
    if (source->isMute == -1 && isAudioInputKind(source->type)) {
        if (m_page.isAudioOnlyDevice(source->deviceId))
            return false;
        const bool running = m_graph() && m_graph()->isGraphRunning();
        // Running graph and video shown gives false, so the device is heard; with either one
        // missing it gives true.
        return !(running && videoOfSoundShown(source->deviceId));
    }
    if (source->isMute == -1 && isFilmKind(source->type))
        return false;
    // A stored 0 means heard and 1 means muted.
    return source->isMute != 0;
}

// Whether the capture device that the sound belongs to shows its video on the canvas: the audio
// input and the video device share the device's master id.
bool CaptureAudioSettings::videoOfSoundShown(const QString& audioDeviceId)
{
    // A direct match on the device id is tried first; the master id is needed when sound and video
    // have different ids.
    if (m_page.isVideoDeviceUsing(audioDeviceId))
        return true;
    const QString master = m_page.getAudioDeviceById(audioDeviceId).masterId;
    // Without this check, an empty master id would match any video device that has none either.
    if (master.isEmpty())
        return false;
    for (const AVSource& source : std::as_const(m_page.scene().sources())) {
        if (isVideoDeviceKind(source.type) && source.srcId >= 0 &&
            m_page.getVideoDeviceById(source.deviceId).masterId == master)
            return true;
    }
    return false;
}

// Sends the source's own mute combined with its group's master and returns what the graph
// answered. False also covers no graph, no preview, no matching source and an input whose device
// is gone.
bool CaptureAudioSettings::setMute(int sourceId, bool mute)
{
    if (!hasGraph(Q_FUNC_INFO) || !inPreview())
        return false;
    bool ok = false;
    bool found = false;
    CaptureScene& scene = m_page.scene();
    for (int i = 0; i < scene.sources().size(); ++i) {
        AVSource source = scene.sources()[i];
        if (source.srcId != sourceId || !carriesSound(source))
            continue;
        found = true;
        Group group = Main;
        if (isAudioInputKind(source.type) && !masterOfDevice(source, group))
            continue;
        // The master wins: unmuting a source while its group is muted sends true to the graph.
        const bool effective = mute || storedMute(group);
        qDebug() << Q_FUNC_INFO << source.title << "change mute to " << effective << "by source id" << sourceId;
        ok = m_graph()->setMute(sourceId, 0, effective);
        if (!ok)
            continue;
        // Stores the wish itself rather than the effective state, so the source is heard again
        // once the master mute is lifted.
        source.isMute = mute ? 1 : 0;
        scene.replace(i, source);
    }
    if (found)
        m_page.saveAVSources();
    return ok;
}

// Without a preview or a record the answer is true, meaning monitored.
bool CaptureAudioSettings::monitorOf(int sourceId)
{
    if (!inPreview())
        return true;
    const AVSource* source = recordOf(sourceId);
    return source ? source->isMonitor : true;
}

// Changes the record only if the graph accepted; the list is saved whenever a matching source was
// found.
bool CaptureAudioSettings::setMonitor(int sourceId, bool monitor)
{
    if (!hasGraph(Q_FUNC_INFO) || !inPreview() || m_page.scene().sources().isEmpty())
        return false;
    bool ok = false;
    bool found = false;
    CaptureScene& scene = m_page.scene();
    for (int i = 0; i < scene.sources().size(); ++i) {
        AVSource source = scene.sources()[i];
        if (source.srcId != sourceId)
            continue;
        found = true;
        ok = monitor ? m_graph()->addAudioMonitor(sourceId, 0) : m_graph()->removeAudioMonitor(sourceId, 0);
        if (ok) {
            qDebug() << Q_FUNC_INFO << " change monitor status succeed";
            source.isMonitor = monitor;
            scene.replace(i, source);
        }
    }
    if (found)
        m_page.saveAVSources();
    return ok;
}

// delay is written only when the result is true; otherwise the caller's value stays untouched.
bool CaptureAudioSettings::delayOf(int sourceId, int& delay)
{
    if (!inPreview())
        return false;
    const AVSource* source = recordOf(sourceId);
    if (!source)
        return false;
    delay = source->audioDelay;
    return true;
}

// A delay that the engine refuses (it takes 0 to 1000 ms) is not kept.
bool CaptureAudioSettings::setDelay(int sourceId, int delay)
{
    if (!inPreview())
        return false;
    const AVSource* source = recordOf(sourceId);
    if (!source)
        return false;
    // Asked before the record changes, so a refusal leaves the old delay both in the record and in
    // the saved list.
    if (!m_page.setAudioDelay(sourceId, delay)) {
        qWarning() << Q_FUNC_INFO << "the graph refused delay" << delay << "for source" << sourceId;
        return false;
    }
    AVSource kept = *source;
    kept.audioDelay = delay;
    keepRecord(kept);
    m_page.saveAVSources();
    return true;
}

// Brings one source back to what its record says, for example after it was added to the graph
// again. The order matches restoreAll: mute, volume, delay, then monitor.
void CaptureAudioSettings::restoreSource(int sourceId)
{
    if (!hasGraph(Q_FUNC_INFO))
        return;
    qDebug() << Q_FUNC_INFO << "entry";
    // Reading through muteOf and writing through setMute settles an unset mute: once the graph
    // accepts, -1 in the record becomes 0 or 1.
    setMute(sourceId, muteOf(sourceId));
    setVolume(sourceId, volumeOf(sourceId));
    if (inPreview()) {
        // Walks a copy of the list taken after the two calls above, so the records already carry
        // their changes and the calls inside cannot disturb the loop.
        for (const AVSource& source : QList<AVSource>(m_page.scene().sources())) {
            if (source.srcId == sourceId)
                restoreSourceDelayAndMonitor(source);
        }
    }
    qDebug() << Q_FUNC_INFO << "leave";
}

void CaptureAudioSettings::restoreSourceDelayAndMonitor(const AVSource& source)
{
    FILM_STATE state = FILM_STATE_STOPPED;
    if (isFilmKind(source.type) && !m_graph()->getFilmState(source.srcId, state))
        return;
    if (!carriesSound(source))
        return;
    qDebug() << Q_FUNC_INFO << "source id" << source.srcId << "audio delay" << source.audioDelay;
    m_page.setAudioDelay(source.srcId, source.audioDelay);
    // The record's own monitor is left as it is; with the master off the source is merely taken
    // out of the monitor.
    if (storedMonitor() && source.isMonitor)
        m_graph()->addAudioMonitor(source.srcId, 0);
    else
        m_graph()->removeAudioMonitor(source.srcId, 0);
}

// The record keeps only a performance that the engine took.
bool CaptureAudioSettings::setFaceDetectionPerformance(int sourceId, int performance)
{
    const AVSource* source = recordOf(sourceId);
    // An unknown source counts as success, and the engine is not asked.
    if (!source)
        return true;
    // Naming the base class calls its version directly, whatever MainPage itself defines under
    // this name.
    if (!m_page.KivMediaController::setFaceDetectionPerformance(sourceId, performance)) {
        qWarning() << Q_FUNC_INFO << "the engine refused performance" << performance << "for source" << sourceId;
        return false;
    }
    AVSource kept = *source;
    kept.faceEffectPerformance = performance;
    keepRecord(kept);
    m_page.saveAVSources();
    return true;
}

// The current source's sound: a capture device's video speaks through its last sound record.
int CaptureAudioSettings::currentSoundId()
{
    const AVSource current = m_page.currentVideoSource();
    if (!isVideoDeviceKind(current.type))
        return current.srcId;
    // Stays 0 when the video device has no sound record; volumeOf and muteOf then look for a
    // record with id 0.
    int id = 0;
    for (const AVSource& source : std::as_const(m_page.scene().sources())) {
        // No break, so the last matching record wins when a device has several.
        if (isAudioInputKind(source.type) && source.deviceId == current.deviceId)
            id = source.srcId;
    }
    return id;
}

int CaptureAudioSettings::currentSourceVolume()
{
    qDebug() << "int MainPage::getCurrentSourceVolume()";
    return volumeOf(currentSoundId());
}

bool CaptureAudioSettings::currentSourceMute()
{
    qDebug() << "bool MainPage::getCurrentSourceMute()";
    return muteOf(currentSoundId());
}

void CaptureAudioSettings::updateMeters()
{
    if (!inPreview() || m_page.scene().sources().isEmpty())
        return;
    const QList<AVSource>& records = m_page.scene().sources();
    // Without an audio input in the graph the function leaves the meters as they are, even if a
    // film is playing.
    const bool inputs = std::any_of(records.cbegin(), records.cend(), [](const AVSource& source) {
        return isAudioInputKind(source.type) && source.srcId >= 0;
    });
    if (!inputs)
        return;
    // The first level belongs to the main meter and the second to the external one. A level of 0.5
    // is shown as 50, and a missing entry as 0.
    const QList<double> levels = m_page.getMaxAudioLevels(&m_page.scene().sources());
    if (m_view.mainMeter)
        m_view.mainMeter->setAudioLevel(levels.size() > 0 ? int(levels[0] * 100) : 0);
    if (m_view.externalMeter)
        m_view.externalMeter->setAudioLevel(levels.size() > 1 ? int(levels[1] * 100) : 0);
}
