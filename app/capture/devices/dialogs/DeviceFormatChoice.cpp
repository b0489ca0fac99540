/*
 * Applies a choice made in the size, rate or decode-format list to the edited source record and
 * refills the lists that depend on it. A choice first takes its list's guard, then disables that
 * list and the title and suspends the dialog's reactions, changes the record, and finally undoes
 * all this in finishChoice. The guards are shared by the three lists, so only one choice is
 * applied at a time, even when a refill or the host triggers another. Without services no choice
 * gets as far as the guard.
 */
#include "capture/devices/dialogs/DeviceFormatChoice.h"

#include "models/AVSource.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>

namespace {

const char* const kResolutionChanging = "Device resolution is changing! Skip index changing signal!";
const char* const kDecodeChanging = "Device decode is changing! Skip index changing signal!";
const char* const kFramerateChanging = "Device framerate is changing! Skip index changing signal!";

} // namespace

// The widget struct is copied, but host, record, lists and labels are kept as references and must
// outlive this object.
DeviceFormatChoice::DeviceFormatChoice(Host& host, const DeviceFormatLists::Widgets& widgets, QLineEdit* title,
                                       AVSource& edited, DeviceFormatLists& lists, const VideoFormatLabels& labels)
    : m_host(host)
    , m_widgets(widgets)
    , m_title(title)
    , m_editedSource(edited)
    , m_lists(lists)
    , m_labels(labels)
{
}

// The device is looked up afresh by the record's current id, so it follows a change of device;
// without services the result is a default record.
KivGstVideoDevice DeviceFormatChoice::editedDevice()
{
    return m_services ? m_services->videoDevice(m_editedSource.deviceId) : KivGstVideoDevice();
}

void DeviceFormatChoice::showDescription(VIDEO_FORMAT format)
{
    m_widgets.formatDescription->setText(m_labels.description(format));
}

// A free guard is -1, so the index stored must not be negative; both callers reject negative ones
// first. Example: while index 2 of the size list is being applied, a choice of index 5 in that
// list is set back to 2, whereas a choice in the rate list is refused and its box left as it is.
bool DeviceFormatChoice::takeGuard(const char* signature, int& own, QComboBox* box, int index)
{
    struct Other {
        int guard;
        const char* message;
    };
    const Other others[] = {{m_changingResolutionIndex, kResolutionChanging},
                            {m_changingDecodeFormatIndex, kDecodeChanging},
                            {m_changingFramerateIndex, kFramerateChanging}};
    if (own >= 0) {
        // A choice made while the last one is still being applied is set back.
        const char* message = &own == &m_changingResolutionIndex ? kResolutionChanging
            : &own == &m_changingDecodeFormatIndex                 ? kDecodeChanging
                                                                   : kFramerateChanging;
        qCritical() << signature << message;
        // The null receiver and slot cut every connection of this signal, so setCurrentIndex does
        // not re-enter the handler. The host must reconnect the list afterwards, or it would no
        // longer react to the user.
        QObject::disconnect(box, &QComboBox::currentIndexChanged, nullptr, nullptr);
        box->setCurrentIndex(own);
        m_host.reconnectFormatList(box);
        return false;
    }
    // The caller's own guard is in this table too, but is known to be free by now, so only the
    // other two can refuse.
    for (const Other& other : others) {
        if (other.guard >= 0) {
            qCritical() << signature << other.message;
            return false;
        }
    }
    own = index;
    return true;
}

QStringList DeviceFormatChoice::takePairChoice(const char* signature, int& own, QComboBox* box, int index)
{
    qDebug() << signature << "Entry" << index;
    const QStringList pair = box->itemData(index).toStringList();
    // The guard is tried last, so an unusable item never takes it. A non-empty result, such as
    // "1920" and "1080", therefore means that the guard is held and the caller must release it
    // through finishChoice.
    if (index < 0 || pair.size() != 2 || !m_services || !takeGuard(signature, own, box, index))
        return {};
    return pair;
}

bool DeviceFormatChoice::beginChoice(QComboBox* box)
{
    m_title->setEnabled(false);
    // Read before the list is disabled, so that finishChoice can restore the state; a list that
    // was already disabled must not come out enabled.
    const bool wasEnabled = box->isEnabled();
    box->setEnabled(false);
    m_host.suspendReactions();
    return wasEnabled;
}

void DeviceFormatChoice::finishChoice(int& own, QComboBox* box, bool wasEnabled)
{
    m_host.resumeReactions();
    if (!m_host.isAddingSource())
        m_host.applyFormWhileEditing();
    m_title->setEnabled(true);
    box->setEnabled(wasEnabled);
    // The guard is released last: a choice triggered by the resumed reactions or by
    // applyFormWhileEditing is still refused.
    own = -1;
}

void DeviceFormatChoice::chooseResolution(const char* signature, int index)
{
    const QStringList size = takePairChoice(signature, m_changingResolutionIndex, m_widgets.resolution, index);
    if (size.isEmpty())
        return;
    const bool wasEnabled = beginChoice(m_widgets.resolution);
    const int width = size.at(0).toInt();
    const int height = size.at(1).toInt();
    // Choosing the size already in the record leaves the rate list alone, but still goes through
    // finishChoice to release the guard. The refills take no arguments, so the record is given the
    // new size before they run.
    if (width != m_editedSource.deviceSourceWidth || height != m_editedSource.deviceSourceHeight) {
        m_editedSource.deviceSourceWidth = width;
        m_editedSource.deviceSourceHeight = height;
        if (editedDevice().product == KivGstDevice::PRODUCT_RT61)
            m_lists.updateRt61FramerateComboBox();
        else
            m_lists.updateFramerateComboBox();
    }
    finishChoice(m_changingResolutionIndex, m_widgets.resolution, wasEnabled);
    m_host.refreshOkButton();
    qDebug() << signature << "Leave";
}

void DeviceFormatChoice::chooseFramerate(const char* signature, int index)
{
    const QStringList rate = takePairChoice(signature, m_changingFramerateIndex, m_widgets.framerate, index);
    if (rate.isEmpty())
        return;
    const bool wasEnabled = beginChoice(m_widgets.framerate);
    // No list is refilled after a rate, so there is no test for a change. The item holds numerator
    // and denominator, for example "60000" and "1001".
    m_editedSource.deviceSourceFpsN = rate.at(0).toInt();
    m_editedSource.deviceSourceFpsD = rate.at(1).toInt();
    finishChoice(m_changingFramerateIndex, m_widgets.framerate, wasEnabled);
    checkRt61DecodeAfterRate(signature);
    m_host.refreshOkButton();
    qDebug() << signature << "Leave";
}

void DeviceFormatChoice::chooseDecodeFormat(const char* signature, int index)
{
    qDebug() << signature << "Entry:" << index;
    if (index < 0 || !m_services)
        return;
    // An item here carries a single number and not a pair, so the checks of takePairChoice are
    // made by hand, again with the guard last.
    if (!takeGuard(signature, m_changingDecodeFormatIndex, m_widgets.decodeFormat, index))
        return;
    const bool wasEnabled = beginChoice(m_widgets.decodeFormat);
    const VIDEO_FORMAT format = VIDEO_FORMAT(m_widgets.decodeFormat->itemData(index).toInt());
    qDebug() << signature << "select video format:" << m_labels.label(format);
    // The refill runs only when the format differs; choosing the same one again goes straight on
    // to the normal finish.
    if (format != m_editedSource.deviceSourceFormat && !refillAfterDecodeFormat(signature, format)) {
        // Undoes beginChoice and frees the guard without finishChoice, because
        // applyFormWhileEditing must not run when the lists could not be rebuilt.
        m_host.resumeReactions();
        m_title->setEnabled(true);
        m_widgets.decodeFormat->setEnabled(wasEnabled);
        m_changingDecodeFormatIndex = -1;
        return;
    }
    showDescription(format);
    finishChoice(m_changingDecodeFormatIndex, m_widgets.decodeFormat, wasEnabled);
    m_host.refreshOkButton();
    qDebug() << signature << "Leave";
}

// The record takes the new format and the size and rate lists follow it; false when an RT61's
// lists cannot be built for want of a locked input signal.
bool DeviceFormatChoice::refillAfterDecodeFormat(const char* signature, VIDEO_FORMAT format)
{
    m_editedSource.deviceSourceFormat = format;
    const KivGstVideoDevice device = editedDevice();
    if (device.product != KivGstDevice::PRODUCT_RT61) {
        // Sizes come before rates, since the rates a device offers are asked for by size and
        // format.
        m_lists.updateResolutionComboBox();
        m_lists.updateFramerateComboBox();
        return true;
    }
    DeviceInputSignal signal;
    if (!m_services->readInputSignal(device, signal) || !signal.locked) {
        qDebug() << signature << "get input signal failed";
        return false;
    }
    // An RT61's size list is built from the live signal, hence the need for a lock before this
    // point.
    m_lists.updateRt61ResolutionComboBox(signal.width, signal.height);
    m_lists.updateRt61FramerateComboBox();
    return true;
}

// After a rate choice on an RT61 below 4K, the decode list opens again when the size offers the rate.
void DeviceFormatChoice::checkRt61DecodeAfterRate(const char* signature)
{
    qDebug() << signature << "check cbVideoFormat status";
    // The device comes from the device list's current item, not from the edited record as in
    // editedDevice.
    const KivGstVideoDevice device = m_services->videoDevice(m_widgets.device->currentData().toString());
    if (device.product != KivGstDevice::PRODUCT_RT61)
        return;
    DeviceInputSignal signal;
    const bool read = m_services->readInputSignal(device, signal);
    if (!read || !signal.locked) {
        qDebug() << signature << "get input signal failed, ret:" << (read ? "true" : "false")
                 << "is lock:" << (signal.locked ? "true" : "false");
        return;
    }
    // One dimension over its limit is enough to stop: 3840x2160 ends here because 2160 exceeds
    // 2139, while 2560x1440 goes on.
    if (signal.width > 3859 || signal.height > 2139)
        return;
    // Rates are compared by their text, so two different fractions that print alike count as the
    // same rate.
    const QString text = KivGstFrameRate(m_editedSource.deviceSourceFpsN, m_editedSource.deviceSourceFpsD).getFrameRate();
    qDebug() << signature << "resolution not over 4K" << "try finding framerate" << text;
    const QSize size(m_editedSource.deviceSourceWidth, m_editedSource.deviceSourceHeight);
    for (const KivGstFrameRate& rate :
         m_services->supportFrameRate(device.id, size, VIDEO_FORMAT(m_editedSource.deviceSourceFormat))) {
        if (rate.getFrameRate() == text) {
            // This check only ever enables the decode list; when no rate matches, its state stays
            // as it was.
            m_widgets.decodeFormat->setEnabled(true);
            return;
        }
    }
}
