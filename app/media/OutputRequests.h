#pragma once

#include "media/CaptureOutputs.h"
#include "models/QualityInfo.h"

#include "core/types/KivGstFrameRate.h"
#include "core/types/KivGstTypes.h"
#include "device/KivGstVideoDevice.h"

#include <QDateTime>
#include <QString>

#include <functional>

class KivGstEncodingProfile;
class KivGstRecordParam;
class KivGstStreamParam;
class KivMediaGraph;
class StreamAccountAccess;
struct CdnStreamingQualityParam;

// The record and stream outputs that the panels ask for: the profiles and plans from the account's
// or the device's quality, the platform's address, and the user told when an output fails.
class OutputRequests {
public:
    // graph is the controller's pointer, read at every call; displayFps is the running graph's
    // rate, which the default record quality follows.
    OutputRequests(KivMediaGraph* const& graph, CaptureOutputs& outputs, StreamAccountAccess& accounts,
                   std::function<double()> displayFps);

    QString addRecord(int& encoderId, int& sinkId, const RecordQualityRd4xInfo& rd4xQuality,
                      const RecordQualityRm22Info& rm22Quality, const KivGstVideoDevice& currentDevice);
    bool addRecord(KivGstEncodingProfile& profile, int& encoderId, KivGstRecordParam& param, int& sinkId,
                   bool reuseEncoder);
    bool addStream(int& encoderId, int& sinkId);
    bool addStream(KivGstEncodingProfile& profile, int& encoderId, KivGstStreamParam& param, int& sinkId);
    int getStreamingStatus(int sinkId);
    bool addStreamForBandwidthMeasure(int& encoderId, int& sinkId);
    // An account's rate in hundredths as the engine takes it: whole rates over 1 and the NTSC
    // rates (29.97, 59.94, 23.98) as their /1001 fractions.
    static KivGstFrameRate streamFrameRate(const KivGstFrameRate& rate);

private:
    void dropUnusedEncoder(int& encoderId);
    static void addStreamVideoProfile(KivGstEncodingProfile& profile, const CdnStreamingQualityParam& quality);
    static void addStreamAudioProfile(KivGstEncodingProfile& profile, AUDIO_ENCODER encoder, int bitrate);
    CaptureOutputs::RecordingPlan streamQualityPlan(const QDateTime& stamp);
    CaptureOutputs::RecordingPlan deviceQualityPlan(const RecordQualityRd4xInfo& rd4x, const RecordQualityRm22Info& rm22,
                                                    const KivGstVideoDevice& device, const QDateTime& stamp);

    KivMediaGraph* const& m_graph;
    CaptureOutputs& m_outputs;
    StreamAccountAccess& m_accounts;
    std::function<double()> m_displayFps;
};
