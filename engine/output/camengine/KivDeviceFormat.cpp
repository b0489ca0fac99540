#include "output/camengine/KivDeviceFormat.h"

#include <array>

namespace CMIO::DPA::KIVVideo::KivDeviceFormatTable {

namespace {

struct PixelFormatRow {
    VIDEO_FORMAT format;
    uint32_t code;
    uint32_t indexBase;
};

constexpr std::array<PixelFormatRow, 3> kDeviceFormatPixelFormats{{
    {VIDEO_FORMAT_UYVY, kPixelFormat2vuy, 0},
    {VIDEO_FORMAT_YUY2, kPixelFormatYuvs, 52},
    {VIDEO_FORMAT_BGRA, kPixelFormatBgra, 93},
}};

struct SizeRow {
    int width;
    int height;
};

// Positions 0-19 are landscape, 20-40 portrait (1088x1934 stands beside 1080x1920).
constexpr std::array<SizeRow, 41> kSizes{{
    {320, 180},   {320, 240},   {424, 240},   {480, 360},   {640, 360},   {640, 480},
    {720, 480},   {720, 486},   {720, 576},   {800, 448},   {848, 480},   {800, 600},
    {960, 540},   {1280, 720},  {1280, 960},  {1600, 900},  {1920, 1080}, {3840, 1080},
    {3264, 1836}, {3840, 2160}, {180, 320},   {240, 320},   {240, 424},   {360, 480},
    {360, 640},   {480, 640},   {480, 720},   {486, 720},   {576, 720},   {448, 800},
    {480, 848},   {600, 800},   {540, 960},   {720, 1280},  {960, 1280},  {900, 1600},
    {1080, 1920}, {1088, 1934}, {1080, 3840}, {1836, 3264}, {2160, 3840},
}};

} // namespace

bool toFormatIndex(VIDEO_FORMAT format, const QSize& size, uint32_t& index, uint32_t& pixelFormat)
{
    for (const PixelFormatRow& row : kDeviceFormatPixelFormats) {
        if (row.format != format)
            continue;
        for (size_t position = 0; position < kSizes.size(); ++position) {
            if (kSizes[position].width == size.width() && kSizes[position].height == size.height()) {
                index = row.indexBase + static_cast<uint32_t>(position);
                pixelFormat = row.code;
                return true;
            }
        }
        return false;
    }
    return false;
}

bool fromFormatIndex(int index, VIDEO_FORMAT& format, QSize& size)
{
    for (const PixelFormatRow& row : kDeviceFormatPixelFormats) {
        const int position = index - static_cast<int>(row.indexBase);
        if (position < 0 || position >= static_cast<int>(kSizes.size()))
            continue;
        format = row.format;
        size = QSize(kSizes[position].width, kSizes[position].height);
        return true;
    }
    return false;
}

VIDEO_FORMAT formatOfPixelCode(uint32_t pixelFormat)
{
    for (const PixelFormatRow& row : kDeviceFormatPixelFormats) {
        if (row.code == pixelFormat)
            return row.format;
    }
    return VIDEO_FORMAT_UNKNOWN;
}

} // namespace CMIO::DPA::KIVVideo::KivDeviceFormatTable
