/*
 * Makes small films with the ffmpeg program on demand and gives out their paths. A request finds
 * its row in a table, returns the file if it exists, and otherwise builds the command line from
 * the row and encodes the film.
 */
#include "EditingTestFilms.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <unistd.h>

namespace EditingTestFilms {

namespace {

struct FilmRow {
    Kind kind;
    const char* name;
    int seconds;
    bool audio;
    const char* lumaExpression; // null: a test pattern
    const char* format;         // ffmpeg's muxer
};

// A kind without a row here gets an empty path.
const FilmRow kFilms[] = {
    {Kind::Mkv, "probe.mkv", 3, true, nullptr, "matroska"},
    {Kind::Mp4, "probe.mp4", 3, true, nullptr, "mp4"},
    {Kind::Avi, "probe.avi", 3, true, nullptr, "avi"},
    {Kind::Flv, "probe.flv", 3, true, nullptr, "flv"},
    {Kind::RawH264, "probe.h264", 3, false, nullptr, "h264"},
    {Kind::Timed, "timed.mp4", 7, true, "20+30*T", "mp4"},
};

QStringList arguments(const FilmRow& row, const QString& out)
{
    const QString size = QStringLiteral("size=320x240:rate=30:duration=%1").arg(row.seconds);
    // The geq filter computes the luma from T, the frame's time in seconds; chroma values of 128
    // are neutral, so the frame is plain grey.
    const QString video = row.lumaExpression
        ? QStringLiteral("color=c=black:%1,format=yuv420p,geq=lum='%2':cb=128:cr=128")
              .arg(size, QLatin1String(row.lumaExpression))
        : QStringLiteral("testsrc=%1").arg(size);
    QStringList args{"-v", "error", "-y", "-f", "lavfi", "-i", video};
    if (row.audio) {
        args << "-f" << "lavfi" << "-i"
             << QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1").arg(row.seconds)
             << "-c:a" << "aac";
    }
    // The muxer must be named, since ffmpeg cannot tell the format from a name that ends in .part.
    args << "-c:v" << "libx264" << "-preset" << "ultrafast" << "-pix_fmt" << "yuv420p"
         << "-f" << row.format << out;
    return args;
}

bool make(const FilmRow& row, const QString& target)
{
    // Written beside the target and renamed, so a parallel test never reads half a film.
    const QString part = QStringLiteral("%1.%2.part").arg(target).arg(qint64(getpid()));
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments(row, part));
    // The wait also fails when ffmpeg could not be started, so a missing program ends here too.
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0) {
        ffmpeg.kill();
        QFile::remove(part);
        return false;
    }
    // The rename does not overwrite, so it fails if another process finished first; that film
    // serves as well.
    return QFile::rename(part, target) || QFile::exists(target);
}

} // namespace

QString path(Kind kind)
{
    QDir().mkpath(QStringLiteral(KIV_EDITING_FILM_DIR));
    for (const auto& row : kFilms) {
        if (row.kind != kind)
            continue;
        const QString target = QStringLiteral(KIV_EDITING_FILM_DIR "/") + QLatin1String(row.name);
        if (QFile::exists(target) || make(row, target))
            return target;
        return {};
    }
    return {};
}

int timedLuma(int milliseconds)
{
    // Must match the Timed row's 20+30*T. Multiplying first keeps the parts of a second: 2500 ms
    // gives 20 + 75000 / 1000 = 95.
    return 20 + 30 * milliseconds / 1000;
}

} // namespace EditingTestFilms
