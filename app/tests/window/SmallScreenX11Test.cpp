// A small screen the user's way: a private X server of 1280x720 or 1200x750 with openbox, the
// pointer given by xdotool. Every dialog and post-editing window opens within the screen's
// available area, its answer buttons in sight.
#include "accounts/dialogs/DialogCdn.h"
#include "accounts/dialogs/DialogCdnCustomEdit.h"
#include "accounts/dialogs/DialogCdnFacebookEdit.h"
#include "accounts/dialogs/DialogCdnFacebookRTMP.h"
#include "accounts/dialogs/DialogCdnLogout.h"
#include "accounts/dialogs/DialogCdnMessageBox.h"
#include "accounts/dialogs/DialogCdnMixerEdit.h"
#include "accounts/dialogs/DialogCdnNiconicoEdit.h"
#include "accounts/dialogs/DialogCdnTwitchEdit.h"
#include "accounts/signin/DialogCdnLogin.h"
#include "capture/devices/DialogListAddAudioInput.h"
#include "capture/devices/DialogListAddVideoDevice.h"
#include "capture/devices/dialogs/DialogAddDevice.h"
#include "capture/devices/dialogs/DialogEditVideoDeviceSetting.h"
#include "capture/dialogs/DialogAddCapture.h"
#include "capture/dialogs/DialogAddImage.h"
#include "capture/dialogs/DialogAddText.h"
#include "capture/dialogs/DialogAddVideo.h"
#include "capture/dialogs/DialogEditCapture.h"
#include "capture/dialogs/DialogVoiceMixer.h"
#include "capture/page/MainPage.h"
#include "capture/parts/scene/DialogSourceBorder.h"
#include "chatroom/DialogAddChatRoom.h"
#include "chatroom/DialogEditChatRoomSetting.h"
#include "chatroom/DialogVideoEffects.h"
#include "library/DialogFileRemove.h"
#include "library/DialogFileRenameAndCategory.h"
#include "postediting/DelegatePostEditing.h"
#include "postediting/PostEditingLauncher.h"
#include "settings/DialogAddVideoCategory.h"
#include "settings/DialogEditRecordQuality.h"
#include "settings/DialogEditStreamingQuality.h"
#include "settings/DialogProfileDelete.h"
#include "settings/DialogRD47VideoSetting.h"
#include "settings/DialogRd47AudioControl.h"
#include "telemetry/DialogDeviceUpgradeDetect.h"
#include "telemetry/DialogSuggestFeedback.h"
#include "ui/DialogEndUserLicenseAgreement.h"
#include "ui/KivMessageDialog.h"
#include "ui/ScreenFit.h"
#include "window/MainWindow.h"

#include "KivTestEngine.h"
#include "postediting/PostEditingTestSupport.h"
#include "support/AppTestEnvironment.h"
#include "support/KeepScreenshot.h"
#include "support/PictureGrey.h"
#include "support/WindowPlace.h"
#include "support/XdoTool.h"

#include <QCheckBox>
#include <QScrollArea>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

using WindowPlace::described;

namespace {

constexpr int kWaitMs = 20000;

// The screen the test's X server was started with, "1280x720x24".
QSize theTestScreen()
{
    const QStringList sides = QStringLiteral(KIV_TEST_SCREEN).split(QLatin1Char('x'));
    return QSize(sides.value(0).toInt(), sides.value(1).toInt());
}

std::string screenName()
{
    const QSize size = theTestScreen();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString();
}

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The window's frame lies within the screen's available area, as Qt and the X server see it.
void expectWithinTheScreen(QWidget* window, const char* what)
{
    ASSERT_TRUE(WindowPlace::settled(window)) << what;
    const QRect area = screenArea();
    EXPECT_TRUE(area.contains(window->frameGeometry()))
        << what << ": frame " << described(window->frameGeometry()) << " on " << described(area);
    const QRect client = WindowPlace::placeOf(window->winId());
    EXPECT_TRUE(area.contains(client)) << what << ": the X server has it at " << described(client);
    keepScreenshot(window->screen()->grabWindow(0).toImage(),
                   QStringLiteral("small-screen-%1-%2").arg(QString::fromStdString(screenName()), what));
}

// Clicks the widget by the X server's pointer at a point of its own (its middle by default).
bool clickByPointer(QWidget* widget, QPoint at = QPoint(-1, -1))
{
    const QPoint point = at.x() < 0 ? widget->rect().center() : at;
    const bool sent = XdoTool::clickAt(widget->mapToGlobal(point));
    QTest::qWait(200);
    return sent;
}

} // namespace

TEST(SmallScreenX11Test, TheScreenIsTheSmallOne)
{
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry().size(), theTestScreen());
}

// The licence is given with the pointer: its boxes and OK are on the screen.
TEST(SmallScreenX11Test, TheLicenceOpensWithinTheScreenAndOkTakesAClick)
{
    AppTestEnvironment env;
    DialogEndUserLicenseAgreement licence;
    licence.open();
    ASSERT_NO_FATAL_FAILURE(expectWithinTheScreen(&licence, "licence"));
    auto* accept = licence.findChild<QCheckBox*>("checkBoxAcceptEndUserLicenseAgressment");
    auto* ok = licence.findChild<QPushButton*>("btnOk");
    for (QWidget* widget : std::initializer_list<QWidget*>{accept, ok, licence.findChild<QPushButton*>("btnCancel")})
        EXPECT_TRUE(screenArea().contains(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size())))
            << widget->objectName().toStdString();
    // A check box takes the click on its box.
    ASSERT_TRUE(clickByPointer(accept, QPoint(8, accept->height() / 2)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ok->isEnabled(); }, kWaitMs));
    ASSERT_TRUE(clickByPointer(ok));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !licence.isVisible(); }, kWaitMs));
    EXPECT_EQ(licence.result(), QDialog::Accepted);
}

// The media center and the clip editor: their window with its title bar on the screen, the
// page scrolled where it does not fit.
TEST(SmallScreenX11Test, TheMediaCenterAndTheEditorOpenWithinTheScreen)
{
    AppTestEnvironment env;
    KivTestEngine::start();
    const QString film = env.root() + "/films/film.mp4";
    ASSERT_TRUE(PostEditingTest::makeSecondsFilm(film, 2));
    struct Release {
        ~Release() { PostEditingLauncher::release(); }
    } release;

    DelegatePostEditing* center = PostEditingLauncher::open(nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(center->window(), kWaitMs));
    ASSERT_NO_FATAL_FAILURE(expectWithinTheScreen(center->window(), "media-center"));
    PostEditingLauncher::release();

    DelegatePostEditing* editor = PostEditingLauncher::open(nullptr, film);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor->window(), kWaitMs));
    ASSERT_EQ(editor->window()->currentIndex(), 1);
    ASSERT_NO_FATAL_FAILURE(expectWithinTheScreen(editor->window(), "editor"));
}

// A frame that sticks out of the area moves in; one larger than the area keeps its top-left corner in it.
TEST(SmallScreenX11Test, AFrameIsPlacedWithinTheArea)
{
    const QRect area(0, 0, 1280, 720);
    const struct {
        QRect frame;
        QPoint placed;
    } cases[] = {
        {{100, 100, 400, 300}, {100, 100}},  // within: stays
        {{1000, 600, 400, 300}, {880, 420}}, // beyond the right and the bottom: moves in
        {{-50, -20, 400, 300}, {0, 0}},      // above and left of the area
        {{200, -30, 775, 764}, {200, 0}},    // taller than the area: its top in the area
        {{-10, 10, 1400, 300}, {0, 10}},     // wider than the area: its left edge in the area
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScreenFit::placedWithin(c.frame, area), c.placed) << described(c.frame);
}

namespace {

// Whether the widget shows whole on the screen: within the area, and nothing of its window cuts it off.
bool wholeOnTheScreen(QWidget* widget)
{
    return widget->isVisible() && screenArea().contains(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()))
        && widget->visibleRegion() == QRegion(widget->rect());
}

// The share of a picture's points in the platform's light grey of an unpainted ground.
double lightShare(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    qint64 light = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x)
            light += qGray(rgb.pixel(x, y)) >= 230 ? 1 : 0;
    }
    return rgb.isNull() ? 1.0 : double(light) / (qint64(rgb.width()) * rgb.height());
}

// The push buttons of the dialog that are not part of a scrolled page: those answering it.
QList<QPushButton*> unscrolledButtons(QWidget* dialog)
{
    QList<QPushButton*> buttons;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        bool scrolled = false;
        for (QWidget* up = button->parentWidget(); up && up != dialog; up = up->parentWidget())
            scrolled = scrolled || qobject_cast<QScrollArea*>(up);
        if (!scrolled && button->isVisibleTo(dialog))
            buttons.append(button);
    }
    return buttons;
}

class SmallScreenWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        env.useReturningUser();
        ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
        QCoreApplication::installTranslator(&english);
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isStarting(); }, kWaitMs));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), kWaitMs));
    }

    void TearDown() override
    {
        window.reset();
        QCoreApplication::removeTranslator(&english);
    }

    AppTestEnvironment env;
    QTranslator english;
    std::unique_ptr<MainWindow> window;
};

} // namespace

// Every dialog the capture page, the library and the settings open lies within the screen's area,
// its answer buttons whole in sight; what does not fit scrolls above them.
TEST_F(SmallScreenWindowTest, EveryDialogOpensWithinTheScreenWithItsAnswerButtonsInSight)
{
    MainPage* page = &window->getMainPage();
    const QSize canvas(1920, 1080);
    const struct {
        const char* name;
        std::function<QDialog*(QWidget* parent)> make;
        std::vector<const char*> answers;
    } dialogs[] = {
        {"add-capture", [](QWidget* p) { return new DialogAddCapture(p); }, {"btnOk", "btnCancel"}},
        {"add-picture", [&](QWidget* p) {
             auto* d = new DialogAddImage(p);
             d->setAVSource(AVSource(), page, true, canvas);
             return d;
         }, {"btnOk", "btnCancel"}},
        {"add-video", [&](QWidget* p) {
             auto* d = new DialogAddVideo(p);
             d->setAVSource(AVSource(), page, true, canvas);
             return d;
         }, {"btnOk", "btnCancel"}},
        {"add-text", [](QWidget* p) { return new DialogAddText(p); }, {"btnOk", "btnCancel"}},
        {"edit-capture", [](QWidget* p) { return new DialogEditCapture(p); }, {"btnOk", "btnCancel"}},
        {"add-device", [](QWidget* p) { return new DialogAddDevice(p); }, {"btnOk", "btnCancel"}},
        {"edit-device", [&](QWidget* p) { return new DialogEditVideoDeviceSetting(page, p); }, {"btnOk", "btnCancel"}},
        {"device-list", [](QWidget* p) { return new DialogListAddVideoDevice(p); }, {}},
        {"audio-input-list", [](QWidget* p) { return new DialogListAddAudioInput(p); }, {}},
        {"mixer", [&](QWidget* p) {
             auto* d = new DialogVoiceMixer(p);
             d->setMainPage(page);
             d->loadUi();
             return d;
         }, {"btnClose"}},
        {"source-border", [](QWidget* p) { return new DialogSourceBorder(p); }, {}},
        {"record-quality", [](QWidget* p) { return new DialogEditRecordQuality(p); }, {}},
        {"stream-quality", [](QWidget* p) { return new DialogEditStreamingQuality(p); }, {}},
        {"platform-picker", [](QWidget* p) { return new DialogCdn(p); }, {"btnCdnCancel", "btnCdnLogin"}},
        {"custom-account", [](QWidget* p) { return new DialogCdnCustomEdit(p); }, {}},
        {"twitch-account", [](QWidget* p) { return new DialogCdnTwitchEdit(p); }, {}},
        {"facebook-account", [](QWidget* p) { return new DialogCdnFacebookEdit(p); }, {}},
        {"facebook-rtmp", [](QWidget* p) { return new DialogCdnFacebookRTMP(p); }, {}},
        {"niconico-account", [](QWidget* p) { return new DialogCdnNiconicoEdit(p); }, {}},
        {"mixer-account", [](QWidget* p) { return new DialogCdnMixerEdit(p); }, {}},
        {"sign-in", [](QWidget* p) { return new DialogCdnLogin(p); }, {}},
        {"sign-out", [](QWidget* p) { return new DialogCdnLogout(p); }, {}},
        {"account-message", [](QWidget* p) { return new DialogCdnMessageBox(p); }, {}},
        {"device-upgrade", [](QWidget* p) { return new DialogDeviceUpgradeDetect(p); }, {}},
        {"add-chat-room", [](QWidget* p) { return new DialogAddChatRoom(p); }, {}},
        {"edit-chat-room", [](QWidget* p) { return new DialogEditChatRoomSetting(nullptr, p); }, {"btnOk", "btnCancel"}},
        {"video-effects", [](QWidget* p) { return new DialogVideoEffects(p); }, {}},
        {"message", [](QWidget* p) {
             return new KivMessageDialog(KIV_MESSAGE_QUESTION, "Title", "Text", "OK", "Cancel", p);
         }, {"btnOk", "btnCancel"}},
        {"remove-recording", [](QWidget* p) { return new DialogFileRemove(p); }, {}},
        {"rename-recording", [](QWidget* p) { return new DialogFileRenameAndCategory(p); }, {}},
        {"add-category", [](QWidget* p) { return new DialogAddVideoCategory(p); }, {"btnOk", "btnCancel"}},
        {"delete-profile", [](QWidget* p) { return new DialogProfileDelete(p); }, {}},
        {"device-video-setting", [](QWidget* p) { return new DialogRD47VideoSetting(p); },
         {"btnRD47Cancel", "btnRD47Confirm"}},
        {"device-audio-control", [](QWidget* p) { return new DialogRd47AudioControl(p); }, {}},
        {"feedback", [](QWidget* p) { return new DialogSuggestFeedback(p); }, {}},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(std::string(d.name) + " on " + screenName());
        std::unique_ptr<QDialog> dialog(d.make(window.get()));
        dialog->show();
        ASSERT_NO_FATAL_FAILURE(expectWithinTheScreen(dialog.get(), d.name));
        // A scrolled part keeps the dialog's dark ground: none of it turns the platform's light grey.
        if (dialog->findChild<QScrollArea*>(QStringLiteral("kivDialogScroller"))) {
            // Its top band, title strip and the margins about it, where the ground is bare.
            const QImage band =
                QGuiApplication::primaryScreen()->grabWindow(0, dialog->x(), dialog->y(), dialog->width(), 48).toImage();
            EXPECT_LT(lightShare(band), 0.02) << "light over " << lightShare(band) * 100 << "% of its top";
        }
        const QList<QPushButton*> buttons = unscrolledButtons(dialog.get());
        for (QPushButton* button : buttons)
            EXPECT_TRUE(screenArea().contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
                << button->objectName().toStdString() << " at "
                << described(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
        for (const char* name : d.answers) {
            auto* answer = dialog->findChild<QPushButton*>(QLatin1String(name));
            ASSERT_NE(answer, nullptr) << name;
            EXPECT_TRUE(buttons.contains(answer) && wholeOnTheScreen(answer)) << name;
            // The dark dialogs' answers are dark too.
            EXPECT_LT(meanGrey(answer->grab().toImage()), 96) << name << " is light";
        }
        dialog->hide();
    }
}
