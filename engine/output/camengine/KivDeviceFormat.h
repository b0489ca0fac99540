#pragma once

#include "core/types/KivGstTypes.h"

#include <QSize>

#include <cstdint>

namespace CMIO::DPA::KIVVideo {

// One format a virtual device announces, as the camera bridge exchanges it (24 bytes).
struct KivDeviceFormat {
    uint32_t formatIndex = 0;
    uint32_t pixelFormat = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t frameRateNumerator = 0;
    uint32_t frameRateDenominator = 0;
};
static_assert(sizeof(KivDeviceFormat) == 24, "the bridge reads 24-byte format records");

// The fixed numbering of every format a virtual device can announce: index base of the pixel
// format plus the position of the size.
namespace KivDeviceFormatTable {

constexpr uint32_t kPixelFormat2vuy = 0x32767579; // '2vuy'
constexpr uint32_t kPixelFormatYuvs = 0x79757673; // 'yuvs'
constexpr uint32_t kPixelFormatBgra = 0x42475241; // 'BGRA'
constexpr int kFormatIndexCount = 134;

// False for a format or size outside the table.
bool toFormatIndex(VIDEO_FORMAT format, const QSize& size, uint32_t& index, uint32_t& pixelFormat);
// False for an index that names no format (outside 0-133, or 41-51).
bool fromFormatIndex(int index, VIDEO_FORMAT& format, QSize& size);
// The VIDEO_FORMAT of a pixel format code, VIDEO_FORMAT_UNKNOWN when none.
VIDEO_FORMAT formatOfPixelCode(uint32_t pixelFormat);

} // namespace KivDeviceFormatTable
} // namespace CMIO::DPA::KIVVideo
