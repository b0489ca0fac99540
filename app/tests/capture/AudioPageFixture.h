#pragma once

#include "capture/page/MainPage.h"
#include "capture/MainPageTestAccess.h"
#include "window/Ui_mainWindow.h"
#include "support/AppTestEnvironment.h"
#include "support/FakeMediaGraph.h"
#include "support/TestAccounts.h"
#include "support/TestCaptureDevices.h"

#include "KivTestDeviceProvider.h"
#include "KivTestEngine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

// The capture page over the real form, in multiple mode on a running fake canvas graph, with the
// devices of the test provider: an RT62 card with its sound, a USB microphone, the computer's
// built-in microphone and an RD47 card with its sound.
class AudioPageTest : public testing::Test {
protected:
    static constexpr AVSource::AudioSourceSubtype kMain = AVSource::AUDIO_SUBTYPE_INTERNAL;
    static constexpr AVSource::AudioSourceSubtype kExternal = AVSource::AUDIO_SUBTYPE_EXTERNAL;
    static constexpr const char* kCaps = "video/x-raw, format=YUY2, width=1920, height=1080, framerate=30/1";

    void SetUp() override
    {
        KivTestEngine::start();
        TestAccounts::use({});
        KivTestDeviceProvider::prepare();
        KivTestDeviceProvider::clear();
        using namespace TestCaptureDevices;
        KivTestDeviceProvider::add(camera("RT62 card", 0x2B6E, 0x00A6, 1, kCaps, "CARD"));
        KivTestDeviceProvider::add(microphone("RT62 audio", 1, 0x2B6E, 0x00A6, "CARD"));
        KivTestDeviceProvider::add(microphone("USB mic", 2, 0x046D, 0x0A44, "USBMIC"));
        KivTestDeviceProvider::add(microphone("Built-in mic", 3, 0x8086, 0x0001, "BUILTIN", true));
        KivTestDeviceProvider::add(camera("RD47 card", 0x0D5B, 0x68C2, 4, kCaps, "RD47"));
        KivTestDeviceProvider::add(microphone("RD47 audio", 4, 0x0D5B, 0x68C2, "RD47"));
        KivTestDeviceProvider::start();
        KivGstDeviceMonitor::destroyInstance();
        page = std::make_unique<MainPage>();
        state = std::make_unique<MainPageTestAccess>(*page);
        auto factory = std::make_unique<FakeMediaGraphFactory>();
        graphs = factory.get();
        page->setGraphFactory(std::move(factory));
        page->setGraphDeletionTimeout(500);
        ASSERT_TRUE(ui.setupUi(&window));
        page->setRootLayout(window.centralWidget());
        ASSERT_TRUE(KivTestEngine::waitFor([this] { return page->getAudioDeviceIdList().size() == 4; }, 10000));
        state->mode() = PREVIEW_MODE_MULTIPLE;
        ASSERT_TRUE(page->startPreviewEmpty(QSize(1920, 1080), KivGstFrameRate(30, 1)));
        graph = graphs->last();
        graph->running = true;
        page->changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_PREVIEW, false);
    }

    void TearDown() override
    {
        if (page)
            page->destroyDeviceMonitor();
    }

    QString audioId(const QString& name)
    {
        for (const QString& id : page->getAudioDeviceIdList()) {
            if (page->getAudioDeviceById(id).name == name)
                return id;
        }
        return {};
    }
    QString videoId(const QString& name)
    {
        for (const QString& id : page->getVideoDeviceIdList()) {
            if (page->getVideoDeviceById(id).name == name)
                return id;
        }
        return {};
    }

    static AVSource sound(int id, const QString& deviceId, AVSource::AudioSourceSubtype group, int volume = 80)
    {
        AVSource source;
        source.type = AVSource::AUDIO_DEVICE;
        source.srcId = id;
        source.deviceId = deviceId;
        source.audioSubtype = group;
        source.volume = volume;
        source.title = QStringLiteral("sound %1").arg(id);
        source.createdTime = 5000 + id;
        source.isAutomaticAdd = false;
        return source;
    }
    static AVSource film(int id, const QString& path, bool ready = true)
    {
        AVSource source;
        source.type = AVSource::FILM;
        source.srcId = id;
        source.filePath = path;
        source.audioSubtype = AVSource::AUDIO_SUBTYPE_INTERNAL;
        source.isMediaReady = ready;
        source.title = QStringLiteral("film %1").arg(id);
        source.createdTime = 5000 + id;
        return source;
    }

    QSettings common() { return QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat); }
    QSlider* slider(const char* name) { return window.centralWidget()->findChild<QSlider*>(QLatin1String(name)); }
    QPushButton* button(const char* name)
    {
        return window.centralWidget()->findChild<QPushButton*>(QLatin1String(name));
    }
    // The last value of that call for the source: "setMute 3 0 1" -> "1".
    QString last(const QString& call, int sourceId)
    {
        const QString prefix = call + QLatin1Char(' ') + QString::number(sourceId) + QStringLiteral(" 0");
        for (qsizetype i = graph->calls.size() - 1; i >= 0; --i) {
            if (graph->calls[i].startsWith(prefix))
                return graph->calls[i].mid(prefix.size()).trimmed();
        }
        return QStringLiteral("none");
    }
    static void deliver(int ms = 50)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    AppTestEnvironment env;
    QMainWindow window;
    Ui_mainWindow ui;
    std::unique_ptr<MainPage> page;
    std::unique_ptr<MainPageTestAccess> state;
    FakeMediaGraphFactory* graphs = nullptr;
    FakeMediaGraph* graph = nullptr;
};
