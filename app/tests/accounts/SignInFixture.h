#pragma once

#include "accounts/clients/KIVCdnClient.h"
#include "accounts/signin/KIVCdnSettings.h"
#include "accounts/signin/OauthSession.h"
#include "devices/QtLogCapture.h"
#include "foundation/SettingFiles.h"
#include "support/AppTestEnvironment.h"

#include "KivoFakeService.h"
#include "KivoTestCa.h"
#include "KivoTestHttp.h"

#include <QApplication>
#include <QJsonDocument>
#include <QMutex>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

// Stands for the user's browser and the maker's redirect page: records each page a sign-in opens
// and, when it has an answer, sends the browser on to the page's state address with that query.
class FakeBrowser {
public:
    FakeBrowser()
    {
        KIVCdnClient::setBrowserOpener([this](const QUrl& url) { return open(url); });
    }
    ~FakeBrowser()
    {
        for (std::thread& visit : mVisits)
            visit.join();
        KIVCdnClient::setBrowserOpener({});
    }

    // The query the redirect page forwards; empty while the user does not finish.
    QString answer;
    QList<QUrl> opened;

    QList<KivoTestHttpAnswer> landed() const
    {
        QMutexLocker guard(&mLock);
        return mLanded;
    }

private:
    bool open(const QUrl& url)
    {
        opened.append(url);
        if (answer.isEmpty())
            return true;
        // The redirect page hands the state on with the platform's answer, as the real one does.
        const QString state = QUrlQuery(url).queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
        const QString target = state + QLatin1Char('?') + answer + QStringLiteral("&state=") +
                               QString::fromLatin1(QUrl::toPercentEncoding(state));
        mVisits.emplace_back([this, target] {
            const KivoTestHttpAnswer page = kivoTestHttpGet(target);
            QMutexLocker guard(&mLock);
            mLanded.append(page);
        });
        return true;
    }

    std::vector<std::thread> mVisits;
    mutable QMutex mLock;
    QList<KivoTestHttpAnswer> mLanded;
};

// Runs job on a thread of its own while this thread handles events, and waits for it.
inline void runBesideEventLoop(const std::function<void()>& job)
{
    std::atomic<bool> done{false};
    std::thread worker([&] {
        job();
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    worker.join();
}

// A private settings folder, a trusted test CA and a fake platform on loopback HTTPS whose
// address every platform host and the maker's pages point at.
class SignInTest : public testing::Test {
protected:
    AppTestEnvironment env;
    KivoTestCa ca;
    std::unique_ptr<KivoFakeService> fake;
    QtLogCapture log;

    void SetUp() override
    {
        ASSERT_TRUE(ca.isValid());
        ca.trustInThisProcess();
        fake = std::make_unique<KivoFakeService>(&ca);
        ASSERT_TRUE(fake->isListening());
        for (const KIVCdnSettings::Entry& host :
             {KIVCdnSettings::YoutubeAccountsHost, KIVCdnSettings::YoutubeApiHost, KIVCdnSettings::TwitchAuthHost,
              KIVCdnSettings::TwitchApiHost, KIVCdnSettings::TwitchIngestHost, KIVCdnSettings::RestreamApiHost,
              KIVCdnSettings::FacebookRelayHost, KIVCdnSettings::MixerHost, KIVCdnSettings::NiconicoLoginHost,
              KIVCdnSettings::NiconicoLiveHost})
            setSetting(host, fake->baseUrl());
        setSetting(KIVCdnSettings::RedirectPage, fake->baseUrl() + QStringLiteral("/oauth/auth_v2.0.php"));
    }

    static void setSetting(const KIVCdnSettings::Entry& entry, const QVariant& value)
    {
        QSettings settings(BREvantNova::getCommonSettingsFilePath(), QSettings::NativeFormat);
        settings.setValue(QLatin1String(entry.key), value);
    }

    // The results of one sign-in of the platform, in their order.
    static QList<QPair<int, QJsonObject>> signIn(int platform)
    {
        OauthSession session(platform);
        QList<QPair<int, QJsonObject>> results;
        QObject::connect(&session, &OauthSession::loginResult,
                         [&](int result, const QJsonObject& data) { results.append({result, data}); });
        session.start();
        return results;
    }

    static QByteArray json(const QJsonObject& object)
    {
        return QJsonDocument(object).toJson(QJsonDocument::Compact);
    }

    // The form fields of a request body, in their order.
    static QList<QPair<QString, QString>> formFields(const QByteArray& body)
    {
        return QUrlQuery(QString::fromUtf8(body)).queryItems(QUrl::FullyDecoded);
    }
    static QStringList formKeys(const QByteArray& body)
    {
        QStringList keys;
        for (const auto& field : formFields(body))
            keys << field.first;
        return keys;
    }

    // No log line so far holds any of the secrets.
    void expectLogHoldsNone(const QStringList& secrets) const
    {
        for (const QtLogCapture::Line& line : log.lines()) {
            for (const QString& secret : secrets)
                EXPECT_FALSE(line.text.contains(secret)) << "the log shows " << secret.toStdString() << ": " << line.text.toStdString();
        }
    }

    // Presses Cancel of the sign-in dialog as soon as one is shown.
    static void cancelTheDialogWhenShown()
    {
        auto* poll = new QTimer;
        auto tries = std::make_shared<int>(0);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, tries] {
            if (++*tries > 600)
                poll->deleteLater();
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() == QLatin1String("DialogCdnLogin") && widget->isVisible()) {
                    poll->deleteLater();
                    if (auto* cancel = widget->findChild<QPushButton*>(QStringLiteral("btnCancel")))
                        cancel->click();
                    return;
                }
            }
        });
        poll->start(50);
    }
};
