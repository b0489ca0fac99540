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
#include "settings/QualityProfileCallbacks.h"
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

} // namespace

QualityProfileCallbacks* MainPage::qualityProfiles()
{
    if (!m_qualityProfiles) {
        m_qualityProfiles = std::make_unique<QualityProfileCallbacks>(QualityProfileWidgets{
            m_cbRecordQuality, m_btnEditRecordQuality, m_btnRemoveRecordQuality, m_textRecordEncodeInfo, m_cbVideoCategory,
            m_btnRemoveVideoCategory, m_cbStreamQuality, m_btnEditStreamQuality, m_btnRemoveStreamQuality,
            m_textStreamEncodeInfo});
        m_qualityProfiles->setRefitSources([this] {
            if (m_previewMode == PREVIEW_MODE_MULTIPLE)
                resizeMiltipleAVSourceBySetting();
        });
        m_qualityProfiles->fillEmptyRecordList();
    }
    return m_qualityProfiles.get();
}

int MainPage::recordQualityDeviceModel()
{
    if (m_previewMode == PREVIEW_MODE_MULTIPLE || m_videoSource.deviceId.isEmpty())
        return 0;
    return int(getVideoDeviceById(m_videoSource.deviceId).product);
}

void MainPage::addCustomRecordQualityCallback(RecordQualityInfo info)
{
    qualityProfiles()->addCustomRecordQualityCallback(info);
}

void MainPage::editCustomRecordQualityCallback(RecordQualityInfo info)
{
    qualityProfiles()->editCustomRecordQualityCallback(info);
}

void MainPage::addCustomStreamingQualityCallback(CdnStreamingQualityInfo info)
{
    qualityProfiles()->addCustomStreamingQualityCallback(info);
}

void MainPage::editCustomStreamingQualityCallback(CdnStreamingQualityInfo info)
{
    qualityProfiles()->editCustomStreamingQualityCallback(info);
}

void MainPage::removeCurrentRecordQuality()
{
    qualityProfiles()->removeCurrentRecordQuality();
}

void MainPage::removeCurrentVideoCategory()
{
    qualityProfiles()->removeCurrentVideoCategory();
}

void MainPage::removeCurrentStreamingQuality()
{
    qualityProfiles()->removeCurrentStreamingQuality();
}

void MainPage::onBtnAddRecordQualityClicked()
{
    DialogEditRecordQuality dialog(nullptr);
    dialog.setAddRecordQuality(qualityProfiles(), recordQualityDeviceModel(),
                               RecordSettingManager::getInstance()->getSelectedVideoEncoderType());
    KivTestAnswers::exec(dialog, "record-quality");
}

void MainPage::onBtnEditCustomRecordQualityClicked()
{
    if (!m_cbRecordQuality || m_cbRecordQuality->currentIndex() < QualityProfileCallbacks::kBuiltInQualities)
        return;
    RecordSettingManager* store = RecordSettingManager::getInstance();
    store->updateRecordQualitySelectedIndex(m_cbRecordQuality->currentIndex());
    DialogEditRecordQuality dialog(nullptr);
    dialog.setEditRecordQuality(qualityProfiles(), store->selectedPreset(), recordQualityDeviceModel(),
                                store->getSelectedVideoEncoderType());
    KivTestAnswers::exec(dialog, "record-quality");
}

void MainPage::onBtnRemoveRecordQualityClicked()
{
    if (!m_cbRecordQuality)
        return;
    DialogProfileDelete dialog(nullptr);
    dialog.setDeleteRecordQuality(qualityProfiles(), m_cbRecordQuality->currentText());
    KivTestAnswers::exec(dialog, "profile-delete");
}

void MainPage::onBtnRemoveVideoCategoryClicked()
{
    if (!m_cbVideoCategory)
        return;
    DialogProfileDelete dialog(nullptr);
    dialog.setDeleteVideoCategory(qualityProfiles(), m_cbVideoCategory->currentText());
    KivTestAnswers::exec(dialog, "profile-delete");
}

void MainPage::onBtnAddCustomStreamingQualityClicked()
{
    DialogEditStreamingQuality dialog(nullptr);
    dialog.setAddCdnStreamingQuality(qualityProfiles(), CdnStreamingManager::getInstance()->getCurrentCdnType(),
                                     m_previewMode == PREVIEW_MODE_MULTIPLE);
    KivTestAnswers::exec(dialog, "stream-quality");
}

void MainPage::onBtnEditCustomStreamingQualityClicked()
{
    if (!m_cbStreamQuality || m_cbStreamQuality->currentIndex() < QualityProfileCallbacks::kBuiltInQualities)
        return;
    CdnStreamingManager* accounts = CdnStreamingManager::getInstance();
    DialogEditStreamingQuality dialog(nullptr);
    dialog.setEditCdnStreamingQuality(qualityProfiles(), accounts->getCurrentCdnType(), accounts->getCurrentCdnSQInfo(),
                                      m_previewMode == PREVIEW_MODE_MULTIPLE);
    KivTestAnswers::exec(dialog, "stream-quality");
}

void MainPage::onBtnRemoveStreamQualityClicked()
{
    if (!m_cbStreamQuality)
        return;
    DialogProfileDelete dialog(nullptr);
    dialog.setDeleteStreamingQuality(qualityProfiles(), m_cbStreamQuality->currentText());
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
