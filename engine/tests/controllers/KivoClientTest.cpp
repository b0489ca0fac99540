/*
 * Tests the client functions that turn property, format and stream calls into numbered driver
 * calls. A fake driver records the selector, scalar arguments, input bytes and output size of a
 * call, and can be told to refuse, be absent or fail to open. Calls go through a kivo_service
 * record that kivo_open must fill first. Error reporting differs by function: some return bool,
 * others return 0 for success, with -1 from a reset on a closed record.
 */
#include "FakeKivoDriver.h"
#include "KivTestEngine.h"

#include "device/kivo/KivoDriverClient.h"
#include "device/kivo/KivoTransport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
class KivoClientTest : public testing::Test {
protected:
    // A failed assertion here skips the test body, so the tests can rely on an open service.
    void SetUp() override
    {
        KivTestEngine::start();
        ASSERT_TRUE(kivo_open(&service));
    }
    void TearDown() override { kivo_close(&service); }

    // The fake factory is a member so that it exists before SetUp opens the service and is still
    // there when TearDown closes it.
    FakeKivoTransportFactory factory;
    kivo_service service;
};
} // namespace

TEST_F(KivoClientTest, PropertyBlocksHaveTheirFixedSizes)
{
    // Sized for the largest block in the table, the 512 bytes of property 21. The zero fill also
    // gives the expected input bytes for the set calls.
    unsigned char data[512] = {};
    struct Case {
        unsigned int property;
        bool set;
        KivoCall call;
    };
    // The property number is used as the selector. Property 47 is the odd one: although it is a
    // get, it sends two bytes as well as receiving two.
    const Case cases[] = {
        {24, false, {24, {}, {}, 0}},
        {21, false, {21, {}, {}, 512}},
        {19, false, {19, {}, {}, 32}},
        {22, false, {22, {}, {}, 12}},
        {47, false, {47, {}, QByteArray(2, '\0'), 2}},
        {26, true, {26, {}, QByteArray(8, '\0'), 0}},
        {25, true, {25, {}, {}, 0}},
        {49, true, {49, {}, QByteArray(130, '\0'), 0}},
    };
    for (const Case& c : cases) {
        factory.driver->calls.clear();
        EXPECT_TRUE(c.set ? property_set(service, c.property, data) : property_get(service, c.property, data));
        ASSERT_EQ(factory.driver->calls.size(), 1);
        EXPECT_EQ(factory.driver->calls.first(), c.call) << "property " << c.property;
    }
}

TEST_F(KivoClientTest, ScalarCallsCarryTheirArguments)
{
    // The reply is keyed by selector 17 and property 3, and its four numbers come back as value,
    // minimum, maximum and default.
    factory.driver->scalarReplies.insert({17, 3}, {40, 0, 100, 50});
    unsigned int value = 0, minimum = 0, maximum = 0, def = 0;
    EXPECT_TRUE(property_get_property(service, 3, &value, &minimum, &maximum, &def));
    EXPECT_EQ((std::vector<unsigned int>{value, minimum, maximum, def}), (std::vector<unsigned int>{40, 0, 100, 50}));
    EXPECT_TRUE(property_set_property(service, 3, 60));
    EXPECT_TRUE(property_set_reg(service, 1, 2, 3));
    EXPECT_EQ(factory.driver->calls.mid(1), (QList<KivoCall>{{16, {3, 60}, {}, 0}, {15, {1, 2, 3}, {}, 0}}));

    factory.driver->refused.insert(18);
    unsigned int state = 7;
    EXPECT_FALSE(property_get_state(service, 0, &state));
    // A failed read overwrites the 7 with 0, so the caller cannot rely on an earlier value
    // surviving.
    EXPECT_EQ(state, 0u);
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("property=0")));
}

TEST_F(KivoClientTest, UidLongerThanTheDriverAllowsSendsNothing)
{
    // The limit of 1024 is inclusive. One byte more is rejected before the driver is called.
    unsigned char uid[1025] = {};
    EXPECT_FALSE(property_get_uid(service, uid, 1025));
    EXPECT_TRUE(factory.driver->calls.isEmpty());
    EXPECT_TRUE(property_get_uid(service, uid, 1024));
}

TEST(KivoClientOpenTest, AClosedRecordMakesNoCall)
{
    KivTestEngine::start();
    FakeKivoTransportFactory factory;
    kivo_service closed;
    unsigned int state = 9;
    unsigned char data[32] = {};
    EXPECT_FALSE(property_get_state(closed, 0, &state));
    EXPECT_EQ(state, 0u);
    EXPECT_FALSE(property_get(closed, 19, data));
    EXPECT_FALSE(property_set_property(closed, 1, 1));
    EXPECT_EQ(kivo_reset(closed), -1);
    EXPECT_TRUE(factory.driver->calls.isEmpty());
    kivo_close(&closed);
}

TEST(KivoClientOpenTest, AMissingOrRefusingDriverIsNotPresent)
{
    KivTestEngine::start();
    {
        // The inner scope removes the fake factory before the system's client is tried below. The
        // two log texts separate a driver that is absent from one that is found but will not open.
        FakeKivoTransportFactory factory;
        factory.driver->present = false;
        kivo_service service;
        EXPECT_FALSE(kivo_open(&service));
        EXPECT_EQ(service.service, 0u);
        EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("service not found")));
        factory.driver->present = true;
        factory.driver->opens = false;
        EXPECT_FALSE(kivo_open(&service));
        EXPECT_EQ(service.service, 0u);
        EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("service open failed")));
    }
    // The system's client looks for the driver's node.
    QTemporaryDir dir;
    // The path lies in a new, empty directory, so no node exists there. The setting is static and
    // is reset afterwards to keep it from reaching later tests.
    KivoTransportFactory::setDeviceNode(dir.filePath(QStringLiteral("kivora_rt62")).toLocal8Bit().constData());
    kivo_service service;
    EXPECT_FALSE(kivo_open(&service));
    KivoTransportFactory::setDeviceNode(nullptr);
}

TEST_F(KivoClientTest, FormatBlocksAndStreamCalls)
{
    video_set_format(service, 1, 2, 3, 4, 29.97f);
    ASSERT_EQ(factory.driver->calls.size(), 1);
    EXPECT_EQ(factory.driver->calls[0].selector, 1u);
    // Four 4-byte integers and a 4-byte float make 20 bytes. The same block is then served as the
    // reply to selector 2, so writer and reader must agree on the layout.
    EXPECT_EQ(factory.driver->calls[0].input.size(), 20);
    unsigned int a = 0, b = 0, c = 0, d = 0;
    float e = 0;
    factory.driver->blocks.insert(2, factory.driver->calls[0].input);
    video_get_format(service, &a, &b, &c, &d, &e);
    EXPECT_EQ((std::vector<unsigned int>{a, b, c, d}), (std::vector<unsigned int>{1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(e, 29.97f);

    factory.driver->calls.clear();
    EXPECT_EQ(audio_set_format(service, 48000, 2, 16), 0);
    EXPECT_EQ(video_streamon(service), 0);
    EXPECT_EQ(audiomixer_streamoff(service), 0);
    // Rate, channels and sample size take 4 bytes each, giving 12.
    EXPECT_EQ(factory.driver->calls[0].input.size(), 12);
    EXPECT_EQ(factory.driver->calls[1].selector, 3u);
    EXPECT_EQ(factory.driver->calls[2].selector, 10u);

    kivo_buffer buffer;
    EXPECT_FALSE(video_querybuf(service, nullptr));
    // The query fails against this fake driver even with a valid buffer, and mapped stays 0.
    EXPECT_FALSE(video_querybuf(service, &buffer));
    EXPECT_EQ(buffer.mapped, 0);
}
