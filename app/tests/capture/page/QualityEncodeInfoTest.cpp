/*
 * Checks the popup that lists the encoding in use, which is filled either from facts reported by
 * the card or from the preset stored for the chosen quality. PanelHost stands in for the record
 * panel: a test sets its lists, summary and card facts, and QualityProfileButtons reads them when
 * asked to show the popup. The chosen quality travels from the host's list into the
 * RecordSettingManager singleton, and the preset is read back from there. The fixture has to
 * prepare that store before a popup is opened.
 */
#include "capture/parts/preview/QualityProfileButtons.h"
#include "media/RecordSettingManager.h"
#include "settings/DialogEncodeInfo.h"
#include "support/AppTestEnvironment.h"
#include "support/EncodePopup.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The record panel as the quality buttons see it: its lists, its summaries and the card's facts.
class PanelHost : public QualityProfileHost {
public:
    PanelHost()
    {
        qualities.addItems({"Optimal", "Good", "Normal"});
        // The positions count, since the tests choose by index: 2 is encoding on the device, while
        // 0 is software encoding.
        encoders.addItems({"H.264", "H.265", "Device"});
    }
    // Every list other than the record quality is answered with the encoders.
    QComboBox* combo(Combo which) override { return which == RECORD_QUALITY ? &qualities : &encoders; }
    QWidget* infoButton(InfoButton) override { return &button; }
    QString summary(InfoButton) override { return summaryText; }
    std::optional<EncodeFacts> deviceRecordFacts() override { return card; }
    bool isMultipleMode() override { return false; }
    int recordDeviceModel() override { return 0; }
    void addCustomRecordQualityCallback(RecordQualityInfo) override {}
    void editCustomRecordQualityCallback(RecordQualityInfo) override {}
    void addCustomStreamingQualityCallback(CdnStreamingQualityInfo) override {}
    void editCustomStreamingQualityCallback(CdnStreamingQualityInfo) override {}
    void removeCurrentRecordQuality() override {}
    void removeCurrentVideoCategory() override {}
    void removeCurrentStreamingQuality() override {}

    QComboBox qualities;
    QComboBox encoders;
    QPushButton button;
    QString summaryText = QStringLiteral("1920x1080 @60p");
    // Empty until a test fills it, as if the card had reported nothing.
    std::optional<EncodeFacts> card;
};

// Gives the popup's lines in order, or an empty list if the call opens none.
QStringList shownLines(const std::function<void()>& open)
{
    return encodePopupLines(open, 3000);
}

class QualityEncodeInfoTest : public testing::Test {
protected:
    // The store is a singleton shared by all tests of the process, so each test gets a fresh
    // settings file, a current device with an entry in it and a software encoder.
    void SetUp() override
    {
        RecordSettingManager* store = RecordSettingManager::getInstance();
        store->createRecordSettingFile();
        store->createRecordInfoByDevice("Canvas", KivGstDevice::PRODUCT_NONE);
        store->updateCurrentDeviceId("Canvas");
        store->updateSelectedVideoEncoderType(VIDEO_ENCODER_VTENC_HARDWARE_H264);
    }

    AppTestEnvironment env;
    // Declared before buttons, which is constructed from it and reads it on later calls.
    PanelHost host;
    QualityProfileButtons buttons{host};
};

} // namespace

TEST_F(QualityEncodeInfoTest, DeviceEncodingShowsWhatTheCardReports)
{
    host.encoders.setCurrentIndex(2);
    host.card = EncodeFacts{"MP4", "1920x1080", "60", "20 Mbps", "256 Kbps"};
    const QStringList lines = shownLines([this] { buttons.showRecordEncodeInfo(); });
    // Resolution and rate are joined into one line, "1920x1080" and "60" giving "1920x1080 @60p",
    // and the codec is the text of the chosen encoder.
    EXPECT_EQ(lines, (QStringList{"LAB_RECORD_QUALITY_FORMAT : MP4", "LAB_RECORD_QUALITY_VIDEO : 1920x1080 @60p",
                                  "LAB_RECORD_QUALITY_VIDEO_BITRATE : 20 Mbps",
                                  "LAB_RECORD_QUALITY_AUDIO_BITRATE : 256 Kbps", "LAB_RECORD_QUALITY_CODEC : Device"}));
}

TEST_F(QualityEncodeInfoTest, SoftwareEncodingStoresTheChosenQualityFirstAndShowsItsPreset)
{
    RecordSettingManager* store = RecordSettingManager::getInstance();
    // The stored index starts at 0 and the list at 1, so the 1 found afterwards can only have been
    // written while the popup was opened.
    store->updateRecordQualitySelectedIndex(0);
    host.qualities.setCurrentIndex(1);
    const QStringList lines = shownLines([this] { buttons.showRecordEncodeInfo(); });
    EXPECT_EQ(store->getRecordQualitySelectedIndex(), 1);
    // Read after the popup, when the store already points to the new quality; the expected lines
    // are built from this preset instead of fixed numbers.
    const RecordQualityInfo good = store->selectedPreset();
    ASSERT_FALSE(good.resolution.isEmpty());
    // Has to stop the test on a mismatch, because the lines are accessed by index below.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[1], "LAB_RECORD_QUALITY_VIDEO : " + good.resolution + " @" + good.fps + "p");
    EXPECT_EQ(lines[2], "LAB_RECORD_QUALITY_VIDEO_BITRATE : " + good.videoBitrate);
}

// The summary is checked before anything is stored. The list stands at 2 and the store at 0, so a
// write would show as a 2.
TEST_F(QualityEncodeInfoTest, AnEmptySummaryOpensNoPopup)
{
    host.summaryText.clear();
    RecordSettingManager::getInstance()->updateRecordQualitySelectedIndex(0);
    host.qualities.setCurrentIndex(2);
    EXPECT_EQ(shownLines([this] { buttons.showRecordEncodeInfo(); }), QStringList());
    EXPECT_EQ(RecordSettingManager::getInstance()->getRecordQualitySelectedIndex(), 0) << "nothing is stored either";
    EXPECT_EQ(shownLines([this] { buttons.showStreamEncodeInfo(); }), QStringList());
}
