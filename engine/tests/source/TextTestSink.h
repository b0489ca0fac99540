#pragma once

#include "KivTestEngine.h"
#include "PipelineTest.h"
#include "source/Source.h"

#include <QImage>
#include <QList>
#include <QMutex>
#include <QRect>
#include <QSize>

#include <gst/gst.h>

#include <algorithm>
#include <atomic>

// The end of a text source's test pipeline: an app sink that keeps the latest frame and counts
// every buffer that reaches it, with its timestamp.
class TextTestSink {
public:
    // Links the source's decoded output, through a conversion to RGBA when asked, to the sink.
    bool attach(GstElement* pipeline, Source& source, bool convertToRgba = false)
    {
        mSink = gst_element_factory_make("appsink", nullptr);
        g_object_set(mSink, "sync", FALSE, "max-buffers", 1, "drop", TRUE, nullptr);
        gst_bin_add(GST_BIN(pipeline), mSink);
        GstPad* pad = gst_element_get_static_pad(mSink, "sink");
        gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, countBuffer, this, nullptr);
        gst_object_unref(pad);
        GstElement* upstream = source.getDecodeOutputElement();
        if (convertToRgba) {
            GstElement* convert = gst_element_factory_make("videoconvert", nullptr);
            GstElement* filter = gst_element_factory_make("capsfilter", nullptr);
            GstCaps* caps = gst_caps_from_string("video/x-raw, format=RGBA");
            g_object_set(filter, "caps", caps, nullptr);
            gst_caps_unref(caps);
            gst_bin_add_many(GST_BIN(pipeline), convert, filter, nullptr);
            if (!gst_element_link_many(upstream, convert, filter, nullptr))
                return false;
            upstream = filter;
        }
        return gst_element_link(upstream, mSink);
    }

    // The next frame to reach the sink, or null after three seconds; the caller unrefs it.
    GstSample* nextSample()
    {
        GstSample* sample = nullptr;
        KivTestEngine::waitFor([&] {
            g_signal_emit_by_name(mSink, "try-pull-sample", GstClockTime(0), &sample);
            return sample != nullptr;
        }, 3000);
        return sample;
    }

    // The next frame as an RGBA picture; null when none came or it is not RGBA.
    QImage nextPicture()
    {
        GstSample* sample = nextSample();
        if (!sample)
            return {};
        const GstStructure* caps = gst_caps_get_structure(gst_sample_get_caps(sample), 0);
        int width = 0;
        int height = 0;
        gst_structure_get_int(caps, "width", &width);
        gst_structure_get_int(caps, "height", &height);
        QImage picture;
        GstMapInfo map;
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        if (g_str_equal(gst_structure_get_string(caps, "format"), "RGBA")
            && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
            if (map.size == gsize(width) * gsize(height) * 4)
                picture = QImage(map.data, width, height, width * 4, QImage::Format_RGBA8888).copy();
            gst_buffer_unmap(buffer, &map);
        }
        gst_sample_unref(sample);
        return picture;
    }

    // Takes the sink (not the conversion) out of a stopped pipeline.
    void detach(GstElement* pipeline)
    {
        gst_element_set_state(mSink, GST_STATE_NULL);
        gst_bin_remove(GST_BIN(pipeline), mSink);
        mSink = nullptr;
    }

    int bufferCount() const { return mBuffers; }
    // The middle one of the steps between the timestamps of the buffers that came after the first
    // `from`, in nanoseconds: the picture's own rate, whatever the machine's speed; 0 without two.
    GstClockTime medianStep(int from)
    {
        QMutexLocker lock(&mStampLock);
        QList<GstClockTime> steps;
        for (qsizetype i = std::max(from, 0) + 1; i < mStamps.size(); ++i)
            steps << mStamps[i] - mStamps[i - 1];
        if (steps.isEmpty())
            return 0;
        std::sort(steps.begin(), steps.end());
        return steps[steps.size() / 2];
    }

    // The box of the pixels that are more than half opaque; empty when there are none.
    static QRect inkBox(const QImage& picture)
    {
        QRect box;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (qAlpha(picture.pixel(x, y)) > 128)
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    }

private:
    static GstPadProbeReturn countBuffer(GstPad*, GstPadProbeInfo* info, gpointer self)
    {
        auto* sink = static_cast<TextTestSink*>(self);
        {
            QMutexLocker lock(&sink->mStampLock);
            sink->mStamps << GST_BUFFER_PTS(GST_PAD_PROBE_INFO_BUFFER(info));
        }
        ++sink->mBuffers;
        return GST_PAD_PROBE_OK;
    }

    GstElement* mSink = nullptr;
    std::atomic<int> mBuffers{0};
    QMutex mStampLock;
    QList<GstClockTime> mStamps;
};

// A text source built into the test pipeline, placed on the canvas and played into the test sink.
class TextSourcePipelineTest : public PipelineTest {
protected:
    static void place(Source& source, int width, int height)
    {
        KivGstOverlayParam overlay;
        overlay.width = width;
        overlay.height = height;
        source.setOverlayParam(overlay);
    }

    bool play(Source& source, bool convertToRgba = false)
    {
        if (!source.createGraph(mPipeline) || !mSink.attach(mPipeline, source, convertToRgba))
            return false;
        return gst_element_set_state(mPipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
    }

    TextTestSink mSink;
};
