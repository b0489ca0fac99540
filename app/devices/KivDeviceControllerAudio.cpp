#include "devices/KivDeviceController.h"

#include "devices/KivDeviceSession.h"
#include "devices/KivDeviceStatesReader.h"

#include "device/controllers/KivGstRD4XDeviceController.h"
#include "device/controllers/states/KivGstRD4XStates.h"

#include <QDebug>

namespace {

using RD4X = KivGstRD4XDeviceController;

// One volume of the RD47 and RD48: the engine's range, read and write operations.
struct Volume {
    bool (RD4X::*range)(int&, int&, int&);
    bool (RD4X::*read)(int&);
    bool (RD4X::*write)(int);
};

const Volume kHdmi = {&RD4X::getHdmiVolumeSetting, &RD4X::getHdmiVolume, &RD4X::setHdmiVolume};
const Volume kLineIn = {&RD4X::getLineInVolumeSetting, &RD4X::getLineInVolume, &RD4X::setLineInVolume};
const Volume kMicrophone = {&RD4X::getMicrophoneVolumeSetting, &RD4X::getMicrophoneVolume,
                            &RD4X::setMicrophoneVolume};
const Volume kHeadphone = {&RD4X::getHeadphoneVolumeSetting, &RD4X::getHeadphoneVolume, &RD4X::setHeadphoneVolume};

// One volume call on an opened RD47 or RD48; the engine's result, no log line of its own.
template <class Call>
bool volumeCall(KivDeviceController& facade, const char* signature, const QString& path,
                KivGstDevice::PRODUCT product, Call call)
{
    KivDeviceSession session(facade, signature);
    if (!session.open(path, product, facade.isSupportAudioInputState(path, product)))
        return false;
    return session.call<RD4X>(call);
}

} // namespace

bool KivDeviceController::getAudioInputState(QString path, KivGstDevice::PRODUCT product, bool& lineIn,
                                             bool& microphone)
{
    KivDeviceSession session(*this, Q_FUNC_INFO);
    if (!session.open(path, product, isSupportAudioInputState(path, product)))
        return false;
    bool result = false;
    const std::unique_ptr<KivGstDeviceStates> states = KivDeviceStatesReader::read(session.controller(), product, result);
    // Written whatever the query gave: a failed query leaves a fresh record's false flags.
    auto* rd4x = static_cast<KivGstRD4XStates*>(states.get());
    lineIn = rd4x->isLineInDetected();
    microphone = rd4x->isMicrophoneDetected();
    if (!result)
        qDebug() << Q_FUNC_INFO << "get audio input state failed!";
    return result;
}

#define KIV_VOLUME(Name, volume)                                                                                     \
    bool KivDeviceController::get##Name##VolumeSetting(QString path, KivGstDevice::PRODUCT product, int& minimum,   \
                                                       int& maximum, int& step)                                     \
    {                                                                                                                \
        return volumeCall(*this, Q_FUNC_INFO, path, product,                                                         \
                          [&](RD4X* model) { return (model->*volume.range)(minimum, maximum, step); });              \
    }                                                                                                                \
    bool KivDeviceController::get##Name##Volume(QString path, KivGstDevice::PRODUCT product, int& value)             \
    {                                                                                                                \
        return volumeCall(*this, Q_FUNC_INFO, path, product, [&](RD4X* model) { return (model->*volume.read)(value); }); \
    }                                                                                                                \
    bool KivDeviceController::set##Name##Volume(QString path, KivGstDevice::PRODUCT product, int value)              \
    {                                                                                                                \
        return volumeCall(*this, Q_FUNC_INFO, path, product, [&](RD4X* model) { return (model->*volume.write)(value); }); \
    }

KIV_VOLUME(Hdmi, kHdmi)
KIV_VOLUME(LineIn, kLineIn)
KIV_VOLUME(Microphone, kMicrophone)
KIV_VOLUME(Headphone, kHeadphone)
#undef KIV_VOLUME
