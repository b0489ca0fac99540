/*
 * Records the frame size, frame rate and pixel format of a source. Each can be set on its own;
 * before that, the size is 0 by 0 and the format VIDEO_FORMAT_YUY2.
 */
#include "core/param/KivGstSourceInfo.h"

#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "SourceInfo"

KivGstSourceInfo::KivGstSourceInfo()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

void KivGstSourceInfo::setSize(QSize size)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mSize = size;
}

// The getters are not const, so they cannot be called through a const reference.
QSize KivGstSourceInfo::getSize()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mSize;
}

void KivGstSourceInfo::setFrameRate(int numerator, int denominator)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // The rate stays a numerator and denominator pair held by mFrameRate, which also produces the
    // text that getFrameRate returns.
    mFrameRate.setFrameRate(numerator, denominator);
}

QString KivGstSourceInfo::getFrameRate()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mFrameRate.getFrameRate();
}

int KivGstSourceInfo::getFrameRateN()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mFrameRate.getFrameRateN();
}

int KivGstSourceInfo::getFrameRateD()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mFrameRate.getFrameRateD();
}

void KivGstSourceInfo::setVideoFormat(VIDEO_FORMAT format)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mVideoFormat = format;
}

VIDEO_FORMAT KivGstSourceInfo::getVideoFormat()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mVideoFormat;
}
