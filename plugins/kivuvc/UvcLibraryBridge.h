#pragma once

#include <libuvc/libuvc.h>

#include <gst/video/video.h>

#include <cstddef>
#include <cstdint>

// The element is written against a device lookup that also takes the USB location id, and a
// stream that hands each frame over as payload pieces followed by a frame end. The
// distribution's libuvc has neither; these functions bridge the difference on its own calls.

using KivUvcPayloadCallback = void (*)(const void* bytes, size_t count, void* user);
using KivUvcFrameEndCallback = void (*)(uint32_t frameNumber, void* user);

// What a started stream calls; owned by the caller for as long as the stream runs.
struct KivUvcFrameBridge {
    KivUvcPayloadCallback payload;
    KivUvcFrameEndCallback frameEnd;
    void* user;
    // The library's sequence number of the stream's first frame; frames count from 1 after it.
    uint32_t firstSequence;
    bool started;
};

// The element's frame format codes, by caps, and the library's format for each.
struct KivUvcFormat {
    int code;
    const char* capsName;
    const char* rawFormat; // null: any format of the media type without a row of its own
    // UVC_FRAME_FORMAT_UNKNOWN where the distribution's libuvc cannot stream the format.
    enum uvc_frame_format libraryFormat;
};

// The first device with the vendor id, product id and serial number (0 or none: any), and with
// the USB location id unless it is 0. UVC_ERROR_NO_DEVICE when none matches.
uvc_error_t kiv_uvc_find_device(uvc_context_t* context, uvc_device_t** device, int vid, int pid,
                                const char* sn, uint32_t locationId);

// The stream control block for a format code; UVC_ERROR_NOT_SUPPORTED for a format that the
// library cannot stream.
uvc_error_t kiv_uvc_get_stream_ctrl_format_size(uvc_device_handle_t* handle, uvc_stream_ctrl_t* ctrl,
                                                const KivUvcFormat& format, int width, int height,
                                                int fps);

// Starts the stream with the bridge's callbacks; frame numbers count from 1.
uvc_error_t kiv_uvc_stream_start(uvc_stream_handle_t* stream, KivUvcFrameBridge* bridge,
                                 uint8_t flags);

// The USB location id of a device: bus in the top byte, one port per nibble below; 0 unknown.
uint32_t kiv_uvc_location_of(uvc_device_t* device);
// Where the kernel's USB device facts are read ("/sys" unless a test moves it).
void kiv_uvc_set_sysfs_root(const char* root);

// Whether the device still answers; false only once it is gone from the bus.
bool kiv_uvc_device_present(uvc_device_handle_t* handle);


// The row for the caps' first structure; null when the media type is not one we read.
const KivUvcFormat* kiv_uvc_format_of(const GstStructure* structure);

// Whether the bytes of one frame hold a whole picture of the format: a raw frame has exactly the
// packed size of its width and height, a JPEG starts and ends with its markers, an H.264 access
// unit starts with a start code.
bool kiv_uvc_frame_is_whole(const KivUvcFormat& format, GstVideoFormat rawFormat, int width,
                            int height, const guint8* data, size_t size);
