/*
 * Tests how the record panel behaves when the previewed capture card can do the encoding itself.
 * Each test gives a listed card its held control blocks, previews it as the single source, then
 * refills the encoder list with the processor check replaced, so the result doesn't depend on the
 * machine running it. Picking the third encoder moves quality and format details over to the card.
 * The checks then read the panel's widgets, the pop-up's lines and the requests the card received.
 */
#include "controls/RecordStreamPanelFixture.h"

#include "PathDeviceFixture.h"

#include "support/EncodePopup.h"

#include <QComboBox>
#include <QLabel>

namespace {

constexpr int kMaker = 0x0D5B;
constexpr int kRD48 = 0x68C9;
const QByteArray kCardVolumes = bytes({0xA0, 10, 11, 2, 0xA4, 12, 0xA6});

// Searches from the newest request back, so of several matching writes the last one sent is
// returned. With no match the result is empty, which the caller's size check catches before it
// indexes a byte.
QByteArray lastSettingsWrite(const QList<WireRequest>& sent)
{
    for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
        if (it->request == 0x01 && it->selector == 11)
            return it->data;
    }
    return QByteArray();
}

} // namespace

// The record tab with a maker card previewed alone in its own H.264.
class RecordEncoderCard : public RecordStreamPanelTest {
protected:
    void previewCardAlone(const ListedCamera& card)
    {
        // The monitor has to exist before its device list can be searched for the card's path. If
        // no path matches, deviceId is left as it was, so the first test asserts that it is not
        // empty.
        page.createDeviceMonitor();
        KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
        for (int i = 0; i < monitor->videoDeviceSize(); ++i) {
            if (monitor->videoDevice(i).path == card.path)
                state.currentSource().deviceId = monitor->videoDevice(i).id;
        }
        state.currentSource().deviceSourceFormat = VIDEO_FORMAT_H264;
        state.currentSource().deviceSourceWidth = 1920;
        state.currentSource().deviceSourceHeight = 1080;
        // The rate is kept as a fraction: 60000 / 1001 is about 59.94, the figure the info label
        // is expected to show.
        state.currentSource().deviceSourceFpsN = 60000;
        state.currentSource().deviceSourceFpsD = 1001;
        state.mode() = PREVIEW_MODE_SINGLE;
    }

    void TearDown() override
    {
        page.destroyDeviceMonitor();
        RecordStreamPanelTest::TearDown();
    }
};

TEST_F(RecordEncoderCard, DeviceEncodingIsOfferedOnIntelOnlyAndGoodWritesLevelOneIntoTheCard)
{
    ListedCamera card(kMaker, kRD48);
    card.device->hold(3, 13, kCardVolumes);
    // The level sits in the high four bits of byte 8, so 0x00 means level 0 and the quality list
    // should start at index 0.
    card.device->hold(3, 11, block(13, {{8, 0x00}}));
    previewCardAlone(card);
    ASSERT_FALSE(state.currentSource().deviceId.isEmpty());
    auto* encoders = child<QComboBox>("cbVideoEncoder");

    page.recordStreamPanel().choices().setArmCpuCheck([] { return true; });
    page.setRecordVideoEncoderStatus(PREVIEW_MODE_SINGLE);
    EXPECT_EQ(encoders->count(), 2) << "no device encoding on an Arm processor";
    page.recordStreamPanel().choices().setArmCpuCheck([] { return false; });
    page.setRecordVideoEncoderStatus(PREVIEW_MODE_SINGLE);
    ASSERT_EQ(encoders->count(), 3);
    EXPECT_EQ(encoders->itemData(2).toInt(), int(VIDEO_ENCODER_PASS_THROUGH));

    encoders->setCurrentIndex(2);
    deliver();
    auto* qualities = child<QComboBox>("cbRecordQuality");
    ASSERT_EQ(qualities->count(), 3);
    EXPECT_EQ(qualities->currentIndex(), 0) << "the card's own level";
    EXPECT_EQ(child<QLabel>("textRecordEncodeInfo")->text(), "1920x1080 @59.94p");
    EXPECT_FALSE(child<QPushButton>("btnAddRecordQuality")->isEnabled());
    const QByteArray settingsBefore = AppTestEnvironment::readFile(RecordSettingManager::filePath());
    // Takes out the requests made so far, so that the write found below comes from the quality
    // change.
    card.takeRequests();
    qualities->setCurrentIndex(1);
    deliver();
    const QByteArray written = lastSettingsWrite(card.takeRequests());
    ASSERT_EQ(written.size(), 13);
    // The cast to unsigned keeps a byte of 0x80 or more from shifting as a negative number. A byte
    // of 0x10, for example, gives 1.
    EXPECT_EQ(quint8(written[8]) >> 4, 1) << "Good is level 1";
    EXPECT_EQ(AppTestEnvironment::readFile(RecordSettingManager::filePath()), settingsBefore)
        << "the card keeps the level, not the record settings";
    EXPECT_FALSE(child<QPushButton>("btnEditRecordQuality")->isEnabled());
}

// With the card encoding, the pop-up tells what the card reports: the software presets have none
// for it.
TEST_F(RecordEncoderCard, TheEncodePopupWithDeviceEncodingShowsWhatTheCardReports)
{
    ListedCamera card(kMaker, kRD48);
    card.device->hold(3, 13, kCardVolumes);
    card.device->hold(3, 11, block(13, {{8, 0x00}}));
    previewCardAlone(card);
    page.recordStreamPanel().choices().setArmCpuCheck([] { return false; });
    page.setRecordVideoEncoderStatus(PREVIEW_MODE_SINGLE);
    auto* encoders = child<QComboBox>("cbVideoEncoder");
    ASSERT_EQ(encoders->count(), 3);
    encoders->setCurrentIndex(2);
    deliver();
    ASSERT_EQ(child<QLabel>("textRecordEncodeInfo")->text(), "1920x1080 @59.94p");
    const QStringList lines = encodePopupLines([this] { child<QPushButton>("btnRecordEncodeInfo")->click(); });
    // Joined into one string, so a missing, extra or reordered line fails the comparison.
    EXPECT_EQ(lines.join(" | ").toStdString(),
              QStringList({"LAB_RECORD_QUALITY_FORMAT : mp4", "LAB_RECORD_QUALITY_VIDEO : 1920x1080 @59.94p",
                           "LAB_RECORD_QUALITY_VIDEO_BITRATE : 20.0 Mbps", "LAB_RECORD_QUALITY_AUDIO_BITRATE : 256 kbps",
                           "LAB_RECORD_QUALITY_CODEC : " + encoders->currentText()})
                  .join(" | ")
                  .toStdString());
}
