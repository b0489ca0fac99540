/*
 * Checks which slot each control of the capture form reaches, and in what state the set-up leaves
 * the form. The page under test replaces the wired slots with ones that write their name into a
 * shared list, so a test works a control, lets the event loop run and compares the list. Stored
 * accounts have to be in place before wire() is called, because the set-up reads them, and queued
 * calls show up only after deliver(). The page class declares Q_OBJECT inside a .cpp file, so the
 * .moc include at the end has to stay.
 */
#include "capture/CapturePageFixture.h"
#include "ui/WidgetAudioLevel.h"
#include "support/TestAccounts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>

namespace {

// A page whose every wired slot only notes that it ran, with its argument.
class WiringPage : public PageUnderTest {
    Q_OBJECT
public:
    // Filled by the slots in the order they run, and public so that the tests can read and clear
    // it. A wired slot that is not redeclared in this class leaves no entry here, so a newly wired
    // control needs its slot added below as well as a row in the table.
    QStringList hits;

public Q_SLOTS:
    void onBtnSingleClicked() { hits << "onBtnSingleClicked"; }
    void onBtnMultiClicked() { hits << "onBtnMultiClicked"; }
    void onShowCaptureInformation() { hits << "onShowCaptureInformation"; }
    // The item is left out of the entry: the check is that the slot ran, not for which row.
    void onListDeviceClicked(QListWidgetItem*) { hits << "onListDeviceClicked"; }
    void onBtnEditVideoSrouceClicked() { hits << "onBtnEditVideoSrouceClicked"; }
    void onListSourceClicked(QListWidgetItem*) { hits << "onListSourceClicked"; }
    void onShowSourceContextMenuOfListWidget(const QPoint&) { hits << "onShowSourceContextMenuOfListWidget"; }
    void onBtnAddDeviceClicked() { hits << "onBtnAddDeviceClicked"; }
    void onBtnAddAudioInputClicked() { hits << "onBtnAddAudioInputClicked"; }
    void onBtnAddTextClicked() { hits << "onBtnAddTextClicked"; }
    void onBtnAddImageClicked() { hits << "onBtnAddImageClicked"; }
    void onBtnAddVideoClicked() { hits << "onBtnAddVideoClicked"; }
    void onBtnAddCaptureClicked() { hits << "onBtnAddCaptureClicked"; }
    void onBtnAddChatRoomClicked() { hits << "onBtnAddChatRoomClicked"; }
    void onBtnEffectAVSourceClicked() { hits << "onBtnEffectAVSourceClicked"; }
    void onBtnEditAVSourceClicked() { hits << "onBtnEditAVSourceClicked"; }
    void onBtnDeleteAVSourceClicked() { hits << "onBtnDeleteAVSourceClicked"; }
    void onTabRecordClicked() { hits << "onTabRecordClicked"; }
    void onTabStreamingClicked() { hits << "onTabStreamingClicked"; }
    void onBtnStreamingClicked() { hits << "onBtnStreamingClicked"; }
    void onBtnRecordClicked() { hits << "onBtnRecordClicked"; }
    void onBtnFullscreenClicked() { hits << "onBtnFullscreenClicked"; }
    void onBtnShowChatRoomClicked() { hits << "onBtnShowChatRoomClicked"; }
    void onBtnEditChatRoomClicked() { hits << "onBtnEditChatRoomClicked"; }
    // The value becomes part of the entry, so a test sees both that the slot ran and what it was
    // given, as in "onMainVolumeValueChanged 37".
    void onMainVolumeValueChanged(int value) { hits << QStringLiteral("onMainVolumeValueChanged %1").arg(value); }
    void onExternalVolumeValueChanged(int value) { hits << QStringLiteral("onExternalVolumeValueChanged %1").arg(value); }
    void onBtnExternalMuteClicked() { hits << "onBtnExternalMuteClicked"; }
    void onBtnMainMuteClicked() { hits << "onBtnMainMuteClicked"; }
    void onBtnVoiceMixerClicked() { hits << "onBtnVoiceMixerClicked"; }
    void onBtnMainMonitorClicked() { hits << "onBtnMainMonitorClicked"; }
    void onCbCdnChanged(int index) { hits << QStringLiteral("onCbCdnChanged %1").arg(index); }
    void onBtnAddCdnClicked() { hits << "onBtnAddCdnClicked"; }
    void onBtnEditCdnClicked() { hits << "onBtnEditCdnClicked"; }
    void onBtnRemoveCdnClicked() { hits << "onBtnRemoveCdnClicked"; }
    void onCbStreamingVideoEncoderChanged(int i) { hits << QStringLiteral("onCbStreamingVideoEncoderChanged %1").arg(i); }
    void onCbStreamQualityChanged(int i) { hits << QStringLiteral("onCbStreamQualityChanged %1").arg(i); }
    void onBtnAddCustomStreamingQualityClicked() { hits << "onBtnAddCustomStreamingQualityClicked"; }
    void onBtnEditCustomStreamingQualityClicked() { hits << "onBtnEditCustomStreamingQualityClicked"; }
    void onBtnRemoveStreamQualityClicked() { hits << "onBtnRemoveStreamQualityClicked"; }
    // The bool is written as a number, so a ticked box gives "onBtnStreamWithRecordClicked 1" and
    // not "true".
    void onBtnStreamWithRecordClicked(bool on) { hits << QStringLiteral("onBtnStreamWithRecordClicked %1").arg(on); }
    void onCbStreamingBackupChanged(int i) { hits << QStringLiteral("onCbStreamingBackupChanged %1").arg(i); }
    void onBtnStreamEncodeInfoClicked() { hits << "onBtnStreamEncodeInfoClicked"; }
    void onBtnAddRecordQualityClicked() { hits << "onBtnAddRecordQualityClicked"; }
    void onBtnEditCustomRecordQualityClicked() { hits << "onBtnEditCustomRecordQualityClicked"; }
    void onBtnRemoveRecordQualityClicked() { hits << "onBtnRemoveRecordQualityClicked"; }
    void onBtnAddVideoCategoryClicked() { hits << "onBtnAddVideoCategoryClicked"; }
    void onBtnRemoveVideoCategoryClicked() { hits << "onBtnRemoveVideoCategoryClicked"; }
    void onBtnRecordEncodeInfoClicked() { hits << "onBtnRecordEncodeInfoClicked"; }
    void onBtnSnapshotClicked() { hits << "onBtnSnapshotClicked"; }
    void onShowSourceContextMenuOfVideoWidget(const QPoint&) { hits << "onShowSourceContextMenuOfVideoWidget"; }
};

using CaptureWiring = CapturePageTestOf<WiringPage>;

// A control of the form, how it is worked, the slot it reaches and whether it waits for the loop.
struct Control {
    // Object name of the widget in the form. It has to match letter for letter, including odd
    // spellings such as btnIAddmage.
    const char* name;
    // Receives the plain widget and casts it to the type it needs, so one table can hold buttons,
    // sliders, lists and combo boxes.
    std::function<void(QWidget*)> work;
    // The complete expected entry in hits, with the argument where the slot notes one, not just
    // the slot's name.
    const char* slot;
    // True when the slot may run only after control returns to the event loop.
    bool queued;
};

void click(QWidget* widget)
{
    // The cast is unchecked, so this may be used only for names that belong to a button. click()
    // also toggles a checkable one, which is how the check box in the table comes to send 1.
    static_cast<QAbstractButton*>(widget)->click();
}

void clickItem(QWidget* widget)
{
    auto* list = static_cast<QListWidget*>(widget);
    // The signal needs an item to point to, and item(0) of an empty list is null, so a row is
    // added when the form has none.
    if (list->count() == 0)
        list->addItem(QStringLiteral("row"));
    // Emitting the signal directly spares the test from showing the list and aiming a mouse click
    // at a row.
    Q_EMIT list->itemClicked(list->item(0));
}

} // namespace

TEST_F(CaptureWiring, EveryControlReachesItsSlotQueuedOrAtOnce)
{
    wire();
    page.hits.clear();
    // A slider or combo box signals only a real change, so the values set here must differ from
    // the current ones and lie within range: index 1 needs at least two entries and another one
    // selected. The check box must start unticked to send 1. Context menu requests are the two
    // entries marked as not queued. listAVSource appears twice because its click and its context
    // menu lead to different slots.
    const Control controls[] = {
        {"btn_single", click, "onBtnSingleClicked", true},
        {"btn_multi", click, "onBtnMultiClicked", true},
        {"btnShowCaptureInfo", click, "onShowCaptureInformation", true},
        {"listDevice1", clickItem, "onListDeviceClicked", true},
        {"btnEditVideoSrouce", click, "onBtnEditVideoSrouceClicked", true},
        {"listAVSource", clickItem, "onListSourceClicked", true},
        {"listAVSource", [](QWidget* w) { Q_EMIT w->customContextMenuRequested(QPoint(1, 1)); },
         "onShowSourceContextMenuOfListWidget", false},
        {"btnAddDevice", click, "onBtnAddDeviceClicked", true},
        {"btnAddAudioInput", click, "onBtnAddAudioInputClicked", true},
        {"btnAddText", click, "onBtnAddTextClicked", true},
        {"btnIAddmage", click, "onBtnAddImageClicked", true},
        {"btnAddFilm", click, "onBtnAddVideoClicked", true},
        {"btnAddCapture", click, "onBtnAddCaptureClicked", true},
        {"btnAddChatRoom", click, "onBtnAddChatRoomClicked", true},
        {"btnEffectPipSBar", click, "onBtnEffectAVSourceClicked", true},
        {"btnEditPipSBar", click, "onBtnEditAVSourceClicked", true},
        {"btnDeletePipSBar", click, "onBtnDeleteAVSourceClicked", true},
        {"tab_record", click, "onTabRecordClicked", true},
        {"tab_streaming", click, "onTabStreamingClicked", true},
        {"btnStream", click, "onBtnStreamingClicked", true},
        {"btnRecord", click, "onBtnRecordClicked", true},
        {"btnFullscreen", click, "onBtnFullscreenClicked", true},
        {"btnShowChatRoom", click, "onBtnShowChatRoomClicked", true},
        {"btnEditChatRoom", click, "onBtnEditChatRoomClicked", true},
        {"sliderVolume", [](QWidget* w) { static_cast<QSlider*>(w)->setValue(37); }, "onMainVolumeValueChanged 37", true},
        {"sliderMic", [](QWidget* w) { static_cast<QSlider*>(w)->setValue(41); }, "onExternalVolumeValueChanged 41", true},
        {"btnExternalMute", click, "onBtnExternalMuteClicked", true},
        {"btnMainMute", click, "onBtnMainMuteClicked", true},
        {"btnVoiceMixer", click, "onBtnVoiceMixerClicked", true},
        {"btnMainMonitor", click, "onBtnMainMonitorClicked", true},
        {"btnAddCdn", click, "onBtnAddCdnClicked", true},
        {"btnEditCdn", click, "onBtnEditCdnClicked", true},
        {"btnRemoveCdn", click, "onBtnRemoveCdnClicked", true},
        {"btnAddStreamQuality", click, "onBtnAddCustomStreamingQualityClicked", true},
        {"btnEditStreamQuality", click, "onBtnEditCustomStreamingQualityClicked", true},
        {"btnRemoveStreamQuality", click, "onBtnRemoveStreamQualityClicked", true},
        {"checkBoxStreamWithRecord", click, "onBtnStreamWithRecordClicked 1", true},
        {"cbSameAsStream", [](QWidget* w) { static_cast<QComboBox*>(w)->setCurrentIndex(1); },
         "onCbStreamingBackupChanged 1", true},
        {"btnStreamEncodeInfo", click, "onBtnStreamEncodeInfoClicked", true},
        {"btnAddRecordQuality", click, "onBtnAddRecordQualityClicked", true},
        {"btnEditRecordQuality", click, "onBtnEditCustomRecordQualityClicked", true},
        {"btnRemoveRecordQuality", click, "onBtnRemoveRecordQualityClicked", true},
        {"btnAddVideoCategory", click, "onBtnAddVideoCategoryClicked", true},
        {"btnRemoveVideoCategory", click, "onBtnRemoveVideoCategoryClicked", true},
        {"btnRecordEncodeInfo", click, "onBtnRecordEncodeInfoClicked", true},
        {"btnSnapshot", click, "onBtnSnapshotClicked", true},
        {"widgetVideo", [](QWidget* w) { Q_EMIT w->customContextMenuRequested(QPoint(2, 2)); },
         "onShowSourceContextMenuOfVideoWidget", false},
    };
    for (const Control& control : controls) {
        // A misspelt or removed name gives null here, and the assertion then stops the test before
        // the widget is used.
        QWidget* widget = child(control.name);
        ASSERT_NE(widget, nullptr) << control.name;
        // Disabled controls still emit when worked directly; the wiring is what is checked.
        widget->setEnabled(true);
        // Drops entries that earlier controls or the set-up caused, so that what follows belongs
        // to this control alone.
        page.hits.clear();
        control.work(widget);
        if (control.queued) {
            // The list must still be empty right after the signal, since a queued call waits for
            // the event loop. A direct connection would already have left its entry.
            EXPECT_TRUE(page.hits.isEmpty()) << control.name << " reached its slot inside the emitting call";
        }
        deliver(20);
        // The whole list is compared, so a second connection to the same slot, or an extra slot
        // set off by the same control, fails as well.
        EXPECT_EQ(page.hits, QStringList({control.slot})) << control.name;
    }
}

TEST_F(CaptureWiring, PreviewWidgetSitsEmptyAndTransparentAtTheFrontOfTheCanvas)
{
    wire();
    QWidget* canvas = child("widgetCanvas");
    auto* preview = child("widgetVideo");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->parentWidget(), canvas);
    // Position 0 in the layout is what full window mode has to bring back when it returns the
    // preview to the canvas.
    EXPECT_EQ(canvas->layout()->indexOf(preview), 0);
    EXPECT_EQ(preview->styleSheet(), "background-color:rgba(0,0,0,0);");
    // Without this policy Qt does not emit customContextMenuRequested on a right click. The table
    // above emits that signal itself and so would not notice.
    EXPECT_EQ(preview->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(child("listAVSource")->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_FALSE(child("btnShowChatRoom")->isEnabled());
    EXPECT_TRUE(child("widget_right_stream")->isHidden());
    EXPECT_EQ(static_cast<QListWidget*>(child("listDevice1"))->iconSize(), QSize(50, 24));
    // Both level meters fall by 5 per update.
    for (const char* name : {"widgetMainAudioLevel", "widgetExternalnAudioLevel"}) {
        auto* meter = child<WidgetAudioLevel>(name);
        ASSERT_NE(meter, nullptr) << name;
        meter->setAudioLevel(45);
        // The shown level is the level taken less 5: 45 gives 40.
        EXPECT_EQ(meter->shownLevel(), 40) << name;
        meter->setAudioLevel(0);
        // A drop to 0 does not empty the meter at once; it goes down one step from what it showed,
        // from 40 to 35.
        EXPECT_EQ(meter->shownLevel(), 35) << name;
    }
}

TEST_F(CaptureWiring, StreamEncoderComboNeverOffersH265)
{
    // The list itself offers both encoders, so the single entry found below shows that the combo
    // box is filled more narrowly than the list.
    EXPECT_EQ(page.getVideoEncoderListTrForStream(false), QList<QString>({"H.264", "H.265"}));
    wire();
    auto* encoders = child<QComboBox>("cbStremingVideoEncoder");
    ASSERT_EQ(encoders->count(), 1);
    EXPECT_EQ(encoders->itemText(0), "H.264");
    // The value kept with the entry is 2 although its index is 0, so code that needs the encoder
    // has to read the item data and not the index.
    EXPECT_EQ(encoders->itemData(0).toInt(), 2);
}

TEST_F(CaptureWiring, StoredAccountsAndStreamWithRecordArePostedAfterSetUp)
{
    // Stored before wire(), as the set-up reads these values. The selected index is the last of
    // three accounts, so it cannot be mistaken for the 0 that a freshly filled combo box has.
    TestAccounts::use({
        {"TotalUserName", QStringList({"first", "second", "third"})},
        {"CdnLoginSelectedIndex", 2},
        {"StatusStreamingWithRecord", true},
        {"StreamingBackupIndex", 1},
    });
    wire();
    deliver();
    // The combo box reports twice: 0 when the first name goes into the empty box, then 2 when the
    // stored index is selected. Both calls are queued and arrive in that order, so the stored
    // account is the last one the page handles. The recording choice comes before them.
    EXPECT_EQ(page.hits.filter(QRegularExpression("onCbCdnChanged|onBtnStreamWithRecordClicked")),
              QStringList({"onBtnStreamWithRecordClicked 1", "onCbCdnChanged 0", "onCbCdnChanged 2"}));
    EXPECT_TRUE(page.hits.filter("onCbStreamingBackupChanged").isEmpty()) << "set before its connection";
    EXPECT_EQ(child<QComboBox>("cbCdnSelect")->currentIndex(), 2);
    EXPECT_TRUE(child<QCheckBox>("checkBoxStreamWithRecord")->isChecked());
    // This box follows the stored recording choice: enabled here, and disabled in the next test,
    // where nothing is stored.
    EXPECT_TRUE(child("cbSameAsStream")->isEnabled());
    EXPECT_EQ(child<QComboBox>("cbSameAsStream")->currentIndex(), 1);
}

TEST_F(CaptureWiring, NoStoredAccountLeavesTheAccountComboEmptyAndPostsNothing)
{
    wire();
    deliver();
    EXPECT_EQ(child<QComboBox>("cbCdnSelect")->count(), 0);
    // With no name added the index never changes, so the page must not be told of an account that
    // does not exist.
    EXPECT_TRUE(page.hits.filter("onCbCdnChanged").isEmpty());
    EXPECT_FALSE(child<QCheckBox>("checkBoxStreamWithRecord")->isChecked());
    EXPECT_FALSE(child("cbSameAsStream")->isEnabled());
}

#include "CaptureWiringTest.moc"
