#include "capture/dialogs/WidgetRD47VolumeControl.h"

#include "capture/page/MainPage.h"
#include "capture/dialogs/VolumeStripLooks.h"
#include "settings/DialogRd47AudioControl.h"
#include "ui_WidgetRD47VolumeControl.h"

#include <QDebug>
#include <QEvent>

namespace {
constexpr const char* kRd47StripContext = "WidgetRD47VolumeControl";
}

WidgetRD47VolumeControl::WidgetRD47VolumeControl(QWidget* parent) : QWidget(parent), ui(new Ui_WidgetRD47VolumeControl)
{
    ui->setupUi(this);
    installEventFilter(this);
}

WidgetRD47VolumeControl::~WidgetRD47VolumeControl()
{
    delete ui;
}

int WidgetRD47VolumeControl::getAudioSourceId() const
{
    return VolumeStripLooks::deviceSourceId(m_mainPage, m_audioDeviceId);
}

void WidgetRD47VolumeControl::setAudioDeviceId(QString id)
{
    m_audioDeviceId = id;
    MainPage* page = VolumeStripLooks::pageOf(this, Q_FUNC_INFO);
    const KivGstAudioDevice device = page ? page->getAudioDeviceById(id) : KivGstAudioDevice();
    if (device.id.isEmpty()) {
        qDebug() << Q_FUNC_INFO << "cannot find device info by source id";
        return;
    }
    qDebug() << Q_FUNC_INFO << "display name:" << device.name;
    ui->textRD47->setText(page->getDeviceProductName(device));
    const int sourceId = getAudioSourceId();
    if (page->getAVSources().isEmpty() || sourceId < 0)
        return;
    ui->sliderVolumeRD47Volume->setValue(page->audio().volumeOf(sourceId));
    qDebug() << Q_FUNC_INFO << "volume:" << ui->sliderVolumeRD47Volume->value();
    VolumeStripLooks::setUpMeter(ui->widgetAudioLevel);
    showMute(page->audio().muteOf(sourceId));
    VolumeStripLooks::showMonitor(ui->btnMonitorVideoVolume, page->audio().monitorOf(sourceId), kRd47StripContext);
    ui->btnMonitorVideoVolume->setEnabled(page->getMainMonitorFromSetting());
    int delay = 0;
    page->audio().delayOf(sourceId, delay);
    qDebug() << Q_FUNC_INFO << "get audio delay" << delay;
    ui->spinBoxRD47AudioBuffering->setValue(delay);
    connect(ui->sliderVolumeRD47Volume, &QSlider::valueChanged, this, &WidgetRD47VolumeControl::onVolumeValueChanged,
            Qt::UniqueConnection);
    connect(ui->spinBoxRD47AudioBuffering, &QSpinBox::valueChanged, this,
            &WidgetRD47VolumeControl::onSpinBoxRD47AudioBuffingerChanged, Qt::UniqueConnection);
}

void WidgetRD47VolumeControl::showMute(bool muted)
{
    VolumeStripLooks::showMute(ui->btnMuteRD47Volume, muted, kRd47StripContext, "LAB_TIP_AUDIO_PREVIEW_UNMUTE",
                               "LAB_TIP_AUDIO_PREVIEW_MUTE");
}

void WidgetRD47VolumeControl::onVolumeValueChanged(int value)
{
    MainPage* page = VolumeStripLooks::pageOf(this, Q_FUNC_INFO);
    const int id = VolumeStripLooks::deviceSourceId(page, m_audioDeviceId);
    if (id < 0)
        return;
    qDebug() << "volume change!!";
    page->audio().setVolume(id, value);
}

void WidgetRD47VolumeControl::on_btnMuteRD47Volume_clicked()
{
    MainPage* page = VolumeStripLooks::pageOf(this, Q_FUNC_INFO);
    const int id = VolumeStripLooks::deviceSourceId(page, m_audioDeviceId);
    if (id < 0)
        return;
    qDebug() << " change mute status!!";
    page->audio().setMute(id, !page->audio().muteOf(id));
    showMute(page->audio().muteOf(id));
}

void WidgetRD47VolumeControl::on_btnMonitorVideoVolume_clicked()
{
    MainPage* page = VolumeStripLooks::pageOf(this, Q_FUNC_INFO);
    const int id = VolumeStripLooks::deviceSourceId(page, m_audioDeviceId);
    if (id < 0) {
        if (page)
            qDebug() << Q_FUNC_INFO << "source id is wrong!!";
        return;
    }
    qDebug() << " change monitor status!!";
    page->audio().setMonitor(id, !page->audio().monitorOf(id));
    VolumeStripLooks::showMonitor(ui->btnMonitorVideoVolume, page->audio().monitorOf(id), kRd47StripContext);
}

void WidgetRD47VolumeControl::onSpinBoxRD47AudioBuffingerChanged(int value)
{
    qDebug() << Q_FUNC_INFO << "value:" << value;
    MainPage* page = VolumeStripLooks::pageOf(this, Q_FUNC_INFO);
    const int id = VolumeStripLooks::deviceSourceId(page, m_audioDeviceId);
    if (id < 0) {
        qCritical() << Q_FUNC_INFO << "srcId" << id;
        return;
    }
    page->audio().setDelay(id, value);
}

void WidgetRD47VolumeControl::on_btnSettingsRD47_clicked()
{
    qDebug() << Q_FUNC_INFO << "Entry";
    m_settingsDialog = new DialogRd47AudioControl(this);
    m_settingsDialog->initDevice(m_mainPage, m_mainPage, m_audioDeviceId);
    m_settingsDialog->exec();
    DialogRd47AudioControl* dialog = m_settingsDialog;
    m_settingsDialog = nullptr;
    dialog->deleteLater();
}

// Brings the card's dialog back to the front when the mixer comes forward while it runs.
bool WidgetRD47VolumeControl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && m_settingsDialog) {
        qDebug() << Q_FUNC_INFO << "raise floating window";
        m_settingsDialog->raise();
        m_settingsDialog->activateWindow();
    }
    return QWidget::eventFilter(watched, event);
}

void WidgetRD47VolumeControl::updateAudioLevel(double level)
{
    VolumeStripLooks::showLevel(ui->widgetAudioLevel, level);
}

void WidgetRD47VolumeControl::setDisabledAllUI(bool disabled)
{
    MainPage* page = m_mainPage ? m_mainPage : VolumeStripLooks::pageOf(this, Q_FUNC_INFO);
    ui->btnMuteRD47Volume->setEnabled(!disabled);
    ui->sliderVolumeRD47Volume->setEnabled(!disabled);
    ui->spinBoxRD47AudioBuffering->setEnabled(!disabled);
    ui->btnSettingsRD47->setEnabled(!disabled);
    ui->btnMonitorVideoVolume->setEnabled(!disabled && page && page->getMainMonitorFromSetting());
    setToolTip(disabled ? VolumeStripLooks::deviceRemovedTip(kRd47StripContext) : QString());
    VolumeStripLooks::markGone(ui->textRD47, toolTip());
}
