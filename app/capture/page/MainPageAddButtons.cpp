// The add buttons under the source list, handed to the page's SourceAddButtons.
#include "capture/page/MainPage.h"

#include "capture/parts/scene/SourceAddButtons.h"

void MainPage::onBtnAddTextClicked() { m_addButtons->addText(); }
void MainPage::onBtnAddImageClicked() { m_addButtons->addImage(); }
void MainPage::onBtnAddVideoClicked() { m_addButtons->addVideo(); }
void MainPage::onBtnAddCaptureClicked() { m_addButtons->addCapture(); }
void MainPage::onBtnAddChatRoomClicked() { m_addButtons->addChatRoom(); }
void MainPage::onBtnAddAudioInputClicked() { m_addButtons->addAudioInput(); }
