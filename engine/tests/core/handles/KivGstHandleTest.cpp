#include "KivTestEngine.h"

#include "core/handles/KivGstHandle.h"
#include "core/handles/KivPermit.h"

#include <QSemaphore>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

int refCount(GstElement* element)
{
    return static_cast<int>(GST_OBJECT_REFCOUNT_VALUE(element));
}

} // namespace

TEST(KivGstHandleTest, SharedElementDropsItsOwnReferenceOnly)
{
    KivTestEngine::start();
    KivGst::Handle<GstElement> owner = KivGst::adopt(gst_element_factory_make("identity", nullptr));
    ASSERT_TRUE(owner);
    gst_object_ref_sink(owner.get());
    EXPECT_EQ(refCount(owner.get()), 1);
    {
        KivGst::Handle<GstElement> second = KivGst::share(owner.get());
        EXPECT_EQ(refCount(owner.get()), 2);
        std::vector<KivGst::Handle<GstElement>> list;
        list.push_back(std::move(second));
        EXPECT_EQ(refCount(owner.get()), 2);
    }
    EXPECT_EQ(refCount(owner.get()), 1);
}

TEST(KivGstHandleTest, RequestedPadIsReleasedOnEveryPath)
{
    KivTestEngine::start();
    KivGst::Handle<GstElement> tee = KivGst::adopt(gst_element_factory_make("tee", nullptr));
    gst_object_ref_sink(tee.get());
    GstPad* raw = nullptr;
    {
        KivGst::Handle<GstPad> pad = KivGst::adopt(gst_element_request_pad_simple(tee.get(), "src_%u"));
        ASSERT_TRUE(pad);
        raw = pad.get();
        EXPECT_EQ(GST_OBJECT_REFCOUNT_VALUE(raw), 2); // the tee's and ours
        gst_element_release_request_pad(tee.get(), raw);
        EXPECT_EQ(GST_OBJECT_REFCOUNT_VALUE(raw), 1);
    }
    EXPECT_EQ(tee->numsrcpads, 0u);
}

TEST(KivGstHandleTest, OutParameterFillsTheHandle)
{
    KivTestEngine::start();
    KivGst::Handle<GError> error;
    KivGst::Handle<GstElement> pipeline =
        KivGst::adopt(gst_parse_launch("nosuchelement ! fakesink", KivGst::Out(error)));
    ASSERT_TRUE(error);
    EXPECT_NE(QString::fromUtf8(error->message).indexOf("nosuchelement"), -1) << error->message;

    KivGst::Handle<GstCaps> caps = KivGst::adopt(gst_caps_from_string("video/x-raw,width=640"));
    KivGst::Handle<gchar> text = KivGst::adopt(gst_caps_to_string(caps.get()));
    EXPECT_STREQ(text.get(), "video/x-raw, width=(int)640");
    KivGst::Handle<GstStructure> copy = KivGst::adopt(gst_structure_copy(gst_caps_get_structure(caps.get(), 0)));
    EXPECT_STREQ(gst_structure_get_name(copy.get()), "video/x-raw");
}

TEST(KivPermitTest, PermitIsReleasedOnceByWhoeverHoldsItLast)
{
    QSemaphore lock(1);
    {
        KivElementChangeTurn turn = KivPermit::take(lock);
        EXPECT_EQ(lock.available(), 0);
        KivElementChangeTurn handedOver = std::move(turn);
        EXPECT_FALSE(turn.held());
        EXPECT_TRUE(handedOver.held());
        EXPECT_EQ(lock.available(), 0);
        handedOver.release();
        handedOver.release();
        EXPECT_EQ(lock.available(), 1);
    }
    EXPECT_EQ(lock.available(), 1);
}

TEST(KivPermitTest, TryTakeGivesAnEmptyPermitWhenTheLockStaysHeld)
{
    QSemaphore lock(1);
    KivSyncCallTurn first = KivPermit::tryTake(lock, 1000);
    ASSERT_TRUE(first);
    KivSyncCallTurn second = KivPermit::tryTake(lock, 50);
    EXPECT_FALSE(second);
    second = std::move(first);
    EXPECT_EQ(lock.available(), 0);
    second = KivPermit();
    EXPECT_EQ(lock.available(), 1);
}

TEST(KivPermitTest, PermitTakenHereIsReleasedByAnotherThread)
{
    QSemaphore lock(1);
    KivReconnectHold hold = KivPermit::take(lock);
    std::thread completion([held = std::move(hold)]() mutable { held.release(); });
    completion.join();
    EXPECT_TRUE(lock.tryAcquire(1, 5000));
    EXPECT_EQ(lock.available(), 0);
    KivPermit adopted = KivPermit::adopt(lock);
    QSemaphore* raw = adopted.detach();
    EXPECT_EQ(lock.available(), 0);
    raw->release();
    EXPECT_EQ(lock.available(), 1);
}

// A callback that comes before or after its starter returns finds the handed permit once; a
// second report, or a take-back by the starter after the callback, releases nothing more.
TEST(KivPermitTest, HandedPermitIsTakenBackOnce)
{
    QSemaphore lock(1);
    KivPermitHandOff handOff;
    EXPECT_FALSE(handOff.takeBack());
    handOff.hand(KivPermit::take(lock));
    std::thread callback([&] { handOff.takeBack().release(); });
    callback.join();
    EXPECT_EQ(lock.available(), 1);
    EXPECT_FALSE(handOff.takeBack());
    EXPECT_EQ(lock.available(), 1);

    // Handing a permit where one is still held ends the earlier hold instead of losing it.
    QSemaphore other(1);
    handOff.hand(KivPermit::take(lock));
    handOff.hand(KivPermit::take(other));
    EXPECT_EQ(lock.available(), 1);
    EXPECT_EQ(other.available(), 0);
    handOff.takeBack();
    EXPECT_EQ(other.available(), 1);
}
