// The add buttons under the source list: each opens the dialog of its kind of source.
#include "capture/page/MainPage.h"

#include "accounts/store/CdnStreamingManager.h"
#include "capture/page/ChangingStateScope.h"
#include "capture/dialogs/DialogAddCapture.h"
#include "capture/dialogs/DialogAddImage.h"
#include "capture/dialogs/DialogAddText.h"
#include "capture/devices/DialogListAddAudioInput.h"
#include "capture/dialogs/DialogAddVideo.h"
#include "capture/dialogs/SourceDialogs.h"
#include "foundation/KivTestAnswers.h"
#include "chatroom/DialogAddChatRoom.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>

void MainPage::onBtnAddTextClicked()
{
    qDebug() << "void MainPage::onBtnAddTextClicked()";
    DialogAddText dialog;
    dialog.setAVSource(AVSource(), this, true, getMiltiplePreviewResolution());
    dialog.exec();
}

void MainPage::onBtnAddImageClicked()
{
    DialogAddImage dialog;
    dialog.setAVSource(AVSource(), this, true, getMiltiplePreviewResolution());
    dialog.exec();
}

void MainPage::onBtnAddVideoClicked()
{
    DialogAddVideo dialog;
    dialog.setAVSource(AVSource(), this, true, getMiltiplePreviewResolution());
    dialog.exec();
}

void MainPage::onBtnAddCaptureClicked()
{
    DialogAddCapture dialog;
    dialog.setAVSource(this, AVSource());
    KivTestAnswers::exec(dialog, "add-capture");
}

void MainPage::onBtnAddChatRoomClicked()
{
    if (CdnStreamingManager::getInstance()->getCurrentCdnType() != CdnStreamingManager::CDN_TYPE_RESTREAM) {
        QMessageBox box;
        box.setText(QCoreApplication::translate(
            "MainPage", "You can add the chat room source only under Restream CDN is actived."));
        box.exec();
        return;
    }
    DialogAddChatRoom dialog;
    dialog.setupSource(this);
    dialog.exec();
}

void MainPage::onBtnAddAudioInputClicked()
{
    qDebug() << "void MainPage::onBtnAddAudioInputClicked()" << "Entry";
    {
        ChangingStateScope changing(this, false);
        DialogListAddAudioInput picker;
        picker.setController(this, AVSource::AUDIO_SUBTYPE_NONE, false);
        if (picker.exec() == QDialog::Accepted) {
            qDebug() << "void MainPage::onBtnAddAudioInputClicked()" << "QDialog is Accepted!";
            onBtnVoiceMixerClicked();
        }
    }
    qDebug() << "void MainPage::onBtnAddAudioInputClicked()" << "leave";
}
