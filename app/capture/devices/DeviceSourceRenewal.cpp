// A capture device's canvas source made again: when the device returns, or when its format changed.
#include "capture/devices/DevicePlugHandling.h"

#include "capture/parts/scene/CaptureScene.h"
#include "media/KivMediaController.h"
#include "models/AVSourceController.h"
#include "models/SourceKind.h"

#include <QDebug>

namespace {

// Holds the page in the changing state of multiple mode and returns it to the state before, once.
class ChangingScope {
public:
    explicit ChangingScope(DevicePlugHost& host)
        : m_host(host)
    {
        m_host.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_CHANGING);
    }
    // Runs on every way out of the scope, early returns included. The state is asked of the host
    // at that moment, not remembered from the constructor.
    ~ChangingScope() { m_host.changeState(PREVIEW_MODE_MULTIPLE, m_host.lastUiState()); }
    // A copy would bring a second destructor run and so a second state change.
    ChangingScope(const ChangingScope&) = delete;
    ChangingScope& operator=(const ChangingScope&) = delete;

private:
    DevicePlugHost& m_host;
};

} // namespace

// Works on its own copy of the record; the scene sees the result only through the replace in
// recreateReturnedDevice. Sources of other kinds just have the audio settings restored, still
// inside the changing state.
void DevicePlugHandling::resetDeviceSource(AVSource source)
{
    qDebug() << Q_FUNC_INFO << "entry";
    ChangingScope changing(m_host);
    if (isVideoDeviceKind(source.type) && !recreateReturnedDevice(source))
        return;
    m_host.restoreAllAudioSettings();
}

// False when the device offers nothing usable or the graph went away; the page then leaves the
// changing state without restoring the audio settings.
bool DevicePlugHandling::recreateReturnedDevice(AVSource& source)
{
    m_host.setPendingSources({});
    // Looked up before the source id changes below. With a negative index the engine source is
    // still made, but no record is replaced.
    const int index = AVSourceController::findIndexbySrcId(m_scene.sources(), source.srcId, source.createdTime);
    qDebug() << Q_FUNC_INFO << "find index" << index << "at source list by source id" << source.srcId;
    // A local variable lets the check adjust the format; it is written back once the parameters
    // are confirmed.
    auto format = VIDEO_FORMAT(source.deviceSourceFormat);
    if (!m_devices.comfirmVideoParameter(source.deviceId, format, source.deviceSourceWidth, source.deviceSourceHeight,
                                         source.deviceSourceFpsN, source.deviceSourceFpsD)) {
        qCritical() << Q_FUNC_INFO << "video parameter is unknow!";
        return false;
    }
    source.deviceSourceFormat = format;
    // Raised before either request. On the replacing path it serves the deletion, and
    // replaceEngineSource raises it again for the creation.
    m_host.setWaitingForSource(true);
    // At -1 there is nothing to delete, and a canvas is started first if no graph exists. With an
    // id such as 7, the old engine source must go before a new one is made.
    if (source.srcId == -1) {
        if (!m_graph())
            m_host.startEmptyCanvas();
        m_host.createSource(&source);
        qDebug() << Q_FUNC_INFO << "Waiting for adding sources finished";
        if (!m_host.waitForSourceStatus())
            return false;
    } else if (!replaceEngineSource(source.srcId, source)) {
        return false;
    }
    qDebug() << Q_FUNC_INFO << "replace index:" << index << "source id:" << source.srcId;
    if (index >= 0)
        m_scene.replace(index, source);
    m_host.reapplyColorRange(source.deviceId);
    return true;
}

// Expects the wait flag to be set already. The record and the caller's copy drop to -1 before the
// deletion, so neither names an engine source that is going away, and they stay there if no new
// one is made.
bool DevicePlugHandling::replaceEngineSource(int oldId, AVSource& source)
{
    const int index2 = AVSourceController::findIndexbySrcId(m_scene.sources(), oldId, source.createdTime);
    if (index2 >= 0) {
        qDebug() << Q_FUNC_INFO << "reset source id before deleting source!";
        m_scene.setEngineId(index2, -1);
        source.srcId = -1;
    }
    m_devices.deleteSource(oldId);
    qDebug() << Q_FUNC_INFO << "Waiting for deleting sources finished";
    if (!m_host.waitForSourceStatus())
        return false;
    // The wait returned true with the flag still up, so the deletion was not confirmed in time.
    if (m_host.isWaitingForSource()) {
        qCritical() << Q_FUNC_INFO << "time out for deleting sources!!!";
        return true;
    }
    m_host.setWaitingForSource(true);
    m_host.createSource(&source);
    qDebug() << Q_FUNC_INFO << "Waiting for adding sources finished";
    if (!m_host.waitForSourceStatus())
        return false;
    // A late creation is only logged. True is still returned, and recreateReturnedDevice stores
    // the record as it stands.
    if (m_host.isWaitingForSource())
        qCritical() << Q_FUNC_INFO << "time out for adding sources!!!";
    return true;
}
