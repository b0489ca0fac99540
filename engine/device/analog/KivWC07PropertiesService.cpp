#include "device/analog/KivWC07PropertiesService.h"

#include <linux/videodev2.h>

#include <algorithm>
#include <cmath>

namespace {
enum class Scale { Linear, Switch, Attenuation };

// One property: the selector that writes it, the one that reads it, the V4L2 control behind it
// and the span of the service's values (0 to span; the attenuation 0 loudest to 127 mute-most).
struct Property {
    unsigned int writeSelector;
    unsigned int readSelector;
    unsigned int control;
    int span;
    Scale scale;
};

const Property kProperties[] = {
    {0, 7, V4L2_CID_BRIGHTNESS, 10000, Scale::Linear},
    {1, 8, V4L2_CID_CONTRAST, 10000, Scale::Linear},
    {2, 9, V4L2_CID_HUE, 10000, Scale::Linear},
    {3, 10, V4L2_CID_SATURATION, 10000, Scale::Linear},
    {4, 11, V4L2_CID_SHARPNESS, 100, Scale::Linear},
    {5, 12, V4L2_CID_AUDIO_MUTE, 1, Scale::Switch},
    {6, 13, V4L2_CID_AUDIO_VOLUME, 127, Scale::Attenuation},
};
constexpr unsigned int kMacrovisionSelector = 14;

const Property* byWriteSelector(unsigned int selector)
{
    for (const Property& p : kProperties) {
        if (p.writeSelector == selector)
            return &p;
    }
    return nullptr;
}

const Property* byReadSelector(unsigned int selector)
{
    for (const Property& p : kProperties) {
        if (p.readSelector == selector)
            return &p;
    }
    return nullptr;
}

// The service's value of a control value within the control's range.
long long toService(const Property& p, int value, const KivControlRange& range)
{
    if (p.scale == Scale::Switch)
        return value ? 1 : 0;
    const double width = range.maximum - range.minimum;
    const double fraction = width > 0 ? (value - range.minimum) / width : 0.0;
    const double scaled = (p.scale == Scale::Attenuation ? 1.0 - fraction : fraction) * p.span;
    return std::llround(scaled);
}

int toControl(const Property& p, long long value, const KivControlRange& range)
{
    if (p.scale == Scale::Switch)
        return value ? 1 : 0;
    const double clamped = std::clamp<double>(static_cast<double>(value), 0, p.span);
    const double fraction = clamped / p.span;
    const double width = range.maximum - range.minimum;
    const double position = p.scale == Scale::Attenuation ? 1.0 - fraction : fraction;
    return range.minimum + static_cast<int>(std::lround(position * width));
}
} // namespace

std::unique_ptr<KivIoConnection> KivWC07PropertiesService::open()
{
    std::unique_ptr<KivAnalogDevice> device = KivAnalogDevice::findWC07();
    if (!device)
        return nullptr;
    return std::make_unique<KivWC07PropertiesService>(std::move(device));
}

KivWC07PropertiesService::KivWC07PropertiesService(std::unique_ptr<KivAnalogDevice> device)
    : mDevice(std::move(device))
{
}

bool KivWC07PropertiesService::getValue(unsigned int selector, unsigned long long& value)
{
    if (selector == kMacrovisionSelector)
        return readMacrovision(value);
    const Property* p = byReadSelector(selector);
    KivControlRange range;
    int current = 0;
    if (!p || !mDevice->queryControl(p->control, range) || !mDevice->getControl(p->control, current))
        return false;
    value = static_cast<unsigned long long>(toService(*p, current, range));
    return true;
}

bool KivWC07PropertiesService::setValue(unsigned int selector, unsigned long long value)
{
    const Property* p = byWriteSelector(selector);
    KivControlRange range;
    if (!p || !mDevice->queryControl(p->control, range))
        return false;
    // The service takes 32-bit numbers; the volume's comes signed.
    const long long number = static_cast<int32_t>(static_cast<uint32_t>(value));
    return mDevice->setControl(p->control, toControl(*p, number, range));
}

bool KivWC07PropertiesService::readMacrovision(unsigned long long& value)
{
    int index = 0;
    QString name;
    unsigned int status = 0;
    if (!mDevice->currentInput(index) || !mDevice->input(index, name, status))
        return false;
    value = (status & V4L2_IN_ST_MACROVISION) ? 1 : 0;
    return true;
}
