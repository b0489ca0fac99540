#pragma once

#include <QObject>

class MainPage;

// The system performance test. Its measurements come with their own work; for now entering the
// start scene ends the test from the event loop.
class DelegateSystemTest : public QObject {
    Q_OBJECT

public:
    enum TestScene { Start = 0 };

    explicit DelegateSystemTest(QObject* parent = nullptr);

    void setTestAgent(MainPage* agent);
    void enterSence(TestScene scene);

Q_SIGNALS:
    void testDidFinish();

private:
    MainPage* m_agent = nullptr;
};
