#include "settings/SettingPage.h"

#include <QDebug>

SettingPage::SettingPage() = default;

void SettingPage::setBar(QWidget* leftBar)
{
    m_leftBar = leftBar;
}

void SettingPage::setMainWindow(MainWindow* window, MainPage* mainPage)
{
    m_mainWindow = window;
    m_mainPage = mainPage;
}

void SettingPage::closeCurrentDevice()
{
    qDebug() << Q_FUNC_INFO << "entry";
}

void SettingPage::updateCdnShareStatus()
{
    qDebug() << Q_FUNC_INFO << "entry";
}

void SettingPage::deviceUpdate()
{
    qDebug() << Q_FUNC_INFO << "entry";
}

void SettingPage::reSizeTo(int windowHeight)
{
    qDebug() << Q_FUNC_INFO << windowHeight;
}

void SettingPage::updateAppUpgardeState()
{
    qDebug() << Q_FUNC_INFO << "entry";
}
