#pragma once

#include <QString>

// The token service's reply as kept in memory: four texts, never written to disk.
class accessTokenJSon {
public:
    QString access_token() const { return mAccessToken; }
    void setAccess_token(const QString& value) { mAccessToken = value; }
    QString token_type() const { return mTokenType; }
    void setToken_type(const QString& value) { mTokenType = value; }
    QString refresh_token() const { return mRefreshToken; }
    void setRefresh_token(const QString& value) { mRefreshToken = value; }
    QString expires_in() const { return mExpiresIn; }
    void setExpires_in(const QString& value) { mExpiresIn = value; }

private:
    QString mAccessToken;
    QString mTokenType;
    QString mRefreshToken;
    QString mExpiresIn;
};
