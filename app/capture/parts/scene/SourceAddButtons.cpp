/*
 * Runs the dialogs that add a source to the scene, one method per button. For text, image, video,
 * capture and chat room the method hands the page to a modal dialog and ignores its result, so the
 * adding itself is left to the dialog and the page. The audio and device methods do use the
 * result: accepting opens the mixer, or leads on to the device's own dialog and its audio halves.
 * These two also put the page into the changing state before their dialogs run. The page is held
 * by reference and must outlive this object.
 */
#include "capture/parts/scene/SourceAddButtons.h"

#include "accounts/store/CdnStreamingManager.h"
#include "capture/devices/DialogListAddAudioInput.h"
#include "capture/devices/DialogListAddVideoDevice.h"
#include "capture/devices/dialogs/DialogAddDevice.h"
#include "capture/dialogs/DialogAddCapture.h"
#include "capture/dialogs/DialogAddImage.h"
#include "capture/dialogs/DialogAddText.h"
#include "capture/dialogs/DialogAddVideo.h"
#include "capture/dialogs/SourceDialogs.h"
#include "capture/page/ChangingStateScope.h"
#include "capture/page/MainPage.h"
#include "chatroom/DialogAddChatRoom.h"
#include "foundation/KivTestAnswers.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>

namespace {

// The log names the page's slots, as it did when the page opened the dialogs itself.
constexpr const char* kAddText = "void MainPage::onBtnAddTextClicked()";
constexpr const char* kAddAudioInput = "void MainPage::onBtnAddAudioInputClicked()";
constexpr const char* kAddDevice = "virtual void MainPage::onBtnAddDeviceClicked()";
constexpr const char* kAddDeviceAudio = "void MainPage::addDeviceAudioInputs(const QString&)";

} // namespace

// addDeviceAudioInputs() calls the function without a check, so it must not be empty: calling an
// empty std::function throws std::bad_function_call.
SourceAddButtons::SourceAddButtons(MainPage& page, std::function<AVSource(const KivGstAudioDevice&)> audioSource)
    : m_page(page)
    , m_audioSource(std::move(audioSource))
{
}

void SourceAddButtons::addText()
{
    qDebug() << kAddText;
    DialogAddText dialog;
    // An empty AVSource and true start a new source; the edit path in SourceListActions passes the
    // existing record and false instead.
    dialog.setAVSource(AVSource(), &m_page, true, m_page.getMiltiplePreviewResolution());
    dialog.exec();
}

void SourceAddButtons::addImage()
{
    DialogAddImage dialog;
    dialog.setAVSource(AVSource(), &m_page, true, m_page.getMiltiplePreviewResolution());
    dialog.exec();
}

void SourceAddButtons::addVideo()
{
    DialogAddVideo dialog;
    dialog.setAVSource(AVSource(), &m_page, true, m_page.getMiltiplePreviewResolution());
    dialog.exec();
}

void SourceAddButtons::addCapture()
{
    DialogAddCapture dialog;
    // Unlike the three dialogs above, this one takes neither the canvas size nor the flag for a
    // new source.
    dialog.setAVSource(&m_page, AVSource());
    KivTestAnswers::exec(dialog, "add-capture");
}

void SourceAddButtons::addChatRoom()
{
    // Checked before the dialog is built: under another CDN type the user gets a message and no
    // dialog opens.
    if (CdnStreamingManager::getInstance()->getCurrentCdnType() != CdnStreamingManager::CDN_TYPE_RESTREAM) {
        QMessageBox box;
        box.setText(QCoreApplication::translate(
            "MainPage", "You can add the chat room source only under Restream CDN is actived."));
        box.exec();
        return;
    }
    DialogAddChatRoom dialog;
    dialog.setupSource(&m_page);
    dialog.exec();
}

void SourceAddButtons::addAudioInput()
{
    qDebug() << kAddAudioInput << "Entry";
    {
        // The inner block ends the changing state before the last log line. The picker is declared
        // after the scope and so is destroyed before it, and the mixer is opened while the state
        // is still held.
        ChangingStateScope changing(&m_page, false);
        DialogListAddAudioInput picker;
        picker.setController(&m_page, AVSource::AUDIO_SUBTYPE_NONE, false);
        if (picker.exec() == QDialog::Accepted) {
            qDebug() << kAddAudioInput << "QDialog is Accepted!";
            m_page.onBtnVoiceMixerClicked();
        }
    }
    qDebug() << kAddAudioInput << "leave";
}

void SourceAddButtons::addDevice()
{
    qDebug() << kAddDevice << "Entry";
    // The state is set by hand here rather than by a scope, so both cancel paths below have to go
    // back to getLastUiState() themselves.
    m_page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_CHANGING, false);
    DialogListAddVideoDevice picker;
    picker.setController(&m_page);
    if (picker.exec() != QDialog::Accepted) {
        qDebug() << kAddDevice << "List Dialog is Rejected";
        m_page.changeState(PREVIEW_MODE_MULTIPLE, m_page.getLastUiState(), true);
        return;
    }
    // The picker yields an id; the device behind it supplies the master id, which later finds the
    // audio halves of the same device.
    const KivGstVideoDevice device = m_page.getVideoDeviceById(picker.getSelectedVideoDeviceId());
    AVSource video;
    video.type = AVSource::VIDEO_DEVICE;
    video.deviceId = picker.getSelectedVideoDeviceId();
    video.masterDeviceId = device.masterId;
    video.title = m_page.getDeviceProductName(device);
    DialogAddDevice dialog;
    dialog.setAVSource(video, &m_page, true, m_page.getMiltiplePreviewResolution());
    if (dialog.exec() != QDialog::Accepted) {
        qDebug() << kAddDevice << "Dialog is Rejected";
        m_page.changeState(PREVIEW_MODE_MULTIPLE, m_page.getLastUiState(), true);
        return;
    }
    // Audio inputs come last, so cancelling the device dialog adds none of them even when the
    // picker asked for them.
    if (picker.isAddAudioInput())
        addDeviceAudioInputs(device.masterId);
    qDebug() << kAddDevice << "leave";
}

// Each audio half of the device that no source uses yet becomes an audio source; the mixer then
// opens when the device has any audio half at all.
void SourceAddButtons::addDeviceAudioInputs(const QString& masterId)
{
    const QList<KivGstAudioDevice> audios = m_page.getAudioDeviceByMasterId(masterId);
    for (const KivGstAudioDevice& listed : audios) {
        // The listed device is looked up again by its id; an answer with an empty id is passed
        // over like a device already in use.
        const KivGstAudioDevice audio = m_page.getAudioDeviceById(listed.id);
        if (audio.id.isEmpty() || m_page.isAudioDeviceUsing(audio.id))
            continue;
        const AVSource source = m_audioSource(audio);
        // Needed for the log alone: internal and external inputs are added the same way.
        const bool external = source.audioSubtype == AVSource::AUDIO_SUBTYPE_EXTERNAL;
        qDebug() << kAddDeviceAudio << "check device id:" << audio.id;
        qDebug() << kAddDeviceAudio << source.title << (external ? "is external device!" : "is internal device!");
        m_page.addAVSourceToMultipleMode(source);
    }
    // Tests the listed devices, not the added ones: with two audio halves that are both in use,
    // nothing is added and the mixer still opens.
    if (!audios.isEmpty())
        m_page.onBtnVoiceMixerClicked();
}
