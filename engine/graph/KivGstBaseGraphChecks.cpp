/*
 * Answers questions about capture devices and outputs, and pauses or resumes recordings, by
 * passing each call to one part and returning its result unchanged. Device checks get
 * mDeviceMonitor; the rest go through mOutputs.
 */
#include "graph/KivGstBaseGraph.h"

#include "graph/parts/sources/KivGstGraphDeviceChecks.h"
#include "graph/parts/outputs/KivGstGraphSinks.h"

// ---- Checks before a capture source is made
bool KivGstBaseGraph::checkAudioCaptureDeviceParam(const QString& path, int sampleRate, AUDIO_FORMAT format, int channels) { return KivGstGraphDeviceChecks::audioCaptureOffered(mDeviceMonitor, path, sampleRate, format, channels); }
// Makes no source and reserves nothing: the answer holds for the moment of the call, since a
// device can be unplugged before its source is made.
bool KivGstBaseGraph::checkVideoCaptureDeviceParam(const QString& path, const QSize& size, VIDEO_FORMAT format, const KivGstFrameRate& rate) { return KivGstGraphDeviceChecks::videoCaptureOffered(mDeviceMonitor, path, size, format, rate); }

// ---- Output checks, made by the outputs part
bool KivGstBaseGraph::checkStreamParam(KivGstStreamParam& param, int encoderId) { return mOutputs.checkStreamParam(param, encoderId); }
// The parameter is passed on by non-const reference, as in the other output checks, so the
// caller's object may differ after the call.
bool KivGstBaseGraph::checkRtspStreamParam(KivGstRtspStreamParam& param, KivGstRtspServer* server, int encoderId) { return mOutputs.checkRtspStreamParam(param, server, encoderId); }
// Goes to the sink control, which also deletes a recording that failed.
bool KivGstBaseGraph::checkRecordParam(KivGstRecordParam& param, int encoderId) { return mOutputs.sinkControl().checkRecordParam(param, encoderId); }
MEDIA_CODEC KivGstBaseGraph::getEncoderCodec(KIV_MEDIA_TYPE type, int encoderId) { return mOutputs.encoderCodec(type, encoderId); }

// ---- Controls of running outputs, made by the outputs part
int KivGstBaseGraph::getStreamingStatus(const int& sinkId) { return mOutputs.streamingStatus(__func__, sinkId); }
double KivGstBaseGraph::getStreamingUploadBitrate(const int& sinkId) { return mOutputs.streamingUploadBitrate(sinkId); }
quint64 KivGstBaseGraph::getDroppedVideoFrames(int sinkId) { return mOutputs.droppedVideoFrames(sinkId); }
int KivGstBaseGraph::getWebrtcStatus(const int& sinkId) { return mOutputs.webrtcStatus(sinkId); }
bool KivGstBaseGraph::pauseRecord(int sinkId) { return mOutputs.pauseRecord(sinkId); }
bool KivGstBaseGraph::resumeRecord(int sinkId) { return mOutputs.resumeRecord(sinkId); }
// Asks the part each time; the graph keeps no paused flag here that pauseRecord() and
// resumeRecord() would have to update.
bool KivGstBaseGraph::isPauseRecord(int sinkId) { return mOutputs.isRecordPaused(sinkId); }
