/*
 * Hands each call of the account dialogs on to the capture page or to its record and stream panel,
 * keeping no state of its own. Combo changes and the stream quality go to the panel's
 * destinations, measuring goes to the panel itself, and the test source and preview mode go to the
 * page.
 */
#include "capture/parts/preview/CaptureAccountPage.h"

#include "capture/page/MainPage.h"
#include "controls/RecordStreamPanel.h"
#include "perftest/WidgetTestPhase3.h"

#include <QComboBox>
#include <QDebug>

namespace {

// The bandwidth test's pattern, at the size the test stream sends.
const QSize kBandwidthPatternSize(1920, 1080);

} // namespace

void CaptureAccountPage::addCdnItemCallback(QString name)
{
    m_page.addCdnItemCallback(name);
}

void CaptureAccountPage::renameCdnItemCallback(QString text)
{
    m_page.recordStreamPanel().destinations().renameCdnItemCallback(text);
}

void CaptureAccountPage::onRemoveCdnCallback()
{
    m_page.recordStreamPanel().destinations().onRemoveCdnCallback();
}

int CaptureAccountPage::getPreviewMode()
{
    return m_page.getPreviewMode();
}

void CaptureAccountPage::onBtnMultiClicked()
{
    m_page.onBtnMultiClicked();
}

void CaptureAccountPage::onBtnSingleClicked()
{
    m_page.onBtnSingleClicked();
}

int CaptureAccountPage::addSnowVideoTestSource()
{
    // The returned id is what removeSnowVideoTestSource needs later to take the pattern away
    // again.
    return m_page.addSnowVideoTestSource(kBandwidthPatternSize);
}

void CaptureAccountPage::removeSnowVideoTestSource(int id)
{
    m_page.removeSnowVideoTestSource(id);
}

void CaptureAccountPage::startMeasureStreamingBandwidth()
{
    m_page.recordStreamPanel().startMeasureStreamingBandwidth();
}

void CaptureAccountPage::stopMeasureStreamingBandwidth()
{
    m_page.recordStreamPanel().stopMeasureStreamingBandwidth();
}

double CaptureAccountPage::getStreamingUploadBitrate()
{
    return m_page.recordStreamPanel().getStreamingUploadBitrate();
}

std::unique_ptr<QWidget> CaptureAccountPage::bandwidthBusyScreen()
{
    // Built without a parent widget, so the returned pointer is the sole owner and the screen goes
    // away with it.
    return std::make_unique<WidgetTestPhase3>(nullptr);
}

void CaptureAccountPage::changeStreamingDefaultProfile(int quality)
{
    m_page.recordStreamPanel().destinations().selectStreamQuality(quality);
}
