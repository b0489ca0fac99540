// The capture page's side of the record and stream panel's quality buttons: the page as their
// host, and the forwards of its button slots.
#include "capture/page/MainPage.h"
#include "controls/RecordStreamPanel.h"

#include "capture/parts/preview/QualityProfileButtons.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

// The panel's lists, buttons and callbacks as the quality buttons see them.
class MainPage::PageQualityHost : public QualityProfileHost {
public:
    // Stores a reference only, so the page has to outlive every host that makeQualityHost() hands
    // out.
    explicit PageQualityHost(MainPage& page)
        : m_page(page)
    {
    }

    QComboBox* combo(Combo which) override
    {
        // STREAM_ENCODER breaks out to the return below, which also serves as the fallback for a
        // value outside the listed ones. The form is read anew on each call, so no widget pointer
        // is cached here.
        switch (which) {
        case RECORD_QUALITY:
            return m_page.m_recordStream->form().cbRecordQuality;
        case VIDEO_CATEGORY:
            return m_page.m_recordStream->form().cbVideoCategory;
        case STREAM_QUALITY:
            return m_page.m_recordStream->form().cbStreamQuality;
        case RECORD_ENCODER:
            return m_page.m_recordStream->form().cbVideoEncoder;
        case STREAM_ENCODER:
            break;
        }
        return m_page.m_recordStream->form().cbStremingVideoEncoder;
    }
    QWidget* infoButton(InfoButton which) override
    {
        // A two-way choice: whatever is not RECORD_INFO gets the stream button. summary() splits
        // the same way, so a button and its text stay paired.
        return which == RECORD_INFO ? m_page.m_recordStream->form().btnRecordEncodeInfo : m_page.m_recordStream->form().btnStreamEncodeInfo;
    }
    QString summary(InfoButton which) override
    {
        const RecordStreamForm& form = m_page.m_recordStream->form();
        QLabel* text = which == RECORD_INFO ? form.textRecordEncodeInfo : form.textStreamEncodeInfo;
        // A label the form does not have gives an empty string instead of a null dereference.
        return text ? text->text() : QString();
    }
    std::optional<EncodeFacts> deviceRecordFacts() override
    {
        RecordTab& choices = m_page.m_recordStream->choices();
        // The facts come from the device only when it is previewed alone and the record encoder is
        // pass-through. In multiple mode, or with another encoder, the empty optional tells the
        // caller that there are no device facts to use.
        if (m_page.m_previewMode != PREVIEW_MODE_SINGLE || choices.currentRecordEncoder() != VIDEO_ENCODER_PASS_THROUGH)
            return std::nullopt;
        const KivGstDevice::PRODUCT product = m_page.getVideoDeviceById(m_page.m_videoSource.deviceId).product;
        // Each product family has its own info type, but the same five fields are taken from both.
        // EncodeFacts is filled by position, so the order file format, resolution, fps, video
        // bitrate, audio bitrate must match its members in both branches.
        if (product == KivGstDevice::PRODUCT_RM22) {
            const RecordQualityRm22Info card = choices.getRm22RecordInfo();
            return EncodeFacts{card.fileFormat, card.resolution, card.fps, card.videoBitrate, card.audioBitrate};
        }
        if (product == KivGstDevice::PRODUCT_RD47 || product == KivGstDevice::PRODUCT_RD48) {
            const RecordQualityRd4xInfo card = choices.getRd4xRecordInfo();
            return EncodeFacts{card.fileFormat, card.resolution, card.fps, card.videoBitrate, card.audioBitrate};
        }
        // Pass-through on a product outside the two families above has no device facts either.
        return std::nullopt;
    }
    bool isMultipleMode() override { return m_page.m_previewMode == PREVIEW_MODE_MULTIPLE; }
    int recordDeviceModel() override
    {
        const AVSource& source = m_page.m_videoSource;
        // Returns 0 in multiple mode, where no single device stands for the recording, and for a
        // source without a device id, which skips the device lookup. Otherwise the result is the
        // numeric value of the product enumerator.
        if (m_page.m_previewMode == PREVIEW_MODE_MULTIPLE || source.deviceId.isEmpty())
            return 0;
        return int(m_page.getVideoDeviceById(source.deviceId).product);
    }
    // Record qualities and video categories go to the panel's choices(), streaming qualities to
    // its destinations(). The add, edit and remove calls below keep to that split, so a new one
    // has to pick the matching side.
    void addCustomRecordQualityCallback(RecordQualityInfo info) override { m_page.recordStreamPanel().choices().addCustomRecordQualityCallback(info); }
    void editCustomRecordQualityCallback(RecordQualityInfo info) override { m_page.recordStreamPanel().choices().editCustomRecordQualityCallback(info); }
    void addCustomStreamingQualityCallback(CdnStreamingQualityInfo info) override
    {
        m_page.recordStreamPanel().destinations().addCustomStreamingQualityCallback(info);
    }
    void editCustomStreamingQualityCallback(CdnStreamingQualityInfo info) override
    {
        m_page.recordStreamPanel().destinations().editCustomStreamingQualityCallback(info);
    }
    void removeCurrentRecordQuality() override { m_page.recordStreamPanel().choices().removeCurrentRecordQuality(); }
    void removeCurrentVideoCategory() override { m_page.recordStreamPanel().choices().removeCurrentVideoCategory(); }
    void removeCurrentStreamingQuality() override { m_page.recordStreamPanel().destinations().removeCurrentStreamingQuality(); }

private:
    MainPage& m_page;
};

// Each call builds a new host and gives the caller ownership. The return type is the base class,
// so callers need not know the page's nested type.
std::unique_ptr<QualityProfileHost> MainPage::makeQualityHost() { return std::make_unique<PageQualityHost>(*this); }

// This slot and those below use m_qualityButtons without a null test, so it must be set before the
// form's buttons can fire. A click goes from the slot to the quality buttons, which read and
// change the panel through the host above.
void MainPage::onBtnAddRecordQualityClicked() { m_qualityButtons->addRecordQuality(); }

void MainPage::onBtnEditCustomRecordQualityClicked() { m_qualityButtons->editRecordQuality(); }

void MainPage::onBtnRemoveRecordQualityClicked() { m_qualityButtons->removeRecordQuality(); }

void MainPage::onBtnRemoveVideoCategoryClicked() { m_qualityButtons->removeVideoCategory(); }

void MainPage::onBtnAddCustomStreamingQualityClicked() { m_qualityButtons->addStreamQuality(); }

void MainPage::onBtnEditCustomStreamingQualityClicked() { m_qualityButtons->editStreamQuality(); }

void MainPage::onBtnRemoveStreamQualityClicked() { m_qualityButtons->removeStreamQuality(); }

void MainPage::onBtnRecordEncodeInfoClicked() { m_qualityButtons->showRecordEncodeInfo(); }

void MainPage::onBtnStreamEncodeInfoClicked() { m_qualityButtons->showStreamEncodeInfo(); }
