// The stream tab below the destination row: the account's encoder and quality profile, custom
// profiles, the encode information and the streaming backup switch.
#include "capture/MainPage.h"

#include "accounts/CdnStreamingManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QPushButton>

namespace {

// Entries 0 to 2 of the quality list are the presets; custom profiles start at index 3.
constexpr int kStreamFirstCustom = 3;

CdnStreamingManager* streamAccounts()
{
    return CdnStreamingManager::getInstance();
}

} // namespace

// A resolution of "1920x1080" with an fps of "60" reads "1920x1080 @60p".
void MainPage::showStreamSummary(const CdnStreamingQualityInfo& info)
{
    if (m_textStreamEncodeInfo)
        m_textStreamEncodeInfo->setText(info.resolution + QStringLiteral(" @") + info.fps + QLatin1Char('p'));
}

void MainPage::setStreamQualityButtons(int index)
{
    // Presets can be neither edited nor removed: index 2 turns both buttons off, index 3 turns
    // them on, and -1 for no selection turns them off as well.
    const bool custom = index >= kStreamFirstCustom;
    if (m_btnEditStreamQuality)
        m_btnEditStreamQuality->setEnabled(custom);
    if (m_btnRemoveStreamQuality)
        m_btnRemoveStreamQuality->setEnabled(custom);
}

// The account's profile labels, the presets translated, with its stored profile selected; the
// slot hears the selection from the event loop, not the clearing.
void MainPage::fillStreamQualities()
{
    if (!m_cbStreamQuality)
        return;
    disconnect(m_cbStreamQuality, &QComboBox::currentIndexChanged, this, &MainPage::onCbStreamQualityChanged);
    m_cbStreamQuality->clear();
    reconnectCombo(m_cbStreamQuality, &MainPage::onCbStreamQualityChanged);
    m_cbStreamQuality->addItems(getQualityListTr(streamAccounts()->getCurrentCdnSQFileNameList()));
    m_cbStreamQuality->setCurrentIndex(streamAccounts()->getCurrentCdnSQIndex());
}

void MainPage::onCbStreamingVideoEncoderChanged(int index)
{
    // QComboBox reports -1 when it is emptied; that is no choice to store.
    if (index < 0)
        return;
    // Stored before the refill, because fillStreamQualities reads both the profile names and the
    // selected index back from the account manager.
    streamAccounts()->updateCurrentVideoEncordIndex(index);
    fillStreamQualities();
    const CdnStreamingQualityInfo info = streamAccounts()->getCurrentCdnSQInfo();
    // An empty label means there is no profile to describe; the line then keeps its former text.
    if (!info.label.isEmpty())
        showStreamSummary(info);
}

void MainPage::onCbStreamQualityChanged(int index)
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (index < 0)
        return;
    // Must come before the profile is read, since getCurrentCdnSQInfo takes no index and answers
    // for the one stored here.
    streamAccounts()->updateCurrentCdnSQIndex(index);
    const CdnStreamingQualityInfo info = streamAccounts()->getCurrentCdnSQInfo();
    if (!info.label.isEmpty())
        showStreamSummary(info);
    setStreamQualityButtons(index);
    // Only a running multi-source preview is resized to the new profile; in single mode, or
    // without a graph, the choice is just stored.
    if (m_previewMode == PREVIEW_MODE_MULTIPLE && m_graph && isPreviewing())
        resizeMiltipleAVSourceBySetting();
    qDebug() << Q_FUNC_INFO << "leave";
}

// The stream quality dialogs come with the record settings dialogs; until then the buttons log.
void MainPage::addCustomStreamingQualityCallback(CdnStreamingQualityInfo info)
{
    if (!m_cbStreamQuality)
        return;
    m_cbStreamQuality->addItem(QIcon(), info.label);
    // The new entry is the last one: with three presets and one custom profile before it, count()
    // is 5 and index 4 is selected.
    m_cbStreamQuality->setCurrentIndex(m_cbStreamQuality->count() - 1);
    // Any index from kStreamFirstCustom on gives the same result, so the first custom index stands
    // for the new entry here.
    setStreamQualityButtons(kStreamFirstCustom);
    showStreamSummary(info);
    streamAccounts()->insertCustomCdnSQ(info);
    streamAccounts()->updateCurrentCdnSQIndex(m_cbStreamQuality->count() - 1);
    // Comes last, after the insertion and the index update, so that it finds both in place.
    streamAccounts()->backupStreamingProfile();
}

// The edited profile moves to the end of the account's list.
void MainPage::editCustomStreamingQualityCallback(CdnStreamingQualityInfo info)
{
    // Covers an empty selection too, as -1 is below the first custom index.
    if (!m_cbStreamQuality || m_cbStreamQuality->currentIndex() < kStreamFirstCustom) {
        qCritical() << Q_FUNC_INFO << "no custom profile is selected";
        return;
    }
    // The call takes no index, so which profile goes depends on what the account manager holds as
    // current. onCbStreamQualityChanged keeps that in step with the combo, which is why the
    // deletion comes before the combo's entries change.
    streamAccounts()->deleteCustomCdnSQ();
    streamAccounts()->insertCustomCdnSQ(info);
    m_cbStreamQuality->removeItem(m_cbStreamQuality->currentIndex());
    m_cbStreamQuality->addItem(QIcon(), info.label);
    m_cbStreamQuality->setCurrentIndex(m_cbStreamQuality->count() - 1);
    if (!info.label.isEmpty())
        showStreamSummary(info);
    streamAccounts()->backupStreamingProfile();
    if (m_previewMode == PREVIEW_MODE_MULTIPLE)
        resizeMiltipleAVSourceBySetting();
}

void MainPage::removeCurrentStreamingQuality()
{
    if (!m_cbStreamQuality || m_cbStreamQuality->currentIndex() < kStreamFirstCustom) {
        qCritical() << Q_FUNC_INFO << "no custom profile is selected";
        return;
    }
    streamAccounts()->deleteCustomCdnSQ();
    m_cbStreamQuality->removeItem(m_cbStreamQuality->currentIndex());
    // After a removal the first preset is the current profile, in the account as well as in the
    // combo.
    streamAccounts()->updateCurrentCdnSQIndex(0);
    m_cbStreamQuality->setCurrentIndex(0);
    if (m_cbStreamQuality->currentIndex() < kStreamFirstCustom)
        setStreamQualityButtons(0);
    streamAccounts()->backupStreamingProfile();
}

// The combo beside the switch can be used only while the backup is on. The page's current state is
// then applied once more, without moving to another one.
void MainPage::onBtnStreamWithRecordClicked(bool checked)
{
    streamAccounts()->updateStreamingWithRecordStatus(checked);
    if (m_cbSameAsStream)
        m_cbSameAsStream->setEnabled(checked);
    changeState(m_previewMode, m_uiState.current(), true);
}

void MainPage::onCbStreamingBackupChanged(int index)
{
    if (index >= 0)
        streamAccounts()->updateCurrentStreamingBackupIndex(index);
}
