#pragma once

#include <optional>
#include <string>
#include <vector>

// Reads an enciphered model file into memory and deciphers it there: AES-128-CBC with PKCS#7
// padding, a random 16-byte IV ahead of the cipher text. Nothing is written to disk.
class ModelDecryptor {
public:
    static constexpr size_t kKeyLength = 16;

    // The key in use; "key" must hold 16 characters.
    static bool setKey(const std::string& key);
    static std::string key();

    // The deciphered bytes (empty for an empty file), or nothing with a log line.
    static std::optional<std::vector<char>> decryptFile(const std::string& path);
    static std::optional<std::vector<char>> decrypt(const std::vector<char>& data, const std::string& key);
};
