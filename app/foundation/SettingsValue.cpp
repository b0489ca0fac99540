#include "foundation/SettingsValue.h"

#include <QMetaType>

namespace {

// A value read back from a file is its text: a number or a flag is held when its text is.
bool heldAsText(const QVariant& held, const QVariant& value)
{
    if (held.metaType().id() != QMetaType::QString)
        return false;
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return held.toString() == value.toString();
    default:
        return false;
    }
}

bool holds(const QSettings& settings, const QString& key, const QVariant& value)
{
    if (!settings.contains(key))
        return false;
    const QVariant held = settings.value(key);
    if (held.metaType() == value.metaType())
        return held == value;
    return heldAsText(held, value);
}

} // namespace

bool setChangedValue(QSettings& settings, const QString& key, const QVariant& value)
{
    if (holds(settings, key, value))
        return false;
    settings.setValue(key, value);
    return true;
}
