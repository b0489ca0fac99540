/*
 * Checks a file against a detached signature with OpenSSL: it loads the public key from PEM text,
 * feeds the file through SHA-256 in pieces and compares at the end. Every early exit logs its
 * reason and returns false, so true is reached only through the final comparison. Small deleters
 * free the OpenSSL objects on each of these paths.
 */
#include "telemetry/InstallerSignature.h"

#include <QDebug>
#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace {

struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct DigestFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

std::unique_ptr<EVP_PKEY, KeyFree> publicKeyOf(const QByteArray& pem)
{
    // The BIO reads the caller's bytes without copying them, so pem must stay alive while it is in
    // use. The returned key does not depend on it. Text that holds no PEM public key gives null.
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())));
    if (!bio)
        return nullptr;
    return std::unique_ptr<EVP_PKEY, KeyFree>(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
}

} // namespace

namespace InstallerSignature {

bool verifyFile(const QString& path, const QByteArray& signature, const QByteArray& publicKeyPem)
{
    if (signature.isEmpty()) {
        qWarning() << "InstallerSignature" << "no signature for" << path;
        return false;
    }
    const auto key = publicKeyOf(publicKeyPem);
    if (!key) {
        qWarning() << "InstallerSignature" << "the signing key setting holds no public key";
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "InstallerSignature" << "cannot read" << path;
        return false;
    }
    std::unique_ptr<EVP_MD_CTX, DigestFree> context(EVP_MD_CTX_new());
    // OpenSSL signals success with 1. A key type that takes no separate digest, such as Ed25519,
    // is turned down here.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1) {
        qWarning() << "InstallerSignature" << "the key cannot verify SHA-256 signatures";
        return false;
    }
    while (!file.atEnd()) {
        // Pieces of 1 MiB keep memory use flat for large installers; 2.5 MiB takes three reads. An
        // empty piece before the end of the file means a read error.
        const QByteArray chunk = file.read(1 << 20);
        if (chunk.isEmpty() || EVP_DigestVerifyUpdate(context.get(), chunk.constData(), chunk.size()) != 1) {
            qWarning() << "InstallerSignature" << "reading" << path << "failed";
            return false;
        }
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(signature.constData());
    // The result is compared with 1 because a mismatch gives 0 and other errors may give a
    // negative number, which would pass as true in a plain test.
    const bool valid = EVP_DigestVerifyFinal(context.get(), bytes, static_cast<size_t>(signature.size())) == 1;
    if (!valid)
        qWarning() << "InstallerSignature" << "signature does not match" << path;
    return valid;
}

} // namespace InstallerSignature
