/*
 * Maps one status message to a stream status, a bit rate and an action for the sink; fields the
 * message does not touch keep their "unchanged" defaults.
 */
#include "FtlStatusReading.h"

#include "gstftlsink.h"

FtlStatusReading readFtlStatus(const ftl_status_msg_t& message)
{
    FtlStatusReading reading;
    if (message.type == FTL_STATUS_VIDEO_FRAMES) {
        // Bytes per millisecond times 8 are kilobits per second: 750000 bytes in 1000 ms give
        // 6000.
        const ftl_video_frame_stats_msg_t& stats = message.msg.video_stats;
        reading.status = stats.queue_fullness < 50 ? FTL_SINK_STATUS_STREAMING
                                                   : FTL_SINK_STATUS_UNDER_PRESSURE;
        // A zero period carries no rate: report none rather than divide by it.
        reading.kbps = stats.period > 0
                           ? double(float(stats.bytes_sent) / float(stats.period) * 8.0f)
                           : 0.0;
        return reading;
    }
    if (message.type != FTL_STATUS_EVENT)
        return reading;
    // A disconnect the caller requested itself leaves the action at None.
    if (message.msg.event.type == FTL_STATUS_EVENT_TYPE_DESTROYED)
        reading.action = FtlStatusReading::Action::End;
    else if (message.msg.event.type == FTL_STATUS_EVENT_TYPE_DISCONNECTED
             && message.msg.event.reason != FTL_STATUS_EVENT_REASON_API_REQUEST)
        reading.action = FtlStatusReading::Action::Reconnect;
    return reading;
}
