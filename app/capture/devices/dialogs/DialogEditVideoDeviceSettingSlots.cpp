// What the settings dialog does when the user picks a device, a title or a capture format, and
// when the dialog is left.
#include "capture/devices/dialogs/DialogEditVideoDeviceSetting.h"
#include "capture/devices/dialogs/DeviceDialogRules.h"

#include "ui_DialogEditVideoDeviceSetting.h"
#include "models/SourceKind.h"

#include <QDebug>

namespace {

// Reads the two numbers kept as strings in a combo box item: a list of "1920" and "1080" gives
// 1920 and 1080. An item without data yields an empty list, so the result is false and both
// outputs keep their values. Text that is not a number becomes 0.
bool readPair(const QVariant& data, int& first, int& second)
{
    const QStringList pair = data.toStringList();
    if (pair.size() != 2)
        return false;
    first = pair.at(0).toInt();
    second = pair.at(1).toInt();
    return true;
}

} // namespace

bool DialogEditVideoDeviceSetting::beginSelection(const char* signature, int index)
{
    if (!m_services) {
        qDebug() << signature << "main page doesn't exist.";
        return false;
    }
    // A running output depends on the current source, so the choice is refused here, before the
    // callers touch the edited record or the lists.
    if (DeviceDialogRules::isOutputState(m_services->uiState())) {
        qDebug() << signature << "record & streaming state don't support change device.";
        return false;
    }
    // The callers test their index after this call, so an index of -1 also sets the flag.
    m_isSourceChanged = true;
    qDebug() << signature << "Entry" << index;
    return true;
}

// Replaces the edited record with the first saved video source of this device. When none matches,
// the record the caller has prepared stays as it is, so it must already hold the device's id and
// type.
void DialogEditVideoDeviceSetting::switchToSavedSource(const QString& deviceId)
{
    const QList<AVSource> sources = m_services->sources();
    for (int i = 0; i < sources.size(); ++i) {
        const AVSource& source = sources.at(i);
        qDebug() << Q_FUNC_INFO << "index:" << i << "device id:" << source.deviceId << "device type:" << source.type;
        // Both the kind and the id must match; a source of another kind that carries the same id
        // is passed over.
        if (!isVideoDeviceKind(source.type) || source.deviceId != deviceId)
            continue;
        m_editedSource = source;
        qDebug() << Q_FUNC_INFO << "device format:" << source.deviceSourceFormat << "device width:"
                 << source.deviceSourceWidth << "device height:" << source.deviceSourceHeight
                 << "device fpsN:" << source.deviceSourceFpsN << "device fpsD:" << source.deviceSourceFpsD;
        return;
    }
    qDebug() << Q_FUNC_INFO << "device not saved!";
}

// With a variable-rate recording the RT61 keeps NV12 at the input's size and rate where it can.
void DialogEditVideoDeviceSetting::applyVrrRt61Signal(const KivGstVideoDevice& device, const DeviceInputSignal& signal)
{
    // Format, size and rate are settled in this order because the size lookup needs the format and
    // the rate lookup needs both.
    m_editedSource.deviceSourceFormat = VIDEO_FORMAT_NV12;
    const QList<QSize> sizes = m_services->supportResolution(device.id, VIDEO_FORMAT_NV12);
    const QSize input(signal.width, signal.height);
    // The input's own size wins if the device supports it, otherwise the first supported one does.
    // With an input of 1920x1080 and a list of 1280x720 and 640x480, the result is 1280x720. An
    // empty list leaves the record's size alone.
    if (sizes.contains(input) || !sizes.isEmpty()) {
        const QSize size = sizes.contains(input) ? input : sizes.first();
        m_editedSource.deviceSourceWidth = size.width();
        m_editedSource.deviceSourceHeight = size.height();
    }
    const QSize size(m_editedSource.deviceSourceWidth, m_editedSource.deviceSourceHeight);
    KivGstFrameRate rate = m_services->convertFrameRate(device.id, VIDEO_FORMAT_NV12, size, signal.frameRate);
    // A rate of 0/0 means that the input's rate has no match at this size. The first supported
    // rate then takes its place, and if there is none the record keeps the rate it had.
    if (rate.getFrameRateN() == 0 && rate.getFrameRateD() == 0) {
        qDebug() << Q_FUNC_INFO << "specific framerate not exist!";
        const QList<KivGstFrameRate> rates = m_services->supportFrameRate(device.id, size, VIDEO_FORMAT_NV12);
        if (rates.isEmpty())
            return;
        rate = rates.first();
    }
    m_editedSource.deviceSourceFpsN = rate.getFrameRateN();
    m_editedSource.deviceSourceFpsD = rate.getFrameRateD();
}

void DialogEditVideoDeviceSetting::on_cbDeviceCurrentIndexChanged(int index)
{
    if (!beginSelection(Q_FUNC_INFO, index))
        return;
    // Clearing and refilling the boxes changes their current index, which would run the selection
    // slots on half-built lists, so the signals stay disconnected until the end.
    disableAllUi();
    disconnectAllSignals();
    const QString id = ui->cbDevice->currentData().toString();
    const KivGstVideoDevice device = m_services->videoDevice(id);
    // Starting from an empty record keeps the previous device's format, size and title out;
    // switchToSavedSource then overwrites it if this device was saved before.
    m_editedSource = AVSource();
    m_editedSource.deviceId = id;
    m_editedSource.masterDeviceId = device.masterId;
    m_editedSource.type = AVSource::VIDEO_DEVICE;
    qDebug() << Q_FUNC_INFO << "change device :" << id;
    switchToSavedSource(id);
    for (QComboBox* box : {ui->cbResolution, ui->cbFramerate, ui->cbDecodeFormat})
        box->clear();
    if (device.product == KivGstDevice::PRODUCT_RT61) {
        // The last signal belongs to the device selected before, so it is dropped before the new
        // one is read.
        m_status->forgetLastSignal();
        DeviceInputSignal signal;
        if (!readLockedSignal(device, signal)) {
            showNoSignal();
        } else {
            // Runs before the lists are filled, so that the edited record already holds the NV12
            // format, size and rate chosen for the input.
            if (m_services->isUsingVrrRecord())
                applyVrrRt61Signal(device, signal);
            updateRt61DecodeFormatComboBox(signal.width, signal.height, signal.frameRate);
            updateRt61ResolutionComboBox(signal.width, signal.height);
            updateRt61FramerateComboBox();
        }
    } else {
        updateDecodeFormatComboBox();
        updateResolutionComboBox();
        updateFramerateComboBox();
    }
    // A device without a saved title takes the name shown in the device box.
    ui->edTitle->setText(m_editedSource.title.isEmpty() ? ui->cbDevice->currentText() : m_editedSource.title);
    qDebug() << Q_FUNC_INFO << "///////////////////////////";
    updateSetting();
    qDebug() << Q_FUNC_INFO << "///////////////////////////";
    // The controls are loaded while the signals are still disconnected, so that values read from
    // the device are not written straight back as if the user had moved them.
    m_colors->load(device);
    enableAllUi();
    connectAllSignals();
}

// Each change of the text is stored in the source list and saved at once, without waiting for OK.
// Without services, the button and the edited record are still updated.
void DialogEditVideoDeviceSetting::slTitleChange(QString value)
{
    // OK needs both a title and filled option lists; refillRt61Lists applies the same two
    // conditions.
    ui->btnOk->setEnabled(!value.isEmpty() && optionListsShowValues());
    m_editedSource.title = value;
    if (!m_services)
        return;
    m_services->updateVideoSourceToList(m_editedSource);
    m_services->saveAVSources();
}

void DialogEditVideoDeviceSetting::on_cbResolutionCurrentIndexChanged(int index)
{
    // A box that has no current item reports -1, for which there is no item data to read.
    if (!beginSelection(Q_FUNC_INFO, index) || index < 0)
        return;
    int width = 0;
    int height = 0;
    if (!readPair(ui->cbResolution->itemData(index), width, height))
        return;
    disableAllUi();
    disconnectAllSignals();
    qDebug() << Q_FUNC_INFO << "select resolution:" << width << height;
    // Picking the size already in use skips the refill of the frame rates, but the setting is
    // still applied below.
    if (width != m_editedSource.deviceSourceWidth || height != m_editedSource.deviceSourceHeight) {
        m_editedSource.deviceSourceWidth = width;
        m_editedSource.deviceSourceHeight = height;
        if (editedDevice().product == KivGstDevice::PRODUCT_RT61)
            updateRt61FramerateComboBox();
        else
            updateFramerateComboBox();
    }
    updateSetting();
    connectAllSignals();
    enableAllUi();
    qDebug() << Q_FUNC_INFO << "Leave";
}

void DialogEditVideoDeviceSetting::on_cbFramerateCurrentIndexChanged(int index)
{
    // The item holds the rate as a fraction, so 30000 and 1001 stand for about 29.97 frames a
    // second without rounding. No list depends on the rate, so nothing is refilled here.
    if (!beginSelection(Q_FUNC_INFO, index) || index < 0)
        return;
    int numerator = 0;
    int denominator = 0;
    if (!readPair(ui->cbFramerate->itemData(index), numerator, denominator))
        return;
    disableAllUi();
    disconnectAllSignals();
    qDebug() << Q_FUNC_INFO << "select framerate:" << numerator << denominator;
    m_editedSource.deviceSourceFpsN = numerator;
    m_editedSource.deviceSourceFpsD = denominator;
    updateSetting();
    connectAllSignals();
    enableAllUi();
    qDebug() << Q_FUNC_INFO << "Leave";
}

void DialogEditVideoDeviceSetting::on_cbDecodeFormatCurrentIndexChanged(int index)
{
    if (!beginSelection(Q_FUNC_INFO, index) || index < 0)
        return;
    disableAllUi();
    disconnectAllSignals();
    const VIDEO_FORMAT format = VIDEO_FORMAT(ui->cbDecodeFormat->itemData(index).toInt());
    qDebug() << Q_FUNC_INFO << "select video format:" << convertVideoFormat2String(format);
    // Sizes depend on the format and rates on the size, so a new format refills both lists in that
    // order. The same format again leaves them alone.
    if (format != m_editedSource.deviceSourceFormat) {
        m_editedSource.deviceSourceFormat = format;
        const KivGstVideoDevice device = editedDevice();
        if (device.product == KivGstDevice::PRODUCT_RT61) {
            DeviceInputSignal signal;
            // The RT61's sizes are filled from the input's width and height, so without a locked
            // signal there is nothing to fill them from.
            if (readLockedSignal(device, signal)) {
                updateRt61ResolutionComboBox(signal.width, signal.height);
                updateRt61FramerateComboBox();
            } else {
                showNoSignal();
            }
        } else {
            updateResolutionComboBox();
            updateFramerateComboBox();
        }
    }
    updateVideoFormatDescription(format);
    updateSetting();
    connectAllSignals();
    enableAllUi();
    qDebug() << Q_FUNC_INFO << "Leave";
}

// Nothing is applied here because the slots have already done so with each change.
void DialogEditVideoDeviceSetting::on_btnOkClicked()
{
    qDebug() << Q_FUNC_INFO << "Entry";
    disableAllUi();
    close();
}

void DialogEditVideoDeviceSetting::on_btnCancelClicked()
{
    qDebug() << Q_FUNC_INFO << "Entry";
    disableAllUi();
    // Must come before updateSetting, which then applies the initial source instead of the edited
    // one.
    m_editedSource = m_initialSource;
    // Skipped when no selection went through, so closing an untouched dialog does not set up the
    // source again.
    if (m_isSourceChanged)
        updateSetting();
    // Each device gets back only what was read from it, never another device's values.
    m_colors->writeBack();
    close();
}
