#pragma once

#include "media/MediaDeviceHost.h"
#include "models/AVSource.h"

#include "core/types/KivGstFrameRate.h"
#include "core/types/KivGstWindow.h"

#include <QList>
#include <QSize>
#include <QString>

class KivDeviceManager;
class KivGstAudioDevice;
class KivGstVideoDevice;
class KivMediaGraph;
class KivMediaGraphFactory;

// The engine source of a record, by the record's kind: its id written into the record and the
// settings kept for when the graph reports the source created.
class CanvasSourceCreation {
public:
    // The graph a source joins and what the creation writes back to the controller.
    struct Target {
        KivMediaGraph& graph;
        KivMediaGraphFactory& factory;
        // The scene's records, which tell whether a card's video is already on the canvas.
        const QList<AVSource>& records;
        // The settings applied once the graph reports the source created.
        AVSource& pending;
        // The capture source whose full-to-limited conversion follows the device's flag.
        int& captureSourceId;
    };

    CanvasSourceCreation(KivDeviceManager& devices, MediaDeviceHost& host);

    bool create(AVSource* source, const Target& target);
    // Replaces a size or rate that the device does not list by its first listed one.
    bool checkedCaptureMode(const KivGstVideoDevice& device, VIDEO_FORMAT format, QSize& size,
                            KivGstFrameRate& rate);

private:
    void keepForEdit(AVSource* source, int id, const Target& target);
    bool createVideoDeviceSource(AVSource* source, const Target& target);
    bool createAudioDeviceSource(AVSource* source, const Target& target);
    bool createCardAudioSource(AVSource* source, const KivGstAudioDevice& device, const Target& target);
    bool readCardAudioSignal(AVSource* source, const KivGstAudioDevice& device, const Target& target,
                             CaptureInputSignal& signal);
    bool createGeneralAudioSource(AVSource* source, const KivGstAudioDevice& device, const Target& target);
    bool createTextSource(AVSource* source, const Target& target);
    bool createImageSource(AVSource* source, const Target& target);
    bool createFilmSource(AVSource* source, const Target& target);
    bool createScreenSource(AVSource* source, const Target& target);
    bool createWidgetSource(AVSource* source, const Target& target);
    KivGstWindow windowOf(const QString& owner, const QString& name, const Target& target);

    KivDeviceManager& m_devices;
    MediaDeviceHost& m_host;
};
