#pragma once

#include "core/types/KivGstFrameRate.h"
#include "models/PreviewTypes.h"

#include <QSize>
#include <QString>
#include <QStringList>

class KivGstEncodingProfile;
class KivMediaController;
class QComboBox;
class QWidget;

// What the measurement needs of the capture page: its mode, its preview surface, its cards and
// the choices of its record and stream panel.
class PageMeasurementHost {
public:
    virtual ~PageMeasurementHost() = default;

    virtual KivMediaController& media() = 0;
    virtual PREVIEW_MODE previewMode() const = 0;
    virtual void setPreviewMode(PREVIEW_MODE mode) = 0;
    virtual void change2IdleMode() = 0;
    // The application's private folder for the run's files.
    virtual QString tempFolder() const = 0;
    virtual QWidget* videoWidget() = 0;
    virtual QStringList deviceIds() const = 0;
    virtual QComboBox* recordEncoderBox() = 0;
    virtual QComboBox* streamQualityBox() = 0;
    virtual QSize canvasSize() = 0;
    virtual KivGstFrameRate canvasFrameRate() = 0;
    // The canvas the next preview starts with.
    virtual void keepCanvas(QSize size, KivGstFrameRate fps) = 0;
};

// The capture page's part of the system test: the record performance measurement, in single or
// multiple mode, and the default record and stream presets the test chooses.
class PageMeasurement {
public:
    explicit PageMeasurement(PageMeasurementHost& host) : m_host(host) {}

    bool measureRecordPerformance(PREVIEW_MODE mode, int width, int height, int fpsN, int fpsD);
    void stopRecordPerformanceMeasurement();
    static bool getEncodeProfileForMeasureProformance(int width, int height, int fpsN, int fpsD,
                                                      KivGstEncodingProfile& profile);
    // Quality 0 optimal, 1 good, 2 normal: the selected record preset of every listed card, or of
    // the multiple-source mode.
    void changeRecordSingleDefaultProfile(int quality);
    void changeRecordMultiDefaultProfile(int quality);
    void changeStreamingDefaultProfile(int quality);

private:
    PageMeasurementHost& m_host;
};
