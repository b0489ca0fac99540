// The capture page's list of attached capture devices, the in-use tests and the device clock.
#include "capture/MainPage.h"

#include "foundation/MainWindow.h"
#include "foundation/SoftwareInfoParserUtility.h"
#include "settings/RecordSettingManager.h"

#include <QDateTime>
#include <QDebug>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>

namespace {

// The icon of each listed model; the RD48 shares the RD47's and the LB25 the LB24's.
struct DeviceIcon {
    KivGstDevice::PRODUCT product;
    const char* resource;
};
// A model without a row here is still listed, but with a null icon. The search stops at the first
// match, so a second row for the same product would have no effect.
const DeviceIcon kDeviceIcons[] = {
    {KivGstDevice::PRODUCT_RT62, ":/images/icon_device_rt62.png"},
    {KivGstDevice::PRODUCT_RM22, ":/images/rm22_device_icon.png"},
    {KivGstDevice::PRODUCT_RT61, ":/images/icon_device_rt61.png"},
    {KivGstDevice::PRODUCT_RD48, ":/images/icon_device_rd47.png"},
    {KivGstDevice::PRODUCT_RD47, ":/images/icon_device_rd47.png"},
    {KivGstDevice::PRODUCT_LB25, ":/images/lb24_device_icon.png"},
    {KivGstDevice::PRODUCT_LB24, ":/images/lb24_device_icon.png"},
    {KivGstDevice::PRODUCT_WC07, ":/images/wc07_icon_n.png"},
    {KivGstDevice::PRODUCT_LB27, ":/images/lb27_device_icon.png"},
    {KivGstDevice::PRODUCT_RT60B, ":/images/rt60b_device_icon.png"},
};

QIcon iconOf(KivGstDevice::PRODUCT product)
{
    for (const DeviceIcon& icon : kDeviceIcons) {
        if (icon.product == product)
            return QIcon(QString::fromLatin1(icon.resource));
    }
    return QIcon();
}

const char* const kListSingleDeviceKey = "single_mode_device_id";
// Stands in for a device id in multiple mode, where the recording settings are shared by the
// canvas and not kept per device.
const char* const kListMultipleRecordDevice = "DeviceMulti";

} // namespace

void MainPage::cleanDeviceItem()
{
    // Clearing deletes the items, so no item pointer may be kept across a reload.
    if (m_listDevice1)
        m_listDevice1->clear();
    if (m_widgetNoDevice)
        m_widgetNoDevice->setVisible(true);
}

// Takes over the item: either the list owns it afterwards or it is deleted here. A caller may
// touch it again only if the list exists.
void MainPage::addDeviceItem(QListWidgetItem* item)
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (!m_listDevice1) {
        delete item;
        return;
    }
    m_listDevice1->addItem(item);
    if (m_widgetNoDevice)
        m_widgetNoDevice->setVisible(false);
}

// The row's name: the title of the first titled video-device source of the device, else the model's.
static QString rowName(MainPage& page, const KivGstVideoDevice& device)
{
    for (const AVSource& source : page.getAVSources()) {
        if (source.type == AVSource::VIDEO_DEVICE && source.deviceId == device.id && !source.title.isEmpty())
            return source.title;
    }
    return page.getDeviceProductName(device);
}

// Rebuilds the list from nothing, so it can be called after any change of devices. The row of the
// current source's device is selected again at the end of its pass.
void MainPage::reloadDeviceItem()
{
    qDebug() << Q_FUNC_INFO << "entry";
    cleanDeviceItem();
    m_deviceIds.clear();
    const QList<QString> ids = getVideoDeviceIdList();
    qDebug() << Q_FUNC_INFO << "video device update size:" << ids.size();
    for (const QString& id : ids) {
        const KivGstVideoDevice device = getVideoDeviceById(id);
        // Web cameras and devices of other kinds get no row and no recording settings.
        if (!isKivDevice(device.id) || isKivWebCamDevice(device.id))
            continue;
        m_deviceIds.append(id);
        auto* item = new QListWidgetItem(iconOf(device.product), rowName(*this, device));
        // The id travels with the row; onListDeviceClicked and moveToNextDevice read it back from
        // there.
        item->setData(Qt::UserRole, id);
        addDeviceItem(item);
        RecordSettingManager* records = RecordSettingManager::getInstance();
        // Created only when missing, so a device that returns keeps its recording settings.
        if (!records->isRecordInfoExistByDevice(id))
            records->createRecordInfoByDevice(id, device.product);
        if (m_videoSource.deviceId.isEmpty()) {
            qDebug() << Q_FUNC_INFO << "current device id not found!";
            continue;
        }
        qDebug() << Q_FUNC_INFO << "current device id:" << m_videoSource.deviceId << "added device id:" << id;
        // The test for the list matters here: without a list addDeviceItem has deleted the item,
        // and selecting it would use freed memory.
        if (m_videoSource.deviceId != id || !m_listDevice1)
            continue;
        qDebug() << Q_FUNC_INFO << "set current item";
        m_listDevice1->setCurrentItem(item);
        if (m_previewMode == PREVIEW_MODE_MULTIPLE)
            updateCurrentRecordDeviceId(QString::fromLatin1(kListMultipleRecordDevice));
        else if (m_previewMode == PREVIEW_MODE_SINGLE)
            updateCurrentRecordDeviceId(id);
    }
}

// Run on each plug and unplug of a video device. The old firmware versions are dropped before the
// devices are asked again, so none is left from a device that went away. The queries cover web
// cameras too, which the list leaves out.
void MainPage::deviceUpdate()
{
    reloadDeviceItem();
    qDebug() << Q_FUNC_INFO << "audio device update size:" << getAudioDeviceCount();
    clearDeviceFirmwareVersion();
    for (const QString& id : getVideoDeviceIdList()) {
        const KivGstVideoDevice device = getVideoDeviceById(id);
        queryDeviceFirmwareVersion(device.getPath(), device.product);
    }
    setUpdateTipVisible(!SoftwareInfoParserUtility::getInstance()->getFirmwareInfoList().isEmpty());
}

// The first entry of the device decides. It counts as in use only with a source id of 0 or more, a
// graph and a running preview; an unplugged device's entry has -1 and gives false.
bool MainPage::isAudioDeviceUsing(QString deviceId)
{
    if (m_previewMode != PREVIEW_MODE_MULTIPLE && m_previewMode != PREVIEW_MODE_SINGLE)
        return false;
    for (const AVSource& source : m_scene->records()) {
        if (source.type == AVSource::AUDIO_DEVICE && source.deviceId == deviceId)
            return source.srcId >= 0 && m_graph && isPreviewing();
    }
    return false;
}

bool MainPage::isAllVideoDevicesUsing()
{
    for (const QString& id : getVideoDeviceIdList()) {
        if (!isVideoDeviceUsing(getVideoDeviceById(id).id))
            return false;
    }
    // Also the answer when no video device is attached; the audio test below works the same way.
    return true;
}

bool MainPage::isAllAudioDevicesUsing()
{
    for (const QString& id : getAudioDeviceIdList()) {
        if (!isAudioDeviceUsing(getAudioDeviceById(id).id))
            return false;
    }
    return true;
}

void MainPage::onListDeviceClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    const QString id = item->data(Qt::UserRole).toString();
    // A click on the current device must not restart its preview.
    if (id == m_videoSource.deviceId) {
        qDebug("%s click same device(%s)!", Q_FUNC_INFO, qPrintable(id));
        return;
    }
    // The state becomes changing before the device is tested; both outcomes of the test start from
    // it.
    changeState(PREVIEW_MODE_SINGLE, KIV_UI_STATE_CHANGING, true);
    if (!isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, id, true)) {
        stopPreview();
        changeState(m_previewMode, KIV_UI_STATE_IDLE, true);
        if (m_btnFullscreen)
            m_btnFullscreen->setEnabled(false);
        showDeviceOccupiedMessage();
        qDebug() << Q_FUNC_INFO << "device occupied!";
        // An occupied device still becomes the current one, and its id is written to the settings,
        // so the user's choice is kept although no preview runs.
        m_videoSource.deviceId = id;
        m_videoSource.masterDeviceId = getVideoDeviceById(id).masterId;
        QSettings settings(MainWindow::getCommonSettingsFilePath(), QSettings::NativeFormat);
        settings.setValue(QLatin1String(kListSingleDeviceKey), id);
        isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, m_videoSource.deviceId, true);
        changeState(PREVIEW_MODE_SINGLE, getLastUiState(), true);
        return;
    }
    // No preview may be started while the window is closing.
    if (isMainWindowClosed()) {
        qCritical() << Q_FUNC_INFO << "main window is closed!";
        return;
    }
    startPreviewOf(id);
    updateCurrentRecordDeviceId(id);
    setRecordVideoEncoderStatus(m_previewMode);
    changeDeviceLed(KIV_DEVICE_LED_PREVIEW);
}

// Single mode on that device, with its saved source or its default record.
void MainPage::startPreviewOf(const QString& deviceId)
{
    // The records must be loaded before the lookup, because the index found below is used on this
    // list.
    loadAVSources();
    // Both ids are set first, since the lookup takes the current source as its key. The whole
    // record is then replaced by the saved or the default one.
    m_videoSource.deviceId = deviceId;
    m_videoSource.masterDeviceId = getVideoDeviceById(deviceId).masterId;
    const int saved = hasDeviceSourceSaved(m_videoSource);
    if (saved >= 0) {
        m_videoSource = m_scene->records().at(saved);
    } else {
        // Without a saved source the scene starts empty, so no entry of another device is carried
        // into this preview.
        m_scene->records().clear();
        m_videoSource = getDefaultParameterOfVideoDevice(deviceId);
    }
    startSinglePreviewByDeviceId(deviceId, m_videoSource.deviceSourceWidth, m_videoSource.deviceSourceHeight,
                                 m_videoSource.deviceSourceFpsN, m_videoSource.deviceSourceFpsD,
                                 VIDEO_FORMAT(m_videoSource.deviceSourceFormat), VIDEO_DECODER_SOFTWARE);
}

// The cards with a clock get the computer's local time, the year as its last two digits.
void MainPage::setDeviceClock(const KivGstVideoDevice& device)
{
    if (!isSupportRTCTime(device.getPath(), device.product))
        return;
    // The date and time come from one reading; two readings around midnight could join the old
    // date with the new time. A clock function, when set, replaces the system time.
    const QDateTime now = m_deviceClock ? m_deviceClock() : QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    qDebug() << Q_FUNC_INFO << "set clock of" << device.id
             << QStringLiteral("%1/%2/%3 %4:%5:%6").arg(date.year() % 2000).arg(date.month()).arg(date.day())
                    .arg(time.hour()).arg(time.minute()).arg(time.second());
    // The remainder gives two digits for the years 2000 to 2099: 2031 % 2000 is 31.
    setRtcDateTime(device.getPath(), device.product, date.year() % 2000, date.month(), date.day(), time.hour(),
                   time.minute(), time.second());
}

// Without a main window the answer is false, so the plug handlers carry on; isMainWindowClosed
// does the same.
bool MainPage::isMainWindowStartingUp() const
{
    return m_mainWindow && m_mainWindow->isStarting();
}

bool MainPage::isMainWindowClosed() const
{
    return m_mainWindow && m_mainWindow->isClosing();
}
