#include "source/audio/LiveCaptureReopen.h"

#include "core/logging/KivGstLog.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#define KIV_LOG_MODULE "AudioCaptureSource"

namespace {

// How often a lost server is asked again: its sound is back well within a second of its return.
constexpr std::chrono::milliseconds kRetryInterval{250};
// How long the end waits for a worker that is opening the input.
constexpr std::chrono::seconds kEndWait{10};
constexpr GstClockTime kPlayWait = 5 * GST_SECOND;

} // namespace

// What the worker uses: shared, so that a worker left behind by the end finds it all still there.
struct LiveCaptureReopen::Shared {
    std::mutex lock;
    std::condition_variable wake;
    bool wanted = false;
    bool ending = false;
    bool done = false;
    KivGst::Handle<GstElement> capture;
    KivGst::Handle<GstElement> companion;
    std::function<void()> reopened;
};

LiveCaptureReopen::LiveCaptureReopen(GstElement* capture, std::function<void()> reopened)
    : mShared(std::make_shared<Shared>())
{
    mShared->capture = KivGst::share(capture);
    mShared->reopened = std::move(reopened);
}

LiveCaptureReopen::~LiveCaptureReopen()
{
    if (!mWorker.joinable())
        return;
    std::unique_lock<std::mutex> locker(mShared->lock);
    mShared->ending = true;
    mShared->reopened = nullptr;
    mShared->wake.notify_all();
    const bool ended = mShared->wake.wait_for(locker, kEndWait, [this] { return mShared->done; });
    locker.unlock();
    if (ended) {
        mWorker.join();
        return;
    }
    KIVLOG(LOG_LEVEL_WARNING, "the input's reopening did not end in time: it is left to end by itself");
    mWorker.detach();
}

void LiveCaptureReopen::setCompanion(GstElement* element)
{
    std::lock_guard<std::mutex> locker(mShared->lock);
    mShared->companion = KivGst::share(element);
}

void LiveCaptureReopen::request()
{
    std::lock_guard<std::mutex> locker(mShared->lock);
    if (mShared->ending)
        return;
    mShared->wanted = true;
    if (!mWorker.joinable())
        mWorker = std::thread(run, mShared);
    mShared->wake.notify_all();
}

void LiveCaptureReopen::run(std::shared_ptr<Shared> shared)
{
    std::unique_lock<std::mutex> locker(shared->lock);
    while (!shared->ending) {
        shared->wake.wait_for(locker, kRetryInterval, [&] { return shared->ending; });
        if (shared->ending || !shared->wanted)
            continue;
        KivGst::Handle<GstElement> capture = KivGst::share(shared->capture.get());
        KivGst::Handle<GstElement> companion = KivGst::share(shared->companion.get());
        // The elements and the server may wait on each other: nothing waits on the lock meanwhile.
        locker.unlock();
        const bool back = attempt(capture.get(), companion.get());
        locker.lock();
        if (!back || shared->ending)
            continue;
        shared->wanted = false;
        if (shared->reopened)
            shared->reopened();
    }
    shared->done = true;
    shared->wake.notify_all();
}

bool LiveCaptureReopen::attempt(GstElement* capture, GstElement* companion)
{
    if (!serverAnswers(capture))
        return false;
    if (companion) {
        playWithoutPreroll(companion);
        if (!reopen(companion, true))
            return false;
    }
    return reopen(capture, true);
}

// A sink that waited for its first sound to play would take the running graph out of its
// playing state until the capture's sound reached it.
void LiveCaptureReopen::playWithoutPreroll(GstElement* element)
{
    if (!GST_IS_BIN(element))
        return;
    KivGst::Handle<GstIterator> sinks = KivGst::adopt(gst_bin_iterate_sinks(GST_BIN(element)));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(sinks.get(), &item) == GST_ITERATOR_OK) {
        auto* sink = GST_ELEMENT(g_value_get_object(&item));
        if (g_object_class_find_property(G_OBJECT_GET_CLASS(sink), "async"))
            g_object_set(sink, "async", FALSE, nullptr);
        g_value_reset(&item);
    }
    g_value_unset(&item);
}

// A capture element of its own, outside any graph, connects to the server the input's element
// would use: the input is opened again only when that succeeds, so a server still away leaves
// no error on the graph's bus each time it is asked.
bool LiveCaptureReopen::serverAnswers(GstElement* capture)
{
    GstElementFactory* factory = gst_element_get_factory(capture);
    GstElement* made = factory ? gst_element_factory_create(factory, nullptr) : nullptr;
    if (!made)
        return false;
    KivGst::Handle<GstElement> probe = KivGst::adopt(GST_ELEMENT(gst_object_ref_sink(made)));
    g_autofree gchar* server = nullptr;
    g_object_get(capture, "server", &server, nullptr);
    g_object_set(probe.get(), "server", server, nullptr);
    const bool answers = gst_element_set_state(probe.get(), GST_STATE_READY) == GST_STATE_CHANGE_SUCCESS;
    gst_element_set_state(probe.get(), GST_STATE_NULL);
    return answers;
}

bool LiveCaptureReopen::reopen(GstElement* element, bool waitToPlay)
{
    KivGst::Handle<GstElement> parent = KivGst::adopt(GST_ELEMENT(gst_element_get_parent(element)));
    if (!parent)
        return false;
    gst_element_set_locked_state(element, TRUE);
    gst_element_set_state(element, GST_STATE_NULL);
    gst_element_set_locked_state(element, FALSE);
    KivGst::Handle<GstClock> clock = KivGst::adopt(gst_element_get_clock(parent.get()));
    if (clock)
        gst_element_set_clock(element, clock.get());
    gst_element_set_base_time(element, gst_element_get_base_time(parent.get()));
    const bool started = gst_element_sync_state_with_parent(element);
    const GstClockTime wait = waitToPlay ? kPlayWait : 0;
    if (started && gst_element_get_state(element, nullptr, nullptr, wait) != GST_STATE_CHANGE_FAILURE)
        return true;
    g_autofree gchar* name = gst_element_get_name(element);
    KIVLOG(LOG_LEVEL_WARNING, "%s did not open again: it is tried again", name);
    gst_element_set_state(element, GST_STATE_NULL);
    return false;
}
