#include "KivTestEngine.h"
#include "MosquittoBroker.h"
#include "source/webrtc/KivMqtt.h"

#include "OutputTestSupport.h"

#include <QSignalSpy>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {

// A client connected to the broker and subscribed to one topic.
struct Subscriber {
    KivMqtt client;
    QSignalSpy connected{&client, &KivMqtt::connected};
    QSignalSpy messages{&client, &KivMqtt::messageArrived};

    bool start(const MosquittoBroker& broker, const QString& id, const QString& topic)
    {
        client.connect(broker.uri(), id);
        if (!KivTestEngine::waitFor([this] { return connected.count() == 1; }))
            return false;
        client.subscribe(topic);
        // The subscription is in place once a message to ourselves comes back.
        client.publish(topic, QStringLiteral("probe"));
        const bool ok = KivTestEngine::waitFor([this] { return messages.count() == 1; });
        messages.clear();
        return ok;
    }
};

} // namespace

TEST(KivMqttTest, RefusedBrokerReportsOneFailureAndNoRetry)
{
    KivTestEngine::start();
    KivMqtt client;
    QSignalSpy connected(&client, &KivMqtt::connected);
    client.connect(QStringLiteral("tcp://127.0.0.1:%1").arg(OutputTestSupport::freePort()),
                   QStringLiteral("caller_refused"));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return connected.count() == 1; }));
    EXPECT_EQ(connected.at(0).at(0).toBool(), true);
    KivTestEngine::waitFor([] { return false; }, 500);
    EXPECT_EQ(connected.count(), 1);
}

TEST(KivMqttTest, DeliversWholeUtf8PayloadsOfTheSubscribedTopicOnly)
{
    KivTestEngine::start();
    START_BROKER(broker);
    Subscriber subscriber;
    ASSERT_TRUE(subscriber.start(broker, QStringLiteral("callee_1"), QStringLiteral("to-callee/1")));
    KivMqtt sender;
    QSignalSpy senderConnected(&sender, &KivMqtt::connected);
    sender.connect(broker.uri(), QStringLiteral("caller_1"));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return senderConnected.count() == 1; }));
    EXPECT_EQ(senderConnected.at(0).at(0).toBool(), false);

    sender.publish(QStringLiteral("TO-CALLEE/1"), QStringLiteral("wrong case"));
    sender.publish(QStringLiteral("to-callee/1"), QStringLiteral("Grüße, 世界"));
    sender.publish(QStringLiteral("to-callee/1"), QString());
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return subscriber.messages.count() == 2; }));
    EXPECT_EQ(subscriber.messages.at(0).at(0).toString(), QStringLiteral("Grüße, 世界"));
    EXPECT_EQ(subscriber.messages.at(1).at(0).toString(), QString());
}

TEST(KivMqttTest, SecondSubscriptionReplacesTheTopic)
{
    KivTestEngine::start();
    START_BROKER(broker);
    Subscriber subscriber;
    ASSERT_TRUE(subscriber.start(broker, QStringLiteral("callee_2"), QStringLiteral("first")));
    subscriber.client.subscribe(QStringLiteral("second"));
    subscriber.client.publish(QStringLiteral("second"), QStringLiteral("marker"));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return subscriber.messages.count() == 1; }));
    subscriber.client.publish(QStringLiteral("first"), QStringLiteral("old topic"));
    subscriber.client.publish(QStringLiteral("second"), QStringLiteral("new topic"));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return subscriber.messages.count() == 2; }));
    EXPECT_EQ(subscriber.messages.at(1).at(0).toString(), QStringLiteral("new topic"));
}

TEST(KivMqttTest, LostConnectionIsRequestedAgainAndReported)
{
    KivTestEngine::start();
    START_BROKER(broker);
    Subscriber subscriber;
    ASSERT_TRUE(subscriber.start(broker, QStringLiteral("caller_3"), QStringLiteral("t")));
    // A second session under the same client id makes the broker drop the first.
    QTcpSocket intruder;
    intruder.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(broker.port()));
    ASSERT_TRUE(intruder.waitForConnected(2000));
    const QByteArray id = QByteArrayLiteral("caller_3");
    QByteArray connect = QByteArray::fromHex("00044d5154540402003c");
    connect.append(char(0)).append(char(id.size())).append(id);
    intruder.write(QByteArray(1, '\x10') + char(connect.size()) + connect);
    // Once the broker acknowledged the intruder, the first session is gone; our client's own
    // reconnection then takes the id back.
    ASSERT_TRUE(intruder.waitForReadyRead(5000));
    EXPECT_EQ(intruder.read(2), QByteArray::fromHex("2002"));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return subscriber.connected.count() >= 2; }, 10000));
    EXPECT_EQ(subscriber.connected.at(1).at(0).toBool(), false);
}

TEST(KivMqttTest, DisconnectBeforeDestructionIsHarmless)
{
    KivTestEngine::start();
    START_BROKER(broker);
    auto* client = new KivMqtt;
    client->connect(broker.uri(), QStringLiteral("caller_4"));
    client->disconnect();
    client->disconnect();
    delete client;
    SUCCEED();
}
