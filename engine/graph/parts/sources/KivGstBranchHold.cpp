/*
 * Blocks a source pad and then waits, for a limited time, until nothing is being pushed through it
 * any more. The constructor adds the block first and the idle probe second, and the destructor
 * takes the block away again.
 */
#include "graph/parts/sources/KivGstBranchHold.h"

#include "core/logging/KivGstLog.h"

#include <QSemaphore>

#include <memory>

#define KIV_LOG_MODULE "BaseGraph"

namespace {
using Rest = std::shared_ptr<QSemaphore>;

GstPadProbeReturn keepWaiting(GstPad*, GstPadProbeInfo*, gpointer)
{
    return GST_PAD_PROBE_OK;
}

// Runs on the caller's thread when the pad is idle already, else on the streaming thread as the
// item in flight leaves the pad.
GstPadProbeReturn cameToRest(GstPad*, GstPadProbeInfo*, gpointer data)
{
    (*static_cast<Rest*>(data))->release();
    return GST_PAD_PROBE_REMOVE;
}

void dropRest(gpointer data)
{
    delete static_cast<Rest*>(data);
}
} // namespace

KivGstBranchHold::KivGstBranchHold(GstPad* pad, int waitMs) : mPad(KivGst::share(pad))
{
    if (!pad)
        return;
    mBlock = gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BLOCK_DOWNSTREAM, keepWaiting, nullptr, nullptr);
    // Held in common with the probe, so a callback still running when the wait times out finds the
    // semaphore alive.
    auto rest = std::make_shared<QSemaphore>(0);
    const gulong idle = gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_IDLE, cameToRest, new Rest(rest), dropRest);
    mStill = rest->tryAcquire(1, waitMs);
    if (mStill)
        return;
    KIVLOG(LOG_LEVEL_WARNING, "the branch at %s:%s did not come to rest in %d ms", GST_DEBUG_PAD_NAME(pad), waitMs);
    if (idle)
        gst_pad_remove_probe(pad, idle);
}

KivGstBranchHold::~KivGstBranchHold()
{
    // The block stays for the whole life of the hold, even when the branch did not come to rest.
    if (mBlock)
        gst_pad_remove_probe(mPad.get(), mBlock);
}
