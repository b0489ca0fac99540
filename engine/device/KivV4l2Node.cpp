/*
 * Asks a V4L2 driver what a node is, which modes it offers and whether its capture queue is taken.
 * Each query opens the node for itself and closes it on return, so no handle is kept between
 * calls. Caps are built by walking the pixel formats, then the sizes of each, then the frame
 * intervals of each size. The folder holding the nodes is the only state that changes, and it has
 * its own mutex.
 */
#include "device/KivV4l2Node.h"

#include "device/KivDeviceIoctl.h"

#include <QMutex>

#include <cerrno>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

QMutex sV4l2RootMutex;
QString sDeviceRoot = QStringLiteral("/dev");

struct PixelFormatName {
    unsigned int pixelFormat;
    const char* capsName;
    const char* format; // null for compressed formats
};

// A pixel format absent from this table is skipped when caps are built, so its modes are not
// offered. The names are literals, so pointers handed out by capsNameOf stay valid.
const PixelFormatName kPixelFormats[] = {
    {V4L2_PIX_FMT_YUYV, "video/x-raw", "YUY2"},     {V4L2_PIX_FMT_UYVY, "video/x-raw", "UYVY"},
    {V4L2_PIX_FMT_YUV420, "video/x-raw", "I420"},   {V4L2_PIX_FMT_YVU420, "video/x-raw", "YV12"},
    {V4L2_PIX_FMT_NV12, "video/x-raw", "NV12"},     {V4L2_PIX_FMT_NV21, "video/x-raw", "NV21"},
    {V4L2_PIX_FMT_P010, "video/x-raw", "P010_10LE"}, {V4L2_PIX_FMT_RGB24, "video/x-raw", "RGB"},
    {V4L2_PIX_FMT_BGR24, "video/x-raw", "BGR"},     {V4L2_PIX_FMT_MJPEG, "image/jpeg", nullptr},
    {V4L2_PIX_FMT_JPEG, "image/jpeg", nullptr},     {V4L2_PIX_FMT_H264, "video/x-h264", nullptr},
    {V4L2_PIX_FMT_HEVC, "video/x-h265", nullptr},   {V4L2_PIX_FMT_MPEG, "video/mpegts", nullptr},
};

// A file descriptor closed when it goes out of scope.
class Fd {
public:
    explicit Fd(const QString& path) : mFd(::open(path.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK)) {}
    ~Fd()
    {
        if (mFd >= 0)
            ::close(mFd);
    }
    // A copy would close the same descriptor twice.
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return mFd; }
    bool isOpen() const { return mFd >= 0; }

private:
    int mFd;
};

__u32 deviceCaps(const v4l2_capability& capability)
{
    // The capabilities field covers the whole physical device, while device_caps covers just the
    // opened node. Without this choice a camera's metadata node would pass for a capture node.
    return (capability.capabilities & V4L2_CAP_DEVICE_CAPS) ? capability.device_caps : capability.capabilities;
}

bool isCaptureDevice(const v4l2_capability& capability)
{
    return (deviceCaps(capability) & (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE)) != 0;
}

// Frame rates are the inverse of the frame intervals the driver lists.
void addFrameRates(int fd, unsigned int pixelFormat, unsigned int width, unsigned int height, GstStructure* s)
{
    v4l2_frmivalenum interval = {};
    interval.pixel_format = pixelFormat;
    interval.width = width;
    interval.height = height;
    // The first answer shows which kind of list the driver keeps. If it lists no intervals, the
    // structure is left without a framerate.
    if (kivDeviceIoctl(fd, VIDIOC_ENUM_FRAMEINTERVALS, &interval) < 0)
        return;
    if (interval.type != V4L2_FRMIVAL_TYPE_DISCRETE) {
        // The longest interval is the lowest rate, so max comes first: intervals from 1/30 to 1/5
        // second become the range 5/1 to 30/1.
        const v4l2_fract& slowest = interval.stepwise.max;
        const v4l2_fract& fastest = interval.stepwise.min;
        gst_structure_set(s, "framerate", GST_TYPE_FRACTION_RANGE, int(slowest.denominator),
                          int(slowest.numerator), int(fastest.denominator), int(fastest.numerator), nullptr);
        return;
    }
    GValue rates = G_VALUE_INIT;
    gst_value_list_init(&rates, 4);
    // Enumeration restarts at index 0, since the first entry has only been checked for its type.
    // It ends when the driver refuses an index.
    for (interval.index = 0; kivDeviceIoctl(fd, VIDIOC_ENUM_FRAMEINTERVALS, &interval) == 0; ++interval.index) {
        GValue rate = G_VALUE_INIT;
        g_value_init(&rate, GST_TYPE_FRACTION);
        gst_value_set_fraction(&rate, int(interval.discrete.denominator), int(interval.discrete.numerator));
        // The list takes over the value, and the structure later takes over the list, so neither
        // is unset here.
        gst_value_list_append_and_take_value(&rates, &rate);
    }
    gst_structure_take_value(s, "framerate", &rates);
}

GstStructure* modeStructure(const char* name, const char* format, unsigned int width, unsigned int height)
{
    GstStructure* s = gst_structure_new_empty(name);
    if (format)
        gst_structure_set(s, "format", G_TYPE_STRING, format, nullptr);
    gst_structure_set(s, "width", G_TYPE_INT, int(width), "height", G_TYPE_INT, int(height), nullptr);
    return s;
}

void addModes(int fd, unsigned int pixelFormat, GstCaps* caps)
{
    const char* name = nullptr;
    const char* format = nullptr;
    if (!KivV4l2Node::capsNameOf(pixelFormat, name, format))
        return;
    v4l2_frmsizeenum size = {};
    size.pixel_format = pixelFormat;
    for (size.index = 0; kivDeviceIoctl(fd, VIDIOC_ENUM_FRAMESIZES, &size) == 0; ++size.index) {
        if (size.type != V4L2_FRMSIZE_TYPE_DISCRETE) {
            // A stepwise size range is offered at its largest size.
            GstStructure* s = modeStructure(name, format, size.stepwise.max_width, size.stepwise.max_height);
            addFrameRates(fd, pixelFormat, size.stepwise.max_width, size.stepwise.max_height, s);
            gst_caps_append_structure(caps, s);
            // A stepwise or continuous range is the driver's single entry for the format, so there
            // is nothing further to enumerate.
            return;
        }
        GstStructure* s = modeStructure(name, format, size.discrete.width, size.discrete.height);
        addFrameRates(fd, pixelFormat, size.discrete.width, size.discrete.height, s);
        gst_caps_append_structure(caps, s);
    }
}

} // namespace

QString KivV4l2Node::nodePath(int index)
{
    QMutexLocker locker(&sV4l2RootMutex);
    return QStringLiteral("%1/video%2").arg(sDeviceRoot).arg(index);
}

void KivV4l2Node::setDeviceRoot(const QString& root)
{
    QMutexLocker locker(&sV4l2RootMutex);
    sDeviceRoot = root;
}

bool KivV4l2Node::capsNameOf(unsigned int pixelFormat, const char*& name, const char*& format)
{
    for (const PixelFormatName& entry : kPixelFormats) {
        if (entry.pixelFormat == pixelFormat) {
            name = entry.capsName;
            format = entry.format;
            return true;
        }
    }
    return false;
}

bool KivV4l2Node::queryCapture(const QString& node, bool& capture, QString& card)
{
    const Fd fd(node);
    if (!fd.isOpen())
        return false;
    v4l2_capability capability = {};
    if (kivDeviceIoctl(fd.get(), VIDIOC_QUERYCAP, &capability) < 0)
        return false;
    // A node that answers but cannot capture still returns true, with capture false; callers have
    // to check both. On failure neither output is touched.
    capture = isCaptureDevice(capability);
    card = QString::fromUtf8(reinterpret_cast<const char*>(capability.card));
    return true;
}

GstCaps* KivV4l2Node::captureCaps(const QString& node)
{
    const Fd fd(node);
    if (!fd.isOpen())
        return nullptr;
    // Empty caps mean that the node opened but offered no mode from the table, unlike the null
    // returned above. The caller owns the result.
    GstCaps* caps = gst_caps_new_empty();
    v4l2_fmtdesc format = {};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    for (format.index = 0; kivDeviceIoctl(fd.get(), VIDIOC_ENUM_FMT, &format) == 0; ++format.index)
        addModes(fd.get(), format.pixelformat, caps);
    return caps;
}

bool KivV4l2Node::isIdle(const QString& node, bool& idle)
{
    const Fd fd(node);
    if (!fd.isOpen()) {
        // A driver that admits one handle at a time refuses the open itself with EBUSY, which
        // already answers the question. After any other error the state is unknown, and idle is
        // left untouched.
        if (errno != EBUSY)
            return false;
        idle = false;
        return true;
    }
    v4l2_capability capability = {};
    if (kivDeviceIoctl(fd.get(), VIDIOC_QUERYCAP, &capability) < 0 || !isCaptureDevice(capability))
        return false;
    // Asking for no buffers changes nothing, but is refused while another handle owns the queue.
    v4l2_requestbuffers request = {};
    request.count = 0;
    // The type has to match the node's kind. With the wrong one the driver would refuse for a
    // reason other than EBUSY, and a busy node would be taken for idle.
    request.type = (deviceCaps(capability) & V4L2_CAP_VIDEO_CAPTURE) ? V4L2_BUF_TYPE_VIDEO_CAPTURE
                                                                     : V4L2_BUF_TYPE_VIDEO_CAPTURE_MPLANE;
    request.memory = V4L2_MEMORY_MMAP;
    // Only EBUSY means taken; a refusal for another reason, such as no support for mapped buffers,
    // counts as idle. errno is read directly after the call, before anything can overwrite it.
    idle = !(kivDeviceIoctl(fd.get(), VIDIOC_REQBUFS, &request) < 0 && errno == EBUSY);
    return true;
}
