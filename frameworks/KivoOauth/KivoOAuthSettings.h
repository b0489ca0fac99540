#pragma once

#include <QString>

// Where the Twitch framework reaches its services, and its bounds. The defaults are the product's;
// tests point the hosts at servers of their own.
struct KivoOAuthSettings {
    QString apiHost = QStringLiteral("https://api.twitch.tv");
    QString uploadHost = QStringLiteral("https://uploads.twitch.tv");
    // When empty, taken from "KivoClient.json" of the framework's bundle ("client_id").
    QString clientId;
    // The folder holding "KivoClient.json"; empty: the framework's folder beside its library.
    QString bundleFolder;
    // The application's resource folder with the demo movie; empty: the program's own folder.
    QString appBundleFolder;
    // The loopback port of the sign-in redirect; 0 takes a free one.
    quint16 redirectPort = 0;
    int requestTimeoutMs = 60000;
    // How long the redirect server waits for the browser before the sign-in is given up.
    int signInTimeoutMs = 5 * 60 * 1000;
};
