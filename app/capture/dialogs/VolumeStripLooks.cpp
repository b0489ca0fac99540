#include "capture/dialogs/VolumeStripLooks.h"

#include "capture/parts/preview/CaptureAudioSettings.h"
#include "capture/dialogs/DialogVoiceMixer.h"
#include "capture/page/MainPage.h"
#include "capture/parts/scene/SourceWarning.h"
#include "models/AVSourceController.h"
#include "ui/WidgetAudioLevel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QPushButton>

namespace VolumeStripLooks {

void showMute(QPushButton* button, bool muted, const char* context, const char* mutedTip, const char* soundTip)
{
    button->setStyleSheet(CaptureAudioSettings::buttonStyle(muted ? QStringLiteral("component_btn_volumemute")
                                                                  : QStringLiteral("component_btn_volumefull")));
    button->setToolTip(QCoreApplication::translate(context, muted ? mutedTip : soundTip));
    button->setProperty("kivOnLook", !muted);
}

void showMonitor(QPushButton* button, bool on, const char* context)
{
    button->setStyleSheet(CaptureAudioSettings::buttonStyle(on ? QStringLiteral("mainpage_btn_small_monitor")
                                                               : QStringLiteral("mainpage_btn_small_monitormute")));
    button->setToolTip(
        QCoreApplication::translate(context, on ? "LAB_TIP_AUDIO_PREVIEW_UNMUTE" : "LAB_TIP_AUDIO_CAPDEVICE_MUTE"));
    button->setProperty("kivOnLook", on);
}

void setUpMeter(WidgetAudioLevel* meter)
{
    meter->setRange(0, 100);
    meter->setImagePathOfAudioLevel(QStringLiteral(":/images/component_bg_level.png"));
    meter->setImagePathOfAudioTick(QStringLiteral(":/images/component_pic_level_indicator.png"));
    meter->setDecrementInterval(5);
}

void showLevel(WidgetAudioLevel* meter, double level)
{
    meter->setAudioLevel(int(level * 100));
}

QString deviceRemovedTip(const char* context)
{
    return QCoreApplication::translate(context, "LAB_MSG_DEVICE_NOT_EXIST") + QLatin1Char('\n') +
           QCoreApplication::translate(context, "LAB_MSG_DEVICE_NOT_EXIST_EX");
}

void markGone(QLabel* title, const QString& tip)
{
    constexpr int kSide = 22;
    QWidget* strip = title->parentWidget();
    auto* mark = strip->findChild<QLabel*>(QStringLiteral("labelSourceWarning"), Qt::FindDirectChildrenOnly);
    if (!mark) {
        mark = new QLabel(strip);
        mark->setObjectName(QStringLiteral("labelSourceWarning"));
        // In the margin left of the title, centred on its line.
        mark->setGeometry(title->x() - kSide - 6, title->y() + (title->height() - kSide) / 2, kSide, kSide);
        mark->setPixmap(QPixmap(QString::fromLatin1(SourceWarning::kIcon))
                            .scaled(kSide, kSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        mark->setStyleSheet(QStringLiteral("QLabel { background: transparent; }\n"
                                           "QToolTip { color:#575757; background-color:#ffffff; }"));
    }
    mark->setToolTip(tip);
    mark->setVisible(!tip.isEmpty());
    mark->raise();
    title->setToolTip(tip);
}

MainPage* pageOf(const QWidget* strip, const char* signature)
{
    auto* mixer = qobject_cast<DialogVoiceMixer*>(strip->parent());
    if (!mixer || !mixer->mainPage()) {
        qDebug() << signature << "parent is null!!";
        return nullptr;
    }
    return mixer->mainPage();
}

int deviceSourceId(MainPage* page, const QString& deviceId)
{
    if (!page)
        return -1;
    return AVSourceController::findSourceIdByDeviceID(page->getAVSources(), deviceId, false);
}

} // namespace VolumeStripLooks
