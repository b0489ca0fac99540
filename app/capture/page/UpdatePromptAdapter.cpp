/*
 * Forwards the update prompts' calls to the capture page, and copes with a page that has no main
 * window yet.
 */
#include "capture/page/UpdatePromptAdapter.h"

#include "capture/page/PageWindow.h"

#include <QWidget>

MainPage::UpdatePromptAdapter::UpdatePromptAdapter(MainPage& page)
    : m_page(page)
{
}

QWidget* MainPage::UpdatePromptAdapter::tipWindow()
{
    if (m_page.m_mainWindow)
        return m_page.m_mainWindow->widget();
    // window() climbs to the top-level widget around the mode bar, so the tip still finds a window
    // without m_mainWindow; with neither present the result is null.
    return m_page.m_widgetCaptureModeBar ? m_page.m_widgetCaptureModeBar->window() : nullptr;
}

void MainPage::UpdatePromptAdapter::requestLatestFirmwareVersion()
{
    m_page.requestLatestFirmwareVersion();
}

void MainPage::UpdatePromptAdapter::connectFirmwareQuery()
{
    // Queued, so the slot runs from the event loop after the emitting code has returned. Every
    // call adds one more connection, and two calls would run the slot twice per signal.
    QObject::connect(&m_page, &MainPage::queryDeviceFirmwareFinish, &m_page, &MainPage::onQueryDeviceFirmwareFinish,
                     Qt::QueuedConnection);
}

void MainPage::UpdatePromptAdapter::refreshUpgradeButton()
{
    if (m_page.m_mainWindow)
        m_page.m_mainWindow->updateAppUpgardeBtnState();
}
