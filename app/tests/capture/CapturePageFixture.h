#pragma once

#include "accounts/store/CdnStreamingManager.h"
#include "capture/page/MainPage.h"
#include "capture/MainPageTestAccess.h"
#include "window/Ui_mainWindow.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/profiles/VtencSoftwareH264EncodingProfile.h"
#include "support/AppTestEnvironment.h"
#include "support/FakeMediaGraph.h"
#include "KivTestEngine.h"
#include "support/TestAccounts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QSettings>

#include <gtest/gtest.h>

#include <functional>

// The page with a record profile that the test chooses.
class PageUnderTest : public MainPage {
    Q_OBJECT
public:
    QSize recordSize{1920, 1080};
    KivGstFrameRate recordRate{60, 1};
    // What a scene change does to the add buttons.
    using MainPage::refreshAddButtons;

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
        TestAccounts::use({});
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
    // A record of a source the engine made: it carries the engine's id.
    static AVSource made(int type, int id)
    {
        AVSource source = record(type);
        source.srcId = id;
        return source;
    }
};

using CapturePageTest = CapturePageTestOf<PageUnderTest>;
