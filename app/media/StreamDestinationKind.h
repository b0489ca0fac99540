#pragma once

#include "core/types/KivGstTypes.h"

#include <QString>

#include <memory>

class KivGstStreamParam;
class StreamAccountAccess;

// What the capture page knows of one streaming platform, one row a platform: what its account
// must give before a stream starts, and whether it may stream over FTL.
struct StreamDestinationKind {
    int cdnType;
    // Refreshes what the platform needs and reads its publish address into server and key, which
    // hold the account's stored ones on entry; false (with the user told) when the platform
    // refused. Null: the stored server and key as they are.
    bool (StreamAccountAccess::*address)(QString& server, QString& key);
    // The account's FTL mode streams over FTL instead of RTMP.
    bool ftlWhenAsked;

    // The platform's row; the custom server's for a type that is no platform.
    static const StreamDestinationKind& of(int cdnType);
    STREAM_TYPE protocolFor(bool ftlMode) const { return ftlWhenAsked && ftlMode ? STREAM_TYPE_FTL : STREAM_TYPE_RTMP; }
};

// How the capture page streams over one protocol: the sound it carries and the stream parameter
// it builds from a server and key.
struct StreamProtocolKind {
    STREAM_TYPE protocol;
    AUDIO_ENCODER audio;
    std::unique_ptr<KivGstStreamParam> (*makeParam)(const QString& server, const QString& key);

    // The protocol's row; RTMP's for one the page does not stream over.
    static const StreamProtocolKind& of(STREAM_TYPE protocol);
};
