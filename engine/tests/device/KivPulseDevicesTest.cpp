/*
 * Runs the monitor against a PulseAudio server, and the tests skip themselves where none can be
 * used. A test finds the server's index for a sink or source, looks for the record whose element
 * opens that index, and works with that record's id from there. Devices come and go while the
 * engine runs, so most results are waited for instead of being read at once. The last test uses a
 * private server that it can start and stop.
 */
#include "KivTestDeviceProvider.h"
#include "KivTestEngine.h"
#include "PulseTestServer.h"
#include "device/KivGstDeviceMonitor.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <tuple>

namespace {

using Change = std::tuple<int, int, QString>;

// The id of the record whose element opens that PulseAudio index, searched in one list.
QString idByDescriptor(int size, const std::function<KivGstAudioDevice(int)>& recordAt, int index)
{
    // Index 5 is looked for as 0&&5. The first match is returned; an empty string means no record,
    // which the waiting tests use as their sign that a device is not listed yet or is gone.
    const QString descriptor = QStringLiteral("0&&%1").arg(index);
    for (int i = 0; i < size; ++i) {
        if (recordAt(i).descriptorPath == descriptor)
            return recordAt(i).id;
    }
    return {};
}

// PulseAudio numbers sinks and sources separately, so sink 3 and source 3 are different devices.
// This helper must be given a sink index, the two below a source index.
QString outputId(KivGstDeviceMonitor* monitor, int sinkIndex)
{
    return idByDescriptor(monitor->audioOutputDeviceSize(), [monitor](int i) { return monitor->audioOutputDevice(i); },
                          sinkIndex);
}

QString inputId(KivGstDeviceMonitor* monitor, int sourceIndex)
{
    return idByDescriptor(monitor->audioDeviceSize(), [monitor](int i) { return monitor->audioDevice(i); }, sourceIndex);
}

// A sink's monitor is a source to PulseAudio but is filed as desktop audio, so inputId() would not
// find it.
QString desktopId(KivGstDeviceMonitor* monitor, int sourceIndex)
{
    return idByDescriptor(monitor->desktopAudioDeviceSize(),
                          [monitor](int i) { return monitor->desktopAudioDevice(i); }, sourceIndex);
}

} // namespace

TEST(PulseDevicesTest, TheMonitorListsTheNullSinkAndItsMonitor)
{
    if (!PulseTestServer::available())
        GTEST_SKIP() << "no PulseAudio server";
    KivTestEngine::start();
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();

    const int sink = PulseTestServer::sinkIndex(QStringLiteral("kiv_test_sink"));
    const int source = PulseTestServer::sourceIndex(QStringLiteral("kiv_test_sink.monitor"));
    // Checked first, since the descriptor built from a negative index would match no record and
    // hide the real cause.
    ASSERT_GE(sink, 0);
    ASSERT_GE(source, 0);

    KivGstAudioDevice output;
    ASSERT_TRUE(monitor->getAudioDeviceById(KivGstDevice::TYPE_AUDIO_SINK, outputId(monitor, sink), output));
    EXPECT_EQ(output.type, KivGstDevice::TYPE_AUDIO_SINK);
    EXPECT_TRUE(output.isVirtual);
    // The id is the Base64 form of -1, -1, the sink's name and the record's name, joined by
    // dashes. The text is encoded as UTF-8 because the name may hold any characters; Base64 itself
    // is plain ASCII, so fromLatin1 loses nothing.
    EXPECT_EQ(output.id, QString::fromLatin1(
                             QStringLiteral("-1--1-kiv_test_sink-%1").arg(output.name).toUtf8().toBase64()));
    EXPECT_FALSE(output.properties.isEmpty());

    KivGstAudioDevice desktop;
    ASSERT_TRUE(monitor->getAudioDeviceById(KivGstDevice::TYPE_AUDIO_SOURCE, desktopId(monitor, source), desktop));
    EXPECT_TRUE(desktop.isDesktopAudio());
    EXPECT_EQ(desktop.getSupportedFormat().size(), 1);
    // Desktop sources share the source id list with microphones, although they are kept in a list
    // of their own.
    EXPECT_TRUE(monitor->getAudioDeviceIdList(KivGstDevice::TYPE_AUDIO_SOURCE).contains(desktop.id));
}

TEST(PulseDevicesTest, LoadingANullSinkIsOneAddedDeviceAndItsMonitor)
{
    if (!PulseTestServer::available())
        GTEST_SKIP() << "no PulseAudio server";
    KivTestEngine::start();
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    QList<Change> changes;
    QObject::connect(monitor, &KivGstDeviceMonitor::deviceChanges, monitor,
                     [&changes](DEVICE_EVENT event, KivGstDevice::TYPE type, QString id) {
                         // Stored as plain numbers for easy comparison: {0, 2, id} is an added
                         // sink, {1, 1, id} a removed source.
                         changes.append({int(event), int(type), id});
                     });

    // The process id keeps the name distinct from that of another test run on the same server.
    const QString name = QStringLiteral("kiv_hotplug_%1").arg(QCoreApplication::applicationPid());
    QString sinkId;
    QString monitorId;
    {
        // The sink lives as long as this block. Leaving it unloads the sink, which sets off the
        // removals checked further down.
        PulseTestServer::NullSink nullSink(name);
        ASSERT_TRUE(nullSink.isLoaded());
        const int sink = PulseTestServer::sinkIndex(name);
        const int source = PulseTestServer::sourceIndex(nullSink.monitor());
        // Both ids are kept in outer variables, because they can no longer be looked up once the
        // records are gone.
        ASSERT_TRUE(KivTestEngine::waitFor([&] {
            sinkId = outputId(monitor, sink);
            monitorId = desktopId(monitor, source);
            return !sinkId.isEmpty() && !monitorId.isEmpty();
        }));
        KivTestEngine::waitFor([] { return false; }, 500); // no late duplicates
        EXPECT_EQ(changes.count({0, 2, sinkId}), 1);
        EXPECT_EQ(changes.count({0, 1, monitorId}), 1);
        // Drops the added events, so the counts after the block cover removals.
        changes.clear();
    }
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return changes.contains({1, 2, sinkId}); }));
    // The wait above ends with the sink's removal. This one runs its full time, so that the
    // monitor's removal and any repeats can arrive before counting.
    KivTestEngine::waitFor([] { return false; }, 300);
    EXPECT_EQ(changes.count({1, 2, sinkId}), 1);
    EXPECT_EQ(changes.count({1, 1, monitorId}), 1);
    EXPECT_EQ(outputId(monitor, PulseTestServer::sinkIndex(name)), QString());
}

// A microphone is offered once, under its own description, and its element reads its formats: on
// a PipeWire desktop GStreamer's PipeWire provider offered it a second time, and that entry had none.
TEST(PulseDevicesTest, EachMicrophoneIsListedOnceUnderItsOwnNameWithItsFormats)
{
    if (!PulseTestServer::available())
        GTEST_SKIP() << "no PulseAudio server";
    KivTestEngine::start();
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    const QString description = QStringLiteral("KivTestMic%1").arg(QCoreApplication::applicationPid());
    // The source name and the description differ on purpose: the record must carry the
    // description.
    PulseTestServer::Microphone microphone(QStringLiteral("kiv_mic_%1").arg(QCoreApplication::applicationPid()),
                                           description);
    ASSERT_TRUE(microphone.isLoaded());
    // Collects every match instead of stopping at the first, since a second entry under the same
    // name is what this test looks for.
    const auto named = [&] {
        QList<KivGstAudioDevice> found;
        for (int i = 0; i < monitor->audioDeviceSize(); ++i) {
            if (monitor->audioDevice(i).name == description)
                found.append(monitor->audioDevice(i));
        }
        return found;
    };
    // Puts the names that were found into the failure message when the microphone does not show
    // up.
    const auto listed = [&] {
        QStringList names;
        for (int i = 0; i < monitor->audioDeviceSize(); ++i)
            names << monitor->audioDevice(i).name;
        return names.join(QLatin1String(", ")).toStdString();
    };
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !named().isEmpty(); })) << listed();
    KivTestEngine::waitFor([] { return false; }, 1000); // a second provider's entry comes late
    const QList<KivGstAudioDevice> found = named();
    ASSERT_EQ(found.size(), 1);
    EXPECT_FALSE(found.first().getSupportedFormat().isEmpty());
    EXPECT_FALSE(found.first().isDesktopAudio());
}

TEST(PulseDevicesTest, TheRT62ReadsItsAudioFormatsFromTheDevice)
{
    if (!PulseTestServer::available())
        GTEST_SKIP() << "no PulseAudio server";
    KivTestDeviceProvider::prepare();
    const int source = PulseTestServer::sourceIndex(QStringLiteral("kiv_test_sink.monitor"));
    ASSERT_GE(source, 0);
    // Both devices below share this text and differ in uid, so they are filed as two records of
    // the same model.
    const QString rt62 = QStringLiteral(
        "p, transport=(guint64)1970496032, model-uid=(string)Grabix:2b6e:00a6, uid=(string)%1, "
        "device.class=(string)sound, alsa.card=(string)3, alsa.device=(string)0");
    // The element gets the index of a source that exists, so its formats can be read from the
    // server.
    KivTestDeviceProvider::add(KivTestDeviceProvider::makeDevice(
        QStringLiteral("Grabix Flash (Digital Audio Interface)"), QStringLiteral("Audio/Source"), QString(),
        rt62.arg(QStringLiteral("rt62")), QStringLiteral("pulsesrc"), QString::number(source)));
    // Nothing is expected to answer at index 99999, which makes reading the formats fail.
    KivTestDeviceProvider::add(KivTestDeviceProvider::makeDevice(
        QStringLiteral("RT62 without device"), QStringLiteral("Audio/Source"), QString(),
        rt62.arg(QStringLiteral("rt62b")), QStringLiteral("pulsesrc"), QStringLiteral("99999")));
    KivTestDeviceProvider::start();

    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    ASSERT_EQ(monitor->audioDeviceSize(), 2);
    const KivGstAudioDevice grabix = monitor->audioDevice(0);
    EXPECT_EQ(grabix.product, KivGstDevice::PRODUCT_RT62);
    EXPECT_TRUE(grabix.supportToDetectSourceSinal());
    ASSERT_EQ(grabix.properties.size(), 1);
    EXPECT_EQ(grabix.properties[0].format, AUDIO_FORMAT_F32LE);
    EXPECT_EQ(grabix.properties[0].channels, QList<int>{2});

    // A failed read does not drop the device. It stays listed with no formats and without source
    // signal detection.
    EXPECT_TRUE(monitor->audioDevice(1).properties.isEmpty());
    EXPECT_FALSE(monitor->audioDevice(1).supportToDetectSourceSinal());
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("Failed to get available stream format.")));
}

// The sound server answers only after the program started, then goes and comes back, as a
// desktop's server restarts: its input is listed once it answers, leaves the list with it, and
// is listed again when it is back.
TEST(PulseDevicesTest, TheListFollowsAServerThatAnswersLateGoesAndComesBack)
{
    if (!PulseTestServer::PrivateServer::canRun())
        GTEST_SKIP() << "no PulseAudio";
    // The server's socket is named now; nothing answers on it yet.
    PulseTestServer::PrivateServer server;
    KivTestEngine::start();
    // Discards any monitor left from an earlier test, so that the one under test is created with
    // the private server's socket already named.
    KivGstDeviceMonitor::destroyInstance();
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    // A silent server is not an error: the scan succeeds and finds no inputs.
    ASSERT_TRUE(monitor->scan());
    EXPECT_EQ(monitor->audioDeviceSize(), 0);

    ASSERT_TRUE(server.start());
    const int tone = server.sourceIndexOf(QStringLiteral("kiv_tone"));
    ASSERT_GE(tone, 0);
    // No further scan is called, so the monitor has to notice the server by itself. The end of the
    // log is printed if it does not.
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return !inputId(monitor, tone).isEmpty(); }, 15000))
        << KivTestEngine::logText().right(2000).toStdString();

    server.stop();
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return monitor->audioDeviceSize() == 0; }, 15000));
    EXPECT_TRUE(KivTestEngine::logText().contains("the PulseAudio server went; its audio devices are gone"));

    ASSERT_TRUE(server.start());
    // Asked again because a restarted server hands out its own indexes; the one from before the
    // stop may not fit.
    const int back = server.sourceIndexOf(QStringLiteral("kiv_tone"));
    ASSERT_GE(back, 0);
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return !inputId(monitor, back).isEmpty(); }, 15000))
        << KivTestEngine::logText().right(2000).toStdString();
    // Ends the monitor that belongs to the private server, so the next call to instance() makes a
    // new one.
    KivGstDeviceMonitor::destroyInstance();
}

