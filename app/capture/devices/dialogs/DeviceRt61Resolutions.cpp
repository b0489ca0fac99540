// The RT61's resolution list follows its input signal: a 4K input offers itself and the sizes up
// to 1920 wide, a smaller input only itself, and a size the chosen format cannot keep falls back
// to NV12.
#include "capture/devices/dialogs/DeviceFormatLists.h"
#include "capture/devices/dialogs/DeviceDialogRules.h"

#include "models/AVSource.h"

#include <QComboBox>
#include <QDebug>

namespace {

// Only width is compared, and 1920 itself passes.
constexpr int kRule1WidthLimit = 1920;

bool isFourK(QSize input)
{
    // Either dimension is enough: 3840 x 1600 counts as 4K, while 3440 x 1440 does not.
    return input.width() >= 3840 || input.height() >= 2160;
}

} // namespace

bool DeviceFormatLists::hasRates(const KivGstVideoDevice& device, QSize size, VIDEO_FORMAT format)
{
    return !mServices->supportFrameRate(device.id, size, format).isEmpty();
}

// Works on the edited record alone, not on the rate list. On a text match the record keeps its own
// fraction, even if the listed one differs; an empty list changes nothing.
void DeviceFormatLists::keepOrFirst(const QList<KivGstFrameRate>& rates)
{
    const QString current = currentRateText();
    for (const KivGstFrameRate& rate : rates) {
        if (rate.getFrameRate() == current)
            return;
    }
    if (!rates.isEmpty())
        setRate(rates.first());
}

// Leaves one item and locks the list, since below 4K the size must equal the input's. The edited
// record is not touched, so callers store the size themselves.
void DeviceFormatLists::showOnlySize(QSize size)
{
    mWidgets.resolution->clear();
    mWidgets.resolution->addItem(QIcon(), resolutionText(size), QStringList{QString::number(size.width()),
                                                                             QString::number(size.height())});
    mWidgets.resolution->setEnabled(false);
}

void DeviceFormatLists::updateRt61ResolutionComboBox(int width, int height)
{
    // Picks the size rule from the input signal, lets it fill the list and adjust the record, and
    // only then selects the matching item. It relies on the decode list being filled already,
    // because listFormat() reads its selection.
    qDebug() << Q_FUNC_INFO << "Entry";
    mWidgets.resolution->clear();
    if (!mServices)
        return;
    const KivGstVideoDevice device = currentDevice();
    const VIDEO_FORMAT format = listFormat();
    const QList<QSize> sizes = mServices->supportResolution(device.id, format);
    qDebug() << Q_FUNC_INFO << "Support Resolution Count:" << sizes.size() << "current video format:" << format
             << "input signal: width" << width << "height" << height;
    if (sizes.isEmpty())
        return;
    qDebug() << Q_FUNC_INFO
             << "RT61 Rule 1: If input resolution equals 4K, available resolution supports 4K and 1080p or smaller";
    const QSize input(width, height);
    if (isFourK(input))
        rt61FourKRule(device, sizes, input);
    else
        rt61BelowFourKRule(device, sizes, format, input);
    qDebug() << Q_FUNC_INFO << "current video format" << mEdited.deviceSourceFormat << "current resolution"
             << mEdited.deviceSourceWidth << " X " << mEdited.deviceSourceHeight << "current framerate"
             << mEdited.deviceSourceFpsD << " : " << mEdited.deviceSourceFpsN;
    // The rules have put their choice in the record by now, so the list follows the record here.
    // The fallback branch moves only the selection and does not write the record.
    const int index = mWidgets.resolution->findText(resolutionText(currentFrameSize()),
                                                    Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        mWidgets.resolution->setCurrentIndex(index);
    else
        selectFirstOf(mWidgets.resolution, {resolutionText(DeviceDialogRules::kDefaultSize)});
    qDebug() << Q_FUNC_INFO << "Leave";
}

void DeviceFormatLists::rt61FourKRule(const KivGstVideoDevice& device, const QList<QSize>& sizes, QSize input)
{
    QList<QSize> kept;
    for (const QSize& size : sizes) {
        // For a 3840 x 2160 input with 3840 x 2160, 2560 x 1440, 1920 x 1080 and 1280 x 720
        // supported, only 2560 x 1440 is dropped.
        if (size.width() > kRule1WidthLimit && size != input)
            continue;
        kept << size;
        mWidgets.resolution->addItem(QIcon(), resolutionText(size), QStringList{QString::number(size.width()),
                                                                                 QString::number(size.height())});
    }
    if (kept.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "not add any resolution!";
        return;
    }
    // A smaller input may have disabled the resolution list through showOnlySize(), so a 4K input
    // has to enable it again.
    mWidgets.decodeFormat->setEnabled(true);
    mWidgets.resolution->setEnabled(true);
    const VIDEO_FORMAT format = VIDEO_FORMAT(mEdited.deviceSourceFormat);
    QSize chosen = currentFrameSize();
    qDebug() << Q_FUNC_INFO << "RT61 Rule 1-1: keep same resolution";
    // Being listed is not enough: the size must also have a frame rate in the record's format, or
    // the default size is tried under the same two conditions.
    if (!kept.contains(chosen) || !hasRates(device, chosen, format)) {
        qDebug() << Q_FUNC_INFO << "RT61 Rule 1-2: keep default resolution";
        // A default-constructed QSize is invalid, which marks that the default size failed as
        // well.
        chosen = kept.contains(DeviceDialogRules::kDefaultSize) && hasRates(device, DeviceDialogRules::kDefaultSize, format) ? DeviceDialogRules::kDefaultSize : QSize();
        if (!chosen.isValid()) {
            qDebug() << Q_FUNC_INFO << "RT61 Rule 1-3: keep the first resolution";
            // The last resort is taken without asking for its rates, which is why an empty rate
            // list is still possible below. keepOrFirst() then leaves the record's rate alone.
            chosen = kept.first();
        }
    }
    mEdited.deviceSourceWidth = chosen.width();
    mEdited.deviceSourceHeight = chosen.height();
    const QList<KivGstFrameRate> rates = mServices->supportFrameRate(device.id, chosen, format);
    if (rates.isEmpty())
        qCritical() << Q_FUNC_INFO << "not add any framerate!";
    keepOrFirst(rates);
}

// Offers the input size alone. A 1920 x 1080 input that is listed and has rates becomes the single
// item and the record's size; if either condition fails, rt61Nv12Rule() takes over and switches
// the format.
void DeviceFormatLists::rt61BelowFourKRule(const KivGstVideoDevice& device, const QList<QSize>& sizes,
                                           VIDEO_FORMAT format, QSize input)
{
    qDebug() << Q_FUNC_INFO
             << "RT61 Rule 2: If input resolution is less than 4K, keep same resolution at new video formate"
             << "video format:" << format;
    const bool listed = sizes.contains(input);
    // Happens before the rate test, so under the settings policy the list is disabled even when
    // the NV12 rule then decides the size.
    if (listed && mPolicy.rt61DisableOnFind)
        mWidgets.resolution->setEnabled(false);
    // The rates are tested for the record's format, while rt61SameSizeRule() queries the format
    // passed in from the decode list.
    if (!listed || !hasRates(device, input, VIDEO_FORMAT(mEdited.deviceSourceFormat))) {
        rt61Nv12Rule(device, input);
        return;
    }
    showOnlySize(input);
    mEdited.deviceSourceWidth = input.width();
    mEdited.deviceSourceHeight = input.height();
    rt61SameSizeRule(device, format, input);
}

void DeviceFormatLists::rt61SameSizeRule(const KivGstVideoDevice& device, VIDEO_FORMAT format, QSize input)
{
    qDebug() << Q_FUNC_INFO << "RT61 Rule 2-1: if find same resolution, check avaiable framerate";
    // The size is already settled here and only the rate is open. If the chosen format has no rate
    // at this size, NV12 is tried with the size kept.
    const QList<KivGstFrameRate> rates = mServices->supportFrameRate(device.id, input, format);
    if (!rates.isEmpty()) {
        keepOrFirst(rates);
        return;
    }
    qDebug() << Q_FUNC_INFO << "RT61 Rule 2-2: if not avaiable framerate, changing video format to NV12";
    const QList<QSize> nv12 = mServices->supportResolution(device.id, VIDEO_FORMAT_NV12);
    // Without any NV12 size the record keeps its format, its rate and the input size stored by the
    // caller.
    if (nv12.isEmpty())
        return;
    if (!nv12.contains(input)) {
        mEdited.deviceSourceWidth = nv12.first().width();
        mEdited.deviceSourceHeight = nv12.first().height();
        qCritical() << Q_FUNC_INFO << "not found same resolution at NV12 video format";
        return;
    }
    showOnlySize(input);
    // Only the record switches to NV12; the decode list's selection is not changed here.
    mEdited.deviceSourceFormat = VIDEO_FORMAT_NV12;
    qDebug() << Q_FUNC_INFO << "RT61 Rule 2-3: find same framerate by NV12";
    const QList<KivGstFrameRate> nv12Rates = mServices->supportFrameRate(device.id, input, VIDEO_FORMAT_NV12);
    if (nv12Rates.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "not found any framerate at NV12 video format";
        return;
    }
    // The current rate survives the format change if NV12 lists one with the same text, otherwise
    // the first NV12 rate is stored.
    keepOrFirst(nv12Rates);
}

void DeviceFormatLists::rt61Nv12Rule(const KivGstVideoDevice& device, QSize input)
{
    qDebug() << Q_FUNC_INFO
             << "RT61 Rule 3: if not have same resolution at new video formate, changing video format to NV12";
    // Reached when the current format lacks the input size or has no rate for it. If NV12 offers
    // no sizes either, the record is left as it was.
    const QList<QSize> nv12 = mServices->supportResolution(device.id, VIDEO_FORMAT_NV12);
    if (nv12.isEmpty())
        return;
    QSize chosen = input;
    if (nv12.contains(input)) {
        showOnlySize(input);
    } else {
        qCritical() << Q_FUNC_INFO << "not support same resolution at NV 12";
        // The first NV12 size goes into the record only; no item is added to the resolution list
        // for it.
        chosen = nv12.first();
    }
    mEdited.deviceSourceWidth = chosen.width();
    mEdited.deviceSourceHeight = chosen.height();
    mEdited.deviceSourceFormat = VIDEO_FORMAT_NV12;
    // Queried with the chosen size, not the input, so that the rate belongs to the size just
    // stored.
    keepOrFirst(mServices->supportFrameRate(device.id, chosen, VIDEO_FORMAT_NV12));
}
