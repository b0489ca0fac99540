/*
 * Makes small files in one temporary folder and returns their paths, or an empty string when a
 * file could not be made. Pictures are a single colour saved by QImage, media files are what a
 * GStreamer pipeline writes until its end, and texts are the given bytes.
 */
#include "MediaTestFiles.h"

#include <QColor>
#include <QFile>
#include <QImage>

#include <gst/gst.h>

QString MediaTestFiles::image(const QString& name, const char* format, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 90));
    const QString path = mDir.filePath(name);
    return picture.save(path, format) ? path : QString();
}

QString MediaTestFiles::media(const QString& name, const char* description)
{
    const QString path = mDir.filePath(name);
    GstElement* pipeline = gst_parse_launch(description, nullptr);
    if (!pipeline)
        return {};
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
    g_object_set(sink, "location", path.toUtf8().constData(), nullptr);
    gst_object_unref(sink);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    // Null after ten seconds without either message, which counts as a failure just as an error
    // does.
    GstMessage* end = gst_bus_timed_pop_filtered(bus, 10 * GST_SECOND,
        GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const bool done = end && GST_MESSAGE_TYPE(end) == GST_MESSAGE_EOS;
    if (end)
        gst_message_unref(end);
    gst_object_unref(bus);
    // An element has to be back in the NULL state before its last reference goes.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return done ? path : QString();
}

QString MediaTestFiles::text(const QString& name, const QByteArray& content)
{
    const QString path = mDir.filePath(name);
    QFile file(path);
    // A short write is a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return path;
}
