/*
 * Runs the audio dialog on a real RD47 controller whose camera is a fake transport. A test puts a
 * states block and a volume block into the fake, the dialog reads them through the controller, and
 * slider moves come back as changes to the held volume block and to its write count. The card has
 * to outlive the dialog, which only borrows the controller. Changes to the states block after the
 * dialog is set up stand for plugging, unplugging or a card that stops answering.
 */
#include "SettingPageFixture.h"

#include "ControllerFixture.h"

#include "settings/DialogRd47AudioControl.h"

#include "device/controllers/KivGstRD47DeviceController.h"
#include "support/KeepScreenshot.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QTest>
#include <QThread>
#include <QTranslator>

#include <gtest/gtest.h>


namespace {

constexpr int kAudioSetCur = 0x01;
// Selectors of the two blocks; every access to them in these tests pairs them with the number 3.
constexpr int kStatesSelector = 10;
constexpr int kVolumesSelector = 13;

// The states block: byte 0 the signal mode (2 and up is a locked signal), byte 1 line-in 0x04 and
// headset 0x08.
QByteArray cardStates(bool hdmi, bool lineIn, bool headset)
{
    // With HDMI and a headset the block starts 2, 0x08; line-in and headset together would make
    // byte 1 0x0C.
    return block(4, {{0, hdmi ? 2 : 0}, {1, (lineIn ? 0x04 : 0) | (headset ? 0x08 : 0)}});
}

// The volume block: HDMI, line-in, microphone and headphone at bytes 1, 2, 3 and 5.
QByteArray cardVolumes(int hdmi, int lineIn, int microphone, int headphone)
{
    // Bytes 0, 4 and 6 carry fixed fillers. Tests compare the whole block, so a write that
    // disturbs a byte the dialog has no slider for fails too.
    return bytes({0xA0, hdmi, lineIn, microphone, 0xA4, headphone, 0xA6});
}

// Without a translator installed translate() returns the key itself, so comparisons hold in either
// case.
QString audioText(const char* key)
{
    return QCoreApplication::translate("DialogRd47AudioControl", key);
}

// An RD47 on the fake transport, opened as the settings page opens its own.
struct Rd47Card {
    explicit Rd47Card(const QByteArray& held)
    {
        // Held before open(), so a read made while opening already finds these volumes. The states
        // block is left to each test.
        camera.device->hold(3, kVolumesSelector, held);
        EXPECT_TRUE(controller.open(camera.handle(), KivGstDevice::PRODUCT_RD47));
    }
    // Every write of this card is a volume-block write.
    int volumeWrites() const { return camera.device->count(kAudioSetCur); }
    // Declared before the controller, and so destroyed after it: the controller never outlives the
    // camera whose handle it was given.
    FakeCamera camera;
    KivGstRD47DeviceController controller;
};

template <typename T>
T* dialogPart(DialogRd47AudioControl& dialog, const char* name)
{
    return dialog.findChild<T*>(QString::fromLatin1(name));
}

} // namespace

TEST(DialogRd47AudioControl, PortsAndSlidersFollowWhatTheCardReports)
{
    struct Case {
        const char* name;
        QByteArray states;
        QByteArray volumes;
        const char* hdmi;
        const char* controllerPort;
        const char* headset;
        const char* headsetTip;
        bool analogEnabled;
        int analogValue;
        bool headsetEnabled;
    };
    // The analog slider follows line-in first, then a locked HDMI signal: 11 with line-in
    // connected, 10 with HDMI alone, and 0 and disabled with neither, even though the block still
    // holds 10 for HDMI. Likewise the microphone picture depends on the volumes only while a
    // headset is present; 2 and 5 without one still show it as off.
    const Case cases[] = {
        {"headset, microphone 0, headphones 3", cardStates(true, false, true), cardVolumes(10, 11, 0, 3), "port_hdmi_on.png",
         "port_ctrler_off.png", "port_mic_micmute.png", "LAB_MICROPHONE_MUTE", true, 10, true},
        {"headset with both at 0", cardStates(false, false, true), cardVolumes(10, 11, 0, 0), "port_hdmi_off.png",
         "port_ctrler_off.png", "port_mic_allmute.png", "LAB_HEADSET_MUTE", false, 0, true},
        {"line-in takes the slider, HDMI shows muted", cardStates(true, true, false), cardVolumes(10, 11, 2, 5),
         "port_hdmi_mute.png", "port_ctrler_on.png", "port_mic_off.png", "LAB_HEADSET_NOT_EXIST", true, 11, false},
        {"nothing connected", cardStates(false, false, false), cardVolumes(10, 0, 2, 5), "port_hdmi_off.png",
         "port_ctrler_off.png", "port_mic_off.png", "LAB_HEADSET_NOT_EXIST", false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rd47Card card(c.volumes);
        card.camera.device->hold(3, kStatesSelector, c.states);
        DialogRd47AudioControl dialog;
        dialog.initDeviceByRD47Settings(nullptr, QString(), &card.controller);
        // The style sheet is searched for the file name alone, so the path in front of it does not
        // matter.
        EXPECT_TRUE(dialogPart<QWidget>(dialog, "widgetIconPortHdmi")->styleSheet().contains(c.hdmi));
        EXPECT_TRUE(dialogPart<QWidget>(dialog, "widgetIconPortCtrler")->styleSheet().contains(c.controllerPort));
        EXPECT_TRUE(dialogPart<QWidget>(dialog, "widgetIconPortMic")->styleSheet().contains(c.headset));
        EXPECT_EQ(dialogPart<QWidget>(dialog, "widgetIconPortMic")->toolTip(), audioText(c.headsetTip));
        auto* analog = dialogPart<QSlider>(dialog, "sliderAnalogAudioInputSource");
        EXPECT_EQ(analog->isEnabled(), c.analogEnabled);
        EXPECT_EQ(analog->value(), c.analogValue);
        auto* headphones = dialogPart<QSlider>(dialog, "sliderHeadsetVolume");
        auto* microphone = dialogPart<QSlider>(dialog, "sliderMicrophoneVolume");
        EXPECT_EQ(headphones->isEnabled(), c.headsetEnabled);
        EXPECT_EQ(microphone->isEnabled(), c.headsetEnabled);
        if (c.headsetEnabled) {
            EXPECT_EQ(microphone->maximum(), 4);
            EXPECT_EQ(headphones->maximum(), 20);
        }
        // Setting a slider from code also emits valueChanged(), so filling in the dialog must not
        // be taken for a user's move.
        EXPECT_EQ(card.volumeWrites(), 0) << "showing the card's values writes nothing back";
    }
}

TEST(DialogRd47AudioControl, EveryTextIsEnglishAndThePortsArePictures)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
    // Installed before the dialog is built, so texts set during construction are translated too.
    QCoreApplication::installTranslator(&english);
    Rd47Card card(cardVolumes(10, 11, 2, 5));
    card.camera.device->hold(3, kStatesSelector, cardStates(true, false, true));
    DialogRd47AudioControl dialog;
    dialog.initDeviceByRD47Settings(nullptr, QString(), &card.controller);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QImage shot = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    keepScreenshot(shot, "rd47-audio");
    QStringList shown;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            shown << label->text();
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->isVisible())
            shown << button->text();
    // Tooltips are gathered from widgets of every kind, as the port icons are plain widgets and
    // carry theirs there.
    for (QWidget* widget : dialog.findChildren<QWidget*>())
        if (widget->isVisible() && !widget->toolTip().isEmpty())
            shown << widget->toolTip();
    for (const QString& text : shown)
        EXPECT_FALSE(text.contains("LAB_")) << text.toStdString();
    // contains() on the list needs a whole text to match, not a part of one. Inside this loop
    // english is the expected text and hides the translator of that name.
    for (const char* english : {"Device Audio Settings", "Device Audio Status", "Headphones", "Microphone", "OK", "Cancel"})
        EXPECT_TRUE(shown.contains(english)) << english;
    // Each port shows its picture: the icon's area holds more than one colour.
    for (const char* port : {"widgetIconPortHdmi", "widgetIconPortCtrler", "widgetIconPortMic"}) {
        auto* icon = dialogPart<QWidget>(dialog, port);
        // Maps the icon into dialog coordinates, because the shot covers the whole dialog.
        const QRect area(icon->mapTo(&dialog, QPoint(0, 0)), icon->size());
        QSet<QRgb> colours;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                colours.insert(shot.pixel(x, y));
        // A flat background would give a single colour.
        EXPECT_GT(colours.size(), 8) << port;
    }
    // Taken off again so that later tests in this process see untranslated keys.
    QCoreApplication::removeTranslator(&english);
}

TEST(DialogRd47AudioControl, SliderMovesReachTheCardAndThePagesControllerStaysOpen)
{
    Rd47Card card(cardVolumes(10, 11, 2, 3));
    card.camera.device->hold(3, kStatesSelector, cardStates(true, false, true));
    {
        DialogRd47AudioControl dialog;
        dialog.initDeviceByRD47Settings(nullptr, QString(), &card.controller);
        auto* headphones = dialogPart<QSlider>(dialog, "sliderHeadsetVolume");
        // Ten moves, from 4 up to 13. The writes may be fewer, so only the final block and at
        // least one write are required.
        for (int value = 4; value < 14; ++value)
            headphones->setValue(value);
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return card.camera.device->current(3, kVolumesSelector) == cardVolumes(10, 11, 2, 13); }))
            << card.volumeWrites() << " writes; slider enabled " << headphones->isEnabled() << " at "
            << headphones->value();
        EXPECT_GE(card.volumeWrites(), 1);
        const int sent = card.volumeWrites();
        EXPECT_EQ(card.camera.device->current(3, kVolumesSelector), cardVolumes(10, 11, 2, 13));

        // The headset is pulled out before the next poll: a move writes nothing.
        card.camera.device->hold(3, kStatesSelector, cardStates(true, false, false));
        // The dialog has not polled since the headset went, so its slider still takes the move;
        // the write has to be held back by the card's present state.
        dialogPart<QSlider>(dialog, "sliderMicrophoneVolume")->setValue(1);
        // Leaves time for a write made on another thread to show up. msleep() does not run this
        // thread's event loop.
        QThread::msleep(100);
        EXPECT_EQ(card.volumeWrites(), sent);
        dialog.updateUi();
        EXPECT_FALSE(headphones->isEnabled());

        // A card that does not answer keeps what is shown and is written nothing.
        card.camera.device->refuse(0x81, 3, kStatesSelector);
        dialogPart<QSlider>(dialog, "sliderAnalogAudioInputSource")->setValue(3);
        dialog.updateUi();
        // HDMI was locked at the last answer, so its picture stays on instead of falling back to
        // off.
        EXPECT_TRUE(dialogPart<QWidget>(dialog, "widgetIconPortHdmi")->styleSheet().contains("port_hdmi_on.png"));
        QThread::msleep(100);
        EXPECT_EQ(card.volumeWrites(), sent);
    }
    // Checked after the block has destroyed the dialog.
    EXPECT_TRUE(card.controller.isOpened()) << "the settings page's controller outlives the dialog";
}

// No controller is ever found for this name, so polling and OK both have to cope without one.
TEST(DialogRd47AudioControl, WithoutACardTheDialogStaysInert)
{
    KivTestEngine::start();
    DialogRd47AudioControl dialog;
    dialog.initDevice(nullptr, nullptr, QStringLiteral("no-such-device"));
    EXPECT_FALSE(dialogPart<QSlider>(dialog, "sliderAnalogAudioInputSource")->isEnabled());
    EXPECT_TRUE(dialogPart<QWidget>(dialog, "widgetIconPortMic")->styleSheet().contains("port_mic_off.png"));
    dialog.updateUi();
    QTest::mouseClick(dialogPart<QPushButton>(dialog, "btnOk"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}
