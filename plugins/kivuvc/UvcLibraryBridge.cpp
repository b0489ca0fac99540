#include "UvcLibraryBridge.h"

#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <mutex>
#include <string>

namespace {

std::mutex sRootMutex;
std::string sSysfsRoot = "/sys";

const KivUvcFormat kFormats[] = {
    {12, "image/jpeg", nullptr, UVC_FRAME_FORMAT_MJPEG},
    {13, "video/x-h264", nullptr, UVC_FRAME_FORMAT_UNKNOWN},
    {5, "video/x-raw", "I420", UVC_FRAME_FORMAT_UNKNOWN},
    {6, "video/x-raw", "YV12", UVC_FRAME_FORMAT_UNKNOWN},
    {7, "video/x-raw", "NV12", UVC_FRAME_FORMAT_UNKNOWN},
    {8, "video/x-raw", "NV21", UVC_FRAME_FORMAT_UNKNOWN},
    {9, "video/x-raw", "P010_10LE", UVC_FRAME_FORMAT_UNKNOWN},
    {9, "video/x-raw", "P010_10BE", UVC_FRAME_FORMAT_UNKNOWN},
    {1, "video/x-raw", "UYVY", UVC_FRAME_FORMAT_UYVY},
    {1, "video/x-raw", "YUY2", UVC_FRAME_FORMAT_YUYV},
    {1, "video/x-raw", nullptr, UVC_FRAME_FORMAT_UNCOMPRESSED},
};

// The first line of a sysfs attribute, without its line end.
bool readText(const std::string& path, std::string& value)
{
    FILE* file = std::fopen(path.c_str(), "r");
    if (!file)
        return false;
    char text[64] = {};
    const bool read = std::fgets(text, sizeof(text), file) != nullptr;
    std::fclose(file);
    value = text;
    while (!value.empty() && (value.back() == '\n' || value.back() == ' '))
        value.pop_back();
    return read && !value.empty();
}

bool readNumber(const std::string& path, long& value)
{
    std::string text;
    if (!readText(path, text))
        return false;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return end != text.c_str();
}

uint32_t packLocation(long bus, const std::string& devicePath)
{
    uint32_t location = (uint32_t(bus) & 0xFFu) << 24;
    int shift = 20;
    size_t start = 0;
    while (start < devicePath.size() && shift >= 0) {
        const size_t dot = devicePath.find('.', start);
        const std::string port = devicePath.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        location |= (uint32_t(std::strtoul(port.c_str(), nullptr, 10)) & 0xFu) << shift;
        shift -= 4;
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return location;
}

std::string sysfsRoot()
{
    std::lock_guard<std::mutex> lock(sRootMutex);
    return sSysfsRoot;
}

void onFrame(uvc_frame_t* frame, void* user)
{
    auto* bridge = static_cast<KivUvcFrameBridge*>(user);
    if (!bridge->started) {
        bridge->firstSequence = frame->sequence;
        bridge->started = true;
    }
    bridge->payload(frame->data, frame->data_bytes, bridge->user);
    bridge->frameEnd(frame->sequence - bridge->firstSequence + 1, bridge->user);
}

size_t packedRawSize(GstVideoFormat format, size_t width, size_t height)
{
    const size_t chroma = ((width + 1) / 2) * ((height + 1) / 2);
    switch (format) {
    case GST_VIDEO_FORMAT_UYVY:
    case GST_VIDEO_FORMAT_YUY2:
        return ((width + 1) / 2) * 4 * height;
    case GST_VIDEO_FORMAT_I420:
    case GST_VIDEO_FORMAT_YV12:
    case GST_VIDEO_FORMAT_NV12:
    case GST_VIDEO_FORMAT_NV21:
        return width * height + 2 * chroma;
    case GST_VIDEO_FORMAT_P010_10LE:
    case GST_VIDEO_FORMAT_P010_10BE:
        return 2 * (width * height + 2 * chroma);
    default:
        return 0;
    }
}

bool isWholeJpeg(const guint8* data, size_t size)
{
    // Some devices pad a picture with zeros after its end marker.
    while (size > 0 && data[size - 1] == 0)
        --size;
    return size >= 4 && data[0] == 0xFF && data[1] == 0xD8 && data[size - 2] == 0xFF
        && data[size - 1] == 0xD9;
}

bool startsWithStartCode(const guint8* data, size_t size)
{
    return (size > 3 && data[0] == 0 && data[1] == 0 && data[2] == 1)
        || (size > 4 && data[0] == 0 && data[1] == 0 && data[2] == 0 && data[3] == 1);
}

} // namespace

void kiv_uvc_set_sysfs_root(const char* root)
{
    std::lock_guard<std::mutex> lock(sRootMutex);
    sSysfsRoot = root;
}

uint32_t kiv_uvc_location_of(uvc_device_t* device)
{
    const long bus = uvc_get_bus_number(device);
    const long address = uvc_get_device_address(device);
    const std::string folder = sysfsRoot() + "/bus/usb/devices";
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return 0;
    uint32_t location = 0;
    while (const dirent* entry = readdir(dir)) {
        const std::string path = folder + "/" + entry->d_name;
        long busNumber = -1;
        long deviceNumber = -1;
        std::string devicePath;
        if (readNumber(path + "/busnum", busNumber) && busNumber == bus
            && readNumber(path + "/devnum", deviceNumber) && deviceNumber == address
            && readText(path + "/devpath", devicePath)) {
            location = packLocation(bus, devicePath);
            break;
        }
    }
    closedir(dir);
    return location;
}

uvc_error_t kiv_uvc_find_device(uvc_context_t* context, uvc_device_t** device, int vid, int pid,
                                const char* sn, uint32_t locationId)
{
    if (locationId == 0)
        return uvc_find_device(context, device, vid, pid, sn);
    uvc_device_t** list = nullptr;
    const uvc_error_t listed = uvc_get_device_list(context, &list);
    if (listed != UVC_SUCCESS)
        return listed;
    *device = nullptr;
    for (uvc_device_t** d = list; *d && !*device; ++d) {
        uvc_device_descriptor_t* descriptor = nullptr;
        if (uvc_get_device_descriptor(*d, &descriptor) != UVC_SUCCESS)
            continue;
        const bool same = (vid == 0 || descriptor->idVendor == vid)
            && (pid == 0 || descriptor->idProduct == pid)
            && (!sn || (descriptor->serialNumber && std::strcmp(sn, descriptor->serialNumber) == 0));
        uvc_free_device_descriptor(descriptor);
        if (same && kiv_uvc_location_of(*d) == locationId) {
            uvc_ref_device(*d);
            *device = *d;
        }
    }
    uvc_free_device_list(list, 1);
    return *device ? UVC_SUCCESS : UVC_ERROR_NO_DEVICE;
}

uvc_error_t kiv_uvc_get_stream_ctrl_format_size(uvc_device_handle_t* handle, uvc_stream_ctrl_t* ctrl,
                                                const KivUvcFormat& format, int width, int height,
                                                int fps)
{
    if (format.libraryFormat == UVC_FRAME_FORMAT_UNKNOWN)
        return UVC_ERROR_NOT_SUPPORTED;
    return uvc_get_stream_ctrl_format_size(handle, ctrl, format.libraryFormat, width, height, fps);
}

uvc_error_t kiv_uvc_stream_start(uvc_stream_handle_t* stream, KivUvcFrameBridge* bridge,
                                 uint8_t flags)
{
    bridge->started = false;
    bridge->firstSequence = 0;
    return uvc_stream_start(stream, onFrame, bridge, flags);
}

bool kiv_uvc_device_present(uvc_device_handle_t* handle)
{
    enum uvc_device_power_mode mode;
    return uvc_get_power_mode(handle, &mode, UVC_GET_CUR) != UVC_ERROR_NO_DEVICE;
}

const KivUvcFormat* kiv_uvc_format_of(const GstStructure* structure)
{
    const char* format = gst_structure_get_string(structure, "format");
    for (const KivUvcFormat& row : kFormats) {
        if (!gst_structure_has_name(structure, row.capsName))
            continue;
        if (!row.rawFormat || (format && std::strcmp(format, row.rawFormat) == 0))
            return &row;
    }
    return nullptr;
}

bool kiv_uvc_frame_is_whole(const KivUvcFormat& format, GstVideoFormat rawFormat, int width,
                            int height, const guint8* data, size_t size)
{
    if (format.code == 12)
        return isWholeJpeg(data, size);
    if (format.code == 13)
        return startsWithStartCode(data, size);
    const size_t expected = packedRawSize(rawFormat, size_t(width), size_t(height));
    return expected == 0 || size == expected;
}
