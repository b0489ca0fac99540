#pragma once

#include "ftl/kivftl.h"

// What one status message of the ingest means for the sink.
struct FtlStatusReading {
    enum class Action { None, Reconnect, End };
    int status = -1;      // the new stream status, -1 when unchanged
    double kbps = -1.0;   // the new sent bit rate, -1 when unchanged
    Action action = Action::None;
};

FtlStatusReading readFtlStatus(const ftl_status_msg_t& message);
