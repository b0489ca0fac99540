#pragma once

#include <QByteArray>

// AES-128-CBC with PKCS#7 padding for the application's enciphered configuration files: a
// file is a random 16-byte IV followed by the cipher text.
class KivAesCrypto {
public:
    // The key must be 16 bytes; other lengths make every call fail.
    explicit KivAesCrypto(const QByteArray& key);
    // Empty on failure (wrong key, damaged or truncated data).
    QByteArray decrypt(const QByteArray& data) const;
    QByteArray encrypt(const QByteArray& plain) const;

private:
    QByteArray mKey;
};
