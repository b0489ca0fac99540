// The settings page the user's way: the real main window under Xvfb on the real engine, a maker
// card of the test device provider on the fake transport, and what survives a restart.
#include "capture/page/MainPage.h"
#include "models/PlaybackListManager.h"
#include "support/AppTestEnvironment.h"
#include "support/TestAccounts.h"
#include "support/TestCaptureDevices.h"
#include "window/MainWindow.h"

#include "FakeKivoDriver.h"
#include "FakeUvcDevice.h"
#include "KivTestDeviceProvider.h"
#include "KivTestEngine.h"

#include "device/KivGstDeviceMonitor.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kMaker = 0x0D5B;
constexpr int kRd47 = 0x68C2;
constexpr unsigned int kLocation = 0x01600000;
constexpr int kSetCur = 0x01;

QByteArray blockOf(int length, std::initializer_list<std::pair<int, int>> values)
{
    QByteArray out(length, '\0');
    for (const auto& [index, value] : values)
        out[index] = static_cast<char>(value);
    return out;
}

class SettingsEndToEnd : public testing::Test {
protected:
    AppTestEnvironment env;
    const QString engineLog = KivTestEngine::start();
    FakeUvcTransportFactory factory;
    std::shared_ptr<FakeUvcDevice> rd47;
    std::unique_ptr<MainWindow> window;
    QString snapshots;

    void SetUp() override
    {
        env.useReturningUser(QStringLiteral("1920x1080"));
        TestAccounts::use({});
        snapshots = env.root() + "/pictures/";
        PlaybackListManager* list = PlaybackListManager::getInstance();
        list->createPlaybckListFile();
        list->updateCurrentSnapshotPath(snapshots);
        addCard();
        start();
    }

    void TearDown() override
    {
        if (window)
            page().stopPreview();
        window.reset();
        KivTestDeviceProvider::clear();
        KivGstDeviceMonitor::destroyInstance();
        qunsetenv("BREVANT_NOVA_TEST_ANSWERS");
    }

    // One card of the test provider, with the monitor made anew to list it.
    static void listCard(const QString& name, int vendor, int product, unsigned int location)
    {
        KivTestDeviceProvider::prepare();
        KivTestDeviceProvider::clear();
        KivTestDeviceProvider::add(TestCaptureDevices::card(name, vendor, product, location));
        KivTestDeviceProvider::start();
        KivGstDeviceMonitor::destroyInstance();
    }

    // An RD47 with its HDCP on: the settings, volume and state blocks of its extension unit.
    void addCard()
    {
        rd47 = factory.addLocation(kLocation);
        rd47->videoControl = VideoControlBuilder()
                                 .cameraTerminal(1, bytes({0xFF, 0xFF, 0x03}))
                                 .processingUnit(2, bytes({0xFF, 0xFF}))
                                 .extensionUnit(3)
                                 .extensionUnit(4)
                                 .build();
        rd47->hold(3, 11, blockOf(13, {{9, 1}}));
        rd47->hold(3, 13, bytes({0xA0, 10, 11, 2, 0xA4, 12, 0xA6}));
        rd47->hold(3, 10, blockOf(4, {}));
        listCard(QStringLiteral("RD47"), kMaker, kRd47, kLocation);
    }

    void start()
    {
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isStarting(); }, 30000));
        if (page().getPreviewMode() != PREVIEW_MODE_MULTIPLE)
            page().changePreviewMode(PREVIEW_MODE_MULTIPLE);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page().getPreviewMode() == PREVIEW_MODE_MULTIPLE; }, 30000));
    }

    MainPage& page() { return window->getMainPage(); }

    template <typename T = QWidget>
    T* child(const char* name)
    {
        return window->findChild<T*>(QLatin1String(name));
    }

    int writes() const { return rd47->count(kSetCur); }

    // Turns the page dial with its button, as the user does, and waits until it stands still with
    // the named widget of the page shown (a page is built when it first shows).
    void turnDialTo(const char* button, const char* shown)
    {
        auto* dial = child<QPushButton>(button);
        ASSERT_NE(dial, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dial->isEnabled(); }, 20000));
        QTest::mouseClick(dial, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            QWidget* page = child(shown);
            return page && page->isVisible() && dial->isEnabled();
        }, 20000)) << button;
    }

    // The canvas's size as a snapshot of the capture page shows it.
    QSize snapshotSize()
    {
        const int before = QDir(snapshots).entryList({"*.png"}, QDir::Files).size();
        child<QPushButton>("btnSnapshot")->click();
        if (!QTest::qWaitFor([&] { return QDir(snapshots).entryList({"*.png"}, QDir::Files).size() > before; }, 15000))
            return {};
        const QStringList shots = QDir(snapshots).entryList({"*.png"}, QDir::Files, QDir::Time);
        return QImage(snapshots + shots.first()).size();
    }
};

} // namespace

TEST_F(SettingsEndToEnd, ACardsHdcpAndTheCanvasSizeAreSetOnTheSettingsPageAndTheSizeSurvivesARestart)
{
    turnDialTo("btn_setting", "listDevice");
    auto* list = child<QListWidget>("listDevice");
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->count() == 1; }, 10000));
    const int openingWrites = writes();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    auto* off = child<QRadioButton>("rbRD47HdcpDisable");
    ASSERT_TRUE(QTest::qWaitFor([&] { return child<QRadioButton>("rbRD47HdcpEnable")->isChecked(); }, 5000))
        << "the card's HDCP state is shown";
    EXPECT_EQ(writes(), openingWrites) << "showing the card writes nothing";
    QTest::mouseClick(off, Qt::LeftButton);
    EXPECT_EQ(writes(), openingWrites + 1);
    EXPECT_EQ(rd47->current(3, 11).at(9), 0) << "the card holds HDCP off";

    auto* resolution = child<QComboBox>("cbSenseResolution");
    ASSERT_NE(resolution, nullptr);
    const int wanted = resolution->findText("1280x720");
    ASSERT_GE(wanted, 0);
    resolution->setCurrentIndex(wanted);
    turnDialTo("btn_main", "widgetCanvas");
    EXPECT_EQ(QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).value("sense_resolution"),
              QVariant("1280x720"));

    // The next start takes the canvas size the user chose.
    page().stopPreview();
    window.reset();
    start();
    EXPECT_EQ(snapshotSize(), QSize(1280, 720));
    turnDialTo("btn_setting", "listDevice");
    EXPECT_EQ(child<QComboBox>("cbSenseResolution")->currentText(), "1280x720");
}

namespace {

QByteArray word(uint32_t value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof(value));
}

// An RT62 on the maker's driver, whose HDCP choice the user turned off in an earlier run.
class SettingsEndToEndRt62 : public SettingsEndToEnd {
protected:
    FakeKivoTransportFactory driver;
    const KivoCall hdcpOff{24, {}, word(0), 0};

    void SetUp() override
    {
        env.useReturningUser(QStringLiteral("1920x1080"));
        TestAccounts::use({});
        listCard(QStringLiteral("RT62"), 0x2B6E, 0x00A6, kLocation);
        KivGstDeviceMonitor::instance()->scan();
        const QString id = KivGstDeviceMonitor::instance()->getVideoDeviceIdList(KivGstDevice::TYPE_VIDEO_SOURCE).value(0);
        ASSERT_FALSE(id.isEmpty());
        QSettings(env.settingsFile("common_setting"), QSettings::NativeFormat).setValue("Rt62HdcpState_" + id, false);
        start();
    }
};

} // namespace

TEST_F(SettingsEndToEndRt62, TheStoredHdcpChoiceReachesTheCardAtStartBeforeTheSettingsPageIsBuilt)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return driver.driver->calls.contains(hdcpOff); }, 10000))
        << "the card got its stored choice";
    EXPECT_EQ(child("widgetPageSetting"), nullptr) << "the settings page was built for it";

    turnDialTo("btn_setting", "listDevice");
    auto* list = child<QListWidget>("listDevice");
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->count() == 1; }, 10000));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_TRUE(child<QRadioButton>("rbRT62HdcpDisable")->isChecked()) << "the card's panel shows the stored choice";
}
