#pragma once

#include "models/AVSource.h"

#include <QList>
#include <QString>

// The capture page's scenes in common_setting: one settings array of sources per scene name
// ("pip_source_<name>", format version 2); the version-1 array "pip_source" is still read.
class AVSourceController {
public:
    // An empty path means common_setting in the settings folder.
    explicit AVSourceController(const QString& path = QString());

    // av_source_version: 1 when absent, 0 when it is no number.
    int getAVSourcesVersion() const;
    QList<AVSource> loadAVSources(bool isMultipleMode, const QString& name) const;
    QList<AVSource> loadAVSourcesForVersion1(bool isMultipleMode) const;
    QList<AVSource> loadAVSourcesForVersion2(const QString& name) const;
    // Replaces the scene and switches the file to version 2; false only for an empty name.
    bool saveAVSourcesByName(const QString& name, QList<AVSource> sources);

private:
    QString mPath;
};
