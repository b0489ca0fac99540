/*
 * Stores an element's names, typed properties and signal records as plain values for a builder to
 * read back.
 */
#include "core/helpers/ElementDescriptor.h"

ElementDescriptor::ElementDescriptor(const QString& pluginName)
    : mPluginName(pluginName)
{
}

ElementDescriptor::ElementDescriptor(const QString& pluginName, const QString& displayName)
    : mPluginName(pluginName)
    , mDisplayName(displayName)
{
}

void ElementDescriptor::setPluginName(const QString& pluginName)
{
    // Also wipes the display name, element pointer, properties and signals, so call this before
    // the other setters.
    clear();
    mPluginName = pluginName;
}

void ElementDescriptor::addProperty(const QString& name, const char* value)
{
    // Adding a name again replaces its text, but an entry of the same name in another type's map
    // stays.
    mStringProperties.insert(name, QString::fromUtf8(value ? value : ""));
}

void ElementDescriptor::conncetSignal(const QString& signalName, void (*callback)(), void* userData)
{
    mSignals.insert(signalName, SignalCallback{callback, userData, 0});
}

unsigned long ElementDescriptor::getSignalId(const QString& signalName) const
{
    // An unknown signal yields a default record, hence id 0, the same as one not yet connected.
    return mSignals.value(signalName).handlerId;
}

void ElementDescriptor::setSignalId(const QString& signalName, unsigned long handlerId)
{
    // An id for a signal that was never recorded is dropped, not added.
    auto it = mSignals.find(signalName);
    if (it != mSignals.end())
        it->handlerId = handlerId;
}

void ElementDescriptor::clear()
{
    mPluginName.clear();
    mDisplayName.clear();
    mElement = nullptr;
    mStringProperties.clear();
    mIntProperties.clear();
    mUintProperties.clear();
    mQint64Properties.clear();
    mQuint64Properties.clear();
    mBoolProperties.clear();
    mPointerProperties.clear();
    mDoubleProperties.clear();
    mSignals.clear();
}
