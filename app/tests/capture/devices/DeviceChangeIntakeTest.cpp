/*
 * Tests how reports of plugged and unplugged devices are gathered and settled in batches, and
 * which open dialogs a report closes. RecordingHost stands in for the page: it answers questions
 * about devices from its maps and records the calls that come back, with their times. A test
 * reports changes to the intake, then either pumps the event loop until the timer drains them or
 * calls drain itself. The timed tests depend on a running event loop, which pumpUntil provides.
 */
#include "capture/devices/DeviceChangeIntake.h"
#include "capture/devices/dialogs/DialogAddDevice.h"
#include "capture/dialogs/DialogVoiceMixer.h"
#include "capture/dialogs/SourceDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The devices the host knows: id to (master, product half missing); and what it was asked to do.
class RecordingHost : public DeviceChangeHost {
public:
    struct Device {
        QString master;
        bool rt61PartnerMissing = false;
    };
    QMap<QString, Device> devices;
    // Scene audio sources: device id to master.
    QMap<QString, QString> sceneAudio;
    bool startingUp = false;
    int staleCloses = 0;
    int reapplies = 0;
    QStringList calls;
    QList<qint64> callTimes;
    QElapsedTimer clock;
    // Runs inside a plug handler, as a handler's wait for the graph does.
    std::function<void()> duringPlug;

    // The clock starts with the host, before any report, so a recorded time is never shorter than
    // the wait since a report.
    RecordingHost() { clock.start(); }

    bool isStartingUp() override { return startingUp; }
    void closeStaleDialogs() override { ++staleCloses; }
    bool describeChange(DEVICE_EVENT event, KivGstDevice::TYPE type, const QString& id, DeviceUpdateInfo& info,
                        bool& waitForPartner) override
    {
        // Audio sinks and unknown ids are not described. Returning false leaves the intake without
        // a master for them.
        if (type == KivGstDevice::TYPE_AUDIO_SINK || !devices.contains(id))
            return false;
        info = DeviceUpdateInfo(event, type, devices.value(id).master, id);
        // Only an arrival can wait for its other half; a removal never asks for the longer
        // interval.
        waitForPartner = event == DEVICE_EVENT_ADDED && devices.value(id).rt61PartnerMissing;
        return true;
    }
    bool sceneAudioMaster(const QString& deviceId, QString& master) override
    {
        master = sceneAudio.value(deviceId);
        return sceneAudio.contains(deviceId);
    }
    void record(const QString& call)
    {
        calls << call;
        callTimes << clock.elapsed();
    }
    void onDevicePlugged(const QString& master) override
    {
        record("plug " + master);
        // The hook is cleared before it runs, so a plug handled later, or from inside the hook,
        // does not run it again.
        if (duringPlug)
            std::exchange(duringPlug, nullptr)();
    }
    void onDeviceUnplugged(const QString& master, bool next) override
    {
        record(QStringLiteral("unplug %1 %2").arg(master).arg(next));
    }
    void onAudioDevicePlugged(const QString& id) override { record("audio plug " + id); }
    void onAudioDeviceUnplugged(const QString& id) override { record("audio unplug " + id); }
    void reapplyState() override { ++reapplies; }
};

// Returns when the condition holds or the limit passes, without telling which, so callers check
// the result afterwards. A condition that is always false makes it a plain wait that still lets
// timers fire.
void pumpUntil(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class DeviceChangeIntakeTest : public testing::Test {
protected:
    RecordingHost host;
    DeviceChangeIntake intake{host};

    void SetUp() override
    {
        // One card with a video half and two audio halves shares the master m1; the microphone has
        // a master of its own.
        host.devices["v1"] = {"m1", false};
        host.devices["a1"] = {"m1", false};
        host.devices["a2"] = {"m1", false};
        host.devices["mic"] = {"mic-master", false};
        // Quiet and partner intervals in milliseconds, cut from the defaults of 2000 and 6000 to
        // keep the tests short. They stay far enough apart to tell which one was used.
        intake.setIntervals({150, 450});
    }
};

TEST_F(DeviceChangeIntakeTest, UsesTheQuietAndPartnerIntervalsByDefault)
{
    RecordingHost defaults;
    defaults.devices["rt61"] = {"m", true};
    defaults.devices["a"] = {"m", false};
    DeviceChangeIntake standard{defaults};

    standard.report(DEVICE_EVENT_ADDED, KivGstDevice::TYPE_VIDEO_SOURCE, "rt61");
    EXPECT_EQ(standard.currentInterval(), 6000);
    // The second half of the same device brings the interval back from 6000 to 2000, while both
    // reports stay in the queue.
    standard.report(DEVICE_EVENT_ADDED, KivGstDevice::TYPE_AUDIO_SOURCE, "a");
    EXPECT_EQ(standard.currentInterval(), 2000);
    EXPECT_TRUE(standard.isTimerRunning());
    EXPECT_EQ(standard.waiting().size(), 2);
}

TEST_F(DeviceChangeIntakeTest, AnRt61SettlesOnceAQuietIntervalAfterItsSecondHalf)
{
    host.devices["v1"].rt61PartnerMissing = true;
    intake.report(DEVICE_EVENT_ADDED, KivGstDevice::TYPE_VIDEO_SOURCE, "v1");
    EXPECT_EQ(intake.currentInterval(), 450);
    qint64 audioAt = -1;
    // 75 ms falls well inside the partner wait of 450 ms, so the second half arrives while the
    // first is still queued.
    QTimer::singleShot(75, &intake, [this, &audioAt] {
        audioAt = host.clock.elapsed();
        intake.report(DEVICE_EVENT_ADDED, KivGstDevice::TYPE_AUDIO_SOURCE, "a1");
        EXPECT_EQ(intake.currentInterval(), 150);
    });
    pumpUntil([this] { return host.reapplies > 0; }, 5000);
    // Twice the quiet interval more, so that a second drain would show up in the counts below.
    pumpUntil([] { return false; }, 300);

    EXPECT_EQ(host.calls, QStringList{"plug m1"});
    EXPECT_EQ(host.reapplies, 1);
    // Never before one quiet interval after the audio half: its report replaced the partner wait.
    ASSERT_GE(audioAt, 0);
    // An audio half at 75 ms allows the plug from 225 ms on, long before the partner wait would
    // have ended.
    EXPECT_GE(host.callTimes.value(0), audioAt + 150);
}

TEST_F(DeviceChangeIntakeTest, AnRt61VideoHalfAloneWaitsThePartnerInterval)
{
    host.devices["v1"].rt61PartnerMissing = true;
    intake.report(DEVICE_EVENT_ADDED, KivGstDevice::TYPE_VIDEO_SOURCE, "v1");
    pumpUntil([this] { return host.reapplies > 0; }, 5000);
    EXPECT_EQ(host.calls, QStringList{"plug m1"});
    EXPECT_GE(host.callTimes.value(0), 450);
}

TEST_F(DeviceChangeIntakeTest, ReportsDuringStartUpAreDropped)
{
    host.startingUp = true;
    intake.report(DEVICE_EVENT_ADDED, KivGstDevice::TYPE_VIDEO_SOURCE, "v1");
    EXPECT_TRUE(intake.waiting().isEmpty());
    EXPECT_FALSE(intake.isTimerRunning());
    // No dialog was closed either, so the start-up check comes before that step.
    EXPECT_EQ(host.staleCloses, 0);
}

TEST_F(DeviceChangeIntakeTest, SettlesBatchesByPhysicalDevice)
{
    struct Report {
        DEVICE_EVENT event;
        KivGstDevice::TYPE type;
        const char* id;
    };
    const auto added = DEVICE_EVENT_ADDED;
    const auto removed = DEVICE_EVENT_REMOVED;
    const auto video = KivGstDevice::TYPE_VIDEO_SOURCE;
    const auto audio = KivGstDevice::TYPE_AUDIO_SOURCE;
    const auto sink = KivGstDevice::TYPE_AUDIO_SINK;
    struct Case {
        const char* name;
        QList<Report> reports;
        QStringList sceneAudio;
        QStringList expected;
    };
    // Reports are merged by master: three halves of one card give a single plug. A card taken out
    // and put back gives the unplug first and then one plug, not four calls. The digit after an
    // unplug is the next flag, which is 1 only where the audio half of a scene device goes alone.
    // A microphone without a video half takes the audio calls, by its id instead of its master.
    const QList<Case> cases = {
        {"card with two audio halves", {{added, audio, "a1"}, {added, video, "v1"}, {added, audio, "a2"}}, {}, {"plug m1"}},
        {"out and in again", {{removed, video, "v1"}, {removed, audio, "a1"}, {added, video, "v1"}, {added, audio, "a1"}},
         {}, {"unplug m1 0", "plug m1"}},
        {"stand-alone microphone", {{added, audio, "mic"}}, {}, {"audio plug mic"}},
        {"stand-alone microphone removed", {{removed, audio, "mic"}}, {}, {"audio unplug mic"}},
        {"audio half of a scene device removed alone", {{removed, audio, "a1"}}, {"a1"}, {"unplug m1 1"}},
        {"audio half of a scene device back alone", {{added, audio, "a1"}}, {"a1"}, {"plug m1"}},
        {"audio sink", {{added, sink, "sink"}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost batchHost;
        batchHost.devices = host.devices;
        for (const QString& id : c.sceneAudio)
            batchHost.sceneAudio[id] = batchHost.devices.value(id).master;
        DeviceChangeIntake batch{batchHost};
        for (const Report& report : c.reports)
            batch.report(report.event, report.type, QString::fromLatin1(report.id));
        // Stale dialogs are closed at every report, even one for a sink, and not at the drain.
        EXPECT_EQ(batchHost.staleCloses, c.reports.size());
        batch.drain();
        EXPECT_EQ(batchHost.calls, c.expected);
        // The state is reapplied once per drain, however many devices it held; the sink case gets
        // it with no plug call at all.
        EXPECT_EQ(batchHost.reapplies, 1);
        EXPECT_TRUE(batch.waiting().isEmpty());
    }
}

TEST_F(DeviceChangeIntakeTest, AReportDuringADrainsWaitGoesToTheNextDrain)
{
    host.devices["v2"] = {"m2", false};
    // The first plug handler waits for the graph; a second device arrives and the timer fires.
    host.duringPlug = [this] {
        intake.report(DEVICE_EVENT_ADDED, KivGstDevice::TYPE_VIDEO_SOURCE, "v2");
        // 400 ms is longer than the quiet interval of 150 ms, so the timer for v2 fires while the
        // first drain is still inside its plug handler. That drain must not be entered a second
        // time.
        pumpUntil([] { return false; }, 400);
        EXPECT_TRUE(intake.isDraining());
    };
    intake.report(DEVICE_EVENT_ADDED, KivGstDevice::TYPE_VIDEO_SOURCE, "v1");
    pumpUntil([this] { return host.reapplies >= 2; }, 5000);
    pumpUntil([] { return false; }, 300);

    EXPECT_EQ(host.calls, (QStringList{"plug m1", "plug m2"}));
    // Two reapplied states mean two drains: v2 was kept for the next one instead of being lost or
    // joined to the first.
    EXPECT_EQ(host.reapplies, 2);
    EXPECT_TRUE(intake.waiting().isEmpty());
}

TEST(StaleDialogsTest, ClosesOnlyTheListedDialogOnTop)
{
    DialogAddDevice device;
    device.setModal(true);
    device.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeModalWidget(), &device);
    DeviceChangeIntake::closeStaleModal(true);
    EXPECT_FALSE(device.isVisible());

    DialogAddDevice below;
    below.setModal(true);
    below.show();
    // The message box is now the active modal widget. It is not a listed dialog, so it stays, and
    // the add dialog below it is not reached.
    QMessageBox message;
    message.setModal(true);
    message.show();
    QCoreApplication::processEvents();
    DeviceChangeIntake::closeStaleModal(true);
    EXPECT_TRUE(below.isVisible());
    EXPECT_TRUE(message.isVisible());
    message.close();
    below.close();

    DialogVoiceMixer mixer;
    mixer.setModal(true);
    mixer.show();
    QCoreApplication::processEvents();
    // The mixer closes only when the argument is true. With false the same dialog on top stays
    // open.
    DeviceChangeIntake::closeStaleModal(false);
    EXPECT_TRUE(mixer.isVisible());
    DeviceChangeIntake::closeStaleModal(true);
    EXPECT_FALSE(mixer.isVisible());
}

} // namespace
