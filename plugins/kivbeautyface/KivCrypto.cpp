/*
 * Deciphers whole buffers with a key kept in a heap context: init copies the key, decrypt may then
 * run repeatedly on that context, and unInit wipes and frees it. Plain buffers outlive the context
 * and are freed separately.
 */
#include "KivCrypto.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kKeyLength = 16;
constexpr int kIvLength = 16;

struct CryptoContext {
    unsigned char key[kKeyLength];
};

} // namespace

int initKivAesCrypto(void** context, const unsigned char* key, int keyLength)
{
    // Only 16-byte keys pass; on refusal *context is left as it was.
    if (!context || !key || keyLength != kKeyLength)
        return -1;
    auto* made = new CryptoContext;
    std::memcpy(made->key, key, kKeyLength);
    *context = made;
    return 0;
}

int decryptKivAes(void* context, const unsigned char* data, int length, unsigned char** plain, int* plainLength)
{
    // At least one byte must follow the IV.
    if (!context || !data || length <= kIvLength || !plain || !plainLength)
        return -1;
    EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
    // Decryption may write up to one block more than its input, and the IV's 16 bytes provide that
    // room: a 48-byte file has 32 cipher bytes and gets a 48-byte buffer.
    auto* out = static_cast<unsigned char*>(std::malloc(size_t(length)));
    int written = 0;
    int last = 0;
    // The chain stops at the first failure, so a failed allocation never reaches OpenSSL. The
    // final call checks the padding, which is where a wrong key usually shows.
    const bool done = cipher && out
                      && EVP_DecryptInit_ex(cipher, EVP_aes_128_cbc(), nullptr,
                                            static_cast<CryptoContext*>(context)->key, data) == 1
                      && EVP_DecryptUpdate(cipher, out, &written, data + kIvLength, length - kIvLength) == 1
                      && EVP_DecryptFinal_ex(cipher, out + written, &last) == 1;
    EVP_CIPHER_CTX_free(cipher);
    // The outputs are set on success alone, so a failed call leaves the caller nothing to free.
    if (!done) {
        std::free(out);
        return -1;
    }
    *plain = out;
    *plainLength = written + last;
    return 0;
}

int unInitKivAesCrypto(void* context)
{
    // A null context is accepted. The key is wiped before the memory goes back to the heap.
    auto* crypto = static_cast<CryptoContext*>(context);
    if (crypto)
        OPENSSL_cleanse(crypto->key, sizeof(crypto->key));
    delete crypto;
    return 0;
}

void freeKivCrypto(void* buffer)
{
    std::free(buffer);
}
