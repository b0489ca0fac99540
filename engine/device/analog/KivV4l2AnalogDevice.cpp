#include "device/analog/KivV4l2AnalogDevice.h"

#include "device/KivDeviceIoctl.h"
#include "device/KivV4l2Node.h"
#include "device/KivV4l2NodeFacts.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

namespace {
// The WC07 grabber's USB ids.
constexpr int kWC07Vendor = 0x0D5B;
constexpr int kWC07Product = 0xD27E;

KivAnalogDevice::Finder& finder()
{
    static KivAnalogDevice::Finder custom;
    return custom;
}

std::unique_ptr<KivAnalogDevice> findSystemWC07()
{
    for (const KivV4l2NodeFacts& facts : KivV4l2NodeFacts::list()) {
        if (facts.usb && facts.vendorId == kWC07Vendor && facts.productId == kWC07Product)
            return KivV4l2AnalogDevice::open(KivV4l2Node::nodePath(facts.index));
    }
    return nullptr;
}
} // namespace

KivAnalogDevice::~KivAnalogDevice() = default;

std::unique_ptr<KivAnalogDevice> KivAnalogDevice::findWC07()
{
    return finder() ? finder()() : findSystemWC07();
}

void KivAnalogDevice::setFinder(Finder custom)
{
    finder() = std::move(custom);
}

std::unique_ptr<KivV4l2AnalogDevice> KivV4l2AnalogDevice::open(const QString& node)
{
    const int fd = ::open(node.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    return std::unique_ptr<KivV4l2AnalogDevice>(new KivV4l2AnalogDevice(fd));
}

KivV4l2AnalogDevice::~KivV4l2AnalogDevice()
{
    ::close(mFd);
}

bool KivV4l2AnalogDevice::queryControl(unsigned int id, KivControlRange& range)
{
    v4l2_queryctrl query{};
    query.id = id;
    if (kivDeviceIoctl(mFd, VIDIOC_QUERYCTRL, &query) < 0 || (query.flags & V4L2_CTRL_FLAG_DISABLED))
        return false;
    range = {query.minimum, query.maximum, query.step, query.default_value};
    return true;
}

bool KivV4l2AnalogDevice::getControl(unsigned int id, int& value)
{
    v4l2_control control{id, 0};
    if (kivDeviceIoctl(mFd, VIDIOC_G_CTRL, &control) < 0)
        return false;
    value = control.value;
    return true;
}

bool KivV4l2AnalogDevice::setControl(unsigned int id, int value)
{
    v4l2_control control{id, value};
    return kivDeviceIoctl(mFd, VIDIOC_S_CTRL, &control) == 0;
}

bool KivV4l2AnalogDevice::input(int index, QString& name, unsigned int& status)
{
    v4l2_input input{};
    input.index = static_cast<__u32>(index);
    if (kivDeviceIoctl(mFd, VIDIOC_ENUMINPUT, &input) < 0)
        return false;
    name = QString::fromUtf8(reinterpret_cast<const char*>(input.name), qstrnlen(reinterpret_cast<const char*>(input.name), sizeof(input.name)));
    status = input.status;
    return true;
}

bool KivV4l2AnalogDevice::currentInput(int& index)
{
    int current = 0;
    if (kivDeviceIoctl(mFd, VIDIOC_G_INPUT, &current) < 0)
        return false;
    index = current;
    return true;
}

bool KivV4l2AnalogDevice::selectInput(int index)
{
    int wanted = index;
    return kivDeviceIoctl(mFd, VIDIOC_S_INPUT, &wanted) == 0;
}
