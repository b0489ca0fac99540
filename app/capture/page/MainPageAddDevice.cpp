// Adding a capture device to the canvas: the device picker, the device dialog and, on request,
// the device's own audio inputs.
#include "capture/page/MainPage.h"

#include "capture/devices/dialogs/DialogAddDevice.h"
#include "capture/devices/DialogListAddVideoDevice.h"
#include "capture/dialogs/SourceDialogs.h"

#include <QDebug>

void MainPage::onBtnAddDeviceClicked()
{
    qDebug() << Q_FUNC_INFO << "Entry";
    changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_CHANGING, false);
    DialogListAddVideoDevice picker;
    picker.setController(this);
    if (picker.exec() != QDialog::Accepted) {
        qDebug() << Q_FUNC_INFO << "List Dialog is Rejected";
        changeState(PREVIEW_MODE_MULTIPLE, getLastUiState(), true);
        return;
    }
    const KivGstVideoDevice device = getVideoDeviceById(picker.getSelectedVideoDeviceId());
    AVSource video;
    video.type = AVSource::VIDEO_DEVICE;
    video.deviceId = picker.getSelectedVideoDeviceId();
    video.masterDeviceId = device.masterId;
    video.title = getDeviceProductName(device);
    DialogAddDevice dialog;
    dialog.setAVSource(video, this, true, getMiltiplePreviewResolution());
    if (dialog.exec() != QDialog::Accepted) {
        qDebug() << Q_FUNC_INFO << "Dialog is Rejected";
        changeState(PREVIEW_MODE_MULTIPLE, getLastUiState(), true);
        return;
    }
    if (picker.isAddAudioInput())
        addDeviceAudioInputs(device.masterId);
    qDebug() << Q_FUNC_INFO << "leave";
}

// Each audio half of the device that no source uses yet becomes an audio source; the mixer then
// opens when the device has any audio half at all.
void MainPage::addDeviceAudioInputs(const QString& masterId)
{
    const QList<KivGstAudioDevice> audios = getAudioDeviceByMasterId(masterId);
    for (const KivGstAudioDevice& listed : audios) {
        const KivGstAudioDevice audio = getAudioDeviceById(listed.id);
        if (audio.id.isEmpty() || isAudioDeviceUsing(audio.id))
            continue;
        const AVSource source = audioDeviceSource(audio, false);
        const bool external = source.audioSubtype == AVSource::AUDIO_SUBTYPE_EXTERNAL;
        qDebug() << Q_FUNC_INFO << "check device id:" << audio.id;
        qDebug() << Q_FUNC_INFO << source.title << (external ? "is external device!" : "is internal device!");
        addAVSourceToMultipleMode(source);
    }
    if (!audios.isEmpty())
        onBtnVoiceMixerClicked();
}
