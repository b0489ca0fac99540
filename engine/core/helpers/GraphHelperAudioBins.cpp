/*
 * Builds audio processing bins and converts single video samples for GraphHelper. One overload of
 * createConvertAudioBin fills a bin the caller supplies, using the local helpers to add elements,
 * link them and expose the outer pads; the other overload and createAudioEffectBin describe their
 * elements in a list and leave the assembly to createTransformBin. Both convert variants put the
 * channel and format filter before the resampler and the rate filter after it. convertSample
 * stands apart from the bins: it turns the wanted size and format into caps and runs a blocking
 * conversion.
 */
#include "core/helpers/GraphHelper.h"

#include "core/logging/KivGstLog.h"

#include <gst/video/video.h>

#define KIV_LOG_MODULE "GraphHelper"

namespace {
// Adds a new element to the bin; null (with the reason logged) when the factory is missing.
GstElement* addToBin(GstElement* bin, const char* factory, const char* failure)
{
    // The new element has a floating reference, which gst_bin_add takes over. The returned pointer
    // is therefore borrowed from the bin and must not be unreferenced by the caller.
    GstElement* element = gst_element_factory_make(factory, nullptr);
    if (!element) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
        return nullptr;
    }
    gst_bin_add(GST_BIN(bin), element);
    return element;
}

// Takes over the caller's reference to caps, which lets callers pass a freshly built one inline.
// The property keeps its own reference, so the unref below is right whether or not the element
// could be made.
GstElement* addCapsFilter(GstElement* bin, GstCaps* caps)
{
    GstElement* filter = addToBin(bin, "capsfilter", "failed to create capsfilter element");
    if (filter)
        g_object_set(filter, "caps", caps, nullptr);
    gst_caps_unref(caps);
    return filter;
}

// Exposes an inner pad on the bin under the same name, so "sink" of the first element becomes
// "sink" of the bin. The element must already be in the bin, because a ghost pad's target has to
// live inside it.
bool ghost(GstElement* bin, GstElement* element, const char* padName, const char* failure)
{
    GstPad* pad = gst_element_get_static_pad(element, padName);
    if (!pad) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
        return false;
    }
    GstPad* ghostPad = gst_ghost_pad_new(padName, pad);
    gst_object_unref(pad);
    if (!ghostPad || !gst_element_add_pad(bin, ghostPad)) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
        return false;
    }
    return true;
}
} // namespace

// Builds audioconvert, channel filter, audioresample, rate filter. With sampleRate 48000 and
// channels 2, audio is first brought to two S16LE channels and then resampled to 48000 Hz. A false
// return leaves the elements added so far in the bin, which still owns them.
bool GraphHelper::createConvertAudioBin(GstElement* bin, int sampleRate, int channels)
{
    GstElement* convert = addToBin(bin, "audioconvert", "failed to create audioconvert element");
    if (!convert)
        return false;
    GstElement* channelCaps = addCapsFilter(
        bin, gst_caps_new_simple("audio/x-raw", "channels", G_TYPE_INT, channels, "format",
                                 G_TYPE_STRING, "S16LE", nullptr));
    if (!channelCaps)
        return false;
    GstElement* resample = addToBin(bin, "audioresample", "failed to create audio resample element");
    if (!resample)
        return false;
    GstElement* rateCaps = addCapsFilter(
        bin, gst_caps_new_simple("audio/x-raw", "rate", G_TYPE_INT, sampleRate, nullptr));
    if (!rateCaps)
        return false;
    if (!gst_element_link_many(convert, channelCaps, resample, rateCaps, nullptr)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to audio resample element");
        return false;
    }
    if (!ghost(bin, convert, "sink", "failed to get sink pad")
        || !ghost(bin, rateCaps, "src", "failed to get src pad"))
        return false;
    // Comes last so that the finished chain follows the state of the bin's parent; the result is
    // not checked.
    gst_element_sync_state_with_parent(bin);
    return true;
}

bool GraphHelper::createConvertAudioBin(GstElement** bin, int sampleRate, int channels, bool withQueue)
{
    QList<ElementDescriptor> list;
    // The optional queue goes in front, so that conversion and resampling run on the queue's own
    // streaming thread.
    if (withQueue)
        list << ElementDescriptor("queue");
    ElementDescriptor channelCaps("capsfilter");
    channelCaps.addProperty("caps", QStringLiteral("audio/x-raw, channels=%1, format=S16LE")
                                        .arg(channels)
                                        .toUtf8()
                                        .constData());
    ElementDescriptor rateCaps("capsfilter");
    rateCaps.addProperty("caps", QStringLiteral("audio/x-raw, rate=%1").arg(sampleRate).toUtf8().constData());
    list << ElementDescriptor("audioconvert") << channelCaps << ElementDescriptor("audioresample")
         << rateCaps;
    return createTransformBin(bin, list);
}

bool GraphHelper::createAudioEffectBin(GstElement** bin, GstElement** pitch, GstElement** echo)
{
    ElementDescriptor echoDescriptor("audioecho");
    // audioecho counts in nanoseconds, so this allows an echo of up to one second. The limit can't
    // be changed once the element is paused or playing, hence it is set at creation.
    echoDescriptor.addProperty("max-delay", 1000000000ULL);
    ElementDescriptor caps("capsfilter");
    caps.addProperty("caps", "audio/x-raw, format=S16LE");
    QList<ElementDescriptor> list;
    // The positions matter: pitch is entry 1 and audioecho entry 2, and the two reads after
    // createTransformBin rely on that. The second audioconvert brings the effects' output back to
    // the S16LE of the final filter. On failure neither output pointer is written.
    list << ElementDescriptor("audioconvert") << ElementDescriptor("pitch") << echoDescriptor
         << ElementDescriptor("audioconvert") << caps;
    if (!createTransformBin(bin, list))
        return false;
    *pitch = list.at(1).getElement();
    *echo = list.at(2).getElement();
    return true;
}

// Returns a new sample that the caller must release, or null on failure. format counts only for
// "video/x-raw", and a -1 in either dimension leaves the size out. RGB at 640x480 gives
// "video/x-raw, format=RGB, width=640, height=480".
GstSample* GraphHelper::convertSample(GstSample* sample, const QSize& size, const QString& capsName,
                                      const QString& format)
{
    QString text = capsName;
    if (capsName == QStringLiteral("video/x-raw"))
        text += QStringLiteral(", format=%1").arg(format);
    if (size.width() != -1 && size.height() != -1)
        text += QStringLiteral(", width=%1, height=%2").arg(size.width()).arg(size.height());
    GstCaps* caps = gst_caps_from_string(text.toUtf8().constData());
    if (!caps) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create caps");
        return nullptr;
    }
    GError* error = nullptr;
    // GST_CLOCK_TIME_NONE means no timeout, so the calling thread waits until the conversion ends.
    GstSample* converted = gst_video_convert_sample(sample, caps, GST_CLOCK_TIME_NONE, &error);
    gst_caps_unref(caps);
    if (!converted)
        KIVLOG(LOG_LEVEL_ERROR, "failed to convert sample%s%s", error ? " " : "",
               error ? error->message : "");
    if (error)
        g_error_free(error);
    return converted;
}
