#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <functional>

// Films made for the post-editing tests, and helpers that answer the modal dialogs the
// post-editing window runs.
namespace PostEditingTest {

// An MP4 of seconds length, 320x240 at 30 fps, H.264 and AAC, made with gst-launch-1.0.
inline bool makeFilm(const QString& path, int seconds)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString pipeline =
        QStringLiteral("videotestsrc num-buffers=%1 ! video/x-raw,width=320,height=240,framerate=30/1 ! x264enc ! "
                       "h264parse ! mp4mux name=m ! filesink location=%2 audiotestsrc num-buffers=%3 "
                       "samplesperbuffer=1024 ! audio/x-raw,rate=48000,channels=2 ! audioconvert ! avenc_aac ! "
                       "aacparse ! m.")
            .arg(seconds * 30)
            .arg(path)
            .arg(seconds * 48000 / 1024 + 1);
    QProcess process;
    process.start(QStringLiteral("gst-launch-1.0"), QStringList{QStringLiteral("-q")} + QProcess::splitCommand(pipeline));
    return process.waitForFinished(60000) && process.exitCode() == 0 && QFileInfo(path).size() > 0;
}

// A film whose grey level changes every second, made with ffmpeg; length in seconds.
// How the film's file is laid out: whole, or in one-second fragments as the program records MP4.
enum class FilmLayout { Whole, Fragments };

inline bool makeSecondsFilm(const QString& path, int seconds, FilmLayout layout = FilmLayout::Whole)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QStringList arguments = {"-v", "error", "-y", "-f", "lavfi", "-i",
                             QStringLiteral("nullsrc=s=320x240:r=30:d=%1,geq=lum='40+mod(40*floor(T)\\,200)':cb=128:cr=128").arg(seconds),
                             "-f", "lavfi", "-i", QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds),
                             "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"};
    if (layout == FilmLayout::Fragments)
        arguments << "-movflags" << "+frag_keyframe+empty_moov+default_base_moof" << "-frag_duration" << "1000000";
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), arguments << path);
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

struct Probe {
    double duration = 0;
    QString videoCodec;
    QString audioCodec;
    int width = 0;
    int height = 0;
    QString frameRate;
    int sampleRate = 0;
};

inline Probe probe(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("ffprobe"), {"-v", "error", "-show_entries",
                                              "format=duration:stream=codec_type,codec_name,width,height,r_frame_rate,sample_rate",
                                              "-of", "json", path});
    Probe result;
    if (!process.waitForFinished(30000))
        return result;
    const QJsonObject root = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    result.duration = root.value("format").toObject().value("duration").toString().toDouble();
    for (const QJsonValue& value : root.value("streams").toArray()) {
        const QJsonObject stream = value.toObject();
        if (stream.value("codec_type").toString() == "video") {
            result.videoCodec = stream.value("codec_name").toString();
            result.width = stream.value("width").toInt();
            result.height = stream.value("height").toInt();
            result.frameRate = stream.value("r_frame_rate").toString();
        } else if (stream.value("codec_type").toString() == "audio") {
            result.audioCodec = stream.value("codec_name").toString();
            result.sampleRate = stream.value("sample_rate").toString().toInt();
        }
    }
    return result;
}

// Waits, processing events, until the condition holds or the bound passes.
inline bool waitUntil(const std::function<bool()>& condition, int boundMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > boundMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Answers every modal dialog that opens while it lives: the answer function gets the dialog and
// returns true once it has answered it. Dialogs it does not answer are rejected after a bound.
class ModalAnswerer : public QObject {
public:
    using Answer = std::function<bool(QWidget*)>;

    explicit ModalAnswerer(Answer answer) : mAnswer(std::move(answer))
    {
        connect(&mTimer, &QTimer::timeout, this, [this] { poll(); });
        mTimer.start(50);
    }

    QStringList seen;

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->property("kivAnswered").toBool())
            return;
        if (mAnswer(modal)) {
            seen.append(modal->objectName());
            modal->setProperty("kivAnswered", true);
        }
    }

    Answer mAnswer;
    QTimer mTimer;
};

inline void click(QWidget* dialog, const char* button)
{
    if (auto* b = dialog->findChild<QPushButton*>(QLatin1String(button)))
        b->click();
}

} // namespace PostEditingTest
