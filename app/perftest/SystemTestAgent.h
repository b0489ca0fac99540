#pragma once

#include "models/PreviewTypes.h"

#include <QMetaObject>

#include <functional>

class QObject;

// What the performance test asks of the capture page. The capture page implements it; tests
// script it.
class SystemTestAgent {
public:
    using MeasurementResult = std::function<void(int cpu, int mem, double framerate, double settingFramerate)>;

    virtual ~SystemTestAgent() = default;

    // Idle: no graph, recording or stream.
    virtual void change2IdleMode() = 0;
    // Starts one measurement; its outcome arrives later through the result connection.
    virtual bool measureRecordPerformance(PREVIEW_MODE mode, int width, int height, int fpsN, int fpsD) = 0;
    // Ends a measurement in progress and removes its temporary files; its result never comes.
    virtual void stopRecordPerformanceMeasurement() = 0;
    // Quality 0 optimal, 1 good, 2 normal.
    virtual void changeRecordMultiDefaultProfile(int quality) = 0;
    virtual void changeRecordSingleDefaultProfile(int quality) = 0;
    // Calls onResult, in receiver's thread, with each measurement's means.
    virtual QMetaObject::Connection connectMeasurementResult(QObject* receiver, MeasurementResult onResult) = 0;
};
