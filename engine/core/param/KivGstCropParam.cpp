/*
 * Compares two crops edge by edge, so they are equal only when all four cuts match exactly.
 */
#include "core/param/KivGstCropParam.h"

#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "OverlayParam"

KivGstCropParam::KivGstCropParam()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

bool KivGstCropParam::operator==(const KivGstCropParam& other) const
{
    return left == other.left && right == other.right && top == other.top && bottom == other.bottom;
}
