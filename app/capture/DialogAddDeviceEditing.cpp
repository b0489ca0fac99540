// The source dialog's placement, keying, effect and filter controls in their least form: each
// keeps its value in the working copy until the canvas editing of these controls lands.
#include "capture/DialogAddDevice.h"

#include "ui_DialogAddDevice.h"

#include <QDebug>
#include <QTimer>

void DialogAddDevice::slXChange(int value) { m_editedSource.x = value; }
void DialogAddDevice::slYChange(int value) { m_editedSource.y = value; }
void DialogAddDevice::slWidthChange(int value) { m_editedSource.width = value; }
void DialogAddDevice::slHeightChange(int value) { m_editedSource.height = value; }
void DialogAddDevice::on_edXReturnPressed() { ui->sliderX->setValue(ui->edX->text().toInt()); }
void DialogAddDevice::on_edYReturnPressed() { ui->sliderY->setValue(ui->edY->text().toInt()); }
void DialogAddDevice::on_edWidthReturnPressed() { ui->sliderWidth->setValue(ui->edWidth->text().toInt()); }
void DialogAddDevice::on_edHeightReturnPressed() { ui->sliderHeight->setValue(ui->edHeight->text().toInt()); }
void DialogAddDevice::slTransparentcyChange(int value) { m_editedSource.transparency = value; }

void DialogAddDevice::on_edTransparentcyReturnPressed()
{
    ui->sliderTransparency->setValue(ui->edTransparency->text().toInt());
}

void DialogAddDevice::on_btnCropReset_clicked() { qDebug() << Q_FUNC_INFO; }
void DialogAddDevice::on_btnRotateLeftClicked() { qDebug() << Q_FUNC_INFO; }
void DialogAddDevice::on_btnRotateRightClicked() { qDebug() << Q_FUNC_INFO; }
void DialogAddDevice::on_btnRotateHorizontalClicked() { qDebug() << Q_FUNC_INFO; }
void DialogAddDevice::on_btnRotateVerticalClicked() { qDebug() << Q_FUNC_INFO; }
void DialogAddDevice::on_btnRotateResetClicked() { qDebug() << Q_FUNC_INFO; }
void DialogAddDevice::on_cbKeyingTypeCurrentIndexChanged(int index) { qDebug() << Q_FUNC_INFO << index; }
void DialogAddDevice::on_cbBackgroundColorCurrentIndexChanged(int index) { qDebug() << Q_FUNC_INFO << index; }
void DialogAddDevice::on_btnBackgroundColorClicked() { qDebug() << Q_FUNC_INFO; }
void DialogAddDevice::on_btnCaptureImageClicked() { qDebug() << Q_FUNC_INFO; }
void DialogAddDevice::on_sliderSmoothRangeChanged(int value) { qDebug() << Q_FUNC_INFO << value; }
void DialogAddDevice::on_edSmoothRangeReturnPressed() { qDebug() << Q_FUNC_INFO; }
void DialogAddDevice::on_sliderSimilarityChanged(int value) { qDebug() << Q_FUNC_INFO << value; }
void DialogAddDevice::on_edSimilarityReturnPressed() { qDebug() << Q_FUNC_INFO; }
void DialogAddDevice::on_sliderColorSpillChanged(int value) { qDebug() << Q_FUNC_INFO << value; }
void DialogAddDevice::on_edColorSpillReturnPressed() { qDebug() << Q_FUNC_INFO; }
void DialogAddDevice::on_btnKeyingEffectsResetClicked() { qDebug() << Q_FUNC_INFO; }
void DialogAddDevice::onTrackingMouseEvent() { qDebug() << Q_FUNC_INFO; }

void DialogAddDevice::onSkinFilterEnableChecked(bool enabled)
{
    ui->cbSkinFilterEnable->setChecked(enabled);
    m_editedSource.filterIsEnable = enabled;
    for (QWidget* widget : std::initializer_list<QWidget*>{ui->sliderSkinFilterSofteningSkin,
                                                           ui->sliderSkinFilterWhitening, ui->btnSkinFilterReset,
                                                           ui->btnSkinFilterCompare})
        widget->setEnabled(enabled);
}

void DialogAddDevice::onSkinFilterSofteningSkinValueChanged(int value) { m_editedSource.filterSofteningSkinValue = value; }
void DialogAddDevice::onSkinFilterWhiteningValueChanged(int value) { m_editedSource.filterWhiteningValue = value; }
void DialogAddDevice::onSkinFilterComparePressed() { qDebug() << Q_FUNC_INFO; }
void DialogAddDevice::onSkinFilterCompareReleased() { qDebug() << Q_FUNC_INFO; }

void DialogAddDevice::onSkinFilterResetClicked()
{
    ui->sliderSkinFilterSofteningSkin->setValue(m_defaultSoftening);
    ui->sliderSkinFilterWhitening->setValue(m_defaultWhitening);
}

void DialogAddDevice::slFlugencyChange(int value) { m_editedSource.faceEffectPerformance = value; }
void DialogAddDevice::on_edFlugencyReturnPressed() { ui->sliderFlugency->setValue(ui->edFlugency->text().toInt()); }
void DialogAddDevice::onFaceEffectTypeClicked(int id) { m_editedSource.faceEffectType = id; }
