// The capture page's streaming destinations as rows: each platform's protocol, the sound it
// carries and the parameter built from the account's server and key.
#include "KivTestEngine.h"

#include "accounts/store/CdnStreamingManager.h"
#include "core/param/KivGstFtlStreamParam.h"
#include "core/param/KivGstRtmpStreamParam.h"
#include "media/StreamAccountAccess.h"
#include "media/StreamDestinationKind.h"

#include <gtest/gtest.h>

namespace {

using Cdn = CdnStreamingManager;

// What the parameter of a destination names as its address.
QString addressOf(const KivGstStreamParam& param)
{
    // The stream type decides the cast, and static_cast checks nothing at run time. A further
    // protocol needs its own branch here, or its parameter would be read as an RTMP one. The FTL
    // branch returns the server alone, which is why that row expects an address without the key.
    if (param.getStreamType() == STREAM_TYPE_FTL)
        return static_cast<const KivGstFtlStreamParam&>(param).getFtlServer();
    return static_cast<const KivGstRtmpStreamParam&>(param).getRtmpUrl();
}

} // namespace

// Follows the lookup in steps: the type gives a destination, the destination and the account's FTL
// flag give a protocol, and the protocol gives the sound and builds the parameter.
TEST(StreamDestinationKind, EachPlatformStreamsOverItsProtocolWithItsSound)
{
    KivTestEngine::start();
    using Address = bool (StreamAccountAccess::*)(QString&, QString&);
    // The flag is true for several rows that still expect RTMP, which shows that those
    // destinations ignore it. Mixer has two rows because its result changes: false gives RTMP with
    // AAC, true gives FTL with Opus. The address functions are compared, not called.
    const struct {
        int type;
        Address address;
        bool ftlMode;
        STREAM_TYPE protocol;
        AUDIO_ENCODER audio;
        const char* sentTo;
    } table[] = {
        {Cdn::CDN_TYPE_CUSTOM, nullptr, true, STREAM_TYPE_RTMP, AUDIO_ENCODER_ATENC_AAC, "rtmp://host/app/key"},
        {Cdn::CDN_TYPE_YOUTUBE, &StreamAccountAccess::youtubeAddress, false, STREAM_TYPE_RTMP,
         AUDIO_ENCODER_ATENC_AAC, "rtmp://host/app/key"},
        {Cdn::CDN_TYPE_FACEBOOK, &StreamAccountAccess::facebookAddress, false, STREAM_TYPE_RTMP,
         AUDIO_ENCODER_ATENC_AAC, "rtmp://host/app/key"},
        {Cdn::CDN_TYPE_TWITCH, nullptr, true, STREAM_TYPE_RTMP, AUDIO_ENCODER_ATENC_AAC, "rtmp://host/app/key"},
        {Cdn::CDN_TYPE_NICONICO, &StreamAccountAccess::niconicoAddress, false, STREAM_TYPE_RTMP,
         AUDIO_ENCODER_ATENC_AAC, "rtmp://host/app/key"},
        // Mixer alone streams over FTL, and only when its account asks.
        {Cdn::CDN_TYPE_MIXER, &StreamAccountAccess::mixerAddress, false, STREAM_TYPE_RTMP, AUDIO_ENCODER_ATENC_AAC,
         "rtmp://host/app/key"},
        {Cdn::CDN_TYPE_MIXER, &StreamAccountAccess::mixerAddress, true, STREAM_TYPE_FTL, AUDIO_ENCODER_OPUS,
         "rtmp://host/app"},
        {Cdn::CDN_TYPE_RESTREAM, &StreamAccountAccess::restreamAddress, true, STREAM_TYPE_RTMP,
         AUDIO_ENCODER_ATENC_AAC, "rtmp://host/app/key"},
        {Cdn::CDN_TYPE_FACEBOOK_RTMP, nullptr, false, STREAM_TYPE_RTMP, AUDIO_ENCODER_ATENC_AAC,
         "rtmp://host/app/key"},
        // A type that is no platform streams as to a custom server.
        {42, nullptr, true, STREAM_TYPE_RTMP, AUDIO_ENCODER_ATENC_AAC, "rtmp://host/app/key"},
    };
    for (const auto& row : table) {
        // The checks below are shared by all rows, so a failure needs the type to be traced. The
        // two Mixer rows print the same number; their expected protocol tells them apart.
        SCOPED_TRACE(row.type);
        const StreamDestinationKind& destination = StreamDestinationKind::of(row.type);
        EXPECT_TRUE(destination.address == row.address);
        const StreamProtocolKind& protocol = StreamProtocolKind::of(destination.protocolFor(row.ftlMode));
        EXPECT_EQ(protocol.protocol, row.protocol);
        EXPECT_EQ(protocol.audio, row.audio);
        const std::unique_ptr<KivGstStreamParam> param = protocol.makeParam("rtmp://host/app", "key");
        // Must stop the test on null, since the lines below dereference the parameter.
        ASSERT_NE(param, nullptr);
        EXPECT_EQ(param->getStreamType(), row.protocol);
        EXPECT_EQ(addressOf(*param), row.sentTo);
    }
}
