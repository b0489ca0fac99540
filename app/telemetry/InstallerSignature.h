#pragma once

#include <QByteArray>
#include <QString>

// The check of a downloaded installer: its detached signature (SHA-256, RSA or EC) must verify
// against the pinned public key.
namespace InstallerSignature {

// False, with a logged reason, when the file, the signature or the key is missing or unusable.
bool verifyFile(const QString& path, const QByteArray& signature, const QByteArray& publicKeyPem);

} // namespace InstallerSignature
