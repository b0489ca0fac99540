#pragma once

#include <QString>

// The resource folder of a framework: a folder named after it beside its shared library.
class KivoBundle {
public:
    explicit KivoBundle(const QString& folder) : mFolder(folder) {}

    // The bundle of the library that holds address (any function of that library).
    static KivoBundle forLibraryHolding(const void* address, const QString& frameworkName);
    // folder when it is given (a test's or a deployer's), else the library's own bundle.
    static KivoBundle inFolderOr(const QString& folder, const void* address, const QString& frameworkName);

    QString folder() const { return mFolder; }
    // Path of name.type in the bundle; empty when there is no such file.
    QString pathForResource(const QString& name, const QString& type) const;
    // The bytes of name.type, unchanged; empty when the file is missing or unreadable.
    QByteArray contentsOfResource(const QString& name, const QString& type) const;
    // A text member of the JSON object in name.json; empty when the file or the member is missing.
    QString textInJsonResource(const QString& name, const QString& key) const;

private:
    QString mFolder;
};
