/*
 * Checks how the encoder quality level of a capture card is written to the card, read back and
 * turned into the figures shown for a recording. The cards are fakes whose answers are set with
 * hold(), by unit and selector, and which record the requests they get. The store is a singleton
 * that talks to them through the facade, so the fixture attaches the facade before each test and
 * releases it afterwards. The last test uses two threads to check that exchanges with one card do
 * not overlap.
 */
#include "devices/KivDeviceController.h"
#include "media/RecordSettingManager.h"
#include "support/AppTestEnvironment.h"

#include "PathDeviceFixture.h"

#include <QThread>

#include <gtest/gtest.h>

namespace {

constexpr int kMaker = 0x0D5B;
constexpr int kRD48 = 0x68C9;
constexpr int kRM22 = 0x7B2E;
const QByteArray kVolumes = bytes({0xA0, 10, 11, 2, 0xA4, 12, 0xA6});

// The store reaches the cards through this facade, as the program's media controller.
class HardwareQuality : public testing::Test {
protected:
    AppTestEnvironment env;
    KivDeviceController facade{nullptr};
    RecordSettingManager* store = RecordSettingManager::getInstance();

    void SetUp() override { store->setDeviceFacade(&facade); }
    // The store outlives the test while the facade is a member of the fixture, so it must be
    // released here, before the facade is destroyed.
    void TearDown() override { store->releaseDeviceFacade(&facade); }
};

// Searches from the end, so the latest write to the selector wins. An empty array means that none
// was sent.
QByteArray lastWrite(const QList<WireRequest>& sent, int selector)
{
    for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
        if (it->request == 0x01 && it->selector == selector)
            return it->data;
    }
    return QByteArray();
}

} // namespace

TEST_F(HardwareQuality, TheRD4XLevelIsWrittenIntoTheHighNibbleOfTheSettingsBlock)
{
    ListedCamera card(kMaker, kRD48);
    card.device->hold(3, 13, kVolumes);
    card.device->hold(3, 11, block(13, {{8, 0x05}}));
    // Throws away the requests recorded so far, so the next takeRequests() holds only what the
    // store sends.
    card.takeRequests();
    store->setRD4xH264EncodeQuqlity(card.path, 1);
    const QByteArray written = lastWrite(card.takeRequests(), 11);
    ASSERT_EQ(written.size(), 13);
    EXPECT_EQ(written[0], 4);
    // The block's byte 8 was 0x05. Level 1 goes into the high nibble and the low nibble stays:
    // 0x10 | 0x05 = 0x15. The store therefore has to read the block before it writes it.
    EXPECT_EQ(quint8(written[8]), 0x15);

    // Any other value writes the best level.
    card.device->hold(3, 11, block(13, {{8, 0x25}}));
    store->setRD4xH264EncodeQuqlity(card.path, 5);
    EXPECT_EQ(quint8(lastWrite(card.takeRequests(), 11)[8]), 0x05);
}

TEST_F(HardwareQuality, TheLevelAndInputGiveTheRecordedQuality)
{
    ListedCamera card(kMaker, kRD48);
    card.device->hold(3, 13, kVolumes);
    const struct {
        // Byte 8 of the settings block, with the level in its high nibble: 0x10 is level 1, 0x20
        // is level 2. The level comes back as the last field of the info.
        int stored;
        // The rate is n/d, so 60000/1001 is shown as 59.94. A rate of 0/1 is shown as 60.
        int width, height, n, d;
        RecordQualityRd4xInfo info;
    } cases[] = {
        {0x10, 1280, 720, 60, 1, {"mp4", "1280x720", "12.0 Mbps", "192 kbps", "60", 1}},
        {0x20, 1920, 1080, 60000, 1001, {"mp4", "1920x1080", "10.0 Mbps", "128 kbps", "59.94", 2}},
        {0x00, 1280, 719, 30, 1, {"mp4", "1280x719", "8.0 Mbps", "256 kbps", "30", 0}},
        {0x00, 3840, 2160, 0, 1, {"mp4", "3840x2160", "20.0 Mbps", "256 kbps", "60", 0}},
        // An out-of-range level reads as the best.
        {0x30, 1280, 720, 60, 1, {"mp4", "1280x720", "15.0 Mbps", "256 kbps", "60", 0}},
    };
    for (const auto& c : cases) {
        card.device->hold(3, 11, block(13, {{8, c.stored}}));
        EXPECT_EQ(store->getRd4xRecordInfo(card.path, c.width, c.height, c.n, c.d), c.info) << c.stored;
    }
}

TEST_F(HardwareQuality, AnUnreadableRM22KeepsTheLastLevelRead)
{
    ListedCamera card(kMaker, kRM22);
    card.device->hold(3, 11, block(16, {{8, 0x10}}));
    // This successful read is what the store remembers; without it there would be no last level to
    // fall back on.
    EXPECT_EQ(store->getRm22RecordInfo(card.path, 1280, 720, 60, 1).quality, 1);
    // From here reading the settings block fails, so level 1 and the bitrate that goes with it can
    // only come from the remembered value.
    card.device->refuse(0x81, 3, 11);
    const RecordQualityRm22Info info = store->getRm22RecordInfo(card.path, 1280, 720, 60, 1);
    EXPECT_EQ(info.quality, 1);
    EXPECT_EQ(info.videoBitrate, "12.0 Mbps");
    EXPECT_EQ(int(store->getCurrentRM22H264Quality()), 1);
}

TEST_F(HardwareQuality, AFacadeCallOnAnotherThreadWaitsForTheStoresExchange)
{
    ListedCamera card(kMaker, kRD48);
    card.device->hold(3, 13, kVolumes);
    card.device->hold(3, 11, block(13, {{8, 0x10}}));
    // Slow answers make each exchange long, so two threads that did not wait for each other would
    // very likely overlap.
    card.device->delayMs = 50;
    std::atomic<bool> done{false};
    QThread* other = QThread::create([&] {
        int volume = 0;
        while (!done.load())
            facade.getHdmiVolume(card.path, KivGstDevice::PRODUCT_RD48, volume);
    });
    other->start();
    for (int i = 0; i < 5; ++i)
        store->setRD4xH264EncodeQuqlity(card.path, 1);
    done = true;
    // The thread's lambda refers to the card and to the flag on this stack, so it must have ended
    // before the function returns or the thread is deleted.
    other->wait();
    delete other;
    // The highest number of requests the card had in hand at one time; 1 means that the two
    // threads took turns.
    EXPECT_EQ(card.device->maxInFlight.load(), 1);
}
