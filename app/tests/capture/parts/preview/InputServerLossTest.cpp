// What the capture page shows of audio inputs whose sound server is away, in each order in which
// the engine's reports and the page's own handling of the input's device reach it.
#include "capture/parts/scene/CaptureScene.h"
#include "capture/parts/preview/InputServerLoss.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kDevice = QStringLiteral("kiv_tone");
const QString kTitle = QStringLiteral("Sine source at 440 Hz");

// The page's scene with one audio input on engine source 5, and the mixer button that is marked.
struct Page {
    Page()
    {
        mixerButton->setGeometry(82, 178, 48, 48);
        AVSource input;
        input.type = AVSource::AUDIO_DEVICE;
        input.deviceId = kDevice;
        input.title = kTitle;
        input.srcId = 5;
        scene.assign({input});
        loss.onJoined(5);
    }

    // The page drops the input's engine source (its device left the list), or gives it a new one.
    void setSource(int srcId) { scene.setEngineId(0, srcId); }

    bool marked() const
    {
        auto* mark = holder.findChild<QLabel*>(QStringLiteral("labelSoundServerLost"));
        return mark && !mark->isHidden() && mark->toolTip() == loss.notice();
    }

    QWidget holder;
    QPushButton* mixerButton = new QPushButton(&holder);
    CaptureScene scene{nullptr, [] { return nullptr; }};
    InputServerLoss loss{scene, [this] { return mixerButton; }};
};

TEST(InputServerLoss, TheInputIsShownLostUntilItsServerAnswersInEveryOrderOfTheReports)
{
    const auto makeAnew = [](Page& page) {
        page.setSource(9);
        page.loss.onJoined(9);
    };
    const struct {
        const char* name;
        std::function<void(Page&)> lose;
        std::function<void(Page&)> giveBack;
    } cases[] = {
        {"the engine reports both", [](Page& page) { page.loss.onLost(5); }, [](Page& page) { page.loss.onBack(5); }},
        {"the page drops the source after the loss, then makes it anew",
         [](Page& page) {
             page.loss.onLost(5);
             page.setSource(-1);
         },
         makeAnew},
        {"the page drops the source before the loss comes, then makes it anew",
         [](Page& page) {
             page.setSource(-1);
             page.loss.onLost(5);
         },
         makeAnew},
        {"a new graph", [](Page& page) { page.loss.onLost(5); }, [](Page& page) { page.loss.forget(); }},
    };
    for (const auto& each : cases) {
        Page page;
        ASSERT_TRUE(page.loss.notice().isEmpty()) << each.name;
        each.lose(page);
        EXPECT_EQ(page.loss.notice(), "Sound server lost: " + kTitle + " is silent") << each.name;
        EXPECT_TRUE(page.marked()) << each.name;
        each.giveBack(page);
        EXPECT_TRUE(page.loss.notice().isEmpty()) << each.name;
        EXPECT_FALSE(page.marked()) << each.name;
    }
}

// A source that is no audio input of the scene (a screen capture that failed) is no lost server,
// and a return of the input before any loss shows nothing either.
TEST(InputServerLoss, AFailureOfAnotherSourceShowsNothing)
{
    Page page;
    page.loss.onLost(7);
    page.loss.onBack(5);
    EXPECT_TRUE(page.loss.notice().isEmpty());
    EXPECT_FALSE(page.marked());
}

} // namespace
