/*
 * Wraps one V4L2 capture node: it identifies the device, lists its modes, sets one and streams
 * frames from memory-mapped buffers. The usual path is open(), readModes(), selectMode(),
 * setMode() and startStream(), after which a thread owned by the object hands each frame to a
 * callback. Starting and stopping are serialised by a mutex, and stopping joins the thread before
 * any buffer is unmapped. The callbacks run on that thread, so they must not stop the stream or
 * close the device, which would make the thread join itself.
 */
#include "CmioDevice.h"

#include "V4l2Io.h"

#include <linux/videodev2.h>

#include <cerrno>
#include <cstring>
#include <numeric>

namespace {

// A request only: the driver may grant another number, and the code goes by what was granted.
constexpr unsigned int kStreamBuffers = 4;
// The thread looks at the stop flag between waits, so an idle stream notices a stop within about
// this time.
constexpr int kWaitSliceMs = 100;

bool queryCapability(int fd, v4l2_capability& capability)
{
    std::memset(&capability, 0, sizeof(capability));
    return V4l2Io::ioctl(fd, VIDIOC_QUERYCAP, &capability) == 0;
}

// The general field describes the whole physical device, which may have several nodes. The
// per-node field is valid only when the flag says so.
uint32_t deviceCaps(const v4l2_capability& capability)
{
    return (capability.capabilities & V4L2_CAP_DEVICE_CAPS) ? capability.device_caps
                                                            : capability.capabilities;
}

std::string busInfo(const v4l2_capability& capability)
{
    const char* text = reinterpret_cast<const char*>(capability.bus_info);
    // The length is bounded by the array, in case the text fills it without a terminator.
    return std::string(text, strnlen(text, sizeof(capability.bus_info)));
}

// A frame interval of n/d seconds is a rate of d/n frames per second.
CmioDevice::Rate rateOf(const v4l2_fract& interval)
{
    // Reducing gives equal rates equal terms, which offersRate() relies on: an interval of 2/60
    // becomes 30/1. The divisor is zero only for 0/0, which is reported as rate 0/1.
    const unsigned int divisor = std::gcd(interval.numerator, interval.denominator);
    if (divisor == 0)
        return {0, 1};
    return {int(interval.denominator / divisor), int(interval.numerator / divisor)};
}

// Fills the mode's rates from the node's frame intervals of its format and size; false when the
// node lists more of them than a mode may have.
bool readRates(int fd, CmioDevice::Mode& mode)
{
    v4l2_frmivalenum interval = {};
    interval.pixel_format = mode.pixelFormat;
    interval.width = uint32_t(mode.width);
    interval.height = uint32_t(mode.height);
    for (; V4l2Io::ioctl(fd, VIDIOC_ENUM_FRAMEINTERVALS, &interval) == 0; ++interval.index) {
        // A stepwise or continuous node describes its whole range in one entry, so the loop ends
        // here. The shortest interval is the fastest rate.
        if (interval.type != V4L2_FRMIVAL_TYPE_DISCRETE) {
            mode.ranged = true;
            mode.fastest = rateOf(interval.stepwise.min);
            mode.slowest = rateOf(interval.stepwise.max);
            return true;
        }
        // Tested before adding, so a node with exactly the maximum number of rates is still
        // accepted.
        if (mode.rates.size() == CmioDevice::kMaxRatesPerMode)
            return false;
        mode.rates.push_back(rateOf(interval.discrete));
    }
    return true;
}

// a/b compared with c/d: negative, zero or positive.
int64_t compareRates(const CmioDevice::Rate& left, const CmioDevice::Rate& right)
{
    // Cross-multiplying avoids rounding, and 64 bits keep the products from overflowing. 30/1
    // against 30000/1001 gives 30030 - 30000 = 30, so the first is faster. Both denominators must
    // be positive.
    return int64_t(left.numerator) * right.denominator - int64_t(right.numerator) * left.denominator;
}

// Listed rates are compared term by term, so the rate must be in lowest terms: 60/2 does not match
// a listed 30/1. Ranges compare by value and include both ends.
bool offersRate(const CmioDevice::Mode& mode, const CmioDevice::Rate& rate)
{
    for (const CmioDevice::Rate& listed : mode.rates) {
        if (listed.numerator == rate.numerator && listed.denominator == rate.denominator)
            return true;
    }
    return mode.ranged && compareRates(rate, mode.slowest) >= 0 && compareRates(rate, mode.fastest) <= 0;
}

} // namespace

CmioDevice::~CmioDevice()
{
    close();
}

std::string CmioDevice::nodePath(unsigned int index)
{
    return "/dev/video" + std::to_string(index);
}

// Opens the node just for this query. The result is empty when the node cannot be opened or
// queried, or does not capture video.
std::string CmioDevice::readUniqueId(unsigned int index)
{
    const int fd = V4l2Io::open(nodePath(index).c_str());
    if (fd < 0)
        return {};
    v4l2_capability capability;
    std::string id;
    if (queryCapability(fd, capability) && (deviceCaps(capability) & V4L2_CAP_VIDEO_CAPTURE))
        id = busInfo(capability);
    V4l2Io::close(fd);
    return id;
}

bool CmioDevice::open(unsigned int index, const std::string& uniqueId)
{
    close();
    mFd = V4l2Io::open(nodePath(index).c_str());
    v4l2_capability capability;
    // A node number can pass to another device after replugging, so the bus information must still
    // match the id. On a mismatch the object is left closed.
    if (mFd >= 0 && queryCapability(mFd, capability) && busInfo(capability) == uniqueId)
        return true;
    close();
    return false;
}

bool CmioDevice::hasInputStream()
{
    v4l2_capability capability;
    if (mFd < 0 || !queryCapability(mFd, capability) || !(deviceCaps(capability) & V4L2_CAP_STREAMING))
        return false;
    v4l2_input input = {};
    input.index = 0;
    return V4l2Io::ioctl(mFd, VIDIOC_ENUMINPUT, &input) == 0;
}

// False means either no usable mode or a refused node. Only the second leaves a text in mRefusal.
bool CmioDevice::readModes()
{
    mModes.clear();
    mRefusal.clear();
    v4l2_fmtdesc format = {};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    for (; mFd >= 0 && V4l2Io::ioctl(mFd, VIDIOC_ENUM_FMT, &format) == 0; ++format.index) {
        // Bounds the outer loop even when the formats yield no modes, which the mode count below
        // would not notice.
        if (format.index == kMaxModes)
            return refuse("the node lists more than " + std::to_string(kMaxModes) + " formats");
        v4l2_frmsizeenum size = {};
        size.pixel_format = format.pixelformat;
        for (; V4l2Io::ioctl(mFd, VIDIOC_ENUM_FRAMESIZES, &size) == 0; ++size.index) {
            // Only discrete sizes become modes. A format with a size range adds none.
            if (size.type != V4L2_FRMSIZE_TYPE_DISCRETE)
                break;
            if (mModes.size() == kMaxModes)
                return refuse("the node lists more than " + std::to_string(kMaxModes) + " modes");
            const int width = int(size.discrete.width);
            const int height = int(size.discrete.height);
            Mode mode{format.pixelformat, width, height, {}};
            if (!readRates(mFd, mode))
                return refuse("the node lists more than " + std::to_string(kMaxRatesPerMode) + " rates for "
                              + std::to_string(width) + "x" + std::to_string(height));
            mModes.push_back(mode);
        }
    }
    return !mModes.empty();
}

// Drops the modes gathered so far, so that a refused node offers nothing, and returns false so
// that callers can return its result directly.
bool CmioDevice::refuse(const std::string& why)
{
    mModes.clear();
    mRefusal = why + ": it is refused";
    return false;
}

// The result points into mModes and is valid only until readModes() or close() clears the list.
const CmioDevice::Mode* CmioDevice::selectMode(uint32_t pixelFormat, int width, int height,
                                               int rateN, int rateD) const
{
    for (const Mode& mode : mModes) {
        if (mode.pixelFormat == pixelFormat && mode.width == width && mode.height == height
            && offersRate(mode, Rate{rateN, rateD}))
            return &mode;
    }
    return nullptr;
}

bool CmioDevice::setMode(const Mode& mode, int rateN, int rateD)
{
    v4l2_format format = {};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.pixelformat = mode.pixelFormat;
    format.fmt.pix.width = uint32_t(mode.width);
    format.fmt.pix.height = uint32_t(mode.height);
    format.fmt.pix.field = V4L2_FIELD_NONE;
    // A driver may adjust the format and still report success, so the values it wrote back are
    // compared with the request.
    if (V4l2Io::ioctl(mFd, VIDIOC_S_FMT, &format) < 0 || format.fmt.pix.pixelformat != mode.pixelFormat
        || int(format.fmt.pix.width) != mode.width || int(format.fmt.pix.height) != mode.height)
        return false;
    // The driver decides the line stride and image size, and padding can make them larger than the
    // width suggests.
    mBytesPerLine = format.fmt.pix.bytesperline;
    mFrameBytes = format.fmt.pix.sizeimage;
    v4l2_streamparm parameters = {};
    parameters.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // V4L2 takes the frame interval, the inverse of the rate: 30/1 frames per second is passed as
    // 1/30.
    parameters.parm.capture.timeperframe.numerator = uint32_t(rateD);
    parameters.parm.capture.timeperframe.denominator = uint32_t(rateN);
    return V4l2Io::ioctl(mFd, VIDIOC_S_PARM, &parameters) == 0;
}

// May fail halfway with some buffers already mapped. startStream() then calls releaseBuffers().
bool CmioDevice::requestBuffers()
{
    v4l2_requestbuffers request = {};
    request.count = kStreamBuffers;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    if (V4l2Io::ioctl(mFd, VIDIOC_REQBUFS, &request) < 0 || request.count == 0)
        return false;
    for (unsigned int i = 0; i < request.count; ++i) {
        v4l2_buffer buffer = {};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        buffer.index = i;
        if (V4l2Io::ioctl(mFd, VIDIOC_QUERYBUF, &buffer) < 0)
            return false;
        void* address = V4l2Io::map(mFd, buffer.length, off_t(buffer.m.offset));
        if (!address)
            return false;
        // Recorded before queueing, so that the mapping is released even if queueing fails.
        mBuffers.push_back({address, buffer.length});
        if (V4l2Io::ioctl(mFd, VIDIOC_QBUF, &buffer) < 0)
            return false;
    }
    return true;
}

// Unmaps first, because a driver may refuse to free buffers that are still mapped. The request
// with count zero then frees them.
void CmioDevice::releaseBuffers()
{
    for (const MappedBuffer& buffer : mBuffers)
        V4l2Io::unmap(buffer.address, buffer.length);
    mBuffers.clear();
    if (mFd < 0)
        return;
    v4l2_requestbuffers request = {};
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    V4l2Io::ioctl(mFd, VIDIOC_REQBUFS, &request);
}

bool CmioDevice::startStream(FrameHandler onFrame, LostHandler onLost)
{
    std::lock_guard<std::mutex> guard(mStreamLock);
    // A thread that ended after a lost device is still joinable, so stopStream() has to run before
    // a new start.
    if (mFd < 0 || mThread.joinable())
        return false;
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (!requestBuffers() || V4l2Io::ioctl(mFd, VIDIOC_STREAMON, &type) < 0) {
        releaseBuffers();
        return false;
    }
    // Cleared before the thread exists, or it could see the previous stop and end at once.
    mStop = false;
    mThread = std::thread(&CmioDevice::run, this, std::move(onFrame), std::move(onLost));
    return true;
}

void CmioDevice::stopStream()
{
    std::lock_guard<std::mutex> guard(mStreamLock);
    stopStreamLocked();
}

// The caller must hold mStreamLock. Does nothing when no thread was started or it is already
// joined.
void CmioDevice::stopStreamLocked()
{
    if (!mThread.joinable())
        return;
    mStop = true;
    // The thread may be reading a mapped buffer inside the frame callback, so it has to finish
    // before streaming ends and the buffers are unmapped.
    mThread.join();
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    V4l2Io::ioctl(mFd, VIDIOC_STREAMOFF, &type);
    releaseBuffers();
}

void CmioDevice::close()
{
    // The thread uses the descriptor, so it must be gone before that is closed.
    stopStream();
    if (mFd >= 0)
        V4l2Io::close(mFd);
    mFd = -1;
    mModes.clear();
}

bool CmioDevice::deliverOne(const FrameHandler& onFrame)
{
    v4l2_buffer buffer = {};
    buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buffer.memory = V4L2_MEMORY_MMAP;
    // EAGAIN means that no frame was ready after all and is not a loss. Other errors end the
    // stream.
    if (V4l2Io::ioctl(mFd, VIDIOC_DQBUF, &buffer) < 0)
        return errno == EAGAIN;
    // A frame flagged as damaged is not delivered, but its buffer is still queued again below, or
    // the driver would run out of buffers.
    if (buffer.index < mBuffers.size() && !(buffer.flags & V4L2_BUF_FLAG_ERROR)) {
        const MappedBuffer& mapped = mBuffers[buffer.index];
        // The size is capped at the mapping. The handler must copy what it wants to keep, because
        // the buffer goes back to the driver right afterwards.
        onFrame(static_cast<const uint8_t*>(mapped.address), std::min<size_t>(buffer.bytesused, mapped.length));
    }
    return V4l2Io::ioctl(mFd, VIDIOC_QBUF, &buffer) == 0;
}

void CmioDevice::run(FrameHandler onFrame, LostHandler onLost)
{
    while (!mStop) {
        const int ready = V4l2Io::waitReadable(mFd, kWaitSliceMs);
        if (ready == 0)
            continue;
        if (ready < 0 || !deliverOne(onFrame)) {
            // Called at most once per stream, when waiting or delivery fails. An ordinary stop
            // leaves the loop without it.
            onLost();
            return;
        }
    }
}
