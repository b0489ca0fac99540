#include "source/media/MediaFrameProbe.h"

#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "core/system/KivFirstStartPlugins.h"

#include <QFileInfo>

#include <cstring>

#define KIV_LOG_MODULE "MediaFrameProbe"

namespace {

// The decoder's first video stream goes to the converter; other streams stay unlinked.
void onDecodedPad(GstElement*, GstPad* pad, gpointer data)
{
    auto* convert = static_cast<GstElement*>(data);
    KivGst::Handle<GstCaps> caps = KivGst::adopt(gst_pad_get_current_caps(pad));
    const GstStructure* structure = caps ? gst_caps_get_structure(caps.get(), 0) : nullptr;
    if (!structure || !g_str_has_prefix(gst_structure_get_name(structure), "video/"))
        return;
    KivGst::Handle<GstPad> sinkPad = KivGst::adopt(gst_element_get_static_pad(convert, "sink"));
    if (gst_pad_is_linked(sinkPad.get()))
        return;
    if (gst_pad_link(pad, sinkPad.get()) != GST_PAD_LINK_OK)
        KIVLOG(LOG_LEVEL_WARNING, "the video stream of the file cannot be decoded");
}

QImage imageOf(GstSample* sample, QSize size)
{
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    GstMapInfo map;
    if (!buffer || !gst_buffer_map(buffer, &map, GST_MAP_READ))
        return QImage();
    QImage image(size, QImage::Format_RGB32);
    const qsizetype row = qsizetype(size.width()) * 4;
    if (map.size >= gsize(row * size.height())) {
        for (int y = 0; y < size.height(); ++y)
            std::memcpy(image.scanLine(y), map.data + y * row, size_t(row));
    } else {
        image = QImage();
    }
    gst_buffer_unmap(buffer, &map);
    return image;
}

} // namespace

bool MediaFrameProbe::available()
{
    return gst_is_initialized();
}

QImage MediaFrameProbe::readFrame(const QString& path, QSize size, int boundMs)
{
    if (!available() || !QFileInfo(path).isFile() || size.isEmpty()) {
        KIVLOG(LOG_LEVEL_WARNING, "no file to read a frame of");
        return QImage();
    }
    KivGst::Handle<GstElement> pipeline = KivGst::adopt(GST_ELEMENT(gst_object_ref_sink(gst_pipeline_new(nullptr))));
    // What the decoder plugs comes from the whole registry: a first start's is completed first.
    KivFirstStartPlugins::waitUntilComplete("a film's frame");
    const char* factories[] = {"filesrc", "decodebin", "videoconvert", "videoscale", "capsfilter", "fakesink"};
    GstElement* elements[6] = {};
    for (int i = 0; i < 6; ++i) {
        elements[i] = gst_element_factory_make(factories[i], nullptr);
        if (!elements[i]) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to create %s for the frame", factories[i]);
            for (GstElement* made : elements) {
                if (made)
                    gst_object_unref(gst_object_ref_sink(made));
            }
            return QImage();
        }
        gst_bin_add(GST_BIN(pipeline.get()), elements[i]);
    }
    auto [source, decoder, convert, scale, filter, sink] = elements;
    g_object_set(source, "location", QFile::encodeName(path).constData(), nullptr);
    KivGst::Handle<GstCaps> caps = KivGst::adopt(gst_caps_new_simple(
        "video/x-raw", "format", G_TYPE_STRING, "BGRx", "width", G_TYPE_INT, size.width(), "height", G_TYPE_INT,
        size.height(), "pixel-aspect-ratio", GST_TYPE_FRACTION, 1, 1, nullptr));
    g_object_set(filter, "caps", caps.get(), nullptr);
    g_object_set(sink, "enable-last-sample", TRUE, "sync", FALSE, nullptr);
    if (!gst_element_link(source, decoder) || !gst_element_link_many(convert, scale, filter, sink, nullptr)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link the frame pipeline");
        return QImage();
    }
    g_signal_connect(decoder, "pad-added", G_CALLBACK(onDecodedPad), convert);
    QImage image;
    if (gst_element_set_state(pipeline.get(), GST_STATE_PAUSED) != GST_STATE_CHANGE_FAILURE &&
        gst_element_get_state(pipeline.get(), nullptr, nullptr, GstClockTime(boundMs) * GST_MSECOND) ==
            GST_STATE_CHANGE_SUCCESS) {
        GstSample* last = nullptr;
        g_object_get(sink, "last-sample", &last, nullptr);
        KivGst::Handle<GstSample> sample = KivGst::adopt(last);
        if (sample)
            image = imageOf(sample.get(), size);
    }
    if (image.isNull())
        KIVLOG(LOG_LEVEL_INFO, "no picture could be decoded within %d ms", boundMs);
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    return image;
}
