#pragma once

#include <QString>

#include <gst/gst.h>

// Read access to the property structure of a GStreamer device, whatever type a provider gave
// each key: texts as written, numbers and flags from any integer, boolean or numeric text.
class KivDeviceProperties {
public:
    explicit KivDeviceProperties(const GstStructure* structure) : mStructure(structure) {}

    bool isValid() const { return mStructure != nullptr; }
    const GstStructure* structure() const { return mStructure; }
    bool has(const char* key) const;
    // A string as it is; any other value in its serialised form. Empty when absent.
    QString text(const char* key) const;
    bool boolean(const char* key, bool& value) const;
    bool unsignedNumber(const char* key, quint64& value) const;

private:
    const GValue* value(const char* key) const;

    const GstStructure* mStructure;
};
