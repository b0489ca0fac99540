// The system test's measurement on the page: its host, and the page's operations of it, each
// handed to the PageMeasurement.
#include "capture/page/MainPage.h"

#include "capture/parts/scene/CaptureScene.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "controls/RecordStreamPanel.h"
#include "perftest/PageMeasurement.h"

#include <QDebug>

// What the measurement sees of the page.
class MainPage::MeasurementHost : public PageMeasurementHost {
public:
    explicit MeasurementHost(MainPage& page) : m_page(page) {}

    // The page derives from KivMediaController, so it is itself the controller that the
    // measurement drives.
    KivMediaController& media() override { return m_page; }
    PREVIEW_MODE previewMode() const override { return m_page.m_previewMode; }
    // Writes the field alone. changePreviewMode is not called, so nothing that belongs to a
    // regular mode switch runs from here.
    void setPreviewMode(PREVIEW_MODE mode) override { m_page.m_previewMode = mode; }
    void change2IdleMode() override { m_page.change2IdleMode(); }
    QString tempFolder() const override { return MainPage::applicationTempFolder(); }
    QWidget* videoWidget() override { return m_page.m_videoWidget; }
    QStringList deviceIds() const override { return m_page.m_deviceIds; }
    QComboBox* recordEncoderBox() override { return m_page.m_recordStream->form().cbVideoEncoder; }
    QComboBox* streamQualityBox() override { return m_page.m_recordStream->form().cbStreamQuality; }
    QSize canvasSize() override { return m_page.getMiltiplePreviewResolution(); }
    KivGstFrameRate canvasFrameRate() override { return m_page.getMiltiplePreviewFrameRate(); }
    // Size and rate are kept together as the canvas's previous settings, so that the two stay a
    // matching pair.
    void keepCanvas(QSize size, KivGstFrameRate fps) override
    {
        m_page.setPreviousMiltiplePreviewResolution(size);
        m_page.setPreviousMiltiplePreviewFps(fps);
    }

private:
    MainPage& m_page;
};

void MainPage::makeMeasurement()
{
    // The measurement holds on to the host by reference, so the host is made first. The forwards
    // below that use m_measurement need this to have run.
    m_measurementHost = std::make_unique<MeasurementHost>(*this);
    m_measurement = std::make_unique<PageMeasurement>(*m_measurementHost);
}

bool MainPage::measureRecordPerformance(PREVIEW_MODE mode, int width, int height, int fpsN, int fpsD) { return m_measurement->measureRecordPerformance(mode, width, height, fpsN, fpsD); }
void MainPage::stopRecordPerformanceMeasurement() { m_measurement->stopRecordPerformanceMeasurement(); }
void MainPage::changeRecordSingleDefaultProfile(int quality) { m_measurement->changeRecordSingleDefaultProfile(quality); }
void MainPage::changeRecordMultiDefaultProfile(int quality) { m_measurement->changeRecordMultiDefaultProfile(quality); }

QMetaObject::Connection MainPage::connectMeasurementResult(QObject* receiver, MeasurementResult onResult)
{
    // With the receiver as context, Qt drops the connection when the receiver is destroyed and
    // runs the callback in the receiver's thread. The returned handle lets the caller disconnect
    // earlier.
    return connect(this, &KivMediaController::recordPerformanceMeasurementResult, receiver, std::move(onResult));
}

bool MainPage::createMeasurementSource(AVSource* source)
{
    // The base class creates the source, and the scene is told after that succeeds, so a failed
    // creation leaves no placement waiting. The class name is needed: a plain call would come back
    // to this method.
    if (!KivMediaController::createMeasurementSource(source))
        return false;
    m_scene->placeWhenConfirmed(*source);
    return true;
}

bool MainPage::placeOutsideSource(int srcId, const KivGstOverlayParam& placement)
{
    return m_scene->placeOutside(srcId, placement);
}

bool MainPage::removeSnowVideoTestSource(int id)
{
    // Without a graph there is no canvas to remove from, and the caller learns it from false.
    if (!m_graph) {
        qWarning() << Q_FUNC_INFO << "no canvas: nothing to remove";
        return false;
    }
    KivMediaController::removeSnowVideoTestSource(id);
    // The result of the base call is not looked at: true says that a canvas was there to ask, not
    // that a source with this id was found.
    return true;
}

void MainPage::changeStreamingDefaultProfile(int quality) { m_measurement->changeStreamingDefaultProfile(quality); }

// The size is taken from the canvas at the time of the call.
int MainPage::addSnowVideoTestSource() { return KivMediaController::addSnowVideoTestSource(getMiltiplePreviewResolution()); }

// A static function of PageMeasurement, so unlike the other forwards it works before
// makeMeasurement has run.
bool MainPage::getEncodeProfileForMeasureProformance(int width, int height, int fpsN, int fpsD, KivGstEncodingProfile& profile) { return PageMeasurement::getEncodeProfileForMeasureProformance(width, height, fpsN, fpsD, profile); }
