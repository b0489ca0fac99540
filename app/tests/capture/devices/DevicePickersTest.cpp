/*
 * Exercises the add-video and add-audio dialogs, and the choice of an audio format, against a test
 * page that stands in for the real one. The fixture puts two cameras and two microphones into a
 * fake device provider, then starts the provider, drops the device monitor singleton and builds
 * the page, in that order. The picker tests look widgets up by object name, emit clicks, pump the
 * event loop and read back the buttons, rows and dialog result. The last two tests use real
 * PulseAudio null sinks instead and skip themselves when no server is available.
 */
#include "../SourcesTestPage.h"

#include "capture/devices/AudioFormatChoice.h"
#include "capture/devices/DialogListAddAudioInput.h"
#include "capture/devices/DialogListAddVideoDevice.h"
#include "support/AppTestEnvironment.h"
#include "KivTestDeviceProvider.h"
#include "KivTestEngine.h"
#include "PulseTestServer.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QFocusEvent>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Makes a fake USB camera. The unique id is what can tie it to a microphone: "Desk cam" and "Desk
// cam mic" both carry CAM, while no microphone carries DOOR.
GstDevice* camera(const QString& name, int index, const QString& uniqueId)
{
    // The location is index * 0x1000000 + 0x100000 in hex, padded to seven digits after a literal
    // 0: index 1 gives 01100000 and index 2 gives 02100000, so two cameras with different indexes
    // never share a location.
    const QString properties =
        QStringLiteral("p, device.vendor.id=(string)046d, device.product.id=(string)0825, device.uid=(string)u%1, "
                       "device.device-index=(int)%1, device.locationId=(string)0%2, device.uniqueid=(string)%3")
            .arg(index)
            .arg(index * 0x1000000 + 0x100000, 7, 16, QLatin1Char('0'))
            .arg(uniqueId);
    return KivTestDeviceProvider::makeDevice(
        name, QStringLiteral("Video/Source"),
        QStringLiteral("video/x-raw, format=YUY2, width=640, height=480, framerate=30/1"), properties);
}

// Makes a fake PulseAudio input. The card number goes into the uid, into alsa.card and into the
// last argument of makeDevice, so each microphone in a test needs a card number of its own.
GstDevice* microphone(const QString& name, const QString& uniqueId, int card)
{
    const QString properties =
        QStringLiteral("p, transport=(guint64)1970496032, model-uid=(string)M:046d:0825, uid=(string)E:V:M:%1:%2, "
                       "device.class=(string)sound, alsa.card=(string)%2, alsa.device=(string)0, "
                       "device.uniqueid=(string)%1")
            .arg(uniqueId)
            .arg(card);
    return KivTestDeviceProvider::makeDevice(name, QStringLiteral("Audio/Source"),
                                             QStringLiteral("audio/x-raw, format=S16LE, rate=48000, channels=2"),
                                             properties, QStringLiteral("pulsesrc"), QString::number(card));
}

// Runs the event loop in up to five short rounds, so that work queued by a click handler, and work
// which that work queues in turn, is done before the test looks at the widgets. A round ends early
// when nothing is pending.
void deliverClicks()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Returns the row texts from top to bottom. The name must be the object name of a QListWidget
// inside the dialog, since the result of the lookup is used unchecked.
QStringList rowsOf(QWidget* dialog, const char* list)
{
    QStringList rows;
    auto* widget = dialog->findChild<QListWidget*>(QLatin1String(list));
    for (int row = 0; row < widget->count(); ++row)
        rows << widget->item(row)->text();
    return rows;
}

class DevicePickersTest : public testing::Test {
protected:
    // Runs before each test with a cleared provider, so devices added by an earlier test do not
    // show up in the lists.
    void SetUp() override
    {
        KivTestDeviceProvider::prepare();
        KivTestDeviceProvider::clear();
        KivTestDeviceProvider::add(camera(QStringLiteral("Desk cam"), 1, QStringLiteral("CAM")));
        KivTestDeviceProvider::add(microphone(QStringLiteral("Desk cam mic"), QStringLiteral("CAM"), 1));
        KivTestDeviceProvider::add(camera(QStringLiteral("Door cam"), 2, QStringLiteral("DOOR")));
        KivTestDeviceProvider::add(microphone(QStringLiteral("USB mic"), QStringLiteral("MIC"), 2));
        KivTestDeviceProvider::start();
        // The monitor is a singleton that outlives a test. It is dropped after the provider has
        // its devices and before the page exists, so that the page works with a monitor made for
        // this set of devices.
        KivGstDeviceMonitor::destroyInstance();
        page = std::make_unique<SourcesTestPage>();
    }
    void TearDown() override { page->destroyDeviceMonitor(); }

    // Finds the id the page gave to a device by its display name. The first match wins, and an
    // unknown name gives an empty string.
    QString idOf(const QString& name, bool video)
    {
        for (const QString& id : video ? page->getVideoDeviceIdList() : page->getAudioDeviceIdList()) {
            const QString found = video ? page->getVideoDeviceById(id).name : page->getAudioDeviceById(id).name;
            if (found == name)
                return id;
        }
        return {};
    }
    // Makes a source that occupies a device. Sources made here share the same two numbers, so
    // within a test only the type and the device id tell them apart.
    AVSource sourceOf(int type, const QString& deviceId)
    {
        AVSource source = makeSource(type, 1, 1, deviceId);
        source.deviceId = deviceId;
        return source;
    }

    // Members are destroyed in reverse order, so the page goes before the environment it was built
    // in.
    AppTestEnvironment environment;
    std::unique_ptr<SourcesTestPage> page;
};

TEST_F(DevicePickersTest, TheVideoPickerListsFreeDevicesAndOffersTheirOwnAudio)
{
    const QString desk = idOf(QStringLiteral("Desk cam"), true);
    const QString door = idOf(QStringLiteral("Door cam"), true);
    // A video source hides its device; an audio source with a video device's id does not.
    page->setSources({sourceOf(AVSource::VIDEO_DEVICE, desk), sourceOf(AVSource::AUDIO_DEVICE, door)});
    DialogListAddVideoDevice picker;
    picker.setController(page.get());
    auto* list = picker.findChild<QListWidget*>(QStringLiteral("listWidgetVideoDevice"));
    auto* ok = picker.findChild<QPushButton*>(QStringLiteral("btnOk"));
    auto* audio = picker.findChild<QCheckBox*>(QStringLiteral("btnAddAudioInput"));
    // Desk cam is taken by the video source and drops out. Door cam stays, although an audio
    // source carries its id.
    EXPECT_EQ(rowsOf(&picker, "listWidgetVideoDevice"), QStringList{"Door cam"});
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_TRUE(audio->isEnabled());
    EXPECT_FALSE(audio->isChecked());

    // The signal is emitted by hand, which runs the dialog's slots but does not itself select the
    // row. That is why the later steps that need a selection call setCurrentRow first.
    Q_EMIT list->itemClicked(list->item(0));
    deliverClicks();
    EXPECT_TRUE(ok->isEnabled());
    // Door cam has no microphone with its unique id, so the box that was enabled before the choice
    // is now disabled and stays unticked.
    EXPECT_FALSE(audio->isEnabled());
    EXPECT_FALSE(picker.isAddAudioInput());
    // OK with no selected row chooses nothing and leaves the dialog open.
    list->clearSelection();
    ok->click();
    // Rejected is also the result of a QDialog that has not finished yet, so this shows that OK
    // did not accept.
    EXPECT_EQ(picker.result(), int(QDialog::Rejected));
    EXPECT_FALSE(ok->isEnabled());
    // OK needs a selected row as well as the click: the row is selected first, then the click
    // enables the button again.
    list->setCurrentRow(0);
    Q_EMIT list->itemClicked(list->item(0));
    deliverClicks();
    ok->click();
    EXPECT_EQ(picker.result(), int(QDialog::Accepted));
    EXPECT_EQ(picker.getSelectedVideoDeviceId(), door);
}

TEST_F(DevicePickersTest, AClickOnACardTicksItsAudioAndCancelForgetsTheChoice)
{
    // No sources are set here, so both cameras are free and both are listed.
    DialogListAddVideoDevice picker;
    picker.setController(page.get());
    auto* list = picker.findChild<QListWidget*>(QStringLiteral("listWidgetVideoDevice"));
    ASSERT_EQ(rowsOf(&picker, "listWidgetVideoDevice"), (QStringList{"Desk cam", "Door cam"}));
    Q_EMIT list->itemClicked(list->item(0));
    deliverClicks();
    // Desk cam and Desk cam mic share the unique id CAM, so choosing the camera ticks the audio
    // box without a click on the box itself.
    EXPECT_TRUE(picker.isAddAudioInput());
    EXPECT_EQ(picker.getSelectedVideoDeviceId(), idOf(QStringLiteral("Desk cam"), true));
    picker.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    // The id was filled in just before Cancel, so an empty string here means that Cancel cleared
    // it. A caller can therefore not pick up an abandoned choice.
    EXPECT_TRUE(picker.getSelectedVideoDeviceId().isEmpty());
}

TEST_F(DevicePickersTest, TheAudioPickerAddsAFreeInputAndStaysOpenWhenThePageRefusesIt)
{
    const QString deskMic = idOf(QStringLiteral("Desk cam mic"), false);
    // A video source of the same card does not hide its audio; an audio source does.
    page->setSources({sourceOf(AVSource::AUDIO_DEVICE, deskMic),
                      sourceOf(AVSource::VIDEO_DEVICE, idOf(QStringLiteral("USB mic"), false))});
    DialogListAddAudioInput picker;
    // The subtype given here is expected back in the added source at the end of the test.
    picker.setController(page.get(), AVSource::AUDIO_SUBTYPE_EXTERNAL, false);
    auto* list = picker.findChild<QListWidget*>(QStringLiteral("listWidgetAudioInput"));
    auto* ok = picker.findChild<QPushButton*>(QStringLiteral("btnOk"));
    ASSERT_EQ(rowsOf(&picker, "listWidgetAudioInput"), QStringList{"USB mic"});
    EXPECT_FALSE(ok->isEnabled());
    list->setCurrentRow(0);
    Q_EMIT list->itemClicked(list->item(0));
    deliverClicks();
    ASSERT_TRUE(ok->isEnabled());

    // The page now refuses additions but still records each attempt in adds, which is why the size
    // is 1 after a click that added nothing.
    page->acceptAdds = false;
    ok->click();
    EXPECT_NE(picker.result(), int(QDialog::Accepted));
    // The dialog is never shown in this test, so isVisible would be false for each child.
    // isVisibleTo asks whether the label would be seen if the dialog were.
    EXPECT_TRUE(picker.findChild<QLabel*>(QStringLiteral("labelAddFailure"))->isVisibleTo(&picker));
    ASSERT_EQ(page->adds.size(), 1);

    page->acceptAdds = true;
    // The choice survives the refusal: OK is clicked again without choosing the row anew, and this
    // time the dialog accepts.
    ok->click();
    EXPECT_EQ(picker.result(), int(QDialog::Accepted));
    ASSERT_EQ(page->adds.size(), 2);
    // The first entry is the refused attempt, so the accepted source is the last one.
    const AVSource added = page->adds.last();
    EXPECT_EQ(added.type, int(AVSource::AUDIO_DEVICE));
    EXPECT_EQ(added.title, QStringLiteral("USB mic"));
    EXPECT_EQ(added.deviceId, idOf(QStringLiteral("USB mic"), false));
    EXPECT_EQ(added.audioSubtype, AVSource::AUDIO_SUBTYPE_EXTERNAL);
    EXPECT_FALSE(added.isAutomaticAdd);
}

// The row that only has the focus when the list opens is not chosen: OK waits for a choice, and a
// list with nothing left to add says so.
TEST_F(DevicePickersTest, TheAudioPickerWaitsForAChoiceAndSaysWhenNothingIsLeft)
{
    DialogListAddAudioInput picker;
    picker.setController(page.get(), AVSource::AUDIO_SUBTYPE_EXTERNAL, false);
    auto* list = picker.findChild<QListWidget*>(QStringLiteral("listWidgetAudioInput"));
    auto* ok = picker.findChild<QPushButton*>(QStringLiteral("btnOk"));
    auto* note = picker.findChild<QLabel*>(QStringLiteral("labelAddFailure"));
    ASSERT_GT(list->count(), 0);
    picker.show();
    list->setFocus();
    // Qt delivers a focus event only to an active window, which a test run may not have. Sending
    // FocusIn directly makes the list react as if the user had tabbed into it.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(list, &focus);
    deliverClicks();
    // Focus alone gives the list a current item. OK must therefore depend on a choice and not on
    // currentItem, or Enter could add a device nobody picked.
    EXPECT_NE(list->currentItem(), nullptr);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(note->isVisibleTo(&picker));

    // Turns each offered row into an audio source with that row's id, kept under Qt::UserRole, so
    // that every input of the first picker is in use.
    QList<AVSource> all;
    for (int row = 0; row < list->count(); ++row)
        all << sourceOf(AVSource::AUDIO_DEVICE, list->item(row)->data(Qt::UserRole).toString());
    page->setSources(all);
    DialogListAddAudioInput empty;
    empty.setController(page.get(), AVSource::AUDIO_SUBTYPE_EXTERNAL, false);
    EXPECT_EQ(empty.findChild<QListWidget*>(QStringLiteral("listWidgetAudioInput"))->count(), 0);
    EXPECT_FALSE(empty.findChild<QPushButton*>(QStringLiteral("btnOk"))->isEnabled());
    // The label that reports a refused addition also carries the message for an empty list.
    auto* nothing = empty.findChild<QLabel*>(QStringLiteral("labelAddFailure"));
    EXPECT_TRUE(nothing->isVisibleTo(&empty));
    EXPECT_EQ(nothing->text(), QStringLiteral("There is no audio input to add."));
}

// A sink's monitor is desktop audio, which no audio-device source can be made of: it is not offered.
TEST(AudioPickerPulseTest, OffersOnlyInputsThatCanBeAdded)
{
    // Needs a real server, because the fake provider has no sinks and so no monitors to leave out.
    if (!PulseTestServer::available())
        GTEST_SKIP() << "no PulseAudio server";
    // The private home of the test hides the server's runtime folder: name the server itself.
    const QString info = PulseTestServer::pactl({QStringLiteral("info")});
    // Takes the text after the first "Server String: " and cuts it at the line end. This has to
    // happen before AppTestEnvironment is built, since its private home hides the runtime folder.
    const QString server = info.section(QStringLiteral("Server String: "), 1).section(QLatin1Char('\n'), 0, 0);
    // A server already named by the caller's environment is kept.
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER") && !server.isEmpty())
        qputenv("PULSE_SERVER", server.toUtf8());
    AppTestEnvironment environment;
    KivTestEngine::start();
    // The process id in the name keeps test runs at the same time from sharing a sink. The sink
    // has to exist before the page lists the devices.
    PulseTestServer::NullSink sink(QStringLiteral("kiv_i41_sink_%1").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(sink.isLoaded());
    KivGstDeviceMonitor::destroyInstance();
    SourcesTestPage page;
    QString monitorId;
    for (const QString& id : page.getAudioDeviceIdList()) {
        const KivGstAudioDevice device = page.getAudioDeviceById(id);
        // The path is Base64 of the PulseAudio source name. PulseAudio names a monitor after its
        // sink with .monitor added, so a search for the sink's name finds it.
        if (QString::fromUtf8(QByteArray::fromBase64(device.getPath().toLatin1())).contains(sink.name()))
            monitorId = id;
    }
    DialogListAddAudioInput picker;
    picker.setController(&page, AVSource::AUDIO_SUBTYPE_NONE, false);
    auto* list = picker.findChild<QListWidget*>(QStringLiteral("listWidgetAudioInput"));
    for (int row = 0; row < list->count(); ++row) {
        const QString id = list->item(row)->data(Qt::UserRole).toString();
        // An offered row must have a device index in the page, as a row without one could not be
        // made into a source.
        EXPECT_GE(page.getAudioDevIdxByDevId(id), 0) << list->item(row)->text().toStdString();
        EXPECT_NE(id, monitorId) << "the null sink's monitor is offered";
    }
    // Without this check the loop above would also pass when the monitor never appeared, because
    // no row has an empty monitorId.
    EXPECT_FALSE(monitorId.isEmpty()) << "the null sink's monitor was not found among the audio devices";
    page.destroyDeviceMonitor();
}

// A null sink of a given sample format: its monitor is a capture source that offers just that.
class FormattedNullSink {
public:
    // pactl prints the index of the module it loaded. The trimmed index is kept for unloading, and
    // an empty answer means that the sink was not made.
    FormattedNullSink(const QString& name, const QString& format, int rate, int channels) : mName(name)
    {
        mModule = PulseTestServer::pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                          QStringLiteral("sink_name=") + name, QStringLiteral("format=") + format,
                                          QStringLiteral("rate=%1").arg(rate), QStringLiteral("channels=%1").arg(channels)})
                      .trimmed();
    }
    // Unloads the module when the test leaves its scope, also after a failed ASSERT, so that no
    // sink stays behind on the user's server.
    ~FormattedNullSink()
    {
        if (!mModule.isEmpty())
            PulseTestServer::pactl({QStringLiteral("unload-module"), mModule});
    }
    bool isLoaded() const { return !mModule.isEmpty(); }

private:
    QString mName;
    QString mModule;
};

TEST(AudioFormatPulseTest, RealNullSinksGetTheFormatTheyOffer)
{
    if (!PulseTestServer::available())
        GTEST_SKIP() << "no PulseAudio server";
    const QString info = PulseTestServer::pactl({QStringLiteral("info")});
    const QString server = info.section(QStringLiteral("Server String: "), 1).section(QLatin1Char('\n'), 0, 0);
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER") && !server.isEmpty())
        qputenv("PULSE_SERVER", server.toUtf8());
    AppTestEnvironment environment;
    KivTestEngine::start();
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString s16 = QStringLiteral("kiv_i41_s16_") + pid;
    const QString f32 = QStringLiteral("kiv_i41_f32_") + pid;
    // The two sinks differ in format, rate and channel count, so a fixed default could not satisfy
    // both cases. They are declared before the page and so outlive it.
    FormattedNullSink first(s16, QStringLiteral("s16le"), 48000, 2);
    FormattedNullSink second(f32, QStringLiteral("float32le"), 44100, 1);
    ASSERT_TRUE(first.isLoaded() && second.isLoaded());
    KivGstDeviceMonitor::destroyInstance();
    SourcesTestPage page;
    struct Case {
        QString sink;
        AudioFormatChoice expected;
    };
    // Only rate, format and channels are compared below; the last two values of each choice just
    // complete the struct.
    const QList<Case> cases = {{s16, {48000, AUDIO_FORMAT_S16LE, 2, 1, false}},
                               {f32, {44100, AUDIO_FORMAT_F32LE, 1, 1, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sink.toStdString());
        KivGstAudioDevice monitor;
        for (const QString& id : page.getAudioDeviceIdList()) {
            const KivGstAudioDevice device = page.getAudioDeviceById(id);
            // The device's path is the Base64 of the PulseAudio source's own name.
            if (QString::fromUtf8(QByteArray::fromBase64(device.getPath().toLatin1())).contains(c.sink))
                monitor = device;
        }
        // Stops here when no device matched, since a default-made monitor has an empty id and
        // would tell nothing about the chooser.
        ASSERT_FALSE(monitor.id.isEmpty()) << "the sink's monitor is not among the audio devices";
        // The callback answers 1 whatever it is asked, so the differing results come from what
        // each monitor offers and not from the callback.
        AudioFormatChooser chooser(monitor, [](int, AUDIO_FORMAT, int) { return 1; });
        const AudioFormatChoice chosen = chooser.run({});
        EXPECT_EQ(chosen.sampleRate, c.expected.sampleRate);
        EXPECT_EQ(chosen.format, c.expected.format);
        EXPECT_EQ(chosen.channels, c.expected.channels);
    }
    page.destroyDeviceMonitor();
}

} // namespace
