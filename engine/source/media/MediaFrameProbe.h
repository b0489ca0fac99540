#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Decodes the first picture of a media file, scaled into a small frame (its shape kept, borders
// added): the thumbnail of a recording in the library. Safe to call from any thread once the engine
// has started GStreamer.
class MediaFrameProbe {
public:
    // A null image when no picture could be decoded within boundMs.
    static QImage readFrame(const QString& path, QSize size, int boundMs);
    // Whether GStreamer is there to read files with (the engine has initialised it).
    static bool available();
};
