/*
 * Runs ffprobe on a file and copies the fields of its JSON report into a plain struct. If ffprobe
 * fails or takes over 30 seconds, the struct comes back with empty texts and zeros, so an empty
 * format marks a failed probe. With several streams of one kind, the last one wins.
 */
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

// What ffprobe reads of a file: its container, codecs, picture size and duration.
struct Probed {
    QString format;
    QString video;
    QString audio;
    int width = 0;
    int height = 0;
    double seconds = 0;
    // Where each stream ends in the file's seconds: its start and its length.
    double videoEnd = 0;
    double audioEnd = 0;
};

inline Probed probeMedia(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-of", "json", "-show_streams", "-show_format", path});
    Probed probed;
    if (!ffprobe.waitForFinished(30000) || ffprobe.exitCode() != 0)
        return probed;
    const QJsonObject root = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    probed.format = root.value("format").toObject().value("format_name").toString();
    probed.seconds = root.value("format").toObject().value("duration").toString().toDouble();
    for (const QJsonValue& value : root.value("streams").toArray()) {
        const QJsonObject stream = value.toObject();
        // A start of "0.5" and a duration of "4.0" end at 4.5; a missing field counts as 0.
        const double end = stream.value("start_time").toString().toDouble()
                           + stream.value("duration").toString().toDouble();
        if (stream.value("codec_type") == "video") {
            probed.videoEnd = end;
            probed.video = stream.value("codec_name").toString();
            probed.width = stream.value("width").toInt();
            probed.height = stream.value("height").toInt();
        } else if (stream.value("codec_type") == "audio") {
            probed.audio = stream.value("codec_name").toString();
            probed.audioEnd = end;
        }
    }
    return probed;
}
