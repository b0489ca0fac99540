/*
 * Gives the canvas settings their view of the page and switches the page between single and
 * multiple preview. The settings object reads mode, record profile and scene through the nested
 * host and writes changed records back through it, while the page's own size and frame-rate calls
 * are forwarded to that object. The single-mode button first checks the attached devices and may
 * fall back to multiple mode. The host refers to the page and must not outlive it.
 */
#include "capture/page/MainPage.h"

#include "media/CanvasSettings.h"
#include "output/encoder/KivGstEncodingProfile.h"

#include <QDebug>

// The page's mode, record profile and scene as the canvas settings see them.
class MainPage::PageCanvasSettingsHost : public CanvasSettingsHost {
public:
    explicit PageCanvasSettingsHost(MainPage& page)
        : m_page(page)
    {
    }

    bool isMultipleMode() override { return m_page.m_previewMode == PREVIEW_MODE_MULTIPLE; }
    int previewMode() override { return m_page.m_previewMode; }
    KivGstEncodingProfile recordProfile() override { return m_page.getCurrentRecordParam(); }
    const QList<AVSource>& records() override { return m_page.m_scene->sources(); }
    // records() is read-only, so a changed record has to go back into the scene through here,
    // under the same index.
    void replaceRecord(int index, const AVSource& record) override { m_page.m_scene->replace(index, record); }
    void setCurrentSource(const AVSource& source) override { m_page.m_videoSource = source; }
    void editSource(AVSource& source) override { m_page.editAVSource(source); }
    void restartCanvas() override
    {
        // Goes through PREVIEW_MODE_NONE so that the second call is a real change of mode and
        // starts the canvas afresh.
        m_page.changePreviewMode(PREVIEW_MODE_NONE);
        m_page.changePreviewMode(PREVIEW_MODE_MULTIPLE);
    }

private:
    MainPage& m_page;
};

std::unique_ptr<CanvasSettingsHost> MainPage::makeCanvasSettingsHost() { return std::make_unique<PageCanvasSettingsHost>(*this); }

QSize MainPage::getMiltiplePreviewResolution() { return m_canvasSettings->resolution(); }

KivGstFrameRate MainPage::getMiltiplePreviewFrameRate() { return m_canvasSettings->frameRate(); }

void MainPage::setPreviousMiltiplePreviewResolution(QSize size) { m_canvasSettings->setPreviousResolution(size); }

void MainPage::setPreviousMiltiplePreviewFps(KivGstFrameRate fps) { m_canvasSettings->setPreviousFrameRate(fps); }

void MainPage::resizeMiltipleAVSourceBySetting() { m_canvasSettings->applyChangedSettings(); }

void MainPage::onBtnSingleClicked()
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (m_previewMode == PREVIEW_MODE_SINGLE)
        return;
    // The encoder status is set after the mode change, and only on this path.
    if (canChange2SinglePreviewMode()) {
        qDebug("%s: change preview mode to single", Q_FUNC_INFO);
        changePreviewMode(PREVIEW_MODE_SINGLE);
        setRecordVideoEncoderStatus(PREVIEW_MODE_SINGLE);
        return;
    }
    qWarning() << "void MainPage::onBtnSingleClicked()" << "unsupport webcam or kiv device not found!";
    // With only a webcam of this kind attached, single mode is refused and the page goes to
    // multiple mode; with no such webcam the mode stays as it is.
    if (isKivWebCamDeviceExist())
        changePreviewMode(PREVIEW_MODE_MULTIPLE);
}

bool MainPage::canChange2SinglePreviewMode()
{
    // One Kiv device that is not a webcam is enough. A webcam plus such a device gives true; a
    // webcam alone, or an empty list, gives false.
    for (const QString& id : getVideoDeviceIdList()) {
        const KivGstVideoDevice device = getVideoDeviceById(id);
        if (isKivDevice(device.id) && !isKivWebCamDevice(device.id))
            return true;
    }
    return false;
}

QSize MainPage::getPreviousMiltiplePreviewResolution() { return m_canvasSettings->previousResolution(); }

KivGstFrameRate MainPage::getPreviousMiltiplePreviewFps() { return m_canvasSettings->previousFrameRate(); }
