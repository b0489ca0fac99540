/*
 * Polls for a recording's file with a timer on the default main context and turns its absence into
 * an error message on the pipeline's bus. The constructor starts the timer, and the destructor
 * stops it. The report is static, so it also works without a running watch.
 */
#include "output/sink/KivGstRecordFileWatch.h"

#include "core/logging/KivGstLog.h"

#include <QFileInfo>

#define KIV_LOG_MODULE "RecordSink"

namespace {

// What one check needs, owned by the watch's source and freed with it.
struct Watched {
    KivGst::Handle<GstElement> fileSink;
    QString path;
};

gboolean check(gpointer data)
{
    const auto* watched = static_cast<const Watched*>(data);
    if (QFileInfo::exists(watched->path))
        return G_SOURCE_CONTINUE;
    KivGstRecordFileWatch::reportRemoved(watched->fileSink.get());
    // Removing the source after the report keeps the error from being posted again at the next
    // tick.
    return G_SOURCE_REMOVE;
}

} // namespace

KivGstRecordFileWatch::KivGstRecordFileWatch(GstElement* fileSink, const QString& path)
    : mSource(KivGst::adopt(g_timeout_source_new(kIntervalMs)))
{
    // The shared reference keeps the file sink alive for as long as the source can call the check.
    auto* watched = new Watched{KivGst::share(fileSink), path};
    g_source_set_callback(mSource.get(), check, watched, [](gpointer data) { delete static_cast<Watched*>(data); });
    g_source_attach(mSource.get(), nullptr);
}

KivGstRecordFileWatch::~KivGstRecordFileWatch()
{
    g_source_destroy(mSource.get());
}

void KivGstRecordFileWatch::reportRemoved(GstElement* fileSink)
{
    KIVLOG(LOG_LEVEL_ERROR, "the record file was removed while recording");
    g_autoptr(GError) error = g_error_new_literal(GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_NOT_FOUND,
                                                  "The record file was removed while recording.");
    gst_element_post_message(fileSink, gst_message_new_error(GST_OBJECT(fileSink), error, nullptr));
}
