#include "settings/SettingSystemTestTab.h"

#include "perftest/KivSystemTestSettings.h"
#include "perftest/SystemTestPanels.h"

#include <QDebug>
#include <QStackedWidget>

void SettingSystemTestTab::visit(QWidget* tab)
{
    if (!tab)
        return;
    if (!m_stack)
        build(tab);
    if (KivSystemTestSettings::isSystemTested()) {
        qInfo() << "System Tested";
        m_stack->setCurrentIndex(0);
        return;
    }
    qInfo() << "System Not Tested";
    m_stack->setCurrentIndex(1);
}

void SettingSystemTestTab::build(QWidget* tab)
{
    m_stack = new QStackedWidget(tab);
    m_stack->setObjectName(QStringLiteral("stackSysTest"));
    m_stack->resize(tab->size());
    m_stack->show();
    m_tested = new WidgetSystemTested(m_stack);
    m_untested = new WidgetSystemUntested(m_stack);
    m_stack->addWidget(m_tested);
    m_stack->addWidget(m_untested);
    QObject::connect(m_tested, &WidgetSystemTested::executePerformanceTest, m_stack, [this] { runTest(); });
    QObject::connect(m_untested, &WidgetSystemUntested::executePerformanceTest, m_stack, [this] { runTest(); });
}

void SettingSystemTestTab::runTest()
{
    qInfo() << "Execute the performance test";
    if (m_run)
        m_run();
    showStoredResult();
}

void SettingSystemTestTab::showStoredResult()
{
    if (!KivSystemTestSettings::isSystemTested()) {
        qInfo() << "System Not Tested";
        m_stack->setCurrentIndex(1);
        return;
    }
    m_tested->refreshScores();
    m_stack->setCurrentIndex(0);
}
