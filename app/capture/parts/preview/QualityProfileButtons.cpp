/*
 * Opens the dialogs behind the quality buttons and fills the encode summary pop-up for the current
 * record preset or stream profile. The host supplies the lists, the modes and the device's facts,
 * and the settings singletons supply the stored profiles. Each dialog is a parentless local: it is
 * first given the host as the target of its result, then run, and destroyed when the method
 * returns. Nothing is cached between calls, and the host is held by reference, so it must outlive
 * this object. Both summaries end in one helper that builds, places and runs the pop-up.
 */
#include "capture/parts/preview/QualityProfileButtons.h"

#include "accounts/store/CdnStreamingManager.h"
#include "foundation/KivTestAnswers.h"
#include "media/RecordSettingManager.h"
#include "settings/DialogEditRecordQuality.h"
#include "settings/DialogEditStreamingQuality.h"
#include "settings/DialogEncodeInfo.h"
#include "settings/DialogProfileDelete.h"

#include <QComboBox>
#include <QDebug>

namespace {

// Places a pop-up with its top-left corner at the button's top-right corner, raised by some pixels.
void placeQualityPopupBeside(QWidget* popup, QWidget* button, int raise)
{
    // Without a button there is no place to work out, so the pop-up keeps the position it has.
    if (!button)
        return;
    // The pop-up has no parent, so its geometry is in screen coordinates and the button's corner
    // has to be mapped to them. A button 24 pixels wide at (800, 600) with a raise of 50 puts the
    // pop-up at (824, 550).
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    popup->setGeometry(corner.x() + button->width(), corner.y() - raise, popup->width(), popup->height());
}

// The stream pop-up sits higher, clear of the panel's lower edge.
constexpr int kStreamPopupRaise = 50;

// The three presets every list starts with; they are neither edited nor removed.
constexpr int kBuiltInProfileCount = 3;

QString comboText(QComboBox* combo)
{
    return combo ? combo->currentText() : QString();
}

} // namespace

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
    // Indexes 0 to 2 are the built-in presets and a list without a selection reports -1, so one
    // comparison turns both away; index 3 is the first that can be edited.
    if (!qualities || qualities->currentIndex() < kBuiltInProfileCount)
        return;
    RecordSettingManager* store = RecordSettingManager::getInstance();
    // The store has to learn the list's index before selectedPreset() is asked, or the dialog
    // could open on the preset of an earlier selection.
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
    // The preset is named to the dialog by its shown text, not by its index.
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
    if (!qualities || qualities->currentIndex() < kBuiltInProfileCount)
        return;
    CdnStreamingManager* accounts = CdnStreamingManager::getInstance();
    DialogEditStreamingQuality dialog(nullptr);
    // Unlike the record dialog, no index is handed over first: the profile is the streaming
    // manager's own current one, and the list only decides whether editing is allowed.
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

// The record preset's facts: the card's own while it encodes, else the selected preset's.
void QualityProfileButtons::showRecordEncodeInfo()
{
    // The summary text is the gate: when it is empty the method returns before the store's
    // selection is touched.
    if (m_host.summary(QualityProfileHost::RECORD_INFO).isEmpty()) {
        qDebug() << Q_FUNC_INFO << "no quality summary: nothing to show";
        return;
    }
    RecordSettingManager* store = RecordSettingManager::getInstance();
    // Without a list the store's own selection stands.
    if (QComboBox* qualities = m_host.combo(QualityProfileHost::RECORD_QUALITY))
        store->updateRecordQualitySelectedIndex(qualities->currentIndex());
    EncodeFacts facts;
    // The host is asked once and the answer kept, so the test and the copied facts belong to the
    // same report.
    if (const std::optional<EncodeFacts> device = m_host.deviceRecordFacts()) {
        facts = *device;
    } else {
        const RecordQualityInfo preset = store->selectedPreset();
        // The order must match the fields of EncodeFacts: all five are texts, so two swapped
        // values would still compile and show under the wrong label.
        facts = {preset.fileFormat, preset.resolution, preset.fps, preset.videoBitrate, preset.audioBitrate};
    }
    showEncodeInfo(facts, comboText(m_host.combo(QualityProfileHost::RECORD_ENCODER)),
                   m_host.infoButton(QualityProfileHost::RECORD_INFO), 0);
}

void QualityProfileButtons::showStreamEncodeInfo()
{
    if (m_host.summary(QualityProfileHost::STREAM_INFO).isEmpty()) {
        qDebug() << Q_FUNC_INFO << "no quality summary: nothing to show";
        return;
    }
    const CdnStreamingQualityInfo profile = CdnStreamingManager::getInstance()->getCurrentCdnSQInfo();
    showEncodeInfo({profile.fileFormat, profile.resolution, profile.fps, profile.videoBitrate, profile.audioBitrate},
                   comboText(m_host.combo(QualityProfileHost::STREAM_ENCODER)),
                   m_host.infoButton(QualityProfileHost::STREAM_INFO), kStreamPopupRaise);
}

void QualityProfileButtons::showEncodeInfo(const EncodeFacts& facts, const QString& codec, QWidget* button, int raise)
{
    DialogEncodeInfo popup(nullptr);
    popup.setEncodeInfo(facts.format, facts.resolution, facts.fps, facts.videoBitrate, facts.audioBitrate, codec);
    // Placed before it is shown, so that it does not appear elsewhere first and then jump.
    placeQualityPopupBeside(&popup, button, raise);
    popup.show();
    KivTestAnswers::exec(popup, "encode-info");
}
