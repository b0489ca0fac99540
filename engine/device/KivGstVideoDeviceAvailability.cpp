/*
 * Finds out whether a camera is free, by a route chosen from its model. isDeviceAvailable resolves
 * the device path, then asks the RT62 driver for its state, or matches a USB node and confirms by
 * unique id, or queries the V4L2 node by index, with a trial capture for built-in cameras on
 * ARM64. In each of these routes the return value tells whether an answer was had, and the bool
 * reference carries the answer itself.
 */
#include "device/KivGstVideoDevice.h"

#include "core/system/CpuArchitectureDetector.h"
#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "core/system/OperatingSystemVersion.h"
#include "device/GraphHelperDevice.h"
#include "device/KivMacCmioControl.h"
#include "device/KivV4l2Node.h"
#include "device/KivV4l2NodeFacts.h"
#include "device/kivo/KivoDriverClient.h"

#define KIV_LOG_MODULE "VideoDevice"

using ZuririVEV::AppleUtility::CpuArchitectureDetector;
using ZuririVEV::AppleUtility::OperatingSystemVersion;

namespace {

constexpr int kTrialSeconds = 5;
constexpr int kTrialResolutions = 2;
// The driver's state property: 0 while nobody captures.
constexpr unsigned int kStateProperty = 0;

// The three USB boxes that older releases open through UVC first.
bool triesUvcFirst(KivGstDevice::PRODUCT product)
{
    const bool model = product == KivGstDevice::PRODUCT_RM22 || product == KivGstDevice::PRODUCT_RD48
        || product == KivGstDevice::PRODUCT_RD47;
    const int major = OperatingSystemVersion::mMajor;
    // Both bounds are inclusive: major version 11 takes the UVC route, while 12 or a negative
    // number does not.
    return model && major >= 0 && major <= 11;
}

bool isRT62Idle(bool& idle)
{
    kivo_service service;
    if (!kivo_open(&service)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to open the RT62 device.");
        return false;
    }
    unsigned int state = 0;
    const bool read = property_get_state(service, kStateProperty, &state);
    // Closed before the result is looked at, so the service is released on the failure path too.
    kivo_close(&service);
    if (!read) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get state.");
        return false;
    }
    idle = state == 0;
    return true;
}

enum class Trial { Played, Failed, NotBuilt };

// Plays the camera at one size for up to five seconds.
Trial playAt(int index, const QString& capsName, QSize size)
{
    QList<ElementDescriptor> list;
    ElementDescriptor source(QStringLiteral("v4l2src"));
    source.addProperty(QStringLiteral("device"), KivV4l2Node::nodePath(index).toUtf8().constData());
    ElementDescriptor filter(QStringLiteral("capsfilter"));
    // For 1920x1080 this appends ",width=1920,height=1080" to the caps name, which pins the camera
    // to exactly that size.
    const QString caps = QStringLiteral("%1,width=%2,height=%3").arg(capsName).arg(size.width()).arg(size.height());
    filter.addProperty(QStringLiteral("caps"), caps.toUtf8().constData());
    list << source << filter << ElementDescriptor(QStringLiteral("queue")) << ElementDescriptor(QStringLiteral("fakesink"));

    GstElement* pipeline = nullptr;
    if (!GraphHelper::createTransformPipeline(&pipeline, list, nullptr)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create temp pipeline");
        return Trial::NotBuilt;
    }
    // The handle drops the pipeline's reference on return, after the state has gone back to NULL
    // as GStreamer requires before an element is disposed of.
    const KivGst::Handle<GstElement> owned = KivGst::adopt(pipeline);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    // Going to PLAYING may finish asynchronously, so this blocks until the change ends or five
    // seconds pass. A change still pending then yields ASYNC, which counts as Failed like an
    // outright error.
    const GstStateChangeReturn result =
        gst_element_get_state(pipeline, nullptr, nullptr, GstClockTime(kTrialSeconds) * GST_SECOND);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    return result == GST_STATE_CHANGE_SUCCESS ? Trial::Played : Trial::Failed;
}

} // namespace

bool KivGstVideoDevice::checkDeviceAvailablibity(bool& available)
{
    const bool result = isDeviceAvailable(available);
    if (!result) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to check device availability");
        return false;
    }
    KIVLOG(LOG_LEVEL_INFO, "%s is %s", qUtf8Printable(id), available ? "idle" : "busy");
    return true;
}

bool KivGstVideoDevice::isDeviceAvailable(bool& available)
{
    KivGstDevice::PRODUCT model = KivGstDevice::PRODUCT_NONE;
    int index = 0;
    int vendorId = 0;
    int productId = 0;
    unsigned int locationId = 0;
    if (!GraphHelper::getVideoDevicePath(descriptorPath, model, index, vendorId, productId, locationId)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get device path");
        return false;
    }
    // The answer is gathered in a local, so the caller's variable is untouched when a route fails.
    bool answer = false;
    if (model == KivGstDevice::PRODUCT_RT62) {
        if (!isRT62Idle(answer))
            return false;
    } else if (triesUvcFirst(model)) {
        if (!isDeviceAvailableUvc(vendorId, productId, locationId, answer)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to check device availability by UVC");
            return false;
        }
        // A busy answer from the first check is final. An idle one must be confirmed by the
        // second, which overwrites it.
        if (answer && !isDeviceAvailableCmio(answer))
            return false;
    } else if (!isIdleByElement(index, answer)) {
        return false;
    }
    available = answer;
    return true;
}

bool KivGstVideoDevice::isIdleByElement(int index, bool& idle)
{
    // Looks up the factory without making an element; the temporary handle releases the reference
    // at once. A missing plugin therefore fails before the node is opened.
    if (!KivGst::adopt(gst_element_factory_find("v4l2src"))) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create v4l2src");
        return false;
    }
    // The element cannot tell by itself; the node is opened and asked instead.
    const QString node = KivV4l2Node::nodePath(index);
    if (!KivV4l2Node::isIdle(node, idle)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to query %s", qUtf8Printable(node));
        return false;
    }
    // For such a camera the trial's result replaces what the node answered.
    if (builtIn && CpuArchitectureDetector::getCpuArchitecture() == CpuArchitectureDetector::ARM64)
        idle = tryCapture();
    return true;
}

// A built-in camera on an ARM machine is tried for real at its first two sizes.
bool KivGstVideoDevice::tryCapture()
{
    const QList<VIDEO_FORMAT> formats = getSupportedFormat();
    // Without a known format there is nothing to try, and the camera counts as idle.
    if (formats.isEmpty())
        return true;
    const QList<QSize> sizes = getSupportedResolution(formats.first());
    QString capsName;
    QString formatName;
    GraphHelper::getVideoFormatString(formats.first(), capsName, formatName);
    // The refresh rescans the monitor, which may replace this record: only copies are used.
    QString path = descriptorPath;
    for (int i = 0; i < qMin(int(sizes.size()), kTrialResolutions); ++i) {
        GraphHelper::updateDevicePath(path);
        int index = 0;
        GraphHelper::getAvfVideoSrcDeviceIndexFromDevicePath(path, index);
        const Trial trial = playAt(index, capsName, sizes[i]);
        // One failed size is enough to call the camera busy; the second is tried only after the
        // first has played.
        if (trial == Trial::Failed)
            return false;
        // A pipeline that could not be built says nothing about the camera, so the trials end
        // without counting against it.
        if (trial == Trial::NotBuilt)
            break;
    }
    return true;
}

bool KivGstVideoDevice::isDeviceAvailableUvc(int vendorId, int productId, unsigned int locationId, bool& available)
{
    // Opening through libuvc would detach the kernel driver: the driver's node is asked instead.
    for (const KivV4l2NodeFacts& node : KivV4l2NodeFacts::list()) {
        // The location tells apart two devices of the same model, which share vendor and product
        // ids.
        if (!node.usb || node.vendorId != vendorId || node.productId != productId || node.locationId != locationId)
            continue;
        bool idle = false;
        // A matching node that cannot be queried is passed over in favour of a later match; the
        // first one that answers decides.
        if (!KivV4l2Node::isIdle(KivV4l2Node::nodePath(node.index), idle))
            continue;
        available = idle;
        return true;
    }
    KIVLOG(LOG_LEVEL_ERROR, "failed to find device [%d]", -4);
    return false;
}

bool KivGstVideoDevice::isDeviceAvailableCmio(bool& available)
{
    KivMacCmioControl control;
    // Held in a local because the pointer passed below is valid only while this array lives.
    const QByteArray id = uid.toUtf8();
    const bool result = control.isDeviceAvailable(id.constData(), available);
    if (!result)
        KIVLOG(LOG_LEVEL_ERROR, "failed to check device availability by CMIO");
    return result;
}
