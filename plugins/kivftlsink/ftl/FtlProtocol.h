#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The texts of the FTL control connection, apart from any socket.
namespace FtlProtocol {

constexpr int kDefaultControlPort = 8084;
constexpr uint8_t kVideoPayloadType = 96;
constexpr uint8_t kAudioPayloadType = 97;

// "<channel id>-<secret>": the channel id is public, the secret only signs the nonce.
struct StreamKey {
    uint32_t channelId = 0;
    std::string secret;
};
std::optional<StreamKey> parseStreamKey(const std::string& key);

struct HostPort {
    std::string host;
    int port = kDefaultControlPort;
};
std::optional<HostPort> parseHost(const std::string& text);

// Lower-case hex HMAC-SHA512 of the nonce bytes under the secret.
std::string signNonce(const std::string& secret, const std::vector<uint8_t>& nonce);
std::optional<std::vector<uint8_t>> decodeHex(const std::string& hex);

struct Attributes {
    std::string vendorName;
    std::string vendorVersion;
    bool video = true;
    bool audio = true;
    uint32_t channelId = 0;
};
// The lines sent after a successful CONNECT, ending with the ".".
std::vector<std::string> attributeLines(const Attributes& attributes);

// "200 ..." replies: the status code, or nullopt for a malformed line.
std::optional<int> replyCode(const std::string& line);
// The nonce of the reply to "HMAC": "200 <hex>".
std::optional<std::vector<uint8_t>> nonceOf(const std::string& line);
// The media port of the last reply: "200 hi. Use UDP port <n>".
std::optional<int> mediaPortOf(const std::string& line);

} // namespace FtlProtocol
