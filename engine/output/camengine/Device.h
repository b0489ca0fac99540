#pragma once

#include <QString>

namespace ZuririVEV {

// A virtual device as the camera engine names it: a stable id and a display name.
class Device {
public:
    Device() = default;
    explicit Device(const QString& id) : mId(id) {}

    QString getId() const { return mId; }
    QString getName() const { return mName; }
    void setName(const QString& name) { mName = name; }

    // Devices are the same device when their ids match; the name is only shown.
    bool operator==(const Device& other) const { return mId == other.mId; }
    bool operator!=(const Device& other) const { return !(*this == other); }

private:
    QString mId;
    QString mName;
};

} // namespace ZuririVEV
