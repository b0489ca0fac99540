#pragma once

#include "capture/CapturePageFixture.h"
#include "controls/RecordStreamPanel.h"
#include "devices/QtLogCapture.h"
#include "media/RecordSettingManager.h"
#include "models/PlaybackListManager.h"

#include <QDir>
#include <QPushButton>

// The capture page over the real form with a running canvas of the recording fake graph, in
// preview, with a recording folder and a volume of the test's choosing.
class RecordStreamPanelTest : public CapturePageTest {
protected:
    FakeMediaGraph* canvas = nullptr;
    QtLogCapture log;
    qint64 freeBytes = qint64(500) * 1000 * 1000 * 1000;

    void SetUp() override
    {
        CapturePageTest::SetUp();
        storeAccounts();
        answer("");
        // The canvas's record settings, as the multiple-mode button makes them current.
        RecordSettingManager* settings = RecordSettingManager::getInstance();
        settings->createRecordSettingFile();
        settings->createRecordInfoByDevice(QStringLiteral("DeviceMulti"), KivGstDevice::PRODUCT_NONE);
        settings->updateCurrentDeviceId(QStringLiteral("DeviceMulti"));
        wire();
        state.mode() = PREVIEW_MODE_MULTIPLE;
        ASSERT_TRUE(page.startPreviewEmpty(QSize(1920, 1080), KivGstFrameRate(30, 1)));
        canvas = graphs->last();
        canvas->running = true;
        page.recordStreamPanel().recordSpace().setFreeBytes([this](const QString&) { return freeBytes; });
        PlaybackListManager::getInstance()->updateCurrentRecordPath(recordFolder());
        page.changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_PREVIEW, true);
        deliver();
    }

    // The accounts the form is wired with.
    virtual void storeAccounts() {}

    void TearDown() override { qunsetenv("BREVANT_NOVA_TEST_ANSWERS"); }

    QString recordFolder() const { return env.root() + QStringLiteral("/movies/"); }

    // The test's answers to the page's dialogs; every other output message is closed at once, so
    // that an unexpected one fails the test instead of waiting for a user.
    static void answer(const char* answers)
    {
        const QByteArray closing = "record-failed=accept;stream-failed=accept;cdn-verify-error=accept";
        qputenv("BREVANT_NOVA_TEST_ANSWERS", QByteArray(answers) + ";" + closing);
    }

    // The sum of the video bit rates of the record profile, in kbit/s.
    qint64 bitrateSum()
    {
        const RecordQualityParam param = page.recordStreamPanel().choices().getCurrentRecordQualityParam();
        qint64 sum = 0;
        for (unsigned i = 0; i < param.profile.getVideoProfileCount(); ++i)
            sum += param.profile.getVideoProfile(i)->getBitrate();
        return sum;
    }

    void click(const char* name)
    {
        child<QPushButton>(name)->click();
        deliver();
    }

    void sinkAdded(int id)
    {
        Q_EMIT canvas->addSinkStatus(ADD_SINK_STATUS_SUCCESS, id);
        deliver();
    }

    void sinkDeleted(int id)
    {
        Q_EMIT canvas->deleteSinkStatus(DELETE_SINK_STATUS_SUCCESS, id);
        deliver();
    }

    QString ledLine(int led) const { return QStringLiteral("changeDeviceLed(KIV_DEVICE_LED) entry, value: %1").arg(led); }
};
