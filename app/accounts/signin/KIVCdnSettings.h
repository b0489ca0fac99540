#pragma once

#include <QString>

// The platform clients' settings in the common settings file: hosts, the maker's sign-in pages,
// the registrations' credentials and the sign-in bounds. Each is read when it is used, so a
// changed value applies to the next request.
namespace KIVCdnSettings {

// One setting: its key and the value the build ships.
struct Entry {
    const char* key;
    const char* fallback;
};

// The platforms' addresses ("https://host", no trailing slash).
inline constexpr Entry YoutubeAccountsHost{"youtube_accounts_host", "https://accounts.google.com"};
inline constexpr Entry YoutubeApiHost{"youtube_api_host", "https://www.googleapis.com"};
inline constexpr Entry TwitchAuthHost{"twitch_auth_host", "https://id.twitch.tv"};
inline constexpr Entry TwitchApiHost{"twitch_api_host", "https://api.twitch.tv"};
inline constexpr Entry TwitchIngestHost{"twitch_ingest_host", "https://ingest.twitch.tv"};
inline constexpr Entry RestreamApiHost{"restream_api_host", "https://api.restream.io"};
// Mixer's one host of its code page and its interface.
inline constexpr Entry MixerHost{"mixer_host", "https://mixer.com"};
// Niconico's login host and its live interface's host.
inline constexpr Entry NiconicoLoginHost{"niconico_login_host", "https://secure.nicovideo.jp"};
inline constexpr Entry NiconicoLiveHost{"niconico_live_host", "https://live.nicovideo.jp"};
// The chat socket's address, scheme "wss".
inline constexpr Entry RestreamChatSocket{"restream_chat_socket", "wss://chat.api.restream.io/v2/ws"};
// The platforms' web sites: probed before a sign-in or a stream, and opened by the account
// dialogs' links.
inline constexpr Entry YoutubeSite{"youtube_site", "https://www.youtube.com"};
inline constexpr Entry GoogleAccountSite{"google_account_site", "https://myaccount.google.com"};
inline constexpr Entry FacebookSite{"facebook_site", "https://www.facebook.com"};
inline constexpr Entry TwitchSite{"twitch_site", "https://www.twitch.tv"};
inline constexpr Entry NiconicoAccountSite{"niconico_account_site", "https://account.nicovideo.jp"};
inline constexpr Entry MixerSite{"mixer_site", "http://mixer.com"};
inline constexpr Entry MicrosoftSignupSite{"microsoft_signup_site", "https://signup.live.com"};
inline constexpr Entry RestreamSite{"restream_site", "https://restream.io"};
// The maker's pages and relay service.
inline constexpr Entry RedirectPage{"signin_redirect_page", "https://signin.brevantnova.com/oauth/auth_v2.0.php"};
inline constexpr Entry FacebookRelayHost{"facebook_relay_host", "https://relay.brevantnova.com"};

// The registrations' credentials.
inline constexpr Entry YoutubeClientId{"youtube_client_id",
                                       "583019264407-t7bq2wmx9ne5kcr8ds1ha6vjpz3gfu0y.apps.googleusercontent.com"};
inline constexpr Entry YoutubeClientSecret{"youtube_client_secret", "Rt3wLp8ZdQ_vXn2Kc7yHbM4s"};
inline constexpr Entry YoutubeApiKey{"youtube_api_key", "AIzaKq7mT2xWv9LpRz4NcBd8YfHs3GjUa6EoVw1"};
inline constexpr Entry MixerClientId{"mixer_client_id", "5e0b9c2a7d14f36e8a91c4b07d25e6f3a8c1d94b2e7f0a56"};
inline constexpr Entry MixerClientSecret{"mixer_client_secret",
                                         "c83e1f6a09d4b72e5f18a3c6d90b47e21f5a8c3d6e09b74a2d1f8e5c3b6a90d7"};
inline constexpr Entry TwitchClientId{"twitch_client_id", "w4kx7tqz2rvn9bd0yfa6hgu1ce3mps"};
inline constexpr Entry RestreamClientId{"restream_client_id", "5c07e2f1-94ab-4e63-8d1f-70a2bc95e3d8"};
inline constexpr Entry RestreamClientSecret{"restream_client_secret", "a91d6f30-7c2e-4b85-9e14-d3f80b26c7a5"};
inline constexpr Entry FacebookRelayClientId{"facebook_relay_client_id", "Hb2TqLr8VnX5cWk0sJe7GmYp3DuZa9FxRt6NhQ1L"};
inline constexpr Entry FacebookRelayClientSecret{
    "facebook_relay_client_secret",
    "3a9c7e1b5d0f8264c3e97a1d5b0f2c8e6a4d9b1f7c3e5a0d8b2f6c4e9a1d7b3f5c0e8a2d6b4f8a0d3a7d5b0f8c2e6a4d1b9f"};

// The loopback redirect listener's port: 0 takes a free port, kept for the run.
inline constexpr Entry SigninPort{"signin_port", "0"};
// How long a sign-in waits for the browser before it gives up.
inline constexpr Entry SigninTimeoutMs{"signin_timeout_ms", "600000"};
// How long the Facebook sign-in keeps checking the relay.
inline constexpr Entry FacebookCheckBoundMs{"facebook_check_bound_ms", "300000"};

QString text(const Entry& entry);
int number(const Entry& entry);

} // namespace KIVCdnSettings
