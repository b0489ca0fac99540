#include "FakeAnalogDevice.h"

bool FakeAnalogDevice::queryControl(unsigned int id, KivControlRange& range)
{
    if (!mGrabber->controls.contains(id))
        return false;
    range = mGrabber->controls[id].range;
    return true;
}

bool FakeAnalogDevice::getControl(unsigned int id, int& value)
{
    if (!mGrabber->controls.contains(id))
        return false;
    value = mGrabber->controls[id].value;
    return true;
}

bool FakeAnalogDevice::setControl(unsigned int id, int value)
{
    if (!mGrabber->controls.contains(id))
        return false;
    mGrabber->writes.append({id, value});
    mGrabber->controls[id].value = value;
    return true;
}

bool FakeAnalogDevice::input(int index, QString& name, unsigned int& status)
{
    if (index < 0 || index >= mGrabber->inputs.size())
        return false;
    name = mGrabber->inputs[index].first;
    status = mGrabber->inputs[index].second;
    return true;
}

bool FakeAnalogDevice::currentInput(int& index)
{
    index = mGrabber->current;
    return true;
}

bool FakeAnalogDevice::selectInput(int index)
{
    mGrabber->current = index;
    return true;
}
