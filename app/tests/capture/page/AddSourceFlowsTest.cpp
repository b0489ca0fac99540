/*
 * Runs the page's add buttons from click to result, answering the modal dialogs they open. Fake
 * GStreamer devices, one camera and two microphones sharing its unique id, are registered before
 * the page exists. Each test arms a whenModal callback, calls a button handler, and then checks
 * the UI state and the records the page collected in its adds list. The callback has to be armed
 * beforehand because the handler does not return until its dialog closes.
 */
#include "../SourcesTestPage.h"

#include "accounts/store/CdnStreamingManager.h"
#include "capture/devices/dialogs/DialogAddDevice.h"
#include "capture/dialogs/DialogAddText.h"
#include "capture/devices/DialogListAddAudioInput.h"
#include "capture/devices/DialogListAddVideoDevice.h"
#include "capture/dialogs/DialogVoiceMixer.h"
#include "capture/dialogs/SourceDialogs.h"
#include "support/AppTestEnvironment.h"
#include "support/TestAccounts.h"

#include "KivTestDeviceProvider.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A camera whose unique id ties audio halves to it.
GstDevice* camera(const QString& name, int index, const QString& uniqueId)
{
    // The index keeps cameras apart and also shapes the location id: index 1 gives 0x1100000,
    // padded to seven hex digits, with a further leading 0 from the text.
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

GstDevice* microphone(const QString& name, const QString& uniqueId, int card)
{
    // Both placeholders are used twice. Id CAM with card 1 gives the uid ending in CAM:1, so
    // microphones of one camera share device.uniqueid but still differ by card.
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

class AddSourceFlowsTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestDeviceProvider::prepare();
        // The provider keeps its devices outside the fixture, so those of an earlier test are
        // removed before adding new ones.
        KivTestDeviceProvider::clear();
        KivTestDeviceProvider::add(camera(QStringLiteral("Desk cam"), 1, QStringLiteral("CAM")));
        KivTestDeviceProvider::add(microphone(QStringLiteral("Desk cam mic A"), QStringLiteral("CAM"), 1));
        KivTestDeviceProvider::add(microphone(QStringLiteral("Desk cam mic B"), QStringLiteral("CAM"), 2));
        KivTestDeviceProvider::start();
        // Drops the shared monitor so that the next one created starts from the devices registered
        // above. This has to come before the page is built.
        KivGstDeviceMonitor::destroyInstance();
        page = std::make_unique<SourcesTestPage>();
        // The cancel tests expect to come back to exactly this state.
        page->changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_PREVIEW, false);
    }
    // Runs while the page still exists, since the members are destroyed only after TearDown.
    void TearDown() override { page->destroyDeviceMonitor(); }

    AppTestEnvironment environment;
    std::unique_ptr<SourcesTestPage> page;
};

TEST_F(AddSourceFlowsTest, TextButtonOpensTheAddDialogAndCancelAddsNothing)
{
    QString title;
    whenModal<DialogAddText>([&title](DialogAddText* dialog) {
        // Copied out here because the dialog need not exist any more once the handler returns.
        title = dialog->findChild<QLabel*>(QStringLiteral("textDialogTitle"))->text();
        dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    page->onBtnAddTextClicked();

    EXPECT_EQ(title, QStringLiteral("LAB_ADD_TEXT"));
    EXPECT_TRUE(page->adds.isEmpty());
    EXPECT_TRUE(page->edits.isEmpty());
}

TEST_F(AddSourceFlowsTest, ChatRoomButtonWithACustomRtmpAccountOnlyTellsTheUser)
{
    TestAccounts::use({{QStringLiteral("CdnType"), 0}});
    QString text;
    whenModal<QMessageBox>([&text](QMessageBox* box) {
        text = box->text();
        box->accept();
    });
    page->onBtnAddChatRoomClicked();

    // The message is compared word for word, so changing the text in the program means changing it
    // here too.
    EXPECT_EQ(text, QStringLiteral("You can add the chat room source only under Restream CDN is actived."));
    EXPECT_TRUE(page->adds.isEmpty());
}

TEST_F(AddSourceFlowsTest, AudioInputPickerCancelledRestoresThePreviousState)
{
    // Starts as a state that is not expected, so the check for the changing state also fails if
    // the picker never opened.
    KIV_UI_STATE during = KIV_UI_STATE_IDLE;
    whenModal<DialogListAddAudioInput>([this, &during](DialogListAddAudioInput* picker) {
        during = page->getCurrentUiState();
        picker->reject();
    });
    page->onBtnAddAudioInputClicked();

    EXPECT_EQ(during, KIV_UI_STATE_CHANGING);
    EXPECT_EQ(page->getCurrentUiState(), KIV_UI_STATE_PREVIEW);
    EXPECT_TRUE(page->adds.isEmpty());
}

TEST_F(AddSourceFlowsTest, AddDevicePickerCancelledRestoresThePreviousState)
{
    // Rejecting the picker must undo the state change the button made, just as for the audio
    // picker.
    whenModal<DialogListAddVideoDevice>([](DialogListAddVideoDevice* picker) { picker->reject(); });
    page->onBtnAddDeviceClicked();

    EXPECT_EQ(page->getCurrentUiState(), KIV_UI_STATE_PREVIEW);
    EXPECT_TRUE(page->adds.isEmpty());
}

TEST_F(AddSourceFlowsTest, DeviceWithTwoAudioHalvesAddsItsVideoThenBothInputsInOrder)
{
    bool mixerShown = false;
    whenModal<DialogListAddVideoDevice>([&mixerShown](DialogListAddVideoDevice* picker) {
        auto* devices = picker->findChild<QListWidget*>(QStringLiteral("listWidgetVideoDevice"));
        ASSERT_EQ(devices->count(), 1);
        // Selecting a row does not send a click, so the picker's click handler is called directly
        // on the next line.
        devices->setCurrentRow(0);
        picker->onListVideoDeviceClicked(devices->item(0));
        // Without this tick the request covers the camera alone; with it, the camera's audio
        // halves are to be added as well.
        picker->findChild<QCheckBox*>(QStringLiteral("btnAddAudioInput"))->setChecked(true);
        // The dialogs are nested: each callback arms the next one just before the click that opens
        // it, so the picker, the device dialog and the mixer are answered in turn.
        whenModal<DialogAddDevice>([&mixerShown](DialogAddDevice* dialog) {
            whenModal<DialogVoiceMixer>([&mixerShown](DialogVoiceMixer* mixer) {
                mixerShown = true;
                mixer->accept();
            });
            dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        picker->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    page->onBtnAddDeviceClicked();

    // One video record and one for each of the two microphones. The fatal check protects the
    // indexed reads below.
    ASSERT_EQ(page->adds.size(), 3);
    EXPECT_EQ(page->adds.at(0).type, int(AVSource::VIDEO_DEVICE));
    EXPECT_EQ(page->adds.at(0).title, QStringLiteral("Desk cam"));
    EXPECT_FALSE(page->adds.at(0).masterDeviceId.isEmpty());
    for (int i : {1, 2}) {
        EXPECT_EQ(page->adds.at(i).type, int(AVSource::AUDIO_DEVICE));
        // The audio records carry the camera's master id, which is what ties them to it; the check
        // above made sure that id is not empty.
        EXPECT_EQ(page->adds.at(i).masterDeviceId, page->adds.at(0).masterDeviceId);
        EXPECT_FALSE(page->adds.at(i).isAutomaticAdd);
        // The expected subtype comes from the page's own classification, so this checks that the
        // two agree and not which one applies.
        const bool external = page->isExternalAudioDevice(page->adds.at(i).deviceId);
        EXPECT_EQ(page->adds.at(i).audioSubtype,
                  external ? AVSource::AUDIO_SUBTYPE_EXTERNAL : AVSource::AUDIO_SUBTYPE_INTERNAL);
    }
    // The audio inputs follow the order in which SetUp registered the microphones.
    EXPECT_EQ(page->adds.at(1).title, QStringLiteral("Desk cam mic A"));
    EXPECT_EQ(page->adds.at(2).title, QStringLiteral("Desk cam mic B"));
    EXPECT_TRUE(mixerShown);
}

} // namespace
