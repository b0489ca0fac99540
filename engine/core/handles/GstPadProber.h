#pragma once

#include <QString>

#include <gst/gst.h>

// Owns one probe on one pad: installed on request, removed when stopped or destroyed.
// Also carries a timestamp diagnostic that prints every buffer's PTS next to the wall clock.
class GstPadProber {
public:
    GstPadProber(GstElement* element, const char* padName);
    explicit GstPadProber(GstPad* pad);
    ~GstPadProber();

    GstPadProber(const GstPadProber&) = delete;
    GstPadProber& operator=(const GstPadProber&) = delete;

    bool start(GstPadProbeType type, GstPadProbeCallback callback, gpointer userData,
               GDestroyNotify destroyData);
    void stop();
    bool startProbingPts(QString firstLabel, QString secondLabel);

    // The diagnostic's line for one buffer, labels included.
    static QString formatPtsLine(quint64 nowPts, quint64 lastPts, qint64 nowSysMs,
                                 qint64 lastSysMs, const QString& firstLabel,
                                 const QString& secondLabel);

private:
    struct ProbePtsData {
        qint64 lastSystemTime = 0;
        quint64 lastTimestamp = 0;
        QString firstLabel;
        QString secondLabel;
    };

    static GstPadProbeReturn onProbePts(GstPad* pad, GstPadProbeInfo* info, gpointer userData);

    gulong mProbeId = 0;
    GstPad* mPad = nullptr;
    ProbePtsData mPtsData;
};
