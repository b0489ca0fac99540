#pragma once

#include <QString>

#include <optional>

// The Secret Service of the user's session bus through libsecret. It is asked only while the
// session names a bus; a request that fails or outlasts the time limit marks the keyring of that
// bus unusable, so that later requests go straight to the secrets file.
class CdnKeyring {
public:
    bool usable() const;
    // Nothing when the keyring holds no entry; `failed` tells an unanswered request apart.
    std::optional<QString> lookup(const QString& accountKey, const QString& name, bool& failed);
    bool store(const QString& accountKey, const QString& name, const QString& value);
    bool clear(const QString& accountKey, const QString& name);
    bool clearAccount(const QString& accountKey);
    void setTimeLimit(int milliseconds) { mTimeLimitMs = milliseconds; }

private:
    void markUnusable(const char* what, const QString& reason);

    int mTimeLimitMs = 5000;
    mutable QString mFailedBus;
};
