// The source dialog's tab handlers, which the shared editors carry out, and its OK and Cancel.
#include "capture/devices/dialogs/DialogAddDevice.h"
#include "capture/devices/dialogs/DeviceDialogRules.h"

#include "ui_DialogAddDevice.h"

#include "capture/dialogs/SourceFaceEffectsEditor.h"
#include "capture/dialogs/SourceKeyingEditor.h"
#include "capture/dialogs/SourcePlacementEditor.h"
#include "ui/KivMessageDialog.h"

#include <QApplication>
#include <QDebug>

// The placement slots pass straight on to the editor without a null check, so m_placement has to
// be set before any signal is connected.
void DialogAddDevice::slXChange(int value) { m_placement->slXChange(value); }
void DialogAddDevice::slYChange(int value) { m_placement->slYChange(value); }
void DialogAddDevice::slWidthChange(int value) { m_placement->slWidthChange(value); }
void DialogAddDevice::slHeightChange(int value) { m_placement->slHeightChange(value); }
void DialogAddDevice::on_edXReturnPressed() { m_placement->on_edXReturnPressed(); }
void DialogAddDevice::on_edYReturnPressed() { m_placement->on_edYReturnPressed(); }
void DialogAddDevice::on_edWidthReturnPressed() { m_placement->on_edWidthReturnPressed(); }
void DialogAddDevice::on_edHeightReturnPressed() { m_placement->on_edHeightReturnPressed(); }
void DialogAddDevice::slTransparentcyChange(int value) { m_placement->slTransparentcyChange(value); }
void DialogAddDevice::on_edTransparentcyReturnPressed() { m_placement->on_edTransparentcyReturnPressed(); }
// The crop and rotation buttons map to editor methods with names of their own; the other placement
// slots call a method of the same name.
void DialogAddDevice::on_btnCropReset_clicked() { m_placement->resetCrop(); }
void DialogAddDevice::on_btnRotateLeftClicked() { m_placement->rotateLeft(); }
void DialogAddDevice::on_btnRotateRightClicked() { m_placement->rotateRight(); }
void DialogAddDevice::on_btnRotateHorizontalClicked() { m_placement->flipHorizontally(); }
void DialogAddDevice::on_btnRotateVerticalClicked() { m_placement->flipVertically(); }
void DialogAddDevice::on_btnRotateResetClicked() { m_placement->resetRotation(); }

// The keying slots all end in m_keying, which is also what keying() gives to callers outside the
// dialog.
void DialogAddDevice::on_cbKeyingTypeCurrentIndexChanged(int index) { m_keying->on_cbKeyingTypeCurrentIndexChanged(index); }

void DialogAddDevice::on_cbBackgroundColorCurrentIndexChanged(int index)
{
    m_keying->on_cbBackgroundColorCurrentIndexChanged(index);
}

void DialogAddDevice::on_btnBackgroundColorClicked() { m_keying->on_btnBackgroundColorClicked(); }
void DialogAddDevice::on_btnCaptureImageClicked() { m_keying->on_btnCaptureImageClicked(); }
void DialogAddDevice::on_sliderSmoothRangeChanged(int value) { m_keying->on_sliderSmoothRangeChanged(value); }
void DialogAddDevice::on_edSmoothRangeReturnPressed() { m_keying->on_edSmoothRangeReturnPressed(); }
void DialogAddDevice::on_sliderSimilarityChanged(int value) { m_keying->on_sliderSimilarityChanged(value); }
void DialogAddDevice::on_edSimilarityReturnPressed() { m_keying->on_edSimilarityReturnPressed(); }
void DialogAddDevice::on_sliderColorSpillChanged(int value) { m_keying->on_sliderColorSpillChanged(value); }
void DialogAddDevice::on_edColorSpillReturnPressed() { m_keying->on_edColorSpillReturnPressed(); }
void DialogAddDevice::on_btnKeyingEffectsResetClicked() { m_keying->on_btnKeyingEffectsResetClicked(); }
void DialogAddDevice::onTrackingMouseEvent() { m_keying->onTrackingMouseEvent(); }

// Skin filter and face effects share one editor, so m_effects receives both groups of slots as
// well as the performance slider and its field.
void DialogAddDevice::onSkinFilterEnableChecked(bool enabled) { m_effects->onSkinFilterEnableChecked(enabled); }

void DialogAddDevice::onSkinFilterSofteningSkinValueChanged(int value)
{
    m_effects->onSkinFilterSofteningSkinValueChanged(value);
}

void DialogAddDevice::onSkinFilterWhiteningValueChanged(int value)
{
    m_effects->onSkinFilterWhiteningValueChanged(value);
}

void DialogAddDevice::onSkinFilterComparePressed() { m_effects->onSkinFilterComparePressed(); }
void DialogAddDevice::onSkinFilterCompareReleased() { m_effects->onSkinFilterCompareReleased(); }
void DialogAddDevice::onSkinFilterResetClicked() { m_effects->onSkinFilterResetClicked(); }
void DialogAddDevice::slFlugencyChange(int value) { m_effects->slFlugencyChange(value); }
void DialogAddDevice::on_edFlugencyReturnPressed() { m_effects->on_edFlugencyReturnPressed(); }
// The id is the one the clicked button has in the editor's own button group, so it can be passed
// on unchanged.
void DialogAddDevice::onFaceEffectTypeClicked(int id) { m_effects->onFaceEffectTypeClicked(id); }

// Ends the sampler's eyedropper; the arrow replaces any override cursor rather than stacking.
void DialogAddDevice::showArrowCursor()
{
    // changeOverrideCursor only replaces a cursor already on the stack, so without one the arrow
    // has to be pushed instead.
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(QCursor(Qt::ArrowCursor));
    else
        QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
}

// A number typed without Return counts when adding; while editing the canvas already shows the
// tabs' values and only the copy follows the form.
void DialogAddDevice::takeWidgetsIntoSource()
{
    m_editedSource.deviceSourceFormat = ui->cbDecodeFormat->currentData().toInt();
    // The entry data is a pair of strings, so "1280" and "720" become 1280 by 720. An empty
    // resolution list yields no pair and the size from before stays; the frame rate below works
    // the same way.
    const QStringList size = ui->cbResolution->currentData().toStringList();
    if (size.size() == 2) {
        m_editedSource.deviceSourceWidth = size.at(0).toInt();
        m_editedSource.deviceSourceHeight = size.at(1).toInt();
    }
    const QStringList rate = ui->cbFramerate->currentData().toStringList();
    if (rate.size() == 2) {
        m_editedSource.deviceSourceFpsN = rate.at(0).toInt();
        m_editedSource.deviceSourceFpsD = rate.at(1).toInt();
    }
    m_editedSource.type = AVSource::VIDEO_DEVICE;
    // toInt returns 0 for text that is not a number, so an emptied field is taken as 0.
    m_editedSource.width = ui->edWidth->text().toInt();
    m_editedSource.height = ui->edHeight->text().toInt();
    m_editedSource.x = ui->edX->text().toInt();
    m_editedSource.y = ui->edY->text().toInt();
    m_editedSource.transparency = ui->edTransparency->text().toInt();
    m_editedSource.faceEffectPerformance = ui->edFlugency->text().toInt();
    m_editedSource.title = ui->edTitle->text();
    // With no device listed both ids are cleared and the lookup below is skipped, so the record
    // does not keep pointing at a device chosen earlier.
    if (ui->cbDevice->count() == 0) {
        m_editedSource.deviceId.clear();
        m_editedSource.masterDeviceId.clear();
        return;
    }
    m_editedSource.deviceId = ui->cbDevice->currentData().toString();
    // The master id is not in the combo; it is looked up from the device id just stored, which is
    // why that assignment comes first. Without services it is left empty.
    m_editedSource.masterDeviceId = m_services ? m_services->videoDevice(m_editedSource.deviceId).masterId : QString();
}

// While adding, this is where the source is sent to the canvas, and the dialog closes only if it
// is accepted there. While editing nothing is sent, because the changes went out as they were
// made. Without services it just closes, and the caller can read the result from editedSource().
void DialogAddDevice::on_btnOkClicked()
{
    qDebug() << Q_FUNC_INFO << "Entry";
    // Done before anything else, so that a refusal message does not appear under the eyedropper
    // cursor.
    showArrowCursor();
    takeWidgetsIntoSource();
    // The dialog stays up while the canvas takes the device: a refusal leaves it open to try again.
    if (m_isAddNewPip && m_services && !m_services->addAVSourceToMultipleMode(m_editedSource)) {
        qWarning() << Q_FUNC_INFO << "add pip source failed!" << m_editedSource.deviceId;
        // Returning without accept() keeps the dialog open with its fields as they are, so the
        // user can pick another device and press OK again.
        showAddRefused();
        return;
    }
    qDebug() << Q_FUNC_INFO << "leave";
    accept();
}

void DialogAddDevice::showAddRefused()
{
    using DeviceDialogRules::kSourceDialogContext;
    // translate returns the key itself when it finds no entry, so a wrong context would show the
    // raw LAB_ names to the user.
    KivMessageDialog message(KIV_MESSAGE_ERROR, QCoreApplication::translate(kSourceDialogContext, "LAB_IMPORT_FAILED"),
                             QCoreApplication::translate(kSourceDialogContext, "LAB_MESSAGE_DEVICE_ADD_FAILED"),
                             QCoreApplication::translate(kSourceDialogContext, "LAB_OK"), QString());
    // Blocks until the message is dismissed; only then does on_btnOkClicked return.
    message.exec();
}

// The source as it was, with its face-detection performance, effect and filter, then the device's
// colour values as they were read.
void DialogAddDevice::restoreInitialSource()
{
    // The services work on a copy that is refreshed before the later calls, so whatever one call
    // writes into its argument reaches neither the next call nor m_initialSource. m_services is
    // used unchecked here, so the caller has to test it.
    AVSource initial = m_initialSource;
    // The source goes first: setting its format back may create it anew, and the effect and filter
    // sent afterwards then apply to the new one.
    m_services->editAVSource(initial);
    m_services->setFaceDetectionPerformance(m_initialSource.srcId, m_initialSource.faceEffectPerformance);
    initial = m_initialSource;
    m_services->editFaceEffect(initial);
    initial = m_initialSource;
    m_services->editSkinFilter(initial);
    // Each device gets back only what was read from it, never another device's values.
    m_colors->writeBack();
}

void DialogAddDevice::on_btnCancelClicked()
{
    qDebug() << Q_FUNC_INFO << "Entry";
    showArrowCursor();
    // The dialog leaves the screen before the restoring calls, so the user does not have to watch
    // it while they run.
    hide();
    // While adding, the canvas has not received this source, so there is none to put back.
    if (!m_isAddNewPip && m_services)
        restoreInitialSource();
    // Comes last, so that code waiting for the dialog's result continues only once the canvas
    // shows the initial source again.
    reject();
}
