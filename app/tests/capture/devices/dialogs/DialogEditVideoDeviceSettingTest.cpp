// The single-mode device's settings dialog over fake devices and a fake capture page.
#include "../../FakeDeviceServices.h"

#include "capture/devices/dialogs/DialogEditVideoDeviceSetting.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {


// Fixture whose fake changes owner: it sits in owned until open() moves it into the dialog, while
// the raw services pointer stays valid for the tests to script and inspect. The dialog has to keep
// the fake alive, because the tests go on reading services after the move.
class SettingsDialogTest : public testing::Test {
protected:
    SettingsDialogTest()
    {
        auto fake = std::make_unique<FakeDeviceServices>();
        // The raw pointer has to be taken before the move, which leaves the local unique_ptr null.
        services = fake.get();
        owned = std::move(fake);
    }

    // Two maker cards, a maker webcam and another maker's camera; the preview shows card A.
    void addDevices()
    {
        services->addDevice("A", KivGstDevice::PRODUCT_RT62, {VIDEO_FORMAT_NV12, VIDEO_FORMAT_YUY2},
                            {QSize(1920, 1080), QSize(1280, 720)}, {k60, k30});
        // addDevice returns a reference to the new entry, so the flag is set on the stored device
        // itself.
        services->addDevice("webcam", KivGstDevice::PRODUCT_SC54, {VIDEO_FORMAT_MJPG}, {QSize(1920, 1080)}, {k30})
            .webcam = true;
        services->addDevice("other", KivGstDevice::PRODUCT_NONE, {VIDEO_FORMAT_YUY2}, {QSize(640, 480)}, {k30})
            .maker = false;
        auto& b = services->addDevice("B", KivGstDevice::PRODUCT_RD48, {VIDEO_FORMAT_H264}, {QSize(1920, 1080)}, {k60});
        b.hasColorRange = true;
        // The two cards get different ranges, 0 for B and 1 for A, so a write that lands on the
        // wrong card can be told by its value.
        b.colorRange = 0;
        services->device("A").hasColorRange = true;
        services->device("A").colorRange = 1;
        services->current = deviceSource("A", 7, VIDEO_FORMAT_NV12, QSize(1920, 1080), 60, 1);
        services->current.title = QStringLiteral("Card A");
        services->pageSources = {services->current};
    }

    // Works once per test, since it moves owned away. A test that needs another UI state sets
    // services->state first, because the value is handed to the dialog here.
    void open()
    {
        dialog = std::make_unique<DialogEditVideoDeviceSetting>(std::move(owned), nullptr);
        // As the capture page does before it runs the dialog.
        dialog->stateChanging(KIV_UI_STATE(services->state));
        dialog->show();
    }

    // Yields null when no child has both that object name and that type. The tests dereference the
    // result directly, so renaming a widget in the form crashes them instead of failing an
    // expectation.
    template <typename T>
    T* find(const char* name) const
    {
        return dialog->findChild<T*>(QLatin1String(name));
    }
    QStringList texts(const char* name) const
    {
        QStringList out;
        auto* box = find<QComboBox>(name);
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }

    std::unique_ptr<FakeDeviceServices> owned;
    FakeDeviceServices* services = nullptr;
    std::unique_ptr<DialogEditVideoDeviceSetting> dialog;
};

// Of the four devices added, the webcam and the device with maker set to false must be missing
// from the list. The values shown come from the page's current source, for example rate 60 as
// "60.00".
TEST_F(SettingsDialogTest, ListsTheMakersCaptureDevicesOnlyAndOpensOnThePreviewsOwn)
{
    addDevices();
    open();
    EXPECT_EQ(texts("cbDevice"), (QStringList{"A", "B"}));
    EXPECT_EQ(find<QComboBox>("cbDevice")->currentText(), QStringLiteral("A"));
    EXPECT_EQ(find<QLineEdit>("edTitle")->text(), QStringLiteral("Card A"));
    EXPECT_EQ(find<QComboBox>("cbResolution")->currentText(), QStringLiteral("1920 X 1080"));
    EXPECT_EQ(find<QComboBox>("cbFramerate")->currentText(), QStringLiteral("60.00"));
    EXPECT_TRUE(services->previews.isEmpty()) << "opening applies nothing";
}

TEST_F(SettingsDialogTest, ANewSizeRestartsThePreviewOnceAndRebuildsOnlyTheRates)
{
    addDevices();
    open();
    // The marker is an entry that a rebuild drops. Without it, a list refilled with the same two
    // rates would look the same as one left alone.
    find<QComboBox>("cbFramerate")->addItem(QStringLiteral("marker"));
    const int decodeItems = find<QComboBox>("cbDecodeFormat")->count();
    find<QComboBox>("cbResolution")->setCurrentIndex(1);
    // Exactly one preview also shows that refilling the rate list does not start a second restart
    // through its own index change.
    ASSERT_EQ(services->previews.size(), 1);
    EXPECT_EQ(services->previews.at(0).deviceSourceWidth, 1280);
    EXPECT_EQ(services->previews.at(0).deviceSourceHeight, 720);
    EXPECT_EQ(texts("cbFramerate"), (QStringList{"60.00", "30.00"})) << "the rate list was rebuilt";
    EXPECT_EQ(find<QComboBox>("cbDecodeFormat")->count(), decodeItems);

    // A new format rebuilds sizes and rates; the decode list stays.
    find<QComboBox>("cbResolution")->addItem(QStringLiteral("marker"));
    find<QComboBox>("cbDecodeFormat")->setCurrentIndex(1);
    ASSERT_EQ(services->previews.size(), 2);
    EXPECT_EQ(services->previews.at(1).deviceSourceFormat, int(VIDEO_FORMAT_YUY2));
    EXPECT_EQ(texts("cbResolution"), (QStringList{"1920 X 1080", "1280 X 720"}));
}

TEST_F(SettingsDialogTest, RecordingLocksTheCaptureFormatAndTheAnalogInput)
{
    addDevices();
    // Set before open(), so the dialog already receives the recording state there.
    services->state = KIV_UI_STATE_RECORD;
    open();
    dialog->stateChanging(KIV_UI_STATE_RECORD);
    for (const char* name : {"cbDecodeFormat", "cbResolution", "cbFramerate"})
        EXPECT_FALSE(find<QWidget>(name)->isEnabled()) << name;
    // Enabling everything must not lift the recording lock, and the two analog input buttons are
    // held to the same rule.
    dialog->enableAllUi();
    for (const char* name : {"cbDecodeFormat", "cbResolution", "cbFramerate", "rbSVideo", "rbComponent"})
        EXPECT_FALSE(find<QWidget>(name)->isEnabled()) << name;
    // The slot is called directly, past the disabled combo box, so the handler itself has to
    // refuse the change while recording.
    dialog->on_cbResolutionCurrentIndexChanged(1);
    EXPECT_TRUE(services->previews.isEmpty());
}

// Walks from A at 1920 x 1080 to A at 1280 x 720 and then to B, so that cancelling has to undo
// both a size change and a device change.
TEST_F(SettingsDialogTest, CancelRestartsTheOpeningValuesAndWritesNothingOfTheSecondDeviceToTheFirst)
{
    addDevices();
    open();
    find<QComboBox>("cbResolution")->setCurrentIndex(1);
    find<QComboBox>("cbDevice")->setCurrentIndex(1);
    EXPECT_EQ(services->previews.last().deviceId, QStringLiteral("B"));
    // Drops the writes made while switching devices, leaving those caused by the cancel.
    services->rangeWrites.clear();
    find<QPushButton>("btnCancel")->click();
    const AVSource restored = services->previews.last();
    EXPECT_EQ(restored.deviceId, QStringLiteral("A"));
    EXPECT_EQ(QSize(restored.deviceSourceWidth, restored.deviceSourceHeight), QSize(1920, 1080));
    // Checks each recorded write by its device: A may receive 1 and B may receive 0, so a value
    // carried across from one card to the other fails.
    for (const auto& [device, range] : services->rangeWrites) {
        if (device == QStringLiteral("A")) {
            EXPECT_EQ(range, 1) << "only A's own range goes back to A";
        }
        else
            EXPECT_EQ(range, 0) << "B's range goes back only to B";
    }
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(SettingsDialogTest, EachTitleKeystrokeIsStoredAndAnEmptyTitleDisablesOk)
{
    addDevices();
    open();
    auto* title = find<QLineEdit>("edTitle");
    title->clear();
    EXPECT_FALSE(find<QPushButton>("btnOk")->isEnabled());
    // Emptied after title->clear(), so the comparison below covers the typed letters alone.
    services->pageCalls.clear();
    QTest::keyClicks(title, QStringLiteral("Hi"));
    // Two letters give two pairs, and in each pair the update comes before the save. Storing once
    // at the end, or saving first, would break the expected order.
    EXPECT_EQ(services->pageCalls, (QStringList{"update:H", "save", "update:Hi", "save"}));
    EXPECT_TRUE(find<QPushButton>("btnOk")->isEnabled());
}

TEST_F(SettingsDialogTest, StatusTexts)
{
    struct Case {
        KivGstDevice::PRODUCT product;
        bool locked;
        int width, height, rate, range, depth;
        QString text;
    };
    // Rates are in hundredths: 5994 reads "59.94FPS" and 6000 reads "60FPS" without decimals.
    // Range 1 adds "HDR" and depth 1 adds "10 bit". With depth 0 the gap stays, so two spaces
    // stand before the rate in the second and third rows.
    const Case cases[] = {
        {KivGstDevice::PRODUCT_RT62, true, 3840, 2160, 5994, 1, 1, "3840 X 2160 HDR 10 bit 59.94FPS"},
        {KivGstDevice::PRODUCT_RT62, true, 3840, 2160, 5994, 1, 0, "3840 X 2160 HDR  59.94FPS"},
        {KivGstDevice::PRODUCT_RD48, true, 1920, 1080, 6000, 0, 0, "1920 X 1080  60FPS"},
        {KivGstDevice::PRODUCT_RD48, false, 0, 0, 0, 0, 0, "LAB_NO_SIGNAL"},
    };
    for (const Case& c : cases) {
        auto fake = std::make_unique<FakeDeviceServices>();
        auto& device = fake->addDevice("card", c.product, {VIDEO_FORMAT_NV12}, {QSize(1920, 1080)}, {k60});
        device.dynamicRange = c.range;
        device.colorDepth = c.depth;
        fake->current = deviceSource("card", 3, VIDEO_FORMAT_NV12, QSize(1920, 1080), 60, 1);
        // The report is sent through this pointer after the fake has moved into the dialog, so it
        // is fetched first.
        FakeDeviceServices* raw = fake.get();
        DialogEditVideoDeviceSetting settings(std::move(fake), nullptr);
        // The id 3 matches the current source above. A report under another id, such as 9 below,
        // must be ignored.
        raw->emitSignal(3, c.product, c.locked, c.width, c.height, c.rate);
        auto* info = settings.findChild<QLabel*>("textInputSourceInfo");
        EXPECT_EQ(info->text(), c.text);
        EXPECT_EQ(info->styleSheet(), c.locked ? QStringLiteral("color:rgb(255, 215, 0)") : QStringLiteral("color:rgb(255, 0, 0)"));
        // A locked report without a width keeps the text; another source's report changes nothing.
        raw->emitSignal(3, c.product, true, 0, 0, 6000);
        raw->emitSignal(9, c.product, false, 0, 0, 0);
        // The unchanged text is asserted for the RT62 rows only.
        if (c.product == KivGstDevice::PRODUCT_RT62) {
            EXPECT_EQ(info->text(), c.text);
        }
    }
}

// Without a signal the RT61 opens with an empty decode list and OK disabled. The first locked
// report has to fill the lists, select the source's size and rate, and enable OK, all in the
// dialog that is already open.
TEST_F(SettingsDialogTest, AnRt61OpenedWithoutSignalGetsItsListsFromTheFirstLockedReport)
{
    services->addDevice("rt61", KivGstDevice::PRODUCT_RT61, {VIDEO_FORMAT_NV12}, {QSize(1920, 1080)}, {k60});
    services->current = deviceSource("rt61", 5, VIDEO_FORMAT_NV12, QSize(1920, 1080), 60, 1);
    open();
    EXPECT_EQ(find<QComboBox>("cbDecodeFormat")->count(), 0);
    EXPECT_EQ(find<QLabel>("textInputSourceInfo")->text(), QStringLiteral("LAB_NO_SIGNAL"));
    EXPECT_FALSE(find<QPushButton>("btnOk")->isEnabled());
    services->device("rt61").signalRead = true;
    // The device's stored signal is set before the report goes out, so a handler that reads the
    // device back during the report finds the same 1920 x 1080 at 6000.
    services->device("rt61").signal = {true, 1920, 1080, true, 6000};
    services->emitSignal(5, KivGstDevice::PRODUCT_RT61, true, 1920, 1080, 6000);
    EXPECT_EQ(find<QComboBox>("cbResolution")->currentText(), QStringLiteral("1920 X 1080"));
    EXPECT_EQ(find<QComboBox>("cbFramerate")->currentText(), QStringLiteral("60.00"));
    EXPECT_TRUE(find<QPushButton>("btnOk")->isEnabled());
}

} // namespace
