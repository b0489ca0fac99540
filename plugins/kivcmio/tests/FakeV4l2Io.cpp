/*
 * Answers the V4L2 system calls from a table of nodes in memory, so a test can play the device.
 * One half stands in for open, ioctl, map and wait; the other lets the test load nodes, hand over
 * frames and unplug. Both halves share one state behind one mutex, and a condition variable wakes
 * whichever side waits for the other. A buffer index travels in a circle: VIDIOC_QBUF puts it in
 * the queued list, deliver fills it and moves it to the filled list, and VIDIOC_DQBUF hands it to
 * the reader, who queues it again.
 */
#include "FakeV4l2Io.h"

#include "V4l2Io.h"

#include <linux/videodev2.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>

namespace {

constexpr int kFirstFd = 1000;
// Distance between the map offsets of two buffers. An offset only encodes an index, so a frame may
// be larger than this step; the 32-bit offset field holds indexes up to 255.
constexpr off_t kOffsetStep = 1 << 24;

struct Buffer {
    std::vector<uint8_t> bytes;
    // Bytes of the last delivered frame, which may be fewer than the buffer holds.
    uint32_t used = 0;
};

struct State {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<FakeV4l2::Node> nodes;
    FakeV4l2::Settings settings;
    uint32_t bytesPerLine = 0;
    uint32_t sizeImage = 0;
    std::vector<Buffer> buffers;
    // Indexes wait in these two lists in arrival order. An index the reader has dequeued and not
    // yet given back is in neither, which is how waitAllTaken notices it.
    std::deque<uint32_t> queued;
    std::deque<uint32_t> filled;
    bool streaming = false;
    bool unplugged = false;
};

State& state()
{
    static State s;
    return s;
}

// Takes no lock itself: the caller must hold the state's lock. Descriptors are computed from the
// node index, so node 2 is 1002 and opening it twice gives the same number.
const FakeV4l2::Node* nodeOf(int fd)
{
    for (const FakeV4l2::Node& node : state().nodes) {
        if (int(node.index) + kFirstFd == fd)
            return &node;
    }
    return nullptr;
}

// Natural bytes per row and bytes per frame of a pixel format.
std::pair<uint32_t, uint32_t> layoutOf(uint32_t pixelFormat, uint32_t width, uint32_t height, uint32_t pitch)
{
    // A pitch of 0 means packed rows; any other value is used as it is. NV12 and P010 add a
    // half-height chroma plane, hence 3 / 2: 1280 x 720 NV12 gives 1280 and 1382400. YUYV takes
    // the default branch: 4 x 2 gives 8 and 16, or 12 and 24 with a pitch of 12.
    switch (pixelFormat) {
    case V4L2_PIX_FMT_NV12:
        pitch = pitch ? pitch : width;
        return {pitch, pitch * height * 3 / 2};
    case V4L2_PIX_FMT_P010:
        pitch = pitch ? pitch : width * 2;
        return {pitch, pitch * height * 3 / 2};
    case V4L2_PIX_FMT_RGB24:
        pitch = pitch ? pitch : width * 3;
        return {pitch, pitch * height};
    default:
        pitch = pitch ? pitch : width * 2;
        return {pitch, pitch * height};
    }
}

// Lists each format once, in the order of its first mode, because VIDIOC_ENUM_FMT counts formats
// while the table repeats a format for every size.
std::vector<uint32_t> formatsOf(const FakeV4l2::Node& node)
{
    std::vector<uint32_t> formats;
    for (const FakeV4l2::Mode& mode : node.modes) {
        if (std::find(formats.begin(), formats.end(), mode.pixelFormat) == formats.end())
            formats.push_back(mode.pixelFormat);
    }
    return formats;
}

const FakeV4l2::Mode* modeOf(const FakeV4l2::Node& node, uint32_t format, uint32_t width, uint32_t height)
{
    for (const FakeV4l2::Mode& mode : node.modes) {
        if (mode.pixelFormat == format && mode.width == width && mode.height == height)
            return &mode;
    }
    return nullptr;
}

// Mimics a failed system call: -1 as the result and the reason in errno.
int fail(int error)
{
    errno = error;
    return -1;
}

// Each enumeration ends with EINVAL at the first index past the last entry, which is the V4L2 way
// to tell the caller to stop counting.
int enumerate(const FakeV4l2::Node& node, unsigned long request, void* argument)
{
    if (request == VIDIOC_ENUM_FMT) {
        auto* format = static_cast<v4l2_fmtdesc*>(argument);
        const std::vector<uint32_t> formats = formatsOf(node);
        if (format->index >= formats.size())
            return fail(EINVAL);
        format->pixelformat = formats[format->index];
        return 0;
    }
    if (request == VIDIOC_ENUM_FRAMESIZES) {
        auto* size = static_cast<v4l2_frmsizeenum*>(argument);
        uint32_t seen = 0;
        for (const FakeV4l2::Mode& mode : node.modes) {
            // The index counts modes of the requested format alone. The && order matters: seen
            // grows just for matching modes, so index 1 of YUYV finds the second YUYV mode
            // wherever it stands in the table.
            if (mode.pixelFormat == size->pixel_format && seen++ == size->index) {
                size->type = V4L2_FRMSIZE_TYPE_DISCRETE;
                size->discrete = {mode.width, mode.height};
                return 0;
            }
        }
        return fail(EINVAL);
    }
    auto* interval = static_cast<v4l2_frmivalenum*>(argument);
    const FakeV4l2::Mode* mode = modeOf(node, interval->pixel_format, interval->width, interval->height);
    if (!mode || interval->index >= mode->intervals.size())
        return fail(EINVAL);
    if (mode->stepwise) {
        // A stepwise range is one answer that covers both table entries, so index 1 ends the
        // enumeration although two intervals are stored.
        if (interval->index > 0)
            return fail(EINVAL);
        interval->type = V4L2_FRMIVAL_TYPE_STEPWISE;
        interval->stepwise.min = {mode->intervals[0].first, mode->intervals[0].second};
        interval->stepwise.max = {mode->intervals[1].first, mode->intervals[1].second};
        interval->stepwise.step = {1, 1000};
        return 0;
    }
    interval->type = V4L2_FRMIVAL_TYPE_DISCRETE;
    interval->discrete = {mode->intervals[interval->index].first, mode->intervals[interval->index].second};
    return 0;
}

// Like a V4L2 driver, it doesn't refuse an unlisted mode but writes back the one it chose, so the
// caller has to read the structure again. The node needs at least one mode. The size stored here
// determines how large the next VIDIOC_REQBUFS makes its buffers.
int setFormat(State& s, const FakeV4l2::Node& node, v4l2_format* format)
{
    const FakeV4l2::Mode* mode = modeOf(node, format->fmt.pix.pixelformat, format->fmt.pix.width, format->fmt.pix.height);
    if (!mode)
        mode = &node.modes.front(); // a driver answers with a mode it has
    const auto [pitch, size] = layoutOf(mode->pixelFormat, mode->width, mode->height, node.bytesPerLine);
    format->fmt.pix.pixelformat = mode->pixelFormat;
    format->fmt.pix.width = mode->width;
    format->fmt.pix.height = mode->height;
    format->fmt.pix.bytesperline = pitch;
    format->fmt.pix.sizeimage = size;
    s.settings.pixelFormat = mode->pixelFormat;
    s.settings.width = mode->width;
    s.settings.height = mode->height;
    s.bytesPerLine = pitch;
    s.sizeImage = size;
    return 0;
}

int bufferRequest(State& s, unsigned long request, void* argument)
{
    if (request == VIDIOC_REQBUFS) {
        auto* buffers = static_cast<v4l2_requestbuffers*>(argument);
        // Replaces the buffers, so pointers from map end here; both lists are emptied because
        // their indexes referred to the old set.
        s.buffers.assign(buffers->count, Buffer{std::vector<uint8_t>(s.sizeImage), 0});
        s.queued.clear();
        s.filled.clear();
        return 0;
    }
    auto* buffer = static_cast<v4l2_buffer*>(argument);
    if (request == VIDIOC_QUERYBUF) {
        if (buffer->index >= s.buffers.size())
            return fail(EINVAL);
        buffer->length = s.sizeImage;
        buffer->m.offset = uint32_t(buffer->index * kOffsetStep);
        return 0;
    }
    if (request == VIDIOC_QBUF) {
        s.queued.push_back(buffer->index);
        s.changed.notify_all();
        return 0;
    }
    // Dequeuing doesn't block: with nothing filled it reports EAGAIN, and waiting is left to
    // waitReadable.
    if (s.filled.empty())
        return fail(EAGAIN);
    buffer->index = s.filled.front();
    buffer->bytesused = s.buffers[buffer->index].used;
    buffer->flags = 0;
    s.filled.pop_front();
    return 0;
}

} // namespace

namespace V4l2Io {

// Doesn't look at the unplugged flag: a node that has left can still be opened, and the first
// ioctl then fails with ENODEV.
int open(const char* path)
{
    std::lock_guard<std::mutex> guard(state().lock);
    for (const FakeV4l2::Node& node : state().nodes) {
        if (std::string(path) == "/dev/video" + std::to_string(node.index))
            return kFirstFd + int(node.index);
    }
    return fail(ENOENT);
}

int close(int)
{
    return 0;
}

int ioctl(int fd, unsigned long request, void* argument)
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    const FakeV4l2::Node* node = nodeOf(fd);
    if (!node || s.unplugged)
        return fail(ENODEV);
    switch (request) {
    case VIDIOC_QUERYCAP: {
        auto* capability = static_cast<v4l2_capability*>(argument);
        std::memset(capability, 0, sizeof(*capability));
        // The structure was zeroed and one byte is held back, so a long name is cut and still ends
        // in a null character.
        std::strncpy(reinterpret_cast<char*>(capability->bus_info), node->busInfo.c_str(), sizeof(capability->bus_info) - 1);
        capability->capabilities = V4L2_CAP_DEVICE_CAPS | V4L2_CAP_STREAMING | (node->capture ? V4L2_CAP_VIDEO_CAPTURE : 0);
        capability->device_caps = capability->capabilities & ~V4L2_CAP_DEVICE_CAPS;
        return 0;
    }
    case VIDIOC_ENUMINPUT:
        return static_cast<v4l2_input*>(argument)->index == 0 ? 0 : fail(EINVAL);
    case VIDIOC_ENUM_FMT:
    case VIDIOC_ENUM_FRAMESIZES:
    case VIDIOC_ENUM_FRAMEINTERVALS:
        return enumerate(*node, request, argument);
    case VIDIOC_S_FMT:
        return setFormat(s, *node, static_cast<v4l2_format*>(argument));
    case VIDIOC_S_PARM: {
        // The interval is recorded unchecked, so a test sees exactly what was asked for, even a
        // rate the mode doesn't list.
        const v4l2_fract& interval = static_cast<v4l2_streamparm*>(argument)->parm.capture.timeperframe;
        s.settings.intervalNumerator = interval.numerator;
        s.settings.intervalDenominator = interval.denominator;
        return 0;
    }
    case VIDIOC_STREAMON:
    case VIDIOC_STREAMOFF:
        s.streaming = request == VIDIOC_STREAMON;
        s.changed.notify_all();
        return 0;
    default:
        return bufferRequest(s, request, argument);
    }
}

void* map(int, size_t, off_t offset)
{
    std::lock_guard<std::mutex> guard(state().lock);
    // Turns the offset from VIDIOC_QUERYBUF back into the index: 33554432 / 16777216 is buffer 2.
    // The pointer refers to the fake's own memory, so unmap has nothing to release.
    const size_t index = size_t(offset / kOffsetStep);
    return index < state().buffers.size() ? state().buffers[index].bytes.data() : nullptr;
}

int unmap(void*, size_t)
{
    return 0;
}

// Gives 1 when a filled buffer waits, 0 after the timeout and -1 once unplugged. Unplugging wins
// over frames that are still waiting.
int waitReadable(int, int timeoutMs)
{
    State& s = state();
    std::unique_lock<std::mutex> guard(s.lock);
    s.changed.wait_for(guard, std::chrono::milliseconds(timeoutMs), [&] { return s.unplugged || !s.filled.empty(); });
    if (s.unplugged)
        return -1;
    return s.filled.empty() ? 0 : 1;
}

} // namespace V4l2Io

namespace FakeV4l2 {

void reset(const std::vector<Node>& nodes)
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.nodes = nodes;
    s.settings = Settings();
    s.buffers.clear();
    s.queued.clear();
    s.filled.clear();
    s.streaming = false;
    s.unplugged = false;
}

Settings settings()
{
    std::lock_guard<std::mutex> guard(state().lock);
    return state().settings;
}

bool waitStreaming(int timeoutMs)
{
    State& s = state();
    std::unique_lock<std::mutex> guard(s.lock);
    return s.changed.wait_for(guard, std::chrono::milliseconds(timeoutMs), [&] { return s.streaming; });
}

bool isStreaming()
{
    std::lock_guard<std::mutex> guard(state().lock);
    return state().streaming;
}

// Waits up to 5 seconds for a queued buffer and doesn't check that streaming is on. Frames longer
// than the buffer are cut; a shorter one sets used to its own length, so 20 bytes in a 24-byte
// buffer are reported as 20.
bool deliver(const std::vector<uint8_t>& bytes)
{
    State& s = state();
    std::unique_lock<std::mutex> guard(s.lock);
    if (!s.changed.wait_for(guard, std::chrono::seconds(5), [&] { return !s.queued.empty(); }))
        return false;
    const uint32_t index = s.queued.front();
    s.queued.pop_front();
    Buffer& buffer = s.buffers[index];
    buffer.used = uint32_t(std::min(bytes.size(), buffer.bytes.size()));
    std::copy_n(bytes.begin(), buffer.used, buffer.bytes.begin());
    s.filled.push_back(index);
    s.changed.notify_all();
    return true;
}

bool waitAllTaken(int timeoutMs)
{
    State& s = state();
    std::unique_lock<std::mutex> guard(s.lock);
    // An empty filled list isn't enough, since the reader may still be copying from a dequeued
    // buffer; the full queue proves that each one came back. With no buffers allocated this holds
    // at once.
    return s.changed.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                              [&] { return s.filled.empty() && s.queued.size() == s.buffers.size(); });
}

void unplug()
{
    std::lock_guard<std::mutex> guard(state().lock);
    // The streaming flag keeps its value, because the reader's later VIDIOC_STREAMOFF is refused
    // with ENODEV.
    state().unplugged = true;
    state().changed.notify_all();
}

} // namespace FakeV4l2
