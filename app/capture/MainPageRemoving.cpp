// Taking a source out of the scene: the selected canvas source, or an audio input by its id.
#include "capture/MainPage.h"

#include "capture/ChangingStateScope.h"
#include "capture/WidgetVideo.h"
#include "media/KivMediaGraph.h"
#include "models/AVSourceController.h"

#include <QDebug>
#include <QPushButton>

void MainPage::deleteCurrentVideoSource()
{
    const int row = getSeletectedIndexOfSourceListWidget();
    qDebug() << Q_FUNC_INFO << "entry, current pip source index:" << row;
    if (row != -1) {
        if (m_videoWidget)
            m_videoWidget->hideBorder();
        hideSourceMessage();
        qDebug() << Q_FUNC_INFO << "delete pip source index:" << row;
        const int index = findSrcIndexByListIndex(row);
        // A row that maps to no record removes nothing.
        if (index < 0) {
            qCritical() << Q_FUNC_INFO << "no source for row" << row;
            return;
        }
        // The engine takes seconds to let a source go: the page shows it is busy meanwhile.
        ChangingStateScope changing(this);
        if (!detachSourceForRemoval(index))
            return;
        changing.release();
        qDebug() << Q_FUNC_INFO << "remove source(" << index << ") from list.";
        m_scene->records().removeAt(index);
        rebuildAVSourceListWidget(false);
    }
    refreshAddButtons();
    if (m_videoWidget)
        m_videoWidget->hideBorder();
    hideSourceMessage();
    saveAVSources();
}

// Asks the graph to take the record's engine source out and waits for its report. False keeps the
// record: the graph went away, or it did not confirm the removal, so the source may still be drawn.
bool MainPage::detachSourceForRemoval(int index)
{
    const AVSource source = m_scene->records().at(index);
    if (source.srcId == -1)
        return true;
    m_waitingForSource = true;
    deleteSource(source.srcId);
    qDebug() << Q_FUNC_INFO << "Waiting for deleting sources finished";
    if (!waitForSourceStatus(true))
        return false;
    if (m_waitingForSource) {
        qCritical() << Q_FUNC_INFO << "time out!!!";
        return false;
    }
    if (source.type == AVSource::VIDEO_DEVICE)
        muteDeviceAudio(source.deviceId);
    return true;
}

// The device's own audio records stay in the scene, silenced, when its video leaves the canvas.
void MainPage::muteDeviceAudio(const QString& deviceId)
{
    qDebug() << Q_FUNC_INFO << "find audio device by id" << deviceId;
    for (const AVSource& audio : std::as_const(m_scene->records())) {
        if (audio.type == AVSource::AUDIO_DEVICE && audio.deviceId == deviceId && audio.isMute == -1 && m_graph)
            m_graph->setMute(audio.srcId, 0, true);
    }
}

bool MainPage::removeAudioSource(AVSource source)
{
    if (source.type != AVSource::AUDIO_DEVICE) {
        qCritical() << Q_FUNC_INFO << "source type not audio input device.";
        return false;
    }
    qDebug() << Q_FUNC_INFO << "entry, source:" << source.title << " id:" << source.srcId;
    const int index = AVSourceController::findIndexbySrcId(m_scene->records(), source.srcId, source.createdTime);
    if (index < 0) {
        qCritical() << Q_FUNC_INFO << " source(" << source.title << ") not exist at graph";
        return false;
    }
    ChangingStateScope changing(this);
    qDebug() << Q_FUNC_INFO << "delete pip source:" << index;
    if (!detachSourceForRemoval(index))
        return false;
    qDebug() << Q_FUNC_INFO << "remove source(" << index << ") from list.";
    const int current = AVSourceController::findIndexbySrcId(m_scene->records(), source.srcId, source.createdTime);
    if (current >= 0)
        m_scene->records().removeAt(current);
    if (current != index)
        rebuildAVSourceListWidget(false);
    const auto audioCount = std::count_if(m_scene->records().cbegin(), m_scene->records().cend(),
                                          [](const AVSource& s) { return s.type == AVSource::AUDIO_DEVICE; });
    if (m_btnAddAudioInput)
        m_btnAddAudioInput->setEnabled(audioCount < 256 && !isAllAudioDevicesUsing());
    saveAVSources();
    changing.release();
    qDebug() << Q_FUNC_INFO << "leave";
    return true;
}
