#pragma once

#include <QString>

// Where the YouTube framework reaches its services, and its bounds. The defaults are the product's;
// tests point the hosts at servers of their own.
struct KivoOauthYouSettings {
    QString accountsHost = QStringLiteral("https://accounts.google.com");
    QString apiHost = QStringLiteral("https://www.googleapis.com");
    // The loopback port of the sign-in redirect; 0 takes a free one.
    quint16 redirectPort = 0;
    int requestTimeoutMs = 60000;
    // How long the redirect server waits for the browser before the sign-in is given up.
    int signInTimeoutMs = 5 * 60 * 1000;
    // The folder holding "KivoClient.json"; empty: the framework's folder beside its library.
    QString bundleFolder;
    // When not empty, replaces the client secret of "KivoClient.json".
    QString clientSecret;
};
