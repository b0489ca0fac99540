/*
 * Receives the pipeline's bus messages and sorts them into start completion, levels, sink failures
 * and sink ends. The watch gives each message to the message handler, which calls back into
 * handle() for the shared part. Messages that a bin forwards from its children are unwrapped
 * first. The callback lock and the two flags decide whether a message still gets through.
 */
#include "graph/parts/KivGstGraphBus.h"

#include "output/sink/KivGstSink.h"

#include <QMutexLocker>
#include <QStringList>

KivGstGraphBus::KivGstGraphBus(Handlers handlers) : mHandlers(std::move(handlers))
{
}

KivGstGraphBus::~KivGstGraphBus()
{
    detach();
}

void KivGstGraphBus::watch(GstElement* pipeline)
{
    mBus = KivGst::adopt(gst_element_get_bus(pipeline));
    mDetached = false;
    mWatchId = gst_bus_add_watch(mBus.get(), onMessage, this);
}

void KivGstGraphBus::detach()
{
    // Clearing the id lets the destructor call this again after an explicit detach. Removing the
    // watch needs the bus, so mBus is released last.
    if (mWatchId != 0) {
        gst_bus_remove_watch(mBus.get());
        mWatchId = 0;
    }
    {
        // Waits for a message being handled on another thread. The mutex is recursive, so a
        // handler may itself detach on its own thread.
        QMutexLocker locker(&mCallbackLock);
        mDetached = true;
    }
    mBus.reset();
}

gboolean KivGstGraphBus::onMessage(GstBus*, GstMessage* message, gpointer data)
{
    auto* part = static_cast<KivGstGraphBus*>(data);
    // Tested before the lock, so a stopped graph's callback returns without waiting. TRUE keeps
    // the watch installed; FALSE would remove it.
    if (part->mStopped)
        return TRUE;
    QMutexLocker locker(&part->mCallbackLock);
    if (part->mDetached)
        return TRUE;
    part->mHandlers.message(message);
    return TRUE;
}

void KivGstGraphBus::handle(GstMessage* message)
{
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ASYNC_DONE:
        mStartWait.asyncDone();
        break;
    case GST_MESSAGE_ELEMENT:
        onElement(message);
        break;
    default:
        break;
    }
}

void KivGstGraphBus::onElement(GstMessage* message)
{
    const GstStructure* structure = gst_message_get_structure(message);
    if (!structure)
        return;
    if (gst_structure_has_name(structure, "GstBinForwarded")) {
        // gst_structure_get hands out its own reference, which g_autoptr drops on return.
        g_autoptr(GstMessage) forwarded = nullptr;
        gst_structure_get(structure, "message", GST_TYPE_MESSAGE, &forwarded, nullptr);
        if (forwarded)
            onForwarded(forwarded);
        return;
    }
    if (gst_structure_has_name(structure, "level"))
        mHandlers.levels(message, structure);
    int sinkId = -1;
    if (gst_structure_has_name(structure, kSinkFailedMessage)
        && gst_structure_get_int(structure, "sink-id", &sinkId))
        mHandlers.sinkFailed(sinkId);
}

void KivGstGraphBus::onForwarded(GstMessage* forwarded)
{
    if (GST_MESSAGE_TYPE(forwarded) == GST_MESSAGE_SEGMENT_DONE) {
        // A looping branch starts its segment again without flushing.
        gst_element_seek(GST_ELEMENT(GST_MESSAGE_SRC(forwarded)), 1.0, GST_FORMAT_TIME,
                         GST_SEEK_FLAG_SEGMENT, GST_SEEK_TYPE_SET, 0, GST_SEEK_TYPE_END, 0);
        return;
    }
    if (GST_MESSAGE_TYPE(forwarded) != GST_MESSAGE_EOS)
        return;
    // The forwarded message comes from the child that ended; the id is in the name of the bin
    // around it.
    g_autoptr(GstObject) parent = gst_object_get_parent(GST_MESSAGE_SRC(forwarded));
    if (!parent)
        return;
    g_autofree gchar* name = gst_object_get_name(parent);
    if (!name)
        return;
    const QString binName = QString::fromUtf8(name);
    if (!binName.contains(QStringLiteral("kivsink__")))
        return;
    mHandlers.sinkEnded(sinkIdFromBinName(binName));
}

int KivGstGraphBus::sinkIdFromBinName(const QString& name)
{
    // The id is the second piece: "kivsink__12" splits into "kivsink" and "12" and gives 12, while
    // "kivsink__a" fails toInt and gives 0.
    const QStringList parts = name.split(QStringLiteral("__"));
    if (parts.size() < 2)
        return 0;
    bool ok = false;
    const int id = parts.at(1).toInt(&ok, 10);
    return ok ? id : 0;
}
