// The capture page's list of attached capture cards, the in-use tests and the device clock.
#include "capture/devices/CaptureDeviceList.h"

#include "capture/parts/scene/CaptureScene.h"
#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"
#include "foundation/SoftwareInfoParserUtility.h"
#include "media/KivMediaController.h"
#include "media/RecordSettingManager.h"
#include "models/SourceKind.h"

#include <QDebug>
#include <QIcon>
#include <QListWidget>
#include <QSettings>

namespace {

// The icon of each listed model; the RD48 shares the RD47's and the LB25 the LB24's.
struct DeviceIcon {
    KivGstDevice::PRODUCT product;
    const char* resource;
};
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

// A model that is not in the table gets a null icon; its row is still listed, with text only.
QIcon iconOf(KivGstDevice::PRODUCT product)
{
    for (const DeviceIcon& icon : kDeviceIcons) {
        if (icon.product == product)
            return QIcon(QString::fromLatin1(icon.resource));
    }
    return QIcon();
}

const char* const kListSingleDeviceKey = "single_mode_device_id";
// Stored in place of a device id when the current device is selected in multiple mode.
const char* const kListMultipleRecordDevice = "DeviceMulti";

// The settings object lives only for this call, and QSettings writes pending changes when it is
// destroyed.
void setCurrentRecordDevice(const QString& id)
{
    QSettings recordSettings(BREvantNova::getRecordSettingsFilePath(), SettingsFileMark::format());
    recordSettings.setValue(QStringLiteral("CurrentDeviceId"), id);
}

} // namespace

CaptureDeviceList::CaptureDeviceList(DeviceListHost& host, KivMediaController& devices, CaptureScene& scene)
    : m_host(host)
    , m_devices(devices)
    , m_scene(scene)
{
}

// The cleared list and the visible no-device panel belong together; addDeviceItem() hides the
// panel again with the first row.
void CaptureDeviceList::cleanDeviceItem()
{
    if (QListWidget* list = m_host.deviceListWidget())
        list->clear();
    if (QWidget* none = m_host.noDevicePanel())
        none->setVisible(true);
}

// Takes ownership of the item: the list widget owns it once added, and without a list it is
// deleted here. A caller may use the item afterwards only if the list exists.
void CaptureDeviceList::addDeviceItem(QListWidgetItem* item)
{
    qDebug() << Q_FUNC_INFO << "entry";
    QListWidget* list = m_host.deviceListWidget();
    if (!list) {
        delete item;
        return;
    }
    list->addItem(item);
    if (QWidget* none = m_host.noDevicePanel())
        none->setVisible(false);
}

// The row's name: the title of the first titled video-device source of the device, else the model's.
QString CaptureDeviceList::rowName(const KivGstVideoDevice& device)
{
    for (const AVSource& source : m_scene.sources()) {
        if (isVideoDeviceKind(source.type) && source.deviceId == device.id && !source.title.isEmpty())
            return source.title;
    }
    return m_devices.getDeviceProductName(device);
}

// Rebuilds the rows from scratch, makes sure each listed card has a record entry, and selects the
// row of the current source's device.
void CaptureDeviceList::reloadDeviceItem()
{
    qDebug() << Q_FUNC_INFO << "entry";
    cleanDeviceItem();
    QStringList listed;
    // The host's id list is emptied first and then updated before each row is added, so it does
    // not lag behind the widget.
    m_host.setListedDevices(listed);
    const QList<QString> ids = m_devices.getVideoDeviceIdList();
    qDebug() << Q_FUNC_INFO << "video device update size:" << ids.size();
    for (const QString& id : ids) {
        const KivGstVideoDevice device = m_devices.getVideoDeviceById(id);
        // Other makers' devices and webcams get no row and no record entry.
        if (!m_devices.isKivDevice(device.id) || m_devices.isKivWebCamDevice(device.id))
            continue;
        listed.append(id);
        m_host.setListedDevices(listed);
        auto* item = new QListWidgetItem(iconOf(device.product), rowName(device));
        // The row text may be a source title, so the id is kept as item data;
        // onListDeviceClicked() reads it from there.
        item->setData(Qt::UserRole, id);
        addDeviceItem(item);
        RecordSettingManager* records = RecordSettingManager::getInstance();
        // Created only when missing, so the settings already kept for a card survive a reload.
        if (!records->isRecordInfoExistByDevice(id))
            records->createRecordInfoByDevice(id, device.product);
        const QString currentId = m_host.currentSource().deviceId;
        if (currentId.isEmpty()) {
            qDebug() << Q_FUNC_INFO << "current device id not found!";
            continue;
        }
        qDebug() << Q_FUNC_INFO << "current device id:" << currentId << "added device id:" << id;
        QListWidget* list = m_host.deviceListWidget();
        // The null test also protects the item, which addDeviceItem() has deleted if there is no
        // list.
        if (currentId != id || !list)
            continue;
        qDebug() << Q_FUNC_INFO << "set current item";
        list->setCurrentItem(item);
        // Multiple mode stores the shared name and single mode the card's own id. In any other
        // mode the stored value is left alone.
        if (m_host.previewMode() == PREVIEW_MODE_MULTIPLE)
            setCurrentRecordDevice(QString::fromLatin1(kListMultipleRecordDevice));
        else if (m_host.previewMode() == PREVIEW_MODE_SINGLE)
            setCurrentRecordDevice(id);
    }
}

// Refreshes the rows, then drops the known firmware versions and asks every video device again,
// including those that reloadDeviceItem() leaves out. The update tip follows whether the firmware
// info list has entries.
void CaptureDeviceList::deviceUpdate()
{
    reloadDeviceItem();
    qDebug() << Q_FUNC_INFO << "audio device update size:" << m_devices.getAudioDeviceCount();
    m_devices.clearDeviceFirmwareVersion();
    for (const QString& id : m_devices.getVideoDeviceIdList()) {
        const KivGstVideoDevice device = m_devices.getVideoDeviceById(id);
        m_devices.queryDeviceFirmwareVersion(device.getPath(), device.product);
    }
    m_host.setUpdateTipVisible(!SoftwareInfoParserUtility::getInstance()->getFirmwareInfoList().isEmpty());
}

// Using means more than being in the scene: the source must have an engine id, and a graph must
// exist and be previewing. Outside the single and multiple modes the answer is false.
bool CaptureDeviceList::isAudioDeviceUsing(const QString& deviceId)
{
    const PREVIEW_MODE mode = m_host.previewMode();
    if (mode != PREVIEW_MODE_MULTIPLE && mode != PREVIEW_MODE_SINGLE)
        return false;
    for (const AVSource& source : m_scene.sources()) {
        // The first audio source with this id decides the answer; later ones are not looked at.
        if (isAudioInputKind(source.type) && source.deviceId == deviceId)
            return source.srcId >= 0 && m_host.hasGraph() && m_devices.isPreviewing();
    }
    return false;
}

bool CaptureDeviceList::isVideoDeviceUsing(const QString& deviceId)
{
    // The current source is tested separately from the scene's list, and by device id alone,
    // whatever its type. An srcId of 0 is valid; only negative values mean there is no engine
    // source.
    const AVSource current = m_host.currentSource();
    if (current.deviceId == deviceId && current.srcId >= 0)
        return true;
    for (const AVSource& source : m_scene.sources()) {
        if (isVideoDeviceKind(source.type) && source.deviceId == deviceId && source.srcId >= 0)
            return true;
    }
    return false;
}

// True when no video device is attached, as the loop finds nothing unused. hasVideoDevices() tells
// that case apart.
bool CaptureDeviceList::isAllVideoDevicesUsing()
{
    for (const QString& id : m_devices.getVideoDeviceIdList()) {
        if (!isVideoDeviceUsing(m_devices.getVideoDeviceById(id).id))
            return false;
    }
    return true;
}

// Like the video test, this is true for an empty device list; hasAudioDevices() tells the two
// apart.
bool CaptureDeviceList::isAllAudioDevicesUsing()
{
    for (const QString& id : m_devices.getAudioDeviceIdList()) {
        if (!isAudioDeviceUsing(m_devices.getAudioDeviceById(id).id))
            return false;
    }
    return true;
}

bool CaptureDeviceList::hasVideoDevices()
{
    return !m_devices.getVideoDeviceIdList().isEmpty();
}

bool CaptureDeviceList::hasAudioDevices()
{
    return !m_devices.getAudioDeviceIdList().isEmpty();
}

// Switches single mode to the clicked card, or hands over to refuseOccupiedDevice() when the card
// is not available.
void CaptureDeviceList::onListDeviceClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    const QString id = item->data(Qt::UserRole).toString();
    // Clicking the current card's row returns before any state change, so a running preview is not
    // restarted.
    if (id == m_host.currentSource().deviceId) {
        qDebug("%s click same device(%s)!", Q_FUNC_INFO, qPrintable(id));
        return;
    }
    // The changing state is set before the availability test; the refusal path below sets its own
    // states afterwards.
    m_host.changeState(PREVIEW_MODE_SINGLE, KIV_UI_STATE_CHANGING);
    if (!m_host.isDeviceAvailable(id, true)) {
        refuseOccupiedDevice(id);
        return;
    }
    // Checked before startPreviewOf(), so a closing window neither reloads the scene nor starts a
    // preview.
    if (m_host.isClosing()) {
        qCritical() << Q_FUNC_INFO << "main window is closed!";
        return;
    }
    startPreviewOf(id);
    m_host.followChosenDevice(id);
}

// The chosen card is held by another program: the preview stops and the card is watched.
void CaptureDeviceList::refuseOccupiedDevice(const QString& deviceId)
{
    m_host.stopPreview();
    m_host.changeState(m_host.previewMode(), KIV_UI_STATE_IDLE);
    m_host.disableFullscreenButton();
    m_host.showDeviceOccupiedMessage();
    qDebug() << Q_FUNC_INFO << "device occupied!";
    // Only the device and master ids are replaced; the other fields stay those of the previous
    // current source.
    AVSource current = m_host.currentSource();
    current.deviceId = deviceId;
    current.masterDeviceId = m_devices.getVideoDeviceById(deviceId).masterId;
    m_host.setCurrentSource(current);
    QSettings settings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format());
    // The refused card is still saved as the single mode device.
    settings.setValue(QLatin1String(kListSingleDeviceKey), deviceId);
    // Called again once the card is the current source; the result is not used.
    m_host.isDeviceAvailable(deviceId, true);
    m_host.changeState(PREVIEW_MODE_SINGLE, m_host.lastUiState());
}

// Single mode on that device, with its saved source or its default record.
void CaptureDeviceList::startPreviewOf(const QString& deviceId)
{
    // The scene is loaded before savedSourceOf() is asked, because its answer is used as an index
    // into the scene's sources. Nothing may change that list between the lookup and at().
    m_host.loadScene();
    AVSource current = m_host.currentSource();
    current.deviceId = deviceId;
    current.masterDeviceId = m_devices.getVideoDeviceById(deviceId).masterId;
    const int saved = m_host.savedSourceOf(current);
    if (saved >= 0) {
        current = m_scene.sources().at(saved);
    } else {
        // With no saved source the scene is emptied, and the card starts from its default record.
        m_scene.clear();
        current = m_devices.getDefaultParameterOfVideoDevice(deviceId);
    }
    // The host gets the record as its current source before the preview starts with the same
    // record.
    m_host.setCurrentSource(current);
    m_host.startSinglePreview(deviceId, current);
}

// Does nothing for a card without a clock that can be set.
void CaptureDeviceList::setDeviceClock(const KivGstVideoDevice& device)
{
    if (!m_devices.isSupportRTCTime(device.getPath(), device.product))
        return;
    // m_deviceClock replaces the system time when it is set. Date and time are taken from one
    // reading, so a call around midnight cannot pair the old date with the new time.
    const QDateTime now = m_deviceClock ? m_deviceClock() : QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    qDebug() << Q_FUNC_INFO << "set clock of" << device.id
             << QStringLiteral("%1/%2/%3 %4:%5:%6").arg(date.year() % 2000).arg(date.month()).arg(date.day())
                    .arg(time.hour()).arg(time.minute()).arg(time.second());
    // The year is passed without its century: 2031 % 2000 gives 31.
    m_devices.setRtcDateTime(device.getPath(), device.product, date.year() % 2000, date.month(), date.day(),
                             time.hour(), time.minute(), time.second());
}
