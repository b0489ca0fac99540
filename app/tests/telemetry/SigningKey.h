/*
 * Makes an RSA key pair in memory through OpenSSL, hands out the public half as PEM text for a
 * verifier and signs bytes with the private half; check isValid() before using either.
 */
#pragma once

#include <QByteArray>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

// A key pair made for one test, standing in for the maker's installer key.
class SigningKey {
public:
    SigningKey() : mKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t(2048)), EVP_PKEY_free) {}

    bool isValid() const { return mKey != nullptr; }

    QByteArray publicPem() const
    {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_PUBKEY(bio.get(), mKey.get());
        char* data = nullptr;
        const long size = BIO_get_mem_data(bio.get(), &data);
        // The memory BIO owns the bytes and frees them on return, so they are copied here.
        return QByteArray(data, int(size));
    }

    // A detached SHA-256 signature of data.
    QByteArray sign(const QByteArray& data) const
    {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        size_t size = 0;
        EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, mKey.get());
        EVP_DigestSignUpdate(context.get(), data.constData(), size_t(data.size()));
        // A null buffer makes Final report only the largest size the signature can take; the
        // second call writes it and sets the real length.
        EVP_DigestSignFinal(context.get(), nullptr, &size);
        QByteArray signature(int(size), '\0');
        EVP_DigestSignFinal(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size);
        signature.resize(int(size));
        return signature;
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> mKey;
};
