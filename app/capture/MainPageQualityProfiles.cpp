// The record and stream panel's quality buttons: the quality, delete and encode dialogs, and the
// callbacks through which their results reach the panel and the stores.
#include "capture/MainPage.h"

#include "accounts/CdnStreamingManager.h"
#include "devices/KivDeviceManager.h"
#include "foundation/KivTestAnswers.h"
#include "settings/DialogEditRecordQuality.h"
#include "settings/DialogEditStreamingQuality.h"
#include "settings/DialogEncodeInfo.h"
#include "settings/DialogProfileDelete.h"
#include "settings/QualityProfileTargets.h"
#include "settings/RecordSettingManager.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QPushButton>

namespace {

// Places a pop-up with its top-left corner at the button's top-right corner.
void placeQualityPopupBeside(QWidget* popup, QWidget* button)
{
    if (!button)
        return;
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    popup->setGeometry(corner.x() + button->width(), corner.y(), popup->width(), popup->height());
}

// The three presets every list starts with; they are neither edited nor removed.
constexpr int kBuiltInQualities = 3;

// The dialogs hand their results to the page's panel callbacks.
class PanelQualityTargets : public RecordQualityTarget, public StreamingQualityTarget, public ProfileDeleteTarget {
public:
    explicit PanelQualityTargets(MainPage& page)
        : m_page(page)
    {
    }
    void addCustomRecordQualityCallback(RecordQualityInfo info) override { m_page.addCustomRecordQualityCallback(info); }
    void editCustomRecordQualityCallback(RecordQualityInfo info) override { m_page.editCustomRecordQualityCallback(info); }
    void addCustomStreamingQualityCallback(CdnStreamingQualityInfo info) override
    {
        m_page.addCustomStreamingQualityCallback(info);
    }
    void editCustomStreamingQualityCallback(CdnStreamingQualityInfo info) override
    {
        m_page.editCustomStreamingQualityCallback(info);
    }
    void removeCurrentRecordQuality() override { m_page.removeCurrentRecordQuality(); }
    void removeCurrentVideoCategory() override { m_page.removeCurrentVideoCategory(); }
    void removeCurrentStreamingQuality() override { m_page.removeCurrentStreamingQuality(); }

private:
    MainPage& m_page;
};

} // namespace

int MainPage::recordQualityDeviceModel()
{
    if (m_previewMode == PREVIEW_MODE_MULTIPLE || m_videoSource.deviceId.isEmpty())
        return 0;
    return int(getVideoDeviceById(m_videoSource.deviceId).product);
}

void MainPage::onBtnAddRecordQualityClicked()
{
    PanelQualityTargets targets(*this);
    DialogEditRecordQuality dialog(nullptr);
    dialog.setAddRecordQuality(&targets, recordQualityDeviceModel(),
                               RecordSettingManager::getInstance()->getSelectedVideoEncoderType());
    KivTestAnswers::exec(dialog, "record-quality");
}

void MainPage::onBtnEditCustomRecordQualityClicked()
{
    PanelQualityTargets targets(*this);
    if (!m_cbRecordQuality || m_cbRecordQuality->currentIndex() < kBuiltInQualities)
        return;
    RecordSettingManager* store = RecordSettingManager::getInstance();
    store->updateRecordQualitySelectedIndex(m_cbRecordQuality->currentIndex());
    DialogEditRecordQuality dialog(nullptr);
    dialog.setEditRecordQuality(&targets, store->selectedPreset(), recordQualityDeviceModel(),
                                store->getSelectedVideoEncoderType());
    KivTestAnswers::exec(dialog, "record-quality");
}

void MainPage::onBtnRemoveRecordQualityClicked()
{
    PanelQualityTargets targets(*this);
    if (!m_cbRecordQuality)
        return;
    DialogProfileDelete dialog(nullptr);
    dialog.setDeleteRecordQuality(&targets, m_cbRecordQuality->currentText());
    KivTestAnswers::exec(dialog, "profile-delete");
}

void MainPage::onBtnRemoveVideoCategoryClicked()
{
    PanelQualityTargets targets(*this);
    if (!m_cbVideoCategory)
        return;
    DialogProfileDelete dialog(nullptr);
    dialog.setDeleteVideoCategory(&targets, m_cbVideoCategory->currentText());
    KivTestAnswers::exec(dialog, "profile-delete");
}

void MainPage::onBtnAddCustomStreamingQualityClicked()
{
    PanelQualityTargets targets(*this);
    DialogEditStreamingQuality dialog(nullptr);
    dialog.setAddCdnStreamingQuality(&targets, CdnStreamingManager::getInstance()->getCurrentCdnType(),
                                     m_previewMode == PREVIEW_MODE_MULTIPLE);
    KivTestAnswers::exec(dialog, "stream-quality");
}

void MainPage::onBtnEditCustomStreamingQualityClicked()
{
    PanelQualityTargets targets(*this);
    if (!m_cbStreamQuality || m_cbStreamQuality->currentIndex() < kBuiltInQualities)
        return;
    CdnStreamingManager* accounts = CdnStreamingManager::getInstance();
    DialogEditStreamingQuality dialog(nullptr);
    dialog.setEditCdnStreamingQuality(&targets, accounts->getCurrentCdnType(), accounts->getCurrentCdnSQInfo(),
                                      m_previewMode == PREVIEW_MODE_MULTIPLE);
    KivTestAnswers::exec(dialog, "stream-quality");
}

void MainPage::onBtnRemoveStreamQualityClicked()
{
    PanelQualityTargets targets(*this);
    if (!m_cbStreamQuality)
        return;
    DialogProfileDelete dialog(nullptr);
    dialog.setDeleteStreamingQuality(&targets, m_cbStreamQuality->currentText());
    KivTestAnswers::exec(dialog, "profile-delete");
}

void MainPage::onBtnRecordEncodeInfoClicked()
{
    const RecordQualityInfo preset = RecordSettingManager::getInstance()->selectedPreset();
    DialogEncodeInfo popup(nullptr);
    popup.setEncodeInfo(preset.fileFormat, preset.resolution, preset.fps, preset.videoBitrate, preset.audioBitrate,
                        m_cbVideoEncoder ? m_cbVideoEncoder->currentText() : QString());
    placeQualityPopupBeside(&popup, m_btnRecordEncodeInfo);
    popup.show();
    KivTestAnswers::exec(popup, "encode-info");
}

void MainPage::onBtnStreamEncodeInfoClicked()
{
    const CdnStreamingQualityInfo profile = CdnStreamingManager::getInstance()->getCurrentCdnSQInfo();
    DialogEncodeInfo popup(nullptr);
    popup.setEncodeInfo(profile.fileFormat, profile.resolution, profile.fps, profile.videoBitrate, profile.audioBitrate,
                        m_cbStremingVideoEncoder ? m_cbStremingVideoEncoder->currentText() : QString());
    placeQualityPopupBeside(&popup, m_btnStreamEncodeInfo);
    popup.show();
    KivTestAnswers::exec(popup, "encode-info");
}
