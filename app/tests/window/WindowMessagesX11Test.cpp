// What the main window tells a user in English, read where the user reads it: a private X server
// with a stacking window manager, the pointer and keys given by xdotool, the window on the engine.
#include "capture/page/MainPage.h"
#include "media/RecordSettingManager.h"
#include "telemetry/DialogSuggestFeedback.h"
#include "ui/KivDialog.h"
#include "window/MainWindow.h"

#include "KivTestEngine.h"
#include "devices/QtLogCapture.h"
#include "support/AppTestEnvironment.h"
#include "support/EncodePopup.h"
#include "support/KeepScreenshot.h"
#include "support/PictureGrey.h"
#include "support/TestAccounts.h"
#include "support/WhenShown.h"
#include "support/WindowPlace.h"
#include "support/XdoTool.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

constexpr int kWaitMs = 20000;

using WindowPlace::described;
using WindowPlace::placeOf;
using WindowPlace::settled;

std::string joined(const QStringList& lines)
{
    return lines.join(QStringLiteral(" | ")).toStdString();
}

QPoint middleOf(QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// Where the widget is on the screen, reckoned from where the X server has its window.
QRect screenPlaceOf(QWidget* widget)
{
    QWidget* top = widget->window();
    return QRect(placeOf(top->winId()).topLeft() + widget->mapTo(top, QPoint(0, 0)), widget->size());
}

bool clickOn(QWidget* widget)
{
    const QPoint middle = middleOf(widget);
    const bool sent = XdoTool::clickAt(middle);
    QTest::qWait(200);
    return sent;
}

bool typeText(const QString& text)
{
    const bool sent = XdoTool::run({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
    QTest::qWait(200);
    return sent;
}

// The tool tip shown once the pointer rests on the widget, or an empty text when none shows.
QString restingTip(QWidget* widget)
{
    const QPoint middle = middleOf(widget);
    XdoTool::run({QStringLiteral("mousemove"), QString::number(middle.x() - 3), QString::number(middle.y())});
    XdoTool::run({QStringLiteral("mousemove"), QString::number(middle.x()), QString::number(middle.y())});
    const QString tip = QTest::qWaitFor([] { return QToolTip::isVisible(); }, 10000) ? QToolTip::text() : QString();
    XdoTool::run({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")});
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 10000));
    return tip;
}

// Clicks the combo box where the X server shows it and checks that its list opens over it, where
// the X server shows the list too; the list is closed again after.
void expectListOpensAtCombo(QComboBox* combo, const QString& screenshot = QString())
{
    const QRect comboPlace = screenPlaceOf(combo);
    ASSERT_TRUE(XdoTool::clickAt(comboPlace.center()));
    ASSERT_TRUE(QTest::qWaitFor([combo] { return combo->view()->isVisible(); }, kWaitMs)) << "no list";
    QWidget* list = combo->view()->window();
    QRect listPlace;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (listPlace = placeOf(list->winId())) == list->geometry(); }, 5000))
        << "the X server has the list at " << described(listPlace) << ", Qt at " << described(list->geometry());
    EXPECT_TRUE(listPlace.adjusted(-2, -2, 2, 2).intersects(comboPlace))
        << "list at " << described(listPlace) << ", combo box at " << described(comboPlace);
    EXPECT_LE(std::abs(listPlace.left() - comboPlace.left()), 4) << described(listPlace);
    // The dark dialog's box and list are dark too.
    EXPECT_LT(meanGrey(combo->grab().toImage()), 96) << "the combo box is light";
    EXPECT_LT(meanGrey(combo->view()->grab().toImage()), 96) << "the list is light";
    // The list's frame too, once the list has painted.
    const auto frameEdge = [&listPlace] {
        return QGuiApplication::primaryScreen()->grabWindow(0, listPlace.x(), listPlace.y(), 1, listPlace.height()).toImage();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return meanGrey(frameEdge()) < 96; }, 5000))
        << "the list's frame is light: " << QColor(frameEdge().pixel(0, 20)).name().toStdString();
    if (!screenshot.isEmpty()) {
        QTest::qWait(300); // the list paints a moment after it shows
        keepScreenshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), screenshot);
    }
    XdoTool::run({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(QTest::qWaitFor([combo] { return !combo->view()->isVisible(); }, kWaitMs));
}

// The window system's place of a shown dialog and the one Qt maps its widgets by.
void expectQtKnowsWhereTheDialogIs(QWidget* dialog)
{
    const QRect place = placeOf(dialog->winId());
    EXPECT_EQ(described(place), described(QRect(dialog->mapToGlobal(QPoint(0, 0)), dialog->size())));
    EXPECT_EQ(described(place), described(dialog->geometry()));
}

// The five lines of the encode pop-up the click opens, or nothing when none shows.
QStringList encodePopupAfter(QWidget* button)
{
    const QStringList lines = encodePopupLines([button] { EXPECT_TRUE(clickOn(button)); }, kWaitMs, "encode-info");
    EXPECT_FALSE(lines.isEmpty()) << "no encode pop-up";
    return lines;
}

class WindowMessagesX11Test : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        env.useReturningUser();
        ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
        QCoreApplication::installTranslator(&english);
    }

    void TearDown() override
    {
        window.reset();
        QCoreApplication::removeTranslator(&english);
    }

    void startWindow()
    {
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isStarting(); }, kWaitMs));
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 5000));
    }

    void startCanvas()
    {
        startWindow();
        MainPage& page = window->getMainPage();
        if (page.getPreviewMode() != PREVIEW_MODE_MULTIPLE) {
            ASSERT_TRUE(clickOn(child<QPushButton>("btn_multi")));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return page.getPreviewMode() == PREVIEW_MODE_MULTIPLE; }, kWaitMs));
    }

    template <typename T = QWidget>
    T* child(const char* name)
    {
        T* found = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Turns the page dial with its button and waits until the named widget of that page shows.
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

    // Clicks the opener and acts in the frameless dialog it opens once the window manager placed it;
    // the dialog is closed after.
    void inDialog(const char* opener, const std::function<void(KivDialog*)>& act)
    {
        bool answered = false;
        WhenShown::modal<KivDialog>([&](KivDialog* dialog) {
            EXPECT_TRUE(settled(dialog));
            act(dialog);
            dialog->reject();
            answered = true;
        });
        ASSERT_TRUE(clickOn(child<QPushButton>(opener)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered && !QApplication::activeModalWidget(); }, kWaitMs)) << opener;
    }

    AppTestEnvironment env;
    QTranslator english;
    std::unique_ptr<MainWindow> window;
};

} // namespace

// Both summaries read when the window opens, and each information button opens the encoding of
// the quality its list shows: the record one as the store keeps it, the stream one the account's.
TEST_F(WindowMessagesX11Test, EachEncodePopupShowsTheQualityItsSummaryNames)
{
    TestAccounts::use({{"ServerUrl", "rtmp://127.0.0.1:1/live"},
                       {"StreamKey", "k1"},
                       {"FileFormat", "FLV"},
                       {"Resolution", "1280x720"},
                       {"VideoBitrate", "2.5 Mbps"},
                       {"AudioBitrate", "128 kbps"},
                       {"H264Profile", "MAIN"},
                       {"IFrame", "2 seconds"},
                       {"FPS", "30"}});
    ASSERT_NO_FATAL_FAILURE(startCanvas());
    auto* recordSummary = child<QLabel>("textRecordEncodeInfo");
    auto* streamSummary = child<QLabel>("textStreamEncodeInfo");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !recordSummary->text().isEmpty(); }, kWaitMs)) << "record summary";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !streamSummary->text().isEmpty(); }, kWaitMs)) << "stream summary";
    EXPECT_EQ(streamSummary->text(), "1280x720 @30p");

    // "Good", chosen with the pointer and the keyboard.
    auto* qualities = child<QComboBox>("cbRecordQuality");
    ASSERT_EQ(qualities->currentIndex(), 0);
    ASSERT_TRUE(clickOn(qualities));
    ASSERT_TRUE(XdoTool::run({"key", "Down", "Return"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return qualities->currentIndex() == 1 && !QApplication::activePopupWidget(); },
                                kWaitMs));
    const QStringList record = encodePopupAfter(child<QPushButton>("btnRecordEncodeInfo"));
    RecordSettingManager* store = RecordSettingManager::getInstance();
    EXPECT_EQ(store->getRecordQualitySelectedIndex(), 1);
    const RecordQualityInfo good = store->selectedPreset();
    ASSERT_FALSE(good.resolution.isEmpty());
    EXPECT_EQ(joined(record), joined({"Format : " + good.fileFormat, "Video : " + recordSummary->text(),
                                      "Video Bitrate : " + good.videoBitrate, "Audio Bitrate : " + good.audioBitrate,
                                      "Codec : " + child<QComboBox>("cbVideoEncoder")->currentText()}));

    ASSERT_TRUE(clickOn(child<QPushButton>("tab_streaming")));
    auto* streamInfo = child<QPushButton>("btnStreamEncodeInfo");
    ASSERT_TRUE(QTest::qWaitFor([&] { return streamInfo->isVisible(); }, kWaitMs));
    const QStringList stream = encodePopupAfter(streamInfo);
    EXPECT_EQ(joined(stream), joined({"Format : FLV", "Video : 1280x720 @30p", "Video Bitrate : 2.5 Mbps",
                                      "Audio Bitrate : 128 kbps",
                                      "Codec : " + child<QComboBox>("cbStremingVideoEncoder")->currentText()}));
}

// With no streaming account the stream summary is empty, and its information button opens no
// pop-up of blank lines.
TEST_F(WindowMessagesX11Test, WithNoAccountTheStreamInformationOpensNoBlankPopup)
{
    TestAccounts::use({});
    ASSERT_NO_FATAL_FAILURE(startCanvas());
    ASSERT_TRUE(clickOn(child<QPushButton>("tab_streaming")));
    auto* streamInfo = child<QPushButton>("btnStreamEncodeInfo");
    ASSERT_TRUE(QTest::qWaitFor([&] { return streamInfo->isVisible(); }, kWaitMs));
    EXPECT_EQ(child<QLabel>("textStreamEncodeInfo")->text(), "");
    EXPECT_EQ(joined(encodePopupLines([streamInfo] { EXPECT_TRUE(clickOn(streamInfo)); }, 3000)), "");
}

// With no capture device at all, the disabled add button says none is connected, not that every
// one is in use.
TEST_F(WindowMessagesX11Test, AddDeviceWithNoDeviceConnectedSaysNoneIsConnected)
{
    ASSERT_NO_FATAL_FAILURE(startCanvas());
    auto* addDevice = child<QPushButton>("btnAddDevice");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !addDevice->isEnabled(); }, kWaitMs));
    EXPECT_EQ(restingTip(addDevice).toStdString(), "No device of this kind is connected.");
}

// The status bar asks every second whether the preview runs; with no graph, as while the settings
// page shows, that is no error.
TEST_F(WindowMessagesX11Test, TheStatusBarTickWithNoGraphLogsNoCriticalLine)
{
    ASSERT_NO_FATAL_FAILURE(startCanvas());
    ASSERT_NO_FATAL_FAILURE(turnDialTo("btn_setting", "listDevice"));
    MainPage& page = window->getMainPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.isPreviewing(); }, kWaitMs));
    QTimer* tick = nullptr;
    for (QTimer* timer : window->findChildren<QTimer*>())
        tick = timer->isActive() && timer->interval() == 1000 && !timer->isSingleShot() ? timer : tick;
    ASSERT_NE(tick, nullptr) << "the status bar's one-second timer";
    QtLogCapture log;
    QSignalSpy ticks(tick, &QTimer::timeout);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 3; }, kWaitMs));
    QTest::qWait(50);
    QStringList criticals;
    for (const QtLogCapture::Line& line : log.lines())
        if (line.type == QtCriticalMsg)
            criticals << line.text;
    EXPECT_EQ(joined(criticals), "");
}

// The settings page's accounts tab names its YouTube button in English once an account is stored.
TEST_F(WindowMessagesX11Test, TheSettingsAccountsTabShowsRemoveForAStoredYoutubeAccount)
{
    TestAccounts::use({{"CdnType", 1}, {"ServerUrl", "rtmp://127.0.0.1:1/live"}, {"StreamKey", "k1"}, {"Token", "t"}});
    ASSERT_NO_FATAL_FAILURE(startCanvas());
    ASSERT_NO_FATAL_FAILURE(turnDialTo("btn_setting", "listDevice"));
    ASSERT_TRUE(clickOn(child<QPushButton>("btn_shareCdn")));
    auto* youtube = child<QPushButton>("btnYoutubeAddandLogout");
    ASSERT_TRUE(QTest::qWaitFor([&] { return youtube->isVisible(); }, kWaitMs));
    EXPECT_EQ(youtube->text().toStdString(), "Remove");
}

// The feedback form takes an address of any top-level domain, and until then says beside Submit
// what it still waits for.
TEST_F(WindowMessagesX11Test, TheFeedbackFormTakesAnyUsualAddressAndSaysWhySubmitIsOff)
{
    ASSERT_NO_FATAL_FAILURE(startCanvas());
    ASSERT_NO_FATAL_FAILURE(turnDialTo("btn_setting", "listDevice"));
    ASSERT_TRUE(clickOn(child<QPushButton>("btn_about")));
    auto* open = child<QPushButton>("btnAboutSuggestFeedback");
    ASSERT_TRUE(QTest::qWaitFor([&] { return open->isVisible(); }, kWaitMs));
    QStringList hints;
    bool submitOn = false;
    bool answered = false;
    WhenShown::modal<DialogSuggestFeedback>([&](DialogSuggestFeedback* dialog) {
        Ui_DialogSuggestFeedback* form = dialog->form();
        EXPECT_TRUE(settled(dialog));
        hints << form->labelSubmitHint->text();
        clickOn(form->edSuggestDescribe);
        typeText("It stops.");
        clickOn(form->edReportName);
        typeText("Tess");
        hints << form->labelSubmitHint->text();
        clickOn(form->edReportEmail);
        typeText("tester@example.invalid");
        submitOn = QTest::qWaitFor([&] { return form->btnSuggestConfirm->isEnabled(); }, 5000);
        hints << form->labelSubmitHint->text();
        keepScreenshot(dialog->grab().toImage(), "feedback-form");
        dialog->reject();
        answered = true;
    });
    ASSERT_TRUE(clickOn(open));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered && !QApplication::activeModalWidget(); }, kWaitMs));
    EXPECT_EQ(joined(hints), joined({"Describe the problem or the suggestion to submit.",
                                     "Enter an e-mail address such as name@example.com to submit.", ""}));
    EXPECT_TRUE(submitOn) << "tester@example.invalid is refused";
}

// The mixer's two master mute buttons name what a click does, in English, muted or not.
TEST_F(WindowMessagesX11Test, TheMixersMuteButtonsTellWhatAClickDoes)
{
    ASSERT_NO_FATAL_FAILURE(startCanvas());
    MainPage& page = window->getMainPage();
    const auto mixerTips = [this] {
        QStringList tips;
        bool answered = false;
        WhenShown::modal([&](QWidget* mixer) {
            EXPECT_TRUE(settled(mixer));
            for (const char* name : {"btnMuteDefaultAudioSource", "btnMuteExternalAudioSource"})
                tips << restingTip(mixer->findChild<QPushButton*>(QLatin1String(name)));
            const QImage shown = QGuiApplication::primaryScreen()->grabWindow(mixer->winId()).toImage();
            keepScreenshot(shown, "voice-mixer");
            // The mixer is dark as the dialogs around it, as the screen shows it.
            EXPECT_LT(meanGrey(shown), 64);
            mixer->close();
            answered = true;
        });
        EXPECT_TRUE(clickOn(child<QPushButton>("btnVoiceMixer")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered && !QApplication::activeModalWidget(); }, kWaitMs));
        return tips;
    };
    page.audio().setMasterMute(CaptureAudioSettings::Main, false);
    page.audio().setMasterMute(CaptureAudioSettings::External, false);
    EXPECT_EQ(joined(mixerTips()), joined({"Mute Audio", "Mute External Audio"}));
    page.audio().setMasterMute(CaptureAudioSettings::Main, true);
    page.audio().setMasterMute(CaptureAudioSettings::External, true);
    EXPECT_EQ(joined(mixerTips()), joined({"Unmute Audio", "Unmute External Audio"}));
}

// A frameless dialog knows where the window manager put it, so its combo box lists open at their
// combo boxes: a new record quality from the record tab, the feedback form from the About tab.
TEST_F(WindowMessagesX11Test, AFramelessDialogsComboListOpensAtItsComboBox)
{
    struct Case {
        const char* settingsTab; // null: the opener is on the capture page
        const char* opener;
        const char* combo;
    };
    const Case cases[] = {{nullptr, "btnAddRecordQuality", "cbResolution"},
                          {"btn_about", "btnAboutSuggestFeedback", "cbSuggestCategory"}};
    ASSERT_NO_FATAL_FAILURE(startCanvas());
    for (const Case& one : cases) {
        SCOPED_TRACE(one.opener);
        if (one.settingsTab) {
            ASSERT_NO_FATAL_FAILURE(turnDialTo("btn_setting", "listDevice"));
            ASSERT_TRUE(clickOn(child<QPushButton>(one.settingsTab)));
        }
        auto* opener = child<QPushButton>(one.opener);
        ASSERT_TRUE(QTest::qWaitFor([&] { return opener->isVisible() && opener->isEnabled(); }, kWaitMs));
        // The place went astray only for some of the newly shown dialogs, so each opens three times.
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            ASSERT_NO_FATAL_FAILURE(inDialog(one.opener, [&](KivDialog* dialog) {
                expectQtKnowsWhereTheDialogIs(dialog);
                auto* combo = dialog->findChild<QComboBox*>(QLatin1String(one.combo));
                ASSERT_NE(combo, nullptr);
                expectListOpensAtCombo(combo, round == 0 ? QLatin1String(one.combo) : QString());
                expectQtKnowsWhereTheDialogIs(dialog);
            }));
        }
    }
}

// A dialog dragged by its title strip goes where the pointer takes it, and its lists follow it there.
TEST_F(WindowMessagesX11Test, ADialogDraggedByItsTitleStripGoesWhereThePointerTakesIt)
{
    ASSERT_NO_FATAL_FAILURE(startCanvas());
    ASSERT_NO_FATAL_FAILURE(turnDialTo("btn_setting", "listDevice"));
    ASSERT_TRUE(clickOn(child<QPushButton>("btn_about")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return child<QPushButton>("btnAboutSuggestFeedback")->isVisible(); }, kWaitMs));
    ASSERT_NO_FATAL_FAILURE(inDialog("btnAboutSuggestFeedback", [](KivDialog* dialog) {
        auto* feedback = qobject_cast<DialogSuggestFeedback*>(dialog);
        ASSERT_NE(feedback, nullptr);
        const QRect before = placeOf(dialog->winId());
        const QPoint grab = screenPlaceOf(feedback->form()->widget).center();
        const QPoint by(-240, 150);
        ASSERT_TRUE(XdoTool::run({QStringLiteral("mousemove"), QString::number(grab.x()), QString::number(grab.y())}));
        ASSERT_TRUE(XdoTool::run({QStringLiteral("mousedown"), QStringLiteral("1")}));
        for (int step = 1; step <= 6; ++step) {
            const QPoint at = grab + by * step / 6;
            ASSERT_TRUE(XdoTool::run({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())}));
            QTest::qWait(50);
        }
        ASSERT_TRUE(XdoTool::run({QStringLiteral("mouseup"), QStringLiteral("1")}));
        const QRect wanted = before.translated(by);
        QRect after;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (after = placeOf(dialog->winId())) == wanted; }, kWaitMs))
            << "dragged from " << described(before) << " to " << described(after) << ", wanted " << described(wanted);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->geometry() == wanted; }, kWaitMs))
            << described(dialog->geometry());
        expectQtKnowsWhereTheDialogIs(dialog);
        expectListOpensAtCombo(feedback->form()->cbSuggestCategory);
    }));
}
