#pragma once

#include "accounts/CdnStreamingManager.h"
#include "capture/MainPage.h"
#include "foundation/Ui_mainWindow.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/VtencSoftwareH264EncodingProfile.h"
#include "support/AppTestEnvironment.h"
#include "support/FakeMediaGraph.h"
#include "KivTestEngine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QSettings>

#include <gtest/gtest.h>

#include <functional>

// The capture page's state, open to its tests.
class MainPageTestAccess {
public:
    explicit MainPageTestAccess(MainPage& page) : p(page) {}
    PREVIEW_MODE& mode() { return p.m_previewMode; }
    KIV_UI_STATE& current() { return p.m_currentUiState; }
    KIV_UI_STATE& last() { return p.m_lastUiState; }
    QList<AVSource>& sources() { return p.m_avSources; }
    QList<AVSource>& waiting() { return p.m_pendingAvSources; }
    AVSource& currentSource() { return p.m_videoSource; }
    int& recordSinkId() { return p.m_recordSinkId; }
    int& streamSinkId() { return p.m_streamSinkId; }
    bool& recording() { return p.m_recording; }
    bool& streaming() { return p.m_streaming; }
    bool& measuringBandwidth() { return p.m_measuringBandwidth; }
    bool& waitingForSource() { return p.m_waitingForSource; }
    int& lastSourceStatus() { return p.m_lastSourceStatus; }
    QTimer* levelTimer() { return p.m_timerAudioLevels; }
    QThread* detectionThread() { return p.m_detection.thread(); }
    QSize& previousCanvas() { return p.m_previousMiltiplePreviewResolution; }
    KivGstFrameRate& previousFps() { return p.m_previousMiltiplePreviewFps; }
    KivMediaGraph* graph() { return p.m_graph; }
    bool& graphStarting() { return p.m_graphStarting; }

private:
    MainPage& p;
};

// The page with a record profile that the test chooses.
class PageUnderTest : public MainPage {
    Q_OBJECT
public:
    QSize recordSize{1920, 1080};
    KivGstFrameRate recordRate{60, 1};

    KivGstEncodingProfile getCurrentRecordParam() override
    {
        ZuririVEV::Encoder::VtencSoftwareH264EncodingProfile video;
        video.setResolution(recordSize);
        video.setFrameRate(recordRate);
        KivGstEncodingProfile profile;
        profile.addVideoProfile(&video);
        return profile;
    }
};

// The real form of the main window, a page over it whose graphs are recording fakes, and a
// private settings home.
template <typename Page>
class CapturePageTestOf : public testing::Test {
protected:
    const QString engineLog = KivTestEngine::start();
    AppTestEnvironment env;
    QMainWindow window;
    Ui_mainWindow ui;
    Page page;
    MainPageTestAccess state{page};
    FakeMediaGraphFactory* graphs = nullptr;

    void SetUp() override
    {
        CdnStreamingManager::getInstance()->setCurrentAccount({});
        ASSERT_TRUE(ui.setupUi(&window));
        auto factory = std::make_unique<FakeMediaGraphFactory>();
        graphs = factory.get();
        page.setGraphFactory(std::move(factory));
        page.setGraphDeletionTimeout(500);
    }

    void wire() { page.setRootLayout(window.centralWidget()); }

    template <typename T = QWidget>
    T* child(const char* name)
    {
        return window.centralWidget()->findChild<T*>(QLatin1String(name));
    }

    void setCommon(const char* key, const QVariant& value)
    {
        QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).setValue(key, value);
    }

    QVariant common(const char* key)
    {
        return QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).value(key);
    }

    // Lets queued reports and clicks reach the page.
    static void deliver(int ms = 50)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    static bool waitFor(const std::function<bool()>& done, int ms = 5000)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }

    static AVSource record(int type, int x = 100, int y = 100, int width = 640, int height = 360, int z = 1)
    {
        static qint64 created = 1000;
        AVSource source;
        source.type = type;
        source.x = x;
        source.y = y;
        source.width = width;
        source.height = height;
        source.zOrder = z;
        source.createdTime = ++created;
        source.title = QStringLiteral("source %1").arg(created);
        return source;
    }
};

using CapturePageTest = CapturePageTestOf<PageUnderTest>;
