/*
 * Looks up in two constant tables how a platform and a protocol stream. The platform's row, found
 * by CDN type, gives an optional address step and, with the account's FTL mode, the protocol. That
 * protocol's row gives the audio encoder and the function that builds the stream parameter.
 */
#include "media/StreamDestinationKind.h"

#include "accounts/store/CdnStreamingManager.h"
#include "core/param/KivGstFtlStreamParam.h"
#include "core/param/KivGstRtmpStreamParam.h"
#include "media/StreamAccountAccess.h"

namespace {

using Cdn = CdnStreamingManager;
using Access = StreamAccountAccess;

// The custom server's row must stay first, because the lookup returns row 0 for a type that it
// finds nowhere. A null address skips the account step.
const StreamDestinationKind kDestinations[] = {
    // platform, what its account must give, FTL when the account asks
    {Cdn::CDN_TYPE_CUSTOM, nullptr, false},
    {Cdn::CDN_TYPE_YOUTUBE, &Access::youtubeAddress, false},
    {Cdn::CDN_TYPE_FACEBOOK, &Access::facebookAddress, false},
    {Cdn::CDN_TYPE_TWITCH, nullptr, false},
    {Cdn::CDN_TYPE_NICONICO, &Access::niconicoAddress, false},
    {Cdn::CDN_TYPE_MIXER, &Access::mixerAddress, true},
    {Cdn::CDN_TYPE_RESTREAM, &Access::restreamAddress, false},
    {Cdn::CDN_TYPE_FACEBOOK_RTMP, nullptr, false},
};

std::unique_ptr<KivGstStreamParam> rtmpParam(const QString& server, const QString& key)
{
    auto param = std::make_unique<KivGstRtmpStreamParam>();
    param->setRtmpStream(server, key);
    return param;
}

std::unique_ptr<KivGstStreamParam> ftlParam(const QString& server, const QString& key)
{
    auto param = std::make_unique<KivGstFtlStreamParam>();
    param->setFtlStream(server, key);
    return param;
}

// RTMP must stay first, as the fallback row. The audio encoder belongs to the protocol: AAC with
// RTMP, Opus with FTL.
const StreamProtocolKind kProtocols[] = {
    {STREAM_TYPE_RTMP, AUDIO_ENCODER_ATENC_AAC, rtmpParam},
    {STREAM_TYPE_FTL, AUDIO_ENCODER_OPUS, ftlParam},
};

} // namespace

const StreamDestinationKind& StreamDestinationKind::of(int cdnType)
{
    for (const StreamDestinationKind& kind : kDestinations) {
        if (kind.cdnType == cdnType)
            return kind;
    }
    return kDestinations[0];
}

const StreamProtocolKind& StreamProtocolKind::of(STREAM_TYPE protocol)
{
    for (const StreamProtocolKind& kind : kProtocols) {
        if (kind.protocol == protocol)
            return kind;
    }
    return kProtocols[0];
}
