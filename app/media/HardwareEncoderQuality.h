#pragma once

#include "core/types/KivGstDevice.h"
#include "models/QualityInfo.h"

#include <QString>

#include <memory>

class KivDeviceController;

// The H.264 quality level that an RD4X or RM22 card keeps itself, read and written through the
// device facade and its lock, and the bitrates a level stands for at an input size.
class HardwareEncoderQuality {
public:
    HardwareEncoderQuality();
    ~HardwareEncoderQuality();

    // The facade whose lock the detection thread takes; null makes the part use one of its own.
    void setFacade(KivDeviceController* facade);
    void releaseFacade(KivDeviceController* facade);

    // The level of an RD4X card: 0 when it cannot be read or is out of range.
    int readRd4x(const QString& path);
    // The level of an RM22 card: the last good read when it cannot be read or is out of range.
    int readRm22(const QString& path);
    void write(const QString& path, KivGstDevice::PRODUCT product, int level);
    int rm22Cache() const { return mRm22Level; }
    void setRm22Cache(int level) { mRm22Level = level; }

    // The quality of a level for this input: "mp4", "WxH", bitrates from the table, frame rate.
    static RecordQualityRd4xInfo describe(int level, int width, int height, int numerator, int denominator);

private:
    KivDeviceController& facade();

    KivDeviceController* mFacade = nullptr;
    std::unique_ptr<KivDeviceController> mOwnFacade;
    int mRm22Level = 0;
};
