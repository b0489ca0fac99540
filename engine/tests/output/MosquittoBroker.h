#pragma once

#include <QProcess>
#include <QTemporaryDir>

// A mosquitto broker on 127.0.0.1 for one test, stopped by its process id when the test ends.
class MosquittoBroker {
public:
    ~MosquittoBroker();

    // False (the test then skips) when mosquitto is not installed or does not come up.
    bool start();
    void stop();
    int port() const { return mPort; }
    QString uri() const { return QStringLiteral("tcp://127.0.0.1:%1").arg(mPort); }

private:
    QTemporaryDir mFolder;
    QProcess mProcess;
    int mPort = -1;
};

// Starts a broker for the test, or skips the test when none can run here.
#define START_BROKER(broker)                                                                      \
    MosquittoBroker broker;                                                                       \
    if (!broker.start())                                                                          \
        GTEST_SKIP() << "mosquitto is not available";
