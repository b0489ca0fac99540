#pragma once

#include "KivTestEngine.h"

#include <gst/gst.h>

#include <atomic>

// How long a test waits for media to flow as far as its check needs: generous, since a loaded
// machine of two cores may run a dozen pipelines at once, and the check is what flowed, not when.
inline constexpr int kKivTestFlowTimeoutMs = 60000;

// Counts the buffers that pass one pad of a running pipeline, so that a test waits until as many
// frames as its check needs have flowed instead of letting a wall-clock window go by.
class KivTestBufferCount {
public:
    KivTestBufferCount() = default;
    // Counts on the element's static pad; counts nothing when the element or the pad is missing.
    KivTestBufferCount(GstElement* element, const char* padName)
    {
        if (element)
            mPad = gst_element_get_static_pad(element, padName);
        if (mPad)
            mProbe = gst_pad_add_probe(mPad, GST_PAD_PROBE_TYPE_BUFFER, countOne, this, nullptr);
    }
    ~KivTestBufferCount()
    {
        if (!mPad)
            return;
        gst_pad_remove_probe(mPad, mProbe);
        gst_object_unref(mPad);
    }
    KivTestBufferCount(const KivTestBufferCount&) = delete;
    KivTestBufferCount& operator=(const KivTestBufferCount&) = delete;

    bool attached() const { return mPad != nullptr; }
    int count() const { return mBuffers.load(); }
    // Seconds from the first buffer's timestamp to the end of the last one's: the stretch of media
    // that passed, whatever the source left out before it came here.
    double seconds() const
    {
        const GstClockTime first = mFirstPts.load();
        const GstClockTime end = mEndPts.load();
        return GST_CLOCK_TIME_IS_VALID(first) && end > first ? double(end - first) / GST_SECOND : 0.0;
    }
    // Waits until at least `buffers` buffers have passed since the count began.
    bool waitFor(int buffers, int timeoutMs = kKivTestFlowTimeoutMs) const
    {
        return KivTestEngine::waitFor([&] { return mBuffers.load() >= buffers; }, timeoutMs);
    }
    // Waits until the buffers that passed cover at least that stretch of media.
    bool waitForSeconds(double seconds, int timeoutMs = kKivTestFlowTimeoutMs) const
    {
        return KivTestEngine::waitFor([&] { return this->seconds() >= seconds; }, timeoutMs);
    }
    // Waits until `buffers` more than the count at the call have passed.
    bool waitForMore(int buffers, int timeoutMs = kKivTestFlowTimeoutMs) const
    {
        return waitFor(count() + buffers, timeoutMs);
    }

private:
    static GstPadProbeReturn countOne(GstPad*, GstPadProbeInfo* info, gpointer self)
    {
        auto* counter = static_cast<KivTestBufferCount*>(self);
        GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
        const GstClockTime pts = GST_BUFFER_PTS(buffer);
        if (GST_CLOCK_TIME_IS_VALID(pts)) {
            GstClockTime unset = GST_CLOCK_TIME_NONE;
            counter->mFirstPts.compare_exchange_strong(unset, pts);
            const GstClockTime duration = GST_BUFFER_DURATION(buffer);
            counter->mEndPts = pts + (GST_CLOCK_TIME_IS_VALID(duration) ? duration : 0);
        }
        ++counter->mBuffers;
        return GST_PAD_PROBE_OK;
    }

    GstPad* mPad = nullptr;
    gulong mProbe = 0;
    std::atomic<int> mBuffers{0};
    std::atomic<GstClockTime> mFirstPts{GST_CLOCK_TIME_NONE};
    std::atomic<GstClockTime> mEndPts{0};
};

// Counts the buffers that enter a graph's sink bin ("kivsink__<id>") on one of its pads.
class KivTestSinkCount : public KivTestBufferCount {
public:
    KivTestSinkCount(GstElement* pipeline, int sinkId, const char* padName = "video_sink")
        : KivTestBufferCount(SinkBin(pipeline, sinkId).bin, padName)
    {
    }

private:
    struct SinkBin {
        SinkBin(GstElement* pipeline, int sinkId)
        {
            gchar* name = g_strdup_printf("kivsink__%d", sinkId);
            bin = pipeline ? gst_bin_get_by_name(GST_BIN(pipeline), name) : nullptr;
            g_free(name);
        }
        ~SinkBin()
        {
            if (bin)
                gst_object_unref(bin);
        }
        GstElement* bin = nullptr;
    };
};
