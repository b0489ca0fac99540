/*
 * Applies a quality level to the record and streaming settings behind MainPage, and adds or
 * removes the test pattern on its canvas. Record presets go to the RecordSettingManager singleton
 * with the encoder now shown on the page; the streaming preset only moves a combo box.
 */
#include "capture/MainPage.h"

#include "settings/RecordSettingManager.h"

#include <QComboBox>
#include <QDebug>

namespace {

// The encoder the page's encoder box shows; its item data holds the value.
VIDEO_ENCODER shownEncoder(const QComboBox* box)
{
    // A box with nothing selected has currentIndex -1 and no item data to read, so the stored
    // encoder is used.
    if (!box || box->currentIndex() < 0)
        return RecordSettingManager::getInstance()->getSelectedVideoEncoderType();
    return VIDEO_ENCODER(box->currentData(Qt::UserRole).toInt());
}

void selectPreset(const QString& deviceId, VIDEO_ENCODER encoder, int quality)
{
    // The device id is set before the encoder and the quality, whose calls carry no id of their
    // own.
    RecordSettingManager* store = RecordSettingManager::getInstance();
    store->updateCurrentDeviceId(deviceId);
    store->updateSelectedVideoEncoderType(encoder);
    store->updateRecordQualitySelectedIndex(quality);
}

} // namespace

void MainPage::changeRecordSingleDefaultProfile(int quality)
{
    qDebug() << Q_FUNC_INFO << "quality:" << quality << "cards:" << m_deviceIds.size();
    const VIDEO_ENCODER encoder = shownEncoder(m_cbVideoEncoder);
    for (const QString& id : std::as_const(m_deviceIds))
        selectPreset(id, encoder, quality);
}

void MainPage::changeRecordMultiDefaultProfile(int quality)
{
    qDebug() << Q_FUNC_INFO << "quality:" << quality;
    // Read before selectPreset changes the store's current device.
    const QSize canvas = getMiltiplePreviewResolution();
    selectPreset(QStringLiteral("DeviceMulti"), shownEncoder(m_cbVideoEncoder), quality);
    setPreviousMiltiplePreviewResolution(canvas);
    setPreviousMiltiplePreviewFps(getMiltiplePreviewFrameRate());
}

void MainPage::changeStreamingDefaultProfile(int quality)
{
    if (!m_cbStreamQuality)
        return;
    m_cbStreamQuality->setCurrentIndex(quality);
}

int MainPage::addSnowVideoTestSource()
{
    return KivMediaController::addSnowVideoTestSource(getMiltiplePreviewResolution());
}

bool MainPage::removeSnowVideoTestSource(int id)
{
    // The base method checks m_graph too but returns nothing; testing here lets the caller learn
    // that no removal was requested.
    if (!m_graph) {
        qWarning() << Q_FUNC_INFO << "no canvas: nothing to remove";
        return false;
    }
    KivMediaController::removeSnowVideoTestSource(id);
    return true;
}
