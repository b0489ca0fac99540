/*
 * Turns facts about streaming, recording, snapshots and post-editing into three texts, a category,
 * an action and a label, and hands them to send(). The capture methods go through the
 * four-argument send(), which builds the category from the single or multiple mode and a kind, as
 * in "single record"; the post-editing methods pass a fixed category instead. Hours and durations
 * are first reduced to ranges by the two label functions, so the label holds a range and not the
 * exact figure. The methods here keep nothing between calls and need no order.
 */
#include "telemetry/UserExperienceCollection.h"

#include <QDebug>

namespace {

const char* const kUnknownLabel = "Unknow!";

// The action of a parameter event: the first device in single mode, else all of them sorted.
QString devicesAction(bool single, QList<QString> devices)
{
    // An empty list still yields an action, "None", and first() below needs at least one element.
    if (devices.isEmpty())
        devices.append(QStringLiteral("None"));
    if (single)
        return devices.first();
    // The list is a copy, so sorting leaves the caller's order alone. Sorted, the action depends
    // on which devices are used and not on their order: {"cam", "board"} and {"board", "cam"} both
    // give "board_cam", while single mode returns whichever stands first.
    std::sort(devices.begin(), devices.end());
    return devices.join(QLatin1Char('_'));
}

QString sourcesText(unsigned devices, unsigned videos, unsigned images, unsigned texts)
{
    return QStringLiteral("device_%1_video_%2_image_%3_text%4").arg(devices).arg(videos).arg(images).arg(texts);
}

// The key frame interval is written with up to six significant digits and no trailing zeros, so
// 2.0 becomes "2" and 0.5 stays "0.5". Recording and post-editing share this layout, so a change
// here alters the labels of both.
QString parameterLabel(const QString& format, const QString& codec, const QString& profile, unsigned width,
                       unsigned height, const QString& fps, int videoBitrate, double iframe, const QString& audioCodec,
                       int audioBitrate)
{
    // One pass over all ten placeholders, so that a text holding "%2" is never filled again.
    return QStringLiteral("%1_%2_%3_%4X%5_%6p_%7kbps_%8f_%9_%10bps")
        .arg(format, codec, profile, QString::number(width), QString::number(height), fps,
             QString::number(videoBitrate), QString::number(iframe, 'g', 6), audioCodec, QString::number(audioBitrate));
}

} // namespace

QString UserExperienceCollection::timePeriodLabel(unsigned hour)
{
    // The hour is unsigned, so a negative value from a caller arrives as a huge number and ends
    // here too.
    if (hour >= 24)
        return QString::fromLatin1(kUnknownLabel);
    // Integer division rounds down to the even hour: 13 / 2 * 2 is 12, which gives "12 ~ 14", and
    // 23 gives "22 ~ 24".
    const unsigned start = hour / 2 * 2;
    return QStringLiteral("%1 ~ %2").arg(start).arg(start + 2);
}

QString UserExperienceCollection::timeDurationLabel(unsigned seconds)
{
    // Each number is an exclusive upper bound in seconds and the first one above the value wins,
    // so the rows must stay in ascending order. 59 is "less than 1 min", 60 already falls to "1 ~
    // 3 min", and 10800 passes every row and gets the text after the loop.
    static const std::pair<unsigned, const char*> kBuckets[] = {
        {60, "less than 1 min"},        {180, "1 ~ 3 min"},   {600, "3 ~ 10 min"}, {1800, "10 ~ 30 min"},
        {3600, "10 min ~ 1 hour"},      {7200, "1 ~ 2 hour"}, {10800, "2 ~ 3 hour"}};
    for (const auto& [below, label] : kBuckets) {
        if (seconds < below)
            return QString::fromLatin1(label);
    }
    return QStringLiteral("more than 3 hour");
}

void UserExperienceCollection::send(bool single, const char* kind, const QString& action, const QString& label)
{
    send(QStringLiteral("%1 %2").arg(QLatin1String(single ? "single" : "multiple"), QLatin1String(kind)), action,
         label);
}

void UserExperienceCollection::streamPipeElemenets(bool single, unsigned devices, unsigned videos, unsigned images,
                                                   unsigned texts)
{
    send(single, "streaming", QStringLiteral("streaming sources"), sourcesText(devices, videos, images, texts));
}

void UserExperienceCollection::recordPipeElemenets(bool single, unsigned devices, unsigned videos, unsigned images,
                                                   unsigned texts)
{
    send(single, "record", QStringLiteral("record sources"), sourcesText(devices, videos, images, texts));
}

void UserExperienceCollection::streamParameter(bool single, QString encoder, QString profile, unsigned width,
                                               unsigned height, QString frameRate, unsigned videoBitrate,
                                               unsigned keyFrameInterval, QString audioCodec, unsigned audioBitrate,
                                               QList<QString> devices)
{
    // Nine fields, without the format that opens the recording label and with a whole number as
    // key frame interval. All texts go into one arg() call for the same reason as in
    // parameterLabel().
    const QString label = QStringLiteral("%1_%2_%3X%4_%5p_%6kbps_%7f_%8_%9bps")
                              .arg(encoder, profile, QString::number(width), QString::number(height), frameRate,
                                   QString::number(videoBitrate), QString::number(keyFrameInterval), audioCodec,
                                   QString::number(audioBitrate));
    send(single, "streaming", devicesAction(single, devices), label);
}

void UserExperienceCollection::recordParameter(bool single, QString format, QString encoder, QString profile,
                                               unsigned width, unsigned height, QString frameRate, int videoBitrate,
                                               double keyFrameInterval, QString audioCodec, int audioBitrate,
                                               QList<QString> devices)
{
    send(single, "record", devicesAction(single, devices),
         parameterLabel(format, encoder, profile, width, height, frameRate, videoBitrate, keyFrameInterval,
                        audioCodec, audioBitrate));
}

void UserExperienceCollection::streamStartTime(bool single, unsigned hour)
{
    send(single, "streaming", QStringLiteral("streaming start time"), timePeriodLabel(hour));
}

void UserExperienceCollection::recordStratTime(bool single, unsigned hour)
{
    send(single, "record", QStringLiteral("record start time"), timePeriodLabel(hour));
}

void UserExperienceCollection::recordDuration(bool single, unsigned seconds)
{
    send(single, "record", QStringLiteral("record duration"), timeDurationLabel(seconds));
}

void UserExperienceCollection::streamDuration(bool single, unsigned seconds)
{
    send(single, "streaming", QStringLiteral("streaming duration"), timeDurationLabel(seconds));
}

void UserExperienceCollection::streamBackup(bool single, bool sameAsStream)
{
    send(single, "streaming", QStringLiteral("streaming backup"),
         sameAsStream ? QStringLiteral("is same as stream") : QStringLiteral("different with stream"));
}

void UserExperienceCollection::recordTag(bool single, QString tag)
{
    // The tag becomes the label just as the caller gives it, even when it is empty.
    send(single, "record", QStringLiteral("record tag"), tag);
}

void UserExperienceCollection::streamCdnUrl(bool single, QString url)
{
    send(single, "streaming", QStringLiteral("streaming CDN URL"), url);
}

void UserExperienceCollection::snapshot(bool single, bool recording, bool streaming, unsigned hour)
{
    qDebug() << Q_FUNC_INFO << "snapshot!";
    // Streaming wins over recording: with both running the snapshot counts as "streaming", and
    // "preview" is left for when neither runs.
    const char* kind = streaming ? "streaming" : recording ? "record" : "preview";
    send(single, kind, QStringLiteral("snapshot"), timePeriodLabel(hour));
}

void UserExperienceCollection::postEditingStratTime(uint hour)
{
    qDebug() << Q_FUNC_INFO << "try to send start time" << hour;
    send(QStringLiteral("post-editing"), QStringLiteral("post-editing start time"), timePeriodLabel(hour));
}

void UserExperienceCollection::postEditingDuration(uint seconds)
{
    qDebug() << Q_FUNC_INFO << "try to send duration" << seconds;
    send(QStringLiteral("post-editing"), QStringLiteral("post-editing duration"), timeDurationLabel(seconds));
}

void UserExperienceCollection::postEditingParameter(const QString& format, const QString& videoCodec,
                                                    const QString& profile, uint width, uint height,
                                                    const QString& fps, int videoBitrate, double iframe,
                                                    const QString& audioCodec, int audioBitrate, bool isMerged)
{
    qInfo() << Q_FUNC_INFO << "try to send parameters" << format << videoCodec << profile << width << height << fps
            << videoBitrate << iframe << audioCodec << audioBitrate << isMerged;
    send(QStringLiteral("post-editing"), isMerged ? QStringLiteral("film editing") : QStringLiteral("films merging"),
         parameterLabel(format, videoCodec, profile, width, height, fps, videoBitrate, iframe, audioCodec,
                        audioBitrate));
}
