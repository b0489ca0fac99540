#pragma once

#include <QString>

#include <functional>

// The room left for recording on the recording folder's volume: one gigabyte is always held back,
// and the video bit rates of the record profile say how fast the rest fills.
class RecordSpace {
public:
    // The bytes available to the user on the volume of a folder; -1 when it cannot be read.
    using FreeBytes = std::function<qint64(const QString& folder)>;

    static constexpr qint64 kReservedBytes = 1000000000;

    // Whole minutes for a video bit-rate sum in kbit/s; 0 when under a minute or the sum is 0.
    static int minutesFor(qint64 availableBytes, qint64 bitrateSumKbps);

    // Tests hand in a volume of the size they need.
    void setFreeBytes(FreeBytes freeBytes) { m_freeBytes = std::move(freeBytes); }
    qint64 freeBytes(const QString& folder) const;

private:
    FreeBytes m_freeBytes;
};
