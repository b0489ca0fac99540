#include "device/analog/KivInputSourceSelector.h"

namespace {
const QString kComposite = QStringLiteral("Composite");
const QString kSVideo = QStringLiteral("S-Video");
} // namespace

std::unique_ptr<KivAnalogDevice> KivInputSourceSelector::findWC07()
{
    return KivAnalogDevice::findWC07();
}

int KivInputSourceSelector::findInputSource(KivAnalogDevice& device, const QString& name)
{
    QString inputName;
    unsigned int status = 0;
    for (int index = 0; device.input(index, inputName, status); ++index) {
        if (inputName == name)
            return index;
    }
    return -1;
}

bool KivInputSourceSelector::setInputSource(KivAnalogDevice& device, int index)
{
    return device.selectInput(index);
}

bool KivInputSourceSelector::getInputSource(KivAnalogDevice& device, int& index)
{
    return device.currentInput(index);
}

QString KivInputSourceSelector::getInputSourceNSString(const INPUT_SOURCE& source)
{
    switch (source) {
    case INPUT_SOURCE_COMPOSITE: return kComposite;
    case INPUT_SOURCE_SVIDEO: return kSVideo;
    default: return {};
    }
}

KivInputSourceSelector::INPUT_SOURCE KivInputSourceSelector::getInputSourceType(const QString& name)
{
    if (name == kComposite)
        return INPUT_SOURCE_COMPOSITE;
    if (name == kSVideo)
        return INPUT_SOURCE_SVIDEO;
    return INPUT_SOURCE_NONE;
}

bool KivInputSourceSelector::setWC07InputSource(const INPUT_SOURCE& source)
{
    std::unique_ptr<KivAnalogDevice> device = findWC07();
    const QString name = getInputSourceNSString(source);
    if (!device || name.isEmpty())
        return false;
    const int index = findInputSource(*device, name);
    return index >= 0 && setInputSource(*device, index);
}

bool KivInputSourceSelector::getWC07InputSource(INPUT_SOURCE& source)
{
    std::unique_ptr<KivAnalogDevice> device = findWC07();
    int index = 0;
    QString name;
    unsigned int status = 0;
    if (!device || !getInputSource(*device, index) || !device->input(index, name, status))
        return false;
    source = getInputSourceType(name);
    return true;
}
