#pragma once

#include "effects/KivGstAutoFramingParam.h"
#include "effects/RemoveBackground.h"

namespace ZuririVEV::VideoProcessing {

// The VaDedIra segmentation element: one element that removes the background and frames the
// person, so one object may serve both effects of a source.
class IntelVaDedIraSdk : public RemoveBackground {
public:
    IntelVaDedIraSdk() = default;

    bool createAutoFraming(VIDEO_OUTPUT output, AUTO_FRAMING_TYPE type);
    // -1 until auto framing was created.
    int getAutoFramingType() const { return mAutoFramingType; }
    using RemoveBackground::updateParam;
    bool updateParam(const KivGstAutoFramingBaseParam* param);
    void disableAutoFraming();

private:
    std::unique_ptr<KivGstAutoFramingBaseParam> mAutoFramingParam;
    int mAutoFramingType = -1;
};

} // namespace ZuririVEV::VideoProcessing
