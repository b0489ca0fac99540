// Filling the source dialog from a canvas source, its device tabs, its input-signal line and its
// device colour controls.
#include "capture/devices/dialogs/DialogAddDevice.h"
#include "capture/devices/dialogs/DeviceDialogRules.h"

#include "ui_DialogAddDevice.h"

#include "capture/page/MainPage.h"
#include "capture/dialogs/SourceKeyingEditor.h"
#include "capture/dialogs/SourcePlacementEditor.h"
#include "devices/KivDeviceController.h"

#include <QApplication>
#include <QDebug>
#include <QStandardItemModel>

namespace {

// Row in the background colour list that loadSource disables while a source is being added.
constexpr int kCustomColorItem = 3;

} // namespace

void DialogAddDevice::setAVSource(AVSource source, MainPage* mainPage, bool isAdd, QSize canvasSize)
{
    m_mainPage = mainPage;
    // The keying ranges are the engine's, through the page's controller.
    m_keying->setController(mainPage);
    // A null page becomes null services, which the other overload logs before returning without
    // loading anything.
    setAVSource(std::move(source), mainPage ? std::make_unique<MainPageDeviceServices>(mainPage) : nullptr, isAdd,
                canvasSize);
}

// Takes ownership of the services and loads the source with the signals cut, so that filling the
// widgets does not run the slots. They are connected again, and the OK button refreshed, only once
// everything is loaded.
void DialogAddDevice::setAVSource(AVSource source, std::unique_ptr<DeviceDialogServices> services, bool isAdd,
                                  QSize canvasSize)
{
    qDebug() << Q_FUNC_INFO << "entry" << source.type << source.deviceId << source.title;
    disconnectAllSignals();
    m_services = std::move(services);
    // The helper parts get plain pointers while m_services keeps ownership. The assignment above
    // has already destroyed the previous services, so all five parts must be given the new pointer
    // before any of them is used.
    m_devices->setServices(m_services.get());
    m_lists->setServices(m_services.get());
    m_formats->setServices(m_services.get());
    m_colors->setServices(m_services.get());
    m_status->setServices(m_services.get());
    // Stays as handed in while loading and the form change m_editedSource; the device change slot
    // later takes the stacking order from it.
    m_initialSource = source;
    m_editedSource = source;
    m_isAddNewPip = isAdd;
    m_canvasSize = canvasSize;
    if (!m_services) {
        qCritical() << Q_FUNC_INFO << "main page doesn't exist";
        return;
    }
    loadSource(source, isAdd, canvasSize);
    connectAllSignals();
    refreshOkButton();
    qDebug() << Q_FUNC_INFO << "leave";
}

void DialogAddDevice::showNoSignal() { m_status->showNoSignal(); }

void DialogAddDevice::fillRt61ByInputSignal(const KivGstVideoDevice& device)
{
    DeviceInputSignal signal;
    const bool read = m_services->readInputSignal(device, signal);
    // A signal that was read but is not locked counts as no signal: the lists are left alone and
    // the status line says so.
    if (!read || !signal.locked) {
        qDebug() << Q_FUNC_INFO << "get input signal failed, ret:" << (read ? "true" : "false")
                 << "is lock:" << (signal.locked ? "true" : "false");
        showNoSignal();
        return;
    }
    updateRt61DecodeFormatComboBox(signal.width, signal.height, signal.frameRate);
    updateRt61ResolutionComboBox(signal.width, signal.height);
    updateRt61FramerateComboBox();
}

void DialogAddDevice::fillListsOf(const KivGstVideoDevice& device)
{
    if (device.product == KivGstDevice::PRODUCT_RT61) {
        fillRt61ByInputSignal(device);
        return;
    }
    updateDecodeFormatComboBox();
    updateResolutionComboBox();
    updateFramerateComboBox();
}

// Fills the device list, chooses an entry, then loads the formats, the editors and the tabs. It
// runs with the signals disconnected, so what the device slot would normally do has to be done
// here by hand.
void DialogAddDevice::loadSource(const AVSource& source, bool isAdd, QSize canvasSize)
{
    const int preselection = m_devices->fill(source, isAdd);
    if (isAdd) {
        // The device the user picked stays chosen even when marked: its tool tip says why it may not
        // start, and the scene takes it up once the other application lets it go.
        int index = source.deviceId.isEmpty() ? -1 : ui->cbDevice->findData(source.deviceId);
        // Falls back to the preselection when no device was asked for or it is not listed. With
        // two entries, a preselection of 1 is taken, while 2 lies past the end and gives -1,
        // meaning no choice.
        if (index < 0)
            index = preselection < ui->cbDevice->count() ? preselection : -1;
        if (index < 0)
            qWarning() << Q_FUNC_INFO << "no free video device to add";
        ui->textTitlebar->setText(QCoreApplication::translate(DeviceDialogRules::kSourceDialogContext, "LAB_ADD_DEVICE"));
        // The title and device id below are read from the current entry, so the selection comes
        // first. With -1 both come out empty.
        ui->cbDevice->setCurrentIndex(index);
        ui->edTitle->setText(ui->cbDevice->currentText());
        m_editedSource.deviceId = ui->cbDevice->currentData().toString();
        fillListsOf(editedDevice());
    } else {
        ui->textTitlebar->setText(QCoreApplication::translate(DeviceDialogRules::kSourceDialogContext, "LAB_EDIT_DEVICE"));
        ui->edTitle->setText(source.title);
        // findData gives -1 when the source's device is no longer listed. The lists are then
        // locked and left unfilled, while the title still shows the source.
        const int index = ui->cbDevice->findData(source.deviceId);
        ui->cbDevice->setCurrentIndex(index);
        if (index < 0) {
            // Cancel stays usable so that the unplugged device's source can be put back as it was.
            for (QComboBox* box : {ui->cbResolution, ui->cbFramerate, ui->cbDecodeFormat})
                box->setEnabled(false);
        } else {
            const KivGstVideoDevice device = editedDevice();
            fillListsOf(device);
            // These three products keep only the decode format open to choice.
            const bool inputDriven = device.product == KivGstDevice::PRODUCT_RM22
                || device.product == KivGstDevice::PRODUCT_RD48 || device.product == KivGstDevice::PRODUCT_RD47;
            if (inputDriven) {
                ui->cbResolution->setEnabled(false);
                ui->cbFramerate->setEnabled(false);
            }
            ui->cbDecodeFormat->setEnabled(true);
        }
    }
    // Checked after both branches, because the editing branch enables the decode format list
    // again.
    if (DeviceDialogRules::isOutputState(m_services->uiState())) {
        for (QComboBox* box : {ui->cbResolution, ui->cbFramerate, ui->cbDecodeFormat})
            box->setEnabled(false);
    }
    m_placement->load(canvasSize);
    m_keying->load();
    fillEffects();
    // Highest first, so that the remaining indexes stay valid. removeTab does not delete the page,
    // which lets restoreDeviceTabs insert the kept pages again.
    for (int index : {6, 5, 4, 3})
        ui->tabWidget->removeTab(index);
    // While adding, the removed tabs stay away: the method returns before restoreDeviceTabs, and
    // at most the input source buttons are loaded.
    if (isAdd) {
        if (auto* model = qobject_cast<QStandardItemModel*>(ui->cbBackgroundColor->model()))
            model->item(kCustomColorItem)->setEnabled(false);
        if (!editedDevice().id.isEmpty())
            loadInputSourceOnly(editedDevice());
        return;
    }
    restoreDeviceTabs();
}

// Sets the two input source buttons from what the device reports. They keep their state for an
// RT61, for a device without this choice, and when the read fails.
void DialogAddDevice::loadInputSourceOnly(const KivGstVideoDevice& device)
{
    KivDeviceController& facade = m_services->facade();
    if (device.product == KivGstDevice::PRODUCT_RT61
        || !facade.isSupportVideoInputSourceType(device.getPath(), device.product))
        return;
    KivGstDevice::INPUT_SOURCE input = KivGstDevice::INPUT_SOURCE_COMPOSITE;
    if (!facade.getInputSourceType(device.getPath(), device.product, input))
        return;
    // The button named rbComponent stands for the composite input, here as well as in
    // on_rbComponentClicked.
    ui->rbComponent->setChecked(input == KivGstDevice::INPUT_SOURCE_COMPOSITE);
    ui->rbSVideo->setChecked(input == KivGstDevice::INPUT_SOURCE_SVIDEO);
}

// Puts back the tabs the device can use. It expects tabs 3 and up to have been removed before;
// calling it without that would insert the pages at the wrong places. A device that is not in the
// current id list gets none.
void DialogAddDevice::restoreDeviceTabs()
{
    const QString id = m_editedSource.deviceId;
    if (!m_services->videoDeviceIdList().contains(id))
        return;
    const KivGstVideoDevice device = m_services->videoDevice(id);
    if (m_services->isKivDevice(id)) {
        // Inserted in rising order: with three tabs left, the pages land at 3, 4 and 5. An index
        // past the end makes insertTab append, so another order would mix them up.
        ui->tabWidget->insertTab(3, m_faceEffectTab, QCoreApplication::translate(DeviceDialogRules::kSourceDialogContext, "LAB_TAB_EFFECT"));
        ui->tabWidget->insertTab(4, m_skinFilterTab, QCoreApplication::translate(DeviceDialogRules::kSourceDialogContext, "LAB_TAB_FILTER"));
        ui->tabWidget->insertTab(5, m_keyingEffectsTab, QCoreApplication::translate(DeviceDialogRules::kSourceDialogContext, "LAB_KEYING_EFFECTS"));
        m_colors->load(device);
        return;
    }
    // Other devices get just the keying page. With three tabs left, index 5 is past the end, so
    // the page is appended at 3.
    if (ui->tabWidget->count() <= 5)
        ui->tabWidget->insertTab(5, m_keyingEffectsTab, QCoreApplication::translate(DeviceDialogRules::kSourceDialogContext, "LAB_KEYING_EFFECTS"));
}

// Called back by the status part when a signal report calls for new lists. The signals are cut
// while the lists are refilled, so the new entries do not pass for choices by the user.
void DialogAddDevice::refillRt61Lists(int width, int height, int frameRate)
{
    disconnectAllSignals();
    updateRt61DecodeFormatComboBox(width, height, frameRate);
    updateRt61ResolutionComboBox(width, height);
    updateRt61FramerateComboBox();
    connectAllSignals();
    refreshOkButton();
}

void DialogAddDevice::on_updateInputSignalStatus(int srcId, int prod, bool lock, int width, int height,
                                                 bool progressive, int framerate, int sampleRate, int channel,
                                                 bool hdcp)
{
    qDebug() << Q_FUNC_INFO << "entry, source id:: " << srcId << "product:" << prod << "lock:" << lock << "width:"
             << width << "height:" << height << "progressive: " << progressive << "framerate: " << framerate
             << "samplerate: " << sampleRate << "channel: " << channel << "hdcp: " << hdcp;
    // Reports arrive for other sources too; only those for the source being edited may touch this
    // form.
    if (!m_services || srcId != m_editedSource.srcId)
        return;
    // The count tells the status part whether the format lists are still empty, and the lambda
    // gives it the means to refill them for the reported size and rate.
    m_status->report(editedDevice(), prod, lock, width, height, framerate, ui->cbDecodeFormat->count() == 0,
                     [this](int w, int h, int r) { refillRt61Lists(w, h, r); });
}

void DialogAddDevice::on_radioButtonAutoRangeClicked()
{
    // The three range slots differ only in the number they cast: 2 for automatic, 1 for standard
    // and 0 for full.
    m_colors->setColorRange(editedDevice(), DeviceDialogServices::COLOR_RANGE_FORMULA(2));
}

void DialogAddDevice::on_radioButtonStandardRangeClicked()
{
    m_colors->setColorRange(editedDevice(), DeviceDialogServices::COLOR_RANGE_FORMULA(1));
}

void DialogAddDevice::on_radioButtonFullRangeClicked()
{
    m_colors->setColorRange(editedDevice(), DeviceDialogServices::COLOR_RANGE_FORMULA(0));
}

void DialogAddDevice::on_btnColorRangeResetClicked() { m_colors->resetColorRange(editedDevice()); }

// The four picture slots share writePicture and tell it which control moved, so a slider and its
// control constant must be kept in step.
void DialogAddDevice::onColorBrightnessValueChanged(int value)
{
    m_colors->writePicture(editedDevice(), DeviceColorControls::Brightness, value);
}

void DialogAddDevice::onColorContrastValueChanged(int value)
{
    m_colors->writePicture(editedDevice(), DeviceColorControls::Contrast, value);
}

void DialogAddDevice::onColorSaturationValueChanged(int value)
{
    m_colors->writePicture(editedDevice(), DeviceColorControls::Saturation, value);
}

void DialogAddDevice::onColorHueValueChanged(int value)
{
    m_colors->writePicture(editedDevice(), DeviceColorControls::Hue, value);
}

void DialogAddDevice::onColorAdjustRestore() { m_colors->restorePictureDefaults(editedDevice()); }

void DialogAddDevice::on_rbSVideoClicked()
{
    // The input source goes to the device given by shownDevice, whereas the colour slots above use
    // editedDevice.
    m_colors->setInputSource(shownDevice(), KivGstDevice::INPUT_SOURCE_SVIDEO);
}

void DialogAddDevice::on_rbComponentClicked()
{
    m_colors->setInputSource(shownDevice(), KivGstDevice::INPUT_SOURCE_COMPOSITE);
}
