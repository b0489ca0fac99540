// The user's own record quality presets and video categories: every change is written to the
// record settings and backed up at once; the combos and their lists stay index-aligned.
#include "capture/MainPage.h"

#include "foundation/KivTestAnswers.h"
#include "settings/DialogAddVideoCategory.h"
#include "settings/RecordSettingManager.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kFirstCustomPreset = 3;

RecordSettingManager* store()
{
    return RecordSettingManager::getInstance();
}

void enable(QWidget* widget, bool enabled)
{
    if (widget)
        widget->setEnabled(enabled);
}

} // namespace

// The preset dialogs come with the record settings dialogs; until then the buttons only log.
void MainPage::onBtnAddRecordQualityClicked()
{
    qWarning() << Q_FUNC_INFO << "the record quality dialog is not available";
}

void MainPage::onBtnEditCustomRecordQualityClicked()
{
    qWarning() << Q_FUNC_INFO << "the record quality dialog is not available";
}

void MainPage::onBtnRemoveRecordQualityClicked()
{
    qWarning() << Q_FUNC_INFO << "the delete confirmation is not available";
}

void MainPage::onBtnRemoveVideoCategoryClicked()
{
    qWarning() << Q_FUNC_INFO << "the delete confirmation is not available";
}

void MainPage::addCustomRecordQualityCallback(RecordQualityInfo info)
{
    if (!m_cbRecordQuality)
        return;
    m_recordQualityNames.append(info.label);
    m_cbRecordQuality->addItem(QIcon(), info.label);
    m_cbRecordQuality->setCurrentIndex(m_cbRecordQuality->count() - 1);
    enable(m_btnRemoveRecordQuality, true);
    enable(m_btnEditRecordQuality, true);
    store()->insertCustomRecordQuality(info);
    store()->updateRecordQualitySelectedIndex(m_cbRecordQuality->count() - 1);
    m_recordQualityInfos.append(info);
    showRecordSummary(qualitySummary(info));
    store()->backupRecordProfile();
}

void MainPage::editCustomRecordQualityCallback(RecordQualityInfo info)
{
    if (!m_cbRecordQuality)
        return;
    const int index = m_cbRecordQuality->currentIndex();
    if (index < kFirstCustomPreset || index >= m_recordQualityInfos.size()) {
        qCritical() << Q_FUNC_INFO << "no custom preset is selected:" << index;
        return;
    }
    m_cbRecordQuality->setItemText(index, info.label);
    m_recordQualityNames[index] = info.label;
    m_recordQualityInfos[index] = info;
    store()->updateCustomRecordQuality(info);
    showRecordSummary(qualitySummary(info));
    store()->backupRecordProfile();
    if (m_previewMode == PREVIEW_MODE_MULTIPLE)
        resizeMiltipleAVSourceBySetting();
}

void MainPage::removeCurrentRecordQuality()
{
    if (!m_cbRecordQuality)
        return;
    const int index = m_cbRecordQuality->currentIndex();
    if (index < kFirstCustomPreset || index >= m_recordQualityInfos.size()) {
        qCritical() << Q_FUNC_INFO << "no custom preset is selected:" << index;
        return;
    }
    store()->deleteCustomRecordQuality(store()->getCurrentRecordQualityKey());
    store()->updateRecordQualitySelectedIndex(index - 1);
    m_recordQualityNames.removeAt(index);
    m_recordQualityInfos.removeAt(index);
    m_cbRecordQuality->removeItem(index);
    if (m_cbRecordQuality->currentIndex() < kFirstCustomPreset) {
        enable(m_btnRemoveRecordQuality, false);
        enable(m_btnEditRecordQuality, false);
    }
    store()->backupRecordProfile();
}

// ---- Video categories

void MainPage::onCbVideoCategoryChanged(int index)
{
    store()->updateVideoCategorySelectedIndex(index);
    enable(m_btnRemoveVideoCategory, index >= 1);
}

void MainPage::onBtnAddVideoCategoryClicked()
{
    DialogAddVideoCategory dialog(nullptr);
    dialog.setMainPage(this);
    KivTestAnswers::exec(dialog, "add-video-category");
}

void MainPage::addNewVideoCategory(QString name)
{
    if (!m_cbVideoCategory)
        return;
    m_videoCategoryNames.append(name);
    m_cbVideoCategory->addItem(QIcon(), name);
    m_cbVideoCategory->setCurrentIndex(m_cbVideoCategory->count() - 1);
    enable(m_btnRemoveVideoCategory, true);
    m_videoCategoryKeys.append(store()->insertCustomVideoCategory(name));
    store()->updateVideoCategorySelectedIndex(m_cbVideoCategory->count() - 1);
    store()->backupRecordProfile();
}

void MainPage::removeCurrentVideoCategory()
{
    if (!m_cbVideoCategory)
        return;
    const int index = m_cbVideoCategory->currentIndex();
    if (index < 1 || index >= m_videoCategoryKeys.size()) {
        qCritical() << Q_FUNC_INFO << "no removable category is selected:" << index;
        return;
    }
    store()->deleteCustomVideoCategory(m_videoCategoryKeys.value(index));
    store()->updateVideoCategorySelectedIndex(index - 1);
    m_videoCategoryKeys.removeAt(index);
    m_videoCategoryNames.removeAt(index);
    m_cbVideoCategory->removeItem(index);
    if (m_cbVideoCategory->currentIndex() <= 0)
        enable(m_btnRemoveVideoCategory, false);
    store()->backupRecordProfile();
}
