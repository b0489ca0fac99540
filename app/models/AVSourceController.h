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
    // A stored scene of more sources than the store takes: it is not loaded, and it stays on disk.
    bool isStoredSceneTooLarge(bool isMultipleMode, const QString& name) const;
    // Replaces the scene and switches the file to version 2, carrying a version-1 canvas over to
    // "multiple_default" first; false for an empty name or a file that could not be written.
    bool saveAVSourcesByName(const QString& name, QList<AVSource> sources);

    // Audio devices have no place on the canvas: the bounds skip them, the renumbering does not.
    int getMinZOrderOfSourceList(const QList<AVSource>& sources) const;
    int getMaxZOrderOfSourceList(const QList<AVSource>& sources) const;
    void resetZOrderOfSourceListByMin(QList<AVSource>& sources) const;

    // First match from the front; device ids compare case-sensitively; -1 when none.
    static int findSourceIdByDeviceID(const QList<AVSource>& sources, const QString& deviceId, bool isVideo);
    static QList<AVSource> findSourceByMasterDeviceID(const QList<AVSource>& sources, const QString& masterDeviceId);
    static int findIndexByDeviceID(const QList<AVSource>& sources, const QString& deviceId, bool isVideo);
    // By srcId. An id of -1 (a source not in the engine yet) finds only a source that has no id
    // either and was created at the given time; it never finds one without a creation time.
    static int findIndexbySrcId(const QList<AVSource>& sources, int srcId, qint64 createdTime);
    // The film of the engine source is ready to play; false when no film has that source.
    static bool markFilmReady(QList<AVSource>& sources, int srcId);
    static bool hasInternalAudioSource(const QList<AVSource>& sources);
    static bool hasExternalAudioSource(const QList<AVSource>& sources);

private:
    QString mPath;
};
