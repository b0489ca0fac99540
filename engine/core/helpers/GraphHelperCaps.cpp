/*
 * Answers questions about GStreamer caps, such as codec, media type, resolution, frame rate and
 * memory type, and maps format enums to names through FormatHelper. Where a query takes either a
 * pad or caps, the pad version fetches the negotiated caps, passes them to the caps version and
 * drops its reference on return. Fields are read from the first structure, while the memory type
 * and the caps text cover the whole caps. A pad that has not negotiated yet yields the query's
 * unknown or fallback value.
 */
#include "core/helpers/GraphHelper.h"

#include "core/helpers/FormatHelper.h"
#include "core/logging/KivGstLog.h"

#include <cstring>

#define KIV_LOG_MODULE "GraphHelper"

namespace {

const char kRtpCapsPrefix[] = "application/x-rtp";

// The negotiated caps of a pad, or null; a null pad has none.
GstCaps* currentCaps(GstPad* pad)
{
    return pad ? gst_pad_get_current_caps(pad) : nullptr;
}

// The structure belongs to the caps and is valid only while they are held. Empty caps are checked
// first because index 0 would be out of range; ANY caps have no structures either and give null.
const GstStructure* firstStructure(GstCaps* caps)
{
    if (!caps || gst_caps_get_size(caps) == 0)
        return nullptr;
    return gst_caps_get_structure(caps, 0);
}

bool fieldEquals(const GstStructure* structure, const char* field, const char* value)
{
    // Null when the field is missing or is not a plain string. A field that still holds a list of
    // choices therefore never matches, even if the wanted value is in the list.
    const char* text = gst_structure_get_string(structure, field);
    return text && g_strcmp0(text, value) == 0;
}

bool fieldStartsWith(const GstStructure* structure, const char* field, const char* prefix)
{
    const char* text = gst_structure_get_string(structure, field);
    return text && g_str_has_prefix(text, prefix);
}

MEDIA_CODEC codecOfCapsName(const GstStructure* structure)
{
    static const struct {
        const char* name;
        MEDIA_CODEC codec;
    } kCodecs[] = {
        {"video/x-h264", MEDIA_CODEC_H264},  {"video/x-h265", MEDIA_CODEC_H265},
        {"audio/x-opus", MEDIA_CODEC_OPUS},  {"audio/x-mulaw", MEDIA_CODEC_MULAW},
        {"audio/x-raw", MEDIA_CODEC_RAW_AUDIO},
    };
    for (const auto& entry : kCodecs) {
        // Compares the whole name, so the order of the table does not matter.
        if (gst_structure_has_name(structure, entry.name))
            return entry.codec;
    }
    // "audio/mpeg" is shared by several codecs, so the name alone does not decide. mpegversion 2
    // or 4 means AAC; version 1 or a missing field ends as unknown.
    if (gst_structure_has_name(structure, "audio/mpeg")) {
        int version = 0;
        // MPEG-1 layer 3 is not told apart here.
        if (gst_structure_get_int(structure, "mpegversion", &version) && (version == 4 || version == 2))
            return MEDIA_CODEC_AAC;
    }
    return MEDIA_CODEC_UNKNOWN;
}

} // namespace

// Looks the name up and then maps the result back to a name. A format that has no name of its own
// is reported as unknown.
VIDEO_FORMAT GraphHelper::getVideoFormatByString(const QString& name)
{
    const VIDEO_FORMAT format = ZuririVEV::FormatHelper::getVideoFormat(name);
    if (ZuririVEV::FormatHelper::getVideoFormat(format).second.isEmpty())
        return VIDEO_FORMAT_UNKNOWN;
    return format;
}

QString GraphHelper::getVideoFormatName(VIDEO_FORMAT format)
{
    const QString name = ZuririVEV::FormatHelper::getVideoFormat(format).second;
    if (name.isEmpty())
        KIVLOG(LOG_LEVEL_ERROR, "Unknown format %d", format);
    return name;
}

// Falls back to S16LE without logging, unlike getVideoFormatName, so the caller can't tell an
// unknown format from a real S16LE.
QString GraphHelper::getAudioFormatName(AUDIO_FORMAT format)
{
    const QString name = ZuririVEV::FormatHelper::getAudioFormat(format).second;
    return name.isEmpty() ? QStringLiteral("S16LE") : name;
}

// Both outputs are overwritten even when the result is false. The result depends on capsName
// alone, so formatName can be empty on success.
bool GraphHelper::getVideoFormatString(VIDEO_FORMAT format, QString& capsName, QString& formatName)
{
    const auto names = ZuririVEV::FormatHelper::getVideoFormat(format);
    capsName = names.first;
    formatName = names.second;
    return !capsName.isEmpty();
}

MEDIA_CODEC GraphHelper::getPadCodec(GstPad* pad)
{
    g_autoptr(GstCaps) caps = currentCaps(pad);
    return caps ? getPadCodec(caps) : MEDIA_CODEC_UNKNOWN;
}

MEDIA_CODEC GraphHelper::getPadCodec(GstCaps* caps)
{
    const GstStructure* structure = firstStructure(caps);
    if (!structure)
        return MEDIA_CODEC_UNKNOWN;
    // RTP caps share one name whatever they carry, so the codec has to come from encoding-name.
    // "application/x-rtp, encoding-name=OPUS" gives Opus; an encoding other than these two is
    // unknown, even where the plain caps name would be recognised.
    if (g_str_has_prefix(gst_structure_get_name(structure), kRtpCapsPrefix)) {
        if (fieldEquals(structure, "encoding-name", "H264"))
            return MEDIA_CODEC_H264;
        if (fieldEquals(structure, "encoding-name", "OPUS"))
            return MEDIA_CODEC_OPUS;
        return MEDIA_CODEC_UNKNOWN;
    }
    return codecOfCapsName(structure);
}

KIV_MEDIA_TYPE GraphHelper::getPadType(GstElement* element, const QString& padName)
{
    if (!element)
        return KIV_MEDIA_TYPE_NONE;
    // Finds a pad that already exists under this name; it does not request a new one.
    g_autoptr(GstPad) pad = gst_element_get_static_pad(element, padName.toUtf8().constData());
    return pad ? getPadType(pad) : KIV_MEDIA_TYPE_NONE;
}

KIV_MEDIA_TYPE GraphHelper::getPadType(GstPad* pad)
{
    g_autoptr(GstCaps) caps = currentCaps(pad);
    return caps ? getPadType(caps) : KIV_MEDIA_TYPE_NONE;
}

KIV_MEDIA_TYPE GraphHelper::getPadType(GstCaps* caps)
{
    const GstStructure* structure = firstStructure(caps);
    if (!structure)
        return KIV_MEDIA_TYPE_NONE;
    const char* name = gst_structure_get_name(structure);
    // For RTP the "media" field tells video from audio, otherwise the part of the name before the
    // slash does. "audio/x-raw" is audio, while "image/jpeg" matches neither and gives none.
    const bool rtp = g_str_has_prefix(name, kRtpCapsPrefix);
    if (rtp ? fieldStartsWith(structure, "media", "video") : g_str_has_prefix(name, "video/"))
        return KIV_MEDIA_TYPE_VIDEO;
    if (rtp ? fieldStartsWith(structure, "media", "audio") : g_str_has_prefix(name, "audio/"))
        return KIV_MEDIA_TYPE_AUDIO;
    return KIV_MEDIA_TYPE_NONE;
}

VIDEO_FORMAT GraphHelper::getPadVideoFormat(GstPad* pad)
{
    g_autoptr(GstCaps) caps = currentCaps(pad);
    return caps ? getPadVideoFormat(caps) : VIDEO_FORMAT_UNKNOWN;
}

VIDEO_FORMAT GraphHelper::getPadVideoFormat(GstCaps* caps)
{
    const GstStructure* structure = firstStructure(caps);
    if (!structure)
        return VIDEO_FORMAT_UNKNOWN;
    // H.264 is recognised here only inside RTP, through encoding-name. Other caps must state their
    // format in the "format" field.
    if (g_str_has_prefix(gst_structure_get_name(structure), kRtpCapsPrefix))
        return fieldEquals(structure, "encoding-name", "H264") ? VIDEO_FORMAT_H264 : VIDEO_FORMAT_UNKNOWN;
    // Compressed caps carry no "format" field and so give -1.
    const char* format = gst_structure_get_string(structure, "format");
    if (!format)
        return VIDEO_FORMAT_UNKNOWN;
    return ZuririVEV::FormatHelper::getVideoFormat(QString::fromUtf8(format));
}

// There are two failure values: (-1, -1) when the pad has no caps, and (0, 0) from
// getCapsResolution when width or height can't be read. QSize::isEmpty() is true for both, whereas
// isValid() accepts the second.
QSize GraphHelper::getPadResolution(GstPad* pad)
{
    g_autoptr(GstCaps) caps = currentCaps(pad);
    return caps ? getCapsResolution(caps) : QSize(-1, -1);
}

QSize GraphHelper::getCapsResolution(GstCaps* caps)
{
    const GstStructure* structure = firstStructure(caps);
    int width = 0;
    int height = 0;
    // Reading an int fails on a range, so caps that still allow several sizes count as having no
    // resolution.
    if (!structure || !gst_structure_get_int(structure, "width", &width)
        || !gst_structure_get_int(structure, "height", &height)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get resolution");
        return QSize(0, 0);
    }
    return QSize(width, height);
}

QString GraphHelper::getPadCaps(GstPad* pad)
{
    g_autoptr(GstCaps) caps = currentCaps(pad);
    if (!caps)
        return {};
    // The text is allocated for the caller; g_autofree releases it after QString has made its
    // copy.
    g_autofree gchar* text = gst_caps_to_string(caps);
    return QString::fromUtf8(text);
}

KivGstFrameRate GraphHelper::getPadFrameRate(GstPad* pad)
{
    g_autoptr(GstCaps) caps = currentCaps(pad);
    if (!caps) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get frame rate.");
        return KivGstFrameRate();
    }
    return getCapsFrameRate(caps);
}

KivGstFrameRate GraphHelper::getCapsFrameRate(GstCaps* caps)
{
    const GstStructure* structure = firstStructure(caps);
    const GValue* value = structure ? gst_structure_get_value(structure, "framerate") : nullptr;
    // Ranges and lists have no single rate; only a zero denominator is refused, 0/1 is a rate.
    if (!value || !GST_VALUE_HOLDS_FRACTION(value) || gst_value_get_fraction_denominator(value) == 0) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get frame rate.");
        return KivGstFrameRate();
    }
    // The fraction is kept as two integers, so 30000/1001 stays exact instead of being rounded to
    // 29.97.
    return KivGstFrameRate(gst_value_get_fraction_numerator(value),
                           gst_value_get_fraction_denominator(value));
}

int GraphHelper::getPadMemoryType(GstPad* pad)
{
    g_autoptr(GstCaps) caps = currentCaps(pad);
    if (!caps) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to check if the pad memory type.");
        return MEMORY_TYPE_SYSTEM;
    }
    return getCapsMemoryType(caps);
}

// Searches the serialised caps, where the memory shows up as a feature, as in
// "video/x-raw(memory:GLMemory)". This covers every structure; if both kinds occur, GL wins
// because it is tested first. Caps without either feature count as system memory, the same value
// that a failure gives.
int GraphHelper::getCapsMemoryType(GstCaps* caps)
{
    g_autofree gchar* text = caps ? gst_caps_to_string(caps) : nullptr;
    if (!text) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to check if the caps memory type.");
        return MEMORY_TYPE_SYSTEM;
    }
    if (strstr(text, "GLMemory"))
        return MEMORY_TYPE_GL;
    if (strstr(text, "VulkanImage"))
        return MEMORY_TYPE_VULKAN;
    return MEMORY_TYPE_SYSTEM;
}

QString GraphHelper::getPadStringProperty(GstPad* pad, const char* field)
{
    g_autoptr(GstCaps) caps = currentCaps(pad);
    const GstStructure* structure = firstStructure(caps);
    if (!structure || !field)
        return {};
    // A missing or non-string field reads as null, which fromUtf8 turns into a null QString, the
    // same result as for missing caps.
    return QString::fromUtf8(gst_structure_get_string(structure, field));
}

// The return value tells whether there was a structure to look at; the answer itself is in
// interleaved, which is untouched on false. Caps without a layout field return true with
// interleaved set to false.
bool GraphHelper::isInterleavedAudio(GstCaps* caps, bool& interleaved)
{
    const GstStructure* structure = firstStructure(caps);
    if (!structure) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get structure");
        return false;
    }
    interleaved = fieldEquals(structure, "layout", "interleaved");
    return true;
}
