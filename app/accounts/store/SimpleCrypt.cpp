#include "accounts/store/SimpleCrypt.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QRandomGenerator>

namespace {

constexpr char kVersion = 0x03;
constexpr int kChecksumSize = 2;
constexpr int kHashSize = 20;

quint8 randomByte()
{
    return quint8(QRandomGenerator::global()->bounded(256));
}

QByteArray bigEndian(quint16 value)
{
    QByteArray bytes;
    bytes.append(char(value >> 8));
    bytes.append(char(value & 0xff));
    return bytes;
}

quint16 checksum(const QByteArray& payload)
{
    return qChecksum(QByteArrayView(payload), Qt::ChecksumIso3309);
}

} // namespace

SimpleCrypt::SimpleCrypt() : mRandomByte(randomByte) {}

SimpleCrypt::SimpleCrypt(unsigned long long key) : mKey(key), mRandomByte(randomByte)
{
    splitKey();
}

void SimpleCrypt::setKey(unsigned long long key)
{
    mKey = key;
    splitKey();
}

void SimpleCrypt::splitKey()
{
    mKeyParts.clear();
    mKeyParts.resize(8);
    for (int i = 0; i < 8; ++i)
        mKeyParts[i] = char((mKey >> (8 * i)) & 0xff);
}

QByteArray SimpleCrypt::compressed(const QByteArray& plain, char& flags) const
{
    if (mCompressionMode == CompressionNever)
        return plain;
    const QByteArray packed = qCompress(plain, 9);
    if (mCompressionMode == CompressionAlways || packed.size() < plain.size()) {
        flags |= CryptoFlagCompression;
        return packed;
    }
    return plain;
}

QByteArray SimpleCrypt::integrityField(const QByteArray& payload, char& flags) const
{
    if (mProtectionMode == ProtectionChecksum) {
        flags |= CryptoFlagChecksum;
        return bigEndian(checksum(payload));
    }
    if (mProtectionMode == ProtectionHash) {
        flags |= CryptoFlagHash;
        return QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
    }
    return QByteArray();
}

QByteArray SimpleCrypt::encryptToByteArray(QByteArray plain)
{
    if (!hasKey()) {
        qWarning() << "No key set.";
        mLastError = ErrorNoKeySet;
        return QByteArray();
    }
    char flags = CryptoFlagNone;
    const QByteArray payload = compressed(plain, flags);
    QByteArray block;
    block.append(char(mRandomByte()));
    block.append(integrityField(payload, flags));
    block.append(payload);

    char previous = 0;
    for (qsizetype i = 0; i < block.size(); ++i) {
        block[i] = char(block[i] ^ previous ^ mKeyParts[int(i % 8)]);
        previous = block[i];
    }
    QByteArray result;
    result.append(kVersion);
    result.append(flags);
    result.append(block);
    mLastError = ErrorNoError;
    return result;
}

QByteArray SimpleCrypt::encryptToByteArray(const QString& plain)
{
    return encryptToByteArray(plain.toUtf8());
}

QString SimpleCrypt::encryptToString(const QString& plain)
{
    return encryptToString(plain.toUtf8());
}

QString SimpleCrypt::encryptToString(QByteArray plain)
{
    return QString::fromLatin1(encryptToByteArray(std::move(plain)).toBase64());
}

// Drops the integrity field from the front of the block; false when it is missing or wrong.
bool SimpleCrypt::checkIntegrity(char flags, QByteArray& block)
{
    if (flags & CryptoFlagChecksum) {
        if (block.size() < kChecksumSize)
            return false;
        const quint16 stored = quint16((quint8(block[0]) << 8) | quint8(block[1]));
        block = block.mid(kChecksumSize);
        return checksum(block) == stored;
    }
    if (flags & CryptoFlagHash) {
        if (block.size() < kHashSize)
            return false;
        const QByteArray stored = block.left(kHashSize);
        block = block.mid(kHashSize);
        return QCryptographicHash::hash(block, QCryptographicHash::Sha1) == stored;
    }
    return true;
}

QByteArray SimpleCrypt::decryptToByteArray(QByteArray cypher)
{
    if (!hasKey()) {
        qWarning() << "No key set.";
        mLastError = ErrorNoKeySet;
        return QByteArray();
    }
    if (cypher.size() < 3)
        return QByteArray();
    if (cypher[0] != kVersion) {
        mLastError = ErrorUnknownVersion;
        qWarning() << "Invalid version or not a cyphertext.";
        return QByteArray();
    }
    const char flags = cypher[1];
    QByteArray block = cypher.mid(2);
    char previous = 0;
    for (qsizetype i = 0; i < block.size(); ++i) {
        const char stored = block[i];
        block[i] = char(stored ^ previous ^ mKeyParts[int(i % 8)]);
        previous = stored;
    }
    block = block.mid(1);
    if (!checkIntegrity(flags, block)) {
        mLastError = ErrorIntegrityFailed;
        return QByteArray();
    }
    if (flags & CryptoFlagCompression)
        block = qUncompress(block);
    mLastError = ErrorNoError;
    return block;
}

QByteArray SimpleCrypt::decryptToByteArray(const QString& cypher)
{
    return decryptToByteArray(QByteArray::fromBase64(cypher.toLatin1()));
}

QString SimpleCrypt::decryptToString(const QString& cypher)
{
    return QString::fromUtf8(decryptToByteArray(cypher));
}

QString SimpleCrypt::decryptToString(QByteArray cypher)
{
    return QString::fromUtf8(decryptToByteArray(std::move(cypher)));
}
