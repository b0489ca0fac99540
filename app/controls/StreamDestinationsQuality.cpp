// The stream tab below the destination row: the account's encoder and quality profile, custom
// profiles, the encode information and the streaming backup switch.
#include "controls/StreamDestinations.h"
#include "controls/RecordStreamPanel.h"

#include "media/KivMediaController.h"
#include "media/KivMediaGraph.h"
#include "ui/CaptureStateMachine.h"

#include "accounts/store/CdnStreamingManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QPushButton>

namespace {

// Combo positions 0 to 2 are presets and 3 onward are the user's own profiles; the edit and remove
// paths below refuse anything under 3.
constexpr int kStreamFirstCustom = 3;
// An encoder value as convertVideoEncoder returns it, unrelated to the equal number above, which
// is a combo position.
constexpr int kStreamEncoderH265 = 3;

CdnStreamingManager* streamAccounts()
{
    return CdnStreamingManager::getInstance();
}

} // namespace

void StreamDestinations::showStreamSummary(const CdnStreamingQualityInfo& info)
{
    // A resolution of "1280x720" with an fps of "30" reads "1280x720 @30p".
    if (m_form.textStreamEncodeInfo)
        m_form.textStreamEncodeInfo->setText(info.resolution + QStringLiteral(" @") + info.fps + QLatin1Char('p'));
}

// Presets can't be edited or removed, so index 2 disables both buttons and index 3 enables them;
// -1, no selection, disables them too.
void StreamDestinations::setStreamQualityButtons(int index)
{
    const bool custom = index >= kStreamFirstCustom;
    if (m_form.btnEditStreamQuality)
        m_form.btnEditStreamQuality->setEnabled(custom);
    if (m_form.btnRemoveStreamQuality)
        m_form.btnRemoveStreamQuality->setEnabled(custom);
}

// The account's profile labels, the presets translated, with its stored profile selected; the
// slot hears the selection from the event loop, not the clearing.
void StreamDestinations::fillStreamQualities()
{
    if (!m_form.cbStreamQuality)
        return;
    // Filling an empty combo selects its first item, so a direct connection would store index 0
    // before the last line reads the stored one. Queued, the slot runs after this method: with 4
    // stored it hears 0, then 4, and the manager ends on 4 again.
    disconnect(m_form.cbStreamQuality, &QComboBox::currentIndexChanged, this, &StreamDestinations::onCbStreamQualityChanged);
    m_form.cbStreamQuality->clear();
    connect(m_form.cbStreamQuality, &QComboBox::currentIndexChanged, this, &StreamDestinations::onCbStreamQualityChanged,
            Qt::QueuedConnection);
    m_form.cbStreamQuality->addItems(m_host.media().getQualityListTr(streamAccounts()->getCurrentCdnSQFileNameList()));
    m_form.cbStreamQuality->setCurrentIndex(streamAccounts()->getCurrentCdnSQIndex());
}

void StreamDestinations::onCbStreamingVideoEncoderChanged(int index)
{
    if (index < 0)
        return;
    // The encoder is stored before the refill, because the profile list, its index and the summary
    // are all read back from the manager.
    streamAccounts()->updateCurrentVideoEncordIndex(index);
    fillStreamQualities();
    const CdnStreamingQualityInfo info = streamAccounts()->getCurrentCdnSQInfo();
    // A profile without a label leaves the previous summary on screen.
    if (!info.label.isEmpty())
        showStreamSummary(info);
}

void StreamDestinations::onCbStreamQualityChanged(int index)
{
    qDebug() << Q_FUNC_INFO << "entry";
    // A combo without a selection reports -1, which must not replace the stored index.
    if (index < 0)
        return;
    streamAccounts()->updateCurrentCdnSQIndex(index);
    const CdnStreamingQualityInfo info = streamAccounts()->getCurrentCdnSQInfo();
    if (!info.label.isEmpty())
        showStreamSummary(info);
    setStreamQualityButtons(index);
    // The canvas is resized only in the multiple preview mode, with a graph present and a preview
    // running; in other cases the new profile is just stored.
    if (m_host.previewMode() == PREVIEW_MODE_MULTIPLE && m_host.graph() && m_host.media().isPreviewing())
        m_host.resizeCanvasBySetting();
    qDebug() << Q_FUNC_INFO << "leave";
}

// The stream quality dialogs come with the record settings dialogs; until then the buttons log.
void StreamDestinations::addCustomStreamingQualityCallback(CdnStreamingQualityInfo info)
{
    if (!m_form.cbStreamQuality)
        return;
    m_form.cbStreamQuality->addItem(QIcon(), info.label);
    // The change this raises is queued by fillStreamQualities, so the slot looks the profile up
    // only after it has been inserted into the manager below.
    m_form.cbStreamQuality->setCurrentIndex(m_form.cbStreamQuality->count() - 1);
    setStreamQualityButtons(kStreamFirstCustom);
    showStreamSummary(info);
    streamAccounts()->insertCustomCdnSQ(info);
    // The new profile is the last item: with three presets and one custom profile already there,
    // it gets index 4. The index is stored here directly, so the backup that follows doesn't
    // depend on the queued slot.
    streamAccounts()->updateCurrentCdnSQIndex(m_form.cbStreamQuality->count() - 1);
    streamAccounts()->backupStreamingProfile();
}

// The edited profile moves to the end of the account's list.
void StreamDestinations::editCustomStreamingQualityCallback(CdnStreamingQualityInfo info)
{
    if (!m_form.cbStreamQuality || m_form.cbStreamQuality->currentIndex() < kStreamFirstCustom) {
        qCritical() << Q_FUNC_INFO << "no custom profile is selected";
        return;
    }
    // The manager's delete takes no index, so it goes by the manager's own selection, while the
    // combo's item is removed by the combo's; the two must agree when this is called.
    streamAccounts()->deleteCustomCdnSQ();
    streamAccounts()->insertCustomCdnSQ(info);
    m_form.cbStreamQuality->removeItem(m_form.cbStreamQuality->currentIndex());
    m_form.cbStreamQuality->addItem(QIcon(), info.label);
    m_form.cbStreamQuality->setCurrentIndex(m_form.cbStreamQuality->count() - 1);
    if (!info.label.isEmpty())
        showStreamSummary(info);
    streamAccounts()->backupStreamingProfile();
    if (m_host.previewMode() == PREVIEW_MODE_MULTIPLE)
        m_host.resizeCanvasBySetting();
}

void StreamDestinations::removeCurrentStreamingQuality()
{
    if (!m_form.cbStreamQuality || m_form.cbStreamQuality->currentIndex() < kStreamFirstCustom) {
        qCritical() << Q_FUNC_INFO << "no custom profile is selected";
        return;
    }
    streamAccounts()->deleteCustomCdnSQ();
    m_form.cbStreamQuality->removeItem(m_form.cbStreamQuality->currentIndex());
    // Selection falls back to the first preset. Removing the item may queue a change of its own,
    // but the change to 0 is queued after it, so the slot's last call also stores 0.
    streamAccounts()->updateCurrentCdnSQIndex(0);
    m_form.cbStreamQuality->setCurrentIndex(0);
    if (m_form.cbStreamQuality->currentIndex() < kStreamFirstCustom)
        setStreamQualityButtons(0);
    streamAccounts()->backupStreamingProfile();
}

void StreamDestinations::onBtnStreamWithRecordClicked(bool checked)
{
    streamAccounts()->updateStreamingWithRecordStatus(checked);
    if (m_form.cbSameAsStream)
        m_form.cbSameAsStream->setEnabled(checked);
    // Mode and state are passed as they stand, so this applies the present state again instead of
    // moving to another; the choice is stored first so that it is already in place.
    m_host.changeState(m_host.previewMode(), m_host.uiState().current(), true);
}

void StreamDestinations::onCbStreamingBackupChanged(int index)
{
    if (index >= 0)
        streamAccounts()->updateCurrentStreamingBackupIndex(index);
}

// The stream encoders without the device's own encoding, and never H.265.
void StreamDestinations::fillStreamEncoderCombo()
{
    if (!m_form.cbStremingVideoEncoder)
        return;
    // Each item carries its encoder value as data, since skipping H.265 shifts the later entries
    // one position up from their place in the media list.
    for (const QString& name : m_host.media().getVideoEncoderListTrForStream(false)) {
        const int encoder = m_host.media().convertVideoEncoder(name);
        if (encoder == kStreamEncoderH265)
            continue;
        m_form.cbStremingVideoEncoder->addItem(QIcon(), name, encoder);
    }
    // The stored index is a position in this shortened combo, not an encoder value.
    m_form.cbStremingVideoEncoder->setCurrentIndex(CdnStreamingManager::getInstance()->getCurrentVideoEncordIndex());
}

// The stored stream-with-record choice; the check box is already connected.
void StreamDestinations::restoreStreamBackup()
{
    CdnStreamingManager* accounts = CdnStreamingManager::getInstance();
    const bool withRecord = accounts->getStreamingWithRecordStatus();
    if (m_form.checkBoxStreamWithRecord)
        m_form.checkBoxStreamWithRecord->setChecked(withRecord);
    if (m_form.cbSameAsStream) {
        // Set here explicitly, because setChecked emits no toggled signal when the box already has
        // that value, and never clicked.
        m_form.cbSameAsStream->setEnabled(withRecord);
        m_form.cbSameAsStream->setCurrentIndex(accounts->getCurrentStreamingBackupIndex());
    }
}

// The stored accounts; the account combo is already connected, so its change reaches the panel.
void StreamDestinations::restoreAccounts(int cdnIndex)
{
    if (!m_form.cbCdnSelect)
        return;
    // Adding to an empty combo selects its first account, so the connected slot may hear 0 before
    // cdnIndex; cdnIndex is a copy and isn't affected.
    m_form.cbCdnSelect->addItems(CdnStreamingManager::getInstance()->getCdnLoginUserNameList());
    m_form.cbCdnSelect->setCurrentIndex(cdnIndex);
}
