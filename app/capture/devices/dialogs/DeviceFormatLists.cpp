/*
 * Rebuilds a dialog's decode format, resolution and frame rate lists from what the selected device
 * supports, and moves the edited source to a choice that the list offers. Each list feeds the
 * next: sizes are queried for the selected format, and rates for the selected format and size, so
 * the builders belong in the order format, resolution, rate. Items carry the raw numbers as their
 * data, while the current choice is looked up by its displayed text. The policy decides which
 * fallback is tried and whether a match also overwrites the edited record.
 */
#include "capture/devices/dialogs/DeviceFormatLists.h"
#include "capture/devices/dialogs/DeviceDialogRules.h"

#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"
#include "models/AVSource.h"
#include "models/SourceKind.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QSettings>

namespace {

// 5000000 / 83333 is about 60.0002 frames per second. Only its display text is used, to find a
// matching list item; the fraction that gets stored is the listed one.
const KivGstFrameRate kDefaultRate(5000000, 83333);
// The SC54F's units offer nothing this wide while the other unit captures at a trigger width.
constexpr int kBandwidthWidthLimit = 1920;
// Widths are matched exactly, so the other unit capturing at 1280 or 3840 wide does not trigger
// the limit.
const QList<int> kBandwidthTriggerWidths{2592, 1920};
const char* const kMakerSiteKey = "maker_web_site";
const char* const kDefaultMakerSite = "https://www.brevant-nova.invalid";
const char* const kDualCameraFaqPath = "/gaming/support_faq/brevant_nova#faq_part";

bool isDualCameraUnit(KivGstDevice::PRODUCT product)
{
    return product == KivGstDevice::PRODUCT_SC54F_L || product == KivGstDevice::PRODUCT_SC54F_R;
}

// YUY2 cannot carry these RT61 inputs.
bool rt61RefusesYuy2(int width, int height, int frameRate)
{
    // Rates are in hundredths of a frame per second: 12000 is 120 and 14400 is 144. The match is
    // exact, so 2560 x 1440 at 11988 keeps YUY2.
    if (width == 2560 && (height == 1440 || height == 1080) && (frameRate == 12000 || frameRate == 14400))
        return true;
    return width == 1920 && height == 1080 && frameRate == 2400;
}

// The item data format shared by the resolution and frame rate lists. Readers expect exactly two
// strings, width then height or numerator then denominator.
QStringList stringPair(int first, int second)
{
    return {QString::number(first), QString::number(second)};
}

} // namespace

const DeviceListPolicy& DeviceListPolicy::sourceDialog()
{
    // The values are positional and must follow the field order of DeviceListPolicy. The object is
    // a function static because DeviceFormatLists keeps only a reference to it.
    static const DeviceListPolicy policy{
        {VIDEO_FORMAT_H264, VIDEO_FORMAT_MJPG}, true, true, {VIDEO_FORMAT_H264}, true, true, true, true, true, false};
    return policy;
}

const DeviceListPolicy& DeviceListPolicy::settingsDialog()
{
    // With no general fallbacks, an unlisted format goes straight to the first item; on the RT61,
    // NV12 is tried before that.
    static const DeviceListPolicy policy{{}, false, false, {VIDEO_FORMAT_NV12}, false, false, false, false, false, true};
    return policy;
}

// The policy, the labels and the edited source are held by reference and must outlive this object.
// The widget pointers are copied and stay owned by the dialog.
DeviceFormatLists::DeviceFormatLists(const DeviceListPolicy& policy, const VideoFormatLabels& labels,
                                     const Widgets& widgets, AVSource& edited)
    : mPolicy(policy)
    , mLabels(labels)
    , mWidgets(widgets)
    , mEdited(edited)
{
}

// This text is also the search key for the resolution list, so items and lookups must both be
// built here: 1920 by 1080 gives "1920 X 1080" and any other spacing would not match.
QString DeviceFormatLists::resolutionText(QSize size)
{
    return QStringLiteral("%1 X %2").arg(size.width()).arg(size.height());
}

QString DeviceFormatLists::dualCameraReminder()
{
    // The site comes from the common settings file, with the built-in one used when the key is
    // absent. The support path is appended to it to form the link target.
    QSettings settings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format());
    const QString site = settings.value(kMakerSiteKey, QString::fromLatin1(kDefaultMakerSite)).toString();
    return QStringLiteral("%1%2%3%4")
               .arg(QStringLiteral("<html><head/><body><p>"), QObject::tr("LAB_REMINDER"), QStringLiteral("</p><p>"),
                    QObject::tr("LAB_DEVICE_DUALCAM_LIMIT_REMINDER01"))
        + QStringLiteral("</p><p><a href=\"%1%2\"><span style=\" text-decoration: underline; color:#3caafc;\">")
              .arg(site, QString::fromLatin1(kDualCameraFaqPath))
        + QObject::tr("LAB_DEVICE_NOT_FOUND_FAQ") + QStringLiteral("</span></a></p></body></html>");
}

// Dereferences mServices without a test, so each builder checks it before calling this.
KivGstVideoDevice DeviceFormatLists::currentDevice()
{
    return mServices->videoDevice(mWidgets.device->currentData().toString());
}

VIDEO_FORMAT DeviceFormatLists::listFormat() const
{
    // Reads the selected item, not the edited record. With nothing selected the data is invalid
    // and converts to 0.
    return VIDEO_FORMAT(mWidgets.decodeFormat->currentData().toInt());
}

QSize DeviceFormatLists::currentFrameSize() const
{
    return QSize(mEdited.deviceSourceWidth, mEdited.deviceSourceHeight);
}

QString DeviceFormatLists::currentRateText() const
{
    // Rates are compared by this text, so two different fractions that print alike count as the
    // same rate.
    return KivGstFrameRate(mEdited.deviceSourceFpsN, mEdited.deviceSourceFpsD).getFrameRate();
}

int DeviceFormatLists::selectFirstOf(QComboBox* box, const QStringList& texts)
{
    int index = -1;
    // The order of texts is the priority: with "A" and "B" given and both listed, "A" wins
    // wherever it stands in the box.
    for (const QString& text : texts) {
        index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            break;
    }
    if (index < 0 && box->count() > 0)
        index = 0;
    // An empty box reaches this with -1, which leaves nothing selected.
    box->setCurrentIndex(index);
    return index;
}

QStringList DeviceFormatLists::formatLabels(const QList<VIDEO_FORMAT>& formats) const
{
    QStringList texts;
    for (VIDEO_FORMAT format : formats)
        texts << mLabels.label(format);
    return texts;
}

void DeviceFormatLists::setRate(const KivGstFrameRate& rate)
{
    mEdited.deviceSourceFpsN = rate.getFrameRateN();
    mEdited.deviceSourceFpsD = rate.getFrameRateD();
}

void DeviceFormatLists::updateFrameRate(const QString& deviceId, VIDEO_FORMAT format, QSize size, int frameRate)
{
    if (!mServices)
        return;
    // frameRate is in hundredths, so 5994 asks for 59.94. The result is stored without a check,
    // which means a failed match puts 0/0 in the record.
    setRate(mServices->convertFrameRate(deviceId, format, size, frameRate));
}

// ---- Decode-format lists

void DeviceFormatLists::finishDecodeList(int foundIndex, bool storeFound)
{
    const int index = mWidgets.decodeFormat->currentIndex();
    // A negative foundIndex means the record's format was not listed, so the fallback just
    // selected must be stored. This has to run after selectFirstOf(), because it reads the
    // selection.
    if (foundIndex < 0 || storeFound)
        mEdited.deviceSourceFormat = mWidgets.decodeFormat->currentData().toInt();
    if (mWidgets.formatDescription)
        mWidgets.formatDescription->setText(index < 0 ? QString() : mLabels.description(listFormat()));
    if (mPolicy.enableDecodeList)
        mWidgets.decodeFormat->setEnabled(true);
}

void DeviceFormatLists::updateDecodeFormatComboBox()
{
    qDebug() << Q_FUNC_INFO << "Entry";
    // Cleared before any check, so an early return leaves an empty list and not the previous
    // device's formats. The record keeps its format in that case.
    mWidgets.decodeFormat->clear();
    if (!mServices || mServices->videoDeviceCount() == 0) {
        qDebug() << Q_FUNC_INFO << "Support Device Count:" << (mServices ? 0 : -1);
        return;
    }
    const KivGstVideoDevice device = currentDevice();
    const QList<VIDEO_FORMAT> formats = mServices->supportFormat(device.id);
    if (formats.isEmpty()) {
        qDebug() << Q_FUNC_INFO << "Support Video Format Count:" << 0;
        return;
    }
    for (VIDEO_FORMAT format : formats) {
        // P010 is withheld for every device here, BGR only for the RT62.
        if (format == VIDEO_FORMAT_P010_10LE
            || (format == VIDEO_FORMAT_BGR && device.product == KivGstDevice::PRODUCT_RT62))
            continue;
        mWidgets.decodeFormat->addItem(QIcon(), mLabels.label(format), int(format));
    }
    const QString currentText = mLabels.label(VIDEO_FORMAT(mEdited.deviceSourceFormat));
    // Looked up before selecting, because afterwards a kept format and a fallback can no longer be
    // told apart. The match is by label, so formats sharing a label match each other, and
    // storeFoundFormat then replaces the record's value with the listed one.
    const int found = mWidgets.decodeFormat->findText(currentText, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // With the source dialog's policy and an unlisted current format, H264 is tried, then Motion
    // JPEG, then the first item is taken.
    selectFirstOf(mWidgets.decodeFormat, QStringList{currentText} + formatLabels(mPolicy.decodeFallbacks));
    finishDecodeList(found, mPolicy.storeFoundFormat);
    qDebug() << Q_FUNC_INFO << "Leave";
}

void DeviceFormatLists::updateRt61DecodeFormatComboBox(int width, int height, int frameRate)
{
    qDebug() << Q_FUNC_INFO << "Entry" << "update video format";
    mWidgets.decodeFormat->clear();
    if (!mServices || mServices->videoDeviceCount() == 0)
        return;
    const KivGstVideoDevice device = currentDevice();
    const QList<VIDEO_FORMAT> formats = mServices->supportFormat(device.id);
    qDebug() << Q_FUNC_INFO << "Support Video Format Count:" << formats.size() << "width:" << width
             << "height:" << height << "framerate:" << frameRate;
    if (formats.isEmpty())
        return;
    // The input signal is passed in because it decides whether YUY2 may be offered: 1920 x 1080 at
    // 2400 removes it, the same size at 6000 does not.
    const bool noYuy2 = rt61RefusesYuy2(width, height, frameRate);
    for (VIDEO_FORMAT format : formats) {
        if (format == VIDEO_FORMAT_P010_10LE || (format == VIDEO_FORMAT_YUY2 && noYuy2))
            continue;
        mWidgets.decodeFormat->addItem(QIcon(), mLabels.label(format), int(format));
    }
    // Fallback order matters. For a webcam in the source dialog the attempts are the current
    // format, Motion JPEG, H264 and then the first item.
    QList<VIDEO_FORMAT> fallbacks;
    if (mPolicy.rt61WebcamPrefersMjpeg && mServices->isKivWebCamDevice(mEdited.deviceId))
        fallbacks << VIDEO_FORMAT_MJPG;
    fallbacks << mPolicy.rt61DecodeFallbacks;
    const QString currentText = mLabels.label(VIDEO_FORMAT(mEdited.deviceSourceFormat));
    selectFirstOf(mWidgets.decodeFormat, QStringList{currentText} + formatLabels(fallbacks));
    // The selected format is stored whether or not the current one was listed; the policy's
    // storeFoundFormat is not consulted for the RT61.
    finishDecodeList(-1, true);
    qDebug() << Q_FUNC_INFO << "leave";
}

// ---- Frame-rate lists

void DeviceFormatLists::updateRt61FramerateComboBox()
{
    qDebug() << Q_FUNC_INFO << "Entry";
    mWidgets.framerate->clear();
    if (!mServices)
        return;
    const KivGstVideoDevice device = currentDevice();
    // The size comes from the resolution list, so that list must be filled and selected first. An
    // empty one yields no strings, and the function returns with the record's rate unchanged.
    const QStringList sizeData = mWidgets.resolution->currentData().toStringList();
    if (sizeData.size() != 2) {
        qDebug() << Q_FUNC_INFO << "resolution list count" << sizeData.size();
        return;
    }
    const QSize size(sizeData.at(0).toInt(), sizeData.at(1).toInt());
    const QList<KivGstFrameRate> rates = mServices->supportFrameRate(device.id, size, listFormat());
    qDebug() << Q_FUNC_INFO << "Support Framerate Count:" << rates.size();
    if (rates.isEmpty())
        return;
    for (const KivGstFrameRate& rate : rates)
        mWidgets.framerate->addItem(QIcon(), rate.getFrameRate(),
                                    stringPair(rate.getFrameRateN(), rate.getFrameRateD()));
    const QSize current = currentFrameSize();
    // Tested on the record's size, not on the list's. At 3840 x 2160 an RT61 gets the 60 fallback
    // under either policy; at 1920 x 1080 only rt61SixtyAtAnySize grants it.
    const bool fourK = current.width() >= 3840 || current.height() >= 2160;
    const bool sixty = mPolicy.rt61SixtyAtAnySize || (device.product == KivGstDevice::PRODUCT_RT61 && fourK);
    const int found = mWidgets.framerate->findText(currentRateText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    QStringList texts{currentRateText()};
    if (sixty)
        texts << KivGstFrameRate(60, 1).getFrameRate();
    selectFirstOf(mWidgets.framerate, texts);
    // A matching text can hide a different fraction. With storeFoundFrameRate the listed numerator
    // and denominator replace the record's; otherwise they are copied only when a fallback was
    // selected.
    if (found < 0 || mPolicy.storeFoundFrameRate) {
        const QStringList data = mWidgets.framerate->currentData().toStringList();
        setRate(KivGstFrameRate(data.value(0).toInt(), data.value(1).toInt()));
    }
    qDebug() << Q_FUNC_INFO << "Leave";
}

bool DeviceFormatLists::inputDrivenSignal(const KivGstVideoDevice& device, DeviceInputSignal& signal)
{
    // A signal that was read but is not locked is accepted by the settings policy and refused by
    // the source policy. Callers use the signal only when this returns true.
    const bool read = mServices->readInputSignal(device, signal);
    if (read && (signal.locked || !mPolicy.signalMustBeLocked))
        return true;
    if (mPolicy.signalMustBeLocked)
        qDebug() << Q_FUNC_INFO << "get input signal failed, ret:" << (read ? "true" : "false")
                 << "is lock:" << (signal.locked ? "true" : "false");
    return false;
}

void DeviceFormatLists::updateFramerateComboBox()
{
    qDebug() << Q_FUNC_INFO << "Entry";
    mWidgets.framerate->clear();
    if (!mServices)
        return;
    const VIDEO_FORMAT format = listFormat();
    const KivGstVideoDevice device = currentDevice();
    // These models run at the rate of their input, so the list is disabled and serves as a
    // display. The signal's rate goes into the record before the list is filled, which lets the
    // lookup below select it.
    if (DeviceDialogRules::isInputDriven(device.product)) {
        mWidgets.framerate->setEnabled(false);
        DeviceInputSignal signal;
        if (inputDrivenSignal(device, signal)) {
            // Under the source policy the rate is looked up for the device selected in the list,
            // under the settings policy for the device in the edited record.
            const QString id = mPolicy.signalMustBeLocked ? device.id : mEdited.deviceId;
            updateFrameRate(id, format, QSize(signal.width, signal.height), signal.frameRate);
        }
    } else {
        mWidgets.framerate->setEnabled(true);
    }
    const QStringList sizeData = mWidgets.resolution->currentData().toStringList();
    // Without a selected size there is nothing to query, but a rate already taken from the signal
    // stays in the record.
    if (sizeData.size() != 2)
        return;
    const QSize size(sizeData.at(0).toInt(), sizeData.at(1).toInt());
    const QList<KivGstFrameRate> rates = mServices->supportFrameRate(device.id, size, format);
    qDebug() << Q_FUNC_INFO << "select resolution:" << sizeData << "select format:" << format
             << "Support Framerate Count:" << rates.size();
    if (rates.isEmpty())
        return;
    for (const KivGstFrameRate& rate : rates)
        mWidgets.framerate->addItem(QIcon(), rate.getFrameRate(),
                                    stringPair(rate.getFrameRateN(), rate.getFrameRateD()));
    const int found = mWidgets.framerate->findText(currentRateText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    qDebug() << Q_FUNC_INFO << "current framerate:" << currentRateText() << "index of framerate list:" << found;
    // Unlike the RT61 builder, this one tries the default rate for any size before taking the
    // first item.
    selectFirstOf(mWidgets.framerate, {currentRateText(), kDefaultRate.getFrameRate()});
    if (found < 0 || mPolicy.storeFoundFrameRate) {
        const QStringList data = mWidgets.framerate->currentData().toStringList();
        setRate(KivGstFrameRate(data.value(0).toInt(), data.value(1).toInt()));
    }
    qDebug() << Q_FUNC_INFO << "Leave";
}

// ---- Resolution list of every device but the RT61

QList<QSize> DeviceFormatLists::withBandwidthRule(const KivGstVideoDevice& device, QList<QSize> sizes)
{
    // Finds the partner unit: for a left unit the first listed right one, and the reverse. If no
    // partner is connected, the sizes are returned unfiltered.
    KivGstVideoDevice other;
    for (const QString& id : mServices->videoDeviceIdList()) {
        const KivGstVideoDevice candidate = mServices->videoDevice(id);
        if (isDualCameraUnit(candidate.product) && candidate.product != device.product) {
            other = candidate;
            break;
        }
    }
    if (other.id.isEmpty())
        return sizes;
    for (const AVSource& source : mServices->sources()) {
        // Only a source of video device kind that uses the partner and has a srcId of zero or more
        // counts. The first such source settles the outcome, and later ones are not examined.
        if (!isVideoDeviceKind(source.type) || source.deviceId != other.id || source.srcId < 0)
            continue;
        if (!kBandwidthTriggerWidths.contains(source.deviceSourceWidth))
            return sizes;
        qDebug() << Q_FUNC_INFO << "remove resolution by usb 2.0 bandwidth limitation";
        QList<QSize> kept;
        for (const QSize& size : sizes) {
            // The limit is inclusive: from 2592, 1920 and 1280 wide only 1280 remains.
            if (size.width() >= kBandwidthWidthLimit)
                qDebug() << Q_FUNC_INFO << "remove (" << size.width() << "X" << size.height() << ")";
            else
                kept << size;
        }
        mWidgets.bandwidthReminder->setText(dualCameraReminder());
        // Lets a click on the reminder's link open outside the dialog.
        mWidgets.bandwidthReminder->setOpenExternalLinks(true);
        return kept;
    }
    return sizes;
}

void DeviceFormatLists::updateResolutionComboBox()
{
    qDebug() << Q_FUNC_INFO << "Entry";
    mWidgets.resolution->clear();
    if (!mServices)
        return;
    const KivGstVideoDevice device = currentDevice();
    QList<QSize> sizes = mServices->supportResolution(device.id, listFormat());
    if (mPolicy.dualCameraBandwidthRule && mWidgets.bandwidthReminder) {
        // Cleared on each rebuild, so a reminder from an earlier device or capture state does not
        // linger.
        mWidgets.bandwidthReminder->setText(QString());
        if (isDualCameraUnit(device.product))
            sizes = withBandwidthRule(device, sizes);
    }
    // Tested after the bandwidth rule, which may have removed every size. The record and the
    // enabled state then stay as they were.
    if (sizes.isEmpty()) {
        qDebug() << Q_FUNC_INFO << "Support Resolution Count:" << 0;
        return;
    }
    const bool informative = device.product == KivGstDevice::PRODUCT_RT62;
    mWidgets.inputInfoTitle->setVisible(informative);
    mWidgets.inputInfo->setVisible(informative);
    for (const QSize& size : sizes)
        mWidgets.resolution->addItem(QIcon(), resolutionText(size), stringPair(size.width(), size.height()));
    if (DeviceDialogRules::isInputDriven(device.product)) {
        mWidgets.resolution->setEnabled(false);
        DeviceInputSignal signal;
        // The signal's size is written first so that the selection below looks for it and not for
        // the previously chosen size.
        if (inputDrivenSignal(device, signal)) {
            mEdited.deviceSourceWidth = signal.width;
            mEdited.deviceSourceHeight = signal.height;
        }
    } else {
        mWidgets.resolution->setEnabled(true);
    }
    qDebug() << Q_FUNC_INFO << "find current resolution" << resolutionText(currentFrameSize());
    // A signal size that is not listed gives way to the default size, or to the first item if that
    // is missing too.
    selectFirstOf(mWidgets.resolution, {resolutionText(currentFrameSize()), resolutionText(DeviceDialogRules::kDefaultSize)});
    const QStringList data = mWidgets.resolution->currentData().toStringList();
    // The record is always rewritten from the selected item, so it ends with a size that the list
    // offers even when the signal's size was not among them.
    mEdited.deviceSourceWidth = data.value(0).toInt();
    mEdited.deviceSourceHeight = data.value(1).toInt();
    qDebug() << Q_FUNC_INFO << "Leave";
}
