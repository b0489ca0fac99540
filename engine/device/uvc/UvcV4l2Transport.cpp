/*
 * Answers UVC requests through the video node that uvcvideo made. The driver passes raw requests
 * to extension units only, so those for input terminals and processing units are translated into
 * V4L2 controls and their replies rebuilt as the little-endian bytes of a UVC reply. transfer()
 * picks the path from the entity ids in the descriptors, transferStandard() splits or joins the
 * bytes, and readValue() and writeValue() make the V4L2 calls.
 */
#include "device/uvc/UvcV4l2Transport.h"

#include "core/logging/KivGstLog.h"
#include "device/KivDeviceIoctl.h"

#include <fcntl.h>
#include <linux/uvcvideo.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#define KIV_LOG_MODULE "UvcV4l2"

// How a control's UVC value relates to V4L2: unchanged, a mode bit against a menu index, or two
// 4-byte values in one 8-byte payload.
enum class UvcValueMapping { Plain, ExposureMode, PanTilt };

// A camera-terminal or processing-unit control and the V4L2 control that uvcvideo makes of it.
struct UvcStandardControl {
    // Needed beside the selector, as the numbers repeat: 0x02 is brightness on a processing unit
    // and the exposure mode on a camera terminal.
    bool terminal;
    int selector;
    uint32_t cid;
    // Bytes of the UVC payload, also the answer to GET_LEN.
    int size;
    UvcValueMapping mapping;
};

namespace {
const UvcStandardControl kStandardControls[] = {
    {false, 0x01, V4L2_CID_BACKLIGHT_COMPENSATION, 2, UvcValueMapping::Plain},
    {false, 0x02, V4L2_CID_BRIGHTNESS, 2, UvcValueMapping::Plain},
    {false, 0x03, V4L2_CID_CONTRAST, 2, UvcValueMapping::Plain},
    {false, 0x04, V4L2_CID_GAIN, 2, UvcValueMapping::Plain},
    {false, 0x05, V4L2_CID_POWER_LINE_FREQUENCY, 1, UvcValueMapping::Plain},
    {false, 0x06, V4L2_CID_HUE, 2, UvcValueMapping::Plain},
    {false, 0x07, V4L2_CID_SATURATION, 2, UvcValueMapping::Plain},
    {false, 0x08, V4L2_CID_SHARPNESS, 2, UvcValueMapping::Plain},
    {false, 0x09, V4L2_CID_GAMMA, 2, UvcValueMapping::Plain},
    {false, 0x0A, V4L2_CID_WHITE_BALANCE_TEMPERATURE, 2, UvcValueMapping::Plain},
    {false, 0x0B, V4L2_CID_AUTO_WHITE_BALANCE, 1, UvcValueMapping::Plain},
    {false, 0x10, V4L2_CID_HUE_AUTO, 1, UvcValueMapping::Plain},
    {true, 0x02, V4L2_CID_EXPOSURE_AUTO, 1, UvcValueMapping::ExposureMode},
    {true, 0x03, V4L2_CID_EXPOSURE_AUTO_PRIORITY, 1, UvcValueMapping::Plain},
    {true, 0x04, V4L2_CID_EXPOSURE_ABSOLUTE, 4, UvcValueMapping::Plain},
    {true, 0x06, V4L2_CID_FOCUS_ABSOLUTE, 2, UvcValueMapping::Plain},
    {true, 0x08, V4L2_CID_FOCUS_AUTO, 1, UvcValueMapping::Plain},
    {true, 0x0B, V4L2_CID_ZOOM_ABSOLUTE, 2, UvcValueMapping::Plain},
    {true, 0x0D, V4L2_CID_PAN_ABSOLUTE, 8, UvcValueMapping::PanTilt},
};
// Kept out of the table, where selector 0x0D must find the pan row; transferStandard() adds this
// one as the second half.
const UvcStandardControl kTiltControl = {true, 0x0D, V4L2_CID_TILT_ABSOLUTE, 4, UvcValueMapping::Plain};

// uvcvideo's menu of exposure modes against the UVC mode bits, in menu order.
constexpr int kExposureModeBits[] = {0x02, 0x01, 0x04, 0x08};

// Menu index 3 gives 0x08; an index outside the menu gives 0, which is no mode.
long long toUvcExposureMode(long long menuIndex)
{
    return menuIndex >= 0 && menuIndex < 4 ? kExposureModeBits[menuIndex] : 0;
}

// Only a single mode bit matches: 0x04 gives 2, while a combination such as 0x03 gives -1.
long long toV4l2ExposureMode(long long bits)
{
    for (int i = 0; i < 4; ++i) {
        if (kExposureModeBits[i] == bits)
            return i;
    }
    return -1;
}

const UvcStandardControl* findStandard(bool terminal, int selector)
{
    for (const UvcStandardControl& c : kStandardControls) {
        if (c.terminal == terminal && c.selector == selector)
            return &c;
    }
    return nullptr;
}

// Bytes above length are cut off: -2 in two bytes becomes FE FF.
void putLittleEndian(unsigned char* data, int length, long long value)
{
    for (int i = 0; i < length; ++i)
        data[i] = static_cast<unsigned char>((static_cast<unsigned long long>(value) >> (8 * i)) & 0xFF);
}

long long getLittleEndian(const unsigned char* data, int length, bool isSigned)
{
    unsigned long long value = 0;
    for (int i = 0; i < length; ++i)
        value |= static_cast<unsigned long long>(data[i]) << (8 * i);
    // Fills the upper bytes of a negative value: F6 FF reads as -10 when signed and as 65526 when
    // not. Eight bytes need no filling, and a shift by 64 would be undefined.
    if (isSigned && length < 8 && length > 0 && (data[length - 1] & 0x80))
        value |= ~0ULL << (8 * length);
    return static_cast<long long>(value);
}

} // namespace

std::unique_ptr<UvcV4l2Transport> UvcV4l2Transport::open(const QString& node, const QByteArray& videoControl)
{
    const int fd = ::open(node.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to open %s: %s", node.toLocal8Bit().constData(), strerror(errno));
        return nullptr;
    }
    return std::unique_ptr<UvcV4l2Transport>(new UvcV4l2Transport(fd, videoControl));
}

// Takes over fd, which the destructor closes. The units are parsed once here because transfer()
// looks them up for each request.
UvcV4l2Transport::UvcV4l2Transport(int fd, const QByteArray& videoControl)
    : mFd(fd), mVideoControl(videoControl), mUnits(UvcDescriptors::parse(videoControl))
{
}

UvcV4l2Transport::~UvcV4l2Transport()
{
    ::close(mFd);
}

int UvcV4l2Transport::transfer(UvcRequest& request)
{
    const int entity = request.entityId();
    const bool terminal = mUnits.inputTerminalIds.contains(entity);
    // With no descriptors both lists are empty and each request goes the extension way.
    if (!terminal && !mUnits.processingUnitIds.contains(entity))
        return transferExtension(request);
    const UvcStandardControl* control = findStandard(terminal, request.selector());
    if (!control) {
        KIVLOG(LOG_LEVEL_WARNING, "no V4L2 control for entity %d selector %d", entity, request.selector());
        return -1;
    }
    return transferStandard(*control, request);
}

int UvcV4l2Transport::transferExtension(UvcRequest& request)
{
    uvc_xu_control_query query{};
    query.unit = static_cast<__u8>(request.entityId());
    query.selector = static_cast<__u8>(request.selector());
    query.query = request.request;
    query.size = request.length;
    query.data = request.data;
    if (kivDeviceIoctl(mFd, UVCIOC_CTRL_QUERY, &query) < 0)
        return -1;
    // The ioctl reports success, not a byte count, so the full length stands for the bytes moved;
    // send() would take 0 as a failure for a request with data.
    return request.length;
}

int UvcV4l2Transport::transferStandard(const UvcStandardControl& control, UvcRequest& request)
{
    // A caller may pass fewer bytes than the control has; the rest is cut from a reply and taken
    // as 0 in a write.
    const int length = qMin<int>(request.length, control.size);
    unsigned char full[8] = {};
    // Answered from the table without asking the device: two bytes, so a size of 8 gives 08 00.
    if (request.request == UVC_REQUEST_GET_LEN) {
        putLittleEndian(full, 2, control.size);
        memcpy(request.data, full, qMin<int>(request.length, 2));
        return qMin<int>(request.length, 2);
    }
    // Pan and tilt travel together in one 8-byte control, as two V4L2 controls.
    const bool panTilt = control.mapping == UvcValueMapping::PanTilt;
    const int partSize = panTilt ? 4 : control.size;
    // Bytes 0 to 3 are pan and 4 to 7 tilt. A null second part ends the loops below after one
    // round.
    const UvcStandardControl* parts[2] = {&control, panTilt ? &kTiltControl : nullptr};
    if (request.request == UVC_REQUEST_SET_CUR) {
        memcpy(full, request.data, length);
        for (int i = 0; i < 2 && parts[i]; ++i) {
            if (!writeValue(*parts[i], full + i * partSize))
                return -1;
        }
        return length;
    }
    for (int i = 0; i < 2 && parts[i]; ++i) {
        long long value = 0;
        if (!readValue(*parts[i], request.request, value))
            return -1;
        putLittleEndian(full + i * partSize, partSize, value);
    }
    // Copied only once each part has been read, so a failed read leaves the caller's buffer as it
    // was.
    memcpy(request.data, full, length);
    return length;
}

bool UvcV4l2Transport::readValue(const UvcStandardControl& control, int request, long long& value)
{
    const bool exposureMode = control.mapping == UvcValueMapping::ExposureMode;
    if (request == UVC_REQUEST_GET_CUR) {
        v4l2_control current{control.cid, 0};
        if (kivDeviceIoctl(mFd, VIDIOC_G_CTRL, &current) < 0)
            return false;
        value = exposureMode ? toUvcExposureMode(current.value) : current.value;
        return true;
    }
    v4l2_queryctrl query{};
    query.id = control.cid;
    // A disabled control is known to the driver but cannot be used, so it counts as absent.
    if (kivDeviceIoctl(mFd, VIDIOC_QUERYCTRL, &query) < 0 || (query.flags & V4L2_CTRL_FLAG_DISABLED))
        return false;
    switch (request) {
    // For the exposure mode these are mode bits, not the ends of a numeric range: a menu from 0 to
    // 3 gives a minimum of 0x02 and a maximum of 0x08, although index 1 gives 0x01.
    case UVC_REQUEST_GET_MIN: value = exposureMode ? toUvcExposureMode(query.minimum) : query.minimum; return true;
    case UVC_REQUEST_GET_MAX: value = exposureMode ? toUvcExposureMode(query.maximum) : query.maximum; return true;
    case UVC_REQUEST_GET_DEF: value = exposureMode ? toUvcExposureMode(query.default_value) : query.default_value; return true;
    // Bits 0 and 1 say that the control can be read and written.
    case UVC_REQUEST_GET_INFO: value = 0x03; return true;
    case UVC_REQUEST_GET_RES:
        if (!exposureMode) {
            value = query.step;
            return true;
        }
        // The resolution of the exposure mode is the set of modes the camera offers.
        value = 0;
        // The driver refuses menu items that the camera lacks. If only 1 and 3 are offered, the
        // result is 0x01 | 0x08 = 0x09. The limit of 4 keeps i from running past
        // kExposureModeBits.
        for (int i = query.minimum; i <= query.maximum && i < 4; ++i) {
            v4l2_querymenu item{};
            item.id = control.cid;
            item.index = static_cast<__u32>(i);
            if (kivDeviceIoctl(mFd, VIDIOC_QUERYMENU, &item) == 0)
                value |= kExposureModeBits[i];
        }
        return true;
    default:
        return false;
    }
}

bool UvcV4l2Transport::writeValue(const UvcStandardControl& control, const unsigned char* bytes)
{
    v4l2_queryctrl query{};
    query.id = control.cid;
    if (kivDeviceIoctl(mFd, VIDIOC_QUERYCTRL, &query) < 0)
        return false;
    // The control's V4L2 range tells whether its UVC bytes are signed.
    const int size = control.mapping == UvcValueMapping::PanTilt ? 4 : control.size;
    long long value = getLittleEndian(bytes, size, query.minimum < 0);
    if (control.mapping == UvcValueMapping::ExposureMode)
        value = toV4l2ExposureMode(value);
    // A plain control may rightly be negative, so a value below 0 means an unknown mode only under
    // this mapping.
    if (value < 0 && control.mapping == UvcValueMapping::ExposureMode)
        return false;
    v4l2_control target{control.cid, static_cast<__s32>(value)};
    return kivDeviceIoctl(mFd, VIDIOC_S_CTRL, &target) == 0;
}
