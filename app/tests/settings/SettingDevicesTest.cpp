/*
 * Drives the device side of the settings page against fake cards and checks what is read, shown,
 * written and stored. A test adds its cards to ListedDevices and starts them, then builds the
 * page, calls deviceUpdate() to fill the list and picks a row with choose(). UVC cards hold values
 * by unit and selector and count the requests sent to them, while the RT62 is reached through a
 * fake driver whose recorded calls are compared whole. A rule that runs through the tests is that
 * loading a panel only shows a state, and a write needs a change by the user or a value that has
 * to be corrected.
 */
#include "SettingPageFixture.h"

#include "FakeKivoDriver.h"
#include "SettingListedDevices.h"

#include "device/KivGstDeviceMonitor.h"
#include "devices/KivDeviceController.h"
#include "foundation/SettingsGroupName.h"
#include "settings/SettingRt62HdcpChoices.h"
#include "support/TestCaptureDevices.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QTest>

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace {

constexpr int kMaker = 0x0D5B;
// The UVC request code for SET_CUR. The codes with the top bit set, such as 0x81 for GET_CUR, are
// reads.
constexpr int kRequestSetCur = 0x01;

// Low byte first, the order in which UVC sends its numbers: 1600 is 0x0640 and becomes 40 06.
QByteArray le16(int value)
{
    return bytes({value & 0xFF, (value >> 8) & 0xFF});
}

// A settings block of the given length, zero but for the bytes named.
QByteArray blockOf(int length, std::initializer_list<std::pair<int, int>> values)
{
    QByteArray out(length, '\0');
    for (const auto& [index, value] : values)
        out[index] = static_cast<char>(value);
    return out;
}

// Gives the first row with exactly this text, or -1 when there is none.
int rowNamed(QListWidget* list, const QString& name)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() == name)
            return row;
    }
    return -1;
}

// Hands the row's index straight to the page's slot, without a mouse click, so the list need not
// be visible. A name that is not listed ends only this helper; the calling test records the
// failure and runs on.
void choose(SettingPageFixture& f, const QString& name)
{
    auto* list = f.find<QListWidget>("listDevice");
    const int row = rowNamed(list, name);
    ASSERT_GE(row, 0) << qPrintable(name);
    f.page->onDevicesListViewSelected(list->model()->index(row, 0));
}

// Counts the writes to every unit and selector of the card together, so zero means that nothing at
// all was set.
int writes(const std::shared_ptr<FakeUvcDevice>& device)
{
    return device->count(kRequestSetCur);
}

} // namespace

TEST(SettingPageDevices, OnlyTheMakersModelsAreListedAndChoosingOneClosesTheLastFirst)
{
    ListedDevices devices;
    // Three of the six must stay out of the list: this one has another vendor id, and the next two
    // carry the maker's id with products that the page does not list. The listed ones keep the
    // order in which they were added.
    devices.add(QStringLiteral("Desk camera"), 0x046D, 0x0825, 0x01100000);
    devices.add(QStringLiteral("SC72"), kMaker, 0x9183, 0x01200000);
    devices.add(QStringLiteral("SC52E"), kMaker, 0x62D4, 0x01300000);
    auto rd48 = devices.add(QStringLiteral("RD48"), kMaker, 0x68C9, 0x01400000);
    auto sc74 = devices.add(QStringLiteral("SC74"), kMaker, 0x6B70, 0x01500000);
    auto rd47 = devices.add(QStringLiteral("RD47"), kMaker, 0x68C2, 0x01600000);
    devices.start();
    SettingPageFixture f;
    // isVisible() is true only when every ancestor is shown too, so the host has to be shown
    // before any panel is checked.
    f.host.show();
    f.page->deviceUpdate();

    auto* list = f.find<QListWidget>("listDevice");
    QStringList listed;
    for (int row = 0; row < list->count(); ++row)
        listed << list->item(row)->text();
    EXPECT_EQ(listed, (QStringList{"RD48", "SC74", "RD47"}));
    EXPECT_EQ(f.page->deviceNames(), listed);
    EXPECT_STREQ(settingDeviceModel(KivGstDevice::PRODUCT_RD48)->icon, settingDeviceModel(KivGstDevice::PRODUCT_RD47)->icon);
    EXPECT_TRUE(f.find<QWidget>("widgetNormal")->isVisible()) << "no device chosen: the general settings";

    choose(f, "SC74");
    SettingDeviceControllers& controllers = f.page->devicePanels().controllerSet();
    EXPECT_TRUE(controllers.sc74.isOpened());
    EXPECT_TRUE(f.find<QWidget>("widgetSC74")->isVisible());
    EXPECT_FALSE(f.find<QWidget>("widgetTypeGenearal")->isVisible());
    // Gives the card a settings block to read before it is chosen, 13 zero bytes on unit 3,
    // selector 11.
    rd47->hold(3, 11, QByteArray(13, '\0'));
    choose(f, "RD47");
    EXPECT_FALSE(controllers.sc74.isOpened()) << "the SC74 is closed before the RD47 opens";
    EXPECT_TRUE(controllers.rd47.isOpened());
    EXPECT_TRUE(f.find<QWidget>("widgetRD47")->isVisible());
    EXPECT_FALSE(f.find<QWidget>("widgetSC74")->isVisible());
    EXPECT_TRUE(f.find<QWidget>("widgetRD47General")->isVisible()) << "a click opens the first tab";
    EXPECT_EQ(f.page->currentRow(), rowNamed(list, "RD47"));

    // Leaving for the capture page closes it; coming back reopens the same device on the same tab.
    QTest::mouseClick(f.find<QPushButton>("btnRD47About"), Qt::LeftButton);
    // Closes the device but keeps the choice and the tab, which is what lets the deviceUpdate()
    // below open the same card on About again.
    f.page->closeCurrentDevice();
    EXPECT_FALSE(controllers.rd47.isOpened());
    f.page->deviceUpdate();
    EXPECT_TRUE(controllers.rd47.isOpened());
    EXPECT_TRUE(f.find<QWidget>("widgetRD47About")->isVisible());
    EXPECT_TRUE(list->item(f.page->currentRow())->isSelected());

    // Any device change falls back to the general settings.
    Q_EMIT KivGstDeviceMonitor::instance()->deviceChanges(DEVICE_EVENT(0), KivGstDevice::TYPE_VIDEO_SOURCE, QString());
    // Row -1 stands for no device chosen.
    EXPECT_EQ(f.page->currentRow(), -1);
    EXPECT_TRUE(f.find<QWidget>("widgetTypeGenearal")->isVisible());
    EXPECT_TRUE(f.find<QWidget>("widgetNormal")->isVisible());
    (void)rd48;
}

TEST(SettingPageDevices, HdcpLoadWritesOnlyAChangeAndNothingAfterAFailedRead)
{
    ListedDevices devices;
    auto rm22 = devices.add(QStringLiteral("RM22"), kMaker, 0x7B2E, 0x01100000);
    devices.start();
    SettingPageFixture f;
    f.host.show();
    f.page->deviceUpdate();
    auto* on = f.find<QRadioButton>("rbRM22HdcpEnable");
    auto* off = f.find<QRadioButton>("rbRM22HdcpDisable");

    // Byte 9 of the block holds the HDCP state: 1 is expected to check the Enable radio.
    rm22->hold(3, 11, blockOf(16, {{9, 1}}));
    choose(f, "RM22");
    EXPECT_TRUE(on->isChecked());
    EXPECT_EQ(writes(rm22), 0) << "the card's state was shown, not written";
    EXPECT_FALSE(f.find<QLabel>("labelRM22HdcpMessage")->text().isEmpty());

    // Choosing the same row again loads the card a second time, now with the radio already set.
    choose(f, "RM22");
    EXPECT_EQ(writes(rm22), 0) << "a load matching the radio writes nothing";

    // From here on reading the block fails with a refused GET_CUR, although the card still holds
    // the earlier value.
    rm22->refuse(0x81, 3, 11);
    rm22->take();
    choose(f, "RM22");
    // Neither radio is checked after the failed read, so the panel does not go on showing the
    // state of the load before it.
    EXPECT_FALSE(on->isChecked());
    EXPECT_FALSE(off->isChecked());
    EXPECT_EQ(writes(rm22), 0) << "a value that was not read is never written";
}

TEST(SettingPageDevices, ThePanelAndInputDetectionNeverTalkToOneCardAtOnce)
{
    ListedDevices devices;
    auto rm22 = devices.add(QStringLiteral("RM22"), kMaker, 0x7B2E, 0x01100000);
    devices.start();
    SettingPageFixture f;
    f.host.show();
    f.page->deviceUpdate();
    rm22->hold(3, 11, blockOf(16, {{9, 1}}));
    // Each request now takes a few milliseconds, which makes two unguarded callers likely to
    // overlap and so to be seen in maxInFlight.
    rm22->delayMs = 3;

    // The facade takes a device path, not a list row, so the path is looked up by the card's name
    // among the monitor's video sources.
    QString path;
    for (const QString& id : KivGstDeviceMonitor::instance()->getVideoDeviceIdList(KivGstDevice::TYPE_VIDEO_SOURCE)) {
        KivGstVideoDevice device;
        KivGstDeviceMonitor::instance()->getVideoDeviceById(KivGstDevice::TYPE_VIDEO_SOURCE, id, device);
        if (device.name == QLatin1String("RM22"))
            path = device.getPath();
    }
    ASSERT_FALSE(path.isEmpty());
    // The capture page's input detection reaches the card through the device facade on its thread.
    KivDeviceController facade(nullptr);
    // Shared by the two threads: the test sets done to end the loop, and the loop counts its polls
    // to prove that it ran at all.
    std::atomic<bool> done{false};
    std::atomic<int> polls{0};
    QThread* detection = QThread::create([&] {
        while (!done.load()) {
            bool locked = false, progressive = false, hdcp = false;
            int width = 0, height = 0, rate = 0, sampleRate = 0, channels = 0;
            KivGstDeviceStates::VRR_TYPE vrr{};
            facade.getInputSignal(path, KivGstDevice::PRODUCT_RM22, locked, width, height, progressive, rate,
                                  sampleRate, channels, hdcp, vrr);
            ++polls;
        }
    });
    detection->start();
    for (int i = 0; i < 6; ++i) {
        choose(f, "RM22");
        // Even rounds click Disable and odd rounds Enable. The card starts with HDCP on, so the
        // first click is a change, and each later one reverses what the round before it left.
        QTest::mouseClick(f.find<QRadioButton>(i % 2 ? "rbRM22HdcpEnable" : "rbRM22HdcpDisable"), Qt::LeftButton);
    }
    // The flag must be set before the wait, or the loop would never end. The thread is then
    // finished before it is deleted, and before the facade, the path and the counters that it uses
    // by reference go out of scope.
    done = true;
    detection->wait();
    delete detection;
    EXPECT_GT(polls.load(), 0);
    EXPECT_GE(writes(rm22), 3);
    // Exactly 1 says that requests were made and that no two of them were ever in progress
    // together.
    EXPECT_EQ(rm22->maxInFlight.load(), 1);
}

TEST(SettingPageDevices, RestoreButtonsWriteTheirDefaults)
{
    ListedDevices devices;
    auto rm22 = devices.add(QStringLiteral("RM22"), kMaker, 0x7B2E, 0x01100000);
    auto rt60b = devices.add(QStringLiteral("RT60B"), kMaker, 0x2F68, 0x01200000);
    auto rd47 = devices.add(QStringLiteral("RD47"), kMaker, 0x68C2, 0x01300000);
    devices.start();
    SettingPageFixture f;
    f.host.show();
    f.page->deviceUpdate();
    SettingDeviceControllers& controllers = f.page->devicePanels().controllerSet();

    rm22->hold(3, 11, blockOf(16, {{9, 1}}));
    choose(f, "RM22");
    // The tab is opened first so that its Restore button is showing when it is clicked.
    QTest::mouseClick(f.find<QPushButton>("btnRM22VideoQuality"), Qt::LeftButton);
    QTest::mouseClick(f.find<QPushButton>("btnRM22VideoQualityRestore"), Qt::LeftButton);
    KivGstRM22DeviceController::QUALITY quality{};
    // Asks the controller instead of the radios, so the check covers what the card now holds.
    ASSERT_TRUE(controllers.rm22.getH264EncodeQuality(quality));
    EXPECT_EQ(int(quality), 1);

    // 0x85 is GET_LEN, by which this card tells the length of its block. 22 bytes are just enough
    // to reach byte 21, the link mode: 1 shows as Scaler, and Restore has to bring it to 0,
    // Relink.
    rt60b->answer(0x85, 3, 11, le16(22));
    rt60b->hold(3, 11, blockOf(22, {{9, 1}, {21, 1}}));
    choose(f, "RT60B");
    QTest::mouseClick(f.find<QPushButton>("btnRT60BVideo"), Qt::LeftButton);
    EXPECT_TRUE(f.find<QRadioButton>("rbRT60BVideoConvertScaler")->isChecked());
    QTest::mouseClick(f.find<QPushButton>("btnRT60BVideoConvertRestore"), Qt::LeftButton);
    EXPECT_TRUE(f.find<QRadioButton>("rbRT60BVideoConvertRelink")->isChecked());
    EXPECT_EQ(rt60b->current(3, 11).at(21), 0) << "link mode 0";

    rd47->hold(3, 11, blockOf(13, {{9, 1}}));
    choose(f, "RD47");
    auto* once = f.find<QCheckBox>("cbRD47HotkeyPressOnceState");
    once->click();
    EXPECT_TRUE(f.find<QComboBox>("cbRD47HotkeyPressOnceAction")->isEnabled());
    f.find<QComboBox>("cbRD47HotkeyPressOnceAction")->setCurrentIndex(2);
    // A second settings object on the page's file; sync() is called on it before each round of
    // reads to pick up what the page has stored.
    QSettings settings(SettingPage::getCommonSettingsFilePath(), QSettings::NativeFormat);
    // The RD47 was added last, and the lookup relies on it being the last video source. Its id is
    // needed because the hotkey settings are kept in a group for each device.
    KivGstVideoDevice rd47Record;
    KivGstDeviceMonitor::instance()->getVideoDeviceById(KivGstDevice::TYPE_VIDEO_SOURCE,
                                                        KivGstDeviceMonitor::instance()->getVideoDeviceIdList(KivGstDevice::TYPE_VIDEO_SOURCE).last(),
                                                        rd47Record);
    const QString group = QStringLiteral("rd4x_hotkey_") + SettingsGroupName::fromDeviceId(rd47Record.id) + QStringLiteral("/");
    settings.sync();
    EXPECT_TRUE(settings.value(group + "Rd4xHotkeyPressOnceState").toBool());
    EXPECT_EQ(settings.value(group + "Rd4xHotkeyPressOnceAction").toInt(), 2);
    QTest::mouseClick(f.find<QPushButton>("btnRD47HotkeyRestore"), Qt::LeftButton);
    settings.sync();
    // Compared as text because a missing key would also read as false through toBool(). The word
    // "false" proves that Restore wrote the key.
    EXPECT_EQ(settings.value(group + "Rd4xHotkeyPressOnceState").toString(), QStringLiteral("false"));
    EXPECT_EQ(settings.value(group + "Rd4xHotkeyPressOnceAction").toInt(), 0);
    // The test never touched the long press, so this value shows that Restore writes the whole set
    // of defaults and not just what was changed.
    EXPECT_EQ(settings.value(group + "Rd4xHotkeyPressLongState").toString(), QStringLiteral("false"));
    EXPECT_FALSE(f.find<QComboBox>("cbRD47HotkeyPressOnceAction")->isEnabled());
}

TEST(SettingPageDevices, Sc52ColourShowsWhatWasReadAndReplacesAnOutOfRangeHue)
{
    ListedDevices devices;
    auto sc52 = devices.add(QStringLiteral("SC52"), kMaker, 0x9E34, 0x01100000);
    // Scripts one colour control of the processing unit in full: minimum, maximum, default, a step
    // of 1, the information byte 0x03 (can be read and written) and the current value. It is
    // called before the page is built, so the whole range is there when the panel loads.
    auto offer = [&sc52](int selector, int minimum, int maximum, int defaultValue, int value) {
        sc52->answer(0x82, 2, selector, le16(minimum));
        sc52->answer(0x83, 2, selector, le16(maximum));
        sc52->answer(0x87, 2, selector, le16(defaultValue));
        sc52->answer(0x84, 2, selector, le16(1));
        sc52->answer(0x86, 2, selector, bytes({0x03}));
        sc52->hold(2, selector, le16(value));
    };
    offer(0x02, 0, 255, 128, 100);   // brightness
    offer(0x03, 0, 100, 50, 60);     // contrast
    offer(0x07, 0, 200, 100, 120);   // saturation
    offer(0x06, 0, 3600, 1800, 4000); // hue above its maximum
    devices.start();
    SettingPageFixture f;
    f.host.show();
    f.page->deviceUpdate();
    choose(f, "SC52");
    EXPECT_EQ(f.find<QSlider>("sliderSC52ColorBrightness")->value(), 100);
    EXPECT_EQ(f.find<QLabel>("labelSC52ColorContrast")->text(), QStringLiteral("60"));
    // The hue held by the card, 4000, lies above the maximum of 3600. The panel replaces it with
    // 1600, neither the nearest limit nor the card's own default of 1800, and also writes it back
    // to the card, as the check on the held value shows.
    EXPECT_EQ(f.find<QSlider>("sliderSC52ColorHue")->value(), 1600);
    EXPECT_EQ(f.find<QLabel>("labelSC52ColorHue")->text(), QStringLiteral("1600"));
    EXPECT_EQ(sc52->current(2, 0x06), le16(1600));

    QTest::mouseClick(f.find<QPushButton>("btnSC52ColorAdjustRestore"), Qt::LeftButton);
    // Brightness goes back to the default that the card reported, 128, while hue goes to the fixed
    // 1600 and not to the reported 1800.
    EXPECT_EQ(sc52->current(2, 0x02), le16(128));
    EXPECT_EQ(sc52->current(2, 0x06), le16(1600)) << "the hue's default is its own";
}

namespace {

// Lays the values end to end, four bytes each in the machine's own byte order, so two values make
// an eight-byte input.
QByteArray words(std::initializer_list<uint32_t> values)
{
    QByteArray out;
    for (uint32_t v : values)
        out.append(reinterpret_cast<const char*>(&v), sizeof(v));
    return out;
}

// The RT62's HDCP calls: selector 24 with a single word, 1 for on and 0 for off. Calls are
// compared by all their fields, so a right selector with a wrong input does not match.
const KivoCall kHdcpOn{24, {}, words({1}), 0};
const KivoCall kHdcpOff{24, {}, words({0}), 0};

// value(0) gives a default entry when no RT62 is connected, so the id is then empty instead of the
// read being out of range.
QString rt62Id()
{
    return SettingRt62HdcpChoices::connectedCards(KivGstDeviceMonitor::instance()).value(0).id;
}

} // namespace

// The cards get their stored choices whether or not the settings page was ever built.
TEST(SettingPageDevices, Rt62GetsItsStoredHdcpChoiceAtStartAndOnEveryChangeWithoutThePage)
{
    // There is no page fixture here, so the test sets up the private home and the engine itself,
    // before anything reads settings or devices.
    AppTestEnvironment env;
    KivTestEngine::start();
    FakeKivoTransportFactory driver;
    ListedDevices devices;
    devices.add(QStringLiteral("RT62"), 0x2B6E, 0x00A6, 0x01100000);
    devices.add(QStringLiteral("SC52"), kMaker, 0x9E34, 0x01200000);
    devices.start();
    // As the engine's start does.
    KivGstDeviceMonitor::instance()->scan();
    const QString id = rt62Id();
    ASSERT_FALSE(id.isEmpty());
    QSettings settings(SettingPage::getCommonSettingsFilePath(), QSettings::NativeFormat);

    // Building the object does nothing to the card; the stored choice is applied by start().
    SettingRt62HdcpChoices choices;
    EXPECT_TRUE(driver.driver->calls.isEmpty()) << "nothing is written before the start";
    choices.start();
    EXPECT_EQ(driver.driver->calls.count(kHdcpOn), 1) << "no stored choice: HDCP on";
    EXPECT_FALSE(settings.contains(QStringLiteral("Rt62HdcpState_") + id)) << "applying the choice stores nothing";
    choices.start();
    EXPECT_EQ(driver.driver->calls.count(kHdcpOn), 1) << "started once";

    SettingRt62HdcpChoices::storeChoice(id, false);
    // Cleared so that the comparison below covers the device change alone.
    driver.driver->calls.clear();
    Q_EMIT KivGstDeviceMonitor::instance()->deviceChanges(DEVICE_EVENT(0), KivGstDevice::TYPE_VIDEO_SOURCE, QString());
    // The list must hold this one call and no more. Had the second start() hooked up another
    // handler, a second call would appear here.
    EXPECT_EQ(driver.driver->calls, (QList<KivoCall>{kHdcpOff}));
    EXPECT_FALSE(SettingRt62HdcpChoices::storedChoice(id));
}

TEST(SettingPageDevices, Rt62PanelShowsTheStoredHdcpChoiceAndStoresTheUsersOwn)
{
    FakeKivoTransportFactory driver;
    ListedDevices devices;
    devices.add(QStringLiteral("RT62"), 0x2B6E, 0x00A6, 0x01100000);
    devices.start();
    // The driver's version text stands at the start of block 21 and the firmware's at byte 256.
    // The block is in place before the page is built.
    QByteArray versions(512, '\0');
    versions.replace(0, 6, "1.2.3\0");
    versions.replace(256, 8, "01020304");
    driver.driver->blocks.insert(21, versions);

    SettingPageFixture f;
    EXPECT_TRUE(f.find<QRadioButton>("rbRT62HdcpEnable")->isChecked()) << "no stored choice: HDCP on";
    const QString id = rt62Id();
    QSettings settings(SettingPage::getCommonSettingsFilePath(), QSettings::NativeFormat);
    EXPECT_FALSE(settings.contains(QStringLiteral("Rt62HdcpState_") + id)) << "showing the stored choice stores nothing";
    // This test makes no SettingRt62HdcpChoices object of its own, so the call list shows what the
    // page does by itself.
    EXPECT_FALSE(driver.driver->calls.contains(kHdcpOn)) << "showing the stored choice writes nothing";

    // The choice changes behind the page's back; the device change that follows is what makes the
    // panel read it again.
    SettingRt62HdcpChoices::storeChoice(id, false);
    driver.driver->calls.clear();
    Q_EMIT KivGstDeviceMonitor::instance()->deviceChanges(DEVICE_EVENT(0), KivGstDevice::TYPE_VIDEO_SOURCE, QString());
    EXPECT_TRUE(f.find<QRadioButton>("rbRT62HdcpDisable")->isChecked());
    EXPECT_FALSE(driver.driver->calls.contains(kHdcpOff));

    // The user's choice on the card's own panel is written to the card and stored under its key.
    f.page->deviceUpdate();
    choose(f, "RT62");
    // Choosing the card may itself call the driver, so the list is emptied to leave only what the
    // click sends.
    driver.driver->calls.clear();
    f.find<QRadioButton>("rbRT62HdcpEnable")->click();
    EXPECT_EQ(driver.driver->calls, (QList<KivoCall>{kHdcpOn}));
    EXPECT_TRUE(SettingRt62HdcpChoices::storedChoice(id));

    QTest::mouseClick(f.find<QPushButton>("btnRT62About"), Qt::LeftButton);
    // The eight digits are split after the fourth and then in pairs: 01020304 shows as 0102.03.04.
    EXPECT_EQ(f.find<QLabel>("labelRT62FwVerion")->text(), QStringLiteral("0102.03.04"));
    EXPECT_EQ(f.find<QLabel>("labelRT62DriverVerion")->text(), QStringLiteral("1.2.3"));
}

TEST(SettingPageDevices, InformationPopUpsCloseWhenAnotherWindowIsActivated)
{
    ListedDevices devices;
    auto rm22 = devices.add(QStringLiteral("RM22"), kMaker, 0x7B2E, 0x01100000);
    rm22->hold(3, 11, blockOf(16, {{9, 1}}));
    devices.start();
    SettingPageFixture f;
    f.host.show();
    f.page->deviceUpdate();
    choose(f, "RM22");

    // The RM22's two information buttons open the dialog classes named for the RD47.
    const struct {
        const char* button;
        const char* dialog;
    } cases[] = {{"btnRM22HdcpInfo", "DialogRD47HdcpInfo"}, {"btnRM22RecordInfo", "DialogRD47RecordInfo"}};
    for (const auto& c : cases) {
        // The record button sits on the Video Quality tab, which has to be open before the button
        // is clicked.
        if (qstrcmp(c.button, "btnRM22RecordInfo") == 0)
            QTest::mouseClick(f.find<QPushButton>("btnRM22VideoQuality"), Qt::LeftButton);
        QString shown;
        bool closedItself = false;
        ModalAnswers answers({[&shown, &closedItself](QDialog* dialog) {
            shown = QString::fromLatin1(dialog->metaObject()->className());
            // A click elsewhere takes the activation from the pop-up, which closes itself.
            QEvent deactivate(QEvent::WindowDeactivate);
            // sendEvent() delivers before it returns, so the next line already sees whether the
            // dialog closed. It also leaves the event with the caller, which is why one on the
            // stack will do.
            QApplication::sendEvent(dialog, &deactivate);
            closedItself = !dialog->isVisible();
        }});
        QTest::mouseClick(f.find<QPushButton>(c.button), Qt::LeftButton);
        EXPECT_EQ(shown, QString::fromLatin1(c.dialog));
        EXPECT_EQ(answers.answered, 1);
        EXPECT_TRUE(closedItself) << c.dialog;
    }
}

TEST(SettingPageDevices, Rt62LightTabWritesOnlyTheUsersChanges)
{
    FakeKivoTransportFactory driver;
    ListedDevices devices;
    devices.add(QStringLiteral("RT62"), 0x2B6E, 0x00A6, 0x01100000);
    devices.start();
    SettingPageFixture f;
    f.host.show();
    f.page->deviceUpdate();
    choose(f, "RT62");
    // The light's state is kept in a start-up file beside the calls to the driver, so the test
    // watches both.
    const QString startUpFile = KivGstRT62DeviceController::startUpLedPath();
    auto fileText = [&startUpFile] { return QString::fromLatin1(AppTestEnvironment::readFile(startUpFile)).trimmed(); };

    driver.driver->calls.clear();
    QTest::mouseClick(f.find<QPushButton>("btnRT62Light"), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(startUpFile)) << "opening the tab writes nothing";
    EXPECT_TRUE(driver.driver->calls.isEmpty());

    // Turning the light on makes calls of its own; they are cleared so that only the change of
    // effect is compared.
    f.find<QRadioButton>("rbLightOpen")->click();
    driver.driver->calls.clear();
    f.find<QComboBox>("cbMode")->setCurrentIndex(4);
    // The driver call may come some time after the combo box changes, so it is waited for, up to
    // three seconds.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return !driver.driver->calls.isEmpty(); }, 3000));
    EXPECT_EQ(fileText(), QStringLiteral("244,0,0,125,4"));
    // Colour and speed first, then the effect's code.
    QStringList sent;
    for (const KivoCall& call : driver.driver->calls)
        sent << QStringLiteral("%1:%2").arg(call.selector).arg(QString::fromLatin1(call.input.toHex()));
    // The same five numbers as in the file, split over two calls. For 244,0,0,125,4 the last four
    // go as single bytes to selector 30, and the leading 244 then goes to selector 26, twice, as
    // two words.
    EXPECT_EQ(driver.driver->calls, (QList<KivoCall>{{30, {}, bytes({0, 0, 125, 4}), 0}, {26, {}, words({244, 244}), 0}}))
        << qPrintable(sent.join(' '));

    driver.driver->calls.clear();
    f.find<QRadioButton>("rbLightClose")->click();
    EXPECT_EQ(fileText(), QStringLiteral("0,0,0,0,9"));
    ASSERT_FALSE(driver.driver->calls.isEmpty());
    // Only the last call is fixed, so others may come before it, but the light has to end with
    // code 0.
    EXPECT_EQ(driver.driver->calls.last(), (KivoCall{26, {}, words({0, 0}), 0})) << "code 0: the light off";
}
