// The record and stream presets that the system test chooses.
#include "perftest/PageMeasurement.h"

#include "media/RecordSettingManager.h"

#include <QComboBox>
#include <QDebug>

namespace {

// The encoder the page's encoder box shows; its item data holds the value.
VIDEO_ENCODER shownEncoder(const QComboBox* box)
{
    // Without a box, or with nothing selected in it (index -1), the encoder type selected in the
    // store stands in.
    if (!box || box->currentIndex() < 0)
        return RecordSettingManager::getInstance()->getSelectedVideoEncoderType();
    return VIDEO_ENCODER(box->currentData(Qt::UserRole).toInt());
}

// The order matters: the encoder and quality calls take no device id, so the store has to be
// pointed at the device first. It stays pointed there afterwards.
void selectPreset(const QString& deviceId, VIDEO_ENCODER encoder, int quality)
{
    RecordSettingManager* store = RecordSettingManager::getInstance();
    store->updateCurrentDeviceId(deviceId);
    store->updateSelectedVideoEncoderType(encoder);
    store->updateRecordQualitySelectedIndex(quality);
}

} // namespace

void PageMeasurement::changeRecordSingleDefaultProfile(int quality)
{
    const QStringList cards = m_host.deviceIds();
    qDebug() << Q_FUNC_INFO << "quality:" << quality << "cards:" << cards.size();
    // Read once before the loop, because selectPreset changes the stored encoder type that
    // shownEncoder may fall back on.
    const VIDEO_ENCODER encoder = shownEncoder(m_host.recordEncoderBox());
    for (const QString& id : cards)
        selectPreset(id, encoder, quality);
}

void PageMeasurement::changeRecordMultiDefaultProfile(int quality)
{
    qDebug() << Q_FUNC_INFO << "quality:" << quality;
    // The size is taken before the preset changes, the frame rate only afterwards.
    const QSize canvas = m_host.canvasSize();
    selectPreset(QStringLiteral("DeviceMulti"), shownEncoder(m_host.recordEncoderBox()), quality);
    m_host.keepCanvas(canvas, m_host.canvasFrameRate());
}

void PageMeasurement::changeStreamingDefaultProfile(int quality)
{
    // Quality serves directly as the item index; without a box nothing happens.
    if (QComboBox* box = m_host.streamQualityBox())
        box->setCurrentIndex(quality);
}
