/*
 * Builds a source record from an audio device, copying its ids and title and classing it external
 * or internal by the device id alone; srcId is not assigned here.
 */
#include "media/KivMediaController.h"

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
