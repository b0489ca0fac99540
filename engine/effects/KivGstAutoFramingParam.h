#pragma once

#include "effects/KivGstEffectTypes.h"

#include <memory>

namespace ZuririVEV {

// The common part of the auto-framing parameters: the kind of framing element.
class KivGstAutoFramingBaseParam {
public:
    virtual ~KivGstAutoFramingBaseParam() = default;
    virtual bool isValid() const;
    virtual std::unique_ptr<KivGstAutoFramingBaseParam> clone() const = 0;
    AUTO_FRAMING_TYPE getType() const { return mType; }

protected:
    explicit KivGstAutoFramingBaseParam(AUTO_FRAMING_TYPE type) : mType(type) {}
    KivGstAutoFramingBaseParam(const KivGstAutoFramingBaseParam&) = default;
    KivGstAutoFramingBaseParam& operator=(const KivGstAutoFramingBaseParam&) = default;

private:
    AUTO_FRAMING_TYPE mType;
};

// Framing by the VaDedIra element. This platform has no such element, so the parameter never
// validates.
class KivGstAutoFramingVaDedIraParam : public KivGstAutoFramingBaseParam {
public:
    KivGstAutoFramingVaDedIraParam() : KivGstAutoFramingBaseParam(AUTO_FRAMING_TYPE_VADEDIRA) {}
    KivGstAutoFramingVaDedIraParam(const KivGstAutoFramingVaDedIraParam&) = default;
    KivGstAutoFramingVaDedIraParam& operator=(const KivGstAutoFramingVaDedIraParam&) = default;

    bool isValid() const override;
    std::unique_ptr<KivGstAutoFramingBaseParam> clone() const override;
    VADEDIRA_AUTO_FRAMING_MODE getMode() const { return mMode; }
    bool setMode(VADEDIRA_AUTO_FRAMING_MODE mode);
    int getScalingRatio() const { return mScalingRatio; }
    // False and unchanged outside 1..100.
    bool setScalingRatio(int ratio);
    static void getScalingRatioSetting(int& minimum, int& maximum, int& defaultValue, int& step);

private:
    VADEDIRA_AUTO_FRAMING_MODE mMode = VADEDIRA_AUTO_FRAMING_MODE_DEFAULT;
    int mScalingRatio = 50;
};

} // namespace ZuririVEV
