#pragma once

#include <QSize>
#include <QString>
#include <QTemporaryDir>

// Small media files written by the test itself into a private folder, freed with it.
class MediaTestFiles {
public:
    // A picture in Qt's writer format ("JPEG", "PNG", "BMP"); empty on failure.
    QString image(const QString& name, const char* format, QSize size);
    // The output of a GStreamer pipeline description whose last element is "filesink name=sink";
    // empty when the pipeline does not run to its end.
    QString media(const QString& name, const char* description);
    QString text(const QString& name, const QByteArray& content);
    // A path in the folder that no file takes.
    QString missing(const QString& name) const { return mDir.filePath(name); }

private:
    QTemporaryDir mDir;
};
