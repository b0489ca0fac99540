/*
 * Answers whether a capture device is free and where it stands in the page's device list, stores
 * the current device id in the record settings, and passes preview mode changes and single-preview
 * starts to the mode switch. The availability check looks through the page's own scene first and
 * asks the device manager only when no source there holds the device.
 */
#include "capture/page/MainPage.h"

#include "capture/parts/preview/PreviewModeSwitch.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "core/display/KivGstQWidgetRenderer.h"
#include "core/param/KivGstVideoMixerParam.h"
#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"
#include "foundation/SettingsValue.h"
#include "media/KivMediaGraph.h"
#include "models/AVSourceController.h"

#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QSettings>

namespace {

const char* const kSingleScene = "single_default";
const char* const kMultipleScene = "multiple_default";
const char* const kRunningFailedKey = "is_running_failed";
const QSize kDefaultCanvas(1920, 1080);
const KivGstFrameRate kDefaultCanvasRate(30, 1);

} // namespace

bool MainPage::isDeviceAvailable(KivGstDevice::TYPE type, QString id, bool keepChecking)
{
    for (const AVSource& source : m_scene->sources()) {
        // A source holds its device only once its srcId is 0 or more; one with srcId -1 is listed
        // in the scene but doesn't make the device count as in use.
        if (source.srcId >= 0 && source.deviceId == id) {
            qDebug() << Q_FUNC_INFO << "device is using";
            return false;
        }
    }
    return KivDeviceManager::isDeviceAvailable(convertDeviceType(type), id, keepChecking);
}

int MainPage::deviceRowOf(const QString& id) const
{
    // An empty id is no device, so it gives the same -1 that indexOf gives for an id not in the
    // list.
    if (id.isEmpty())
        return -1;
    return int(m_deviceIds.indexOf(id));
}

void MainPage::updateCurrentRecordDeviceId(const QString& id)
{
    QSettings recordSettings(BREvantNova::getRecordSettingsFilePath(), SettingsFileMark::format());
    setChangedValue(recordSettings, QStringLiteral("CurrentDeviceId"), id);
}

void MainPage::changePreviewMode(PREVIEW_MODE mode) { m_modeSwitch->changePreviewMode(mode); }

void MainPage::showDeviceOccupiedMessage() { m_modeSwitch->showDeviceOccupiedMessage(); }

bool MainPage::startSinglePreviewByDeviceId(QString deviceId, int width, int height, int fpsN, int fpsD,
                                            VIDEO_FORMAT format, VIDEO_DECODER decoder)
{
    return m_modeSwitch->startSinglePreviewByDeviceId(deviceId, width, height, fpsN, fpsD, format, decoder);
}
