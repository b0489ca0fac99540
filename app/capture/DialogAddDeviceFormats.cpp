// The source dialog's choice of device and capture format.
#include "capture/DialogAddDevice.h"
#include "capture/DeviceDialogRules.h"

#include "ui_DialogAddDevice.h"

#include "capture/PreviewTypes.h"

#include <QDebug>

namespace {

// takeFormatGuard logs one of these when it turns a choice down. The text names the list whose
// earlier choice is still being applied, which need not be the list just touched.
const char* const kResolutionChanging = "Device resolution is changing! Skip index changing signal!";
const char* const kDecodeChanging = "Device decode is changing! Skip index changing signal!";
const char* const kFramerateChanging = "Device framerate is changing! Skip index changing signal!";

// What the position, keying, effect and skin-filter tabs set: a device chosen while adding keeps
// them, since the tabs still show them.
void keepTabChoices(AVSource& to, const AVSource& from)
{
    // The caller has just reset the target record, so a tab setting missing from this list falls
    // back to its AVSource default as soon as another device is picked while adding. The device
    // ids and the capture size, rate and format are not copied, because they belong to the device
    // being left.
    to.x = from.x;
    to.y = from.y;
    to.width = from.width;
    to.height = from.height;
    to.keepAspectRatio = from.keepAspectRatio;
    to.transparency = from.transparency;
    to.cropLeft = from.cropLeft;
    to.cropRight = from.cropRight;
    to.cropTop = from.cropTop;
    to.cropBottom = from.cropBottom;
    to.rotateFlip = from.rotateFlip;
    to.isKeyingEffects = from.isKeyingEffects;
    to.backgroundColor = from.backgroundColor;
    to.smoothRange = from.smoothRange;
    to.similarity = from.similarity;
    to.colorSpill = from.colorSpill;
    to.faceEffectPerformance = from.faceEffectPerformance;
    to.faceEffectType = from.faceEffectType;
    to.faceEffectIsEnable = from.faceEffectIsEnable;
    to.filterIsEnable = from.filterIsEnable;
    to.filterSofteningSkinValue = from.filterSofteningSkinValue;
    to.filterWhiteningValue = from.filterWhiteningValue;
}

} // namespace

// Builds the edited source anew for the picked device, then has fillDeviceFormats refill the
// lists. While adding, the tab choices survive. While editing, place, size and transparency come
// from the form, zOrder from the initial source and srcId from the current video source. The
// signals are cut before the lists are cleared and joined again after the last change, so that
// clearing and filling do not count as choices by the user.
void DialogAddDevice::on_cbDeviceCurrentIndexChanged(int index)
{
    if (!m_services)
        return;
    qDebug() << Q_FUNC_INFO << "Entry" << index;
    ui->edTitle->setEnabled(false);
    disconnectAllSignals();
    for (QComboBox* box : {ui->cbResolution, ui->cbFramerate, ui->cbDecodeFormat})
        box->clear();
    const QString id = ui->cbDevice->itemData(index).toString();
    const KivGstVideoDevice device = m_services->videoDevice(id);
    if (!m_isChangeTitle && m_isAddNewPip)
        ui->edTitle->setText(m_services->productName(device));
    const AVSource initial = m_initialSource;
    // This copy has to be taken before the reset on the next line; keepTabChoices would otherwise
    // read nothing but defaults.
    const AVSource chosen = m_editedSource;
    m_editedSource = AVSource();
    if (m_isAddNewPip)
        keepTabChoices(m_editedSource, chosen);
    m_editedSource.type = AVSource::VIDEO_DEVICE;
    m_editedSource.deviceId = id;
    m_editedSource.masterDeviceId = device.masterId;
    m_editedSource.title = ui->edTitle->text();
    if (!m_isAddNewPip) {
        takePlacementFromForm();
        m_editedSource.zOrder = initial.zOrder;
        m_editedSource.srcId = m_services->currentVideoSource().srcId;
    }
    const bool busy = DeviceDialogRules::isOutputState(m_services->uiState());
    // In an output state a device being added gets empty, locked lists. A device being edited
    // still has its lists filled, and fillDeviceFormats locks them at its end.
    if (busy && m_isAddNewPip) {
        for (QComboBox* box : {ui->cbResolution, ui->cbFramerate, ui->cbDecodeFormat})
            box->setEnabled(false);
    } else {
        fillDeviceFormats(device, busy);
    }
    if (!m_isAddNewPip) {
        // The tabs go from the highest index down because removeTab shifts the later ones: taking
        // out 3 first would turn the old 4 into 3, and the next call would hit the wrong tab.
        for (int tab : {6, 5, 4, 3})
            ui->tabWidget->removeTab(tab);
        restoreDeviceTabs();
        ui->tabWidget->setCurrentIndex(0);
        updateCurrentSetting();
    }
    connectAllSignals();
    refreshOkButton();
    ui->edTitle->setEnabled(true);
}

// The model table of the device choice, after the lists were emptied.
void DialogAddDevice::fillDeviceFormats(const KivGstVideoDevice& device, bool busy)
{
    if (device.product == KivGstDevice::PRODUCT_RT61) {
        m_status->forgetLastSignal();
        ui->cbFramerate->setEnabled(true);
        ui->cbDecodeFormat->setEnabled(true);
        ui->cbResolution->setEnabled(true);
        fillRt61ByInputSignal(device);
        // Following the input rewrites the size in the edited source, so it is left out while
        // adding and while output is running.
        if (!m_isAddNewPip && !busy)
            followRt61SignalSize(device);
    } else {
        ui->cbFramerate->setEnabled(true);
        ui->cbDecodeFormat->setEnabled(true);
        // For an input-driven product the size and rate lists are locked, which leaves the decode
        // format as the one list open to choice.
        if (DeviceDialogRules::isInputDriven(device.product)) {
            ui->cbResolution->setEnabled(false);
            ui->cbFramerate->setEnabled(false);
        }
        // The order runs from decode format to size to rate, the same direction in which the slots
        // below refill: a new format renews sizes and rates, a new size renews the rates.
        updateDecodeFormatComboBox();
        updateResolutionComboBox();
        updateFramerateComboBox();
    }
    // This has to come last, because the branches above enable lists without looking at busy.
    if (busy) {
        for (QComboBox* box : {ui->cbResolution, ui->cbFramerate, ui->cbDecodeFormat})
            box->setEnabled(false);
    }
}

// The record being edited keeps the place, size and opacity the form shows.
void DialogAddDevice::takePlacementFromForm()
{
    // toInt gives 0 for an empty or non-numeric box, so a width the user has cleared is stored as
    // 0 here.
    m_editedSource.x = ui->edX->text().toInt();
    m_editedSource.y = ui->edY->text().toInt();
    m_editedSource.width = ui->edWidth->text().toInt();
    m_editedSource.height = ui->edHeight->text().toInt();
    m_editedSource.transparency = ui->edTransparency->text().toInt();
}

// Editing an RT61 below 4K: the source takes the input's size, which then cannot be chosen.
void DialogAddDevice::followRt61SignalSize(const KivGstVideoDevice& device)
{
    DeviceInputSignal signal;
    // After a failed read the struct is replaced by a fresh one, so that nothing the call may have
    // written into it is used below.
    if (!m_services->readInputSignal(device, signal))
        signal = DeviceInputSignal();
    const auto format = VIDEO_FORMAT(ui->cbDecodeFormat->currentData().toInt());
    qDebug() << "input width " << signal.width << " input height" << signal.height << signal.frameRate;
    if (signal.frameRate <= 0)
        return;
    // Both sides have to stay under the limit. An input of 1920 x 1080 passes: the source takes
    // that size and the resolution list is locked. With 3840 x 2160 the test fails, the stored
    // size is kept and the list is open. The rates are updated in either case.
    const bool belowFourK = signal.width <= 3839 && signal.height <= 2159;
    if (belowFourK) {
        m_editedSource.deviceSourceWidth = signal.width;
        m_editedSource.deviceSourceHeight = signal.height;
    }
    ui->cbResolution->setEnabled(!belowFourK);
    updateFrameRate(device.id, format, QSize(signal.width, signal.height), signal.frameRate);
}

// After a rate choice on an RT61 below 4K, the decode list opens again when the size offers the rate.
void DialogAddDevice::checkRt61DecodeAfterRate()
{
    qDebug() << Q_FUNC_INFO << "check cbVideoFormat status";
    const KivGstVideoDevice device = shownDevice();
    if (device.product != KivGstDevice::PRODUCT_RT61)
        return;
    DeviceInputSignal signal;
    const bool read = m_services->readInputSignal(device, signal);
    if (!read || !signal.locked) {
        qDebug() << Q_FUNC_INFO << "get input signal failed, ret:" << (read ? "true" : "false")
                 << "is lock:" << (signal.locked ? "true" : "false");
        return;
    }
    if (signal.width > 3859 || signal.height > 2139)
        return;
    // Rates are matched by the text getFrameRate gives, not by numerator and denominator, so the
    // stored rate is first brought into the same form as the offered ones.
    const QString text = KivGstFrameRate(m_editedSource.deviceSourceFpsN, m_editedSource.deviceSourceFpsD).getFrameRate();
    qDebug() << Q_FUNC_INFO << "resolution not over 4K" << "try finding framerate" << text;
    const QSize size(m_editedSource.deviceSourceWidth, m_editedSource.deviceSourceHeight);
    for (const KivGstFrameRate& rate :
         m_services->supportFrameRate(device.id, size, VIDEO_FORMAT(m_editedSource.deviceSourceFormat))) {
        if (rate.getFrameRate() == text) {
            // The list is opened here but not locked: when no offered rate matches, it keeps the
            // state it had.
            ui->cbDecodeFormat->setEnabled(true);
            return;
        }
    }
}

// Lets one format choice through at a time. A guard holds the index being applied, or a negative
// value when free, and own is the caller's guard, passed by reference so it can be recognised by
// address and set here. After a true result the caller must set it back to -1, through
// finishFormatChoice or by hand, or later choices in all three lists are refused.
bool DialogAddDevice::takeFormatGuard(const char* signature, int& own, QComboBox* box, int index,
                                      void (DialogAddDevice::*slot)(int))
{
    struct Other {
        int guard;
        const char* message;
    };
    const Other others[] = {{m_changingResolutionIndex, kResolutionChanging},
                            {m_changingDecodeFormatIndex, kDecodeChanging},
                            {m_changingFramerateIndex, kFramerateChanging}};
    if (own >= 0) {
        // A choice made while the last one is still being applied is set back.
        const char* message = &own == &m_changingResolutionIndex ? kResolutionChanging
            : &own == &m_changingDecodeFormatIndex                 ? kDecodeChanging
                                                                   : kFramerateChanging;
        qCritical() << signature << message;
        // setCurrentIndex would queue another call of the slot, so the signal is cut around it.
        // With index 2 being applied and 5 picked, the box returns to 2 without a new call.
        disconnect(box, &QComboBox::currentIndexChanged, nullptr, nullptr);
        box->setCurrentIndex(own);
        connect(box, &QComboBox::currentIndexChanged, this, slot, Qt::QueuedConnection);
        return false;
    }
    // The loop also passes the caller's own guard, which is negative at this point and so cannot
    // match.
    for (const Other& other : others) {
        if (other.guard >= 0) {
            qCritical() << signature << other.message;
            return false;
        }
    }
    // The index must be 0 or more, since a negative guard reads as free. The three slots return on
    // a negative index before they get here.
    own = index;
    return true;
}

// Ends a choice that takeFormatGuard let through. While editing, the record is also renewed from
// the form and handed to updateCurrentSetting. The guard is released last, so a slot call that
// arrives during that update is still refused.
void DialogAddDevice::finishFormatChoice(int& own, QComboBox* box, bool wasEnabled)
{
    connectAllSignals();
    if (!m_isAddNewPip) {
        m_editedSource.type = AVSource::VIDEO_DEVICE;
        takePlacementFromForm();
        m_editedSource.title = ui->edTitle->text();
        m_editedSource.deviceId = ui->cbDevice->currentData().toString();
        m_editedSource.masterDeviceId = m_services->videoDevice(m_editedSource.deviceId).masterId;
        updateCurrentSetting();
    }
    ui->edTitle->setEnabled(true);
    // The caller reads wasEnabled before it disables the box, so a list that was locked before the
    // choice is locked again after it.
    box->setEnabled(wasEnabled);
    own = -1;
}

void DialogAddDevice::on_cbResolutionCurrentIndexChanged(int index)
{
    qDebug() << Q_FUNC_INFO << "Entry" << index;
    // An item carries its size as two strings, width then height. An index without such data gives
    // a list of another length and is dropped on the next line.
    const QStringList size = ui->cbResolution->itemData(index).toStringList();
    if (index < 0 || size.size() != 2 || !m_services)
        return;
    if (!takeFormatGuard(Q_FUNC_INFO, m_changingResolutionIndex, ui->cbResolution, index,
                         &DialogAddDevice::on_cbResolutionCurrentIndexChanged))
        return;
    ui->edTitle->setEnabled(false);
    const bool wasEnabled = ui->cbResolution->isEnabled();
    ui->cbResolution->setEnabled(false);
    disconnectAllSignals();
    const int width = size.at(0).toInt();
    const int height = size.at(1).toInt();
    // Choosing the size already stored leaves the rate list and its selection alone; a different
    // size makes the offered rates stale.
    if (width != m_editedSource.deviceSourceWidth || height != m_editedSource.deviceSourceHeight) {
        m_editedSource.deviceSourceWidth = width;
        m_editedSource.deviceSourceHeight = height;
        if (editedDevice().product == KivGstDevice::PRODUCT_RT61)
            updateRt61FramerateComboBox();
        else
            updateFramerateComboBox();
    }
    finishFormatChoice(m_changingResolutionIndex, ui->cbResolution, wasEnabled);
    refreshOkButton();
    qDebug() << Q_FUNC_INFO << "Leave";
}

void DialogAddDevice::on_cbFramerateCurrentIndexChanged(int index)
{
    qDebug() << Q_FUNC_INFO << "Entry" << index;
    const QStringList rate = ui->cbFramerate->itemData(index).toStringList();
    if (index < 0 || rate.size() != 2 || !m_services)
        return;
    if (!takeFormatGuard(Q_FUNC_INFO, m_changingFramerateIndex, ui->cbFramerate, index,
                         &DialogAddDevice::on_cbFramerateCurrentIndexChanged))
        return;
    ui->edTitle->setEnabled(false);
    const bool wasEnabled = ui->cbFramerate->isEnabled();
    ui->cbFramerate->setEnabled(false);
    disconnectAllSignals();
    // The rate is kept as a fraction: an item holding 30000 and 1001 sets FpsN to 30000 and FpsD
    // to 1001, with no rounding.
    m_editedSource.deviceSourceFpsN = rate.at(0).toInt();
    m_editedSource.deviceSourceFpsD = rate.at(1).toInt();
    finishFormatChoice(m_changingFramerateIndex, ui->cbFramerate, wasEnabled);
    // This looks up the rate in m_editedSource, so it can run only after the two fields above are
    // set.
    checkRt61DecodeAfterRate();
    refreshOkButton();
    qDebug() << Q_FUNC_INFO << "Leave";
}

void DialogAddDevice::on_cbDecodeFormatCurrentIndexChanged(int index)
{
    qDebug() << Q_FUNC_INFO << "Entry:" << index;
    if (index < 0 || !m_services)
        return;
    if (!takeFormatGuard(Q_FUNC_INFO, m_changingDecodeFormatIndex, ui->cbDecodeFormat, index,
                         &DialogAddDevice::on_cbDecodeFormatCurrentIndexChanged))
        return;
    ui->edTitle->setEnabled(false);
    const bool wasEnabled = ui->cbDecodeFormat->isEnabled();
    ui->cbDecodeFormat->setEnabled(false);
    disconnectAllSignals();
    const VIDEO_FORMAT format = VIDEO_FORMAT(ui->cbDecodeFormat->itemData(index).toInt());
    qDebug() << Q_FUNC_INFO << "select video format:" << convertVideoFormat2String(format);
    // The size and rate lists are rebuilt just for a format that differs from the stored one; the
    // description below is refreshed either way.
    if (format != m_editedSource.deviceSourceFormat) {
        m_editedSource.deviceSourceFormat = format;
        const KivGstVideoDevice device = editedDevice();
        if (device.product == KivGstDevice::PRODUCT_RT61) {
            DeviceInputSignal signal;
            if (!m_services->readInputSignal(device, signal) || !signal.locked) {
                qDebug() << Q_FUNC_INFO << "get input signal failed";
                // This exit bypasses finishFormatChoice, so it restores signals, title box, list
                // and guard itself. With the guard left set, every later format choice would be
                // turned down.
                connectAllSignals();
                ui->edTitle->setEnabled(true);
                ui->cbDecodeFormat->setEnabled(wasEnabled);
                m_changingDecodeFormatIndex = -1;
                return;
            }
            // The size list of an RT61 is built from the input's present size, which is why an
            // unlocked signal ends the choice above.
            updateRt61ResolutionComboBox(signal.width, signal.height);
            updateRt61FramerateComboBox();
        } else {
            updateResolutionComboBox();
            updateFramerateComboBox();
        }
    }
    updateVideoFormatDescription(format);
    finishFormatChoice(m_changingDecodeFormatIndex, ui->cbDecodeFormat, wasEnabled);
    refreshOkButton();
    qDebug() << Q_FUNC_INFO << "Leave";
}
