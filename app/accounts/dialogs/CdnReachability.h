#pragma once

#include <QString>

// The reachability check of a streaming platform's web site, before a sign-in and before a
// stream: one GET bounded by 5 s, passed by an HTTP status from 1 to 399. A custom RTMP server
// passes at once.
namespace CdnReachability {

inline constexpr int kProbeTimeoutMs = 5000;

// The address probed for an account kind (`CDN_TYPE`); empty for a kind without a web site.
QString probeAddress(int kind);
bool isServerAvailable(int kind);
// "Streaming Interrupted": the network did not answer; modal, without parent.
void showNetworkErrorDlg();

} // namespace CdnReachability
