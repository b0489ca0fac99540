// The single-mode device's settings dialog, opened from the device bar.
#include "capture/page/MainPage.h"

#include "capture/devices/dialogs/DialogEditVideoDeviceSetting.h"

#include <QDebug>

void MainPage::onBtnEditVideoSrouceClicked()
{
    qDebug() << Q_FUNC_INFO << "entry";
    // Read before the page goes to KIV_UI_STATE_CHANGING; read later, it would make the last
    // changeState restore the changing state.
    const KIV_UI_STATE before = getCurrentUiState();
    changeState(m_previewMode, KIV_UI_STATE_CHANGING, false);
    {
        // The inner scope destroys the dialog before the encoder status and device item are
        // refreshed.
        DialogEditVideoDeviceSetting dialog(this, nullptr);
        dialog.stateChanging(before);
        dialog.exec();
    }
    setRecordVideoEncoderStatus(m_previewMode);
    reloadDeviceItem();
    changeState(m_previewMode, before, true);
    qDebug() << Q_FUNC_INFO << "leave";
}
