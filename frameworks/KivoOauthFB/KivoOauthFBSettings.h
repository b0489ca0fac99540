#pragma once

#include <QString>

// Where the Facebook framework reaches its services, and its bounds. The defaults are the product's;
// tests point the hosts at servers of their own.
struct KivoOauthFBSettings {
    QString graphHost = QStringLiteral("https://graph.facebook.com");
    QString loginHost = QStringLiteral("https://www.facebook.com");
    // When empty, taken from "KivoClient.json" of the framework's bundle ("app_id", "app_secret").
    QString appId;
    QString appSecret;
    // The folder holding "KivoClient.json"; empty: the framework's folder beside its library.
    QString bundleFolder;
    // The loopback port of the sign-in redirect; 0 takes a free one.
    quint16 redirectPort = 0;
    int requestTimeoutMs = 60000;
    // How long the redirect server waits for the browser before the sign-in is given up.
    int signInTimeoutMs = 5 * 60 * 1000;
};
