/*
 * Turns a folder's free bytes and a bit rate into whole minutes of recording, and reads the free
 * bytes from the volume unless a replacement function is set.
 */
#include "controls/RecordSpace.h"

#include <QStorageInfo>

#include <limits>

int RecordSpace::minutesFor(qint64 availableBytes, qint64 bitrateSumKbps)
{
    if (availableBytes < kReservedBytes || bitrateSumKbps <= 0)
        return 0;
    // 125 bytes a second for each kbit/s.
    const qint64 seconds = (availableBytes - kReservedBytes) / (bitrateSumKbps * 125);
    // Capped before the narrowing to int, which a tiny bit rate on a huge volume could otherwise
    // overflow.
    const qint64 capped = qMin<qint64>(seconds, std::numeric_limits<int>::max());
    return int(capped / 60);
}

qint64 RecordSpace::freeBytes(const QString& folder) const
{
    if (m_freeBytes)
        return m_freeBytes(folder);
    const QStorageInfo volume(folder);
    return volume.isValid() ? volume.bytesAvailable() : -1;
}
