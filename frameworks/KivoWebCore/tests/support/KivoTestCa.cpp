/*
 * Makes a throwaway certificate authority and a server certificate by running the openssl program
 * in a temporary folder. The server side loads the resulting files into its TLS configuration, and
 * the client side adds the authority to the process default.
 */
#include "KivoTestCa.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>

namespace {

// Bare file names in the arguments resolve inside folder. A program that cannot start, crashes,
// exceeds 30 s or returns a non-zero code gives false.
bool runOpenssl(const QString& folder, const QStringList& arguments)
{
    QProcess openssl;
    openssl.setWorkingDirectory(folder);
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"), arguments);
    return openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

KivoTestCa::KivoTestCa()
{
    const QString dir = mDir.path();
    QFile extensions(mDir.filePath(QStringLiteral("server.ext")));
    if (!extensions.open(QIODevice::WriteOnly))
        return;
    // Clients compare the address they connect to with subjectAltName, so the IP has to stand
    // there; the common name alone would not do.
    extensions.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
    // Closing writes the text out before openssl reads the file.
    extensions.close();
    // -nodes leaves the keys unencrypted, so they load without a passphrase.
    const QStringList ecKey{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // The order matters: the authority's key and certificate, then the server's key and request,
    // then the signing, which needs both. The first failure skips the rest and leaves mValid
    // false.
    mValid = runOpenssl(dir, QStringList{"req", "-x509"} + ecKey
                                 + QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj",
                                               "/CN=Kivo Test CA"})
             && runOpenssl(dir, QStringList{"req"} + ecKey
                                    + QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj",
                                                  "/CN=127.0.0.1"})
             && runOpenssl(dir, {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                                 "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext"});
}

QSslConfiguration KivoTestCa::serverConfiguration() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(readFile(mDir.filePath(QStringLiteral("server.pem")))));
    // The algorithm must match the EC key made in the constructor.
    configuration.setPrivateKey(QSslKey(readFile(mDir.filePath(QStringLiteral("server.key"))), QSsl::Ec));
    // The server asks clients for no certificate; this does not touch the client's check of the
    // server.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

void KivoTestCa::trustInThisProcess() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // The authority joins those already in the default configuration instead of replacing them.
    configuration.addCaCertificates(QSslCertificate::fromPath(mDir.filePath(QStringLiteral("ca.pem"))));
    QSslConfiguration::setDefaultConfiguration(configuration);
}
