#pragma once

#include "core/types/KivGstFrameRate.h"
#include "core/types/KivGstTypes.h"

#include <QSize>

// What a source delivers: frame size, frame rate and pixel format.
class KivGstSourceInfo {
public:
    KivGstSourceInfo();

    void setSize(QSize size);
    QSize getSize();
    void setFrameRate(int numerator, int denominator);
    QString getFrameRate();
    int getFrameRateN();
    int getFrameRateD();
    void setVideoFormat(VIDEO_FORMAT format);
    VIDEO_FORMAT getVideoFormat();

private:
    QSize mSize{0, 0};
    KivGstFrameRate mFrameRate;
    VIDEO_FORMAT mVideoFormat = VIDEO_FORMAT_YUY2;
};
