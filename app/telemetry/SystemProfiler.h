#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The machine's facts as "Key: value" lines, one data type after another, read from DMI, /proc,
// DRM and PCI, the screens, os-release, the kernel, USB and Bluetooth below a root folder.
class SystemProfiler {
public:
    // Tests give a fixture folder in place of "/".
    explicit SystemProfiler(QString root = QStringLiteral("/"));

    // The lines of the named types: "SPHardwareDataType", "SPDisplaysDataType",
    // "SPSoftwareDataType", "SPUSBDataType", "SPBluetoothDataType"; an unknown type prints nothing.
    QString report(const QStringList& dataTypes) const;

    // The lines of a report that hold a colon, in order.
    static QStringList factLines(const QString& report);
    // The value of the first fact line holding key: after its first colon, up to a second colon,
    // untrimmed. Nothing when no line holds the key.
    static std::optional<QString> factValue(const QStringList& lines, const QString& key);

private:
    QString hardware() const;
    QString displays() const;
    QString software() const;
    QString usb() const;
    QString bluetooth() const;
    QString read(const QString& relativePath) const;
    QString cpuInfo(const QString& field) const;
    QString pciName(const QString& deviceFolder) const;

    QString mRoot;
};
