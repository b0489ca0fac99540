#include "postediting/WidgetRecorderProfile.h"

#include "postediting/PostEditingStyle.h"
#include "postediting/PostEditingText.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>

using PostEditingText::label;

namespace {
constexpr const char* kPanelContext = "WidgetRecorderProfile";
}

WidgetRecorderProfile::WidgetRecorderProfile(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WidgetRecorderProfile"));
    resize(220, 546);
    setStyleSheet(QStringLiteral("QLabel { color: #a1a1a1; } QComboBox { color: #a1a1a1; background-color: #1F1F1F; }") +
                  PostEditingStyle::comboBoxArrow());
    cbFileFormat = new QComboBox(this);
    cbFileFormat->setObjectName(QStringLiteral("cbFileFormat"));
    cbFileFormat->setGeometry(0, 20, 220, 32);
    cbFileFormat->setView(new QListView(cbFileFormat));
    cbFileFormat->addItems({QStringLiteral("MP4"), QStringLiteral("MOV"), QStringLiteral("MKV")});
    cbVideoQuality = new QComboBox(this);
    cbVideoQuality->setObjectName(QStringLiteral("cbVideoQuality"));
    cbVideoQuality->setGeometry(20, 80, 137, 22);
    cbVideoQuality->setView(new QListView(cbVideoQuality));
    cbVideoQuality->addItems({label(kPanelContext, "LAB_17_OPTIMAL", "Optimal"), label(kPanelContext, "LAB_17_GOOD", "Good"),
                              label(kPanelContext, "LAB_17_NORMAL", "Normal"), label(kPanelContext, "LAB_17_CUSTOM", "Custom")});
    btnOpenEditDlg = new QPushButton(this);
    btnOpenEditDlg->setObjectName(QStringLiteral("btnOpenEditDlg"));
    btnOpenEditDlg->setGeometry(165, 80, 22, 22);
    PostEditingStyle::setImageButton(btnOpenEditDlg, QStringLiteral("0_btn_edit"));
    btnOpenEditDlg->setEnabled(false);
    textResolution = addValue("labResolution", "textResolution", "LAB_17_RES", "Resolution", 0);
    textVideoBitrate = addValue("labVideoBR", "textVideoBitrate", "LAB_17_VIDEO_BITRATE", "Video Bitrate (Mbps)", 1);
    textFrameRate = addValue("labFrameRate", "textFrameRate", "LAB_17_FPS", "Refresh Rate (FPS)", 2);
    textVideoDepth = addValue("labDepth", "textVideoDepth", "LAB_17_BIT_DEPTH", "Bit Depth", 3);
    textAudioBitrate = addValue("labAudioBR", "textAudioBitrate", "LAB_17_AUDIO_BITRATE", "Audio Bitrate", 4);
    textAudioSampleRate =
        addValue("labAudioSampleRate", "textAudioSampleRate", "LAB_17_AUDIO_SAMPLE_RATE", "Audio Sample Rate (Hz)", 5);
    connect(btnOpenEditDlg, &QPushButton::clicked, this, &WidgetRecorderProfile::editCustomProfile);
    connect(cbVideoQuality, &QComboBox::activated, this, &WidgetRecorderProfile::onProfileSelected);
    connect(cbFileFormat, &QComboBox::activated, this, &WidgetRecorderProfile::fileFormatSelected);
}

QLabel* WidgetRecorderProfile::addValue(const char* captionName, const char* valueName, const char* key,
                                        const char* english, int row)
{
    auto* caption = new QLabel(label(kPanelContext, key, english), this);
    caption->setObjectName(QLatin1String(captionName));
    caption->setGeometry(20, 130 + row * 56, 190, 18);
    auto* value = new QLabel(this);
    value->setObjectName(QLatin1String(valueName));
    value->setGeometry(20, 150 + row * 56, 190, 18);
    return value;
}

void WidgetRecorderProfile::setQuality(int index)
{
    cbVideoQuality->setCurrentIndex(index);
    btnOpenEditDlg->setEnabled(index == 3);
}

void WidgetRecorderProfile::setFileFormat(int index)
{
    cbFileFormat->setCurrentIndex(index);
}

void WidgetRecorderProfile::setProfile(const RecorderProfile& profile)
{
    static const QMap<int, QString> rates = {{25, "25 fps"},   {30, "30 fps"},       {60, "60 fps"},
                                             {120, "120 fps"}, {2997, "29.97 fps"}, {5994, "59.94 fps"}};
    textResolution->setText(QStringLiteral("%1 x %2").arg(profile.resolution.width()).arg(profile.resolution.height()));
    textVideoBitrate->setText(QStringLiteral("%1 %2").arg(profile.videoBitrate / 1000).arg(QStringLiteral("Mbps")));
    textFrameRate->setText(rates.value(profile.fpsN));
    textVideoDepth->setText(QStringLiteral("8"));
    textAudioBitrate->setText(QStringLiteral("%1 %2").arg(profile.audioBitrate / 1000).arg(QStringLiteral("Kbps")));
    textAudioSampleRate->setText(profile.sampleRate == 48000   ? QStringLiteral("48 KHz")
                                 : profile.sampleRate == 44100 ? QStringLiteral("44.1 KHz")
                                                               : QString());
}

void WidgetRecorderProfile::onProfileSelected(int index)
{
    btnOpenEditDlg->setEnabled(index == 3);
    Q_EMIT profileSelected(index);
}
