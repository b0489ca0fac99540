#pragma once

// Enumerations that cross the engine's class interface.

enum LOG_LEVEL {
    LOG_LEVEL_CRITICAL = 0,
    LOG_LEVEL_ERROR = 1,
    LOG_LEVEL_WARNING = 2,
    LOG_LEVEL_INFO = 3,
    LOG_LEVEL_DEBUG = 4,
    LOG_LEVEL_DEBUG2 = 5,
};

// 0 queues entries for the log thread; any other value writes them on the caller's thread.
enum LOG_TYPE {
    LOG_TYPE_QUEUED = 0,
    LOG_TYPE_IMMEDIATE = 1,
};

// -1 wherever no format applies.
enum VIDEO_FORMAT {
    VIDEO_FORMAT_UNKNOWN = -1,
    VIDEO_FORMAT_YUY2 = 0,
    VIDEO_FORMAT_UYVY = 1,
    VIDEO_FORMAT_I420 = 2,
    VIDEO_FORMAT_YV12 = 3,
    VIDEO_FORMAT_NV12 = 4,
    VIDEO_FORMAT_NV21 = 5,
    VIDEO_FORMAT_P010_10LE = 6,
    VIDEO_FORMAT_RGB = 7,
    VIDEO_FORMAT_BGR = 8,
    VIDEO_FORMAT_MJPG = 9,
    VIDEO_FORMAT_H264 = 10,
    VIDEO_FORMAT_H265 = 11,
    VIDEO_FORMAT_MPEGTS = 12,
    VIDEO_FORMAT_RGBA = 13,
    VIDEO_FORMAT_BGRA = 14,
    VIDEO_FORMAT_BGRx = 15,
};

// GStreamer's own order of raw sample formats; -1 wherever no format applies.
enum AUDIO_FORMAT {
    AUDIO_FORMAT_UNKNOWN = -1,
    AUDIO_FORMAT_S8 = 0,
    AUDIO_FORMAT_U8,
    AUDIO_FORMAT_S16LE,
    AUDIO_FORMAT_S16BE,
    AUDIO_FORMAT_U16LE,
    AUDIO_FORMAT_U16BE,
    AUDIO_FORMAT_S24_32LE,
    AUDIO_FORMAT_S24_32BE,
    AUDIO_FORMAT_U24_32LE,
    AUDIO_FORMAT_U24_32BE,
    AUDIO_FORMAT_S32LE,
    AUDIO_FORMAT_S32BE,
    AUDIO_FORMAT_U32LE,
    AUDIO_FORMAT_U32BE,
    AUDIO_FORMAT_S24LE,
    AUDIO_FORMAT_S24BE,
    AUDIO_FORMAT_U24LE,
    AUDIO_FORMAT_U24BE,
    AUDIO_FORMAT_S20LE,
    AUDIO_FORMAT_S20BE,
    AUDIO_FORMAT_U20LE,
    AUDIO_FORMAT_U20BE,
    AUDIO_FORMAT_S18LE,
    AUDIO_FORMAT_S18BE,
    AUDIO_FORMAT_U18LE,
    AUDIO_FORMAT_U18BE,
    AUDIO_FORMAT_F32LE,
    AUDIO_FORMAT_F32BE,
    AUDIO_FORMAT_F64LE,
    AUDIO_FORMAT_F64BE,
};

enum MEDIA_CODEC {
    MEDIA_CODEC_UNKNOWN = 0,
    MEDIA_CODEC_H264 = 1,
    MEDIA_CODEC_H265 = 2,
    MEDIA_CODEC_AAC = 3,
    MEDIA_CODEC_MULAW = 4,
    MEDIA_CODEC_OPUS = 5,
    MEDIA_CODEC_RAW_AUDIO = 6,
    MEDIA_CODEC_RAW_VIDEO = 7,
    MEDIA_CODEC_MP3 = 8,
};

enum KIV_MEDIA_TYPE {
    KIV_MEDIA_TYPE_NONE = 0,
    KIV_MEDIA_TYPE_VIDEO = 1,
    KIV_MEDIA_TYPE_AUDIO = 2,
};

// Where a pad's buffers live.
enum MEMORY_TYPE {
    MEMORY_TYPE_SYSTEM = 0,
    MEMORY_TYPE_GL = 1,
    MEMORY_TYPE_VULKAN = 2,
};

// The family of video elements a graph uses.
enum VIDEO_OUTPUT {
    VIDEO_OUTPUT_OPENGL = 0,
    VIDEO_OUTPUT_VULKAN = 1,
    VIDEO_OUTPUT_VAAPI = 2,
};

enum AUDIO_INPUT {
    AUDIO_INPUT_ALSA = 0,
    AUDIO_INPUT_PULSE = 1,
    AUDIO_INPUT_OSX = 2,
};

enum VIDEO_DECODER {
    VIDEO_DECODER_SOFTWARE = 0,
    VIDEO_DECODER_VAAPI = 1,
};

// The kind of pipeline object a graph is.
enum GRAPH_TYPE {
    GRAPH_TYPE_SINGLE = 0,
    GRAPH_TYPE_SIMPLE = 1,
    GRAPH_TYPE_PIP = 2,
    GRAPH_TYPE_EDITING = 3,
    GRAPH_TYPE_SINGLE_OVERLAY = 4,
    GRAPH_TYPE_AVATAR = 5,
};

// One bit per source kind; graphs select kinds by masks of these bits.
enum SOURCE_TYPE {
    SOURCE_TYPE_VIDEO_CAPTURE = 0x1,
    SOURCE_TYPE_AUDIO_CAPTURE = 0x2,
    SOURCE_TYPE_IMAGE = 0x4,
    SOURCE_TYPE_TEXT = 0x8,
    SOURCE_TYPE_FILM = 0x10,
    SOURCE_TYPE_NETWORK = 0x20,
    SOURCE_TYPE_WEBRTC = 0x40,
    SOURCE_TYPE_WINDOW = 0x80,
    SOURCE_TYPE_SCREEN = 0x100,
    SOURCE_TYPE_QWIDGET = 0x200,
    SOURCE_TYPE_VIDEO_TEST = 0x400,
    SOURCE_TYPE_TEXT2 = 0x800,
    SOURCE_TYPE_SERVER = 0x1000,
    SOURCE_TYPE_AVATAR = 0x2000,
};

// Results carried by the graphs' status signals: 0 success, 1 failure.
enum ADD_SOURCE_STATUS { ADD_SOURCE_STATUS_SUCCESS = 0, ADD_SOURCE_STATUS_FAILURE = 1 };
enum REMOVE_SOURCE_STATUS { REMOVE_SOURCE_STATUS_SUCCESS = 0, REMOVE_SOURCE_STATUS_FAILURE = 1 };
enum RUN_GRAPH_STATUS { RUN_GRAPH_STATUS_SUCCESS = 0, RUN_GRAPH_STATUS_FAILURE = 1 };
enum ADD_SINK_STATUS { ADD_SINK_STATUS_SUCCESS = 0, ADD_SINK_STATUS_FAILURE = 1 };
enum DELETE_SINK_STATUS { DELETE_SINK_STATUS_SUCCESS = 0, DELETE_SINK_STATUS_FAILURE = 1 };
enum PAUSE_FILM_SOURCE_STATUS { PAUSE_FILM_SOURCE_STATUS_SUCCESS = 0, PAUSE_FILM_SOURCE_STATUS_FAILURE = 1 };
enum STOP_FILM_SOURCE_STATUS { STOP_FILM_SOURCE_STATUS_SUCCESS = 0, STOP_FILM_SOURCE_STATUS_FAILURE = 1 };
enum PLAY_FILM_SOURCE_STATUS { PLAY_FILM_SOURCE_STATUS_SUCCESS = 0, PLAY_FILM_SOURCE_STATUS_FAILURE = 1 };
enum ADD_FILM_SOURCE_STATUS { ADD_FILM_SOURCE_STATUS_SUCCESS = 0, ADD_FILM_SOURCE_STATUS_FAILURE = 1 };

// What a film does at its end.
enum FILM_PLAY_MODE {
    FILM_PLAY_MODE_ONCE = 0,
    FILM_PLAY_MODE_REPEAT = 1,
    FILM_PLAY_MODE_ONCE_THEN_FIRST_FRAME = 2, // ends paused on its first frame
};

enum FILM_STATE {
    FILM_STATE_STOPPED = 0, // no decode pipeline, or one paused on the first frame
    FILM_STATE_STOPPING = 1, // rebuilt paused; the stop completes at its readiness
    FILM_STATE_PLAYING = 2,
    FILM_STATE_STARTING = 3,
    FILM_STATE_PAUSED = 4,
};
enum SNAPSHOT_STATUS { SNAPSHOT_STATUS_SUCCESS = 0, SNAPSHOT_STATUS_FAILURE = 1 };
// How a recording of an avatar's motion ended.
enum MOTION_RECORD_STATUS { MOTION_RECORD_STATUS_SUCCESS = 0, MOTION_RECORD_STATUS_FAILURE = 1 };

// The verdict on preparing a source; probing of files adds its own values.
enum SOURCE_STATUS {
    SOURCE_STATUS_SUCCESS = 0,
    SOURCE_STATUS_FAILURE = 1,
    SOURCE_STATUS_FILE_NOT_EXIST = 2,
    SOURCE_STATUS_NOT_SUPPORTED = 3,
};

enum SERVER_SOURCE_CLIENT_STATUS {
    SERVER_SOURCE_CLIENT_CONNECTED = 0,
    SERVER_SOURCE_CLIENT_REMOVED = 1,
};

// The video encoder back end of an encoding profile.
enum VIDEO_ENCODER {
    VIDEO_ENCODER_PASS_THROUGH = 0,
    VIDEO_ENCODER_SOFTWARE_H264 = 1,
    VIDEO_ENCODER_VTENC_HARDWARE_H264 = 2,
    VIDEO_ENCODER_VTENC_H265 = 3,
    VIDEO_ENCODER_VAAPI_H264 = 4,
    VIDEO_ENCODER_VAAPI_H265 = 5,
    VIDEO_ENCODER_OMX_H264 = 6,
    VIDEO_ENCODER_OMX_H265 = 7,
    VIDEO_ENCODER_VTENC_SOFTWARE_H264 = 8,
    VIDEO_ENCODER_MF_HARDWARE_H264 = 9,
    VIDEO_ENCODER_MF_SOFTWARE_H264 = 10,
};

// The audio encoder back end of an encoding profile.
enum AUDIO_ENCODER {
    AUDIO_ENCODER_PASS_THROUGH = 0,
    AUDIO_ENCODER_SOFTWARE_AAC = 1,
    AUDIO_ENCODER_ATENC_AAC = 2,
    AUDIO_ENCODER_OPUS = 3,
    AUDIO_ENCODER_MULAW = 4,
    AUDIO_ENCODER_MP3 = 5,
    AUDIO_ENCODER_MF_AAC = 6,
};

// The container of a recording.
enum FILE_FORMAT {
    FILE_FORMAT_MKV = 0,
    FILE_FORMAT_MP4 = 1,
    FILE_FORMAT_FLV = 2,
    FILE_FORMAT_TS = 3,
    FILE_FORMAT_AVI = 4,
    FILE_FORMAT_MOV = 5,
};

// The file format of a snapshot; only JPEG and PNG are written.
enum IMAGE_FORMAT {
    IMAGE_FORMAT_JPEG = 1,
    IMAGE_FORMAT_PNG = 2,
    IMAGE_FORMAT_BMP = 3,
};

// The protocol of a live stream.
enum STREAM_TYPE {
    STREAM_TYPE_RTMP = 0,
    STREAM_TYPE_FTL = 1,
    STREAM_TYPE_RTP_OVER_UDP = 2,
    STREAM_TYPE_RTP_OVER_HTTP = 3,
    STREAM_TYPE_RTSP = 4,
    STREAM_TYPE_SRT = 5,
};

// How RTP over HTTP is pushed; 1 pushes over HTTP to the location.
enum HTTP_PUSH_METHOD {
    HTTP_PUSH_METHOD_NONE = 0,
    HTTP_PUSH_METHOD_HTTP = 1,
};

// How an H.264 stream is framed for its destination: length-prefixed ("avc") or a byte stream.
// Handed around by pointer; no record at all also means a byte stream.
enum H264InputFormat : int {
    H264_INPUT_FORMAT_AVC = 0,
    H264_INPUT_FORMAT_BYTE_STREAM = 1,
};
using InputFormat = H264InputFormat;

// Colour conversion settings: even values studio-range, odd values full-range RGB.
enum ITU_TYPE {
    ITU_TYPE_BT601 = 0,
    ITU_TYPE_BT601_FULL = 1,
    ITU_TYPE_BT709 = 2,
    ITU_TYPE_BT709_FULL = 3,
    ITU_TYPE_BT2020 = 4,
    ITU_TYPE_BT2020_FULL = 5,
};

// The kind of media a file holds, found from its content.
enum MEDIA_FORMAT {
    MEDIA_FORMAT_UNKNOWN = 0,
    MEDIA_FORMAT_JPEG = 1,
    MEDIA_FORMAT_PNG = 2,
    MEDIA_FORMAT_BMP = 3,
    MEDIA_FORMAT_MP4 = 4,
    MEDIA_FORMAT_MKV = 5,
    MEDIA_FORMAT_AVI = 6,
    MEDIA_FORMAT_MOV = 7,
    MEDIA_FORMAT_FLV = 8,
    MEDIA_FORMAT_WAV = 9,
};

// The picture asked of a test-pattern source, in GStreamer's numbering of test patterns.
enum VIDEO_PATTERN {
    VIDEO_PATTERN_SMPTE = 0,
    VIDEO_PATTERN_SNOW = 1,
};

// The state of a live stream as its sink reports it; 3 is the normal publishing state.
enum STREAM_STATUS {
    STREAM_STATUS_STREAMING = 3,
    STREAM_STATUS_FAILED = 5,
    STREAM_STATUS_DISCONNECTED = 6,
};
