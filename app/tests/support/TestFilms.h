#pragma once

#include <QProcess>
#include <QString>

// A small H.264 film of the given length, made with ffmpeg at 50 pictures a second so that
// lengths such as 9.98 s are whole pictures; false when ffmpeg could not make it.
inline bool makeTestFilm(const QString& path, double seconds)
{
    const QString source = QStringLiteral("testsrc=size=160x120:rate=50:duration=%1").arg(seconds);
    return QProcess::execute(QStringLiteral("ffmpeg"), {"-v", "error", "-y", "-f", "lavfi", "-i", source, "-c:v",
                                                        "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", path})
        == 0;
}
