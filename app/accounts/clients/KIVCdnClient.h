#pragma once

#include "accounts/clients/KIVCdnCompletion.h"

#include "KivoWebCore/KivoBrowserOpener.h"

#include <QNetworkReply>
#include <QObject>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

class QNetworkReply;

// The most a platform's reply may carry; a longer one is aborted before it is read whole.
inline constexpr qint64 kKivCdnMaxReplyBytes = 1024 * 1024;
// Longer than any token, key, name or address a platform hands out: such a field is a broken reply.
inline constexpr qsizetype kKivCdnMaxFieldLength = 8192;

// How one request ended: finished (with its HTTP status, or a network error) or timed out and
// aborted. A reply over the size cap is aborted and counts as a network error.
struct KIVCdnReplyResult {
    enum Outcome { Finished, NetworkError, TimedOut };
    Outcome outcome = TimedOut;
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    bool tooLarge = false;

    bool isSuccess() const { return outcome == Finished && status >= 200 && status <= 299; }
    // The error's enumerator name, for log lines.
    QString errorName() const;
};

// What every platform client holds after its requests: the access token and the stream address;
// and the protocol they share: one request waits in a nested event loop with a bound.
class KIVCdnClient : public QObject {
    Q_OBJECT

public:
    explicit KIVCdnClient(QObject* parent = nullptr) : QObject(parent) {}

    QString getAccessToken() const { return mAccessToken; }
    QString getStreamKey() const { return mStreamKey; }
    QString getServerUrl() const { return mServerUrl; }

    // The browser the sign-ins open their pages in; the desktop's default one unless replaced.
    static void setBrowserOpener(KivoBrowserOpener opener);
    static bool openInBrowser(const QUrl& url);

    // Waits for reply in a nested event loop for at most timeoutMs; a late reply, or one longer
    // than kKivCdnMaxReplyBytes, is aborted.
    static KIVCdnReplyResult waitForReply(QNetworkReply* reply, int timeoutMs);

protected:
    QString mAccessToken;
    QString mStreamKey;
    QString mServerUrl;
};

// A form-encoded body: the pairs in their order, every reserved character percent-encoded.
QByteArray kivCdnFormBody(const QList<QPair<QString, QString>>& fields);
// The text of a JSON reply's "error" member, for log lines that must not carry the reply itself.
QString kivCdnErrorText(const QJsonObject& reply);
// value, or an empty text (with a warning naming what) when it is longer than kKivCdnMaxFieldLength.
QString kivCdnBoundedField(const QString& value, const char* what);
// The string member name of reply, bounded as kivCdnBoundedField bounds it.
QString kivCdnField(const QJsonObject& reply, const char* name);
