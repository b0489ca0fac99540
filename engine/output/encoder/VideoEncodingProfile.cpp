#include "output/encoder/VideoEncodingProfile.h"

namespace ZuririVEV::Encoder {

bool VideoEncodingProfile::setBitrate(unsigned int kbps)
{
    mBitrate = kbps;
    return true;
}

bool VideoEncodingProfile::setResolution(QSize resolution)
{
    mResolution = resolution;
    return true;
}

bool VideoEncodingProfile::setFrameRate(KivGstFrameRate frameRate)
{
    mFrameRate = frameRate;
    return true;
}

bool VideoEncodingProfile::setKeyFrameInterval(unsigned int frames)
{
    mKeyFrameInterval = frames;
    return true;
}

bool VideoEncodingProfile::setKeepAspectRatio(bool keep)
{
    mKeepAspectRatio = keep;
    return true;
}

} // namespace ZuririVEV::Encoder
