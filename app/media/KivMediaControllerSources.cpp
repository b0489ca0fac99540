#include "media/KivMediaController.h"

#include "media/MediaCallChecks.h"

#include <QDebug>

AVSource KivMediaController::audioDeviceSource(const KivGstAudioDevice& device, bool automatic)
{
    AVSource source;
    source.type = AVSource::AUDIO_DEVICE;
    source.deviceId = device.id;
    source.masterDeviceId = device.masterId;
    source.title = getDeviceProductName(device);
    source.isAutomaticAdd = automatic;
    const bool external = isExternalAudioDevice(device.id);
    source.audioSubtype = external ? AVSource::AUDIO_SUBTYPE_EXTERNAL : AVSource::AUDIO_SUBTYPE_INTERNAL;
    return source;
}

bool KivMediaController::readInputSignal(const QString& path, KivGstDevice::PRODUCT product, InputSignal& signal)
{
    bool progressive = false;
    bool hdcp = false;
    KivGstDeviceStates::VRR_TYPE vrr{};
    return getInputSignal(path, product, signal.locked, signal.width, signal.height, progressive, signal.framerate,
                          signal.sampleRate, signal.channels, hdcp, vrr);
}

KivGstAudioDevice KivMediaController::audioDeviceOf(const QString& deviceId)
{
    return getAudioDeviceById(deviceId);
}

bool KivMediaController::createSource(AVSource* source)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "Error: Graph not exist!";
        return false;
    }
    if (!MediaCallChecks::sourceRecord(Q_FUNC_INFO, source))
        return false;
    m_sourceInEdit = AVSource();
    return m_sourceCreation->create(
        source, {*m_graph, *m_graphFactory, sceneRecords(), m_sourceInEdit, m_captureSourceId});
}
