#include "graph/parts/sources/KivGstGraphCanvasSkips.h"

#include "platform/KivCanvasLateFrames.h"

namespace {
using SkipCount = std::shared_ptr<std::atomic<quint64>>;
} // namespace

KivGstGraphCanvasSkips::~KivGstGraphCanvasSkips()
{
    letGo();
}

void KivGstGraphCanvasSkips::follow(GstElement* pipeline)
{
    KivGst::Handle<GstBus> bus = KivGst::adopt(pipeline ? gst_element_get_bus(pipeline) : nullptr);
    if (bus.get() == mBus.get())
        return;
    letGo();
    if (!bus)
        return;
    mBus = std::move(bus);
    gst_bus_enable_sync_message_emission(mBus.get());
    // The handler holds its own share of the count: a skip posted while the graph goes finds it.
    mHandler = g_signal_connect_data(
        mBus.get(), "sync-message::qos", G_CALLBACK(onQos), new SkipCount(mCount),
        [](gpointer count, GClosure*) { delete static_cast<SkipCount*>(count); }, GConnectFlags(0));
}

std::function<quint64()> KivGstGraphCanvasSkips::reader() const
{
    return [count = mCount] { return count->load(); };
}

void KivGstGraphCanvasSkips::letGo()
{
    if (!mBus)
        return;
    g_signal_handler_disconnect(mBus.get(), mHandler);
    gst_bus_disable_sync_message_emission(mBus.get());
    mHandler = 0;
    mBus.reset();
}

// On the thread of the element that posted the message.
void KivGstGraphCanvasSkips::onQos(GstBus*, GstMessage* message, gpointer count)
{
    if (KivCanvasLateFrames::isSkip(message))
        (*static_cast<SkipCount*>(count))->fetch_add(1);
}
