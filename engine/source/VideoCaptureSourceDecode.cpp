// The decode stage of a video capture source: decoders, colour range, end of stream, snapshot.
#include "source/VideoCaptureSource.h"

#include "core/helpers/GraphHelper.h"
#include "core/helpers/ImageHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/system/KivUsableProcessors.h"
#include "effects/YuvRepack.h"

#include <gst/video/video.h>

#include <algorithm>

#define KIV_LOG_MODULE "VideoCaptureSource"

namespace {

// Bytes an I420 frame of the cached layout spans: each plane's offset plus its rows of stride.
gsize i420FrameSpan(const gsize offset[], const gint stride[], unsigned int height)
{
    // Rounded up, because an odd luma height still needs a chroma row for its last line: 5 rows of
    // luma go with 3 of chroma.
    const gsize chromaRows = (height + 1) / 2;
    gsize span = 0;
    for (int plane = 0; plane < 3; ++plane) {
        // A negative stride cannot be measured this way. The largest size makes the caller's
        // comparison fail, so the frame is left unchanged.
        if (stride[plane] < 0)
            return G_MAXSIZE;
        const gsize rows = plane == 0 ? height : chromaRows;
        // The furthest plane end wins, whatever the plane order. For 640 by 480 with strides 640,
        // 320, 320 and offsets 0, 307200, 384000 the ends are 307200, 384000 and 460800, so the
        // span is 460800.
        span = std::max(span, offset[plane] + rows * static_cast<gsize>(stride[plane]));
    }
    return span;
}

} // namespace

bool VideoCaptureSource::onDecodeSource(GstElement* input)
{
    // Picks the stage by capture format. H264 and MJPG get a decoder whose output becomes
    // mDecodeOutputElement; other formats pass only if the caps name is video/x-raw, and then the
    // input element itself is the output.
    if (mCaptureFormat == VIDEO_FORMAT_H264) {
        if (!connectH264Decode(input)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to connect to h264 decoder");
            return false;
        }
        mDecodeOutputElement = mDecoderElement;
    } else if (mCaptureFormat == VIDEO_FORMAT_MJPG) {
        if (!connectJpegDecode(input)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to connect jpeg decoder");
            return false;
        }
        mDecodeOutputElement = mDecoderElement;
    } else if (mCapsName != QStringLiteral("video/x-raw")) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown video format %d", mCaptureFormat);
        return false;
    } else {
        mDecodeOutputElement = input;
    }
    // The probes have to be placed before connectDeinterlace replaces mDecodeOutputElement. In the
    // other order they would sit behind the NV12 filter, where onI420Frame would find no I420
    // frames to convert.
    watchDecodeOutput();
    // Deinterlacing is optional: a failure there is logged, and this method still returns true.
    if (mProduct == KivGstDevice::PRODUCT_WC07)
        connectDeinterlace();
    return true;
}

bool VideoCaptureSource::connectH264Decode(GstElement* input)
{
    ElementDescriptor decoder(QStringLiteral("avdec_h264"));
    decoder.addProperty(QStringLiteral("direct-rendering"), true);
    // A thread for each processor the process may use (0, the decoder's own count, when unknown).
    decoder.addProperty(QStringLiteral("max-threads"), KivUsableProcessors::count());
    QList<ElementDescriptor> list{decoder};
    GstElement* element = nullptr;
    if (!GraphHelper::createTransformElement(&element, list)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create h264 decoder");
        return false;
    }
    if (!gst_bin_add(GST_BIN(mPipeline), element)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add h264 decoder");
        gst_object_unref(gst_object_ref_sink(element));
        return false;
    }
    // The pipeline owns the element now and this pointer borrows it. It is set before linking, so
    // the decoder is still known if the link fails.
    mDecoderElement = element;
    if (!gst_element_link(input, mDecoderElement)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to h264 decoder");
        return false;
    }
    return true;
}

bool VideoCaptureSource::connectJpegDecode(GstElement* input)
{
    const char* factory = nullptr;
    // A decoder setting other than these two is refused before an element is made.
    switch (mDecoder) {
    case VIDEO_DECODER_SOFTWARE:
        factory = "jpegdec";
        break;
    case VIDEO_DECODER_VAAPI:
        factory = "vaapijpegdec";
        break;
    default:
        KIVLOG(LOG_LEVEL_ERROR, "unknown decoder %d", mDecoder);
        return false;
    }
    GstElement* element = gst_element_factory_make(factory, nullptr);
    // The factory returns null when its plugin is not installed, which can happen with the VAAPI
    // decoder.
    if (!element) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create jpeg decoder");
        return false;
    }
    if (!gst_bin_add(GST_BIN(mPipeline), element)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add jpeg decoder");
        gst_object_unref(gst_object_ref_sink(element));
        return false;
    }
    mDecoderElement = element;
    if (!gst_element_link(input, mDecoderElement)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to jpeg decoder");
        return false;
    }
    return true;
}

void VideoCaptureSource::watchDecodeOutput()
{
    // The pad is kept because probes have to be removed from the pad they were added to;
    // takeSnapshot uses it too.
    mDecodeOutputPad.reset(gst_element_get_static_pad(mDecodeOutputElement, "src"));
    // A missing pad does not stop decoding, but there is then no range conversion or end-of-stream
    // notice, and takeSnapshot refuses.
    if (!mDecodeOutputPad) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get src pad of decode element");
        return;
    }
    mI420ProbeId = gst_pad_add_probe(mDecodeOutputPad.get(), GST_PAD_PROBE_TYPE_BUFFER, onI420Frame,
                                     this, nullptr);
    mEosProbeId = gst_pad_add_probe(mDecodeOutputPad.get(), GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM,
                                    onDecodeOutputEvent, this, nullptr);
}

void VideoCaptureSource::removeDecodeOutputProbes()
{
    if (mDecodeOutputPad) {
        if (mI420ProbeId)
            gst_pad_remove_probe(mDecodeOutputPad.get(), mI420ProbeId);
        if (mEosProbeId)
            gst_pad_remove_probe(mDecodeOutputPad.get(), mEosProbeId);
        mDecodeOutputPad.reset();
    }
    mI420ProbeId = 0;
    mEosProbeId = 0;
    // Forgotten along with the probes, so that the first frame of the next decode output sets a
    // new layout.
    mFrameLayout.reset();
}

void VideoCaptureSource::connectDeinterlace()
{
    ElementDescriptor deinterlace(QStringLiteral("gldeinterlace"));
    deinterlace.addProperty(QStringLiteral("method"), 0);
    ElementDescriptor filter(QStringLiteral("capsfilter"));
    filter.addProperty(QStringLiteral("caps"), "video/x-raw, format=NV12");
    // The frame is uploaded to GL, converted for the deinterlacer, converted again, downloaded and
    // held to NV12 by the last filter.
    QList<ElementDescriptor> list{ElementDescriptor(QStringLiteral("glupload")),
                                  ElementDescriptor(QStringLiteral("glcolorconvert")), deinterlace,
                                  ElementDescriptor(QStringLiteral("glcolorconvert")),
                                  ElementDescriptor(QStringLiteral("gldownload")), filter};
    GstElement* bin = nullptr;
    if (!GraphHelper::createTransformBin(&bin, list)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create deinterlace");
    } else if (!gst_bin_add(GST_BIN(mPipeline), bin)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add deinterlace");
        gst_object_unref(gst_object_ref_sink(bin));
        bin = nullptr;
    } else if (!gst_element_link(mDecodeOutputElement, bin)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to deinterlace");
        GraphHelper::removeElement(mPipeline, &bin);
    }
    // A null bin means the chain is not in use. mDecodeOutputElement then stays as it was, and
    // later stages get the frames without deinterlacing.
    if (!bin) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to deinterlace bin");
        return;
    }
    mDeinterlaceBin = bin;
    // Later stages link to the bin, while mDecodeOutputPad still belongs to the element before it,
    // so snapshots show frames from before deinterlacing.
    mDecodeOutputElement = bin;
}

bool VideoCaptureSource::doYuvFullToLimited(bool enable)
{
    // Other products get false, and the flag keeps its value.
    if (mProduct != KivGstDevice::PRODUCT_RM22 && mProduct != KivGstDevice::PRODUCT_RD48
        && mProduct != KivGstDevice::PRODUCT_RD47)
        return false;
    mYuvFullToLimited = enable;
    return true;
}

GstPadProbeReturn VideoCaptureSource::onI420Frame(GstPad*, GstPadProbeInfo* info, gpointer data)
{
    auto* source = static_cast<VideoCaptureSource*>(data);
    // Tested for each frame, so doYuvFullToLimited takes effect on a running stream while the
    // probe stays in place.
    if (!source->mYuvFullToLimited)
        return GST_PAD_PROBE_OK;
    // This call consumes the probe's reference and may return a copy. The result has to go back
    // into the probe info before any return, or the pad would carry on with a buffer it no longer
    // holds.
    GstBuffer* buffer = gst_buffer_make_writable(GST_PAD_PROBE_INFO_BUFFER(info));
    GST_PAD_PROBE_INFO_DATA(info) = buffer;
    // The layout is read once, from the first frame that carries video metadata while the flag is
    // on. Frames without it pass unchanged until one does.
    if (!source->mFrameLayout) {
        const GstVideoMeta* meta = gst_buffer_get_video_meta(buffer);
        if (!meta)
            return GST_PAD_PROBE_OK;
        auto layout = std::make_unique<FrameLayout>();
        layout->format = meta->format;
        layout->width = meta->width;
        layout->height = meta->height;
        layout->planes = meta->n_planes;
        for (unsigned int plane = 0; plane < meta->n_planes && plane < GST_VIDEO_MAX_PLANES; ++plane) {
            layout->offset[plane] = meta->offset[plane];
            layout->stride[plane] = meta->stride[plane];
        }
        source->mFrameLayout = std::move(layout);
    }
    const FrameLayout& layout = *source->mFrameLayout;
    // For another format the probe stays in place, but each frame leaves here without being
    // mapped.
    if (layout.format != GST_VIDEO_FORMAT_I420)
        return GST_PAD_PROBE_OK;
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_READWRITE))
        return GST_PAD_PROBE_OK;
    // The layout is that of the first frame; a smaller frame after a format change is left as is
    // rather than written past its end.
    if (map.size < i420FrameSpan(layout.offset, layout.stride, layout.height)) {
        gst_buffer_unmap(buffer, &map);
        return GST_PAD_PROBE_OK;
    }
    // Source and destination are the same memory, so the conversion happens in place, with the
    // offsets locating the three planes inside the single mapping.
    I420FullToLimited(map.data, map.data, static_cast<int>(layout.height), layout.stride[0],
                      layout.stride[1], layout.stride[2], static_cast<int>(layout.offset[0]),
                      static_cast<int>(layout.offset[1]), static_cast<int>(layout.offset[2]));
    gst_buffer_unmap(buffer, &map);
    return GST_PAD_PROBE_OK;
}

GstPadProbeReturn VideoCaptureSource::onDecodeOutputEvent(GstPad*, GstPadProbeInfo* info,
                                                          gpointer data)
{
    if (GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) == GST_EVENT_EOS) {
        auto* source = static_cast<VideoCaptureSource*>(data);
        // Set before the signal, so a directly connected slot already sees it. The event itself
        // travels on downstream.
        source->mEos = true;
        Q_EMIT source->deviceStopped(source->getId());
    }
    return GST_PAD_PROBE_OK;
}

bool VideoCaptureSource::takeSnapshot(IMAGE_FORMAT format, QString path)
{
    // A snapshot is taken from the watched pad, so onDecodeSource has to have run and found one.
    if (!mDecodeOutputElement || !mDecodeOutputPad) {
        KIVLOG(LOG_LEVEL_ERROR, "no decode output");
        return false;
    }
    if (!mSnapshot)
        mSnapshot = std::make_unique<Snapshot>();
    // onSaveSnapshot reads the format and path under this lock on another thread.
    std::lock_guard lock(mSnapshot->mutex);
    mSnapshot->format = format;
    mSnapshot->path = path;
    // A request made while one is still waiting replaces its format and path and shares its probe,
    // giving one image. If a frame arrives before the new id is stored, the callback sees 0 and
    // lets it pass, and the next frame is taken.
    if (mSnapshot->probeId == 0)
        mSnapshot->probeId = gst_pad_add_probe(mDecodeOutputPad.get(), GST_PAD_PROBE_TYPE_BUFFER,
                                               onSnapshotFrame, this, nullptr);
    // True means that the request is set up; the outcome comes later through takeSnapshotStatus.
    return true;
}

GstPadProbeReturn VideoCaptureSource::onSnapshotFrame(GstPad* pad, GstPadProbeInfo* info,
                                                      gpointer data)
{
    auto* source = static_cast<VideoCaptureSource*>(data);
    Snapshot& snapshot = *source->mSnapshot;
    // Only the first frame is taken; whoever clears the id removes the probe.
    if (snapshot.probeId.exchange(0) == 0)
        return GST_PAD_PROBE_OK;
    g_autoptr(GstCaps) caps = gst_pad_get_current_caps(pad);
    GstSample* sample = gst_sample_new(GST_PAD_PROBE_INFO_BUFFER(info), caps, nullptr, nullptr);
    std::lock_guard lock(snapshot.mutex);
    if (!sample) {
        Q_EMIT source->takeSnapshotStatus(SNAPSHOT_STATUS_FAILURE, source->getId());
        return GST_PAD_PROBE_REMOVE;
    }
    // A sample still here belongs to an earlier request that has not been saved yet; the newer
    // frame takes its place.
    if (snapshot.sample)
        gst_sample_unref(snapshot.sample);
    snapshot.sample = sample;
    // Encoding and writing the file would hold up the streaming thread, so they go to the main
    // loop. A callback already queued will save the newer sample.
    if (snapshot.idleId == 0)
        snapshot.idleId = g_idle_add(onSaveSnapshot, source);
    // This return value removes the probe, so gst_pad_remove_probe is not needed here.
    return GST_PAD_PROBE_REMOVE;
}

gboolean VideoCaptureSource::onSaveSnapshot(gpointer data)
{
    auto* source = static_cast<VideoCaptureSource*>(data);
    Snapshot& snapshot = *source->mSnapshot;
    // The lock keeps the source alive: its destructor takes it to call off this callback.
    std::lock_guard lock(snapshot.mutex);
    // Returning G_SOURCE_REMOVE ends this source, so the id is cleared to keep removeSnapshotProbe
    // from removing one that is gone.
    snapshot.idleId = 0;
    SNAPSHOT_STATUS status = SNAPSHOT_STATUS_FAILURE;
    if (!snapshot.sample) {
        KIVLOG(LOG_LEVEL_ERROR, "snapshot sample is null");
    } else if (!ImageHelper::saveRawSampleToImage(source->mCaptureFormat, snapshot.sample,
                                                  snapshot.format, snapshot.path)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to save image");
    } else {
        status = SNAPSHOT_STATUS_SUCCESS;
    }
    // Released after success and failure alike, which leaves the slot empty for the next request.
    if (snapshot.sample) {
        gst_sample_unref(snapshot.sample);
        snapshot.sample = nullptr;
    }
    Q_EMIT source->takeSnapshotStatus(status, source->getId());
    return G_SOURCE_REMOVE;
}

void VideoCaptureSource::removeSnapshotProbe()
{
    if (!mSnapshot)
        return;
    // The exchange settles who removes the probe: if onSnapshotFrame took the id first, this sees
    // 0 and leaves it alone. Call this before removeDecodeOutputProbes, which lets go of the pad
    // needed here.
    if (const gulong id = mSnapshot->probeId.exchange(0); id && mDecodeOutputPad)
        gst_pad_remove_probe(mDecodeOutputPad.get(), id);
    std::lock_guard lock(mSnapshot->mutex);
    // Holding the lock means that a save in progress has finished by now, and one still queued is
    // called off before it can use the source.
    if (mSnapshot->idleId) {
        g_source_remove(mSnapshot->idleId);
        mSnapshot->idleId = 0;
    }
    // A frame taken but not yet saved is dropped without a takeSnapshotStatus signal.
    if (mSnapshot->sample) {
        gst_sample_unref(mSnapshot->sample);
        mSnapshot->sample = nullptr;
    }
}
