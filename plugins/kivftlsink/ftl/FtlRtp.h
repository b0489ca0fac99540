#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// Cuts one media stream into RTP packets: a H.264 NAL unit whole or as FU-A fragments, an
// audio packet whole. The marker bit ends a frame.
class FtlRtpPacketizer {
public:
    static constexpr size_t kMaxPayload = 1200;

    FtlRtpPacketizer(uint8_t payloadType, uint32_t ssrc, uint32_t clockRate);

    using Emit = std::function<void(const std::vector<uint8_t>& packet)>;
    void packNal(int64_t timeUs, const uint8_t* nal, size_t length, bool endOfFrame, const Emit& emit);
    void packWhole(int64_t timeUs, const uint8_t* data, size_t length, bool endOfFrame,
                   const Emit& emit);

private:
    std::vector<uint8_t> header(int64_t timeUs, bool marker);

    uint8_t mPayloadType;
    uint32_t mSsrc;
    uint32_t mClockRate;
    uint16_t mSequence = 0;
};
