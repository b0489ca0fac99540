#pragma once

#include <QSslConfiguration>
#include <QTemporaryDir>

// A certificate authority made for one test, and a server certificate for 127.0.0.1 that it
// signed. Clients trust it only after trustInThisProcess(); verification itself stays on.
class KivoTestCa {
public:
    KivoTestCa();

    bool isValid() const { return mValid; }
    QSslConfiguration serverConfiguration() const;
    // Adds the authority to the process's default TLS configuration.
    void trustInThisProcess() const;

private:
    QTemporaryDir mDir;
    bool mValid = false;
};
