/*
 * Reads device properties through value(), which yields null both for a missing key and for a
 * missing structure, so each getter treats the two alike. text() turns any type into a string,
 * unsignedNumber() takes integers and integer texts, and boolean() tries a real flag, then a
 * number, then words.
 */
#include "device/KivDeviceProperties.h"

const GValue* KivDeviceProperties::value(const char* key) const
{
    return mStructure ? gst_structure_get_value(mStructure, key) : nullptr;
}

bool KivDeviceProperties::has(const char* key) const
{
    return value(key) != nullptr;
}

QString KivDeviceProperties::text(const char* key) const
{
    const GValue* v = value(key);
    if (!v)
        return {};
    if (G_VALUE_HOLDS_STRING(v))
        return QString::fromUtf8(g_value_get_string(v));
    // The serialised text belongs to the caller; g_autofree frees it after the QString has copied
    // it.
    g_autofree gchar* serialised = gst_value_serialize(v);
    return QString::fromUtf8(serialised);
}

bool KivDeviceProperties::boolean(const char* key, bool& result) const
{
    const GValue* v = value(key);
    if (!v)
        return false;
    if (G_VALUE_HOLDS_BOOLEAN(v)) {
        result = g_value_get_boolean(v);
        return true;
    }
    // Numbers go before words: an integer 2 or the text "1" gives true, the text "0" gives false.
    quint64 number = 0;
    if (unsignedNumber(key, number)) {
        result = number != 0;
        return true;
    }
    const QString t = text(key).trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("yes")) {
        result = true;
        return true;
    }
    if (t == QLatin1String("false") || t == QLatin1String("no")) {
        result = false;
        return true;
    }
    // Unrecognised: result keeps the caller's value.
    return false;
}

bool KivDeviceProperties::unsignedNumber(const char* key, quint64& result) const
{
    const GValue* v = value(key);
    if (!v)
        return false;
    GValue converted = G_VALUE_INIT;
    g_value_init(&converted, G_TYPE_UINT64);
    const bool numeric = G_VALUE_HOLDS_INT(v) || G_VALUE_HOLDS_UINT(v) || G_VALUE_HOLDS_INT64(v)
        || G_VALUE_HOLDS_UINT64(v) || G_VALUE_HOLDS_LONG(v) || G_VALUE_HOLDS_ULONG(v);
    if (numeric && g_value_transform(v, &converted)) {
        result = g_value_get_uint64(&converted);
        g_value_unset(&converted);
        return true;
    }
    g_value_unset(&converted);
    if (!G_VALUE_HOLDS_STRING(v))
        return false;
    bool ok = false;
    // Base 0 follows the prefix: "0x1f" gives 31, "010" gives 8, "10" gives 10.
    const quint64 parsed = text(key).trimmed().toULongLong(&ok, 0);
    if (ok)
        result = parsed;
    return ok;
}
