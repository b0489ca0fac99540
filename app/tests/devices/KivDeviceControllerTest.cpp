/*
 * Checks how the device facade handles the controllers it gets: which products it refuses, and how
 * it opens, closes, deletes and locks around a call. The fixture replaces the facade's factory so
 * that supported products get a JournalController, which touches no hardware and counts its life
 * in the shared Journal. The tests then compare those counters, the returned values and the
 * captured log lines. The last test keeps the facade's own factory and looks at the classes it
 * creates.
 */
#include "QtLogCapture.h"

#include "devices/KivDeviceController.h"

#include "KivTestEngine.h"

#include "device/controllers/KivGstDeviceController.h"
#include "device/controllers/KivGstDeviceControllerFactory.h"
#include "device/controllers/KivGstRD4XDeviceController.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace {

const QString kPath = QStringLiteral("dev-path");

// What the facade did with the controllers it was given.
struct Journal {
    // Atomic because a controller may run on a second thread while the test's thread reads or sets
    // these. The counters add up over a whole test and are not reset between calls.
    std::atomic<int> made{0};
    std::atomic<int> opened{0};
    std::atomic<int> closed{0};
    std::atomic<int> deleted{0};
    std::atomic<bool> opens{true};
    std::atomic<int> holdOpenMs{0};
    // Gains one permit per open(), so a test can block until another thread is inside a device
    // call.
    QSemaphore entered;
};

// A controller that records the discipline; it reports a hue range and nothing else.
class JournalController : public KivGstDeviceController {
public:
    explicit JournalController(Journal& journal) : mJournal(journal) { ++mJournal.made; }
    ~JournalController() override { ++mJournal.deleted; }

    bool open(const QString&) override
    {
        // The permit is released before the sleep: whoever acquires it knows that the open is
        // still in progress. Released afterwards, it would arrive when the hold is already over.
        ++mJournal.opened;
        mJournal.entered.release();
        QThread::msleep(mJournal.holdOpenMs);
        return mJournal.opens;
    }
    void close() override { ++mJournal.closed; }
    bool getBrightness(int& value) override
    {
        value = 42;
        return true;
    }
    bool getBrightnessSetting(int&, int&, int&, int&) override { return false; }
    bool getContrastSetting(int&, int&, int&, int&) override { return false; }
    bool getSaturationSetting(int&, int&, int&, int&) override { return false; }
    // The one range query that succeeds, so hue is the only picture control this device supports.
    bool getHueSetting(int& minimum, int& maximum, int& defaultValue, int& step) override
    {
        minimum = -180;
        maximum = 180;
        defaultValue = 0;
        step = 1;
        return true;
    }

private:
    Journal& mJournal;
};

class FacadeDisciplineTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        // Answers as the engine's factory does, with journal controllers in place of real ones.
        facade.setDeviceControllerFactory([this](KivGstDevice::PRODUCT product) -> KivGstDeviceController* {
            if (!KivGstDeviceControllerFactory::create(product))
                return nullptr;
            // A new controller for each request. The facade has to delete it, which the deleted
            // counter verifies.
            return new JournalController(journal);
        });
    }

    // Declared before the facade and so destroyed after it: the factory and the controllers refer
    // to this journal.
    Journal journal;
    KivDeviceController facade{nullptr};
    QtLogCapture log;
};

} // namespace

TEST_F(FacadeDisciplineTest, ProductsOutsideAnOperationsSetOpenNothing)
{
    using P = KivGstDevice::PRODUCT;
    // The product number stands beside its call so that the log check and the failure message can
    // name it. The call returns whether the operation succeeded; for the firmware version that
    // means a text that is not empty.
    struct Case {
        int product;
        std::function<bool(KivDeviceController&)> call;
    };
    int value = 0;
    bool flag = false;
    int i = 0;
    KivGstDeviceStates::VRR_TYPE vrr{};
    KivDeviceController::COLOR_RANGE_FORMULA range{};
    KivGstDeviceStates::DYNAMIC_RANGE dynamic{};
    KivGstDeviceStates::COLOR_DEPTH depth{};
    const Case cases[] = {
        // Picture controls: the factory is the gate.
        {8, [&](KivDeviceController& f) { return f.getColorBrightness(kPath, P(8), value); }},
        {0, [&](KivDeviceController& f) { return f.setColorContrast(kPath, P(0), 3); }},
        {26, [&](KivDeviceController& f) { return f.getColorHue(kPath, P(26), value); }},
        // Fixed sets.
        {9, [&](KivDeviceController& f) { return f.setDeviceLed(kPath, P(9), KIV_DEVICE_LED_PREVIEW); }},
        {6, [&](KivDeviceController& f) {
             return f.getInputSignal(kPath, P(6), flag, i, i, flag, i, i, i, flag, vrr);
         }},
        {21, [&](KivDeviceController& f) { return f.getColorRange(kPath, P(21), range); }},
        {2, [&](KivDeviceController& f) { return f.getHdrInfo(kPath, P(2), dynamic, depth); }},
        {1, [&](KivDeviceController& f) { return f.getHdmiVolume(kPath, P(1), value); }},
        {25, [&](KivDeviceController& f) { return f.getHdrToSdrHwConvertionMode(kPath, P(25), flag); }},
        {20, [&](KivDeviceController& f) { return !f.getDeviceFirmwareVersion(kPath, P(20)).isEmpty(); }},
        {1, [&](KivDeviceController& f) { return f.checkMacroVision(kPath, P(1)); }},
    };
    for (const Case& c : cases) {
        // Without this an earlier line could satisfy the check, since has() looks for contained
        // text: the line for product 21 also contains "not support product: 2", the text expected
        // of the next case.
        log.clear();
        EXPECT_FALSE(c.call(facade)) << c.product;
        EXPECT_TRUE(log.has(QtWarningMsg, QStringLiteral("not support product: %1").arg(c.product))) << c.product;
    }
    EXPECT_EQ(journal.opened, 0);

    // The start-up LED of another model than the RT62 fails without a word.
    log.clear();
    KivGstRT62DeviceController::LED led{};
    EXPECT_FALSE(facade.getDeviceLedStartUpStatus(kPath, P(2), led, i, i, i, i));
    EXPECT_FALSE(log.has(QtWarningMsg, QStringLiteral("not support product:")));
    EXPECT_EQ(journal.opened, 0);
}

TEST_F(FacadeDisciplineTest, AFailedOpenDeletesTheControllerUnclosedAndReleasesTheLock)
{
    journal.opens = false;
    // A start value that the controller never reports (it gives 42), so a write by the failed call
    // would show.
    int value = 7;
    EXPECT_FALSE(facade.getColorBrightness(kPath, KivGstDevice::PRODUCT_SC54, value));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(log.has(QtCriticalMsg, QStringLiteral("open device: \"dev-path\" failed!!")));
    EXPECT_EQ(journal.made, 1);
    EXPECT_EQ(journal.deleted, 1);
    EXPECT_EQ(journal.closed, 0);

    journal.opens = true;
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(facade.getColorBrightness(kPath, KivGstDevice::PRODUCT_SC54, value));
    // A lock kept by the failed call would make this one wait about a second, as the next test
    // measures, and then fail.
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_EQ(value, 42);
    EXPECT_EQ(journal.closed, 1);
    // Totals of both calls: two controllers were deleted, but only the second had been opened
    // successfully and was closed.
    EXPECT_EQ(journal.deleted, 2);
}

TEST_F(FacadeDisciplineTest, ACallGivesUpAfterASecondWhileAnotherThreadHoldsTheLock)
{
    // Longer than the second a caller waits for the lock, so the other call gives up while the
    // holder is still inside open().
    journal.holdOpenMs = 1200;
    std::thread holder([this] {
        int ignored = 0;
        facade.getColorBrightness(kPath, KivGstDevice::PRODUCT_SC54, ignored);
    });
    // Wait until the holder is inside open() and therefore has the lock; otherwise the call below
    // might take it first.
    journal.entered.acquire();

    QElapsedTimer clock;
    clock.start();
    int value = 77;
    const bool result = facade.getColorHue(kPath, KivGstDevice::PRODUCT_SC54, value);
    const qint64 waited = clock.elapsed();
    // Joined before the checks: the holder's call is then complete and the counters are final, and
    // a std::thread destroyed unjoined would terminate the program.
    holder.join();

    EXPECT_FALSE(result);
    EXPECT_GE(waited, 950);
    EXPECT_LT(waited, 5000);
    EXPECT_EQ(value, 77);
    // The one controller is the holder's; the call that gave up never asked the factory.
    EXPECT_EQ(journal.made, 1);
    EXPECT_TRUE(log.has(QtDebugMsg, QStringLiteral("getColorHue(QString, KivGstDevice::PRODUCT, int&) Leave, cannot get lock")));
}

TEST_F(FacadeDisciplineTest, APictureControlIsSupportedWhenItsRangeIsReported)
{
    // One reported range is enough: hue answers and the other three queries return false.
    EXPECT_TRUE(facade.isSupportColorAdjustment(kPath, KivGstDevice::PRODUCT_SC54));
    // All four range queries ran, one exchange each.
    EXPECT_EQ(journal.opened, 4);
    EXPECT_EQ(journal.closed, 4);
    EXPECT_TRUE(facade.isSupportHueAdjustment(kPath, KivGstDevice::PRODUCT_SC54));
    EXPECT_FALSE(facade.isSupportBrightnessAdjustment(kPath, KivGstDevice::PRODUCT_SC54));
    // A device without a controller supports none.
    EXPECT_FALSE(facade.isSupportColorAdjustment(kPath, KivGstDevice::PRODUCT_SC72));
}

TEST(DeviceControllerFactoryTest, BothSC54FUnitsShareAClassAndTheRD4XModelsTheirBase)
{
    KivTestEngine::start();
    KivDeviceController facade(nullptr);
    // getDeviceController() hands over ownership, so the test deletes what it receives.
    std::unique_ptr<KivGstDeviceController> left(facade.getDeviceController(KivGstDevice::PRODUCT_SC54F_L));
    std::unique_ptr<KivGstDeviceController> right(facade.getDeviceController(KivGstDevice::PRODUCT_SC54F_R));
    ASSERT_TRUE(left && right);
    // typeid on the dereferenced pointers compares the classes of the objects, not the declared
    // pointer type.
    EXPECT_EQ(typeid(*left), typeid(*right));
    std::unique_ptr<KivGstDeviceController> rd48(facade.getDeviceController(KivGstDevice::PRODUCT_RD48));
    std::unique_ptr<KivGstDeviceController> rd47(facade.getDeviceController(KivGstDevice::PRODUCT_RD47));
    ASSERT_TRUE(rd48 && rd47);
    EXPECT_NE(typeid(*rd48), typeid(*rd47));
    EXPECT_TRUE(dynamic_cast<KivGstRD4XDeviceController*>(rd48.get()) && dynamic_cast<KivGstRD4XDeviceController*>(rd47.get()));
    for (int product : {0, 8, 10, 11, 12, 13, 14, 17, 18, 26})
        EXPECT_EQ(facade.getDeviceController(KivGstDevice::PRODUCT(product)), nullptr) << product;
}
