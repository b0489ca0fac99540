// The user's own record quality presets and video categories: every change is written to the
// record settings and backed up at once; the combos and their lists stay index-aligned.
#include "controls/RecordTab.h"
#include "controls/RecordStreamPanel.h"

#include "media/KivMediaController.h"
#include "media/KivMediaGraph.h"
#include "ui/CaptureStateMachine.h"

#include "foundation/KivTestAnswers.h"
#include "media/RecordSettingManager.h"
#include "settings/DialogAddVideoCategory.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QPushButton>

namespace {

// Custom presets start at index 3, after the built-in 0 to 2. Must stay equal to
// kQualityFirstCustom in RecordTab.cpp.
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
void RecordTab::addCustomRecordQualityCallback(RecordQualityInfo info)
{
    // Appends the preset at the end of the names, the combo, the store and the infos, so one index
    // keeps addressing the same preset: with 4 presets before, the new one is at 4. The index
    // change reaches onCbRecordQualityChanged queued, when info is already in the list it looks
    // up.
    if (!m_form.cbRecordQuality)
        return;
    m_recordQualityNames.append(info.label);
    m_form.cbRecordQuality->addItem(QIcon(), info.label);
    m_form.cbRecordQuality->setCurrentIndex(m_form.cbRecordQuality->count() - 1);
    enablePresetWidget(m_form.btnRemoveRecordQuality, true);
    enablePresetWidget(m_form.btnEditRecordQuality, true);
    // Inserted before it is selected, so the stored index does not point past the end of the
    // stored list.
    presetStore()->insertCustomRecordQuality(info);
    presetStore()->updateRecordQualitySelectedIndex(m_form.cbRecordQuality->count() - 1);
    m_recordQualityInfos.append(info);
    showRecordSummary(qualitySummary(info));
    // Comes last, so the backup covers both the preset and its selection.
    presetStore()->backupRecordProfile();
}

// The chosen record quality when it is one of the user's own, or -1.
int RecordTab::selectedCustomRecordQuality(const char* caller) const
{
    if (!m_form.cbRecordQuality)
        return -1;
    const int index = m_form.cbRecordQuality->currentIndex();
    // An empty combo reports -1 and fails the first test as well. With 5 presets the answer can be
    // 3 or 4, so callers may index the lists with the result.
    if (index < kPresetFirstCustom || index >= m_recordQualityInfos.size()) {
        qCritical() << caller << "no custom preset is selected:" << index;
        return -1;
    }
    return index;
}

// Replaces the preset in place, so its index and the stored selection stay the same.
void RecordTab::editCustomRecordQualityCallback(RecordQualityInfo info)
{
    const int index = selectedCustomRecordQuality(Q_FUNC_INFO);
    if (index < 0)
        return;
    m_form.cbRecordQuality->setItemText(index, info.label);
    m_recordQualityNames[index] = info.label;
    m_recordQualityInfos[index] = info;
    presetStore()->updateCustomRecordQuality(info);
    showRecordSummary(qualitySummary(info));
    presetStore()->backupRecordProfile();
    // The edited preset may have another size, and in multi mode the canvas follows it.
    if (m_host.previewMode() == PREVIEW_MODE_MULTIPLE)
        m_host.resizeCanvasBySetting();
}

void RecordTab::removeCurrentRecordQuality()
{
    const int index = selectedCustomRecordQuality(Q_FUNC_INFO);
    if (index < 0)
        return;
    // The key is that of the stored selection, so it has to be read before the next line moves the
    // selection. Removing the first custom preset, 3, selects 2, a built-in one.
    presetStore()->deleteCustomRecordQuality(presetStore()->getCurrentRecordQualityKey());
    presetStore()->updateRecordQualitySelectedIndex(index - 1);
    m_recordQualityNames.removeAt(index);
    m_recordQualityInfos.removeAt(index);
    m_form.cbRecordQuality->removeItem(index);
    // Looks at the index the combo moved to after the removal; a built-in preset can be neither
    // edited nor removed.
    if (m_form.cbRecordQuality->currentIndex() < kPresetFirstCustom) {
        enablePresetWidget(m_form.btnRemoveRecordQuality, false);
        enablePresetWidget(m_form.btnEditRecordQuality, false);
    }
    presetStore()->backupRecordProfile();
}

// ---- Video categories

void RecordTab::onCbVideoCategoryChanged(int index)
{
    presetStore()->updateVideoCategorySelectedIndex(index);
    enablePresetWidget(m_form.btnRemoveVideoCategory, index >= 1);
}

void RecordTab::onBtnAddVideoCategoryClicked()
{
    DialogAddVideoCategory dialog(nullptr);
    dialog.setMainPage(m_host.videoCategoryTarget());
    KivTestAnswers::exec(dialog, "add-video-category");
}

void RecordTab::addNewVideoCategory(QString name)
{
    if (!m_form.cbVideoCategory)
        return;
    m_videoCategoryNames.append(name);
    m_form.cbVideoCategory->addItem(QIcon(), name);
    m_form.cbVideoCategory->setCurrentIndex(m_form.cbVideoCategory->count() - 1);
    enablePresetWidget(m_form.btnRemoveVideoCategory, true);
    // The store makes the key. It is appended at the position of the name, since removal finds the
    // key by the combo's index.
    m_videoCategoryKeys.append(presetStore()->insertCustomVideoCategory(name));
    presetStore()->updateVideoCategorySelectedIndex(m_form.cbVideoCategory->count() - 1);
    presetStore()->backupRecordProfile();
}

void RecordTab::removeCurrentVideoCategory()
{
    if (!m_form.cbVideoCategory)
        return;
    const int index = m_form.cbVideoCategory->currentIndex();
    // Below 1 covers both an empty combo, -1, and the fixed category 0.
    if (index < 1 || index >= m_videoCategoryKeys.size()) {
        qCritical() << Q_FUNC_INFO << "no removable category is selected:" << index;
        return;
    }
    // The key is looked up before the lists shrink; afterwards the same index would name the next
    // category.
    presetStore()->deleteCustomVideoCategory(m_videoCategoryKeys.value(index));
    presetStore()->updateVideoCategorySelectedIndex(index - 1);
    m_videoCategoryKeys.removeAt(index);
    m_videoCategoryNames.removeAt(index);
    m_form.cbVideoCategory->removeItem(index);
    if (m_form.cbVideoCategory->currentIndex() <= 0)
        enablePresetWidget(m_form.btnRemoveVideoCategory, false);
    presetStore()->backupRecordProfile();
}
