#pragma once

#include "core/types/KivGstTypes.h"

#include <QList>

class KivGstBitrateSampler;
class KivGstStreamParam;
typedef struct _GstElement GstElement;

// How the stream sink builds a destination: one muxer and one network sink, the RTP payloaders,
// or not at all (the RTSP server serves that type).
enum class StreamBuilder { Muxed, Rtp, None };

// How a stream type frames H.264 for its destination.
enum class StreamFraming { None, Avc, ByteStream, ByteStreamInTransportStream };

// Where a stream type takes mu-law audio.
enum class MulawRule { Refused, OutsideTransportStream, Accepted };

// Everything the engine knows of one STREAM_TYPE: the stream sink builds its destination from
// this row and the stream checks read the same row.
struct StreamTypeKind {
    STREAM_TYPE type;
    StreamBuilder builder;
    // The muxed builder's elements, pads and failure texts.
    bool sinkFirst; // the network sink is made before the muxer
    const char* muxer;
    const char* muxerFailure;
    const char* networkSink;
    const char* networkSinkFailure;
    const char* sinkLinkFailure;
    const char* videoPad;
    const char* videoLinkFailure;
    const char* audioPad;
    const char* audioLinkFailure;
    // Sets the destination's properties from the stream parameter; null: none.
    void (*setDestination)(const KivGstStreamParam& param, GstElement* muxer, GstElement* networkSink);
    StreamFraming framing;
    // The container whose encoding rules the stream follows; null: none.
    const FILE_FORMAT* encodingRulesOf;
    MulawRule mulaw;
    // The audio codecs the destination takes; empty: any.
    QList<MEDIA_CODEC> acceptedAudio;
    // The one sample rate the destination takes; 0: any.
    int audioRate;
    // Checks the publish address of the parameter; null: the address is not checked.
    bool (*checkAddress)(const KivGstStreamParam& param);
    // Reads the destination's STREAM_STATUS from the muxer or network sink it was built with; false
    // when it reports none, or its element is gone. Null: the destination reports no status.
    bool (*readStatus)(GstElement* muxer, GstElement* networkSink, int& status);
    // Reads the upload bit rate in kilobits per second; 0 while its element is gone. Null: none.
    double (*readUploadBitrate)(GstElement* muxer, GstElement* networkSink, KivGstBitrateSampler& sampler);

    // How H.264 is framed for this parameter; false when no framing is stated.
    bool h264Framing(const KivGstStreamParam& param, H264InputFormat& framing) const;

    static const StreamTypeKind* find(STREAM_TYPE type);
    static const QList<StreamTypeKind>& all();
};
