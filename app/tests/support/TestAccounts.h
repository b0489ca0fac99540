#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

// Streaming accounts for the page's and the controller's tests, stored the way the application
// stores them: the platform's creator, the login entry, the selection and the updaters, in the
// settings folder of the test's private home.
namespace TestAccounts {

// Replaces every stored account by the one described, selected. Keys: "CdnType" (default custom),
// "ServerUrl", "StreamKey", "Token", "RefreshToken", "CdnMixerTokentype", "CdnMixerFtlMode",
// "NicoNicoUserAccount", "NicoNicoUserPassword", the profile texts "FileFormat", "Resolution",
// "VideoBitrate", "AudioBitrate", "H264Profile", "IFrame", "FPS" (a custom profile, selected),
// "StreamQualityIndex", "VideoEncoderIndex", "StatusStreamingWithRecord", "StreamingBackupIndex",
// and "TotalUserName" as a list, which stores one account of the type per user name with
// "CdnLoginSelectedIndex" selecting one of them. An empty description leaves no account.
void use(const QHash<QString, QVariant>& account);

// A custom RTMP destination on a loopback server's port with the key "k1" and a small MP4 profile
// (640x360 at 30 frames per second, 1.5 Mbps), selected.
void useLoopbackRtmp(int port);

} // namespace TestAccounts
