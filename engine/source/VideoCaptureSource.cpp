/*
 * Builds and tears down the capture end of a camera branch: a device element followed by a
 * capsfilter, with a buffer probe on the device element's source pad. setDevicePath and
 * setProperty supply the product, ids, size, format and rate, and both then record which source
 * plug-in suits them. onCreateGraph uses that choice to translate the requested format into the
 * one the plug-in outputs, runs a model-specific warm-up if one applies, then creates, configures
 * and links the elements. From then on the probe counts frames and, for avfvideosrc, restamps them
 * from a reference element. removeGraph takes probes, controller and elements away again, in an
 * order that keeps borrowed pointers valid.
 */
#include "source/VideoCaptureSource.h"

#include "core/system/CpuArchitectureDetector.h"
#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "device/GraphHelperDevice.h"
#include "device/controllers/KivGstDeviceController.h"
#include "core/handles/KivThread.h"
#include "core/system/OperatingSystemVersion.h"

#define KIV_LOG_MODULE "VideoCaptureSource"

using ZuririVEV::AppleUtility::CpuArchitectureDetector;
using ZuririVEV::AppleUtility::OperatingSystemVersion;
using ZuririVEV::VIDEO_CAPTURE_SOURCE_PLUGIN;
using ZuririVEV::VideoCaptureSourcePlugin;

namespace {

// Nanoseconds, the unit of GStreamer clock times: 500000000 ns is 0.5 s.
constexpr quint64 kDeviceSettleNs = 500000000;

// The native format avfvideosrc opens the device in, by the format asked for.
struct AvfCaptureFormat {
    VIDEO_FORMAT requested;
    int captureFormat;
};

const AvfCaptureFormat kAvfCaptureFormats[] = {
    {VIDEO_FORMAT_YUY2, 3}, {VIDEO_FORMAT_UYVY, 4}, {VIDEO_FORMAT_NV12, 5},
    {VIDEO_FORMAT_MJPG, 1}, {VIDEO_FORMAT_H264, 6}, {VIDEO_FORMAT_BGRA, 2},
};

// An unknown system version counts as a current release.
bool isSystemBefore(int major)
{
    // A negative major version means unknown. With -1, isSystemBefore(12) is false and
    // isSystemAtLeast(12) is true; with 11 it is the other way round.
    return OperatingSystemVersion::mMajor >= 0 && OperatingSystemVersion::mMajor < major;
}

bool isSystemAtLeast(int major)
{
    return !isSystemBefore(major);
}

// Borrowed pointers handed to the worker thread. Both the record and the pipeline belong to
// openDeviceOnce and must outlive the thread's use of them.
struct TemporaryPipelineRun {
    GstElement* pipeline;
    const char* failText;
};

int runTemporaryPipeline(void* data)
{
    auto* run = static_cast<TemporaryPipelineRun*>(data);
    if (!GraphHelper::changePipelineState(run->pipeline, GST_STATE_PLAYING))
        KIVLOG(LOG_LEVEL_ERROR, "%s", run->failText);
    // Runs even when the change to PLAYING failed: a partly started pipeline may already hold the
    // device, and GStreamer requires an element to be in NULL before its last reference goes.
    GraphHelper::changePipelineState(run->pipeline, GST_STATE_NULL);
    return 0;
}

// Opens the device once in a pipeline of its own and closes it again, off the caller's thread
// but waiting for it (each state change is bounded by 5 s).
void openDeviceOnce(QList<ElementDescriptor>& list, const char* createFailText,
                    const char* runFailText)
{
    KivGst::Handle<GstElement> pipeline;
    if (!GraphHelper::createTransformPipeline(KivGst::Out(pipeline), list, nullptr)) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", createFailText);
        return;
    }
    TemporaryPipelineRun run{pipeline.get(), runFailText};
    // Declared after the pipeline and the run record, so it is destroyed before them, and the
    // thread never outlives the data it reads.
    KivThread worker;
    worker.startThread(1, runTemporaryPipeline, &run);
}

} // namespace

VideoCaptureSource::VideoCaptureSource(int id, bool isMultipleOutput, bool isDecodeSource,
                                       bool enableTransformation)
    : CaptureSource(id, SOURCE_TYPE_VIDEO_CAPTURE, isMultipleOutput, isDecodeSource),
      mEnableTransformation(enableTransformation)
{
}

// Repeats the detaching steps of removeGraph for a source that is destroyed with its graph part
// still in place. The probes carry this object as their user data, so they must be gone before the
// members are.
VideoCaptureSource::~VideoCaptureSource()
{
    releaseDeviceController();
    releaseDetection();
    releaseFaceEffects();
    if (mCapturePad) {
        if (mFpsProbeId)
            gst_pad_remove_probe(mCapturePad.get(), mFpsProbeId);
        mCapturePad.reset();
    }
    removeSnapshotProbe();
    removeDecodeOutputProbes();
}

// Returns 0 for a format without a row. YV12, for example, gives 0 here although avfOutputFormat
// answers NV12 for it.
int VideoCaptureSource::avfCaptureFormat(VIDEO_FORMAT requested)
{
    for (const auto& row : kAvfCaptureFormats) {
        if (row.requested == requested)
            return row.captureFormat;
    }
    return 0;
}

// The result becomes the format in the source caps, so it is always a raw one: compressed requests
// come out as decoded frames, and a format not handled here, such as P010, becomes YUY2.
VIDEO_FORMAT VideoCaptureSource::avfOutputFormat(VIDEO_FORMAT requested, bool bgraForVulkan)
{
    switch (requested) {
    case VIDEO_FORMAT_YUY2:
    case VIDEO_FORMAT_UYVY:
    case VIDEO_FORMAT_NV12:
    case VIDEO_FORMAT_BGRA:
        return requested;
    case VIDEO_FORMAT_MJPG:
    case VIDEO_FORMAT_H264:
        return bgraForVulkan ? VIDEO_FORMAT_BGRA : VIDEO_FORMAT_NV12;
    case VIDEO_FORMAT_YV12:
        return VIDEO_FORMAT_NV12;
    default:
        return VIDEO_FORMAT_YUY2;
    }
}

void VideoCaptureSource::setDevicePath(QString path)
{
    CaptureSource::setDevicePath(path);
    GraphHelper::getDeviceInfoFromDevicePath(path, mProduct, mVendorId, mProductId, mLocationId);
    // Has to follow the device lookup, because the plug-in choice depends on the product just
    // read.
    recordSourcePlugin();
}

// Also called by updateSourcePluginOutputFormat to replace the requested format with the delivered
// one, so mCaptureFormat holds the request before the graph is built and the plug-in's output
// afterwards.
void VideoCaptureSource::setProperty(QSize size, VIDEO_FORMAT format, KivGstFrameRate rate)
{
    {
        QMutexLocker lock(&mOverlayLock);
        mSourceInfo.setSize(size);
        mSourceInfo.setFrameRate(rate.getFrameRateN(), rate.getFrameRateD());
        mSourceInfo.setVideoFormat(format);
    }
    mCaptureFormat = format;
    GraphHelper::getVideoFormatString(format, mCapsName, mFormatString);
    mCaptureFrameRate = rate;
    // Has to follow the assignment of mCaptureFormat, since for RT61 and LB27 the format decides
    // the plug-in.
    recordSourcePlugin();
}

void VideoCaptureSource::recordSourcePlugin()
{
    mPluginKind = getSuitableSourcePlugin();
}

// Depends on the product, the system version and, for two models, the format. An RM22 gets
// kivuvcsrc on system 11 and avfvideosrc on 12 or on an unknown version; an RT61 gets kivuvcsrc
// for P010 and avfvideosrc for NV12.
VIDEO_CAPTURE_SOURCE_PLUGIN VideoCaptureSource::getSuitableSourcePlugin() const
{
    switch (mProduct) {
    case KivGstDevice::PRODUCT_RT62:
        return ZuririVEV::VIDEO_CAPTURE_SOURCE_PLUGIN_KIVCMIOSRC;
    case KivGstDevice::PRODUCT_RM22:
    case KivGstDevice::PRODUCT_RD48:
    case KivGstDevice::PRODUCT_RD47:
        return isSystemBefore(12) ? ZuririVEV::VIDEO_CAPTURE_SOURCE_PLUGIN_KIVUVCSRC
                                  : ZuririVEV::VIDEO_CAPTURE_SOURCE_PLUGIN_AVFVIDEOSRC;
    case KivGstDevice::PRODUCT_RT61:
    case KivGstDevice::PRODUCT_LB27:
        return mCaptureFormat == VIDEO_FORMAT_P010_10LE
            ? ZuririVEV::VIDEO_CAPTURE_SOURCE_PLUGIN_KIVUVCSRC
            : ZuririVEV::VIDEO_CAPTURE_SOURCE_PLUGIN_AVFVIDEOSRC;
    default:
        return ZuririVEV::VIDEO_CAPTURE_SOURCE_PLUGIN_AVFVIDEOSRC;
    }
}

// Returns the setting now in force, not whether the call succeeded. It only stores the flag;
// configureCaptureElement hands it to the element when one is created. The path and format should
// be set first, since they decide the plug-in tested here.
bool VideoCaptureSource::enableDeviceExclusivity(bool enable)
{
    if (mPluginKind != ZuririVEV::VIDEO_CAPTURE_SOURCE_PLUGIN_AVFVIDEOSRC) {
        KIVLOG(LOG_LEVEL_WARNING, "Unsupported. Set device exclusivity of source ID %d to false.",
               mId);
        mExclusivity = false;
    } else {
        mExclusivity = enable;
    }
    return mExclusivity;
}

// Works on a copy of the path, so mDevicePath keeps its old value when the update reports failure;
// the index is then looked up from that old path.
bool VideoCaptureSource::readDeviceIndex(int& index)
{
    QString path = mDevicePath;
    if (GraphHelper::updateDevicePath(path))
        mDevicePath = path;
    return GraphHelper::getAvfVideoSrcDeviceIndexFromDevicePath(mDevicePath, index);
}

// Needs mPluginKind and mRequestedCaptureFormat to be settled, which
// updateSourcePluginOutputFormat does. The new element has a floating reference that the bin takes
// over when it is added.
GstElement* VideoCaptureSource::createCaptureElement()
{
    const QByteArray factory = VideoCaptureSourcePlugin::getPluginName(mPluginKind).toUtf8();
    GstElement* element = gst_element_factory_make(factory.constData(), nullptr);
    if (!element) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create source element");
        return nullptr;
    }
    if (!readDeviceIndex(mDeviceIndex)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get device index.");
        // The caller treats only null as failure, so the graph is still built, with an element
        // that keeps its default properties and drops no first frames.
        return element;
    }
    configureCaptureElement(element);
    dropFirstFrames(element);
    return element;
}

void VideoCaptureSource::configureCaptureElement(GstElement* element)
{
    switch (mPluginKind) {
    case ZuririVEV::VIDEO_CAPTURE_SOURCE_PLUGIN_KIVCMIOSRC:
        // With do-timestamp the element stamps buffers itself, which is why onCaptureFrame leaves
        // the frames of this plug-in and of kivuvcsrc alone.
        g_object_set(element, "device-index", mDeviceIndex, "do-timestamp", TRUE, nullptr);
        break;
    case ZuririVEV::VIDEO_CAPTURE_SOURCE_PLUGIN_KIVUVCSRC:
        g_object_set(element, "vid", mVendorId, "pid", mProductId, "location-id",
                     static_cast<int>(mLocationId), "do-timestamp", TRUE, nullptr);
        break;
    default:
        // Uses the requested format, because mCaptureFormat already holds the output format by
        // now. For an MJPG request the device is opened with 1 while the source caps ask for NV12.
        g_object_set(element, "device-index", mDeviceIndex, "capture-format",
                     avfCaptureFormat(mRequestedCaptureFormat), "lock-device-mode",
                     static_cast<gboolean>(mExclusivity), nullptr);
        break;
    }
}

// The RT61 and LB27 deliver unsettled frames in their first half second.
void VideoCaptureSource::dropFirstFrames(GstElement* element)
{
    if (mProduct == KivGstDevice::PRODUCT_RT61 && !dropData(element, kDeviceSettleNs, 0))
        KIVLOG(LOG_LEVEL_ERROR, "failed to handle RT61 video");
    if (mProduct == KivGstDevice::PRODUCT_LB27 && !dropData(element, kDeviceSettleNs, 10))
        KIVLOG(LOG_LEVEL_ERROR, "failed to handle LB27 video");
}

void VideoCaptureSource::updateSourcePluginOutputFormat()
{
    // Saved before setProperty below overwrites mCaptureFormat. A request for H264 through
    // avfvideosrc ends with H264 here and NV12 in mCaptureFormat. With the other plug-ins both
    // stay equal, as the function returns early.
    mRequestedCaptureFormat = mCaptureFormat;
    if (mPluginKind != ZuririVEV::VIDEO_CAPTURE_SOURCE_PLUGIN_AVFVIDEOSRC)
        return;
    // The transformation element that would want BGRA on ARM is not part of this branch.
    const bool bgraForVulkan = false;
    QSize size;
    {
        // Held only for the copy: setProperty takes the same lock, and a non-recursive mutex still
        // held here would deadlock.
        QMutexLocker lock(&mOverlayLock);
        size = mSourceInfo.getSize();
    }
    // This records the plug-in again but cannot move it away from avfvideosrc: only P010 would do
    // that for RT61 and LB27, and avfOutputFormat never returns it.
    setProperty(size, avfOutputFormat(mRequestedCaptureFormat, bgraForVulkan), mCaptureFrameRate);
}

// Both tests need updateSourcePluginOutputFormat to have run. The RT61 test looks at the delivered
// format, so an MJPG request at 1920x1080 through avfvideosrc also qualifies, having become NV12.
// The other test looks at the requested format, since H264 no longer shows in mCaptureFormat.
bool VideoCaptureSource::runsWorkaround(bool rt61)
{
    if (rt61) {
        const QSize size = mSourceInfo.getSize();
        return mProduct == KivGstDevice::PRODUCT_RT61 && mCaptureFormat == VIDEO_FORMAT_NV12
            && size == QSize(1920, 1080)
            && mPluginKind != ZuririVEV::VIDEO_CAPTURE_SOURCE_PLUGIN_KIVUVCSRC;
    }
    const bool model = mProduct == KivGstDevice::PRODUCT_RM22
        || mProduct == KivGstDevice::PRODUCT_RD48 || mProduct == KivGstDevice::PRODUCT_RD47;
    return model && mRequestedCaptureFormat == VIDEO_FORMAT_H264 && isSystemAtLeast(12)
        && CpuArchitectureDetector::getCpuArchitecture() == CpuArchitectureDetector::ARM64;
}

void VideoCaptureSource::doRt61Nv12At1080Workaround()
{
    int index = 0;
    if (!readDeviceIndex(index)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get device index.");
        return;
    }
    ElementDescriptor capture(QStringLiteral("avfvideosrc"));
    capture.addProperty(QStringLiteral("device-index"), index);
    // The value the format table gives for NV12, matching the caps below.
    capture.addProperty(QStringLiteral("capture-format"), 5);
    ElementDescriptor filter(QStringLiteral("capsfilter"));
    filter.addProperty(QStringLiteral("caps"),
                       "video/x-raw, format=NV12, width=1280, height=720, framerate=25/1");
    QList<ElementDescriptor> list{capture, filter, ElementDescriptor(QStringLiteral("queue")),
                                  ElementDescriptor(QStringLiteral("fakesink"))};
    openDeviceOnce(list, "failed to create temp pipeline", "failed to run temp pipeline");
}

void VideoCaptureSource::doArmH264Workaround()
{
    int index = 0;
    if (!readDeviceIndex(index)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get device index.");
        return;
    }
    ElementDescriptor capture(QStringLiteral("avfvideosrc"));
    capture.addProperty(QStringLiteral("device-index"), index);
    // The value the format table gives for MJPG, so the device is first opened in another native
    // format than the H264 requested. The caps still ask for NV12, at the source's own size and
    // rate.
    capture.addProperty(QStringLiteral("capture-format"), 1);
    const QSize size = mSourceInfo.getSize();
    const QByteArray caps = QStringLiteral("video/x-raw, format=NV12, width=%1, height=%2, framerate=%3/%4")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(mCaptureFrameRate.getFrameRateN())
                                .arg(mCaptureFrameRate.getFrameRateD())
                                .toUtf8();
    ElementDescriptor filter(QStringLiteral("capsfilter"));
    filter.addProperty(QStringLiteral("caps"), caps.constData());
    QList<ElementDescriptor> list{capture, filter, ElementDescriptor(QStringLiteral("queue")),
                                  ElementDescriptor(QStringLiteral("fakesink"))};
    openDeviceOnce(list, "Failed to create temp pipeline.", "Failed to run temp pipeline.");
}

// The order matters: the format translation feeds both workaround tests, and the workarounds open
// the same device in a pipeline of their own, so they have to finish before the real capture
// element exists. The element handed out is borrowed; the pipeline owns it.
bool VideoCaptureSource::onCreateGraph(GstElement** out)
{
    updateSourcePluginOutputFormat();
    if (runsWorkaround(true))
        doRt61Nv12At1080Workaround();
    if (runsWorkaround(false))
        doArmH264Workaround();
    if (!onCreateSourceGraph()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create source graph");
        return false;
    }
    if (!connectSourceCapsFilter()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect source capsfilter");
        return false;
    }
    *out = mSourceCapsFilter;
    mCapturePad.reset(gst_element_get_static_pad(mSourceElement, "src"));
    // Cleared before the probe goes in, so that the new graph's rate does not include frames
    // counted earlier.
    resetFpsCounters();
    if (mCapturePad)
        mFpsProbeId = gst_pad_add_probe(mCapturePad.get(), GST_PAD_PROBE_TYPE_BUFFER, onCaptureFrame,
                                        this, nullptr);
    createDeviceController();
    return true;
}

bool VideoCaptureSource::onCreateSourceGraph()
{
    GstElement* element = createCaptureElement();
    if (!element || !gst_bin_add(GST_BIN(mPipeline), element)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get source element");
        return false;
    }
    // Borrowed: the bin owns the element once it has been added.
    mSourceElement = element;
    return true;
}

GstCaps* VideoCaptureSource::getSourceCaps()
{
    QSize size;
    {
        QMutexLocker lock(&mOverlayLock);
        size = mSourceInfo.getSize();
    }
    const QByteArray name = mCapsName.toUtf8();
    const int rateN = mCaptureFrameRate.getFrameRateN();
    const int rateD = mCaptureFrameRate.getFrameRateD();
    // Raw formats share one caps name and are told apart by the format field. Compressed ones have
    // no such field, so the branch below leaves it out.
    if (mCapsName == QStringLiteral("video/x-raw")) {
        return gst_caps_new_simple(name.constData(), "format", G_TYPE_STRING,
                                   mFormatString.toUtf8().constData(), "width", G_TYPE_INT,
                                   size.width(), "height", G_TYPE_INT, size.height(), "framerate",
                                   GST_TYPE_FRACTION, rateN, rateD, "pixel-aspect-ratio",
                                   GST_TYPE_FRACTION, 1, 1, nullptr);
    }
    // While a graph is built this is reached only with the plug-ins that pass compressed data
    // through, for example H264 from an RM22 through kivuvcsrc on system 11; avfvideosrc requests
    // were turned into raw formats before.
    if (mCaptureFormat == VIDEO_FORMAT_MJPG || mCaptureFormat == VIDEO_FORMAT_H264) {
        return gst_caps_new_simple(name.constData(), "width", G_TYPE_INT, size.width(), "height",
                                   G_TYPE_INT, size.height(), "framerate", GST_TYPE_FRACTION,
                                   rateN, rateD, "pixel-aspect-ratio", GST_TYPE_FRACTION, 1, 1,
                                   nullptr);
    }
    return nullptr;
}

bool VideoCaptureSource::connectSourceCapsFilter()
{
    mSourceCapsFilter = GraphHelper::addElementToPipeline(mPipeline, "capsfilter", nullptr);
    if (!mSourceCapsFilter) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create capsfilter element");
        return false;
    }
    // Released when the function returns; the capsfilter keeps a reference of its own.
    g_autoptr(GstCaps) caps = getSourceCaps();
    if (!caps) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create caps");
        GraphHelper::removeElement(mPipeline, &mSourceCapsFilter);
        return false;
    }
    g_object_set(mSourceCapsFilter, "caps", caps, nullptr);
    if (!gst_element_link(mSourceElement, mSourceCapsFilter)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to capsfilter");
        return false;
    }
    return true;
}

bool VideoCaptureSource::setReferenceClock(GstElement* element)
{
    // Stored without taking a reference, so the caller must keep the element alive while frames
    // flow. Null turns restamping off.
    mReferenceElement = element;
    return true;
}

void VideoCaptureSource::resetFpsCounters()
{
    mFrameRateMeter.reset();
}

double VideoCaptureSource::getSourceFps()
{
    return mFrameRateMeter.read();
}

void VideoCaptureSource::onUpdateFpsInfo()
{
    mFrameRateMeter.countFrame();
}

// Gives the reference element's current position in nanoseconds as the new timestamp. For plug-ins
// other than avfvideosrc it returns true and leaves time untouched, so the caller has to check the
// plug-in itself, as onCaptureFrame does.
bool VideoCaptureSource::onRetimestamp(quint64& time)
{
    if (mPluginKind != ZuririVEV::VIDEO_CAPTURE_SOURCE_PLUGIN_AVFVIDEOSRC)
        return true;
    gint64 position = 0;
    if (!mReferenceElement
        || !gst_element_query_position(mReferenceElement, GST_FORMAT_TIME, &position))
        return false;
    time = static_cast<quint64>(position);
    return true;
}

// Runs on the streaming thread for each captured buffer, so it must stay short. When no position
// can be read the buffer keeps its own timestamp, and either way it is passed on.
GstPadProbeReturn VideoCaptureSource::onCaptureFrame(GstPad*, GstPadProbeInfo* info, gpointer data)
{
    auto* source = static_cast<VideoCaptureSource*>(data);
    source->mFrameRateMeter.countFrame();
    quint64 time = 0;
    if (source->mPluginKind == ZuririVEV::VIDEO_CAPTURE_SOURCE_PLUGIN_AVFVIDEOSRC
        && source->mReferenceElement && source->onRetimestamp(time)) {
        // May copy a shared buffer and give up the reference to the old one, so the result has to
        // be stored back into the probe info; otherwise the pad would go on with a pointer it no
        // longer owns.
        GstBuffer* buffer = gst_buffer_make_writable(GST_PAD_PROBE_INFO_BUFFER(info));
        GST_BUFFER_PTS(buffer) = time;
        GST_PAD_PROBE_INFO_DATA(info) = buffer;
    }
    return GST_PAD_PROBE_OK;
}

bool VideoCaptureSource::enableFreeze(bool enable)
{
    mFreeze = enable;
    return true;
}

bool VideoCaptureSource::syncSourceWithGraph()
{
    // The base class is synced only after syncInOrder has succeeded for this class's own bins.
    return syncInOrder({mVideoPreprocessorBin, mDeinterlaceBin}) && CaptureSource::syncSourceWithGraph();
}

bool VideoCaptureSource::removeGraph(GstElement* pipeline)
{
    // The controller may hold the capture element's handle: it lets go before the element goes.
    releaseDeviceController();
    // Probes go while their pads' elements still exist. Clearing the id and the pad keeps the
    // destructor from removing the probe a second time.
    if (mCapturePad) {
        if (mFpsProbeId)
            gst_pad_remove_probe(mCapturePad.get(), mFpsProbeId);
        mFpsProbeId = 0;
        mCapturePad.reset();
    }
    removeSnapshotProbe();
    removeDecodeOutputProbes();
    releaseDetection();
    // On failure the effect elements and bins below stay in place, and the pointers to them are
    // kept.
    if (!CaptureSource::removeGraph(pipeline))
        return false;
    removeEffectElements(pipeline);
    GraphHelper::removeElement(pipeline, &mTransformationBin);
    // Like the pointers cleared below, this one is borrowed and owns nothing; null keeps later
    // calls from reaching an element of the removed graph.
    mTransformationElement = nullptr;
    GraphHelper::removeElement(pipeline, &mVideoPreprocessorBin);
    GraphHelper::removeElement(pipeline, &mDeinterlaceBin);
    mDecodeOutputElement = nullptr;
    mBodyDetectElement = nullptr;
    mRotateElement = nullptr;
    mFlipElement = nullptr;
    mCropElement = nullptr;
    return true;
}
