// The single-mode device's settings the user's way: the real capture page form, the engine's own
// graph on a test maker card, the dialog opened with its button, and snapshots of what the
// preview captures.
#include "capture/CapturePageFixture.h"
#include "capture/devices/dialogs/DialogEditVideoDeviceSetting.h"
#include "capture/SourcesTestPage.h"
#include "support/TestCaptureDevices.h"
#include "KivTestDeviceProvider.h"
#include "KivTestWindow.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QWindow>

namespace {

constexpr int kMakerVendor = 0x0D5B;
// A capture card of the maker whose lists follow its capabilities, not its input.
constexpr int kCardProduct = 0x6D0C;

class DeviceSettingsEndToEnd : public testing::Test {
protected:
    const QString engineLog = KivTestEngine::start();
    AppTestEnvironment env;
    QMainWindow window;
    Ui_mainWindow ui;
    PageUnderTest page;
    MainPageTestAccess state{page};

    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs an X display";
        qputenv("BREVANT_NOVA_TEST_ANSWERS", "faq=accept");
        TestAccounts::use({});
        ASSERT_TRUE(ui.setupUi(&window));
        window.resize(1300, 950);
        placeTestWindow(window);
        window.show();
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return window.windowHandle()->isExposed(); }));
        page.setRootLayout(window.centralWidget());
    }

    // The size of a snapshot of the previewed source, taken through the media controller.
    QSize snapshotSize(const QString& name)
    {
        const QString file = QDir(env.tempFolder()).filePath(name + QStringLiteral(".png"));
        // The single-source graph takes its picture as a whole.
        if (!page.captureVideoSource(-1, IMAGE_FORMAT_PNG, file))
            return {};
        return QImage(file).size();
    }
};

TEST_F(DeviceSettingsEndToEnd, ChoosingASizeRestartsThePreviewAndCancelBringsTheOpeningSizeBack)
{
    KivTestDeviceProvider::prepare();
    KivTestDeviceProvider::clear();
    GstDevice* card = TestCaptureDevices::camera(
        QStringLiteral("Test card"), kMakerVendor, kCardProduct, 1,
        QStringLiteral("video/x-raw, format=YUY2, width=1920, height=1080, framerate=30/1; "
                       "video/x-raw, format=YUY2, width=1280, height=720, framerate=30/1"),
        QStringLiteral("CARD"), QStringLiteral("videotestsrc"));
    KivTestDeviceProvider::add(card);
    const TestCaptureDevices::DeviceReader reader(1, card);
    KivTestDeviceProvider::start();
    page.createDeviceMonitor();
    page.deviceUpdate();
    const QList<QString> devices = page.getVideoDeviceIdList();
    ASSERT_EQ(devices.size(), 1);
    const QString id = devices.first();
    ASSERT_TRUE(page.isKivDevice(id)) << "the test card must count as the maker's";
    state.mode() = PREVIEW_MODE_SINGLE;
    ASSERT_TRUE(page.startSinglePreviewByDeviceId(id, 1920, 1080, 30, 1, VIDEO_FORMAT_YUY2, VIDEO_DECODER_SOFTWARE))
        << KivTestEngine::logText().right(4000).toStdString();
    ASSERT_EQ(snapshotSize(QStringLiteral("before")), QSize(1920, 1080));

    QSize chosen;
    QSize cancelled;
    bool sourceTabShown = false;
    whenModal<DialogEditVideoDeviceSetting>([&](DialogEditVideoDeviceSetting* dialog) {
        auto* tabs = dialog->findChild<QTabWidget*>("tabView");
        sourceTabShown = dialog->isVisible() && tabs->currentWidget()->objectName() == QStringLiteral("tabSource");
        // A look at the dialog for whoever runs the test with a folder for it.
        const QString shots = qEnvironmentVariable("KIV_TEST_SHOT_DIR");
        if (!shots.isEmpty())
            dialog->grab().save(QDir(shots).filePath(QStringLiteral("device-settings.png")));
        auto* sizes = dialog->findChild<QComboBox*>("cbResolution");
        const int small = sizes->findText(QStringLiteral("1280 X 720"));
        if (small < 0) {
            dialog->findChild<QPushButton*>("btnCancel")->click();
            return;
        }
        sizes->setCurrentIndex(small);
        chosen = snapshotSize(QStringLiteral("chosen"));
        dialog->findChild<QPushButton*>("btnCancel")->click();
    });
    window.findChild<QPushButton*>("btnEditVideoSrouce")->click();
    cancelled = snapshotSize(QStringLiteral("cancelled"));

    EXPECT_TRUE(sourceTabShown);
    EXPECT_EQ(chosen, QSize(1280, 720)) << KivTestEngine::logText().right(4000).toStdString();
    EXPECT_EQ(cancelled, QSize(1920, 1080));
    EXPECT_EQ(page.getCurrentUiState(), KIV_UI_STATE_PREVIEW);
    ASSERT_TRUE(page.stopPreview());
}

} // namespace
