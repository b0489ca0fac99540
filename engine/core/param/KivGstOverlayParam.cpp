/*
 * Adds only the constructor; the placement defaults are the header's initialisers.
 */
#include "core/param/KivGstOverlayParam.h"

#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "OverlayParam"

KivGstOverlayParam::KivGstOverlayParam()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}
