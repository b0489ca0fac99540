/*
 * Stores the settings common to the video encoders and looks up the back end's table row. The
 * setters here accept any value, a zero or an empty size included, and return true; the result
 * matters once a subclass overrides one to refuse.
 */
#include "output/encoder/VideoEncodingProfile.h"

#include "output/encoder/VideoEncoderKind.h"

namespace ZuririVEV::Encoder {

const VideoEncoderKind& VideoEncodingProfile::kind() const
{
    // Every concrete class is made with one of the table's values.
    return *VideoEncoderKind::find(mEncoder);
}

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
