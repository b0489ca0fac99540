#pragma once

// A small FTL publishing client: a TCP control connection authenticated with an HMAC of the
// stream key, then the media as RTP over UDP. Only the operations the FTL sink needs.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef enum {
    FTL_SUCCESS = 0,
    FTL_BAD_PARAMETER = 1,
    FTL_BAD_OR_INVALID_STREAM_KEY = 2,
    FTL_DNS_FAILURE = 3,
    FTL_CONNECT_ERROR = 4,
    FTL_INGEST_NO_RESPONSE = 5,
    FTL_HANDSHAKE_REFUSED = 6,
    FTL_UNAUTHORIZED = 7,
    FTL_SOCKET_ERROR = 8,
    FTL_NOT_CONNECTED = 9,
    FTL_ALREADY_CONNECTED = 10,
    FTL_STATUS_TIMEOUT = 21,
} ftl_status_t;

typedef enum { FTL_AUDIO_DATA = 0, FTL_VIDEO_DATA = 1 } ftl_media_type_t;
typedef enum { FTL_VIDEO_NULL = 0, FTL_VIDEO_VP8 = 1, FTL_VIDEO_H264 = 2 } ftl_video_codec_t;
typedef enum { FTL_AUDIO_NULL = 0, FTL_AUDIO_OPUS = 1, FTL_AUDIO_AAC = 2 } ftl_audio_codec_t;

typedef struct {
    void* priv;
} ftl_handle_t;

// The strings must stay valid until the ingest is destroyed. The host may carry ":port".
typedef struct {
    const char* ingest_hostname;
    const char* stream_key;
    ftl_video_codec_t video_codec;
    ftl_audio_codec_t audio_codec;
    int peak_kbps;
    int fps_num;
    int fps_den;
    const char* vendor_name;
    const char* vendor_version;
} ftl_ingest_params_t;

typedef enum { FTL_STATUS_EVENT = 2, FTL_STATUS_VIDEO_FRAMES = 6 } ftl_status_types_t;

typedef enum {
    FTL_STATUS_EVENT_TYPE_CONNECTED = 1,
    FTL_STATUS_EVENT_TYPE_DISCONNECTED = 2,
    FTL_STATUS_EVENT_TYPE_DESTROYED = 3,
} ftl_status_event_types_t;

typedef enum {
    FTL_STATUS_EVENT_REASON_NONE = 0,
    FTL_STATUS_EVENT_REASON_CONNECTION_LOST = 1,
    FTL_STATUS_EVENT_REASON_API_REQUEST = 2,
} ftl_status_event_reasons_t;

typedef struct {
    int type;
    int reason;
    ftl_status_t error_code;
} ftl_status_event_msg_t;

typedef struct {
    int64_t period;     // milliseconds
    int64_t bytes_sent; // in that period
    int queue_fullness; // percent of the send queue in use
    int64_t frames_sent;
} ftl_video_frame_stats_msg_t;

typedef struct {
    ftl_status_types_t type;
    union {
        ftl_status_event_msg_t event;
        ftl_video_frame_stats_msg_t video_stats;
    } msg;
} ftl_status_msg_t;

ftl_status_t ftl_init(void);
ftl_status_t ftl_ingest_create(ftl_handle_t* handle, ftl_ingest_params_t* params);
ftl_status_t ftl_ingest_connect(ftl_handle_t* handle);
// FTL_STATUS_TIMEOUT when no message arrived within the wait.
ftl_status_t ftl_ingest_get_status(ftl_handle_t* handle, ftl_status_msg_t* msg, int ms_timeout);
// Returns the bytes sent, or a negative ftl_status_t.
int ftl_ingest_send_media_dts(ftl_handle_t* handle, ftl_media_type_t media_type, int64_t dts_usec,
                              const uint8_t* data, int32_t len, int end_of_frame);
ftl_status_t ftl_ingest_disconnect(ftl_handle_t* handle);
ftl_status_t ftl_ingest_destroy(ftl_handle_t* handle);

#ifdef __cplusplus
}
#endif
