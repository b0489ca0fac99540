// The decode-format, resolution and frame-rate lists that both device dialogs build, each case
// run with the source dialog's and the settings dialog's policy.
#include "../../FakeDeviceServices.h"

#include "capture/devices/dialogs/DeviceFormatLists.h"
#include "capture/devices/dialogs/VideoFormatLabels.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTranslator>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Chooses the policy, the label context and the naming of BGR that a rig is built with.
enum class Dialog { Source, Settings };


// The lists of one dialog over fake devices.
struct ListsRig {
    // Builds the lists in the body, once all widgets exist. The lists work on the rig's own
    // widgets and on its edited record, so a rig has to stay where it was built and must not be
    // copied or moved.
    explicit ListsRig(Dialog dialog)
        : labels(dialog == Dialog::Source ? "DialogAddDevice" : "DialogEditVideoDeviceSetting",
                 dialog == Dialog::Source ? VideoFormatLabels::BgrName::Own : VideoFormatLabels::BgrName::AsRgb)
    {
        // Only the source dialog has a bandwidth reminder. The settings dialog passes null for it,
        // so the lists have to cope without that label.
        DeviceFormatLists::Widgets widgets{&device, &decode, &resolution, &framerate, &description, &infoTitle,
                                           &info, dialog == Dialog::Source ? &reminder : nullptr};
        lists = std::make_unique<DeviceFormatLists>(
            dialog == Dialog::Source ? DeviceListPolicy::sourceDialog() : DeviceListPolicy::settingsDialog(), labels,
            widgets, edited);
        lists->setServices(&services);
    }
    // Selects a device by id and records it in edited, without telling the services about it. A
    // test can thus choose a device that does not exist, and a second call adds another item and
    // selects that one.
    void choose(const QString& id)
    {
        device.addItem(id, id);
        device.setCurrentIndex(device.count() - 1);
        edited.deviceId = id;
    }
    QStringList texts(QComboBox& box) const
    {
        QStringList out;
        for (int i = 0; i < box.count(); ++i)
            out << box.itemText(i);
        return out;
    }
    // Builds the three general lists in the order format, size, rate. The RT61 has its own set of
    // methods, which also take the input's size and rate, so tests of that model call them
    // directly.
    void buildGeneric()
    {
        lists->updateDecodeFormatComboBox();
        lists->updateResolutionComboBox();
        lists->updateFramerateComboBox();
    }

    FakeDeviceServices services;
    VideoFormatLabels labels;
    QComboBox device, decode, resolution, framerate;
    QLabel description, infoTitle, info, reminder;
    AVSource edited;
    // Declared last and so destroyed first, before the widgets, labels, services and record that
    // it works on.
    std::unique_ptr<DeviceFormatLists> lists;
};

// Each TEST_P on this class runs once per dialog. Where the two differ, the test picks its
// expected value by GetParam().
class BothDialogs : public testing::TestWithParam<Dialog> {};

TEST_P(BothDialogs, P010IsNeverListed)
{
    ListsRig rig(GetParam());
    rig.services.addDevice("cam", KivGstDevice::PRODUCT_NONE, {VIDEO_FORMAT_P010_10LE, VIDEO_FORMAT_NV12},
                           {QSize(1920, 1080)}, {k60});
    rig.choose("cam");
    rig.lists->updateDecodeFormatComboBox();
    EXPECT_EQ(rig.texts(rig.decode), QStringList{rig.labels.label(VIDEO_FORMAT_NV12)});
    // The input rate is given in hundredths of a hertz, so 6000 means 60.00. The RT61 builder
    // fills the list anew, so a P010 entry or a doubled NV12 would show here.
    rig.lists->updateRt61DecodeFormatComboBox(1920, 1080, 6000);
    EXPECT_EQ(rig.texts(rig.decode), QStringList{rig.labels.label(VIDEO_FORMAT_NV12)});
}

TEST_P(BothDialogs, Rt62ShowsOneRgbItem)
{
    ListsRig rig(GetParam());
    rig.services.addDevice("rt62", KivGstDevice::PRODUCT_RT62, {VIDEO_FORMAT_RGB, VIDEO_FORMAT_BGR},
                           {QSize(1920, 1080)}, {k60});
    rig.choose("rt62");
    // The record starts on BGR, the format that gets no item of its own.
    rig.edited.deviceSourceFormat = VIDEO_FORMAT_BGR;
    rig.lists->updateDecodeFormatComboBox();
    ASSERT_EQ(rig.decode.count(), 1);
    EXPECT_EQ(rig.decode.itemData(0).toInt(), int(VIDEO_FORMAT_RGB));
    EXPECT_EQ(rig.decode.itemText(0), QStringLiteral("LAB_VIDEO_FORMAT_RGB"));
    // The item shown is the same, but the record is not: the source dialog stores the RGB of the
    // item, while the settings dialog leaves the BGR that was there.
    const int expected = GetParam() == Dialog::Source ? VIDEO_FORMAT_RGB : VIDEO_FORMAT_BGR;
    EXPECT_EQ(rig.edited.deviceSourceFormat, expected);
}

// A device's formats in the order offered, and the format each dialog must fall back to when the
// current one is not among them.
struct GoneCase {
    QList<VIDEO_FORMAT> offered;
    VIDEO_FORMAT source;
    VIDEO_FORMAT settings;
};

TEST_P(BothDialogs, ACurrentFormatThatIsGoneFallsBackByTheDialogsOrder)
{
    // The source dialog takes H264 first, then MJPG, then the first offered. The settings dialog
    // takes the first in each of these rows. With YUY2, MJPG and H264 on offer, the one lands on
    // H264 and the other on YUY2.
    const GoneCase cases[] = {
        {{VIDEO_FORMAT_YUY2, VIDEO_FORMAT_MJPG, VIDEO_FORMAT_H264}, VIDEO_FORMAT_H264, VIDEO_FORMAT_YUY2},
        {{VIDEO_FORMAT_YUY2, VIDEO_FORMAT_MJPG}, VIDEO_FORMAT_MJPG, VIDEO_FORMAT_YUY2},
        {{VIDEO_FORMAT_UYVY, VIDEO_FORMAT_YUY2}, VIDEO_FORMAT_UYVY, VIDEO_FORMAT_UYVY},
    };
    for (const GoneCase& c : cases) {
        ListsRig rig(GetParam());
        rig.services.addDevice("cam", KivGstDevice::PRODUCT_NONE, c.offered, {QSize(1920, 1080)}, {k60});
        rig.choose("cam");
        // NV12 is in none of the rows, so it is always the format that is gone.
        rig.edited.deviceSourceFormat = VIDEO_FORMAT_NV12;
        rig.lists->updateDecodeFormatComboBox();
        const VIDEO_FORMAT expected = GetParam() == Dialog::Source ? c.source : c.settings;
        // The selected item and the stored record must move together; otherwise the dialog would
        // show one format and save another.
        EXPECT_EQ(rig.decode.currentData().toInt(), int(expected));
        EXPECT_EQ(rig.edited.deviceSourceFormat, int(expected));
    }
}

TEST_P(BothDialogs, Rt61CurrentFormatThatIsGoneFallsBackByTheDialogsOrder)
{
    // The RT61 has an order of its own. The settings dialog now prefers NV12 even when YUY2 comes
    // first, and the source dialog passes over MJPG: the last row gives YUY2 where the general
    // list above would choose MJPG.
    const GoneCase cases[] = {
        {{VIDEO_FORMAT_YUY2, VIDEO_FORMAT_NV12, VIDEO_FORMAT_H264}, VIDEO_FORMAT_H264, VIDEO_FORMAT_NV12},
        {{VIDEO_FORMAT_YUY2, VIDEO_FORMAT_NV12}, VIDEO_FORMAT_YUY2, VIDEO_FORMAT_NV12},
        {{VIDEO_FORMAT_YUY2, VIDEO_FORMAT_MJPG}, VIDEO_FORMAT_YUY2, VIDEO_FORMAT_YUY2},
    };
    for (const GoneCase& c : cases) {
        ListsRig rig(GetParam());
        rig.services.addDevice("rt61", KivGstDevice::PRODUCT_RT61, c.offered, {QSize(1920, 1080)}, {k60});
        rig.choose("rt61");
        // I420 plays the format that is gone here, since NV12 is on offer in two of the rows.
        rig.edited.deviceSourceFormat = VIDEO_FORMAT_I420;
        rig.lists->updateRt61DecodeFormatComboBox(1920, 1080, 6000);
        const VIDEO_FORMAT expected = GetParam() == Dialog::Source ? c.source : c.settings;
        EXPECT_EQ(rig.decode.currentData().toInt(), int(expected));
        EXPECT_EQ(rig.edited.deviceSourceFormat, int(expected));
    }
}

TEST_P(BothDialogs, Rt61InputsThatYuy2CannotCarryLeaveItOut)
{
    struct Input {
        int width, height, rate;
        bool yuy2;
    };
    // Rates are in hundredths of a hertz. This is not a plain limit on pixels per second:
    // 3840x2160 at 60 keeps YUY2 although it carries more than 2560x1080 at 120, which loses it.
    // At 1920x1080 a rate of 24.00 loses it and 23.98 does not, so rates must not be rounded to
    // whole hertz before the rule is applied.
    const Input inputs[] = {{2560, 1440, 14400, false}, {2560, 1080, 12000, false}, {1920, 1080, 2400, false},
                            {2560, 1440, 6000, true},   {1920, 1080, 2398, true},   {3840, 2160, 6000, true}};
    for (const Input& input : inputs) {
        ListsRig rig(GetParam());
        rig.services.addDevice("rt61", KivGstDevice::PRODUCT_RT61, {VIDEO_FORMAT_YUY2, VIDEO_FORMAT_NV12},
                               {QSize(1920, 1080)}, {k60});
        rig.choose("rt61");
        rig.lists->updateRt61DecodeFormatComboBox(input.width, input.height, input.rate);
        // findData returns -1 for a format that is not listed, so this turns the result into
        // listed or not.
        EXPECT_EQ(rig.decode.findData(int(VIDEO_FORMAT_YUY2)) >= 0, input.yuy2)
            << input.width << "x" << input.height << "@" << input.rate;
    }
}

TEST_P(BothDialogs, RatesWithTheSameTextAreOneChoice)
{
    ListsRig rig(GetParam());
    // 2997/100 is 29.97 and 30000/1001 is 29.97003, so both read as 29.97 with two decimals
    // although the fractions differ.
    rig.services.addDevice("cam", KivGstDevice::PRODUCT_NONE, {VIDEO_FORMAT_NV12}, {QSize(1920, 1080)},
                           {KivGstFrameRate(2997, 100), k60});
    rig.choose("cam");
    rig.edited.deviceSourceFormat = VIDEO_FORMAT_NV12;
    rig.edited.deviceSourceFpsN = 30000;
    rig.edited.deviceSourceFpsD = 1001;
    rig.buildGeneric();
    EXPECT_EQ(rig.framerate.currentText(), QStringLiteral("29.97"));
    // Both dialogs select 29.97. The source dialog then stores the device's own fraction,
    // 2997/100, while the settings dialog keeps the stored 30000/1001 because its text already
    // matches.
    const bool source = GetParam() == Dialog::Source;
    EXPECT_EQ(rig.edited.deviceSourceFpsN, source ? 2997 : 30000);
    EXPECT_EQ(rig.edited.deviceSourceFpsD, source ? 100 : 1001);

    // The RT61 list keeps the same rule.
    rig.services.addDevice("rt61", KivGstDevice::PRODUCT_RT61, {VIDEO_FORMAT_NV12}, {QSize(1920, 1080)},
                           {KivGstFrameRate(2997, 100)});
    rig.choose("rt61");
    // Set again because the source dialog has just replaced the fraction with 2997/100, which
    // would make this part pass without a match by text.
    rig.edited.deviceSourceFpsN = 30000;
    rig.edited.deviceSourceFpsD = 1001;
    rig.lists->updateRt61DecodeFormatComboBox(1920, 1080, 2997);
    rig.lists->updateRt61ResolutionComboBox(1920, 1080);
    rig.lists->updateRt61FramerateComboBox();
    EXPECT_EQ(rig.edited.deviceSourceFpsN, source ? 2997 : 30000);
}

TEST_P(BothDialogs, ARateOfNothingFallsBackToSixtyThenTheFirst)
{
    for (bool sixty : {true, false}) {
        ListsRig rig(GetParam());
        QList<KivGstFrameRate> rates{k30};
        // 5000000/83333 is about 60.0002, shown as 60.00. The fallback thus has to recognise sixty
        // without demanding exactly 60/1.
        if (sixty)
            rates.append(KivGstFrameRate(5000000, 83333));
        rig.services.addDevice("cam", KivGstDevice::PRODUCT_NONE, {VIDEO_FORMAT_NV12}, {QSize(1920, 1080)}, rates);
        rig.choose("cam");
        // A rate of 0/0 matches no item and must not be divided out. With sixty on offer it wins
        // over the 30 that stands first; without it the first rate, 30, is taken.
        rig.edited.deviceSourceFpsN = 0;
        rig.edited.deviceSourceFpsD = 0;
        rig.buildGeneric();
        EXPECT_EQ(rig.framerate.currentText(), sixty ? QStringLiteral("60.00") : QStringLiteral("30.00"));
        EXPECT_EQ(rig.edited.deviceSourceFpsN, sixty ? 5000000 : 30);
    }
}

TEST_P(BothDialogs, AnUnofferedSizeFallsBackTo1080ThenTheFirst)
{
    ListsRig rig(GetParam());
    rig.services.addDevice("cam", KivGstDevice::PRODUCT_NONE, {VIDEO_FORMAT_NV12},
                           {QSize(3840, 2160), QSize(1920, 1080)}, {k60});
    rig.choose("cam");
    // 1280x720 is not on offer. The fallback passes over the 3840x2160 that stands first and takes
    // 1920x1080, and the record follows the list.
    rig.edited.deviceSourceWidth = 1280;
    rig.edited.deviceSourceHeight = 720;
    rig.buildGeneric();
    EXPECT_EQ(rig.resolution.currentText(), QStringLiteral("1920 X 1080"));
    EXPECT_EQ(rig.edited.deviceSourceWidth, 1920);
    EXPECT_TRUE(rig.resolution.isEnabled());
}

TEST_P(BothDialogs, AnInputDrivenModelShowsItsLockedInput)
{
    ListsRig rig(GetParam());
    // Kept by reference, so that the signal set below lands in the services' own device and not in
    // a copy.
    auto& rd47 = rig.services.addDevice("rd47", KivGstDevice::PRODUCT_RD47, {VIDEO_FORMAT_H264},
                                        {QSize(1920, 1080), QSize(1280, 720)}, {k30, KivGstFrameRate(5000000, 83333)});
    rd47.signalRead = true;
    // An input of 1280x720 at 60.00 hertz. It overrules the other size and the 30 that the device
    // offers, and 6000 finds the offered 5000000/83333 because both read as 60.00.
    rd47.signal = {true, 1280, 720, true, 6000};
    rig.choose("rd47");
    rig.buildGeneric();
    EXPECT_EQ(rig.resolution.currentText(), QStringLiteral("1280 X 720"));
    EXPECT_EQ(rig.framerate.currentText(), QStringLiteral("60.00"));
    // The input decides, so both lists are locked and serve only to display it.
    EXPECT_FALSE(rig.resolution.isEnabled());
    EXPECT_FALSE(rig.framerate.isEnabled());
    EXPECT_EQ(rig.edited.deviceSourceWidth, 1280);
}

TEST_P(BothDialogs, NoSizesLeaveTheRateListEmptyAndTheRecordAlone)
{
    ListsRig rig(GetParam());
    // This id was never added to the services, so there are no formats, sizes or rates to list.
    // The record must keep its 1280, or a device that is briefly absent would lose the user's
    // settings.
    rig.choose("gone");
    rig.edited.deviceSourceWidth = 1280;
    rig.buildGeneric();
    EXPECT_EQ(rig.decode.count(), 0);
    EXPECT_EQ(rig.resolution.count(), 0);
    EXPECT_EQ(rig.framerate.count(), 0);
    EXPECT_EQ(rig.edited.deviceSourceWidth, 1280);
}

// Runs every BothDialogs test twice; the suffix /0 in the output is the source dialog and /1 the
// settings dialog.
INSTANTIATE_TEST_SUITE_P(DeviceFormatLists, BothDialogs, testing::Values(Dialog::Source, Dialog::Settings));

// ---- RT61 resolution rules: (input, list format, offer, current) -> (items, enabled, selection).

struct Rt61Case {
    const char* name;
    QSize input;
    // What the device offers, as pairs of format and size, so that a size can exist in one format
    // and be absent in another.
    QList<QPair<VIDEO_FORMAT, QSize>> offer;
    // The format put in the decode list and the format in the record are separate inputs, because
    // the two can disagree when the sizes are rebuilt.
    VIDEO_FORMAT listFormat;
    VIDEO_FORMAT currentFormat;
    QSize current;
    QStringList items;
    // Compared only when items is not empty.
    bool enabled;
    QSize stored;
    VIDEO_FORMAT storedFormat;
};

const QSize k4K(3840, 2160);
const QSize k1080(1920, 1080);
const QSize k720(1280, 720);

// Pairs one format with several sizes; two results can be added together to offer different sizes
// in two formats.
QList<QPair<VIDEO_FORMAT, QSize>> sizesOf(VIDEO_FORMAT format, const QList<QSize>& sizes)
{
    QList<QPair<VIDEO_FORMAT, QSize>> out;
    for (const QSize& size : sizes)
        out.append({format, size});
    return out;
}

TEST(Rt61ResolutionRules, TableOfInputsOffersAndCurrentChoices)
{
    // For a 3840x2160 input this offer loses 4096x2160 and 2560x1440, and the other four sizes
    // remain in the order offered.
    const QList<QSize> rule1Offer{QSize(4096, 2160), k4K, QSize(2560, 1440), QSize(1920, 1200), k1080, k720};
    // In the first three rows the input leaves a choice: the current size if it is listed, else
    // 1080p, else the first. With a 1280x720 input the list shrinks to that size and is locked. In
    // the row "3 moves to NV12" the record's H264 is not on offer, so it ends as 1280x720 in NV12.
    // For 1366x768, which no format offers, the list stays empty and the record goes to 1920x1080
    // in NV12.
    const Rt61Case cases[] = {
        {"1-1 keeps the current size", k4K, sizesOf(VIDEO_FORMAT_YUY2, rule1Offer), VIDEO_FORMAT_YUY2,
         VIDEO_FORMAT_YUY2, k720, {"3840 X 2160", "1920 X 1200", "1920 X 1080", "1280 X 720"}, true, k720,
         VIDEO_FORMAT_YUY2},
        {"1-2 takes 1080p", k4K, sizesOf(VIDEO_FORMAT_YUY2, rule1Offer), VIDEO_FORMAT_YUY2, VIDEO_FORMAT_YUY2,
         QSize(2560, 1440), {"3840 X 2160", "1920 X 1200", "1920 X 1080", "1280 X 720"}, true, k1080,
         VIDEO_FORMAT_YUY2},
        {"1-3 takes the first", QSize(4096, 2160), sizesOf(VIDEO_FORMAT_YUY2, {QSize(4096, 2160), k720}),
         VIDEO_FORMAT_YUY2, VIDEO_FORMAT_YUY2, QSize(2560, 1440), {"4096 X 2160", "1280 X 720"}, true,
         QSize(4096, 2160), VIDEO_FORMAT_YUY2},
        {"2 keeps the input size", k720, sizesOf(VIDEO_FORMAT_YUY2, {k1080, k720}), VIDEO_FORMAT_YUY2,
         VIDEO_FORMAT_YUY2, k1080, {"1280 X 720"}, false, k720, VIDEO_FORMAT_YUY2},
        {"3 moves to NV12", k720, sizesOf(VIDEO_FORMAT_YUY2, {k720}) + sizesOf(VIDEO_FORMAT_NV12, {k1080, k720}),
         VIDEO_FORMAT_YUY2, VIDEO_FORMAT_H264, k1080, {"1280 X 720"}, false, k720, VIDEO_FORMAT_NV12},
        {"not support same resolution at NV 12", QSize(1366, 768),
         sizesOf(VIDEO_FORMAT_YUY2, {k1080}) + sizesOf(VIDEO_FORMAT_NV12, {k1080, k720}), VIDEO_FORMAT_YUY2,
         VIDEO_FORMAT_YUY2, k720, {}, true, k1080, VIDEO_FORMAT_NV12},
        {"2-2 takes the input in NV12", k720,
         sizesOf(VIDEO_FORMAT_NV12, {k720}) + QList<QPair<VIDEO_FORMAT, QSize>>{{VIDEO_FORMAT_YUY2, k720}},
         VIDEO_FORMAT_YUY2, VIDEO_FORMAT_NV12, k1080, {"1280 X 720"}, false, k720, VIDEO_FORMAT_NV12},
        {"empty offer", k720, {}, VIDEO_FORMAT_YUY2, VIDEO_FORMAT_YUY2, k1080, {}, true, k1080, VIDEO_FORMAT_YUY2},
    };
    // One expected result serves both dialogs, so these rules may not depend on the policy.
    for (Dialog dialog : {Dialog::Source, Dialog::Settings}) {
        for (const Rt61Case& c : cases) {
            ListsRig rig(dialog);
            // Added without formats, sizes or rates, since the modes are filled in below one by
            // one and each can then have its own rates.
            auto& rt61 = rig.services.addDevice("rt61", KivGstDevice::PRODUCT_RT61, {}, {}, {});
            for (const auto& [format, size] : c.offer) {
                // The YUY2 720p of "2-2" has no rates: NV12 is then where the input size lives.
                const bool rateless = QString::fromLatin1(c.name).startsWith("2-2") && format == VIDEO_FORMAT_YUY2;
                rt61.modes.append({format, size, rateless ? QList<KivGstFrameRate>{} : QList<KivGstFrameRate>{k60}});
            }
            rig.choose("rt61");
            // Filled by hand and not through updateRt61DecodeFormatComboBox, which would move the
            // record to a listed format and spoil rows where the two differ on purpose.
            rig.decode.addItem(rig.labels.label(c.listFormat), int(c.listFormat));
            rig.edited.deviceSourceFormat = c.currentFormat;
            rig.edited.deviceSourceWidth = c.current.width();
            rig.edited.deviceSourceHeight = c.current.height();
            rig.edited.deviceSourceFpsN = 60;
            rig.edited.deviceSourceFpsD = 1;
            rig.lists->updateRt61ResolutionComboBox(c.input.width(), c.input.height());
            const QString what = QStringLiteral("%1 (%2)").arg(c.name).arg(dialog == Dialog::Source ? "source" : "settings");
            EXPECT_EQ(rig.texts(rig.resolution), c.items) << qPrintable(what);
            if (!c.items.isEmpty()) {
                EXPECT_EQ(rig.resolution.isEnabled(), c.enabled) << qPrintable(what);
            }
            // Checked for every row, also those with an empty list: with nothing offered, the
            // record must keep its 1920x1080 and YUY2.
            EXPECT_EQ(QSize(rig.edited.deviceSourceWidth, rig.edited.deviceSourceHeight), c.stored) << qPrintable(what);
            EXPECT_EQ(rig.edited.deviceSourceFormat, int(c.storedFormat)) << qPrintable(what);
        }
    }
}

// ---- The SC54F's shared bandwidth (source dialog only).

TEST(DualCameraBandwidth, TheOtherUnitsWideCaptureWithholdsWideSizes)
{
    // The width that the other unit captures, the id of its source on the page, and whether this
    // unit's wide sizes must then go.
    struct Case {
        int otherWidth;
        int otherSourceId;
        bool limited;
    };
    // Widths of 1920 and 2592 take the wide sizes away, 1280 does not. The last row has the same
    // 1920 but a source id of -1, and such a source does not count.
    for (const Case& c : {Case{1920, 3, true}, Case{2592, 3, true}, Case{1280, 3, false}, Case{1920, -1, false}}) {
        for (Dialog dialog : {Dialog::Source, Dialog::Settings}) {
            ListsRig rig(dialog);
            rig.services.addDevice("left", KivGstDevice::PRODUCT_SC54F_L, {VIDEO_FORMAT_MJPG},
                                   {QSize(2592, 1944), k1080, k720}, {k30});
            rig.services.addDevice("right", KivGstDevice::PRODUCT_SC54F_R, {VIDEO_FORMAT_MJPG}, {k1080}, {k30});
            // The other unit counts through the sources on the page; merely being attached, as it
            // is in every row, limits nothing.
            rig.services.pageSources = {deviceSource("right", c.otherSourceId, VIDEO_FORMAT_MJPG,
                                                     QSize(c.otherWidth, 1080), 30, 1)};
            rig.choose("left");
            rig.buildGeneric();
            // The settings dialog lists all sizes in every row, even where the source dialog is
            // down to 1280x720.
            const bool limited = c.limited && dialog == Dialog::Source;
            const QStringList all{"2592 X 1944", "1920 X 1080", "1280 X 720"};
            EXPECT_EQ(rig.texts(rig.resolution), limited ? QStringList{"1280 X 720"} : all) << c.otherWidth;
            // In the settings rig the lists never received the reminder label, so its text stays
            // empty and the check expects no match.
            EXPECT_EQ(rig.reminder.text().contains(QStringLiteral("LAB_DEVICE_DUALCAM_LIMIT_REMINDER01")), limited);
            if (limited) {
                EXPECT_TRUE(rig.reminder.openExternalLinks());
            }
        }
    }
}

// ---- Format labels of the two dialogs.

TEST(VideoFormatLabels, TheTwoDialogsNameBgrTheirOwnWay)
{
    const VideoFormatLabels source("DialogAddDevice", VideoFormatLabels::BgrName::Own);
    const VideoFormatLabels settings("DialogEditVideoDeviceSetting", VideoFormatLabels::BgrName::AsRgb);
    // One format with two names: the source dialog calls BGR by its own key, while the settings
    // dialog gives it the key of RGB. Names are therefore mapped back only for the source dialog,
    // where BGR and RGB stay distinct.
    EXPECT_EQ(source.label(VIDEO_FORMAT_BGR), QStringLiteral("LAB_VIDEO_FORMAT_BGR"));
    EXPECT_EQ(settings.label(VIDEO_FORMAT_BGR), QStringLiteral("LAB_VIDEO_FORMAT_RGB"));
    EXPECT_EQ(source.fromLabel(source.label(VIDEO_FORMAT_BGR)), VIDEO_FORMAT_BGR);
    EXPECT_EQ(source.fromLabel(source.label(VIDEO_FORMAT_RGB)), VIDEO_FORMAT_RGB);
    EXPECT_EQ(source.label(VIDEO_FORMAT_NV21), QStringLiteral("NV21"));
    // A format without a name gives an empty string. Mapping that back yields NV12, the answer for
    // any unknown text such as P010, and not the nameless format.
    EXPECT_EQ(source.label(VIDEO_FORMAT_MPEGTS), QString());
    EXPECT_EQ(source.fromLabel(QString()), VIDEO_FORMAT_NV12);
    EXPECT_EQ(source.fromLabel(QStringLiteral("P010")), VIDEO_FORMAT_NV12);
    // I420 and MJPG share one description, while UYVY and H265 have none and give an empty string.
    EXPECT_EQ(source.description(VIDEO_FORMAT_I420), source.description(VIDEO_FORMAT_MJPG));
    EXPECT_EQ(source.description(VIDEO_FORMAT_UYVY), QString());
    EXPECT_EQ(source.description(VIDEO_FORMAT_H265), QString());
}

// English names of the formats, as the application's English translation gives them.
class EnglishFormats : public QTranslator {
public:
    QString translate(const char*, const char* key, const char*, int) const override
    {
        // JPEG is tested before the general prefix, which would otherwise turn it into plain
        // "JPEG".
        const QString text = QString::fromLatin1(key);
        if (text == QLatin1String("LAB_VIDEO_FORMAT_JPEG"))
            return QStringLiteral("Motion JPEG");
        // The prefix is 17 characters long, so LAB_VIDEO_FORMAT_BGR becomes BGR.
        if (text.startsWith(QLatin1String("LAB_VIDEO_FORMAT_")))
            return text.mid(17);
        // A null string tells Qt that this translator does not know the key, so other texts pass
        // through unchanged.
        return QString();
    }
};

TEST(VideoFormatLabels, ShownNamesMapBackExactly)
{
    EnglishFormats english;
    // Applies to the whole process, so it is removed at the end of the test; the other tests
    // compare raw keys.
    QCoreApplication::installTranslator(&english);
    const VideoFormatLabels source("DialogAddDevice", VideoFormatLabels::BgrName::Own);
    // Has to stay empty with a translator too: a nameless format must not pick up a name from
    // somewhere, and the empty name still maps to NV12.
    EXPECT_EQ(source.label(VIDEO_FORMAT_MPEGTS), QString());
    EXPECT_EQ(source.fromLabel(QString()), VIDEO_FORMAT_NV12);
    EXPECT_EQ(source.fromLabel(QStringLiteral("Motion JPEG")), VIDEO_FORMAT_MJPG);
    // Names are compared with their case, so the lower-case spelling is an unknown name and falls
    // back to NV12.
    EXPECT_EQ(source.fromLabel(QStringLiteral("motion jpeg")), VIDEO_FORMAT_NV12);
    // With names translated, BGR must still lead back to BGR, so the way back has to compare the
    // shown name and not the key.
    EXPECT_EQ(source.label(VIDEO_FORMAT_BGR), QStringLiteral("BGR"));
    EXPECT_EQ(source.fromLabel(QStringLiteral("BGR")), VIDEO_FORMAT_BGR);
    QCoreApplication::removeTranslator(&english);
}

} // namespace
