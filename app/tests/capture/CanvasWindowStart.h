#pragma once

#include "capture/page/MainPage.h"
#include "media/RecordSettingManager.h"
#include "models/PlaybackListManager.h"
#include "window/MainWindow.h"

#include "KivTestEngine.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The real main window shown at the size the capture tests use, once its canvas previews.
inline std::unique_ptr<MainWindow> startCanvasWindow()
{
    auto window = std::make_unique<MainWindow>();
    window->resize(1300, 950);
    window->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isStarting(); }, 20000));
    MainPage& page = window->getMainPage();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return page.getPreviewMode() == PREVIEW_MODE_MULTIPLE && page.getCurrentUiState() == KIV_UI_STATE_PREVIEW; },
        20000))
        << KivTestEngine::logText().right(3000).toStdString();
    return window;
}

// Canvas recordings go to the folder (ending in "/") with the record settings of the canvas.
inline void recordCanvasInto(const QString& folder)
{
    PlaybackListManager::getInstance()->updateCurrentRecordPath(folder);
    RecordSettingManager* store = RecordSettingManager::getInstance();
    store->createRecordSettingFile();
    store->createRecordInfoByDevice("DeviceMulti", KivGstDevice::PRODUCT_NONE);
    store->updateCurrentDeviceId("DeviceMulti");
    store->updateRecordQualitySelectedIndex(2);
}
