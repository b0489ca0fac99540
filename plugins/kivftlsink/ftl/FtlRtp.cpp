/*
 * Wraps media data in 12-byte RTP headers and hands each finished packet to the caller's emit
 * function, in order. Both pack methods draw on header(), which advances the sequence number, so a
 * packetizer shared between threads needs outside locking.
 */
#include "FtlRtp.h"

#include <algorithm>

FtlRtpPacketizer::FtlRtpPacketizer(uint8_t payloadType, uint32_t ssrc, uint32_t clockRate)
    : mPayloadType(payloadType), mSsrc(ssrc), mClockRate(clockRate)
{
}

std::vector<uint8_t> FtlRtpPacketizer::header(int64_t timeUs, bool marker)
{
    // Multiplying before dividing keeps precision: 40000 us at 90000 Hz give 3600. The cast lets
    // the stamp wrap at 32 bits.
    const uint32_t stamp = static_cast<uint32_t>(timeUs * mClockRate / 1000000);
    // Call once per packet; the number wraps from 65535 to 0.
    const uint16_t sequence = mSequence++;
    return {0x80,
            static_cast<uint8_t>((marker ? 0x80 : 0) | mPayloadType),
            static_cast<uint8_t>(sequence >> 8),
            static_cast<uint8_t>(sequence),
            static_cast<uint8_t>(stamp >> 24),
            static_cast<uint8_t>(stamp >> 16),
            static_cast<uint8_t>(stamp >> 8),
            static_cast<uint8_t>(stamp),
            static_cast<uint8_t>(mSsrc >> 24),
            static_cast<uint8_t>(mSsrc >> 16),
            static_cast<uint8_t>(mSsrc >> 8),
            static_cast<uint8_t>(mSsrc)};
}

void FtlRtpPacketizer::packWhole(int64_t timeUs, const uint8_t* data, size_t length,
                                 bool endOfFrame, const Emit& emit)
{
    std::vector<uint8_t> packet = header(timeUs, endOfFrame);
    packet.insert(packet.end(), data, data + length);
    emit(packet);
}

void FtlRtpPacketizer::packNal(int64_t timeUs, const uint8_t* nal, size_t length, bool endOfFrame,
                               const Emit& emit)
{
    if (length == 0)
        return;
    if (length <= kMaxPayload) {
        packWhole(timeUs, nal, length, endOfFrame, emit);
        return;
    }
    // FU-A: the NAL header's bits travel in the indicator and the fragment header.
    const uint8_t indicator = static_cast<uint8_t>((nal[0] & 0xE0) | 28);
    const uint8_t type = nal[0] & 0x1F;
    // Starts at 1 because the NAL header byte is not repeated. With 1198 data bytes per fragment,
    // 3000 bytes split into 1198, 1198 and 603.
    for (size_t offset = 1; offset < length;) {
        const size_t chunk = std::min(kMaxPayload - 2, length - offset);
        const bool first = offset == 1;
        const bool last = offset + chunk == length;
        // Only the last fragment of a frame's last NAL unit carries the marker.
        std::vector<uint8_t> packet = header(timeUs, last && endOfFrame);
        packet.push_back(indicator);
        packet.push_back(static_cast<uint8_t>((first ? 0x80 : 0) | (last ? 0x40 : 0) | type));
        packet.insert(packet.end(), nal + offset, nal + offset + chunk);
        emit(packet);
        offset += chunk;
    }
}
