/*
 * Installs at most one probe at a time on a pad whose reference the object holds for its whole
 * life. Both constructors end with either a null pad or one owned reference; start() fills
 * mProbeId and stop() sets it back to 0, so 0 means that nothing is installed. The PTS diagnostic
 * goes through the same start(), with the object itself as callback data.
 */
#include "core/handles/GstPadProber.h"

#include "core/logging/KivGstLog.h"

#include <QDateTime>
#include <QDebug>

#define KIV_LOG_MODULE "GstPadProber"

GstPadProber::GstPadProber(GstElement* element, const char* padName)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mPad = element ? gst_element_get_static_pad(element, padName) : nullptr;
    if (!mPad) {
        g_autofree gchar* name = element ? gst_element_get_name(element) : g_strdup("(null)");
        KIVLOG(LOG_LEVEL_ERROR, "failed to get %s pad of %s", padName, name);
    }
}

GstPadProber::GstPadProber(GstPad* pad)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // Adds a reference because the caller keeps its own; the element lookup above already returns
    // one, so the destructor drops exactly one either way.
    mPad = pad ? GST_PAD(gst_object_ref(pad)) : nullptr;
}

GstPadProber::~GstPadProber()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // The probe has to go before the pad reference does, since removing it needs mPad.
    stop();
    if (mPad)
        gst_object_unref(mPad);
}

bool GstPadProber::start(GstPadProbeType type, GstPadProbeCallback callback, gpointer userData,
                         GDestroyNotify destroyData)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (!mPad) {
        KIVLOG(LOG_LEVEL_ERROR, "null pad");
        return false;
    }
    if (mProbeId != 0) {
        KIVLOG(LOG_LEVEL_ERROR, "it is probing");
        return false;
    }
    mProbeId = gst_pad_add_probe(mPad, type, callback, userData, destroyData);
    if (mProbeId == 0) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to probe the pad");
        return false;
    }
    return true;
}

void GstPadProber::stop()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (mPad && mProbeId != 0)
        gst_pad_remove_probe(mPad, mProbeId);
    mProbeId = 0;
}

bool GstPadProber::startProbingPts(QString firstLabel, QString secondLabel)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mPtsData.firstLabel = firstLabel;
    mPtsData.secondLabel = secondLabel;
    // The object passes itself as userData, so there is nothing for a destroy notify to free; the
    // destructor removes the probe.
    return start(GST_PAD_PROBE_TYPE_BUFFER, onProbePts, this, nullptr);
}

QString GstPadProber::formatPtsLine(quint64 nowPts, quint64 lastPts, qint64 nowSysMs,
                                    qint64 lastSysMs, const QString& firstLabel,
                                    const QString& secondLabel)
{
    // The subtraction is done in double, so a PTS that goes back gives a negative difference, not
    // an unsigned wrap. A nowPts of 2040000000 after 2000000000 prints 2.040000, 2.000000 and
    // diffPts 0.040000; 5040 ms after 5000 ms prints diffSys 0.040.
    const double nowPtsSec = nowPts / 1e9;
    const double lastPtsSec = lastPts / 1e9;
    const double nowSysSec = nowSysMs / 1000.0;
    const double lastSysSec = lastSysMs / 1000.0;
    QString line = QStringLiteral("nowPts: %1, lastPts: %2, diffPts: %3, nowSys: %4, lastSys: %5, diffSys: %6")
                       .arg(nowPtsSec, 0, 'f', 6)
                       .arg(lastPtsSec, 0, 'f', 6)
                       .arg(nowPtsSec - lastPtsSec, 0, 'f', 6)
                       .arg(nowSysSec, 0, 'f', 3)
                       .arg(lastSysSec, 0, 'f', 3)
                       .arg(nowSysSec - lastSysSec, 0, 'f', 3);
    if (!firstLabel.isEmpty())
        line = firstLabel + QStringLiteral(", ") + line;
    if (!secondLabel.isEmpty())
        line += QStringLiteral(", ") + secondLabel;
    return line;
}

GstPadProbeReturn GstPadProber::onProbePts(GstPad*, GstPadProbeInfo* info, gpointer userData)
{
    auto* self = static_cast<GstPadProber*>(userData);
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    const quint64 nowPts = buffer ? GST_BUFFER_PTS(buffer) : 0;
    const qint64 nowSys = QDateTime::currentMSecsSinceEpoch();
    ProbePtsData& data = self->mPtsData;
    // The previous values are copied out before they are overwritten; both start at 0, so the very
    // first line's differences equal the current values.
    const quint64 lastPts = data.lastTimestamp;
    const qint64 lastSys = data.lastSystemTime;
    data.lastTimestamp = nowPts;
    data.lastSystemTime = nowSys;
    qDebug().noquote() << formatPtsLine(nowPts, lastPts, nowSys, lastSys, data.firstLabel,
                                        data.secondLabel);
    return GST_PAD_PROBE_PASS;
}
