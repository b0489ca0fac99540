/*
 * Covers three layers of device control: decoding signal codes into a states record, block
 * transfers to extension units, and choosing a controller class for a product. The decoding tests
 * need no device, as they hand a buffer straight to the parser. The transfer tests open a
 * controller on a fake camera whose list of extension unit ids decides where a request goes, and
 * then compare the recorded requests. A transfer needs an open controller and a usable unit;
 * otherwise it fails and the caller's buffer keeps its bytes.
 */
#include "ControllerFixture.h"

#include "device/controllers/KivGstDeviceControllerFactory.h"
#include "device/controllers/KivGstKivDeviceController.h"
#include "device/controllers/KivGstLB24DeviceController.h"
#include "device/controllers/KivGstLB25DeviceController.h"
#include "device/controllers/KivGstLB27DeviceController.h"
#include "device/controllers/KivGstRD47DeviceController.h"
#include "device/controllers/KivGstRD48DeviceController.h"
#include "device/controllers/KivGstRM22DeviceController.h"
#include "device/controllers/KivGstRT60BDeviceController.h"
#include "device/controllers/KivGstRT61DeviceController.h"
#include "device/controllers/KivGstRT62DeviceController.h"
#include "device/controllers/KivGstSC52EDeviceController.h"
#include "device/controllers/KivGstSC54DeviceController.h"
#include "device/controllers/KivGstSC54FDeviceController.h"
#include "device/controllers/KivGstSC56DeviceController.h"
#include "device/controllers/KivGstSC74DeviceController.h"
#include "device/controllers/KivGstSC76DeviceController.h"
#include "device/controllers/KivGstWC07DeviceController.h"
#include "device/controllers/states/KivGstLB24States.h"

#include <typeinfo>

TEST(SignalStatesTest, SignalCodesDecodeThroughTheTable)
{
    KivTestEngine::start();
    struct Case {
        int code;
        bool locked;
        int width;
        int height;
        int framerate;
        bool progressive;
    };
    // Framerates are in hundredths of a frame per second: 5994 is 59.94 and 24000 is 240. Rows
    // without a lock expect progressive to be false although a new record starts as true, so
    // decoding must write that flag even when there is no signal.
    const Case cases[] = {
        {0x00, false, 0, 0, 0, false},        {0x01, false, 0, 0, 0, false},
        {0x41, false, 0, 0, 0, false},        {0xC2, true, 720, 480, 6000, true},
        {10, true, 1920, 1080, 5000, false},  {13, true, 1920, 1080, 5994, false},
        {29, true, 1920, 1035, 5994, false},  {50, true, 3840, 2160, 2997, true},
        {57, true, 1920, 1080, 24000, true},  {63, true, 2560, 1440, 14400, true},
    };
    // The controller is never opened: parsing works on the buffer alone.
    KivGstKivDeviceController controller;
    for (const Case& c : cases) {
        // A fresh record for each code keeps the size or rate of one case from hiding a missing
        // write in the next.
        KivGstLB24States states;
        unsigned char data[4] = {static_cast<unsigned char>(c.code), 0, 0, 0};
        controller.parseVideoInput(data, &states);
        EXPECT_EQ(states.isLocked(), c.locked) << "code " << c.code;
        EXPECT_EQ(states.getWidth(), c.width) << "code " << c.code;
        EXPECT_EQ(states.getHeight(), c.height) << "code " << c.code;
        EXPECT_EQ(states.getFramerate(), c.framerate) << "code " << c.code;
        EXPECT_EQ(states.isProgressive(), c.progressive) << "code " << c.code;
    }
}

// These starting values are what a caller sees before the first decode. Progressive is the one
// flag that starts as true.
TEST(SignalStatesTest, ANewRecordHasNoSignalAndIsProgressive)
{
    KivTestEngine::start();
    KivGstLB24States states;
    EXPECT_EQ(states.getProduct(), KivGstDevice::PRODUCT_LB24);
    EXPECT_FALSE(states.isLocked());
    EXPECT_EQ(states.getWidth(), 0);
    EXPECT_EQ(states.getHeight(), 0);
    EXPECT_TRUE(states.isProgressive());
    EXPECT_EQ(states.getFramerate(), 0);
    // The product is logged as its enum number, so renumbering PRODUCT_LB24 breaks this check.
    EXPECT_TRUE(logHas("device product: 7"));
}

TEST(ExtensionUnitTest, TransfersGoToTheExtensionUnitAskedFor)
{
    FakeCamera camera({3, 6});
    KivGstKivDeviceController controller;
    ASSERT_TRUE(controller.open(camera.handle(), KivGstDevice::PRODUCT_SC76));
    // With units 3 and 6 present the id must match exactly. The five bytes read from unit 6 stay
    // in the buffer and are then sent to unit 3, so the expected SET_CUR also proves that the read
    // filled the buffer.
    camera.device->hold(6, 21, bytes({1, 2, 3, 4, 5}));
    unsigned char data[5] = {};
    EXPECT_TRUE(controller.queryIndexData(6, 21, 0x81, data, 5));
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(data), 5), bytes({1, 2, 3, 4, 5}));
    EXPECT_TRUE(controller.queryIndexData(3, 11, 0x01, data, 5));
    EXPECT_EQ(camera.takeRequests(), (QList<WireRequest>{WireRequest::getCur(6, 21, 5), WireRequest::setCur(3, 11, bytes({1, 2, 3, 4, 5}))}));

    // With two units, an id the device lacks names neither of them.
    EXPECT_FALSE(controller.queryIndexData(4, 10, 0x81, data, 4));
    EXPECT_TRUE(camera.takeRequests().isEmpty());
    EXPECT_TRUE(logHas("the device has no extension unit 4"));
}

// When there is just one unit, the id passed in is replaced by the real one: the call names 4, but
// the request on the wire goes to 6.
TEST(ExtensionUnitTest, ASingleExtensionUnitAnswersForAnyId)
{
    FakeCamera camera({6});
    KivGstKivDeviceController controller;
    ASSERT_TRUE(controller.open(camera.handle(), KivGstDevice::PRODUCT_SC74));
    unsigned char data[1] = {};
    camera.device->hold(6, 14, bytes({9}));
    EXPECT_TRUE(controller.queryIndexData(4, 14, 0x81, data, 1));
    EXPECT_EQ(camera.takeRequests(), QList<WireRequest>{WireRequest::getCur(6, 14, 1)});
}

// Opening succeeds even without an extension unit. It is the transfer that fails, before anything
// is sent, so a successful open does not promise that block transfers work.
TEST(ExtensionUnitTest, ADeviceWithoutExtensionUnitRefusesEveryTransfer)
{
    FakeCamera camera(std::initializer_list<int>{});
    KivGstKivDeviceController controller;
    ASSERT_TRUE(controller.open(camera.handle(), KivGstDevice::PRODUCT_RM22));
    unsigned char data[4] = {7, 7, 7, 7};
    EXPECT_FALSE(controller.queryIndexData(3, 10, 0x81, data, 4));
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(data), 4), bytes({7, 7, 7, 7}));
    EXPECT_TRUE(camera.takeRequests().isEmpty());
}

TEST(ExtensionUnitTest, FailedOrRefusedTransfersLeaveTheBuffer)
{
    // Three failures are told apart here: a controller not yet opened, a read the device refuses,
    // and a request code the method does not accept. The 7s in the buffer reveal a stray write in
    // the first two.
    FakeCamera camera;
    KivGstKivDeviceController controller;
    unsigned char data[4] = {7, 7, 7, 7};
    EXPECT_FALSE(controller.queryIndexData(3, 10, 0x81, data, 4));
    EXPECT_EQ(data[0], 7);

    ASSERT_TRUE(controller.open(camera.handle(), KivGstDevice::PRODUCT_RM22));
    camera.device->refuse(0x81, 3, 10);
    EXPECT_FALSE(controller.queryIndexData(3, 10, 0x81, data, 4));
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(data), 4), bytes({7, 7, 7, 7}));

    // Only GET_CUR and SET_CUR travel as block transfers.
    camera.takeRequests();
    // 0x82 is GET_MIN. It is turned down before reaching the device, which is why the record is
    // emptied first: the refused read above would otherwise still be in it.
    EXPECT_FALSE(controller.queryIndexData(3, 10, 0x82, data, 4));
    EXPECT_TRUE(camera.takeRequests().isEmpty());
}

TEST(ExtensionUnitTest, ControlSizeIsAskedWithGetLen)
{
    FakeCamera camera;
    KivGstKivDeviceController controller;
    ASSERT_TRUE(controller.open(camera.handle(), KivGstDevice::PRODUCT_RT60B));
    // The GET_LEN reply is a two-byte little-endian length, so 22, 0 means 22 bytes. The request
    // length of 2 is the size of that reply, not of the control.
    camera.device->answer(0x85, 3, 11, bytes({22, 0}));
    int size = 0;
    EXPECT_TRUE(controller.getControlSize(3, 11, size));
    EXPECT_EQ(size, 22);
    EXPECT_EQ(camera.takeRequests(), QList<WireRequest>{WireRequest::get(0x85, 3, 11, 2)});
    camera.device->refuse(0x85, 3, 12);
    EXPECT_FALSE(controller.getControlSize(3, 12, size));
    EXPECT_TRUE(logHas("failed to get control size"));
}

TEST(ExtensionUnitTest, AnAdoptedHandleIsOpenUntilClose)
{
    FakeCamera camera;
    KivGstKivDeviceController controller;
    EXPECT_FALSE(controller.isOpened());
    EXPECT_FALSE(controller.open(nullptr, KivGstDevice::PRODUCT_RM22));
    ASSERT_TRUE(controller.open(camera.handle(), KivGstDevice::PRODUCT_RM22));
    EXPECT_TRUE(controller.isOpened());
    EXPECT_EQ(controller.getProduct(), KivGstDevice::PRODUCT_RM22);
    // Opening sends no control request. A test can therefore compare the complete record after its
    // first call without clearing it.
    EXPECT_TRUE(camera.device->requests.isEmpty());
    controller.close();
    EXPECT_FALSE(controller.isOpened());
    // The product outlives close, so it cannot be used to tell whether the controller is open;
    // isOpened is the test for that.
    EXPECT_EQ(controller.getProduct(), KivGstDevice::PRODUCT_RM22);
}

TEST(ControllerFactoryTest, EachModelGetsItsControllerClass)
{
    KivTestEngine::start();
    using P = KivGstDevice;
    // The left and right SC54F products share one class; the other products listed here have a
    // class each.
    const std::pair<P::PRODUCT, const std::type_info*> cases[] = {
        {P::PRODUCT_RT62, &typeid(KivGstRT62DeviceController)},   {P::PRODUCT_RM22, &typeid(KivGstRM22DeviceController)},
        {P::PRODUCT_RT61, &typeid(KivGstRT61DeviceController)},   {P::PRODUCT_RD48, &typeid(KivGstRD48DeviceController)},
        {P::PRODUCT_RD47, &typeid(KivGstRD47DeviceController)},   {P::PRODUCT_LB25, &typeid(KivGstLB25DeviceController)},
        {P::PRODUCT_LB24, &typeid(KivGstLB24DeviceController)},   {P::PRODUCT_SC54, &typeid(KivGstSC54DeviceController)},
        {P::PRODUCT_WC07, &typeid(KivGstWC07DeviceController)},   {P::PRODUCT_SC74, &typeid(KivGstSC74DeviceController)},
        {P::PRODUCT_SC52E, &typeid(KivGstSC52EDeviceController)}, {P::PRODUCT_SC56, &typeid(KivGstSC56DeviceController)},
        {P::PRODUCT_LB27, &typeid(KivGstLB27DeviceController)},   {P::PRODUCT_SC54F_L, &typeid(KivGstSC54FDeviceController)},
        {P::PRODUCT_SC54F_R, &typeid(KivGstSC54FDeviceController)}, {P::PRODUCT_SC76, &typeid(KivGstSC76DeviceController)},
        {P::PRODUCT_RT60B, &typeid(KivGstRT60BDeviceController)},
    };
    for (const auto& [product, type] : cases) {
        const std::unique_ptr<KivGstDeviceController> controller = KivGstDeviceControllerFactory::create(product);
        // This must stop the test on null, because typeid on a dereferenced null pointer to a
        // polymorphic class throws std::bad_typeid.
        ASSERT_NE(controller, nullptr) << "product " << product;
        // Applied to the object, typeid gives its dynamic type, so a base class or a further
        // derived class does not pass.
        EXPECT_EQ(typeid(*controller), *type) << "product " << product;
    }
    // Products without a controller yield null and not a generic fallback, so callers have to
    // check the result.
    for (P::PRODUCT product : {P::PRODUCT_NONE, P::PRODUCT_WC16, P::PRODUCT_SC72, P::PRODUCT_VIRTUAL_CAMERA})
        EXPECT_EQ(KivGstDeviceControllerFactory::create(product), nullptr) << "product " << product;
}
