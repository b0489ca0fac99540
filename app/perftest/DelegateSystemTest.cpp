#include "perftest/DelegateSystemTest.h"

#include <QDebug>
#include <QTimer>

DelegateSystemTest::DelegateSystemTest(QObject* parent)
    : QObject(parent)
{
}

void DelegateSystemTest::setTestAgent(MainPage* agent)
{
    m_agent = agent;
}

void DelegateSystemTest::enterSence(TestScene scene)
{
    qDebug() << Q_FUNC_INFO << "scene:" << scene;
    QTimer::singleShot(0, this, &DelegateSystemTest::testDidFinish);
}
