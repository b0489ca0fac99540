/*
 * Decides whether a platform's web site answers, by looking up its address, sending one GET and
 * waiting in a local event loop for the reply or the timeout, whichever comes first. The wait
 * blocks the caller but not the application: clicks and timers are still handled, so a caller must
 * expect its own state to change meanwhile. The error dialog is separate, and the caller decides
 * when to show it.
 */
#include "accounts/dialogs/CdnReachability.h"

#include "accounts/store/CdnStreamingManager.h"
#include "accounts/signin/KIVCdnSettings.h"
#include "foundation/KivTestAnswers.h"
#include "ui/KivMessageDialog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace CdnReachability {

namespace {

struct ProbeSite {
    int kind;
    // Held by pointer, so the text is looked up at each probe and not when the table is
    // initialised.
    const KIVCdnSettings::Entry* site;
    const char* path;
};

// Each kind's web site; the kinds not listed have none and fail the probe.
const ProbeSite kProbeSites[] = {
    {CdnStreamingManager::CDN_TYPE_YOUTUBE, &KIVCdnSettings::YoutubeAccountsHost, ""},
    {CdnStreamingManager::CDN_TYPE_FACEBOOK, &KIVCdnSettings::FacebookSite, ""},
    {CdnStreamingManager::CDN_TYPE_FACEBOOK_RTMP, &KIVCdnSettings::FacebookSite, ""},
    {CdnStreamingManager::CDN_TYPE_TWITCH, &KIVCdnSettings::TwitchSite, ""},
    {CdnStreamingManager::CDN_TYPE_NICONICO, &KIVCdnSettings::NiconicoAccountSite, ""},
    {CdnStreamingManager::CDN_TYPE_MIXER, &KIVCdnSettings::MixerSite, "/go"},
    {CdnStreamingManager::CDN_TYPE_RESTREAM, &KIVCdnSettings::RestreamSite, ""},
};

const char* const kUserAgent = "ZoVevOrevavi 1.0";

} // namespace

QString probeAddress(int kind)
{
    for (const ProbeSite& entry : kProbeSites) {
        if (entry.kind == kind)
            return KIVCdnSettings::text(*entry.site) + QLatin1String(entry.path);
    }
    // An empty address makes the request fail without an HTTP status, so the probe returns false.
    return {};
}

bool isServerAvailable(int kind)
{
    if (kind == CdnStreamingManager::CDN_TYPE_CUSTOM)
        return true;
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(probeAddress(kind))};
    request.setRawHeader("User-Agent", kUserAgent);
    QTimer timer;
    timer.setSingleShot(true);
    QEventLoop loop;
    // Declared after the manager and so destroyed before it. The manager is the reply's parent and
    // would otherwise delete it first, leaving the pointer to delete it again.
    const std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    timer.start(kProbeTimeoutMs);
    // A reply that has already finished sends no further signal, and the loop would run on to the
    // timeout.
    if (!reply->isFinished())
        loop.exec();
    // On a busy loop the reply and the timeout may arrive in one pass: the clock decides.
    if (!timer.isActive() || clock.elapsed() >= kProbeTimeoutMs) {
        qWarning() << Q_FUNC_INFO << "no answer within" << kProbeTimeoutMs << "ms from platform" << kind;
        reply->abort();
        return false;
    }
    timer.stop();
    // Without an HTTP answer, as after a failed name lookup, the attribute is invalid and toInt()
    // gives 0. So 204 passes, while 404 and 0 fail.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    qInfo() << "bool DialogCdn::isServerAvailable(CDN_TYPE)" << "Status code: " << status;
    if (status != 0 && status < 400)
        return true;
    qDebug() << "Something wrong !!";
    return false;
}

void showNetworkErrorDlg()
{
    KivMessageDialog dialog(KIV_MESSAGE_ERROR, QCoreApplication::translate("DialogCdn", "LAB_STOP_STREAM"),
                            QCoreApplication::translate("DialogCdn", "LAB_CHECK_NETWORK_STATE"),
                            QCoreApplication::translate("DialogCdn", "LAB_OK"), QString());
    dialog.setObjectName(QStringLiteral("cdn-network-error"));
    KivTestAnswers::exec(dialog, "cdn-network-error");
}

} // namespace CdnReachability
