// Putting a source's placement, keying, face effect and skin filter into the source dialog's form.
#include "capture/DialogAddDevice.h"

#include "ui_DialogAddDevice.h"

#include <QButtonGroup>
#include <QDebug>
#include <QIntValidator>

namespace {

// The smallest size a source keeps on the canvas, which also bounds its place.
constexpr int kMinimumSide = 100;

// The preset item of a background colour: by its first non-zero component, else Custom.
int backgroundColorItem(const QColor& color)
{
    if (color.red() != 0)
        return 0;
    if (color.green() != 0)
        return 1;
    if (color.blue() != 0)
        return 2;
    return 3;
}

} // namespace

void DialogAddDevice::fillPlacement(const AVSource& source, QSize canvas)
{
    const int w = canvas.width();
    const int h = canvas.height();
    ui->edX->setText(QString::number(std::min(source.x, w - kMinimumSide)));
    ui->edY->setText(QString::number(std::min(source.y, h - kMinimumSide)));
    ui->edWidth->setText(QString::number(std::max(source.width, kMinimumSide)));
    ui->edHeight->setText(QString::number(std::max(source.height, kMinimumSide)));
    ui->edWidth->setValidator(new QIntValidator(kMinimumSide, w, ui->edWidth));
    ui->edHeight->setValidator(new QIntValidator(kMinimumSide, h, ui->edHeight));
    ui->edX->setValidator(new QIntValidator(0, w - kMinimumSide, ui->edX));
    ui->edY->setValidator(new QIntValidator(0, h - kMinimumSide, ui->edY));
    ui->sliderX->setRange(0, w - kMinimumSide);
    ui->sliderY->setRange(0, h - kMinimumSide);
    ui->sliderWidth->setRange(kMinimumSide, w);
    ui->sliderHeight->setRange(kMinimumSide, h);
    ui->sliderX->setValue(source.x);
    ui->sliderY->setValue(source.y);
    ui->sliderWidth->setValue(source.width);
    ui->sliderHeight->setValue(source.height);
    ui->edTransparency->setText(QString::number(source.transparency));
    ui->sliderTransparency->setRange(0, 100);
    ui->sliderTransparency->setValue(source.transparency);
}

void DialogAddDevice::fillKeying(const AVSource& source)
{
    const bool keying = source.isKeyingEffects;
    ui->cbKeyingType->setCurrentIndex(keying ? 1 : 0);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui->cbBackgroundColor, ui->sliderSmoothRange, ui->edSmoothRange, ui->sliderSimilarity, ui->edSimilarity,
             ui->sliderColorSpill, ui->edColorSpill, ui->btnKeyingEffectsReset})
        widget->setEnabled(keying);
    const int item = backgroundColorItem(source.backgroundColor);
    ui->cbBackgroundColor->setCurrentIndex(item);
    ui->btnBackgroundColor->setEnabled(item == 3);
    ui->btnCaptureImage->setVisible(item == 3);
    struct KeyingRow {
        DeviceDialogServices::ChromaKeyValue value;
        QSlider* slider;
        QLineEdit* edit;
        int current;
    };
    const KeyingRow rows[] = {
        {DeviceDialogServices::ChromaKeyValue::SmoothRange, ui->sliderSmoothRange, ui->edSmoothRange, source.smoothRange},
        {DeviceDialogServices::ChromaKeyValue::Similarity, ui->sliderSimilarity, ui->edSimilarity, source.similarity},
        {DeviceDialogServices::ChromaKeyValue::ColorSpill, ui->sliderColorSpill, ui->edColorSpill, source.colorSpill},
    };
    for (const KeyingRow& row : rows) {
        int minimum = 0, maximum = 0, defaultValue = 0, step = 1;
        if (!m_services->chromaKeyRange(row.value, minimum, maximum, defaultValue, step))
            continue;
        row.slider->setRange(minimum, maximum);
        row.slider->setSingleStep(step);
        row.slider->setValue(row.current);
        row.edit->setValidator(new QIntValidator(minimum, maximum, row.edit));
        row.edit->setText(QString::number(row.current));
    }
    const QColor color = source.backgroundColor;
    ui->labelColor->setStyleSheet(
        QStringLiteral("background-color: rgb(%1, %2, %3);").arg(color.red()).arg(color.green()).arg(color.blue()));
}

void DialogAddDevice::fillEffects(const AVSource& source)
{
    int minimum = 0, maximum = 100, defaultValue = 100, step = 1;
    m_services->faceDetectionPerformanceRange(minimum, maximum, defaultValue, step);
    qDebug() << Q_FUNC_INFO << "FaceDetectionPerformance" << "min:" << minimum << "max:" << maximum
             << "defaultValue:" << defaultValue << "step:" << step;
    ui->sliderFlugency->setRange(minimum, maximum);
    ui->sliderFlugency->setTickInterval(step);
    ui->sliderFlugency->setSingleStep(step);
    const int performance = source.faceEffectPerformance == -1 ? defaultValue : source.faceEffectPerformance;
    qDebug() << Q_FUNC_INFO << "performancValue:" << performance;
    ui->sliderFlugency->setValue(performance);
    ui->edFlugency->setText(QString::number(performance));
    if (QAbstractButton* button = m_faceEffectButtonGroup->button(source.faceEffectType))
        button->setChecked(true);
    ui->cbSkinFilterEnable->setChecked(source.filterIsEnable);
    onSkinFilterEnableChecked(source.filterIsEnable);
    ui->sliderSkinFilterSofteningSkin->setValue(source.filterSofteningSkinValue);
    ui->labelSkinFilterSofteningSkin->setText(QString::number(source.filterSofteningSkinValue));
    ui->sliderSkinFilterWhitening->setValue(source.filterWhiteningValue);
    ui->labelSkinFilterWhitening->setText(QString::number(source.filterWhiteningValue));
}
