#include "accounts/store/SimpleCrypt.h"
#include "devices/QtLogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr unsigned long long kKey = 40263958ULL;

SimpleCrypt fixedByte(quint8 byte, unsigned long long key = kKey)
{
    SimpleCrypt crypt(key);
    crypt.setRandomByteSource([byte] { return byte; });
    return crypt;
}

} // namespace

TEST(SimpleCryptTest, AKnownValueWithAFixedRandomByte)
{
    // Worked out by hand: random byte 0x5A, the X.25 CRC-16 of "secret" (0x1E13), then the
    // chained XOR with the key's bytes, least significant first.
    SimpleCrypt crypt = fixedByte(0x5a);
    EXPECT_EQ(crypt.encryptToString(QString("secret")), "AwJMM0Y3UjFDJkQ=");
    EXPECT_EQ(crypt.decryptToString(QString("AwJMM0Y3UjFDJkQ=")), "secret");
    EXPECT_EQ(crypt.lastError(), SimpleCrypt::ErrorNoError);
}

TEST(SimpleCryptTest, ValuesRoundTripInTheirDocumentedForms)
{
    const struct {
        const char* what;
        QString text;
        int size;
        char flags;
    } cases[] = {
        {"empty", QString(), 5, 0x02},
        {"short", QString("pa55"), 9, 0x02},
        {"non-Latin", QString::fromUtf8("パスワード é"), 5 + int(QString::fromUtf8("パスワード é").toUtf8().size()), 0x02},
        {"long and repetitive", QString(400, QChar('a')), -1, 0x03},
    };
    for (const auto& c : cases) {
        SimpleCrypt crypt(kKey);
        const QByteArray value = crypt.encryptToByteArray(c.text);
        if (c.size >= 0) {
            EXPECT_EQ(value.size(), c.size) << c.what;
        } else {
            EXPECT_LT(value.size(), 100) << c.what;
        }
        EXPECT_EQ(value.at(1), c.flags) << c.what;
        const QString text = crypt.encryptToString(c.text);
        EXPECT_TRUE(text.startsWith("Aw")) << c.what;
        EXPECT_EQ(SimpleCrypt(kKey).decryptToString(text), c.text) << c.what;
        EXPECT_EQ(SimpleCrypt(kKey).decryptToString(value), c.text) << c.what;
    }
    EXPECT_EQ(SimpleCrypt(kKey).encryptToString(QString()).size(), 8);
}

TEST(SimpleCryptTest, RandomBytesChangeEveryByteOfTheBlockByTheirXor)
{
    const QByteArray a = fixedByte(0x11).encryptToByteArray(QString("password"));
    const QByteArray b = fixedByte(0x7c).encryptToByteArray(QString("password"));
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(a.left(2), b.left(2));
    for (int i = 2; i < a.size(); ++i)
        EXPECT_EQ(char(a[i] ^ b[i]), char(0x11 ^ 0x7c)) << i;
    EXPECT_EQ(SimpleCrypt(kKey).decryptToString(a), SimpleCrypt(kKey).decryptToString(b));
}

TEST(SimpleCryptTest, DamagedForeignOrKeylessValuesGiveNothing)
{
    const QByteArray good = fixedByte(0x33).encryptToByteArray(QString("password"));
    QByteArray damaged = good;
    damaged[damaged.size() - 1] = char(damaged[damaged.size() - 1] ^ 0x01);
    QByteArray checksumAndHash = good;
    checksumAndHash[1] = 0x06;
    QByteArray shortHash = good;
    shortHash[1] = 0x04;
    QByteArray unchecked = QByteArray::fromHex("0300");
    unchecked.append(char(0x16));

    const struct {
        const char* what;
        QByteArray value;
        const char* text;
        SimpleCrypt::Error error;
        const char* warning;
    } cases[] = {
        {"damaged", damaged, "", SimpleCrypt::ErrorIntegrityFailed, nullptr},
        {"flags 0x06 checked by CRC only", checksumAndHash, "password", SimpleCrypt::ErrorNoError, nullptr},
        {"hash too short", shortHash, "", SimpleCrypt::ErrorIntegrityFailed, nullptr},
        {"three bytes, flags 0x00", unchecked, "", SimpleCrypt::ErrorNoError, nullptr},
        {"Base64 characters given as bytes", good.toBase64(), "", SimpleCrypt::ErrorUnknownVersion,
         "Invalid version or not a cyphertext."},
    };
    for (const auto& c : cases) {
        SimpleCrypt crypt(kKey);
        crypt.decryptToString(good);
        QtLogCapture log;
        EXPECT_EQ(crypt.decryptToString(c.value), c.text) << c.what;
        EXPECT_EQ(crypt.lastError(), c.error) << c.what;
        if (c.warning) {
            EXPECT_TRUE(log.has(QtWarningMsg, c.warning)) << c.what;
        }
    }

    // A value shorter than three bytes keeps the last error and logs nothing.
    SimpleCrypt crypt(kKey);
    crypt.decryptToString(damaged);
    QtLogCapture quiet;
    EXPECT_EQ(crypt.decryptToString(QByteArray("\x03\x02", 2)), "");
    EXPECT_EQ(crypt.decryptToString(QString()), "");
    EXPECT_EQ(crypt.lastError(), SimpleCrypt::ErrorIntegrityFailed);
    EXPECT_TRUE(quiet.lines().isEmpty());

    SimpleCrypt keyless;
    QtLogCapture log;
    EXPECT_TRUE(keyless.encryptToByteArray(QString("x")).isEmpty());
    EXPECT_EQ(keyless.lastError(), SimpleCrypt::ErrorNoKeySet);
    EXPECT_TRUE(keyless.decryptToString(QString("AwJMM0Y3UjFDJkQ=")).isEmpty());
    EXPECT_TRUE(log.has(QtWarningMsg, "No key set."));
    EXPECT_EQ(SimpleCrypt(12345ULL).decryptToString(QString("AwJMM0Y3UjFDJkQ=")), "") << "another key";
}

TEST(SimpleCryptTest, MakingAScramblerLeavesTheProcessGeneratorAlone)
{
    std::srand(7);
    const int first = std::rand();
    const int second = std::rand();
    std::srand(7);
    EXPECT_EQ(std::rand(), first);
    SimpleCrypt crypt(kKey);
    crypt.encryptToString(QString("x"));
    SimpleCrypt other;
    EXPECT_EQ(std::rand(), second);
}
