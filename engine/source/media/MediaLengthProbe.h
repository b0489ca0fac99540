#pragma once

#include <QString>

// Reads a media file through to its end, without decoding, and gives the end of its last timed
// buffer: the length of a recording whose container was never finished, where the header holds
// no duration or only that of its first fragment.
class MediaLengthProbe {
public:
    // Milliseconds; -1 when nothing timed could be read within boundMs.
    static qint64 readLengthMs(const QString& path, int boundMs);
};
