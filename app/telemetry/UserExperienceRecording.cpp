#include "telemetry/UserExperienceCollection.h"

#include <QDebug>

namespace {

QString devicesLabel(bool single, QList<QString> devices)
{
    if (devices.isEmpty())
        return QStringLiteral("None");
    if (!single)
        std::sort(devices.begin(), devices.end());
    return devices.join(QLatin1Char('_'));
}

QString hourBucket(unsigned hour)
{
    const unsigned start = hour / 2 * 2;
    return QStringLiteral("%1 ~ %2").arg(start).arg(start + 2);
}

QString sourcesText(unsigned devices, unsigned videos, unsigned images, unsigned texts)
{
    return QStringLiteral("device_%1_video_%2_image_%3_text%4").arg(devices).arg(videos).arg(images).arg(texts);
}

} // namespace

void UserExperienceCollection::post(bool single, const char* kind, const QString& action, const QString& label) const
{
    const QString category = QStringLiteral("%1 %2").arg(single ? "single" : "multiple", kind);
    qDebug() << Q_FUNC_INFO << category << action << label;
}

void UserExperienceCollection::streamPipeElemenets(bool single, unsigned devices, unsigned videos, unsigned images,
                                                   unsigned texts)
{
    post(single, "streaming", QStringLiteral("streaming sources"), sourcesText(devices, videos, images, texts));
}

void UserExperienceCollection::recordPipeElemenets(bool single, unsigned devices, unsigned videos, unsigned images,
                                                   unsigned texts)
{
    post(single, "record", QStringLiteral("record sources"), sourcesText(devices, videos, images, texts));
}

void UserExperienceCollection::streamParameter(bool single, QString encoder, QString profile, unsigned width,
                                               unsigned height, QString frameRate, unsigned videoBitrate,
                                               unsigned keyFrameInterval, QString audioCodec, unsigned audioBitrate,
                                               QList<QString> devices)
{
    const QString text = QStringLiteral("%1_%2_%3X%4_%5p_%6kbps_%7f_%8_%9bps")
                             .arg(encoder, profile)
                             .arg(width)
                             .arg(height)
                             .arg(frameRate)
                             .arg(videoBitrate)
                             .arg(keyFrameInterval)
                             .arg(audioCodec)
                             .arg(audioBitrate);
    post(single, "streaming", devicesLabel(single, devices), text);
}

void UserExperienceCollection::recordParameter(bool single, QString format, QString encoder, QString profile,
                                               unsigned width, unsigned height, QString frameRate, int videoBitrate,
                                               double keyFrameInterval, QString audioCodec, int audioBitrate,
                                               QList<QString> devices)
{
    const QString text = QStringLiteral("%1_%2_%3_%4X%5_%6p_%7kbps_%8f_%9_%10bps")
                             .arg(format, encoder, profile)
                             .arg(width)
                             .arg(height)
                             .arg(frameRate)
                             .arg(videoBitrate)
                             .arg(keyFrameInterval, 0, 'g', 6)
                             .arg(audioCodec)
                             .arg(audioBitrate);
    post(single, "record", devicesLabel(single, devices), text);
}

void UserExperienceCollection::streamStartTime(bool single, unsigned hour)
{
    post(single, "streaming", QStringLiteral("streaming start time"), hourBucket(hour));
}

void UserExperienceCollection::recordStratTime(bool single, unsigned hour)
{
    post(single, "record", QStringLiteral("record start time"), hourBucket(hour));
}

void UserExperienceCollection::streamBackup(bool single, bool sameAsStream)
{
    post(single, "streaming", QStringLiteral("streaming backup"),
         sameAsStream ? QStringLiteral("is same as stream") : QStringLiteral("different with stream"));
}

void UserExperienceCollection::recordTag(bool single, QString tag)
{
    post(single, "record", QStringLiteral("record tag"), tag);
}
