#pragma once

#include "models/AVSource.h"

#include <QString>

#include <functional>

class CaptureScene;
class KivMediaController;
class KivMediaGraph;
class WidgetVideo;

// What the live edits of a source need of the capture page: its current source, the stored
// scene record and the preview surface.
class DeviceEditHost {
public:
    // Replaces the scene record of the source (by id, else creation time) and saves the scene.
    virtual void storeSource(const AVSource& source) = 0;
    virtual AVSource currentSource() = 0;
    virtual void setCurrentSource(const AVSource& source) = 0;
    virtual void showBorderOf(const AVSource& source) = 0;
    virtual WidgetVideo* previewSurface() = 0;

protected:
    ~DeviceEditHost() = default;
};

// A canvas source edited live from its dialog: placement, chroma key, face effect and skin filter
// reach the graph as they change, the record stored first; and the copy-protection warning over
// the single-mode preview.
class DeviceSourceEdits {
public:
    using GraphAccess = std::function<KivMediaGraph*()>;

    DeviceSourceEdits(DeviceEditHost& host, KivMediaController& media, CaptureScene& scene, GraphAccess graph);

    // The record's placement, and its keying when that changed; false when the capture source's
    // device is gone or no canvas graph exists.
    bool placeSource(const AVSource& source);
    void editLiveSource(const AVSource& source);
    bool setOverlay(const AVSource* source);
    bool enableRemoveBackground(const AVSource* source);
    void editFaceEffect(AVSource& source);
    void editSkinFilter(AVSource& source);
    // The face effect and skin filter of every capture device of the scene, sent again.
    void initVideoEffect();
    void showMacrovisionWarning(const QString& tip);
    void hideMacrovisionWarning();

private:
    bool takeLiveEdit(const AVSource* source, const char* signature);

    DeviceEditHost& m_host;
    KivMediaController& m_media;
    CaptureScene& m_scene;
    GraphAccess m_graph;
};
