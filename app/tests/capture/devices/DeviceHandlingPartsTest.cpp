/*
 * Tests four parts of device handling without hardware: the choice of an audio format, the capture
 * mode picked for an input signal, the LED states of the cards, and the remembered colour range.
 * Each part gets its view of the devices from the test, as lambdas over tables or as a port that
 * records writes. The first two are checked by tables of cases that compare the result with an
 * expected one. The LED and colour range tests go through several calls on the same objects, so
 * the order of their steps matters.
 */
#include "capture/devices/AudioFormatChoice.h"
#include "capture/devices/ColorRangeMemory.h"
#include "capture/devices/DeviceLedControl.h"
#include "capture/devices/Rt61SignalRules.h"
#include "support/AppTestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

KivGstAudioDevice audioDevice(KivGstDevice::PRODUCT product, const QList<KivGstAudioProperty>& properties)
{
    KivGstAudioDevice device;
    device.name = QStringLiteral("input");
    device.product = product;
    device.path = QStringLiteral("hw:1,0");
    device.importProperties(properties);
    return device;
}

struct Creation {
    int rate;
    AUDIO_FORMAT format;
    int channels;
    // Lets whole lists of requests be compared, so a missing, extra or reordered attempt fails the
    // test.
    bool operator==(const Creation& other) const = default;
};

TEST(AudioFormatChoiceTest, ChoosesWhatTheDeviceOffersInTheOrderOfPreference)
{
    const auto s16 = AUDIO_FORMAT_S16LE;
    const auto f32 = AUDIO_FORMAT_F32LE;
    // The refused attempts are counted from 0. The requested list holds every creation tried, in
    // order, while chosen is the final answer: rate, format, channels, source id and whether the
    // device was abandoned.
    struct Case {
        const char* name;
        KivGstDevice::PRODUCT product;
        QList<KivGstAudioProperty> offered;
        InputSignalAudio signal;
        QList<int> refusedAttempts;
        QList<Creation> requested;
        AudioFormatChoice chosen;
    };
    const QList<KivGstAudioProperty> both = {
        {s16, 44100, {1, 2}}, {s16, 48000, {1, 2}}, {f32, 44100, {1, 2}}, {f32, 48000, {1, 2}}};
    // With everything offered, 48000 Hz S16LE stereo wins. An RT62 follows its signal instead: 6
    // channels are raised to the offered 8, and mono at 32000 Hz becomes stereo at 44100 Hz. An
    // RT62 without F32LE is abandoned before any request is made. With no channel list, -1 is
    // requested for rate and channels, yet the choice still reports 48000. When both attempts are
    // refused, the choice keeps the first attempt's values with source id -1 and is not marked
    // abandoned.
    const QList<Case> cases = {
        {"S16LE and F32LE at two rates", KivGstDevice::PRODUCT_NONE, both, {}, {}, {{48000, s16, 2}},
         {48000, s16, 2, 7, false}},
        {"F32LE mono 44100 only", KivGstDevice::PRODUCT_NONE, {{f32, 44100, {1}}}, {}, {}, {{44100, f32, 1}},
         {44100, f32, 1, 7, false}},
        {"no channel list", KivGstDevice::PRODUCT_NONE, {{s16, 48000, {}}}, {}, {}, {{-1, s16, -1}},
         {48000, s16, -1, 7, false}},
        {"no format at all", KivGstDevice::PRODUCT_NONE, {}, {}, {}, {{-1, s16, -1}},
         {-1, AUDIO_FORMAT_UNKNOWN, -1, 7, false}},
        {"RT62 with a 6-channel 48 kHz signal", KivGstDevice::PRODUCT_RT62, {{f32, 48000, {2, 8}}},
         {true, 48000, 6}, {}, {{48000, f32, 8}}, {48000, f32, 8, 7, false}},
        {"RT62 with a mono signal at an unoffered rate", KivGstDevice::PRODUCT_RT62,
         {{f32, 44100, {2}}, {f32, 48000, {2}}}, {true, 32000, 1}, {}, {{44100, f32, 2}}, {44100, f32, 2, 7, false}},
        {"RT62 without F32LE rates", KivGstDevice::PRODUCT_RT62, {{s16, 48000, {2}}}, {true, 48000, 2}, {}, {},
         {-1, AUDIO_FORMAT_UNKNOWN, -1, -1, true}},
        {"RT62 refused, then preferences", KivGstDevice::PRODUCT_RT62, {{f32, 48000, {2}}}, {true, 48000, 2}, {0},
         {{48000, f32, 2}, {48000, f32, 2}}, {48000, f32, 2, 7, false}},
        {"every attempt refused", KivGstDevice::PRODUCT_NONE, both, {}, {0, 1}, {{48000, s16, 2}, {-1, s16, -1}},
         {48000, s16, 2, -1, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KivGstAudioDevice device = audioDevice(c.product, c.offered);
        QList<Creation> requested;
        AudioFormatChooser chooser(device, [&](int rate, AUDIO_FORMAT format, int channels) {
            // Read before the append, so the first attempt has index 0.
            const bool refused = c.refusedAttempts.contains(int(requested.size()));
            requested.append({rate, format, channels});
            // 7 stands for any created source; -1 tells the chooser that the device refused and
            // the next attempt is due.
            return refused ? -1 : 7;
        });
        const AudioFormatChoice chosen = chooser.run(c.signal);
        EXPECT_EQ(requested, c.requested);
        EXPECT_EQ(chosen.sampleRate, c.chosen.sampleRate);
        EXPECT_EQ(chosen.format, c.chosen.format);
        EXPECT_EQ(chosen.channels, c.chosen.channels);
        EXPECT_EQ(chosen.sourceId, c.chosen.sourceId);
        EXPECT_EQ(chosen.abandoned, c.chosen.abandoned);
    }
}

// Wraps the tables as the two lookups the rules ask for. The maps are captured by value, so the
// result may outlive the arguments. A format or size missing from them gives an empty list,
// meaning not offered.
CaptureModes modesOf(const QMap<int, QList<QSize>>& sizes, const QMap<QString, QList<KivGstFrameRate>>& rates)
{
    return {[sizes](VIDEO_FORMAT format) { return sizes.value(format); },
            [rates](QSize size, VIDEO_FORMAT format) {
                return rates.value(QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(format));
            }};
}

// Must build the same text as the lookup in modesOf, or the rates of a size are not found.
QString rateKey(int w, int h, VIDEO_FORMAT format)
{
    return QStringLiteral("%1x%2/%3").arg(w).arg(h).arg(format);
}

TEST(Rt61SignalRulesTest, PicksAnOfferedCaptureForTheInput)
{
    const auto yuy2 = VIDEO_FORMAT_YUY2;
    const auto nv12 = VIDEO_FORMAT_NV12;
    const KivGstFrameRate r60(60, 1), r144(144, 1), r24(24, 1), r30(30, 1), r5994(60000, 1001);
    const QMap<int, QList<QSize>> sizes = {
        {yuy2, {{3840, 2160}, {2560, 1440}, {1920, 1080}, {1280, 720}}},
        {nv12, {{3840, 2160}, {2560, 1440}, {1920, 1080}, {1280, 720}}},
    };
    // The two formats differ on purpose: 24 fps at 1080p and 144 fps at 1440p exist only in NV12,
    // and at 720p NV12 lists 59.94 before 60.
    const QMap<QString, QList<KivGstFrameRate>> rates = {
        {rateKey(3840, 2160, yuy2), {r30}}, {rateKey(2560, 1440, yuy2), {r60}},
        {rateKey(1920, 1080, yuy2), {r60, r30}}, {rateKey(1280, 720, yuy2), {r60}},
        {rateKey(3840, 2160, nv12), {r60}}, {rateKey(2560, 1440, nv12), {r144, r60}},
        {rateKey(1920, 1080, nv12), {r60, r24}}, {rateKey(1280, 720, nv12), {r5994, r60}},
    };
    const CaptureModes modes = modesOf(sizes, rates);
    struct Case {
        const char* name;
        QSize input;
        // The input's frame rate times 100, so 5994 is 59.94 fps.
        int hundredths;
        CaptureTarget reference;
        CaptureTarget expected;
    };
    // The size follows the input, except for 4K. The rate is the reference's where it is offered:
    // 1440p at 144 fps moves to NV12 but keeps 60, and 720p at 59.94 also takes 60. For 1080p at
    // 24 fps only NV12 has the rate, so the format changes. At 25 fps YUY2 stays, and as it lacks
    // the reference's 24 it takes its first rate, 60. 1600x900 is in neither list, so the result
    // is NV12 with its first size, 3840x2160.
    const QList<Case> cases = {
        {"4K input keeps the reference size", {3840, 2160}, 6000, {yuy2, {1920, 1080}, r60}, {yuy2, {1920, 1080}, r60}},
        {"4K input with a reference not offered takes 1080p", {3840, 2160}, 6000, {nv12, {2560, 1440}, r60},
         {nv12, {1920, 1080}, r60}},
        {"YUY2 at 2560x1440 and 144 fps switches to NV12", {2560, 1440}, 14400, {yuy2, {1920, 1080}, r60},
         {nv12, {2560, 1440}, r60}},
        {"YUY2 at 2560x1440 and 60 fps stays YUY2", {2560, 1440}, 6000, {yuy2, {1920, 1080}, r60},
         {yuy2, {2560, 1440}, r60}},
        {"YUY2 at 1080p24 switches to NV12", {1920, 1080}, 2400, {yuy2, {1920, 1080}, r24},
         {nv12, {1920, 1080}, r24}},
        {"YUY2 at 1080p25 stays YUY2 with the first offered rate", {1920, 1080}, 2500, {yuy2, {1920, 1080}, r24},
         {yuy2, {1920, 1080}, r60}},
        {"a size YUY2 lacks falls back to NV12", {1600, 900}, 6000, {yuy2, {1920, 1080}, r60},
         {nv12, {3840, 2160}, r60}},
        {"NV12 input size offered", {1280, 720}, 5994, {nv12, {1920, 1080}, r60}, {nv12, {1280, 720}, r60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CaptureTarget target = Rt61SignalRules::selectTarget(c.input, c.hundredths, c.reference, modes);
        EXPECT_EQ(target.format, c.expected.format);
        EXPECT_EQ(target.size, c.expected.size);
        // Rates are compared by their value, not as fraction objects.
        EXPECT_EQ(target.rate.getFrameRate(), c.expected.rate.getFrameRate());
    }
}

TEST(Rt61SignalRulesTest, A4kInputWithoutCandidatesKeepsTheReference)
{
    // NV12 offers only 1440p here, and no rates, so neither the reference size nor 1080p is
    // available for the 4K input.
    const CaptureModes modes = modesOf({{VIDEO_FORMAT_NV12, {{2560, 1440}}}}, {});
    const CaptureTarget reference{VIDEO_FORMAT_NV12, {1920, 1080}, KivGstFrameRate(60, 1)};
    const CaptureTarget target = Rt61SignalRules::selectTarget({3840, 2160}, 6000, reference, modes);
    EXPECT_EQ(target.size, QSize(1920, 1080));
    // 60000/1001 is about 59.94006, which gives 5994 hundredths.
    EXPECT_EQ(Rt61SignalRules::hundredthsOf(KivGstFrameRate(60000, 1001)), 5994);
}

// The cards: what the facade was asked to write, with the code each model's table gives.
class RecordingLedPort : public DeviceLedPort {
public:
    QList<Device> devices;
    QList<Device> breathing;
    QStringList writes;
    bool startUpReadable = true;

    QList<Device> videoDevices() override { return devices; }
    QList<Device> breathingDevices() override { return breathing; }
    // Decides which cards may be written to. PRODUCT_NONE is not listed, so an ordinary webcam
    // gets no LED state.
    bool isSupportDeviceLed(const Device& device) override
    {
        const QList<KivGstDevice::PRODUCT> led = {KivGstDevice::PRODUCT_RT62, KivGstDevice::PRODUCT_RM22,
                                                  KivGstDevice::PRODUCT_RT61, KivGstDevice::PRODUCT_RD48,
                                                  KivGstDevice::PRODUCT_RD47, KivGstDevice::PRODUCT_RT60B};
        return led.contains(device.product);
    }
    bool isSupportDeviceLedStartUp(const Device& device) override
    {
        return device.product == KivGstDevice::PRODUCT_RT62;
    }
    bool getDeviceLedStartUpStatus(const Device&, KivGstRT62DeviceController::LED& effect, int& red, int& green,
                                   int& blue, int& speed) override
    {
        // The values are filled in even when the read is reported as failed, so a caller that
        // ignores the return value would write them and fail the test.
        effect = KivGstRT62DeviceController::LED(2);
        red = 10;
        green = 20;
        blue = 30;
        speed = 4;
        return startUpReadable;
    }
    bool setDeviceLed(const Device& device, KIV_DEVICE_LED state) override
    {
        // The RT62 has its own code table and the other models share one, so a single state can
        // become two different codes.
        const int code = device.product == KivGstDevice::PRODUCT_RT62 ? KivDeviceController::convertRT62DeviceLed(state)
                                                                      : KivDeviceController::convertRD4XDeviceLed(state);
        writes << QStringLiteral("%1=%2").arg(device.id).arg(code);
        return true;
    }
    bool setDeviceLed(const Device& device, KivGstRT62DeviceController::LED effect, int red, int green, int blue,
                      int speed) override
    {
        // Effects are recorded in another form than plain codes, so the tests can tell which
        // overload was used.
        writes << QStringLiteral("%1 effect %2 %3,%4,%5 speed %6")
                      .arg(device.id)
                      .arg(int(effect))
                      .arg(red)
                      .arg(green)
                      .arg(blue)
                      .arg(speed);
        return true;
    }
};

class DeviceLedControlTest : public testing::Test {
protected:
    RecordingLedPort port;
    DeviceLedControl leds{port};

    void SetUp() override
    {
        port.devices = {{"rd47", "Grabix Go", "/dev/video1", KivGstDevice::PRODUCT_RD47},
                        {"rt62", "RT62", "/dev/video2", KivGstDevice::PRODUCT_RT62},
                        {"other", "Webcam", "/dev/video3", KivGstDevice::PRODUCT_NONE}};
        // A breathing step of 100 ms lets the test below see several steps quickly.
        leds.setBreathingInterval(100);
    }
};

TEST_F(DeviceLedControlTest, EachCardGetsItsModelsCodeAndOtherCamerasNothing)
{
    // One state reaches the RD47 as 10 and the RT62 as 3, in the order of the device list.
    EXPECT_TRUE(leds.changeDeviceLed(KIV_DEVICE_LED_RECORDING_DISK_LOW));
    EXPECT_EQ(port.writes, (QStringList{"rd47=10", "rt62=3"}));
}

TEST_F(DeviceLedControlTest, IdleGivesTheRt62ItsStartUpEffect)
{
    leds.changeDeviceLed(KIV_DEVICE_LED_IDLE);
    EXPECT_EQ(port.writes, (QStringList{"rd47=2", "rt62 effect 2 10,20,30 speed 4"}));
    port.writes.clear();
    // Without a readable start-up effect the RT62 gets no write at all, not even a plain code,
    // while the RD47 still gets its 2.
    port.startUpReadable = false;
    leds.changeDeviceLed(KIV_DEVICE_LED_IDLE);
    EXPECT_EQ(port.writes, QStringList{"rd47=2"});
}

TEST_F(DeviceLedControlTest, RecordingAndStreamingBreathesUntilAnotherStateStopsIt)
{
    // The webcam is among the breathing devices too, so the port does not filter it out; the
    // control has to.
    port.breathing = port.devices;
    EXPECT_TRUE(leds.changeDeviceLed(KIV_DEVICE_LED_STREAMING_RECORDING));
    // Asking again for the running state succeeds and writes nothing at once. The first write
    // waits for the timer.
    EXPECT_TRUE(leds.changeDeviceLed(KIV_DEVICE_LED_STREAMING_RECORDING));
    EXPECT_TRUE(port.writes.isEmpty());
    QElapsedTimer waited;
    waited.start();
    // Two steps on two supported cards make four writes. The limit of five seconds keeps a stopped
    // timer from hanging the test.
    while (port.writes.size() < 4 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_GE(port.writes.size(), 4);
    // Recording (2), then streaming (5), on every canvas card at once; the camera of another maker never.
    EXPECT_EQ(port.writes.mid(0, 4), (QStringList{"rd47=3", "rt62=2", "rd47=4", "rt62=6"}));

    // The new state stops the breathing before the writes are counted, so its own writes are
    // included in the count.
    leds.changeDeviceLed(KIV_DEVICE_LED_PREVIEW);
    EXPECT_FALSE(leds.isBreathing());
    const int written = int(port.writes.size());
    QElapsedTimer after;
    after.start();
    // Three breathing intervals pass; a timer left running would add writes in that time.
    while (after.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(port.writes.size(), written);
}

// The cards' own colour range and the attached devices' paths.
class RecordingRangePort : public ColorRangePort {
public:
    QMap<QString, QString> idOfPath;
    QStringList writes;
    int reads = 0;
    bool refuse = false;

    QString videoDeviceIdOfPath(const QString& path) override { return idOfPath.value(path); }
    bool readColorRange(const QString&, KivGstDevice::PRODUCT, Formula& formula) override
    {
        // Counting the reads shows whether an answer came from memory or from the card.
        ++reads;
        formula = KivGstKivDeviceController::COLOR_RANGE_FORMULA_1;
        return true;
    }
    bool writeColorRange(const QString& path, KivGstDevice::PRODUCT, Formula formula) override
    {
        // A refused write is recorded as well, so the list shows what was attempted, not what took
        // effect.
        writes << QStringLiteral("%1=%2").arg(path).arg(int(formula));
        return !refuse;
    }
};

TEST(ColorRangeMemoryTest, RememberedForTheRt61AndRt62AndPassedThroughForOthers)
{
    AppTestEnvironment env;
    const QString file = env.settingsFile(QStringLiteral("common_setting.ini"));
    RecordingRangePort port;
    // Device ids are Base64 and may hold "/".
    port.idOfPath = {{"/dev/video1", "rt61/Ab+="}, {"/dev/video2", "rt62id"}};
    ColorRangeMemory memory(port, file);
    using F = ColorRangeMemory::Formula;
    // Starts at a value other than the expected 0, so the first check proves that the call has set
    // it.
    F range = F(1);

    // Nothing is remembered yet. The answer is 0 and not the 1 a read of the port would give, and
    // the count of reads further down stays at 0.
    EXPECT_TRUE(memory.getColorRange("/dev/video1", KivGstDevice::PRODUCT_RT61, range));
    EXPECT_EQ(range, F(0));
    EXPECT_TRUE(memory.setColorRange("/dev/video1", KivGstDevice::PRODUCT_RT61, F(2)));
    EXPECT_EQ(port.writes, QStringList{"/dev/video1=2"});
    // A replugged card answers from memory by its id, without a read.
    ColorRangeMemory again(port, file);
    EXPECT_TRUE(again.getColorRange("/dev/video1", KivGstDevice::PRODUCT_RT61, range));
    EXPECT_EQ(range, F(2));
    EXPECT_EQ(port.reads, 0);
    EXPECT_TRUE(again.getColorRange("/dev/video2", KivGstDevice::PRODUCT_RT62, range));
    EXPECT_EQ(range, F(0));
    const QSettings settings(file, QSettings::NativeFormat);
    EXPECT_EQ(settings.value(ColorRangeMemory::keyOf("rt61/Ab+=")).toInt(), 2);
    // QSettings takes "/" in a key as a group separator. The absence of groups shows that keyOf
    // replaces the one in the device id.
    EXPECT_EQ(settings.childGroups(), QStringList());

    // The RM22 is not remembered: the value 1 comes from the port, with one read, and the set call
    // goes to the port as well.
    EXPECT_TRUE(again.getColorRange("/dev/video9", KivGstDevice::PRODUCT_RM22, range));
    EXPECT_EQ(range, F(1));
    EXPECT_EQ(port.reads, 1);
    EXPECT_TRUE(again.setColorRange("/dev/video9", KivGstDevice::PRODUCT_RM22, F(0)));

    // A path with no attached device has no id to look up. The call fails and leaves the caller's
    // value at 2.
    range = F(2);
    EXPECT_FALSE(again.getColorRange("/dev/gone", KivGstDevice::PRODUCT_RT62, range));
    EXPECT_EQ(range, F(2));
    // A write the card refuses must not be remembered. The set call fails, and the next read still
    // gives 0 instead of the refused 1.
    port.refuse = true;
    EXPECT_FALSE(again.setColorRange("/dev/video2", KivGstDevice::PRODUCT_RT62, F(1)));
    EXPECT_TRUE(again.getColorRange("/dev/video2", KivGstDevice::PRODUCT_RT62, range));
    EXPECT_EQ(range, F(0));
}

} // namespace
