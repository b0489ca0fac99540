/*
 * Exercises the sound settings of the capture page against a fake graph that records each call as
 * text and can be told to refuse one. A test fills the scene, changes a master or a single source,
 * and then compares three places that have to agree: the calls the graph received, the stored
 * settings and the look of the controls. What the graph refuses must not stay in the settings or
 * the scene. Answers are set before the call they affect, and the recorded calls are cleared where
 * an earlier one could satisfy a later check.
 */
#include "capture/AudioPageFixture.h"
#include "capture/CaptureSceneTestAccess.h"

#include "ui/WidgetAudioLevel.h"

#include <QTemporaryFile>

namespace {

class CaptureAudioSettingsTest : public AudioPageTest {};

TEST_F(CaptureAudioSettingsTest, AFirstRunReadsTheDefaultsAndAStoredHundredReachesTheGraphAsIs)
{
    // Nothing is stored yet, so these are the fallback values; the 40 turns up again below as the
    // position of the microphone slider.
    EXPECT_EQ(page->getMainVolumeFromSetting(), 80);
    EXPECT_EQ(page->getExternalVolumeFromSetting(), 40);
    EXPECT_FALSE(page->getMainMuteFromSetting());
    EXPECT_FALSE(page->getExternalMuteFormSetting());
    EXPECT_TRUE(page->getMainMonitorFromSetting());

    common().setValue("main_volume", 100);
    page->scene().assign({sound(0, audioId("RT62 audio"), kMain, 100)});
    page->restoreAllAudioSettings();

    EXPECT_EQ(last("setVolume", 0), "1");
    // The slider stands at 99 for a stored 100, while the graph gets the full 1 and the setting
    // stays 100. Writing the slider's position back during the restore would lower the stored
    // volume.
    EXPECT_EQ(slider("sliderVolume")->value(), 99);
    EXPECT_EQ(common().value("main_volume").toInt(), 100);
    EXPECT_EQ(slider("sliderMic")->value(), 40);
    EXPECT_FALSE(common().contains("external_volume")) << "no external source took it";
}

TEST_F(CaptureAudioSettingsTest, TheGraphGetsTheSourceTimesItsMasterAndTheMasterMuteOverridesTheOwnOne)
{
    AVSource device = sound(0, audioId("RT62 audio"), kMain, 50);
    device.isMute = 0;
    AVSource mic = sound(1, audioId("USB mic"), kExternal, 50);
    // This id matches no present device, so the source stays in the scene but no call for it may
    // reach the graph.
    AVSource gone = sound(2, QStringLiteral("unplugged microphone"), kExternal);
    page->scene().assign({device, mic, gone});

    page->audio().setMasterVolume(CaptureAudioSettings::Main, 50);
    page->audio().setVolume(0, 50);
    // Own volume times master, both in percent: 50 * 50 gives 0.25 for the graph, or 25 as a
    // percentage. The source itself keeps its 50, otherwise each master change would shrink it
    // further.
    EXPECT_EQ(last("setVolume", 0), "0.25");
    EXPECT_EQ(page->audio().volumeOf(0), 50);
    EXPECT_EQ(page->audio().graphVolumeOf(device), 25);

    page->audio().setMasterVolume(CaptureAudioSettings::External, 20);
    // The microphone's own 50 times the external master of 20 gives 0.1; the main master of 50 has
    // no part in it.
    EXPECT_EQ(last("setVolume", 1), "0.1");
    EXPECT_EQ(last("setVolume", 2), "none") << "a disconnected input is skipped";
    EXPECT_EQ(common().value("external_volume").toInt(), 20);

    ASSERT_TRUE(page->audio().setMasterMute(CaptureAudioSettings::Main, true));
    EXPECT_EQ(last("setMute", 0), "true") << "muted whatever its own state";
    // The call succeeds and stores the source's own choice, but the graph is sent the combined
    // state, which is still muted. Once the master is released, that stored 0 is what the graph
    // gets.
    EXPECT_TRUE(page->audio().setMute(0, false));
    EXPECT_EQ(last("setMute", 0), "true") << "the master keeps it muted";
    EXPECT_EQ(page->getAVSources()[0].isMute, 0) << "the own choice is kept";
    ASSERT_TRUE(page->audio().setMasterMute(CaptureAudioSettings::Main, false));
    EXPECT_EQ(last("setMute", 0), "false");

    ASSERT_TRUE(page->audio().setMasterMute(CaptureAudioSettings::External, true));
    EXPECT_EQ(last("setMute", 1), "true");
    EXPECT_EQ(last("setMute", 2), "none");
    EXPECT_TRUE(common().value("external_mute").toBool());
}

TEST_F(CaptureAudioSettingsTest, AnUnsetMuteDependsOnWhatTheSourceIs)
{
    AVSource camera;
    camera.type = AVSource::VIDEO_DEVICE;
    camera.srcId = 3;
    // The card and its sound carry different names, so the pairing expected below cannot rest on
    // equal names.
    camera.deviceId = videoId("RT62 card");
    AVSource deviceSound = sound(0, audioId("RT62 audio"), kMain);
    deviceSound.isMute = -1;
    AVSource mic = sound(1, audioId("USB mic"), kExternal);
    mic.isMute = -1;
    AVSource clip = film(2, QStringLiteral("/clip.mp4"));
    clip.isMute = -1;
    AVSource text;
    text.type = AVSource::TEXT;
    text.srcId = 4;
    text.isMute = -1;

    struct Case {
        const char* what;
        bool cameraOnCanvas;
        bool running;
        int sourceId;
        bool muted;
    };
    // The fields are the description, whether the camera is on the canvas, whether the graph runs,
    // the source id and the expected mute. A device's sound is heard only when both flags are
    // true; the text ends up muted.
    const Case cases[] = {
        {"an input of its own", false, true, 1, false},
        {"a device's sound with its video on the running canvas", true, true, 0, false},
        {"a device's sound without its video", false, true, 0, true},
        {"a device's sound with the graph stopped", true, false, 0, true},
        {"a film", false, true, 2, false},
        {"a text", false, true, 4, true},
    };
    for (const Case& c : cases) {
        // The scene is filled afresh for each case, because the case before may have put the
        // camera in front.
        page->scene().assign({deviceSound, mic, clip, text});
        if (c.cameraOnCanvas)
            CaptureSceneTestAccess::records(page->scene()).prepend(camera);
        graph->running = c.running;
        EXPECT_EQ(page->audio().muteOf(c.sourceId), c.muted) << c.what;
    }
}

TEST_F(CaptureAudioSettingsTest, AMasterMuteThatOneSourceRefusesChangesNothing)
{
    const QString id = audioId("RT62 audio");
    // Three sources share one device and the middle one will refuse, so there is a source on
    // either side of the refusal to be set back.
    page->scene().assign({sound(0, id, kMain), sound(1, id, kMain), sound(2, id, kMain)});
    for (AVSource& source : CaptureSceneTestAccess::records(page->scene()))
        source.isMute = 0;
    // Brings the button to its unmuted look first, so the style sheet kept here is a known state
    // to compare with after the failure.
    page->audio().refreshMuteButton(CaptureAudioSettings::Main, false);
    const QString look = button("btnMainMute")->styleSheet();
    graph->answer("setMute 1", false);

    EXPECT_FALSE(page->audio().setMasterMute(CaptureAudioSettings::Main, true));

    EXPECT_FALSE(common().value("main_mute", false).toBool());
    EXPECT_EQ(button("btnMainMute")->styleSheet(), look);
    EXPECT_EQ(last("setMute", 0), "false") << "set back";
    EXPECT_EQ(last("setMute", 2), "false") << "set back";

    // Without this, a "setMute 0 0 true" left from the failed attempt would satisfy the check
    // below. The click must ask for a mute again, which shows that the failed one was not taken as
    // the current state.
    graph->calls.clear();
    page->onBtnMainMuteClicked();
    EXPECT_TRUE(graph->calls.contains("setMute 0 0 true")) << "the next click tries the mute again";
}

TEST_F(CaptureAudioSettingsTest, RefusedValuesAreNotKept)
{
    common().setValue("main_volume", 60);
    page->scene().assign({sound(0, audioId("RT62 audio"), kMain), film(1, QStringLiteral("/clip.mp4"))});
    graph->answer("setVolume 1", false);
    page->audio().setMasterVolume(CaptureAudioSettings::Main, 30);
    EXPECT_EQ(common().value("main_volume").toInt(), 60) << "a ready film refused it";
    // The device's own 80 percent times the old master of 60 gives 0.48. With the refused 30 it
    // would have stayed at 0.24.
    EXPECT_EQ(last("setVolume", 0), QString::number(0.8 * 0.6)) << "the device is set back";
    EXPECT_EQ(slider("sliderVolume")->value(), 60);

    graph->answer("setAudioDelay", false);
    EXPECT_FALSE(page->audio().setDelay(0, 1500));
    int delay = -1;
    ASSERT_TRUE(page->audio().delayOf(0, delay));
    EXPECT_EQ(delay, 0);
    // With the refusal lifted, the restore sends what the scene really holds: 0, not the refused
    // 1500.
    graph->answers.remove("setAudioDelay");
    page->restoreAllAudioSettings();
    EXPECT_EQ(last("setAudioDelay", 0), "0");

    graph->answer("setFaceDetectionPerformance", false);
    EXPECT_FALSE(page->audio().setFaceDetectionPerformance(0, 101));
    EXPECT_EQ(page->getAVSources()[0].faceEffectPerformance, -1);
}

TEST_F(CaptureAudioSettingsTest, WithoutAGraphTheMastersStoreNothing)
{
    // With no graph to accept a change, a master has to fail before it writes, so the keys must be
    // absent and not merely hold their defaults.
    page->deleteGraph();
    ASSERT_EQ(state->graph(), nullptr);
    EXPECT_FALSE(page->audio().setMasterMute(CaptureAudioSettings::Main, true));
    EXPECT_FALSE(page->audio().setMasterMonitor(false));
    page->audio().setMasterVolume(CaptureAudioSettings::Main, 10);
    EXPECT_FALSE(common().contains("main_mute"));
    EXPECT_FALSE(common().contains("main_monitor"));
    EXPECT_FALSE(common().contains("main_volume"));
}

TEST_F(CaptureAudioSettingsTest, TheRestoreSendsTheDelaysAndMonitorsByTheMasterSwitch)
{
    AVSource mic = sound(0, audioId("USB mic"), kExternal);
    mic.audioDelay = 300;
    AVSource quiet = sound(1, audioId("RT62 audio"), kMain);
    quiet.isMonitor = false;
    page->scene().assign({mic, quiet});

    // The graph's run report restores them.
    Q_EMIT graph->runGraphStatus(RUN_GRAPH_STATUS_SUCCESS);
    // The restore follows the report by way of the event loop, so the loop has to run before the
    // calls are compared.
    deliver(200);
    EXPECT_TRUE(graph->calls.contains("setAudioDelay 0 0 300"));
    EXPECT_TRUE(graph->calls.contains("addAudioMonitor 0 0"));
    EXPECT_TRUE(graph->calls.contains("removeAudioMonitor 1 0"));

    common().setValue("main_monitor", false);
    graph->calls.clear();
    page->restoreAllAudioSettings();
    // The main monitor switch also covers the external microphone: its own monitor was on above,
    // and with the switch off it is removed.
    EXPECT_TRUE(graph->calls.contains("removeAudioMonitor 0 0"));
    EXPECT_EQ(button("btnMainMonitor")->property("kivOnLook").toBool(), false);

    // The button was last seen in its off look, so the on look below can only come from a restore
    // that found no source.
    page->scene().clear();
    common().setValue("main_monitor", true);
    page->restoreAllAudioSettings();
    EXPECT_EQ(button("btnMainMonitor")->property("kivOnLook").toBool(), true) << "also with an empty scene";
}

TEST_F(CaptureAudioSettingsTest, ThePageMetersShowTheGroupsAndStayStillWithFilmsOnly)
{
    page->scene().assign({sound(0, audioId("RT62 audio"), kMain), sound(1, audioId("USB mic"), kExternal)});
    // A level of -30 gives 50 and -45 gives 25, as on a straight scale where -60 is 0 and 0 is
    // 100.
    graph->answer("levels 0", QVariantList{-30.0});
    graph->answer("levels 1", QVariantList{-45.0});
    auto* mainMeter = window.centralWidget()->findChild<WidgetAudioLevel*>("widgetMainAudioLevel");
    auto* externalMeter = window.centralWidget()->findChild<WidgetAudioLevel*>("widgetExternalnAudioLevel");
    page->onTimerUpdateMaxAudioLevels();
    // The meters took 50 and 25; each shows its level less its fall of 5 per update.
    EXPECT_EQ(mainMeter->shownLevel(), 45);
    EXPECT_EQ(externalMeter->shownLevel(), 20);

    page->scene().assign({film(2, QStringLiteral("/clip.mp4"))});
    graph->answer("levels 2", QVariantList{0.0});
    page->onTimerUpdateMaxAudioLevels();
    // An unchanged 45 means the meter was not updated at all: the film's level of 0 would have
    // raised it, and an update with silence would have dropped it to 40.
    EXPECT_EQ(mainMeter->shownLevel(), 45);
}

} // namespace
