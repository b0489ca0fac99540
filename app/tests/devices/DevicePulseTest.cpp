/*
 * Checks the device manager against a running PulseAudio server, with a temporary input that
 * TestInput loads as a server module and removes again. The input must be loaded before the device
 * monitor is dropped and made anew, so that the new scan finds it. The test then compares the
 * manager's answers with the monitor's own lists.
 */
#include "devices/KivDeviceManager.h"

#include "KivTestEngine.h"
#include "PulseTestServer.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// A capture source of the PulseAudio server made from the test sink's monitor, with the
// properties of a sound card's input, for as long as the object lives.
class TestInput {
public:
    // The members are initialised in the order of their declaration, so the default source is
    // noted before the module is loaded and may change it.
    explicit TestInput(const QString& name) : mName(name), mDefaultSource(PulseTestServer::defaultSource())
    {
        // pactl prints the number of the loaded module, which the destructor needs for unloading;
        // an empty result means that loading failed. The name also serves as description, which
        // lets the test find the device by it.
        mModule = PulseTestServer::pactl(
                      {QStringLiteral("load-module"), QStringLiteral("module-remap-source"),
                       QStringLiteral("master=kiv_test_sink.monitor"), QStringLiteral("source_name=") + name,
                       QStringLiteral("source_properties='device.class=sound alsa.card=9 alsa.device=0 "
                                      "device.description=%1'")
                           .arg(name)})
                      .trimmed();
    }
    ~TestInput()
    {
        if (!mModule.isEmpty())
            PulseTestServer::pactl({QStringLiteral("unload-module"), mModule});
        // Comes after the unloading, so that a default changed by the module's coming or going is
        // put back last.
        if (!mDefaultSource.isEmpty())
            PulseTestServer::pactl({QStringLiteral("set-default-source"), mDefaultSource});
    }
    bool isLoaded() const { return !mModule.isEmpty(); }

private:
    QString mName;
    QString mDefaultSource;
    QString mModule;
};

} // namespace

TEST(DevicePulseTest, AudioCountsInputsWhileTheIdListAlsoHoldsDesktopAudio)
{
    if (!PulseTestServer::available())
        GTEST_SKIP() << "no PulseAudio server";
    KivTestEngine::start();
    // The process id keeps test runs that share one server from using the same source name.
    const QString name = QStringLiteral("kiv_input_%1").arg(QCoreApplication::applicationPid());
    // Declared before the manager and so destroyed after it: the source outlives its user.
    TestInput input(name);
    ASSERT_TRUE(input.isLoaded());
    KivGstDeviceMonitor::destroyInstance();
    KivDeviceManager manager(nullptr);
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();

    QString inputId;
    for (int i = 0; i < monitor->audioDeviceSize(); ++i) {
        if (monitor->audioDevice(i).name == name)
            inputId = monitor->audioDevice(i).id;
    }
    ASSERT_FALSE(inputId.isEmpty());
    ASSERT_GE(monitor->desktopAudioDeviceSize(), 1);
    const QString desktopId = monitor->desktopAudioDevice(0).id;

    EXPECT_EQ(manager.getAudioDeviceCount(), monitor->audioDeviceSize());
    const QList<QString> ids = manager.getAudioDeviceIdList();
    EXPECT_EQ(ids.size(), monitor->audioDeviceSize() + monitor->desktopAudioDeviceSize());
    EXPECT_TRUE(ids.contains(inputId));
    EXPECT_TRUE(ids.contains(desktopId));

    // The path is built from the properties given to the module: alsa.card=9 and alsa.device=0
    // give hw:9,0.
    EXPECT_EQ(manager.getAudioDevPathByDevId(inputId), QStringLiteral("hw:9,0&&"));
    EXPECT_GE(manager.getAudioDevIdxByDevId(inputId), 0);
    // Desktop audio is no input: no position among them.
    EXPECT_EQ(manager.getAudioDevIdxByDevId(desktopId), -1);
    EXPECT_TRUE(manager.isAudioOnlyDevice(inputId));
    EXPECT_TRUE(manager.isExternalAudioDevice(inputId));
    // An audio input is always free to open.
    EXPECT_TRUE(manager.isDeviceAvailable(KIV_CHECKED_DEVICE_TYPE_AUDIO_SOURCE, inputId, true));
    // The question above was answered without creating a checker for device availability.
    EXPECT_EQ(manager.getDeviceAvailableMonitor(), nullptr);
    manager.destroyDeviceMonitor();
    manager.destroyDeviceMonitor();
}
