// How the dark pages look where a user sees them: the real main window on a private X server with
// openbox, at the size the program is built with (1920x1080, 1280x720), in English and Japanese.
// The pictures are taken from the screen, as the X server shows them.
#include "capture/page/MainPage.h"
#include "foundation/AppStartup.h"
#include "ui/ScreenFit.h"
#include "window/MainWindow.h"

#include "KivTestEngine.h"
#include "support/AppTestEnvironment.h"
#include "support/CutTexts.h"
#include "support/KeepScreenshot.h"
#include "support/PictureGrey.h"
#include "support/WhenShown.h"
#include "support/WindowPlace.h"
#include "support/XdoTool.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

constexpr int kWaitMs = 20000;

using WindowPlace::described;

QString screenName()
{
    return QString::fromLatin1(KIV_TEST_SCREEN).section(QLatin1Char('x'), 0, 1);
}

// The screen's picture of a place on it.
QImage shownAt(const QRect& place)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, place.x(), place.y(), place.width(), place.height()).toImage();
}

QRect globalPlace(QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

bool clickOn(QWidget* widget)
{
    const bool sent = XdoTool::clickAt(widget->mapToGlobal(widget->rect().center()));
    QTest::qWait(200);
    return sent;
}

class LooksX11Test : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        env.useReturningUser();
        ASSERT_TRUE(translator.load(QStringLiteral(":/brevant_%1.qm").arg(QLatin1String(GetParam()))));
        QCoreApplication::installTranslator(&translator);
        window = std::make_unique<MainWindow>();
        // Where and how large the program opens its window on this screen, its frame then kept on it.
        window->setGeometry(AppStartup::defaultMainWindowGeometry(QGuiApplication::primaryScreen()->size()));
        window->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isStarting(); }, kWaitMs));
        ASSERT_TRUE(WindowPlace::settled(window.get()));
        ScreenFit::moveWithin(window.get());
        ASSERT_TRUE(WindowPlace::settled(window.get()));
    }

    void TearDown() override
    {
        window.reset();
        QCoreApplication::removeTranslator(&translator);
    }

    template <typename T = QWidget>
    T* child(const char* name)
    {
        T* found = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void turnDialTo(const char* button, const char* shown)
    {
        auto* dial = child<QPushButton>(button);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dial->isEnabled(); }, kWaitMs));
        ASSERT_TRUE(clickOn(dial));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            QWidget* page = window->findChild<QWidget*>(QLatin1String(shown));
            return page && page->isVisible() && dial->isEnabled();
        }, kWaitMs)) << button;
    }

    QString shotName(const char* what) const
    {
        return QStringLiteral("looks-%1-%2-%3").arg(QLatin1String(what), screenName(), QLatin1String(GetParam()));
    }

    AppTestEnvironment env;
    QTranslator translator;
    std::unique_ptr<MainWindow> window;
};

} // namespace

// The mixer is dark on the screen, as the dialogs around it.
TEST_P(LooksX11Test, TheMixerIsDark)
{
    bool seen = false;
    int grey = 255;
    WhenShown::modal([&](QWidget* mixer) {
        EXPECT_TRUE(WindowPlace::settled(mixer));
        QTest::qWait(300);
        const QImage shown = shownAt(globalPlace(mixer));
        keepScreenshot(shown, shotName("mixer"));
        grey = meanGrey(shown);
        mixer->close();
        seen = true;
    });
    ASSERT_TRUE(clickOn(child<QPushButton>("btnVoiceMixer")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen && !QApplication::activeModalWidget(); }, kWaitMs));
    EXPECT_LT(grey, 64);
}

// The About panel's copyright line is whole where the screen shows the page.
TEST_P(LooksX11Test, TheAboutPanelsCopyrightLineIsWhole)
{
    ASSERT_NO_FATAL_FAILURE(turnDialTo("btn_setting", "listDevice"));
    ASSERT_TRUE(clickOn(child<QPushButton>("btn_about")));
    auto* copyright = child<QLabel>("labelKivoraCopyRight");
    ASSERT_TRUE(QTest::qWaitFor([&] { return copyright->isVisible(); }, kWaitMs));
    QTest::qWait(300);
    keepScreenshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), shotName("about"));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(globalPlace(copyright))) << described(globalPlace(copyright)) << " on " << described(area);
    EXPECT_EQ(copyright->visibleRegion(), QRegion(copyright->rect()))
        << "shown of it: " << described(copyright->visibleRegion().boundingRect());
    EXPECT_EQ(cutTexts(copyright->parentWidget()).join(" | ").toStdString(), "");
}

// The settings' language list opens dark in its dark panel.
TEST_P(LooksX11Test, TheLanguageListIsDark)
{
    ASSERT_NO_FATAL_FAILURE(turnDialTo("btn_setting", "listDevice"));
    ASSERT_TRUE(clickOn(child<QPushButton>("btn_normal")));
    auto* list = child<QComboBox>("cbUserLanguage");
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, kWaitMs));
    ASSERT_TRUE(clickOn(list));
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->view()->isVisible(); }, kWaitMs));
    QTest::qWait(300); // the list paints a moment after it shows
    const QImage shown = shownAt(globalPlace(list->view()->window()));
    keepScreenshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), shotName("language-list"));
    EXPECT_LT(meanGrey(shown), 96);
    // Its frame too, and the chosen language in the dark dialogs' amber rather than the platform's blue.
    EXPECT_LT(meanGrey(shown.copy(0, 0, 1, shown.height())), 96) << "the list's frame is light";
    const QRect chosen = list->view()->visualRect(list->view()->currentIndex());
    const QColor mark = shownAt(QRect(list->view()->viewport()->mapToGlobal(chosen.topLeft()), chosen.size())).pixelColor(2, 2);
    EXPECT_GT(mark.red(), mark.blue()) << "the chosen row is " << mark.name().toStdString();
    EXPECT_LT(meanGrey(shownAt(globalPlace(list))), 96);
    XdoTool::run({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !list->view()->isVisible(); }, kWaitMs));
}

INSTANTIATE_TEST_SUITE_P(InEnglishAndJapanese, LooksX11Test, testing::Values("en", "ja"));
