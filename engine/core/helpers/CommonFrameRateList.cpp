/*
 * Defines the shared list in falling order: 60000/1001, about 59.94, sits between 60 and 50.
 */
#include "core/helpers/CommonFrameRateList.h"

namespace ZuririVEV {

const QList<KivGstFrameRate> CommonFrameRateList::mCommonFrameRateList = {
    {240, 1}, {120, 1}, {60, 1}, {60000, 1001}, {50, 1}, {30, 1}, {30000, 1001},
    {25, 1},  {24, 1},  {15, 1}, {10, 1},       {8, 1},  {5, 1},  {3, 1},
};

} // namespace ZuririVEV
