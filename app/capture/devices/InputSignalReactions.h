#pragma once

#include "core/types/KivGstTypes.h"
#include "models/AVSource.h"
#include "models/PreviewTypes.h"

#include <QString>

#include <functional>

class CaptureScene;
class KivMediaController;
class QMutex;

// What the input-signal reactions need of the capture page: its mode, its current source, its
// outputs and the page operations that make a source again with the signal's new format.
class InputSignalHost {
public:
    virtual PREVIEW_MODE previewMode() = 0;
    virtual AVSource currentSource() = 0;
    virtual bool hasGraph() = 0;
    virtual bool isRecording() = 0;
    virtual bool isStreaming() = 0;
    virtual void stopRecording() = 0;
    virtual void stopStreaming() = 0;
    // Applies an edited canvas record, in place or by making its engine source again.
    virtual void editSource(AVSource& source) = 0;
    virtual void saveScene() = 0;
    virtual void restartSinglePreview(const QString& deviceId, int width, int height, int fpsN, int fpsD,
                                      VIDEO_FORMAT format) = 0;
    virtual bool removeAudioSource(const AVSource& source) = 0;
    // Adds the record to the current mode's scene.
    virtual void addSource(const AVSource& source) = 0;
    virtual void resetDeviceSource(const AVSource& source) = 0;
    virtual void showSourceMessage(const QString& text) = 0;
    virtual void hideSourceMessage() = 0;
    // The copy-protection warning over the single-mode preview.
    virtual void showSingleModeWarning(const QString& text) = 0;
    virtual void hideSingleModeWarning() = 0;

protected:
    ~InputSignalHost() = default;
};

// The GUI thread's half of the input-signal detection: a card's new resolution, rate or format
// makes its source again (the canvas record keeps its place, single mode restarts its preview),
// a new audio format makes the audio source again, and copy protection shows its warning. Each
// reaction runs only when it can take the page's device-state lock at once.
class InputSignalReactions {
public:
    InputSignalReactions(InputSignalHost& host, KivMediaController& devices, CaptureScene& scene,
                         QMutex& deviceStateLock);

    void onInputStatesChanged(const QString& id, int sourceId, int width, int height, int framerate, int format);
    void onRemoveAndAddAudioSourceBySourceId(int sourceId, int sampleRate, int channels);
    void onRemoveAndAddRT62VideoSource(const QString& id, int width, int height, int fpsN, int fpsD, int format);
    void onInputMacrovisionSource(bool protectedInput);

private:
    void followCanvasSignal(const QString& id, int sourceId, int width, int height, int framerate, int format);
    void followSingleSignal(const QString& id, int width, int height, int framerate, int format);

    InputSignalHost& m_host;
    KivMediaController& m_devices;
    CaptureScene& m_scene;
    QMutex& m_lock;
};
