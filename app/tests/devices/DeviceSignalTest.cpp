/*
 * Checks how KivDeviceController reports a capture card's input signal and handles its HDR
 * settings. A listed fake card holds state blocks whose bytes the test chooses; the query decodes
 * them into the Signal outputs and sets the controller's full-to-limited flag. The tests compare
 * outputs, flag, log and recorded requests.
 */
#include "QtLogCapture.h"

#include "devices/KivDeviceController.h"

#include "PathDeviceFixture.h"

#include <gtest/gtest.h>

namespace {

// The signal a capture card reports: 1920x1080 progressive at 60 in its state block's byte 0.
constexpr int kFullHd60 = 16;
// The same byte 0 with the value 0; the query still succeeds but reports an unlocked input of
// width 0.
constexpr int kNoSignal = 0;
constexpr int kSignalMaker = 0x0D5B;

// The outputs of one getInputSignal call, preset to values no card reports.
struct Signal {
    // The presets make untouched outputs visible. -1 and -7 cannot pass for a width or a sample
    // rate, and hdcp starts as true so that a cleared value would show.
    bool locked = false;
    int width = -1;
    int height = -1;
    bool progressive = false;
    int framerate = -1;
    int sampleRate = -7;
    int channels = -7;
    bool hdcp = true;
    KivGstDeviceStates::VRR_TYPE vrr = KivGstDeviceStates::VRR_TYPE_3;

    bool query(KivDeviceController& facade, const QString& path, KivGstDevice::PRODUCT product)
    {
        return facade.getInputSignal(path, product, locked, width, height, progressive, framerate, sampleRate,
                                     channels, hdcp, vrr);
    }
};

} // namespace

TEST(InputSignalTest, TheFullToLimitedFlagFollowsTheCardsCodeAndRange)
{
    struct Case {
        const char* name;
        int productId;
        KivGstDevice::PRODUCT product;
        QByteArray states;
        int colorRange;
        bool flag;
        QList<WireRequest> sent;
    };
    // Byte 3 of the states is the card's code; the range byte is 0 for full, 1 for limited and 2
    // for automatic. Full range sets the flag in the cases here and limited range does not.
    // Automatic differs by model: with code 1 the RM22 sets the flag and the RD47 leaves it false.
    // The RM22 sends 8 state bytes, the RD47 4, and the range is read only after a signal is
    // found.
    const Case cases[] = {
        {"RM22, code 1, automatic range", 0x7B2E, KivGstDevice::PRODUCT_RM22, block(8, {{0, kFullHd60}, {3, 1}}), 2,
         true, {WireRequest::getCur(3, 10, 8), WireRequest::getCur(3, 16, 1)}},
        {"RM22, code 1, limited range", 0x7B2E, KivGstDevice::PRODUCT_RM22, block(8, {{0, kFullHd60}, {3, 1}}), 1,
         false, {WireRequest::getCur(3, 10, 8), WireRequest::getCur(3, 16, 1)}},
        {"RM22, code 0, full range", 0x7B2E, KivGstDevice::PRODUCT_RM22, block(8, {{0, kFullHd60}, {3, 0}}), 0, true,
         {WireRequest::getCur(3, 10, 8), WireRequest::getCur(3, 16, 1)}},
        {"RM22 without signal: the range is not read", 0x7B2E, KivGstDevice::PRODUCT_RM22,
         block(8, {{0, kNoSignal}, {3, 1}}), 0, false, {WireRequest::getCur(3, 10, 8)}},
        {"RD47, code 1, automatic range", 0x68C2, KivGstDevice::PRODUCT_RD47, block(4, {{0, kFullHd60}, {3, 1}}), 2,
         false, {WireRequest::getCur(3, 10, 4), WireRequest::getCur(3, 16, 1)}},
        {"RD47, code 1, full range", 0x68C2, KivGstDevice::PRODUCT_RD47, block(4, {{0, kFullHd60}, {3, 1}}), 0, true,
         {WireRequest::getCur(3, 10, 4), WireRequest::getCur(3, 16, 1)}},
    };
    for (const Case& c : cases) {
        ListedCamera card(kSignalMaker, c.productId);
        card.device->hold(3, 10, c.states);
        card.device->hold(3, 16, bytes({c.colorRange}));
        card.device->hold(3, 13, block(7));
        KivDeviceController facade(nullptr);
        Signal signal;
        // Drops the requests sent while the card was opened, so that only the query's own are
        // compared.
        card.takeRequests();
        ASSERT_TRUE(signal.query(facade, card.path, c.product)) << c.name;
        QList<WireRequest> sent = card.takeRequests();
        sent.removeAll(WireRequest::getCur(3, 13, 7)); // the RD47 reads its volumes at open
        EXPECT_EQ(sent, c.sent) << c.name;
        EXPECT_EQ(facade.isYuvFullToLimited(), c.flag) << c.name;
        const bool hasSignal = c.states.at(0) != kNoSignal;
        EXPECT_EQ(signal.locked, hasSignal) << c.name;
        EXPECT_EQ(signal.width, hasSignal ? 1920 : 0) << c.name;
        // The rate is in hundredths of a frame: 60 per second is reported as 6000.
        EXPECT_EQ(signal.framerate, hasSignal ? 6000 : 0) << c.name;
    }
}

TEST(InputSignalTest, ANewQueryClearsTheFlagBeforeAnythingElse)
{
    ListedCamera card(kSignalMaker, 0x7B2E);
    card.device->hold(3, 10, block(8, {{0, kFullHd60}, {3, 1}}));
    card.device->hold(3, 16, bytes({0}));
    KivDeviceController facade(nullptr);
    Signal signal;
    // The flag must be true first, or the false values below would prove nothing about clearing
    // it.
    ASSERT_TRUE(signal.query(facade, card.path, KivGstDevice::PRODUCT_RM22));
    ASSERT_TRUE(facade.isYuvFullToLimited());

    // A card that is not in the query's set: false, and the flag is cleared all the same.
    QtLogCapture log;
    // The path is the same and the card still answers; only the product passed in makes the query
    // refuse.
    EXPECT_FALSE(signal.query(facade, card.path, KivGstDevice::PRODUCT_LB25));
    EXPECT_TRUE(log.has(QtWarningMsg, QStringLiteral("not support product: 6")));
    EXPECT_FALSE(facade.isYuvFullToLimited());

    // Raises the flag once more, so that the next step also starts from true.
    ASSERT_TRUE(signal.query(facade, card.path, KivGstDevice::PRODUCT_RM22));
    ASSERT_TRUE(facade.isYuvFullToLimited());
    // A range that cannot be read decides nothing: the cleared flag stays false.
    card.device->refuse(0x81, 3, 16);
    EXPECT_TRUE(signal.query(facade, card.path, KivGstDevice::PRODUCT_RM22));
    EXPECT_FALSE(facade.isYuvFullToLimited());
}

TEST(InputSignalTest, TheRT61LeavesTheOtherModelsOutputsAlone)
{
    ListedCamera card(kSignalMaker, 0x4E27);
    // The RT61 has a nine-byte record of its own, where the RM22 has eight bytes and the RD47
    // four.
    card.device->hold(3, 10, block(9, {{0, kFullHd60}, {4, 10}, {5, 1}, {8, 0x01}}));
    KivDeviceController facade(nullptr);
    Signal signal;
    ASSERT_TRUE(signal.query(facade, card.path, KivGstDevice::PRODUCT_RT61));
    EXPECT_TRUE(signal.locked);
    EXPECT_EQ(signal.height, 1080);
    EXPECT_TRUE(signal.progressive);
    EXPECT_EQ(signal.vrr, KivGstDeviceStates::VRR_TYPE_3);
    // Still the presets: the query succeeds for this model without filling in sample rate,
    // channels or hdcp, so a caller must not take a true result to mean that these were written.
    EXPECT_EQ(signal.sampleRate, -7);
    EXPECT_EQ(signal.channels, -7);
    EXPECT_TRUE(signal.hdcp);
    EXPECT_FALSE(facade.isYuvFullToLimited());

    // The same record tells the HDR input: HDR (1) at 10 bits (1).
    KivGstDeviceStates::DYNAMIC_RANGE range{};
    KivGstDeviceStates::COLOR_DEPTH depth{};
    EXPECT_TRUE(facade.getHdrInfo(card.path, KivGstDevice::PRODUCT_RT61, range, depth));
    EXPECT_EQ(range, KivGstDeviceStates::DYNAMIC_RANGE_HDR);
    EXPECT_EQ(depth, KivGstDeviceStates::COLOR_DEPTH_10BIT);
}

TEST(InputSignalTest, AnUnreadableStateLeavesTheOutputsAndLogsTheModelsText)
{
    ListedCamera card(kSignalMaker, 0x7B2E);
    // Reading the state block is the query's first request, so its failure ends the query before
    // the range matters.
    card.device->refuse(0x81, 3, 10);
    KivDeviceController facade(nullptr);
    QtLogCapture log;
    Signal signal;
    EXPECT_FALSE(signal.query(facade, card.path, KivGstDevice::PRODUCT_RM22));
    EXPECT_TRUE(log.has(QtCriticalMsg, QStringLiteral("Get RM22 Device States Failed!")));
    // The width keeps its preset, so a caller can tell a failed read from a card without signal,
    // which gives true and a width of 0.
    EXPECT_EQ(signal.width, -1);
    EXPECT_FALSE(facade.isYuvFullToLimited());
}

TEST(HdrToSdrTest, TheRT61WritesNothingWhenTheModeIsAlreadySet)
{
    ListedCamera card(kSignalMaker, 0x4E27);
    // The mode is in the last of the 18 bytes, where 1 means on.
    card.device->hold(3, 11, block(18, {{17, 1}}));
    KivDeviceController facade(nullptr);
    bool on = false;
    EXPECT_TRUE(facade.getHdrToSdrHwConvertionMode(card.path, KivGstDevice::PRODUCT_RT61, on));
    EXPECT_TRUE(on);
    // Discards the read made by the getter, so that what follows belongs to the setter alone.
    card.takeRequests();
    EXPECT_TRUE(facade.setHdrToSdrHwConvertionMode(card.path, KivGstDevice::PRODUCT_RT61, true));
    // One read and no write: the setter compares with what the card holds and stops if it already
    // matches.
    EXPECT_EQ(card.takeRequests(), QList<WireRequest>{WireRequest::getCur(3, 11, 18)});

    EXPECT_TRUE(facade.setHdrToSdrHwConvertionMode(card.path, KivGstDevice::PRODUCT_RT61, false));
    // A real change writes the whole block back with two bytes altered: byte 17 becomes 0 for off
    // and byte 15 becomes 2.
    EXPECT_EQ(card.takeRequests(), readThenWrite(3, 11, block(18, {{15, 2}, {17, 0}})));
}
