/*
 * Stores the stream type that each subclass passes at construction; there is no setter, so it
 * tells readers which kind they hold.
 */
#include "core/param/KivGstStreamParam.h"

#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "StreamParam"

KivGstStreamParam::KivGstStreamParam(STREAM_TYPE streamType)
    : mStreamType(streamType)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

KivGstStreamParam::~KivGstStreamParam()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

STREAM_TYPE KivGstStreamParam::getStreamType() const
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mStreamType;
}
