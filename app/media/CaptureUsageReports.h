#pragma once

#include "media/MediaDeviceHost.h"
#include "models/AVSource.h"
#include "models/QualityInfo.h"
#include "models/SourceKind.h"

#include <QList>
#include <QString>

#include <functional>

class KivDeviceManager;
class UserExperienceCollection;

// The usage reports of recording and streaming starts: the devices and source counts and the
// output's parameters, handed to a collector. Nothing without a collector.
class CaptureUsageReports {
public:
    // displayFps reads the running graph's rate, which the default record quality follows.
    CaptureUsageReports(KivDeviceManager& devices, MediaDeviceHost& host, std::function<double()> displayFps);

    void addStream(UserExperienceCollection* collector, int previewMode, const QString& deviceId,
                   const QList<AVSource>& sources);
    void addRecord(UserExperienceCollection* collector, int previewMode, const QString& deviceId,
                   const RecordQualityRd4xInfo& rd4xQuality, const RecordQualityRm22Info& rm22Quality,
                   const QList<AVSource>& sources, const QString& tag);

private:
    // The device names and source counts that the usage reports carry.
    struct UsageFacts {
        QList<QString> devices;
        unsigned deviceCount = 0;
        unsigned videos = 0;
        unsigned images = 0;
        unsigned texts = 0;
    };
    // The parameters of a recording as the usage report writes them.
    struct RecordUsage {
        QString format;
        QString encoder;
        QString profile;
        unsigned width = 0;
        unsigned height = 0;
        QString frameRate;
        int videoBitrate = 0;
        double keyFrameInterval = 0;
        int audioBitrate = 0;
    };
    QString usageDeviceName(const QString& deviceId);
    UsageFacts usageFacts(int previewMode, const QString& deviceId, const QList<AVSource>& sources);
    void countUsage(UsageFacts& facts, const AVSource& source);
    RecordUsage streamRecordUsage();
    RecordUsage deviceRecordUsage(const QString& deviceId, const RecordQualityRd4xInfo& rd4x,
                                  const RecordQualityRm22Info& rm22);

    KivDeviceManager& m_devices;
    MediaDeviceHost& m_host;
    std::function<double()> m_displayFps;
};
