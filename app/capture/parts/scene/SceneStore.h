#pragma once

#include "models/AVSource.h"

#include <QSize>

class CaptureScene;

// What the scene store needs of the page that owns it: the mode, the canvas, and the devices the
// records may name.
class SceneStoreHost {
public:
    virtual ~SceneStoreHost() = default;

    virtual CaptureScene& scene() = 0;
    // PREVIEW_MODE of the page.
    virtual int previewMode() = 0;
    virtual QSize canvasSize() = 0;
    // The scene's places scaled from the canvas they were stored on to the current one.
    virtual void scaleSceneFrom(QSize storedCanvas) = 0;
    virtual bool videoDevicePresent(const QString& deviceId) = 0;
    virtual bool audioDevicePresent(const QString& deviceId) = 0;
};

// The scene of the current mode in the settings, loaded and saved with the canvas it was laid out
// on, and what the page asks of its records: a device's record, and whether what a record shows
// (device or file) is still there.
class SceneStore {
public:
    explicit SceneStore(SceneStoreHost& host);

    void load();
    void save();
    // The index of the record of the source's kind and device; -1 when there is none.
    int deviceRecordIndex(const AVSource& source);
    // The device's record takes the source's settings.
    void updateDeviceRecord(const AVSource& source);
    bool sourceExists(const AVSource& source);

private:
    // The canvas size saved with the multiple scene; the invalid size -1 x -1 when none is stored.
    static QSize storedCanvasSize();
    static void showSceneTooLarge();

    SceneStoreHost& m_host;
};
