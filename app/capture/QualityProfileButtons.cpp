/*
 * Opens the dialogs behind the quality buttons. Each handler builds a parentless dialog on the
 * stack, fills it from the settings singletons and the host's lists, and hands it to
 * KivTestAnswers::exec, so the dialog is gone when the handler returns. The add, edit and delete
 * dialogs are given the host itself as their target, while the two summaries get plain values and
 * are placed beside an info button. Nothing is kept between calls except the host reference.
 */
#include "capture/QualityProfileButtons.h"

#include "accounts/CdnStreamingManager.h"
#include "foundation/KivTestAnswers.h"
#include "settings/DialogEditRecordQuality.h"
#include "settings/DialogEditStreamingQuality.h"
#include "settings/DialogEncodeInfo.h"
#include "settings/DialogProfileDelete.h"
#include "settings/RecordSettingManager.h"

#include <QComboBox>

namespace {

// Places a pop-up with its top-left corner at the button's top-right corner.
void placeQualityPopupBeside(QWidget* popup, QWidget* button)
{
    // Without a button there is nothing to measure from, so the pop-up keeps the geometry it has.
    if (!button)
        return;
    // The pop-ups have no parent and are placed in screen coordinates, hence the mapping. A button
    // 30 wide whose corner is at (400, 300) on screen puts the pop-up at (430, 300), its size
    // unchanged.
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    popup->setGeometry(corner.x() + button->width(), corner.y(), popup->width(), popup->height());
}

// The three presets every list starts with; they are neither edited nor removed.
constexpr int kBuiltInProfileCount = 3;

// A list the host does not have reads as empty text, so the summaries can still open.
QString comboText(QComboBox* combo)
{
    return combo ? combo->currentText() : QString();
}

} // namespace

// The host is held by reference and must outlive this object.
QualityProfileButtons::QualityProfileButtons(QualityProfileHost& host)
    : m_host(host)
{
}

void QualityProfileButtons::addRecordQuality()
{
    DialogEditRecordQuality dialog(nullptr);
    dialog.setAddRecordQuality(&m_host, m_host.recordDeviceModel(),
                               RecordSettingManager::getInstance()->getSelectedVideoEncoderType());
    KivTestAnswers::exec(dialog, "record-quality");
}

void QualityProfileButtons::editRecordQuality()
{
    QComboBox* qualities = m_host.combo(QualityProfileHost::RECORD_QUALITY);
    // Rows 0 to 2 are the presets and row 3 is the first that can be edited. An empty list has
    // index -1, which the same test turns away.
    if (!qualities || qualities->currentIndex() < kBuiltInProfileCount)
        return;
    RecordSettingManager* store = RecordSettingManager::getInstance();
    // The store is told the row before selectedPreset() is read from it below; keep this order, so
    // that the dialog is filled after the store has the list's current row.
    store->updateRecordQualitySelectedIndex(qualities->currentIndex());
    DialogEditRecordQuality dialog(nullptr);
    dialog.setEditRecordQuality(&m_host, store->selectedPreset(), m_host.recordDeviceModel(),
                                store->getSelectedVideoEncoderType());
    KivTestAnswers::exec(dialog, "record-quality");
}

void QualityProfileButtons::removeRecordQuality()
{
    QComboBox* qualities = m_host.combo(QualityProfileHost::RECORD_QUALITY);
    if (!qualities)
        return;
    DialogProfileDelete dialog(nullptr);
    // The profile is named to the dialog by the text shown in the list, not by its row.
    dialog.setDeleteRecordQuality(&m_host, qualities->currentText());
    KivTestAnswers::exec(dialog, "profile-delete");
}

void QualityProfileButtons::removeVideoCategory()
{
    QComboBox* categories = m_host.combo(QualityProfileHost::VIDEO_CATEGORY);
    if (!categories)
        return;
    DialogProfileDelete dialog(nullptr);
    dialog.setDeleteVideoCategory(&m_host, categories->currentText());
    KivTestAnswers::exec(dialog, "profile-delete");
}

void QualityProfileButtons::addStreamQuality()
{
    DialogEditStreamingQuality dialog(nullptr);
    dialog.setAddCdnStreamingQuality(&m_host, CdnStreamingManager::getInstance()->getCurrentCdnType(),
                                     m_host.isMultipleMode());
    KivTestAnswers::exec(dialog, "stream-quality");
}

void QualityProfileButtons::editStreamQuality()
{
    QComboBox* qualities = m_host.combo(QualityProfileHost::STREAM_QUALITY);
    // The same rule as for record qualities: index -1 and the presets at 0 to 2 open no dialog.
    if (!qualities || qualities->currentIndex() < kBuiltInProfileCount)
        return;
    CdnStreamingManager* accounts = CdnStreamingManager::getInstance();
    DialogEditStreamingQuality dialog(nullptr);
    // Unlike the record side, no row is passed on first; the profile comes from what the manager
    // holds as current.
    dialog.setEditCdnStreamingQuality(&m_host, accounts->getCurrentCdnType(), accounts->getCurrentCdnSQInfo(),
                                      m_host.isMultipleMode());
    KivTestAnswers::exec(dialog, "stream-quality");
}

void QualityProfileButtons::removeStreamQuality()
{
    QComboBox* qualities = m_host.combo(QualityProfileHost::STREAM_QUALITY);
    if (!qualities)
        return;
    DialogProfileDelete dialog(nullptr);
    dialog.setDeleteStreamingQuality(&m_host, qualities->currentText());
    KivTestAnswers::exec(dialog, "profile-delete");
}

void QualityProfileButtons::showRecordEncodeInfo()
{
    // The values come from the record store, and only the encoder name is read from the panel's
    // list.
    const RecordQualityInfo preset = RecordSettingManager::getInstance()->selectedPreset();
    DialogEncodeInfo popup(nullptr);
    popup.setEncodeInfo(preset.fileFormat, preset.resolution, preset.fps, preset.videoBitrate, preset.audioBitrate,
                        comboText(m_host.combo(QualityProfileHost::RECORD_ENCODER)));
    // Placed before show(), so that the pop-up does not first appear elsewhere and then jump.
    placeQualityPopupBeside(&popup, m_host.infoButton(QualityProfileHost::RECORD_INFO));
    popup.show();
    KivTestAnswers::exec(popup, "encode-info");
}

void QualityProfileButtons::showStreamEncodeInfo()
{
    const CdnStreamingQualityInfo profile = CdnStreamingManager::getInstance()->getCurrentCdnSQInfo();
    DialogEncodeInfo popup(nullptr);
    popup.setEncodeInfo(profile.fileFormat, profile.resolution, profile.fps, profile.videoBitrate, profile.audioBitrate,
                        comboText(m_host.combo(QualityProfileHost::STREAM_ENCODER)));
    placeQualityPopupBeside(&popup, m_host.infoButton(QualityProfileHost::STREAM_INFO));
    popup.show();
    KivTestAnswers::exec(popup, "encode-info");
}
