#pragma once

#include <QString>

// The proof key of one authorization-code sign-in (S256): the verifier stays in this process and
// goes only to the token endpoint, the challenge goes into the authorization address.
struct KivoPkce {
    QString verifier;
    QString challenge;

    // A fresh verifier of 43 URL-safe characters and its challenge.
    static KivoPkce create();
    // BASE64URL(SHA-256(verifier)) without padding.
    static QString challengeOf(const QString& verifier);
};
