// The settings dialog's input-signal line and its colour and analog-input controls.
#include "capture/devices/dialogs/DialogEditVideoDeviceSetting.h"

#include "ui_DialogEditVideoDeviceSetting.h"

#include "devices/KivDeviceController.h"

#include <QDebug>

// Rebuilds the three lists for a signal that arrives while the dialog is open. Signals are
// disconnected meanwhile, so the refill does not count as a choice by the user and sets no change
// flag. OK is worked out anew at the end, as the lists may have gained or lost their values.
void DialogEditVideoDeviceSetting::refillRt61Lists(int width, int height, int frameRate)
{
    disconnectAllSignals();
    updateRt61DecodeFormatComboBox(width, height, frameRate);
    updateRt61ResolutionComboBox(width, height);
    updateRt61FramerateComboBox();
    connectAllSignals();
    ui->btnOk->setEnabled(optionListsShowValues() && !ui->edTitle->text().isEmpty());
}

void DialogEditVideoDeviceSetting::on_updateInputSignalStatus(int srcId, int prod, bool lock, int width, int height,
                                                              bool progressive, int framerate, int sampleRate,
                                                              int channel, bool hdcp)
{
    qDebug() << Q_FUNC_INFO << "entry, source id::" << srcId << "product:" << prod << "lock:" << lock << "width:"
             << width << "height:" << height << "progressive: " << progressive << "framerate: " << framerate
             << "samplerate: " << sampleRate << "channel: " << channel << "hdcp: " << hdcp;
    // Reports carry the id of the source they belong to; those for a source other than the edited
    // one would fill the lists with a foreign signal.
    if (!m_services || srcId != m_editedSource.srcId)
        return;
    // The count test tells the status object whether the lists are still empty, as after showing
    // no signal. The callback hands it the way to refill them with a width, height and rate. The
    // progressive flag, sample rate, channel count and HDCP state are logged and go no further.
    m_status->report(editedDevice(), prod, lock, width, height, framerate, ui->cbDecodeFormat->count() == 0,
                     [this](int w, int h, int r) { refillRt61Lists(w, h, r); });
    qDebug() << Q_FUNC_INFO << "leave";
}

// The three range slots differ in the formula they pass: 2 for auto, 1 for standard and 0 for
// full. The value is cast to the enum, so these numbers must stay in step with it.
void DialogEditVideoDeviceSetting::on_radioButtonAutoRangeClicked()
{
    m_colors->setColorRange(editedDevice(), DeviceDialogServices::COLOR_RANGE_FORMULA(2));
}

void DialogEditVideoDeviceSetting::on_radioButtonStandardRangeClicked()
{
    m_colors->setColorRange(editedDevice(), DeviceDialogServices::COLOR_RANGE_FORMULA(1));
}

void DialogEditVideoDeviceSetting::on_radioButtonFullRangeClicked()
{
    m_colors->setColorRange(editedDevice(), DeviceDialogServices::COLOR_RANGE_FORMULA(0));
}

void DialogEditVideoDeviceSetting::on_btnColorRangeResetClicked() { m_colors->resetColorRange(editedDevice()); }

// The four picture slots write each new value to the device as it comes, without going through
// m_editedSource or updateSetting. Undoing them is therefore left to the writeBack call in Cancel.
void DialogEditVideoDeviceSetting::onColorBrightnessValueChanged(int value)
{
    qDebug() << Q_FUNC_INFO << "entry";
    m_colors->writePicture(shownDevice(), DeviceColorControls::Brightness, value);
}

void DialogEditVideoDeviceSetting::onColorContrastValueChanged(int value)
{
    m_colors->writePicture(shownDevice(), DeviceColorControls::Contrast, value);
}

void DialogEditVideoDeviceSetting::onColorSaturationValueChanged(int value)
{
    m_colors->writePicture(shownDevice(), DeviceColorControls::Saturation, value);
}

void DialogEditVideoDeviceSetting::onColorHueValueChanged(int value)
{
    m_colors->writePicture(shownDevice(), DeviceColorControls::Hue, value);
}

void DialogEditVideoDeviceSetting::onColorAdjustRestore() { m_colors->restorePictureDefaults(shownDevice()); }

void DialogEditVideoDeviceSetting::on_rbSVideoClicked()
{
    m_colors->setInputSource(shownDevice(), KivGstDevice::INPUT_SOURCE_SVIDEO);
}

void DialogEditVideoDeviceSetting::on_rbComponentClicked()
{
    m_colors->setInputSource(shownDevice(), KivGstDevice::INPUT_SOURCE_COMPOSITE);
}
