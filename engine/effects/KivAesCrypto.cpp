#include "effects/KivAesCrypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {

constexpr int kKeyLength = 16;
constexpr int kIvLength = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs one whole cipher pass; empty on any failure.
QByteArray run(bool encrypt, const QByteArray& key, const unsigned char* iv,
               const unsigned char* input, int length)
{
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || key.size() != kKeyLength)
        return {};
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.constData());
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, keyBytes, iv, encrypt ? 1 : 0) != 1)
        return {};
    QByteArray output(length + kIvLength, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, input, length) != 1
        || EVP_CipherFinal_ex(context.get(), out + written, &last) != 1)
        return {};
    output.truncate(written + last);
    return output;
}

} // namespace

KivAesCrypto::KivAesCrypto(const QByteArray& key) : mKey(key)
{
}

QByteArray KivAesCrypto::decrypt(const QByteArray& data) const
{
    if (data.size() <= kIvLength)
        return {};
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    return run(false, mKey, bytes, bytes + kIvLength, static_cast<int>(data.size()) - kIvLength);
}

QByteArray KivAesCrypto::encrypt(const QByteArray& plain) const
{
    unsigned char iv[kIvLength];
    if (RAND_bytes(iv, kIvLength) != 1)
        return {};
    const QByteArray cipher = run(true, mKey, iv, reinterpret_cast<const unsigned char*>(plain.constData()),
                                  static_cast<int>(plain.size()));
    if (cipher.isEmpty())
        return {};
    return QByteArray(reinterpret_cast<const char*>(iv), kIvLength) + cipher;
}
