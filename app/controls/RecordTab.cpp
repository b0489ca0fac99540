// The record tab: the encoder, quality preset and video category choices, the maker cards'
// hardware quality, the record profile of the next recording, and custom presets and categories.
#include "controls/RecordTab.h"
#include "controls/RecordStreamPanel.h"

#include "media/KivMediaController.h"
#include "media/KivMediaGraph.h"
#include "ui/CaptureStateMachine.h"

#include "foundation/SystemInfo4Macos.h"
#include "media/RecordSettingManager.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/VideoEncodingProfile.h"
#include "output/encoder/profiles/VtencSoftwareH264EncodingProfile.h"
#include "settings/DialogAddVideoCategory.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QThread>

namespace {

// Positions 0 to 2 in the quality list are the built-in presets; from 3 on they are the user's
// own. The edit and remove buttons are enabled by comparing the selected index with this value, so
// it must equal kPresetFirstCustom in RecordTabPresets.cpp, which guards the edit and remove
// actions themselves.
constexpr int kQualityFirstCustom = 3;
const QString kQualityVariableRate = QStringLiteral("VRR(Variable Refresh Rate)");

// "1920x1080 @60p", a variable rate without the "p"; nothing while the size or the rate is not
// known yet (an empty list, a card that has not answered), rather than a bare " @p".
QString summaryOf(const QString& resolution, const QString& fps)
{
    if (resolution.isEmpty() || fps.isEmpty())
        return QString();
    const QString text = resolution + QStringLiteral(" @") + fps;
    return fps == kQualityVariableRate ? text : text + QLatin1Char('p');
}

RecordSettingManager* qualityStore()
{
    return RecordSettingManager::getInstance();
}

bool isRd4xCard(KivGstDevice::PRODUCT product)
{
    return product == KivGstDevice::PRODUCT_RD47 || product == KivGstDevice::PRODUCT_RD48;
}

void enableQualityWidget(QWidget* widget, bool enabled)
{
    // A widget the form does not have is passed as null and skipped, so callers need no check of
    // their own.
    if (widget)
        widget->setEnabled(enabled);
}

} // namespace

// Both references are kept, so the host and the form must outlive the tab. No signal is connected
// here; initRecordPanelContent and the fill methods do that. outputsRunning must hold a function,
// since calling an empty std::function throws.
RecordTab::RecordTab(RecordStreamPanelHost& host, const RecordStreamForm& form,
                             std::function<bool()> outputsRunning)
    : m_host(host)
    , m_form(form)
    , m_outputsRunning(std::move(outputsRunning))
{
}

// Compares the caller's thread with the one this QObject lives in. getCurrentRecordQualityParam
// uses the answer to leave the widgets and the card alone when another thread asks.
bool RecordTab::isOwnThread() const
{
    return QThread::currentThread() == thread();
}

// Looks the device up anew on each call by the current source's id, so the answer follows a change
// of source.
KivGstVideoDevice RecordTab::singleDevice()
{
    return m_host.media().getVideoDeviceById(m_host.currentVideoSource().deviceId);
}

// A missing combo and an empty selection both count as device encoding. A caller that must tell
// them apart also has to look at the combo's index, as applyPassThroughRecordPanel does.
VIDEO_ENCODER RecordTab::currentRecordEncoder() const
{
    if (!m_form.cbVideoEncoder || m_form.cbVideoEncoder->currentIndex() < 0)
        return VIDEO_ENCODER_PASS_THROUGH;
    return VIDEO_ENCODER(m_form.cbVideoEncoder->currentData().toInt());
}

QString RecordTab::qualitySummary(const RecordQualityInfo& preset) const
{
    return summaryOf(preset.resolution, preset.fps);
}

void RecordTab::showRecordSummary(const QString& text)
{
    if (m_form.textRecordEncodeInfo)
        m_form.textRecordEncodeInfo->setText(text);
}

// Queued, so the slot runs from the event loop after the code that moved the index has finished,
// with the index of that moment as its argument. Every call adds one more connection: a caller
// that refills a combo disconnects it first, or the slot would run twice for one change.
void RecordTab::reconnectCombo(QComboBox* combo, void (RecordTab::*slot)(int))
{
    // The panel is the receiver: none of these reaches it once it is destroyed.
    if (combo)
        connect(combo, &QComboBox::currentIndexChanged, this, slot, Qt::QueuedConnection);
}

// ---- Filling the panel

void RecordTab::initRecordPanelContent()
{
    // The settings file and the multi-device record are created first, since the selections and
    // lists below are read from the same store.
    RecordSettingManager* settings = qualityStore();
    settings->createRecordSettingFile();
    settings->createRecordInfoByDevice(QStringLiteral("DeviceMulti"), KivGstDevice::PRODUCT_NONE);
    const VIDEO_ENCODER encoder = settings->getSelectedVideoEncoderType();
    const int quality = settings->getRecordQualitySelectedIndex();
    m_recordQualityNames = settings->getRecordQualityName();
    m_recordQualityInfos = settings->getRecordQualityInfo();
    const int category = settings->getVideoCategorySelectedIndex();
    // Two parallel lists: entry 0 holds the keys, entry 1 the names shown, and the same position
    // in both is one category. value() gives an empty list where one is absent.
    const QList<QStringList> categories = settings->getVideoCategoryKeyAndValue();
    m_videoCategoryKeys = categories.value(0);
    m_videoCategoryNames = categories.value(1);
    m_recordSelection.setEncoder(encoder);
    // Passing true lists device encoding as well; setRecordVideoEncoderStatus rebuilds the list
    // for the actual mode and source. The encoder travels as item data, so currentRecordEncoder
    // can read it back without looking at the text.
    if (m_form.cbVideoEncoder) {
        for (const QString& text : m_host.media().getVideoEncoderListTrForRecord(true))
            m_form.cbVideoEncoder->addItem(QIcon(), text, m_host.media().convertVideoEncoder(text));
        // convertVideoEncoder also works from encoder to text. With an empty text nothing is
        // selected and the combo stays on its first entry.
        const QString text = m_host.media().convertVideoEncoder(encoder);
        if (!text.isEmpty())
            m_form.cbVideoEncoder->setCurrentText(text);
        // Connected after the filling, so that adding entries and restoring the stored choice are
        // not taken for a choice by the user and written back.
        reconnectCombo(m_form.cbVideoEncoder, &RecordTab::onCbRecordVideoEncoderChanged);
    }
    if (m_form.cbRecordQuality) {
        m_form.cbRecordQuality->addItems(m_host.media().getQualityListTr(m_recordQualityNames));
        enableQualityWidget(m_form.btnRemoveRecordQuality, quality >= kQualityFirstCustom);
        enableQualityWidget(m_form.btnEditRecordQuality, quality >= kQualityFirstCustom);
        // With device encoding the size and rate come from the card and not from a preset, so the
        // label is left alone here. A stored index past the end gives an empty preset and so an
        // empty label.
        if (currentRecordEncoder() != VIDEO_ENCODER_PASS_THROUGH)
            showRecordSummary(qualitySummary(m_recordQualityInfos.value(quality)));
        m_form.cbRecordQuality->setCurrentIndex(quality);
        reconnectCombo(m_form.cbRecordQuality, &RecordTab::onCbRecordQualityChanged);
    }
    if (m_form.cbVideoCategory) {
        m_form.cbVideoCategory->addItems(m_videoCategoryNames);
        m_form.cbVideoCategory->setCurrentIndex(category);
        // Category 0 is fixed; the user can remove those from 1 on.
        enableQualityWidget(m_form.btnRemoveVideoCategory, category > 0);
        reconnectCombo(m_form.cbVideoCategory, &RecordTab::onCbVideoCategoryChanged);
    }
}

// Device encoding: single mode, a maker card previewed in its own H.264, and no Arm processor.
bool RecordTab::deviceEncodingOffered(PREVIEW_MODE mode)
{
    if (mode != PREVIEW_MODE_SINGLE)
        return false;
    const KivGstVideoDevice device = singleDevice();
    const bool card = isRd4xCard(device.product) || device.product == KivGstDevice::PRODUCT_RM22;
    // A check given through setArmCpuCheck replaces the real processor query.
    const bool arm = m_isArmCpu ? m_isArmCpu() : isArmBasedCpu();
    return card && m_host.currentVideoSource().deviceSourceFormat == VIDEO_FORMAT_H264 && !arm;
}

// Rebuilds the encoder list for a preview mode, selects the stored encoder in it and runs the
// change handler directly, so that settings, m_recordSelection and the quality list are brought in
// line with the mode before it returns.
void RecordTab::setRecordVideoEncoderStatus(PREVIEW_MODE mode)
{
    qDebug() << Q_FUNC_INFO << "entry, mode" << mode;
    if (!m_form.cbVideoEncoder)
        return;
    // Read before the handler below runs, because that one overwrites the stored encoder with the
    // entry finally selected.
    const VIDEO_ENCODER stored = qualityStore()->getSelectedVideoEncoderType();
    // clear() and the first addItem move the combo's index; while connected, both would queue
    // handler calls for choices nobody made. The null receiver drops every receiver of this
    // signal.
    disconnect(m_form.cbVideoEncoder, &QComboBox::currentIndexChanged, nullptr, nullptr);
    m_form.cbVideoEncoder->clear();
    m_recordSelection.setMode(mode);
    // Outside single mode no card is meant, and PRODUCT_NONE keeps getCurrentRecordQualityParam
    // out of its card branches.
    m_recordSelection.setProduct(mode == PREVIEW_MODE_SINGLE ? singleDevice().product : KivGstDevice::PRODUCT_NONE);
    for (const QString& text : m_host.media().getVideoEncoderListTrForRecord(deviceEncodingOffered(mode)))
        m_form.cbVideoEncoder->addItem(QIcon(), text, m_host.media().convertVideoEncoder(text));
    int index = -1;
    for (int i = 0; i < m_form.cbVideoEncoder->count(); ++i) {
        const int data = m_form.cbVideoEncoder->itemData(i).toInt();
        // A stored software H.264 also matches the hardware H.264 entry, so the choice stays H.264
        // where the list has just the hardware one. The loop runs to its end, so the last match
        // counts.
        const bool h264 = data == VIDEO_ENCODER_VTENC_HARDWARE_H264 && stored == VIDEO_ENCODER_VTENC_SOFTWARE_H264;
        if (data == stored || h264)
            index = i;
    }
    // A stored encoder that is not offered here (device encoding of another format) falls back
    // to the first software encoder rather than to device encoding.
    if (index < 0 && m_form.cbVideoEncoder->count() > 0)
        index = 0;
    // Called directly because the combo is disconnected. The handler takes the encoder from the
    // item data of this index, so it does not matter that the combo itself is moved afterwards.
    onCbRecordVideoEncoderChanged(index);
    m_form.cbVideoEncoder->setCurrentIndex(index);
    reconnectCombo(m_form.cbVideoEncoder, &RecordTab::onCbRecordVideoEncoderChanged);
    qDebug() << Q_FUNC_INFO << "leave";
}

// Shows the presets of a codec other than device encoding. The store must already have been
// switched to that encoder, since names and infos are read for its current choice, and the caller
// has checked that the quality combo exists.
void RecordTab::fillRecordQualities(VIDEO_ENCODER encoder, int selected)
{
    enableQualityWidget(m_form.cbRecordQuality, true);
    enableQualityWidget(m_form.btnAddRecordQuality, true);
    enableQualityWidget(m_form.btnEditRecordQuality, selected >= kQualityFirstCustom);
    enableQualityWidget(m_form.btnRemoveRecordQuality, selected >= kQualityFirstCustom);
    // Without this, clear() would send index -1 and the first added preset index 0, and the slot
    // would store them over the user's selection.
    disconnect(m_form.cbRecordQuality, &QComboBox::currentIndexChanged, this, &RecordTab::onCbRecordQualityChanged);
    m_form.cbRecordQuality->clear();
    m_recordQualityNames = qualityStore()->getRecordQualityName();
    qDebug() << "list of current recode quality:" << m_recordQualityNames << "encoder" << encoder;
    m_form.cbRecordQuality->addItems(m_host.media().getQualityListTr(m_recordQualityNames));
    m_form.cbRecordQuality->setCurrentIndex(selected);
    reconnectCombo(m_form.cbRecordQuality, &RecordTab::onCbRecordQualityChanged);
    // Read together with the names, because one index addresses both lists.
    m_recordQualityInfos = qualityStore()->getRecordQualityInfo();
    const QString summary = qualitySummary(m_recordQualityInfos.value(selected));
    qDebug() << "current recode quality info:" << summary;
    showRecordSummary(summary);
}

// The three levels of the card's own encoder, with the card's level selected.
void RecordTab::fillDeviceQualities()
{
    disconnect(m_form.cbRecordQuality, &QComboBox::currentIndexChanged, this, &RecordTab::onCbRecordQualityChanged);
    m_form.cbRecordQuality->clear();
    enableQualityWidget(m_form.btnAddRecordQuality, false);
    enableQualityWidget(m_form.btnEditRecordQuality, false);
    enableQualityWidget(m_form.btnRemoveRecordQuality, false);
    m_recordQualityNames = qualityStore()->getRecordQualityName();
    m_form.cbRecordQuality->addItems(m_host.media().getQualityListTr(m_recordQualityNames));
    const KivGstDevice::PRODUCT product = singleDevice().product;
    // The level comes from the card's record info, kept apart from the preset index in the
    // settings. For another product neither branch runs and the combo stays on its first level.
    if (product == KivGstDevice::PRODUCT_RM22) {
        m_rm22RecordInfo = getRm22RecordInfo();
        showRecordSummary(summaryOf(m_rm22RecordInfo.resolution, m_rm22RecordInfo.fps));
        m_form.cbRecordQuality->setCurrentIndex(m_rm22RecordInfo.quality);
    } else if (isRd4xCard(product)) {
        m_rd4xRecordInfo = getRd4xRecordInfo();
        showRecordSummary(summaryOf(m_rd4xRecordInfo.resolution, m_rd4xRecordInfo.fps));
        m_form.cbRecordQuality->setCurrentIndex(m_rd4xRecordInfo.quality);
    }
    reconnectCombo(m_form.cbRecordQuality, &RecordTab::onCbRecordQualityChanged);
}

// Switches the stored encoder, carries a custom preset over, then refills the quality combo for
// the new encoder. m_changingEncoderIndex marks the work as in progress; the early returns all lie
// before it is set, so none of them can leave it standing.
void RecordTab::onCbRecordVideoEncoderChanged(int index)
{
    qDebug() << Q_FUNC_INFO << "entry, index" << index;
    // Reached when a call comes in while an earlier one is still at work, for instance because
    // something in it handled events. The combo is put back to the index in progress, disconnected
    // so that this does not queue yet another call.
    if (m_changingEncoderIndex >= 0) {
        qCritical() << "Device resolution is changing! Skip index changing signal!";
        disconnect(m_form.cbVideoEncoder, &QComboBox::currentIndexChanged, nullptr, nullptr);
        m_form.cbVideoEncoder->setCurrentIndex(m_changingEncoderIndex);
        reconnectCombo(m_form.cbVideoEncoder, &RecordTab::onCbRecordVideoEncoderChanged);
        return;
    }
    // The quality handler writes settings for the current encoder, so the encoder is not switched
    // underneath it.
    if (m_changingQualityIndex >= 0) {
        qCritical() << "Record Quality is changing! Skip index changing signal!";
        return;
    }
    if (!m_form.cbVideoEncoder || !m_form.cbRecordQuality)
        return;
    m_changingEncoderIndex = index;
    const VIDEO_ENCODER encoder = VIDEO_ENCODER(m_form.cbVideoEncoder->itemData(index).toInt());
    qDebug() << "current video encoder:" << encoder;
    // The old encoder and preset are taken before the store is switched; afterwards the store
    // answers for the new codec.
    const VIDEO_ENCODER previous = qualityStore()->getSelectedVideoEncoderType();
    const int previousIndex = m_form.cbRecordQuality->currentIndex();
    const RecordQualityInfo chosen = m_recordQualityInfos.value(previousIndex);
    qualityStore()->updateSelectedVideoEncoderType(encoder);
    m_recordSelection.setEncoder(encoder);
    // Coming from device encoding, the quality index is a card level of 0 to 2, below 3, so
    // nothing is carried over. Going to device encoding carries nothing either, as the card has
    // its own levels in place of presets.
    if (encoder != previous && previousIndex >= kQualityFirstCustom && encoder != VIDEO_ENCODER_PASS_THROUGH)
        keepCustomQuality(chosen);
    // Asked after keepCustomQuality, which may just have moved the selection.
    const int selected = qualityStore()->getRecordQualitySelectedIndex();
    qDebug() << "index of current recode quality:" << selected;
    // In multi mode the canvas takes its size from the record profile, so it is resized once the
    // store has the final choice.
    if (m_host.previewMode() == PREVIEW_MODE_MULTIPLE)
        m_host.resizeCanvasBySetting();
    if (encoder != VIDEO_ENCODER_PASS_THROUGH)
        fillRecordQualities(encoder, selected);
    else
        fillDeviceQualities();
    // Has to follow the refill, since fillRecordQualities enables the combo and the add button
    // again, and the presets must stay locked while a recording or a stream runs.
    if (m_outputsRunning()) {
        for (QWidget* widget : QList<QWidget*>{m_form.cbRecordQuality, m_form.btnAddRecordQuality, m_form.btnEditRecordQuality,
                                               m_form.btnRemoveRecordQuality})
            enableQualityWidget(widget, false);
    }
    m_changingEncoderIndex = -1;
    qDebug() << Q_FUNC_INFO << "leave";
}

// Each codec has its own list of presets: the user's own preset, with its container, is taken
// to the new codec's list (once) and stays selected there.
void RecordTab::keepCustomQuality(const RecordQualityInfo& chosen)
{
    // An empty container means there was no preset at the old index, so there is nothing to carry
    // over.
    if (chosen.fileFormat.isEmpty())
        return;
    int index = qualityStore()->getRecordQualityInfo().indexOf(chosen);
    if (index < 0) {
        if (qualityStore()->insertCustomRecordQuality(chosen).isEmpty())
            return;
        // The new preset is taken as the last entry: a list of 4 grows to 5 and the index is 4.
        index = qualityStore()->getRecordQualityInfo().size() - 1;
    }
    qInfo() << Q_FUNC_INFO << "the preset" << chosen.label << "in" << chosen.fileFormat << "stays selected, at" << index;
    qualityStore()->updateRecordQualitySelectedIndex(index);
}

// Stores the picked level or preset. With device encoding on a known card it is the card's
// setting, filed under the device path; in other cases it is the preset index.
// m_changingQualityIndex turns a nested call away until the end, as in the encoder handler.
void RecordTab::onCbRecordQualityChanged(int index)
{
    qDebug() << Q_FUNC_INFO << "entry, index" << index;
    if (!m_form.cbRecordQuality)
        return;
    if (m_changingQualityIndex >= 0) {
        qCritical() << "Record quality is changing! Skip index changing signal!";
        disconnect(m_form.cbRecordQuality, &QComboBox::currentIndexChanged, nullptr, nullptr);
        m_form.cbRecordQuality->setCurrentIndex(m_changingQualityIndex);
        reconnectCombo(m_form.cbRecordQuality, &RecordTab::onCbRecordQualityChanged);
        return;
    }
    m_changingQualityIndex = index;
    const VIDEO_ENCODER encoder = currentRecordEncoder();
    const KivGstDevice::PRODUCT product = m_host.previewMode() == PREVIEW_MODE_SINGLE ? singleDevice().product
                                                                                : KivGstDevice::PRODUCT_NONE;
    if (encoder == VIDEO_ENCODER_PASS_THROUGH && product == KivGstDevice::PRODUCT_RM22) {
        // The info is read back right after the write, so that the member and the copy in
        // m_recordSelection are renewed for the next recording.
        qualityStore()->setRM22H264EncodeQuqlity(singleDevice().getPath(), index);
        m_rm22RecordInfo = getRm22RecordInfo();
    } else if (encoder == VIDEO_ENCODER_PASS_THROUGH && isRd4xCard(product)) {
        qualityStore()->setRD4xH264EncodeQuqlity(singleDevice().getPath(), index);
        m_rd4xRecordInfo = getRd4xRecordInfo();
    } else {
        qualityStore()->updateRecordQualitySelectedIndex(index);
        showRecordSummary(qualitySummary(m_recordQualityInfos.value(index)));
    }
    // With device encoding the buttons stay off whatever the index, since the levels belong to the
    // card.
    enableQualityWidget(m_form.btnRemoveRecordQuality, index >= kQualityFirstCustom && encoder != VIDEO_ENCODER_PASS_THROUGH);
    enableQualityWidget(m_form.btnEditRecordQuality, index >= kQualityFirstCustom && encoder != VIDEO_ENCODER_PASS_THROUGH);
    if (m_host.previewMode() == PREVIEW_MODE_MULTIPLE)
        m_host.resizeCanvasBySetting();
    m_changingQualityIndex = -1;
    qDebug() << Q_FUNC_INFO << "leave";
}

// ---- The cards' hardware quality and the record profile

RecordQualityRm22Info RecordTab::getRm22RecordInfo()
{
    const KivGstDevice device = singleDevice();
    const RecordQualityRm22Info info =
        qualityStore()->getRm22RecordInfo(device.getPath(), m_host.currentVideoSource().deviceSourceWidth, m_host.currentVideoSource().deviceSourceHeight,
                                   m_host.currentVideoSource().deviceSourceFpsN, m_host.currentVideoSource().deviceSourceFpsD);
    m_recordSelection.setRm22(info);
    return info;
}

// The same for the RD4X cards: m_recordSelection is updated here, m_rd4xRecordInfo by the caller.
RecordQualityRd4xInfo RecordTab::getRd4xRecordInfo()
{
    const KivGstDevice device = singleDevice();
    const RecordQualityRd4xInfo info =
        qualityStore()->getRd4xRecordInfo(device.getPath(), m_host.currentVideoSource().deviceSourceWidth, m_host.currentVideoSource().deviceSourceHeight,
                                   m_host.currentVideoSource().deviceSourceFpsN, m_host.currentVideoSource().deviceSourceFpsD);
    m_recordSelection.setRd4x(info);
    return info;
}

// Also renews the copies in m_recordSelection through the two getters, so another thread that asks
// for the profile gets the values read for this source.
void RecordTab::readDeviceRecordInfo()
{
    const KivGstDevice::PRODUCT product = singleDevice().product;
    if (product == KivGstDevice::PRODUCT_RM22)
        m_rm22RecordInfo = getRm22RecordInfo();
    else if (isRd4xCard(product))
        m_rd4xRecordInfo = getRd4xRecordInfo();
}

// Works on one snapshot of encoder, mode and product, so a change made meanwhile cannot mix old
// and new values within a call. On another thread it neither reads the card's info anew, nor
// touches the label, nor asks for the display rate.
RecordQualityParam RecordTab::getCurrentRecordQualityParam()
{
    const RecordSelection::Copy chosen = m_recordSelection.copy();
    const bool gui = isOwnThread();
    if (chosen.encoder == VIDEO_ENCODER_PASS_THROUGH && chosen.mode == PREVIEW_MODE_SINGLE && isRd4xCard(chosen.product)) {
        RecordQualityRd4xInfo info = chosen.rd4x;
        // An empty bitrate means the info is not filled in yet. On the tab's own thread it is
        // fetched here; elsewhere the copy is used as it stands.
        if (gui && (info.audioBitrate.isEmpty() || info.videoBitrate.isEmpty()))
            info = m_rd4xRecordInfo = getRd4xRecordInfo();
        if (gui)
            showRecordSummary(summaryOf(info.resolution, info.fps));
        return qualityStore()->getRecordQualityRd4xParam(info);
    }
    if (chosen.encoder == VIDEO_ENCODER_PASS_THROUGH && chosen.mode == PREVIEW_MODE_SINGLE &&
        chosen.product == KivGstDevice::PRODUCT_RM22) {
        RecordQualityRm22Info info = chosen.rm22;
        if (gui && (info.audioBitrate.isEmpty() || info.videoBitrate.isEmpty()))
            info = m_rm22RecordInfo = getRm22RecordInfo();
        if (gui)
            showRecordSummary(summaryOf(info.resolution, info.fps));
        return qualityStore()->getRecordQualityRm22Param(info);
    }
    // Without a graph, or from another thread, 0.0 is passed in place of a display rate.
    return qualityStore()->getRecordQualityParam(m_host.graph() && gui ? m_host.media().getDisplayFps() : 0.0);
}

// The canvas follows this profile; a qualityStore without a usable preset gives 1080p60.
KivGstEncodingProfile RecordTab::getCurrentRecordParam()
{
    KivGstEncodingProfile profile;
    // Multi mode and no mode take the preset profile even when device encoding is selected; single
    // mode goes through the card branches where they apply.
    if (m_host.previewMode() == PREVIEW_MODE_MULTIPLE || m_host.previewMode() == PREVIEW_MODE_NONE)
        profile = qualityStore()->getRecordQualityParam(m_host.graph() ? m_host.media().getDisplayFps() : 0.0).profile;
    else if (m_host.previewMode() == PREVIEW_MODE_SINGLE)
        profile = getCurrentRecordQualityParam().profile;
    // A profile counts as usable when it has a video part and the first one is wider than 0.
    if (profile.getVideoProfileCount() > 0 && profile.getVideoProfile(0)->getResolution().width() > 0)
        return profile;
    ZuririVEV::Encoder::VtencSoftwareH264EncodingProfile video;
    video.setResolution(QSize(1920, 1080));
    video.setFrameRate(KivGstFrameRate(60, 1));
    KivGstEncodingProfile fallback;
    fallback.addVideoProfile(&video);
    return fallback;
}

// A variable rate is held as the frame rate 0/1, so a preset of 60/1 gives false. A profile
// without video counts as not variable. On the tab's own thread the call may also rewrite the
// summary label.
bool RecordTab::isUsingVrrRecord()
{
    const RecordQualityParam param = getCurrentRecordQualityParam();
    if (param.profile.getVideoProfileCount() == 0)
        return false;
    return param.profile.getVideoProfile(0)->getFrameRate() == KivGstFrameRate(0, 1);
}

int RecordTab::getVideoCategorySelectedIndex()
{
    return qualityStore()->getVideoCategorySelectedIndex();
}

// With device encoding the quality presets cannot be added, edited or removed.
void RecordTab::applyPassThroughRecordPanel()
{
    // The index is tested too, because currentRecordEncoder answers device encoding for an empty
    // combo, which must not lock the buttons.
    if (currentRecordEncoder() != VIDEO_ENCODER_PASS_THROUGH || !m_form.cbVideoEncoder ||
        m_form.cbVideoEncoder->currentIndex() < 0)
        return;
    enableQualityWidget(m_form.btnAddRecordQuality, false);
    enableQualityWidget(m_form.btnEditRecordQuality, false);
    enableQualityWidget(m_form.btnRemoveRecordQuality, false);
}
