#pragma once

#include <QString>

// The resource folder of a framework: a folder named after it beside its shared library.
class KivoBundle {
public:
    explicit KivoBundle(const QString& folder) : mFolder(folder) {}

    // The bundle of the library that holds address (any function of that library).
    static KivoBundle forLibraryHolding(const void* address, const QString& frameworkName);

    QString folder() const { return mFolder; }
    // Path of name.type in the bundle; empty when there is no such file.
    QString pathForResource(const QString& name, const QString& type) const;
    // The bytes of name.type, unchanged; empty when the file is missing or unreadable.
    QByteArray contentsOfResource(const QString& name, const QString& type) const;

private:
    QString mFolder;
};
