/*
 * Checks which format, size and frame rate the controller picks for a device by default, and how a
 * rate in hundredths becomes a fraction. Devices are looked up by their display names through the
 * shared fixture. For capture cards a test sets the signal the controller will read, and a counter
 * on the controller tells how often it was read.
 */
#include "media/MediaDeviceFixture.h"

#include "devices/QtLogCapture.h"

#include <QElapsedTimer>

using DefaultParameters = MediaDeviceTest;

TEST_F(DefaultParameters, SignalRatesConvertToTheDevicesOwnRate)
{
    const QString camera = videoId("Other cam");
    const QSize full(1920, 1080);
    // Rates are in hundredths of a frame per second: 2997 is 29.97, which is 30000/1001. The last
    // case, 25 fps, has no match on this camera and gives 0/0 instead of a near rate.
    const struct {
        int hundredths;
        int numerator;
        int denominator;
    } cases[] = {{2997, 30000, 1001}, {3000, 30, 1}, {6000, 60, 1}, {5994, 60000, 1001}, {2500, 0, 0}};
    for (const auto& c : cases) {
        const KivGstFrameRate rate = controller->convertFrameRate(camera, VIDEO_FORMAT_NV12, full, c.hundredths);
        EXPECT_EQ(rate.getFrameRateN(), c.numerator) << c.hundredths;
        EXPECT_EQ(rate.getFrameRateD(), c.denominator) << c.hundredths;
    }
    QtLogCapture log;
    // An unknown device gives the same zero numerator as an unmatched rate; only the critical
    // message tells the two apart.
    EXPECT_EQ(controller->convertFrameRate("none", VIDEO_FORMAT_NV12, full, 3000).getFrameRateN(), 0);
    EXPECT_TRUE(log.has(QtCriticalMsg, "device not found!"));
}

TEST_F(DefaultParameters, CamerasTakeTheirPreferredFormatSizeAndRate)
{
    const AVSource webcam = controller->getDefaultParameterOfVideoDevice(videoId("SC72 cam"));
    EXPECT_EQ(webcam.type, AVSource::VIDEO_DEVICE);
    EXPECT_EQ(webcam.deviceSourceFormat, VIDEO_FORMAT_MJPG);
    EXPECT_EQ(QSize(webcam.deviceSourceWidth, webcam.deviceSourceHeight), QSize(1920, 1080));
    EXPECT_EQ(controller->signalReads, 0) << "only capture cards are asked for a signal";

    // Another camera: H.264 before NV12 on Linux, its only size, then 60 before 30 fps.
    const AVSource other = controller->getDefaultParameterOfVideoDevice(videoId("Other cam"));
    EXPECT_EQ(other.deviceSourceFormat, VIDEO_FORMAT_H264);
    EXPECT_EQ(QSize(other.deviceSourceWidth, other.deviceSourceHeight), QSize(1280, 720));
    EXPECT_EQ(other.deviceSourceFpsN, 30);
}

TEST_F(DefaultParameters, RatesThirtySixtyAndNtscSixtyGiveSixty)
{
    const AVSource chosen = controller->getDefaultParameterOfVideoDevice(videoId("Rate cam"));
    EXPECT_EQ(chosen.deviceSourceFormat, VIDEO_FORMAT_NV12);
    EXPECT_EQ(QSize(chosen.deviceSourceWidth, chosen.deviceSourceHeight), QSize(1920, 1080));
    // Numerator and denominator are taken together, since 60000/1001 is a rate of its own.
    EXPECT_EQ(KivGstFrameRate(chosen.deviceSourceFpsN, chosen.deviceSourceFpsD), KivGstFrameRate(60, 1));
}

TEST_F(DefaultParameters, ACardWithoutSignalIsAskedTwiceThenItsListsDecide)
{
    // The first field says whether a signal is locked; the others are width, height, rate in
    // hundredths, and two more values.
    controller->signal = {false, 0, 0, 0, 0, 0};
    QElapsedTimer took;
    took.start();
    const AVSource card = controller->getDefaultParameterOfVideoDevice(videoId("RT62 card"));
    EXPECT_EQ(controller->signalReads, 2);
    // A lower bound only: it shows that the controller pauses before it asks again.
    EXPECT_GE(took.elapsed(), 900);
    EXPECT_EQ(card.deviceSourceFormat, VIDEO_FORMAT_YUY2);
    EXPECT_EQ(card.deviceSourceFpsN, 60);

    // A locked 1920 x 1080 at 59.94 signal: its size, and the first listed rate when 59.94 is not.
    controller->signalReads = 0;
    controller->signal = {true, 1920, 1080, 5994, 48000, 2};
    const AVSource locked = controller->getDefaultParameterOfVideoDevice(videoId("RT62 card"));
    // A locked signal is taken at the first reading, without a second one.
    EXPECT_EQ(controller->signalReads, 1);
    EXPECT_EQ(QSize(locked.deviceSourceWidth, locked.deviceSourceHeight), QSize(1920, 1080));
    EXPECT_EQ(KivGstFrameRate(locked.deviceSourceFpsN, locked.deviceSourceFpsD), KivGstFrameRate(60, 1));
}
