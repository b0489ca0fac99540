#pragma once

#include "core/types/KivGstFrameRate.h"

#include <QList>

namespace ZuririVEV {

// The frame rates with which device capture modes are filled, highest first.
class CommonFrameRateList {
public:
    static const QList<KivGstFrameRate> mCommonFrameRateList;
};

} // namespace ZuririVEV
