#pragma once

#include <QString>

// Where the Mixer framework reaches its service, and its bounds. The default is the product's;
// tests point the host at a server of their own.
struct KivoOauthMixerSettings {
    // The one host of the web pages and the API, with its scheme.
    QString host = QStringLiteral("https://mixer.com");
    // The folder holding the request templates; empty: the framework's folder beside its library.
    QString bundleFolder;
    int requestTimeoutMs = 60000;
};
