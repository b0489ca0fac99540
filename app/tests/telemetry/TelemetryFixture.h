#pragma once

#include "devices/QtLogCapture.h"
#include "support/AppTestEnvironment.h"
#include "KivoFakeService.h"
#include "KivoTestCa.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QThread>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <ostream>

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A private home with a loopback HTTPS service that the settings point every address at.
class TelemetryFixture : public testing::Test {
protected:
    AppTestEnvironment env;
    KivoTestCa ca;
    KivoFakeService server{&ca};

    void SetUp() override
    {
        ASSERT_TRUE(ca.isValid());
        ca.trustInThisProcess();
        ASSERT_TRUE(server.listen(0));
        for (const char* key : {"analytics_host", "support_service_host", "web_service_host"})
            setCommon(key, hostAndPort());
        setCommon("connectivity_check_url", server.baseUrl() + "/probe");
        setCommon("update_download_hosts", "127.0.0.1");
    }

    QString hostAndPort() const { return QStringLiteral("127.0.0.1:%1").arg(server.port()); }

    void setCommon(const QString& key, const QVariant& value)
    {
        QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).setValue(key, value);
    }

    QString downloads() const { return env.root() + "/home/Downloads"; }

    // Runs events until the condition holds or the time is up.
    template <typename Condition>
    static bool waitFor(Condition condition, int timeoutMs = 20000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!condition()) {
            if (clock.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        return true;
    }

    // Runs events (the requests are sent from this thread) until the service has read count requests.
    bool waitForRequests(int count, int timeoutMs = 20000) const
    {
        return waitFor([&] { return server.requests().size() >= count; }, timeoutMs);
    }

    // The hits the service received, decoded: "category|action|label" each.
    QStringList receivedEvents() const
    {
        QStringList events;
        for (const KivoHttpRequest& request : server.requestsTo("/collect")) {
            QByteArray body = request.body;
            body.replace('+', ' ');
            const QUrlQuery form(QString::fromUtf8(body));
            events << QStringLiteral("%1|%2|%3")
                          .arg(form.queryItemValue("ec", QUrl::FullyDecoded), form.queryItemValue("ea", QUrl::FullyDecoded),
                               form.queryItemValue("el", QUrl::FullyDecoded));
        }
        events.sort();
        return events;
    }
};
