// Adding a capture device to the canvas, handed to the page's SourceAddButtons: the device picker,
// the device dialog and, on request, the device's own audio inputs.
#include "capture/page/MainPage.h"

#include "capture/parts/scene/SourceAddButtons.h"

void MainPage::onBtnAddDeviceClicked() { m_addButtons->addDevice(); }
