#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>

// A light scrambler under a 64-bit key: keeps a value from being read at a glance in a settings
// file, no more; whoever holds the key reverses it. The account store only reads passwords that
// older files hold in this form.
class SimpleCrypt {
public:
    enum CompressionMode { CompressionAuto = 0, CompressionAlways = 1, CompressionNever = 2 };
    enum IntegrityProtectionMode { ProtectionNone = 0, ProtectionChecksum = 1, ProtectionHash = 2 };
    enum Error { ErrorNoError = 0, ErrorNoKeySet = 1, ErrorUnknownVersion = 2, ErrorIntegrityFailed = 3 };

    // The random byte of each scrambling comes from a generator of the scrambler's own: making
    // one leaves the process's C generator as it was.
    SimpleCrypt();
    explicit SimpleCrypt(unsigned long long key);

    void setKey(unsigned long long key);
    bool hasKey() const { return !mKeyParts.isEmpty(); }
    void setCompressionMode(CompressionMode mode) { mCompressionMode = mode; }
    CompressionMode compressionMode() const { return mCompressionMode; }
    void setIntegrityProtectionMode(IntegrityProtectionMode mode) { mProtectionMode = mode; }
    IntegrityProtectionMode integrityProtectionMode() const { return mProtectionMode; }
    Error lastError() const { return mLastError; }
    // Where the random byte of the next scramblings comes from; tests give a fixed one.
    void setRandomByteSource(std::function<quint8()> source) { mRandomByte = std::move(source); }

    QByteArray encryptToByteArray(QByteArray plain);
    QByteArray encryptToByteArray(const QString& plain);
    QString encryptToString(const QString& plain);
    QString encryptToString(QByteArray plain);
    QByteArray decryptToByteArray(QByteArray cypher);
    QByteArray decryptToByteArray(const QString& cypher);
    QString decryptToString(const QString& cypher);
    QString decryptToString(QByteArray cypher);

private:
    enum CryptoFlag { CryptoFlagNone = 0, CryptoFlagCompression = 0x01, CryptoFlagChecksum = 0x02, CryptoFlagHash = 0x04 };

    void splitKey();
    QByteArray compressed(const QByteArray& plain, char& flags) const;
    QByteArray integrityField(const QByteArray& payload, char& flags) const;
    bool checkIntegrity(char flags, QByteArray& block);

    unsigned long long mKey = 0;
    QVector<char> mKeyParts;
    CompressionMode mCompressionMode = CompressionAuto;
    IntegrityProtectionMode mProtectionMode = ProtectionChecksum;
    Error mLastError = ErrorNoError;
    std::function<quint8()> mRandomByte;
};
