#include "settings/DialogEncodeInfo.h"

#include <QLabel>

namespace {

const char kEncodeInfoVrr[] = "VRR(Variable Refresh Rate)";

QLabel* encodeInfoLine(QWidget* parent, const char* name, int y)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(14, y, 252, 18);
    label->setStyleSheet(QStringLiteral("font-size:12pt; color:#a1a1a1;"));
    return label;
}

} // namespace

DialogEncodeInfo::DialogEncodeInfo(QWidget* parent)
    : DialogInfoMessage(parent)
{
    setObjectName(QStringLiteral("DialogEncodeInfo"));
    resize(270, 132);
    setStyleSheet(QStringLiteral("background-color:#2a2a2a;"));
    setWindowTitle(tr("Dialog"));
    labelFileformat = encodeInfoLine(this, "labelFileformat", 7);
    labelResolution = encodeInfoLine(this, "labelResolution", 32);
    labelVideoBitrate = encodeInfoLine(this, "labelVideoBitrate", 57);
    labelAudioBitrate = encodeInfoLine(this, "labelAudioBitrate", 82);
    labelVideoEncodeFormat = encodeInfoLine(this, "labelVideoEncodeFormat", 107);
}

DialogEncodeInfo::~DialogEncodeInfo() = default;

// A variable frame rate reads as the capture page's quality label writes it: without the "p".
void DialogEncodeInfo::setEncodeInfo(QString format, QString resolution, QString frameRate, QString videoBitrate,
                                     QString audioBitrate, QString codec)
{
    const QString separator = QStringLiteral(" : ");
    const QString suffix = frameRate == QLatin1String(kEncodeInfoVrr) ? QString() : QStringLiteral("p");
    labelFileformat->setText(tr("LAB_RECORD_QUALITY_FORMAT") + separator + format);
    labelResolution->setText(tr("LAB_RECORD_QUALITY_VIDEO") + separator + resolution + QStringLiteral(" @") + frameRate + suffix);
    labelVideoBitrate->setText(tr("LAB_RECORD_QUALITY_VIDEO_BITRATE") + separator + videoBitrate);
    labelAudioBitrate->setText(tr("LAB_RECORD_QUALITY_AUDIO_BITRATE") + separator + audioBitrate);
    labelVideoEncodeFormat->setText(tr("LAB_RECORD_QUALITY_CODEC") + separator + codec);
}
