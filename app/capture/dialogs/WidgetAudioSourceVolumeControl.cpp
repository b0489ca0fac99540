#include "capture/dialogs/WidgetAudioSourceVolumeControl.h"

#include "capture/page/MainPage.h"
#include "capture/dialogs/VolumeStripLooks.h"
#include "ui_WidgetAudioSourceVolumeControl.h"

#include <QDebug>

namespace {
constexpr const char* kInputStripContext = "WidgetAudioSourceVolumeControl";
}

WidgetAudioSourceVolumeControl::WidgetAudioSourceVolumeControl(QWidget* parent)
    : QWidget(parent), ui(new Ui_WidgetAudioSourceVolumeControl)
{
    ui->setupUi(this);
    connect(ui->sliderAudioSourceVolume, &QSlider::valueChanged, this,
            &WidgetAudioSourceVolumeControl::onVolumeValueChanged);
    connect(ui->spinBoxAudioSourceBuffering, &QSpinBox::valueChanged, this,
            &WidgetAudioSourceVolumeControl::onSpinBoxAudioSourceBuffingerChanged);
}

WidgetAudioSourceVolumeControl::~WidgetAudioSourceVolumeControl()
{
    delete ui;
}

int WidgetAudioSourceVolumeControl::getAudioSourceId() const
{
    MainPage* page = VolumeStripLooks::pageOf(this, Q_FUNC_INFO);
    return VolumeStripLooks::deviceSourceId(page, m_source.deviceId);
}

void WidgetAudioSourceVolumeControl::setAudioSource(AVSource& source)
{
    m_source = source;
    MainPage* page = VolumeStripLooks::pageOf(this, Q_FUNC_INFO);
    if (!page || !page->isAVSourceExist(source)) {
        ui->textAudioSource->setText(source.title);
        return;
    }
    const KivGstAudioDevice device = page->getAudioDeviceById(source.deviceId);
    if (device.id.isEmpty()) {
        qDebug() << Q_FUNC_INFO << "cannot find device info by source id";
        return;
    }
    qDebug() << Q_FUNC_INFO << "display name:" << device.name;
    ui->textAudioSource->setText(page->getDeviceProductName(device));
    const int id = getAudioSourceId();
    if (id < 0)
        return;
    ui->sliderAudioSourceVolume->setValue(page->audio().volumeOf(id));
    VolumeStripLooks::setUpMeter(ui->widgetAudioLevel);
    showMute(page->audio().muteOf(id));
    VolumeStripLooks::showMonitor(ui->btnMonitorVideoVolume, page->audio().monitorOf(id), kInputStripContext);
    ui->btnMonitorVideoVolume->setEnabled(page->getMainMonitorFromSetting());
    int delay = 0;
    page->audio().delayOf(id, delay);
    qDebug() << Q_FUNC_INFO << "get audio delay" << delay;
    ui->spinBoxAudioSourceBuffering->setValue(delay);
}

void WidgetAudioSourceVolumeControl::showMute(bool muted)
{
    VolumeStripLooks::showMute(ui->btnMuteAudioSourceVolume, muted, kInputStripContext, "LAB_TIP_AUDIO_CAPDEVICE_UNMUTE",
                               "LAB_TIP_AUDIO_CAPDEVICE_MUTE");
}

void WidgetAudioSourceVolumeControl::onVolumeValueChanged(int value)
{
    MainPage* page = VolumeStripLooks::pageOf(this, Q_FUNC_INFO);
    const int id = VolumeStripLooks::deviceSourceId(page, m_source.deviceId);
    if (id < 0)
        return;
    qDebug() << "volume change!!";
    page->audio().setVolume(id, value);
}

void WidgetAudioSourceVolumeControl::on_btnMuteAudioSourceVolume_clicked()
{
    MainPage* page = VolumeStripLooks::pageOf(this, Q_FUNC_INFO);
    const int id = VolumeStripLooks::deviceSourceId(page, m_source.deviceId);
    if (id < 0)
        return;
    qDebug() << Q_FUNC_INFO << " change mute status!!";
    const bool mute = !page->audio().muteOf(id);
    // The look shows what the page holds after the change, refused or not.
    page->audio().setMute(id, mute);
    showMute(page->audio().muteOf(id));
}

void WidgetAudioSourceVolumeControl::on_btnMonitorVideoVolume_clicked()
{
    MainPage* page = VolumeStripLooks::pageOf(this, Q_FUNC_INFO);
    const int id = VolumeStripLooks::deviceSourceId(page, m_source.deviceId);
    if (id < 0)
        return;
    qDebug() << Q_FUNC_INFO << " change monitor status!!";
    page->audio().setMonitor(id, !page->audio().monitorOf(id));
    VolumeStripLooks::showMonitor(ui->btnMonitorVideoVolume, page->audio().monitorOf(id), kInputStripContext);
}

void WidgetAudioSourceVolumeControl::onSpinBoxAudioSourceBuffingerChanged(int value)
{
    qDebug() << Q_FUNC_INFO << "value:" << value;
    MainPage* page = VolumeStripLooks::pageOf(this, Q_FUNC_INFO);
    const int id = VolumeStripLooks::deviceSourceId(page, m_source.deviceId);
    if (id < 0) {
        qCritical() << Q_FUNC_INFO << "srcId" << id;
        return;
    }
    page->audio().setDelay(id, value);
}

void WidgetAudioSourceVolumeControl::updateAudioLevel(double level)
{
    VolumeStripLooks::showLevel(ui->widgetAudioLevel, level);
}

void WidgetAudioSourceVolumeControl::setDisabledAllUI(bool disabled)
{
    MainPage* page = VolumeStripLooks::pageOf(this, Q_FUNC_INFO);
    ui->btnMuteAudioSourceVolume->setEnabled(!disabled);
    ui->sliderAudioSourceVolume->setEnabled(!disabled);
    ui->spinBoxAudioSourceBuffering->setEnabled(!disabled);
    ui->btnMonitorVideoVolume->setEnabled(!disabled && page && page->getMainMonitorFromSetting());
    const QString tip = disabled ? VolumeStripLooks::deviceRemovedTip(kInputStripContext) : QString();
    ui->widgetBackground->setToolTip(tip);
    VolumeStripLooks::markGone(ui->textAudioSource, tip);
    if (disabled)
        ui->widgetBackground->setStyleSheet(
            QStringLiteral("QToolTip {\n    color:#575757;\n    background-color:#ffffff;\n}\n"));
}

void WidgetAudioSourceVolumeControl::setAudioDeviceName(QString name)
{
    ui->textAudioSource->setText(name);
}
