/*
 * Turns an enciphered model file into plain bytes held in memory. A file is checked, read whole
 * and passed on with a copy of the current key; the first 16 bytes serve as IV and the rest is
 * deciphered. The key is shared by the whole process behind a mutex, so a change affects later
 * files only. Failures come back as an empty optional, not as exceptions of this code's own.
 */
#include "ModelDecryptor.h"

#include "PaperFrameLog.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>
#include <mutex>
#include <sys/stat.h>

namespace {

constexpr int kIvLength = 16;
// The shipped network is some tens of megabytes; anything far larger is not a model.
constexpr off_t kMaximumFileSize = off_t(512) << 20;

struct KeyState {
    std::mutex lock;
    std::string key = "Pf7#qL2v!Rb9^Xe4";
};

KeyState& keyState()
{
    // Built on first use, which C++ guarantees to happen once even with several threads, so no
    // start-up order matters.
    static KeyState state;
    return state;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Only regular files are read, so that a pipe or device in the folder cannot block the caller.
std::optional<std::vector<char>> readWholeFile(const std::string& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        paperFrameLog("model file %s is missing or not a regular file", path.c_str());
        return std::nullopt;
    }
    if (info.st_size > kMaximumFileSize) {
        paperFrameLog("model file %s is too large", path.c_str());
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::vector<char> data(static_cast<size_t>(info.st_size));
    // A read that delivers fewer bytes than stat reported fails here, for instance when the file
    // shrank in between. Zero bytes are read successfully.
    if (!file || !file.read(data.data(), static_cast<std::streamsize>(data.size()))) {
        paperFrameLog("model file %s cannot be read", path.c_str());
        return std::nullopt;
    }
    return data;
}

} // namespace

bool ModelDecryptor::setKey(const std::string& key)
{
    if (key.size() != kKeyLength)
        return false;
    std::lock_guard<std::mutex> locker(keyState().lock);
    keyState().key = key;
    return true;
}

std::string ModelDecryptor::key()
{
    // The returned copy is made before the lock is released, so a concurrent setKey cannot change
    // it halfway.
    std::lock_guard<std::mutex> locker(keyState().lock);
    return keyState().key;
}

std::optional<std::vector<char>> ModelDecryptor::decryptFile(const std::string& path)
{
    auto data = readWholeFile(path);
    if (!data)
        return std::nullopt;
    // decrypt would refuse zero bytes as too short, so an empty file is answered before it gets
    // there.
    if (data->empty())
        return data;
    auto plain = decrypt(*data, key());
    if (!plain)
        paperFrameLog("model file %s cannot be deciphered (damaged, or another key)", path.c_str());
    return plain;
}

std::optional<std::vector<char>> ModelDecryptor::decrypt(const std::vector<char>& data, const std::string& key)
{
    // At least one byte must follow the IV. The upper limit also keeps the length within the int
    // that OpenSSL takes.
    if (data.size() <= size_t(kIvLength) || key.size() != kKeyLength || data.size() > size_t(kMaximumFileSize))
        return std::nullopt;
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    if (!context
        || EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr,
                              reinterpret_cast<const unsigned char*>(key.data()), bytes) != 1)
        return std::nullopt;
    const int length = static_cast<int>(data.size()) - kIvLength;
    // One block more than the cipher text, because OpenSSL may need that much room while
    // deciphering.
    std::vector<char> plain(static_cast<size_t>(length) + kIvLength);
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    int written = 0;
    int last = 0;
    // The final call checks and strips the padding, which is where a wrong key usually shows.
    if (EVP_DecryptUpdate(context.get(), out, &written, bytes + kIvLength, length) != 1
        || EVP_DecryptFinal_ex(context.get(), out + written, &last) != 1)
        return std::nullopt;
    // A 48-byte file has 32 cipher bytes: the update writes 16, the final call 0 to 15 more, and
    // the buffer shrinks to that sum.
    plain.resize(static_cast<size_t>(written + last));
    return plain;
}
