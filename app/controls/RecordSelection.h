#pragma once

#include "core/types/KivGstTypes.h"
#include "core/types/KivGstDevice.h"
#include "models/PreviewTypes.h"
#include "models/QualityInfo.h"

#include <QMutex>

// What the record panel has chosen, copied by the GUI thread whenever it changes, so that the
// input-signal poll on the detection thread can ask for the record profile without a widget.
class RecordSelection {
public:
    struct Copy {
        PREVIEW_MODE mode = PREVIEW_MODE_NONE;
        VIDEO_ENCODER encoder = VIDEO_ENCODER_VTENC_HARDWARE_H264;
        KivGstDevice::PRODUCT product = KivGstDevice::PRODUCT(0);
        RecordQualityRd4xInfo rd4x;
        RecordQualityRm22Info rm22;
    };

    void setMode(PREVIEW_MODE mode);
    void setEncoder(VIDEO_ENCODER encoder);
    void setProduct(KivGstDevice::PRODUCT product);
    void setRd4x(const RecordQualityRd4xInfo& info);
    void setRm22(const RecordQualityRm22Info& info);
    Copy copy() const;

private:
    // Taken by the GUI thread to write and by any thread to read; held only for a copy.
    mutable QMutex m_lock;
    Copy m_copy;
};
