// The capture-device source dialog filled from a canvas source, over fake devices and page.
#include "../../FakeDeviceServices.h"

#include "capture/devices/dialogs/DialogAddDevice.h"
#include "devices/QtLogCapture.h"
#include "support/WhenShown.h"
#include "ui/KivMessageDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {


std::unique_ptr<FakeDeviceServices> threeCameras()
{
    auto services = std::make_unique<FakeDeviceServices>();
    for (const char* id : {"cam1", "cam2", "cam3"})
        services->addDevice(id, KivGstDevice::PRODUCT_NONE, {VIDEO_FORMAT_YUY2}, {QSize(1280, 720)}, {k30}).maker =
            false;
    return services;
}

TEST(DialogAddDevice, AddingPreselectsTheFirstDeviceTheCanvasDoesNotUse)
{
    auto services = threeCameras();
    services->usedDeviceIds = {"cam1", "cam2"};
    DialogAddDevice dialog;
    AVSource source;
    source.type = AVSource::VIDEO_DEVICE;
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

// Adding: which device the dialog starts on, and whether OK can add it.
TEST(DialogAddDevice, AddingStartsOnTheFirstFreeDeviceAndOkWaitsForOne)
{
    struct Case {
        const char* name;
        QString given;
        QStringList usedIds;
        QStringList heldIds;
        QString selected; // empty: no item
        bool ok;
    };
    const Case cases[] = {
        {"another application holds the first", {}, {}, {"cam1"}, "cam2", true},
        {"the canvas uses the first, another application the second", {}, {"cam1"}, {"cam2"}, "cam3", true},
        {"a free device between used ones", {}, {"cam1", "cam3"}, {}, "cam2", true},
        {"none free", {}, {"cam1", "cam3"}, {"cam2"}, {}, false},
        {"the picked device is held elsewhere: kept, marked", "cam2", {}, {"cam2"}, "cam2", true},
        {"everything held elsewhere", {}, {}, {"cam1", "cam2", "cam3"}, {}, false},
        {"the picked device is free", "cam3", {}, {"cam1"}, "cam3", true},
    };
    for (const Case& c : cases) {
        auto services = threeCameras();
        services->usedDeviceIds = c.usedIds;
        services->heldElsewhereIds = c.heldIds;
        FakeDeviceServices* fake = services.get();
        DialogAddDevice dialog;
        AVSource source;
        source.type = AVSource::VIDEO_DEVICE;
        source.deviceId = c.given;
        dialog.setAVSource(source, std::move(services), true, QSize(1920, 1080));
        auto* devices = dialog.findChild<QComboBox*>("cbDevice");
        auto* ok = dialog.findChild<QPushButton*>("btnOk");
        EXPECT_EQ(devices->currentData().toString(), c.selected) << c.name;
        EXPECT_EQ(dialog.editedSource().deviceId, c.selected) << c.name;
        EXPECT_EQ(dialog.findChild<QLineEdit*>("edTitle")->text(), c.selected) << c.name;
        EXPECT_EQ(ok->isEnabled(), c.ok) << c.name;
        dialog.findChild<QLineEdit*>("edTitle")->setText(QStringLiteral("Typed"));
        EXPECT_EQ(ok->isEnabled(), c.ok) << c.name << ": a typed title adds no device";
        ok->click();
        EXPECT_EQ(fake->adds.size(), c.ok ? 1 : 0) << c.name;
    }
}

TEST(DialogAddDevice, ADeviceHeldElsewhereTellsTheUserInThreeLines)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
    QCoreApplication::installTranslator(&english);
    auto services = threeCameras();
    services->heldElsewhereIds = {"cam2"};
    DialogAddDevice dialog;
    AVSource source;
    source.type = AVSource::VIDEO_DEVICE;
    dialog.setAVSource(source, std::move(services), true, QSize(1920, 1080));
    QCoreApplication::removeTranslator(&english);
    auto* model = qobject_cast<QStandardItemModel*>(dialog.findChild<QComboBox*>("cbDevice")->model());
    const QStandardItem* held = model->item(1);
    EXPECT_FALSE(held->isEnabled());
    EXPECT_FALSE(held->icon().isNull());
    EXPECT_EQ(held->toolTip(), QStringLiteral("Device is being used by another\napplication, please close the \n"
                                              "conflicting application first."));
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
        ASSERT_EQ(model->rowCount(), 3) << c.name;
        for (int row = 0; row < 3; ++row) {
            const QStandardItem* item = model->item(row);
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
    for (const Case& c : {Case{QColor(0, 0, 0), 3}, Case{QColor(10, 200, 30), 0}}) {
        auto services = threeCameras();
        services->device("cam2").maker = true;
        services->usedDeviceIds = {"cam1", "cam2"};
        AVSource source = deviceSource("cam2", 6, VIDEO_FORMAT_YUY2, QSize(1280, 720), 30, 1);
        source.x = 1900;
        source.width = 80;
        source.backgroundColor = c.color;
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
    FakeDeviceServices* fake = services.get();
    AVSource source = deviceSource("unplugged", 6, VIDEO_FORMAT_YUY2, QSize(1280, 720), 30, 1);
    DialogAddDevice dialog;
    dialog.setAVSource(source, std::move(services), false, QSize(1920, 1080));
    EXPECT_FALSE(dialog.findChild<QComboBox*>("cbResolution")->isEnabled());
    EXPECT_TRUE(dialog.findChild<QPushButton*>("btnCancel")->isEnabled());
    dialog.findChild<QPushButton*>("btnCancel")->click();
    ASSERT_EQ(fake->edits.size(), 1);
    EXPECT_EQ(fake->edits.at(0).deviceId, QStringLiteral("unplugged"));
}

TEST(DialogAddDevice, AnRt61EditedWithoutSignalGetsItsListsFromTheFirstLockedReport)
{
    auto services = std::make_unique<FakeDeviceServices>();
    services->addDevice("rt61", KivGstDevice::PRODUCT_RT61, {VIDEO_FORMAT_NV12}, {QSize(1920, 1080)}, {k60});
    FakeDeviceServices* fake = services.get();
    AVSource source = deviceSource("rt61", 5, VIDEO_FORMAT_NV12, QSize(1920, 1080), 60, 1);
    source.title = QStringLiteral("Capture card");
    DialogAddDevice dialog;
    dialog.setAVSource(source, std::move(services), false, QSize(1920, 1080));
    EXPECT_EQ(dialog.findChild<QComboBox*>("cbDecodeFormat")->count(), 0);
    EXPECT_EQ(dialog.findChild<QLabel*>("textInputSourceInfo")->text(), QStringLiteral("LAB_NO_SIGNAL"));
    EXPECT_FALSE(dialog.findChild<QPushButton*>("btnOk")->isEnabled());
    fake->emitSignal(9, KivGstDevice::PRODUCT_RT61, true, 1920, 1080, 6000);
    EXPECT_EQ(dialog.findChild<QComboBox*>("cbDecodeFormat")->count(), 0) << "another source's report";
    fake->device("rt61").signalRead = true;
    fake->device("rt61").signal = {true, 1920, 1080, true, 6000};
    fake->emitSignal(5, KivGstDevice::PRODUCT_RT61, true, 1920, 1080, 6000);
    EXPECT_EQ(dialog.findChild<QComboBox*>("cbResolution")->currentText(), QStringLiteral("1920 X 1080"));
    EXPECT_EQ(dialog.findChild<QComboBox*>("cbFramerate")->currentText(), QStringLiteral("60.00"));
    EXPECT_TRUE(dialog.findChild<QPushButton*>("btnOk")->isEnabled());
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
    services->addDevice("cam", KivGstDevice::PRODUCT_NONE, {VIDEO_FORMAT_YUY2}, {QSize(1920, 1080), QSize(1280, 720)},
                        {k60, k30});
    FakeDeviceServices* fake = services.get();
    AVSource source = deviceSource("cam", 6, VIDEO_FORMAT_YUY2, QSize(1920, 1080), 60, 1);
    DialogAddDevice dialog;
    dialog.setAVSource(source, std::move(services), false, QSize(1920, 1080));
    auto* sizes = dialog.findChild<QComboBox*>("cbResolution");
    auto* rates = dialog.findChild<QComboBox*>("cbFramerate");
    fake->duringNextEdit = [sizes, rates] {
        sizes->setCurrentIndex(0);
        rates->setCurrentIndex(1);
        QCoreApplication::processEvents();
    };
    QtLogCapture log;
    sizes->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(log.count(QStringLiteral("Device resolution is changing! Skip index changing signal!")), 2)
        << "once for the size set back, once for the rate dropped";
    EXPECT_EQ(sizes->currentIndex(), 1) << "the size chosen meanwhile is set back";
    EXPECT_EQ(dialog.editedSource().deviceSourceWidth, 1280);
    EXPECT_EQ(dialog.editedSource().deviceSourceFpsN, 60) << "the rate chosen meanwhile is dropped";
    ASSERT_FALSE(fake->edits.isEmpty());
    EXPECT_EQ(fake->edits.last().deviceSourceWidth, 1280);
    EXPECT_EQ(fake->edits.last().x, source.x) << "the record keeps the place the form shows";
    EXPECT_EQ(fake->edits.last().width, source.width);
}

// Typing a title while editing a card that lists no format (no locked signal) renames the source
// and leaves its capture as it runs.
TEST(DialogAddDevice, ATitleChangesTheTitleOnly)
{
    auto services = std::make_unique<FakeDeviceServices>();
    services->addDevice("rt61", KivGstDevice::PRODUCT_RT61, {VIDEO_FORMAT_NV12}, {QSize(1920, 1080)}, {k60});
    FakeDeviceServices* fake = services.get();
    AVSource source = deviceSource("rt61", 5, VIDEO_FORMAT_NV12, QSize(1920, 1080), 60, 1);
    source.title = QStringLiteral("Card");
    DialogAddDevice dialog;
    dialog.setAVSource(source, std::move(services), false, QSize(1920, 1080));
    ASSERT_EQ(dialog.findChild<QComboBox*>("cbDecodeFormat")->count(), 0);
    fake->edits.clear();

    auto* title = dialog.findChild<QLineEdit*>("edTitle");
    title->setText(QStringLiteral("Card 2"));
    title->setText(QStringLiteral("Card 22"));
    ASSERT_FALSE(fake->edits.isEmpty());
    for (const AVSource& edit : fake->edits) {
        EXPECT_EQ(edit.deviceSourceFormat, VIDEO_FORMAT_NV12);
        EXPECT_EQ(edit.deviceSourceWidth, 1920);
        EXPECT_EQ(edit.deviceSourceFpsN, 60);
    }
    EXPECT_EQ(fake->edits.last().title, QStringLiteral("Card 22"));
}

// A source made anew for another size still shows the face effect and skin filter of its record.
TEST(DialogAddDevice, AFormatChangeWhileEditingBringsTheEffectAndFilterAlong)
{
    auto services = std::make_unique<FakeDeviceServices>();
    services->addDevice("cam", KivGstDevice::PRODUCT_NONE, {VIDEO_FORMAT_YUY2}, {QSize(1920, 1080), QSize(1280, 720)},
                        {k30});
    FakeDeviceServices* fake = services.get();
    AVSource source = deviceSource("cam", 6, VIDEO_FORMAT_YUY2, QSize(1920, 1080), 30, 1);
    source.faceEffectType = 12;
    source.filterIsEnable = true;
    DialogAddDevice dialog;
    dialog.setAVSource(source, std::move(services), false, QSize(1920, 1080));
    fake->liveCalls.clear();
    fake->liveSources.clear();

    dialog.findChild<QComboBox*>("cbResolution")->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(fake->liveCalls, QStringList({"edit", "effect", "filter"}));
    ASSERT_EQ(fake->liveSources.size(), 2);
    EXPECT_EQ(fake->liveSources.at(0).faceEffectType, 12);
    EXPECT_EQ(fake->liveSources.at(0).deviceSourceWidth, 1280);
    EXPECT_TRUE(fake->liveSources.at(1).filterIsEnable);
}

// While adding, the tabs keep showing what the user chose for the first device; another device
// keeps those choices too, up to OK.
TEST(DialogAddDevice, ADeviceChosenWhileAddingKeepsTheTabsChoices)
{
    auto services = threeCameras();
    FakeDeviceServices* fake = services.get();
    DialogAddDevice dialog;
    AVSource source;
    source.type = AVSource::VIDEO_DEVICE;
    dialog.setAVSource(source, std::move(services), true, QSize(1920, 1080));
    dialog.findChild<QComboBox*>("cbKeyingType")->setCurrentIndex(1);
    dialog.findChild<QComboBox*>("cbBackgroundColor")->setCurrentIndex(2);
    dialog.findChild<QSlider*>("sliderX")->setValue(700);
    dialog.findChild<QPushButton*>("btnRotateRight")->click();
    dialog.findChild<QPushButton*>("btnFaceEffectCrown")->click();
    dialog.findChild<QCheckBox*>("cbSkinFilterEnable")->click();
    const AVSource before = dialog.editedSource();

    dialog.findChild<QComboBox*>("cbDevice")->setCurrentIndex(1);
    const AVSource& after = dialog.editedSource();
    EXPECT_EQ(after.deviceId, QStringLiteral("cam2"));
    EXPECT_TRUE(after.isKeyingEffects);
    EXPECT_EQ(after.backgroundColor, QColor(0, 0, 255));
    EXPECT_EQ(after.x, 700);
    EXPECT_EQ(after.rotateFlip, before.rotateFlip);
    EXPECT_NE(after.rotateFlip, AVSource().rotateFlip);
    EXPECT_EQ(after.faceEffectType, 12);
    EXPECT_TRUE(after.filterIsEnable);

    dialog.findChild<QPushButton*>("btnOk")->click();
    ASSERT_EQ(fake->adds.size(), 1);
    EXPECT_EQ(fake->adds.at(0).deviceId, QStringLiteral("cam2"));
    EXPECT_TRUE(fake->adds.at(0).isKeyingEffects);
    EXPECT_EQ(fake->adds.at(0).faceEffectType, 12);
    EXPECT_EQ(fake->adds.at(0).rotateFlip, before.rotateFlip);
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

} // namespace

namespace {

// A maker's camera on the canvas as source 6, placed, keyed off, with no face effect.
struct EditedCamera {
    EditedCamera(bool adding)
    {
        auto owned = std::make_unique<FakeDeviceServices>();
        services = owned.get();
        owned->addDevice("cam", KivGstDevice::PRODUCT_NONE, {VIDEO_FORMAT_YUY2}, {QSize(1280, 720)}, {k30});
        source = deviceSource("cam", 6, VIDEO_FORMAT_YUY2, QSize(1280, 720), 30, 1);
        source.title = QStringLiteral("Desk");
        source.x = 100;
        source.width = 640;
        source.height = 360;
        source.faceEffectPerformance = 30;
        source.backgroundColor = QColor(0, 177, 64);
        if (adding) {
            source.srcId = -1;
            source.deviceId.clear();
        }
        dialog.setAVSource(source, std::move(owned), adding, QSize(1920, 1080));
    }
    template <typename T>
    T* find(const char* name)
    {
        return dialog.findChild<T*>(QLatin1String(name));
    }

    FakeDeviceServices* services = nullptr;
    AVSource source;
    DialogAddDevice dialog;
};

TEST(DialogAddDeviceCommit, CancelWhileEditingPutsTheSourceBackInOrder)
{
    EditedCamera camera(false);
    camera.find<QSlider>("sliderX")->setValue(700);
    camera.find<QComboBox>("cbKeyingType")->setCurrentIndex(1);
    camera.find<QComboBox>("cbBackgroundColor")->setCurrentIndex(2);
    camera.find<QPushButton>("btnFaceEffectCrown")->click();
    camera.find<QCheckBox>("cbSkinFilterEnable")->click();
    camera.find<QSlider>("sliderFlugency")->setValue(70);
    const QStringList live = camera.services->liveCalls;
    EXPECT_EQ(live, QStringList({"overlay", "keying", "keying", "effect", "filter", "performance 6 70"}))
        << "each change reaches the canvas at once";
    EXPECT_EQ(camera.services->liveSources.at(2).backgroundColor, QColor(0, 0, 255));
    EXPECT_EQ(camera.services->liveSources.at(3).faceEffectType, 12);

    camera.services->liveCalls.clear();
    camera.services->liveSources.clear();
    camera.find<QPushButton>("btnCancel")->click();
    EXPECT_EQ(camera.dialog.result(), QDialog::Rejected);
    ASSERT_EQ(camera.services->edits.size(), 1);
    const AVSource& restored = camera.services->edits.at(0);
    EXPECT_EQ(restored.x, 100);
    EXPECT_FALSE(restored.isKeyingEffects);
    EXPECT_EQ(restored.backgroundColor, QColor(0, 177, 64));
    EXPECT_EQ(camera.services->liveCalls, QStringList({"edit", "performance 6 30", "effect", "filter"}))
        << "the source first, then its performance, effect and filter";
    EXPECT_EQ(camera.services->liveSources.at(0).faceEffectType, 0);
    EXPECT_FALSE(camera.services->liveSources.at(1).filterIsEnable);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

TEST(DialogAddDeviceCommit, AddingKeepsTheChoicesForOkAndCancelUndoesNothing)
{
    for (bool ok : {true, false}) {
        EditedCamera camera(true);
        camera.find<QComboBox>("cbKeyingType")->setCurrentIndex(1);
        camera.find<QComboBox>("cbBackgroundColor")->setCurrentIndex(0);
        camera.find<QPushButton>("btnFaceEffectCrown")->click();
        camera.find<QLineEdit>("edX")->setText(QStringLiteral("321"));
        EXPECT_EQ(camera.services->liveCalls, QStringList()) << "adding changes only the working copy";
        EXPECT_EQ(camera.dialog.editedSource().faceEffectType, 12);
        camera.find<QPushButton>(ok ? "btnOk" : "btnCancel")->click();
        EXPECT_TRUE(camera.services->edits.isEmpty());
        if (!ok) {
            EXPECT_TRUE(camera.services->adds.isEmpty());
            EXPECT_EQ(camera.dialog.result(), QDialog::Rejected);
            continue;
        }
        ASSERT_EQ(camera.services->adds.size(), 1);
        const AVSource& added = camera.services->adds.at(0);
        EXPECT_EQ(added.type, AVSource::VIDEO_DEVICE);
        EXPECT_EQ(added.deviceId, QStringLiteral("cam"));
        EXPECT_EQ(added.masterDeviceId, QStringLiteral("master-cam"));
        EXPECT_EQ(added.x, 321) << "a number typed without Return counts when adding";
        EXPECT_TRUE(added.isKeyingEffects);
        EXPECT_EQ(added.backgroundColor, QColor(255, 0, 0));
        EXPECT_EQ(added.faceEffectType, 12);
        EXPECT_EQ(added.faceEffectPerformance, 30);
        EXPECT_EQ(added.deviceSourceWidth, 1280);
        EXPECT_EQ(camera.dialog.result(), QDialog::Accepted);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor) << "after OK";
    }
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

TEST(DialogAddDeviceCommit, ARefusedAddTellsTheUserOnceAndStaysOpen)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
    QCoreApplication::installTranslator(&english);
    EditedCamera camera(true);
    camera.services->acceptAdds = false;
    camera.dialog.show();
    QStringList shown;
    WhenShown::modal<KivMessageDialog>([&shown](KivMessageDialog* message) {
        for (const QLabel* label : message->findChildren<QLabel*>())
            shown << label->text();
        message->accept();
    });
    camera.find<QPushButton>("btnOk")->click();
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(camera.services->adds.size(), 1);
    EXPECT_TRUE(shown.contains(QStringLiteral("Import Failed"))) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(camera.dialog.isVisible()) << "the user can choose again or cancel";
    EXPECT_NE(camera.dialog.result(), int(QDialog::Accepted));

    camera.services->acceptAdds = true;
    camera.find<QPushButton>("btnOk")->click();
    EXPECT_EQ(camera.services->adds.size(), 2);
    EXPECT_EQ(camera.dialog.result(), int(QDialog::Accepted));
    EXPECT_FALSE(camera.dialog.isVisible());
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

TEST(DialogAddDeviceCommit, AddingWithNoDeviceHandsOverEmptyIds)
{
    auto services = std::make_unique<FakeDeviceServices>();
    FakeDeviceServices* fake = services.get();
    AVSource source;
    source.type = AVSource::VIDEO_DEVICE;
    source.deviceId = QStringLiteral("stale");
    source.masterDeviceId = QStringLiteral("stale-master");
    DialogAddDevice dialog;
    dialog.setAVSource(source, std::move(services), true, QSize(1920, 1080));
    EXPECT_FALSE(dialog.findChild<QPushButton*>("btnOk")->isEnabled());
    // The button is off; the slot itself still hands over a record without a device.
    dialog.on_btnOkClicked();
    ASSERT_EQ(fake->adds.size(), 1);
    EXPECT_TRUE(fake->adds.at(0).deviceId.isEmpty());
    EXPECT_TRUE(fake->adds.at(0).masterDeviceId.isEmpty());
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

TEST(DialogAddDeviceCommit, ASampledKeyColourReachesTheCanvasAndCancelTakesItBack)
{
    EditedCamera camera(false);
    QImage frame(64, 36, QImage::Format_RGB32);
    frame.fill(QColor(200, 30, 120));
    camera.services->frame = frame;
    camera.find<QComboBox>("cbKeyingType")->setCurrentIndex(1);
    camera.find<QComboBox>("cbBackgroundColor")->setCurrentIndex(3);
    camera.find<QPushButton>("btnBackgroundColor")->click();
    EXPECT_TRUE(camera.services->liveCalls.contains(QStringLiteral("capture 6")));
    auto* sample = camera.find<QPushButton>("btnCaptureImage");
    camera.dialog.show();
    QCursor::setPos(sample->mapToGlobal(QPoint(sample->width() / 2, sample->height() / 2)));
    if (!sample->rect().contains(sample->mapFromGlobal(QCursor::pos())))
        GTEST_SKIP() << "this display does not move the pointer";
    sample->click();
    ASSERT_FALSE(camera.services->liveSources.isEmpty());
    EXPECT_EQ(camera.services->liveCalls.last(), QStringLiteral("keying"));
    EXPECT_EQ(camera.services->liveSources.last().backgroundColor, QColor(200, 30, 120));
    EXPECT_EQ(camera.find<QLabel>("labelColor")->styleSheet(), QStringLiteral("background-color: rgb(200, 30, 120);"));
    camera.find<QPushButton>("btnCancel")->click();
    ASSERT_EQ(camera.services->edits.size(), 1);
    EXPECT_EQ(camera.services->edits.at(0).backgroundColor, QColor(0, 177, 64));
    EXPECT_FALSE(camera.services->edits.at(0).isKeyingEffects);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor) << "the eyedropper ends with the dialog";
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// An entry added by name goes after the listed devices, shown elided when it is too long for the
// list and whole in its tool tip, and leaves the choice made as it was.
TEST(DialogAddDevice, AnAddedDeviceItemGoesLastAndLeavesTheChoice)
{
    auto services = threeCameras();
    services->usedDeviceIds = {"cam1"};
    DialogAddDevice dialog;
    AVSource source;
    source.type = AVSource::VIDEO_DEVICE;
    dialog.setAVSource(source, std::move(services), true, QSize(1920, 1080));
    auto* devices = dialog.findChild<QComboBox*>("cbDevice");
    ASSERT_EQ(devices->count(), 3);
    const QString longName = QString("Capture card with a very long product name ").repeated(4);
    struct Case {
        QString name;
        bool whole;
    };
    const Case cases[] = {{"Camera", true}, {longName, false}, {"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const int before = devices->count();
        dialog.addDeviceItem(c.name);
        ASSERT_EQ(devices->count(), before + 1);
        const int added = devices->count() - 1;
        if (c.whole) {
            EXPECT_EQ(devices->itemText(added), c.name);
        } else {
            EXPECT_LT(devices->itemText(added).size(), c.name.size());
            EXPECT_TRUE(devices->itemText(added).endsWith(QChar(0x2026))) << devices->itemText(added).toStdString();
        }
        EXPECT_EQ(devices->itemData(added, Qt::ToolTipRole).toString(), c.name);
        EXPECT_FALSE(devices->itemData(added, Qt::UserRole).isValid()) << "an added entry names no device";
        EXPECT_EQ(devices->currentData().toString(), QStringLiteral("cam2"));
        EXPECT_EQ(dialog.editedSource().deviceId, QStringLiteral("cam2"));
        EXPECT_EQ(devices->itemData(0, Qt::UserRole).toString(), QStringLiteral("cam1"));
    }
}

} // namespace
