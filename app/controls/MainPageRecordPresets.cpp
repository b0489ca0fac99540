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

// Combo indexes 0 to 2 are presets the user cannot edit or remove; the user's own start at 3.
constexpr int kPresetFirstCustom = 3;

RecordSettingManager* presetStore()
{
    return RecordSettingManager::getInstance();
}

void enablePresetWidget(QWidget* widget, bool enabled)
{
    if (widget)
        widget->setEnabled(enabled);
}

} // namespace

// The preset dialogs come with the record settings dialogs; until then the buttons only log.
void MainPage::addCustomRecordQualityCallback(RecordQualityInfo info)
{
    if (!m_cbRecordQuality)
        return;
    m_recordQualityNames.append(info.label);
    m_cbRecordQuality->addItem(QIcon(), info.label);
    // The combo and both lists grow at the end, so the new preset has the same index in them. With
    // four presets before, it becomes index 4, which is also stored as the selection. Being a
    // custom one, it turns the edit and remove buttons on.
    m_cbRecordQuality->setCurrentIndex(m_cbRecordQuality->count() - 1);
    enablePresetWidget(m_btnRemoveRecordQuality, true);
    enablePresetWidget(m_btnEditRecordQuality, true);
    presetStore()->insertCustomRecordQuality(info);
    presetStore()->updateRecordQualitySelectedIndex(m_cbRecordQuality->count() - 1);
    m_recordQualityInfos.append(info);
    showRecordSummary(qualitySummary(info));
    presetStore()->backupRecordProfile();
}

void MainPage::editCustomRecordQualityCallback(RecordQualityInfo info)
{
    if (!m_cbRecordQuality)
        return;
    const int index = m_cbRecordQuality->currentIndex();
    // Refuses the fixed presets, an empty selection (-1) and an index past the list, before
    // anything is changed.
    if (index < kPresetFirstCustom || index >= m_recordQualityInfos.size()) {
        qCritical() << Q_FUNC_INFO << "no custom preset is selected:" << index;
        return;
    }
    m_cbRecordQuality->setItemText(index, info.label);
    m_recordQualityNames[index] = info.label;
    m_recordQualityInfos[index] = info;
    presetStore()->updateCustomRecordQuality(info);
    showRecordSummary(qualitySummary(info));
    presetStore()->backupRecordProfile();
    // The edited preset is the one in use, so the multiple preview's sources are fitted to it
    // again.
    if (m_previewMode == PREVIEW_MODE_MULTIPLE)
        resizeMiltipleAVSourceBySetting();
}

void MainPage::removeCurrentRecordQuality()
{
    if (!m_cbRecordQuality)
        return;
    const int index = m_cbRecordQuality->currentIndex();
    if (index < kPresetFirstCustom || index >= m_recordQualityInfos.size()) {
        qCritical() << Q_FUNC_INFO << "no custom preset is selected:" << index;
        return;
    }
    // The store is asked for the current key before its selection moves; after the move the key
    // would be that of the preset above. Removing index 3 thus selects 2, a fixed preset.
    presetStore()->deleteCustomRecordQuality(presetStore()->getCurrentRecordQualityKey());
    presetStore()->updateRecordQualitySelectedIndex(index - 1);
    m_recordQualityNames.removeAt(index);
    m_recordQualityInfos.removeAt(index);
    m_cbRecordQuality->removeItem(index);
    // Tested after the removal: the buttons go off when the selection has come to rest on a fixed
    // preset.
    if (m_cbRecordQuality->currentIndex() < kPresetFirstCustom) {
        enablePresetWidget(m_btnRemoveRecordQuality, false);
        enablePresetWidget(m_btnEditRecordQuality, false);
    }
    presetStore()->backupRecordProfile();
}

// ---- Video categories

void MainPage::onCbVideoCategoryChanged(int index)
{
    presetStore()->updateVideoCategorySelectedIndex(index);
    // The category at index 0 cannot be removed, and -1 means that none is selected.
    enablePresetWidget(m_btnRemoveVideoCategory, index >= 1);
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
    enablePresetWidget(m_btnRemoveVideoCategory, true);
    // The store makes the key. It is kept at the position of the name and the combo entry, because
    // removal finds the key by the combo index.
    m_videoCategoryKeys.append(presetStore()->insertCustomVideoCategory(name));
    presetStore()->updateVideoCategorySelectedIndex(m_cbVideoCategory->count() - 1);
    presetStore()->backupRecordProfile();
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
    // The key is read while the lists are still complete. The lists and the combo then lose the
    // same index, so that the later entries stay aligned.
    presetStore()->deleteCustomVideoCategory(m_videoCategoryKeys.value(index));
    presetStore()->updateVideoCategorySelectedIndex(index - 1);
    m_videoCategoryKeys.removeAt(index);
    m_videoCategoryNames.removeAt(index);
    m_cbVideoCategory->removeItem(index);
    if (m_cbVideoCategory->currentIndex() <= 0)
        enablePresetWidget(m_btnRemoveVideoCategory, false);
    // The backup comes last, so it holds both the deletion and the new selection.
    presetStore()->backupRecordProfile();
}
