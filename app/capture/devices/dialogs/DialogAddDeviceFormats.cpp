// The source dialog's choice of device; its capture-format choices are the format part's.
#include "capture/devices/dialogs/DialogAddDevice.h"
#include "capture/devices/dialogs/DeviceDialogRules.h"
#include "capture/devices/dialogs/DeviceFormatChoice.h"

#include "ui_DialogAddDevice.h"

#include "models/PreviewTypes.h"

#include <QDebug>

namespace {

// What the position, keying, effect and skin-filter tabs set: a device chosen while adding keeps
// them, since the tabs still show them.
void keepTabChoices(AVSource& to, const AVSource& from)
{
    // Whatever is not copied here, such as the title, the device ids and the capture format,
    // starts afresh with the new device. A new field set on one of these tabs has to be added to
    // this list, or picking another device while adding would reset it.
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

// Rebuilds m_editedSource from scratch for the chosen device, then refills the format lists and
// the device tabs to match. When adding, the tab choices are carried over; when editing, the
// placement is read from the form and the stacking order from the initial source.
void DialogAddDevice::on_cbDeviceCurrentIndexChanged(int index)
{
    if (!m_services)
        return;
    qDebug() << Q_FUNC_INFO << "Entry" << index;
    ui->edTitle->setEnabled(false);
    // Clearing and refilling the lists changes their current index. Connected slots would take
    // that for a choice by the user and write it into a half-built record.
    disconnectAllSignals();
    for (QComboBox* box : {ui->cbResolution, ui->cbFramerate, ui->cbDecodeFormat})
        box->clear();
    const QString id = ui->cbDevice->itemData(index).toString();
    const KivGstVideoDevice device = m_services->videoDevice(id);
    // The product name is only suggested while adding, and only as long as m_isChangeTitle is not
    // set. It must be in the field before the title is read back into the record below.
    if (!m_isChangeTitle && m_isAddNewPip)
        ui->edTitle->setText(m_services->productName(device));
    const AVSource initial = m_initialSource;
    // Copied before the reset on the next line, which would otherwise wipe the choices
    // keepTabChoices needs.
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
        // Keeps the record tied to the source already on the canvas; on_updateInputSignalStatus
        // drops reports whose id differs from this one.
        m_editedSource.srcId = m_services->currentVideoSource().srcId;
    }
    const bool busy = DeviceDialogRules::isOutputState(m_services->uiState());
    // A device added during output gets no format choice: its lists stay empty and locked. When
    // editing, the lists are still filled, and fillDeviceFormats locks them afterwards.
    if (busy && m_isAddNewPip) {
        for (QComboBox* box : {ui->cbResolution, ui->cbFramerate, ui->cbDecodeFormat})
            box->setEnabled(false);
    } else {
        fillDeviceFormats(device, busy);
    }
    if (!m_isAddNewPip) {
        // Removed from the highest index down, since taking out tab 3 first would turn tab 4 into
        // tab 3 and the later removals would hit the wrong pages.
        for (int tab : {6, 5, 4, 3})
            ui->tabWidget->removeTab(tab);
        // Reads the device id from m_editedSource, so the record has to be set up by now.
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
        if (!m_isAddNewPip && !busy)
            followRt61SignalSize(device);
    } else {
        ui->cbFramerate->setEnabled(true);
        ui->cbDecodeFormat->setEnabled(true);
        // For these products the size and frame rate are not open to choice, so just the decode
        // format stays enabled.
        if (DeviceDialogRules::isInputDriven(device.product)) {
            ui->cbResolution->setEnabled(false);
            ui->cbFramerate->setEnabled(false);
        }
        updateDecodeFormatComboBox();
        updateResolutionComboBox();
        updateFramerateComboBox();
    }
    // Has to come last, because both branches above enable lists again.
    if (busy) {
        for (QComboBox* box : {ui->cbResolution, ui->cbFramerate, ui->cbDecodeFormat})
            box->setEnabled(false);
    }
}

// The record being edited keeps the place, size and opacity the form shows.
void DialogAddDevice::takePlacementFromForm()
{
    // toInt gives 0 for an empty or non-numeric field, so such a field is stored as 0.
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
    // A failed read may have left values behind; the reset makes the checks below work on
    // defaults.
    if (!m_services->readInputSignal(device, signal))
        signal = DeviceInputSignal();
    // Taken from the list's current entry, so the decode formats must be filled before this method
    // is called.
    const auto format = VIDEO_FORMAT(ui->cbDecodeFormat->currentData().toInt());
    qDebug() << "input width " << signal.width << " input height" << signal.height << signal.frameRate;
    if (signal.frameRate <= 0)
        return;
    // Both sides must be below the limit. 1920x1080 passes, so its size is stored and the
    // resolution list is locked; 3840x2160 does not, and neither does 4096x1080, whose width alone
    // exceeds 3839.
    const bool belowFourK = signal.width <= 3839 && signal.height <= 2159;
    if (belowFourK) {
        m_editedSource.deviceSourceWidth = signal.width;
        m_editedSource.deviceSourceHeight = signal.height;
    }
    ui->cbResolution->setEnabled(!belowFourK);
    updateFrameRate(device.id, format, QSize(signal.width, signal.height), signal.frameRate);
}

void DialogAddDevice::on_cbResolutionCurrentIndexChanged(int index) { m_formats->chooseResolution(Q_FUNC_INFO, index); }
void DialogAddDevice::on_cbFramerateCurrentIndexChanged(int index) { m_formats->chooseFramerate(Q_FUNC_INFO, index); }

void DialogAddDevice::on_cbDecodeFormatCurrentIndexChanged(int index)
{
    m_formats->chooseDecodeFormat(Q_FUNC_INFO, index);
}

void DialogAddDevice::reconnectFormatList(QComboBox* list)
{
    using Self = DialogAddDevice;
    // Any list other than the first two is treated as the frame rate list, so pass one of these
    // three only.
    const auto slot = list == ui->cbDecodeFormat ? &Self::on_cbDecodeFormatCurrentIndexChanged
        : list == ui->cbResolution               ? &Self::on_cbResolutionCurrentIndexChanged
                                                 : &Self::on_cbFramerateCurrentIndexChanged;
    // Queued, so the slot runs from the event loop and not in the middle of the code that changes
    // the list. Each call adds a connection, and calling this for a list that is still connected
    // would run its slot twice per change.
    connect(list, &QComboBox::currentIndexChanged, this, slot, Qt::QueuedConnection);
}

// Collects the form into the working copy and hands it on through updateCurrentSetting. It needs
// m_services, and the master id is looked up with the device id stored just before it.
void DialogAddDevice::applyFormWhileEditing()
{
    m_editedSource.type = AVSource::VIDEO_DEVICE;
    takePlacementFromForm();
    m_editedSource.title = ui->edTitle->text();
    m_editedSource.deviceId = ui->cbDevice->currentData().toString();
    m_editedSource.masterDeviceId = m_services->videoDevice(m_editedSource.deviceId).masterId;
    updateCurrentSetting();
}
