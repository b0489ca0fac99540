#pragma once

#include "device/KivGstAudioProperty.h"
#include "device/KivGstVideoProperty.h"

#include <QList>
#include <QSize>
#include <QString>

// Capture modes that a model has beyond what the platform reports for it. A table lives only
// while the device monitor files a device: built, read, destroyed.
class ExtraDeviceProperty {
public:
    void addVideoProperty(VIDEO_FORMAT format, QSize size, QList<KivGstFrameRate>& frameRates);
    void addAudioProperty(AUDIO_FORMAT format, int sampleRate, int channels);
    QList<KivGstVideoProperty>& getVideoProperty() { return mVideoProperties; }
    QList<KivGstAudioProperty>& getAudioProperty() { return mAudioProperties; }

protected:
    // One row of a fixed table: every size of the row gets the same format and rates.
    struct Row {
        VIDEO_FORMAT format;
        QList<QSize> sizes;
        QList<KivGstFrameRate> frameRates;
    };
    void addRows(const QList<Row>& rows);

private:
    QList<KivGstVideoProperty> mVideoProperties;
    QList<KivGstAudioProperty> mAudioProperties;
};

// H.264 modes of the RD47, only on system releases up to 11.
class RD47DeviceProperty : public ExtraDeviceProperty {
public:
    RD47DeviceProperty() { createVideoProperties(); }
    void createVideoProperties();
};

// The RD47 modes and 640x480 at 60.
class RD48DeviceProperty : public ExtraDeviceProperty {
public:
    RD48DeviceProperty() { createVideoProperties(); }
    void createVideoProperties();
};

class RM22DeviceProperty : public ExtraDeviceProperty {
public:
    RM22DeviceProperty() { createVideoProperties(); }
    void createVideoProperties();
};

// P010_10LE modes of the RT61.
class RT61DeviceProperty : public ExtraDeviceProperty {
public:
    RT61DeviceProperty() { createVideoProperties(); }
    void createVideoProperties();
};

class WC15DeviceProperty : public ExtraDeviceProperty {
public:
    WC15DeviceProperty()
    {
        createVideoProperties();
        createAudioProperties();
    }
    void createVideoProperties();
    void createAudioProperties();
};

class WC16DeviceProperty : public ExtraDeviceProperty {
public:
    WC16DeviceProperty()
    {
        createVideoProperties();
        createAudioProperties();
    }
    void createVideoProperties();
    void createAudioProperties();
};
