#include "capture/dialogs/WidgetVideoVolumeControl.h"

#include "capture/dialogs/DialogVoiceMixer.h"
#include "capture/page/MainPage.h"
#include "capture/dialogs/VolumeStripLooks.h"
#include "ui_WidgetVideoVolumeControl.h"

#include <QDebug>

namespace {
constexpr const char* kFilmStripContext = "WidgetVideoVolumeControl";
}

WidgetVideoVolumeControl::WidgetVideoVolumeControl(QWidget* parent) : QWidget(parent), ui(new Ui_WidgetVideoVolumeControl)
{
    ui->setupUi(this);
    connect(ui->sliderVideoVolume, &QSlider::valueChanged, this, &WidgetVideoVolumeControl::onVolumeValueChanged);
    connect(ui->spinBoxVideoAudioBuffering, &QSpinBox::valueChanged, this,
            &WidgetVideoVolumeControl::onSpinBoxVideoAudioBuffingerChanged);
}

WidgetVideoVolumeControl::~WidgetVideoVolumeControl()
{
    delete ui;
}

void WidgetVideoVolumeControl::setAVSource(AVSource& source)
{
    m_source = source;
    ui->textVideo->setText(source.title);
    ui->textVideoFilePath->setText(source.filePath);
    ui->sliderVideoVolume->setValue(source.volume);
    VolumeStripLooks::setUpMeter(ui->widgetAudioLevel);
    showMute(source.isMute != 0);
    VolumeStripLooks::showMonitor(ui->btnMonitorVideoVolume, source.isMonitor, kFilmStripContext);
    MainPage* page = VolumeStripLooks::pageOf(this, Q_FUNC_INFO);
    ui->btnMonitorVideoVolume->setEnabled(page && page->getMainMonitorFromSetting());
    ui->spinBoxVideoAudioBuffering->setValue(source.audioDelay);
}

void WidgetVideoVolumeControl::showMute(bool muted)
{
    VolumeStripLooks::showMute(ui->btnMuteVideoVolume, muted, kFilmStripContext, "LAB_TIP_AUDIO_PREVIEW_UNMUTE",
                               "LAB_TIP_AUDIO_CAPDEVICE_MUTE");
}

MainPage* WidgetVideoVolumeControl::usablePage(const char* signature)
{
    if (m_source.srcId < 0) {
        qDebug() << signature << "source id is wrong!!";
        return nullptr;
    }
    return VolumeStripLooks::pageOf(this, signature);
}

void WidgetVideoVolumeControl::onVolumeValueChanged(int value)
{
    if (!usablePage(Q_FUNC_INFO))
        return;
    qDebug() << "volume change!!";
    qobject_cast<DialogVoiceMixer*>(parent())->volumeValueChange(m_source, value);
}

void WidgetVideoVolumeControl::on_btnMuteVideoVolume_clicked()
{
    MainPage* page = usablePage(Q_FUNC_INFO);
    if (!page)
        return;
    qDebug() << " change mute status!!";
    const bool mute = m_source.isMute == 0;
    // The copy follows only a change that the page kept.
    if (page->audio().setMute(m_source.srcId, mute))
        m_source.isMute = mute ? 1 : 0;
    showMute(m_source.isMute != 0);
}

void WidgetVideoVolumeControl::on_btnMonitorVideoVolume_clicked()
{
    MainPage* page = usablePage(Q_FUNC_INFO);
    if (!page)
        return;
    qDebug() << " change monitor status!!";
    const bool monitor = !m_source.isMonitor;
    if (page->audio().setMonitor(m_source.srcId, monitor))
        m_source.isMonitor = monitor;
    VolumeStripLooks::showMonitor(ui->btnMonitorVideoVolume, m_source.isMonitor, kFilmStripContext);
}

void WidgetVideoVolumeControl::onSpinBoxVideoAudioBuffingerChanged(int value)
{
    qDebug() << Q_FUNC_INFO << "value:" << value;
    MainPage* page = usablePage(Q_FUNC_INFO);
    if (!page)
        return;
    page->audio().setDelay(m_source.srcId, value);
}

void WidgetVideoVolumeControl::updateAudioLevel(double level)
{
    VolumeStripLooks::showLevel(ui->widgetAudioLevel, level);
}

void WidgetVideoVolumeControl::setDisabledAllUI(bool disabled)
{
    MainPage* page = VolumeStripLooks::pageOf(this, Q_FUNC_INFO);
    ui->btnMuteVideoVolume->setEnabled(!disabled);
    ui->sliderVideoVolume->setEnabled(!disabled);
    ui->spinBoxVideoAudioBuffering->setEnabled(!disabled);
    ui->btnMonitorVideoVolume->setEnabled(!disabled && page && page->getMainMonitorFromSetting());
    setToolTip(disabled ? VolumeStripLooks::deviceRemovedTip(kFilmStripContext) : QString());
    VolumeStripLooks::markGone(ui->textVideo, toolTip());
}
