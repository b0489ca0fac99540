/*
 * Builds and parses the control connection's texts with stateless functions; malformed or
 * out-of-range input yields nullopt. Decimal numbers go through parseNumber(), and nonceOf() and
 * mediaPortOf() insist on a 200 from replyCode() first. The decoded nonce is then signed by
 * signNonce() for the CONNECT request.
 */
#include "FtlProtocol.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cctype>
#include <cstdlib>

namespace FtlProtocol {

namespace {

std::optional<long> parseNumber(const std::string& text, long low, long high)
{
    // Ten digits suffice for 4294967294, the highest bound in use. The digit check below refuses
    // signs and spaces, which strtol would accept.
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<StreamKey> parseStreamKey(const std::string& key)
{
    // The first dash splits the key, so the secret may contain more of them: "123-ab-cd" gives
    // channel 123 and secret "ab-cd". An empty secret is refused.
    const size_t dash = key.find('-');
    if (dash == std::string::npos || dash + 1 >= key.size())
        return std::nullopt;
    // The bound is one below the 32-bit maximum because the video SSRC is the channel id plus one
    // and must not wrap to 0.
    const auto channel = parseNumber(key.substr(0, dash), 0, 0xFFFFFFFEL);
    if (!channel)
        return std::nullopt;
    return StreamKey{static_cast<uint32_t>(*channel), key.substr(dash + 1)};
}

std::optional<HostPort> parseHost(const std::string& text)
{
    const size_t colon = text.rfind(':');
    // Without a colon the default port applies. A colon with nothing after it is refused, since an
    // empty port does not parse.
    if (colon == std::string::npos)
        return text.empty() ? std::nullopt : std::optional<HostPort>(HostPort{text});
    const auto port = parseNumber(text.substr(colon + 1), 1, 65535);
    if (!port || colon == 0)
        return std::nullopt;
    return HostPort{text.substr(0, colon), static_cast<int>(*port)};
}

std::string signNonce(const std::string& secret, const std::vector<uint8_t>& nonce)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // SHA-512 yields 64 bytes, so the result has 128 hex digits.
    HMAC(EVP_sha512(), secret.data(), static_cast<int>(secret.size()), nonce.data(), nonce.size(),
         digest, &length);
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xF];
    }
    return hex;
}

std::optional<std::vector<uint8_t>> decodeHex(const std::string& hex)
{
    if (hex.empty() || hex.size() % 2 != 0)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const std::string pair = hex.substr(i, 2);
        // Both characters are checked because strtoul would also take a pair like "+f".
        if (!std::isxdigit(static_cast<unsigned char>(pair[0]))
            || !std::isxdigit(static_cast<unsigned char>(pair[1])))
            return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(std::strtoul(pair.c_str(), nullptr, 16)));
    }
    return bytes;
}

std::vector<std::string> attributeLines(const Attributes& a)
{
    std::vector<std::string> lines = {
        "ProtocolVersion: 0.9",
        "VendorName: " + a.vendorName,
        "VendorVersion: " + a.vendorVersion,
        std::string("Video: ") + (a.video ? "true" : "false"),
        std::string("Audio: ") + (a.audio ? "true" : "false"),
    };
    // Codec, payload type and SSRC are announced only for a stream that is enabled.
    if (a.video) {
        lines.push_back("VideoCodec: H264");
        lines.push_back("VideoPayloadType: " + std::to_string(kVideoPayloadType));
        lines.push_back("VideoIngestSSRC: " + std::to_string(a.channelId + 1));
    }
    if (a.audio) {
        lines.push_back("AudioCodec: OPUS");
        lines.push_back("AudioPayloadType: " + std::to_string(kAudioPayloadType));
        lines.push_back("AudioIngestSSRC: " + std::to_string(a.channelId));
    }
    lines.push_back(".");
    return lines;
}

std::optional<int> replyCode(const std::string& line)
{
    const auto code = parseNumber(line.substr(0, 3), 100, 999);
    // A fourth character must be a space or a dot, so "200" and "200 hi" pass while "2000" does
    // not.
    if (!code || (line.size() > 3 && line[3] != ' ' && line[3] != '.'))
        return std::nullopt;
    return static_cast<int>(*code);
}

std::optional<std::vector<uint8_t>> nonceOf(const std::string& line)
{
    // At least one character must follow "200 ". An absent code also compares unequal to 200.
    if (replyCode(line) != 200 || line.size() < 5)
        return std::nullopt;
    return decodeHex(line.substr(4));
}

std::optional<int> mediaPortOf(const std::string& line)
{
    static const std::string kMarker = "Use UDP port ";
    const size_t at = line.find(kMarker);
    if (replyCode(line) != 200 || at == std::string::npos)
        return std::nullopt;
    std::string digits = line.substr(at + kMarker.size());
    // Strips trailing punctuation, so "8082." becomes 8082; other characters among the digits
    // still make the parse fail.
    while (!digits.empty() && !std::isdigit(static_cast<unsigned char>(digits.back())))
        digits.pop_back();
    const auto port = parseNumber(digits, 1, 65535);
    return port ? std::optional<int>(static_cast<int>(*port)) : std::nullopt;
}

} // namespace FtlProtocol
