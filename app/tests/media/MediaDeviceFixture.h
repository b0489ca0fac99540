/*
 * Runs the controller against made-up GStreamer devices and fake graphs, so device tests need
 * neither a capture card nor a camera. SetUp registers the devices with the test provider, starts
 * it and then builds the controller, which is why the controller is a pointer here and not a plain
 * member. Tests find a device id through the display name, open a canvas with startCanvas and read
 * the recorded calls from the fake graph it returns. SignalledController replaces the two answers
 * that depend on a card's driver: its audio formats and its input signal.
 */
#pragma once

#include "media/MediaControllerFixture.h"

#include "KivTestDeviceProvider.h"
#include "device/KivGstDeviceMonitor.h"

#include <memory>

// The controller with the capture card's signal given by the test.
class SignalledController : public MediaControllerUnderTest {
public:
    // Set by the test and handed out by readInputSignal once the failing reads are used up.
    InputSignal signal;
    int signalReads = 0;
    // Reads that fail before the signal is given.
    int failingReads = 0;

protected:
    // The capture card's formats come from its driver, which the test machine lacks.
    KivGstAudioDevice audioDeviceOf(const QString& deviceId) override
    {
        // The base looks the device up first, so a device of another product keeps the formats it
        // came with. For PRODUCT_RT62 the property list is replaced whole, not extended.
        KivGstAudioDevice device = MediaControllerUnderTest::audioDeviceOf(deviceId);
        if (device.product == KivGstDevice::PRODUCT_RT62)
            device.properties = {KivGstAudioProperty{AUDIO_FORMAT_F32LE, 48000, {2, 8}}};
        return device;
    }
    bool readInputSignal(const QString&, KivGstDevice::PRODUCT, InputSignal& read) override
    {
        // Failed reads count too. With failingReads at 2, reads 1 and 2 return false and leave the
        // caller's signal untouched, and read 3 delivers it; at the default of 0 the first read
        // succeeds.
        ++signalReads;
        if (signalReads <= failingReads)
            return false;
        read = signal;
        return true;
    }
};

// Test devices as the engine's monitor reports them, and a controller over fake graphs: a capture
// card with its digital audio interface, a maker webcam, another camera and a USB microphone.
class MediaDeviceTest : public testing::Test {
protected:
    AppTestEnvironment env;
    std::unique_ptr<SignalledController> controller;
    // Not owned: SetUp moves the factory into the controller, so the pointer is null before SetUp.
    FakeMediaGraphFactory* graphs = nullptr;

    static GstDevice* camera(const QString& name, const QString& vendor, const QString& product, int index,
                             const QString& uniqueId, const QString& caps)
    {
        // The order of the arg calls matters: the first fills %1 and %2, and each later one takes
        // the lowest marker left, so both %3 get the index. The location is seven hex digits after
        // a literal 0: index 1 gives 0x1000000 + 0x100000 = 0x1100000, written 01100000, and index
        // 2 gives 02100000, which keeps the cameras apart.
        const QString properties =
            QStringLiteral("p, device.vendor.id=(string)%1, device.product.id=(string)%2, device.uid=(string)u%3, "
                           "device.device-index=(int)%3, device.locationId=(string)0%4, "
                           "device.uniqueid=(string)%5")
                .arg(vendor, product)
                .arg(index)
                .arg(index * 0x1000000 + 0x100000, 7, 16, QLatin1Char('0'))
                .arg(uniqueId);
        return KivTestDeviceProvider::makeDevice(name, QStringLiteral("Video/Source"), caps, properties);
    }

    static GstDevice* microphone(const QString& name, const QString& vendor, const QString& product,
                                 const QString& uniqueId, const QString& caps)
    {
        // The unique id goes in twice, bare in device.uniqueid and wrapped in uid, as in
        // E:V:M:MIC:1 for the USB mic.
        const QString properties =
            QStringLiteral("p, transport=(guint64)1970496032, model-uid=(string)M:%1:%2, uid=(string)E:V:M:%3:1, "
                           "device.class=(string)sound, alsa.card=(string)1, alsa.device=(string)0, "
                           "device.uniqueid=(string)%3")
                .arg(vendor, product, uniqueId);
        return KivTestDeviceProvider::makeDevice(name, QStringLiteral("Audio/Source"), caps, properties,
                                                 QStringLiteral("pulsesrc"), QStringLiteral("1"));
    }

    void SetUp() override
    {
        answerOutputDialogs();
        KivTestDeviceProvider::prepare();
        KivTestDeviceProvider::clear();
        KivTestDeviceProvider::add(camera("RT62 card", "2b6e", "00a6", 1, "CARD",
                                          "video/x-raw, format=YUY2, width=1920, height=1080, framerate=60/1"));
        KivTestDeviceProvider::add(camera("SC72 cam", "0d5b", "9183", 2, "SC72",
                                          "video/x-raw, format=YUY2, width=640, height=480, framerate=30/1; "
                                          "image/jpeg, width=1920, height=1080, framerate=30/1; "
                                          "video/x-h264, stream-format=byte-stream, width=1920, height=1080, "
                                          "framerate=30/1"));
        KivTestDeviceProvider::add(camera("Other cam", "046d", "0825", 3, "OTHER",
                                          "video/x-raw, format=YUY2, width=640, height=480, framerate=30/1; "
                                          "video/x-raw, format=NV12, width=1920, height=1080, "
                                          "framerate={ (fraction)30/1, (fraction)60/1, (fraction)60000/1001, "
                                          "(fraction)30000/1001 }; "
                                          "video/x-h264, stream-format=byte-stream, width=1280, height=720, "
                                          "framerate=30/1"));
        KivTestDeviceProvider::add(camera("Rate cam", "046d", "0826", 4, "RATE",
                                          "video/x-raw, format=YUY2, width=640, height=480, framerate=30/1; "
                                          "video/x-raw, format=NV12, width=1920, height=1080, "
                                          "framerate={ (fraction)30/1, (fraction)60/1, (fraction)60000/1001 }"));
        // Vendor, product and unique id repeat those of the RT62 camera entry, so the two describe
        // one piece of hardware. Change them together.
        KivTestDeviceProvider::add(microphone("Grabix Flash (Digital Audio Interface)", "2b6e", "00a6", "CARD",
                                              "audio/x-raw, format=F32LE, rate=48000, channels=8; "
                                              "audio/x-raw, format=F32LE, rate=48000, channels=2"));
        KivTestDeviceProvider::add(microphone("USB mic", "046d", "0a44", "MIC",
                                              "audio/x-raw, format=S16LE, layout=interleaved, rate=44100, channels=1; "
                                              "audio/x-raw, format=S16LE, layout=interleaved, rate=48000, channels=2"));
        KivTestDeviceProvider::start();
        // Comes before the controller is built, so that a monitor instance from an earlier test
        // does not carry its devices into this one.
        KivGstDeviceMonitor::destroyInstance();
        controller = std::make_unique<SignalledController>();
        auto factory = std::make_unique<FakeMediaGraphFactory>();
        graphs = factory.get();
        controller->setGraphFactory(std::move(factory));
    }

    // Runs while the controller still exists; the unique_ptr destroys it later, together with the
    // fixture.
    void TearDown() override { controller->destroyDeviceMonitor(); }

    QString videoId(const QString& name)
    {
        // Compares the full display name and returns the first match. An unknown name gives an
        // empty id, so a mistyped name shows up as a missing device.
        for (const QString& id : controller->getVideoDeviceIdList()) {
            if (controller->getVideoDeviceById(id).name == name)
                return id;
        }
        return {};
    }

    QString audioId(const QString& name)
    {
        for (const QString& id : controller->getAudioDeviceIdList()) {
            if (controller->getAudioDeviceById(id).name == name)
                return id;
        }
        return {};
    }

    FakeMediaGraph* startCanvas(QSize size = QSize(1920, 1080))
    {
        EXPECT_TRUE(controller->startPreviewEmpty(size, KivGstFrameRate(30, 1)));
        return graphs->last();
    }
};
