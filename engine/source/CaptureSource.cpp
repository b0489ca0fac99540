#include "source/CaptureSource.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "CaptureSource"

CaptureSource::CaptureSource(int id, SOURCE_TYPE type, bool isMultipleOutput, bool isDecodeSource)
    : Source(id, type, isMultipleOutput, isDecodeSource)
{
}

CaptureSource::~CaptureSource()
{
    removeDropProbe();
}

void CaptureSource::setDevicePath(QString path)
{
    mDevicePath = path;
}

QString CaptureSource::getDevicePathInDeviceMonitor()
{
    return mVirtualDevicePath;
}

bool CaptureSource::dropData(GstElement* element, const quint64& until, int count)
{
    removeDropProbe();
    mDropPad.reset(gst_element_get_static_pad(element, "src"));
    if (!mDropPad) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get src pad");
        return false;
    }
    mDropUntil = until;
    mDropCount = count;
    const gulong id = gst_pad_add_probe(mDropPad.get(), GST_PAD_PROBE_TYPE_BUFFER, onDropData, this, nullptr);
    if (id == 0) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to probe pad");
        mDropPad.reset();
        mDropUntil = GST_CLOCK_TIME_NONE;
        return false;
    }
    mDropProbeId = id;
    return true;
}

GstPadProbeReturn CaptureSource::onDropData(GstPad*, GstPadProbeInfo* info, gpointer data)
{
    auto* source = static_cast<CaptureSource*>(data);
    const GstClockTime pts = GST_BUFFER_PTS(GST_PAD_PROBE_INFO_BUFFER(info));
    if (source->mDropUntil.load() > pts)
        return GST_PAD_PROBE_DROP;
    if (source->mDropCount.fetch_sub(1) > 0)
        return GST_PAD_PROBE_DROP;
    // The first frame that passes ends the probe; whoever clears the id removes it.
    if (source->mDropProbeId.exchange(0) != 0)
        return GST_PAD_PROBE_REMOVE;
    return GST_PAD_PROBE_OK;
}

void CaptureSource::removeDropProbe()
{
    if (const gulong id = mDropProbeId.exchange(0))
        gst_pad_remove_probe(mDropPad.get(), id);
    mDropPad.reset();
    mDropUntil = GST_CLOCK_TIME_NONE;
}

bool CaptureSource::removeGraph(GstElement* pipeline)
{
    removeDropProbe();
    if (!Source::removeGraph(pipeline))
        return false;
    GraphHelper::removeElement(pipeline, &mSourceCapsFilter);
    mEos = false;
    return true;
}

bool CaptureSource::syncSourceWithGraph()
{
    return syncInOrder({mSourceCapsFilter}) && Source::syncSourceWithGraph();
}
