// The capture-device source dialog filled from a canvas source, over fake devices and page.
#include "FakeDeviceServices.h"

#include "capture/DialogAddDevice.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStandardItemModel>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {


// Three cameras listed in the order cam1, cam2, cam3, each offering only YUY2 at 1280 x 720 and 30
// fps. The tests below rely on that order: row 0 of the device box is cam1 and row 2 is cam3.
std::unique_ptr<FakeDeviceServices> threeCameras()
{
    auto services = std::make_unique<FakeDeviceServices>();
    // A new Device starts with maker set. addDevice returns the stored entry, so clearing the flag
    // here changes what isKivDevice answers later; a test that needs a maker's device sets it
    // again.
    for (const char* id : {"cam1", "cam2", "cam3"})
        services->addDevice(id, KivGstDevice::PRODUCT_NONE, {VIDEO_FORMAT_YUY2}, {QSize(1280, 720)}, {k30}).maker =
            false;
    return services;
}

TEST(DialogAddDevice, AddingPreselectsTheFirstDeviceTheCanvasDoesNotUse)
{
    auto services = threeCameras();
    // Two devices are taken and the source names none, so cam3 can only be selected by the
    // dialog's own search for a free one.
    services->usedDeviceIds = {"cam1", "cam2"};
    DialogAddDevice dialog;
    AVSource source;
    source.type = AVSource::VIDEO_DEVICE;
    // The services move into the dialog here, so the used and held lists must be filled before
    // this call and the local pointer must not be used after it.
    dialog.setAVSource(source, std::move(services), true, QSize(1920, 1080));
    auto* devices = dialog.findChild<QComboBox*>("cbDevice");
    EXPECT_EQ(devices->currentData().toString(), QStringLiteral("cam3"));
    EXPECT_EQ(dialog.editedSource().deviceId, QStringLiteral("cam3"));
    auto* model = qobject_cast<QStandardItemModel*>(devices->model());
    EXPECT_FALSE(model->item(0)->isEnabled());
    EXPECT_EQ(model->item(0)->toolTip(), QStringLiteral("LAB_MESSAGE_DEVICE_OCCUPIED_USED"));
    EXPECT_TRUE(model->item(2)->isEnabled());
    EXPECT_EQ(dialog.findChild<QLabel*>("textTitlebar")->text(), QStringLiteral("LAB_ADD_DEVICE"));
    EXPECT_EQ(dialog.findChild<QLineEdit*>("edTitle")->text(), QStringLiteral("cam3"));
    EXPECT_EQ(dialog.findChild<QTabWidget*>("tabWidget")->count(), 3) << "Source, Position and Image";
    EXPECT_TRUE(dialog.findChild<QPushButton*>("btnOk")->isEnabled());
    // A look at the dialog for whoever runs the test with a folder for it.
    const QString shots = qEnvironmentVariable("KIV_TEST_SHOT_DIR");
    if (!shots.isEmpty())
        dialog.grab().save(QDir(shots).filePath(QStringLiteral("add-device.png")));
}

TEST(DialogAddDevice, DevicesTheSceneUsesOrAnotherApplicationHoldsAreGreyedOutWithTheReason)
{
    const QString used = QStringLiteral("LAB_MESSAGE_DEVICE_OCCUPIED_USED");
    const QString held = QStringLiteral("LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT");
    struct Case {
        const char* name;
        bool isAdd;
        QString sourceDevice;
        QStringList usedIds;
        QStringList heldIds;
        QStringList toolTips; // empty: the item can be chosen
    };
    // In the second row the source sits on cam1 while cam1 and cam2 are both in use: cam1 stays
    // free because it is the source's own, cam2 shows the used text and cam3 the held text. The
    // third row shows the limit of that exception: a device held by another application is greyed
    // out even for its own source.
    const Case cases[] = {
        {"adding", true, {}, {"cam1"}, {"cam3"}, {used, {}, held}},
        {"editing: the source's own device stays", false, "cam1", {"cam1", "cam2"}, {"cam3"}, {{}, used, held}},
        {"editing a source whose device another application took", false, "cam3", {}, {"cam3"}, {{}, {}, held}},
        {"nothing held", true, {}, {}, {}, {{}, {}, {}}},
    };
    for (const Case& c : cases) {
        auto services = threeCameras();
        services->usedDeviceIds = c.usedIds;
        services->heldElsewhereIds = c.heldIds;
        DialogAddDevice dialog;
        AVSource source;
        source.type = AVSource::VIDEO_DEVICE;
        source.deviceId = c.sourceDevice;
        dialog.setAVSource(source, std::move(services), c.isAdd, QSize(1920, 1080));
        auto* model = qobject_cast<QStandardItemModel*>(dialog.findChild<QComboBox*>("cbDevice")->model());
        // Stops the test here on a wrong count, since item() returns null for a row that does not
        // exist and the loop dereferences it.
        ASSERT_EQ(model->rowCount(), 3) << c.name;
        for (int row = 0; row < 3; ++row) {
            const QStandardItem* item = model->item(row);
            // An empty text in the table marks a free row, which must be enabled, carry no icon
            // and show its own name as the tooltip.
            const bool free = c.toolTips[row].isEmpty();
            EXPECT_EQ(item->isEnabled(), free) << c.name << " row " << row;
            EXPECT_EQ(item->icon().isNull(), free) << c.name << " row " << row;
            EXPECT_EQ(item->toolTip(), free ? item->text() : c.toolTips[row]) << c.name << " row " << row;
        }
    }
}

TEST(DialogAddDevice, EditingFillsPlacementKeyingAndEffectsFromTheSource)
{
    struct Case {
        QColor color;
        int item;
    };
    // Black must select item 3 and the other colour item 0; the remaining expectations are the
    // same for both runs.
    for (const Case& c : {Case{QColor(0, 0, 0), 3}, Case{QColor(10, 200, 30), 0}}) {
        auto services = threeCameras();
        // Decides the tab count checked below: the same dialog has three tabs for a plain camera
        // and six for this one.
        services->device("cam2").maker = true;
        services->usedDeviceIds = {"cam1", "cam2"};
        AVSource source = deviceSource("cam2", 6, VIDEO_FORMAT_YUY2, QSize(1280, 720), 30, 1);
        // From 1900 with a width of 80 the source would end at 1980, beyond the 1920 canvas. The
        // form must show the width raised to 100 and x moved back to 1920 - 100 = 1820.
        source.x = 1900;
        source.width = 80;
        source.backgroundColor = c.color;
        // Lies outside the 0 to 100 range the fake reports, so the slider has to fall back to the
        // default of 40.
        source.faceEffectPerformance = -1;
        source.faceEffectType = 12;
        DialogAddDevice dialog;
        dialog.setAVSource(source, std::move(services), false, QSize(1920, 1080));
        EXPECT_EQ(dialog.findChild<QLineEdit*>("edX")->text(), QStringLiteral("1820"));
        EXPECT_EQ(dialog.findChild<QLineEdit*>("edWidth")->text(), QStringLiteral("100"));
        EXPECT_EQ(dialog.findChild<QComboBox*>("cbBackgroundColor")->currentIndex(), c.item);
        EXPECT_EQ(dialog.findChild<QSlider*>("sliderFlugency")->value(), 40) << "the performance's default";
        EXPECT_TRUE(dialog.findChild<QPushButton*>("btnFaceEffectCrown")->isChecked());
        auto* model = qobject_cast<QStandardItemModel*>(dialog.findChild<QComboBox*>("cbDevice")->model());
        EXPECT_TRUE(model->item(1)->isEnabled()) << "the source's own device";
        EXPECT_FALSE(model->item(0)->isEnabled());
        EXPECT_EQ(dialog.findChild<QLabel*>("textTitlebar")->text(), QStringLiteral("LAB_EDIT_DEVICE"));
        const QTabWidget* tabs = dialog.findChild<QTabWidget*>("tabWidget");
        ASSERT_EQ(tabs->count(), 6) << "the maker's device gets effects, filters and background";
        EXPECT_EQ(tabs->widget(5)->objectName(), QStringLiteral("tabKeyingEffects"));
    }
}

TEST(DialogAddDevice, EditingASourceWhoseDeviceIsGoneKeepsCancel)
{
    auto services = threeCameras();
    // Ownership goes to the dialog, so this plain pointer is how the test reads the recorded
    // calls; it is usable while the dialog keeps the services.
    FakeDeviceServices* fake = services.get();
    // No such id was added, so the fake answers with empty format, size and rate lists and the
    // form has nothing to offer.
    AVSource source = deviceSource("unplugged", 6, VIDEO_FORMAT_YUY2, QSize(1280, 720), 30, 1);
    DialogAddDevice dialog;
    dialog.setAVSource(source, std::move(services), false, QSize(1920, 1080));
    EXPECT_FALSE(dialog.findChild<QComboBox*>("cbResolution")->isEnabled());
    EXPECT_TRUE(dialog.findChild<QPushButton*>("btnCancel")->isEnabled());
    dialog.findChild<QPushButton*>("btnCancel")->click();
    // Cancelling an edit must hand the record to the page exactly once, still with the missing
    // device's id.
    ASSERT_EQ(fake->edits.size(), 1);
    EXPECT_EQ(fake->edits.at(0).deviceId, QStringLiteral("unplugged"));
}

TEST(DialogAddDevice, AnotherDeviceProposesItsNameUntilTheUserTypesATitle)
{
    auto services = threeCameras();
    FakeDeviceServices* fake = services.get();
    DialogAddDevice dialog;
    AVSource source;
    source.type = AVSource::VIDEO_DEVICE;
    dialog.setAVSource(source, std::move(services), true, QSize(1920, 1080));
    auto* devices = dialog.findChild<QComboBox*>("cbDevice");
    auto* title = dialog.findChild<QLineEdit*>("edTitle");
    devices->setCurrentIndex(1);
    EXPECT_EQ(title->text(), QStringLiteral("cam2"));
    EXPECT_EQ(dialog.editedSource().deviceId, QStringLiteral("cam2"));
    EXPECT_EQ(dialog.findChild<QComboBox*>("cbResolution")->currentText(), QStringLiteral("1280 X 720"));
    // setText emits textChanged but not textEdited, so the dialog must count the title as the
    // user's without any key press. The next device change would otherwise propose "cam3".
    title->setText(QStringLiteral("Left camera"));
    devices->setCurrentIndex(2);
    EXPECT_EQ(title->text(), QStringLiteral("Left camera"));
    EXPECT_EQ(dialog.editedSource().title, QStringLiteral("Left camera"));
    EXPECT_TRUE(fake->edits.isEmpty()) << "adding applies nothing before OK";
    dialog.findChild<QPushButton*>("btnOk")->click();
    ASSERT_EQ(fake->adds.size(), 1);
    EXPECT_EQ(fake->adds.at(0).deviceId, QStringLiteral("cam3"));
    EXPECT_EQ(fake->adds.at(0).title, QStringLiteral("Left camera"));
}

TEST(DialogAddDevice, AChoiceMadeWhileASizeIsAppliedIsSetBackOrDropped)
{
    auto services = std::make_unique<FakeDeviceServices>();
    // Both sizes offer both rates, so going from 1920 x 1080 to 1280 x 720 does not by itself
    // force the rate away from 60.
    services->addDevice("cam", KivGstDevice::PRODUCT_NONE, {VIDEO_FORMAT_YUY2}, {QSize(1920, 1080), QSize(1280, 720)},
                        {k60, k30});
    FakeDeviceServices* fake = services.get();
    AVSource source = deviceSource("cam", 6, VIDEO_FORMAT_YUY2, QSize(1920, 1080), 60, 1);
    DialogAddDevice dialog;
    dialog.setAVSource(source, std::move(services), false, QSize(1920, 1080));
    auto* sizes = dialog.findChild<QComboBox*>("cbResolution");
    auto* rates = dialog.findChild<QComboBox*>("cbFramerate");
    // Runs once, inside editAVSource, while the dialog is still waiting for the size to be
    // applied. It picks the old size and 30 fps, then handles events so that work the dialog has
    // queued can run in the middle of the edit.
    fake->duringNextEdit = [sizes, rates] {
        sizes->setCurrentIndex(0);
        rates->setCurrentIndex(1);
        QCoreApplication::processEvents();
    };
    sizes->setCurrentIndex(1);
    // Two passes give work queued by the change, and work queued by that in turn, a chance to
    // finish before the checks.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(sizes->currentIndex(), 1) << "the size chosen meanwhile is set back";
    EXPECT_EQ(dialog.editedSource().deviceSourceWidth, 1280);
    EXPECT_EQ(dialog.editedSource().deviceSourceFpsN, 60) << "the rate chosen meanwhile is dropped";
    ASSERT_FALSE(fake->edits.isEmpty());
    // The last record handed to the page must agree with the form; a late edit carrying 1920 would
    // mean the choice made meanwhile got through.
    EXPECT_EQ(fake->edits.last().deviceSourceWidth, 1280);
    EXPECT_EQ(fake->edits.last().x, source.x) << "the record keeps the place the form shows";
    EXPECT_EQ(fake->edits.last().width, source.width);
}

} // namespace
