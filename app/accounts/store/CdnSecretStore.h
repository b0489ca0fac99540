#pragma once

#include <QString>

#include <memory>
#include <optional>

class CdnKeyring;

// Where the secret values of the streaming accounts live: the user's keyring (the Secret Service)
// where one answers, else a file in the settings folder that only the user can read. One entry
// per account key and key name; a value is never logged.
class CdnSecretStore {
public:
    CdnSecretStore();
    ~CdnSecretStore();

    // The stored value; nothing when neither the keyring nor the file holds one.
    std::optional<QString> read(const QString& accountKey, const QString& name);
    // False (logged without the value) when neither road could keep it.
    bool write(const QString& accountKey, const QString& name, const QString& value);
    // Forgets every value of the account on both roads.
    void removeAccount(const QString& accountKey);
    void remove(const QString& accountKey, const QString& name);

    // "cdn_streaming_secrets" in the settings folder, mode 0600.
    static QString filePath();
    // How long one keyring request may take before the file serves instead.
    void setKeyringTimeLimit(int milliseconds);

private:
    std::unique_ptr<CdnKeyring> mKeyring;
};
