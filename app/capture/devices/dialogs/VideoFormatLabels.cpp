/*
 * Turns a capture format into the name and description shown to the user, and a shown name back
 * into a format. One table holds a row per format, and rowOf finds it for both label and
 * description. Texts are looked up anew at each call in the context given to the constructor, so
 * they follow the installed translation.
 */
#include "capture/devices/dialogs/VideoFormatLabels.h"

#include <QCoreApplication>

namespace {

struct FormatRow {
    VIDEO_FORMAT format;
    // A translation key, or the text itself when translated is false.
    const char* labelKey;
    // False for the names shown as they stand in every language.
    bool translated;
    // Null for a format that has no description.
    const char* descriptionKey;
};

const FormatRow kFormats[] = {
    {VIDEO_FORMAT_YUY2, "LAB_VIDEO_FORMAT_YUY2", true, "LAB_DEC_YUY2_MSG"},
    {VIDEO_FORMAT_UYVY, "LAB_VIDEO_FORMAT_UYVY", true, nullptr},
    {VIDEO_FORMAT_I420, "LAB_VIDEO_FORMAT_I420", true, "LAB_DEC_MJPG_MSG"},
    {VIDEO_FORMAT_YV12, "LAB_VIDEO_FORMAT_YV12", true, "LAB_DEC_MJPG_MSG"},
    {VIDEO_FORMAT_NV12, "LAB_VIDEO_FORMAT_NV12", true, "LAB_DEC_NV12_MSG"},
    {VIDEO_FORMAT_NV21, "NV21", false, nullptr},
    {VIDEO_FORMAT_P010_10LE, "P010", false, nullptr},
    {VIDEO_FORMAT_RGB, "LAB_VIDEO_FORMAT_RGB", true, nullptr},
    {VIDEO_FORMAT_BGR, "LAB_VIDEO_FORMAT_BGR", true, nullptr},
    {VIDEO_FORMAT_MJPG, "LAB_VIDEO_FORMAT_JPEG", true, "LAB_DEC_MJPG_MSG"},
    {VIDEO_FORMAT_H264, "LAB_VIDEO_FORMAT_H.264", true, "LAB_DEC_H264_MSG"},
    {VIDEO_FORMAT_H265, "LAB_VIDEO_FORMAT_H.265", true, nullptr},
};

// The order in which a shown name is matched back to its format.
const VIDEO_FORMAT kReverseOrder[] = {VIDEO_FORMAT_YUY2, VIDEO_FORMAT_I420, VIDEO_FORMAT_YV12, VIDEO_FORMAT_NV12,
                                      VIDEO_FORMAT_UYVY, VIDEO_FORMAT_RGB,  VIDEO_FORMAT_BGR,  VIDEO_FORMAT_MJPG,
                                      VIDEO_FORMAT_H264, VIDEO_FORMAT_H265};

// Returns null for a format without a row; label and description check for that, while fromLabel
// relies on each format in kReverseOrder having one.
const FormatRow* rowOf(VIDEO_FORMAT format)
{
    for (const FormatRow& row : kFormats) {
        if (row.format == format)
            return &row;
    }
    return nullptr;
}

} // namespace

// Keeps the context pointer without copying the text, so the string must outlive this object, as a
// literal does.
VideoFormatLabels::VideoFormatLabels(const char* context, BgrName bgrName)
    : mContext(context)
    , mBgrName(bgrName)
{
}

QString VideoFormatLabels::translate(const char* key) const
{
    return QCoreApplication::translate(mContext, key);
}

QString VideoFormatLabels::label(VIDEO_FORMAT format) const
{
    // Swapped before the lookup, so BGR takes the RGB row's text; fromLabel then turns that text
    // back into RGB, not BGR.
    if (format == VIDEO_FORMAT_BGR && mBgrName == BgrName::AsRgb)
        format = VIDEO_FORMAT_RGB;
    const FormatRow* row = rowOf(format);
    if (!row)
        return QString();
    return row->translated ? translate(row->labelKey) : QString::fromLatin1(row->labelKey);
}

QString VideoFormatLabels::description(VIDEO_FORMAT format) const
{
    const FormatRow* row = rowOf(format);
    if (!row || !row->descriptionKey)
        return QString();
    return translate(row->descriptionKey);
}

// Compares against the translated names, so the text must come from the same language. The first
// match in kReverseOrder wins if two formats share a name.
VIDEO_FORMAT VideoFormatLabels::fromLabel(const QString& text) const
{
    for (VIDEO_FORMAT format : kReverseOrder) {
        if (translate(rowOf(format)->labelKey) == text)
            return format;
    }
    return VIDEO_FORMAT_NV12;
}
