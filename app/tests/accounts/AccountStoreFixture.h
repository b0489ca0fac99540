#pragma once

#include "accounts/store/CdnSecretStore.h"
#include "accounts/store/CdnStreamingManager.h"
#include "support/AppTestEnvironment.h"

#include <QFile>
#include <QSettings>
#include <QStringList>

#include <gtest/gtest.h>

// The account store in a private home, without a keyring (the secrets file serves), at a frozen
// clock that a test moves by hand.
class AccountStoreTest : public testing::Test {
protected:
    static constexpr qint64 kT = 1700000000;

    AppTestEnvironment env;
    CdnStreamingManager* store = CdnStreamingManager::getInstance();
    qint64 now = kT;

    void SetUp() override { store->setClock([this] { return now; }); }
    void TearDown() override { store->setClock(nullptr); }

    QString filePath() const { return env.settingsFile("cdn_streaming"); }
    QByteArray fileBytes() const { return AppTestEnvironment::readFile(filePath()); }
    QByteArray secretBytes() const { return AppTestEnvironment::readFile(CdnSecretStore::filePath()); }

    // What the file holds under a group's key, read the way an outside reader would.
    QVariant stored(const QString& group, const QString& key) const
    {
        QSettings file(filePath(), QSettings::NativeFormat);
        return file.value(group + "/" + key);
    }
    QStringList keysOf(const QString& group) const
    {
        QSettings file(filePath(), QSettings::NativeFormat);
        file.beginGroup(group);
        return file.childKeys();
    }
    void put(const QString& group, const QString& key, const QVariant& value) const
    {
        QSettings file(filePath(), QSettings::NativeFormat);
        file.setValue(group.isEmpty() ? key : group + "/" + key, value);
    }

    // Adds the login entry of an account and selects it, as the sign-in callers do.
    QString addAndSelect(const QString& account)
    {
        const QString entry = store->insertCdnLoginGroupKey(account);
        store->updateCurrentLoginCdnIndex(int(store->getCdnLoginGroupKeyList().size()) - 1);
        return entry;
    }
};
