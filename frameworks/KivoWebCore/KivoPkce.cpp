/*
 * Makes the verifier and challenge pair for a sign-in, with both values passing through the same
 * unpadded URL-safe encoding.
 */
#include "KivoWebCore/KivoPkce.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace {

QString base64Url(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace

KivoPkce KivoPkce::create()
{
    // Eight words of 4 bytes are 32 random bytes, which encode to 43 characters without padding.
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    const QString verifier = base64Url(QByteArray(reinterpret_cast<const char*>(words), sizeof(words)));
    return KivoPkce{verifier, challengeOf(verifier)};
}

QString KivoPkce::challengeOf(const QString& verifier)
{
    return base64Url(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256));
}
