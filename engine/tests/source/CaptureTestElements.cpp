/*
 * Builds the fake capture devices from GStreamer pipeline descriptions. A TestDevice installs
 * itself as the reader factory; when a reader is asked for, makeReader parses the description of
 * its stream and keeps a reference to the valve or appsrc inside, through which a test stalls,
 * watches or feeds it. The registered kivuvcsrc and kivcmiosrc elements are bins that fetch their
 * content from KivVideoDeviceReader as they are instantiated, so a TestDevice must be in place
 * before one is created.
 */
#include "CaptureTestElements.h"

#include "platform/KivVideoDeviceReader.h"

#include <QProcess>

namespace CaptureTestElements {

namespace {

const char* pipelineOf(Stream stream, int frames)
{
    // Static so that the returned pointer outlives the call. It holds until the next call on the
    // same thread.
    static thread_local QByteArray description;
    // The default of -1 sets no limit on videotestsrc.
    const QByteArray count = QByteArray::number(frames);
    const QByteArray video = "videotestsrc is-live=true pattern=ball num-buffers=" + count
        + " ! valve name=valve";
    switch (stream) {
    case Stream::Raw:
        description = video;
        break;
    case Stream::Mjpeg:
        description = video + " ! jpegenc";
        break;
    case Stream::H264:
        description = video + " ! x264enc tune=zerolatency speed-preset=ultrafast key-int-max=15";
        break;
    case Stream::Ts:
    case Stream::TsOpus:
        // The muxer and its output come first, and both branches are then linked to it by name.
        // Alignment 7 packs seven 188-byte packets, 1316 bytes, into a buffer.
        description = "mpegtsmux name=mux alignment=7 ! capsfilter caps=video/mpegts,systemstream=true "
                      "videotestsrc is-live=true num-buffers=" + count
            + " ! video/x-raw,width=320,height=240,framerate=30/1 ! valve name=valve"
              " ! x264enc tune=zerolatency speed-preset=ultrafast key-int-max=15 ! mux. "
              "audiotestsrc is-live=true ! "
            + (stream == Stream::Ts ? "avenc_aac ! aacparse" : "opusenc") + " ! mux.";
        break;
    case Stream::TsVideo:
        description = "videotestsrc is-live=true num-buffers=" + count
            + " ! video/x-raw,width=320,height=240,framerate=30/1 ! valve name=valve"
              " ! x264enc tune=zerolatency speed-preset=ultrafast key-int-max=15"
              " ! mpegtsmux alignment=7";
        break;
    case Stream::App:
        // There is no valve here, so stall does nothing and readerState stays
        // GST_STATE_VOID_PENDING.
        description = "appsrc name=app is-live=true format=time";
        break;
    }
    return description.constData();
}

} // namespace

TestDevice::TestDevice(Stream stream, int frames) : mStream(stream), mFrames(frames)
{
    // The factory keeps this object's address, so the destructor has to clear it.
    KivVideoDeviceReader::setFactory(&TestDevice::makeReader, this);
}

TestDevice::~TestDevice()
{
    KivVideoDeviceReader::setFactory(nullptr, nullptr);
    if (mValve)
        gst_object_unref(mValve);
    if (mAppSource)
        gst_object_unref(mAppSource);
}

// The plain function that the factory can call. It ignores the index, so every index opens the
// same stream.
GstElement* TestDevice::makeReader(int, void* data)
{
    return static_cast<TestDevice*>(data)->makeReader();
}

GstElement* TestDevice::makeReader()
{
    // Counted before parsing, so an opening that fails counts too.
    ++mOpenings;
    GError* error = nullptr;
    // TRUE gives the bin a ghost pad for its unlinked end, which instanceInit looks up as "src".
    GstElement* bin = gst_parse_bin_from_description(pipelineOf(mStream, mFrames), TRUE, &error);
    if (!bin) {
        g_clear_error(&error);
        return nullptr;
    }
    // The lookup returns a new reference, which replaces the one to the previous reader's valve.
    // Holding it lets readerState answer even after the pipeline around the valve is gone.
    if (GstElement* valve = gst_bin_get_by_name(GST_BIN(bin), "valve")) {
        if (mValve)
            gst_object_unref(mValve);
        mValve = valve;
    }
    if (GstElement* app = gst_bin_get_by_name(GST_BIN(bin), "app")) {
        if (mAppSource)
            gst_object_unref(mAppSource);
        mAppSource = app;
    }
    return bin;
}

GstState TestDevice::readerState() const
{
    if (!mValve)
        return GST_STATE_VOID_PENDING;
    GstState state = GST_STATE_VOID_PENDING;
    // A timeout of 0 reports the present state at once, even in the middle of a change. The valve
    // follows the state of the bin it sits in.
    gst_element_get_state(mValve, &state, nullptr, 0);
    return state;
}

void TestDevice::stall(bool stalled)
{
    // A dropping valve discards buffers while the source before it keeps running.
    if (mValve)
        g_object_set(mValve, "drop", stalled, nullptr);
}

namespace {

// GObject property ids start at 1, so PROP_0 only holds the place. The ids also index
// VendorElement::values, which is sized by the last one: add new ids before PROP_DO_TIMESTAMP.
enum {
    PROP_0,
    PROP_VID,
    PROP_PID,
    PROP_LOCATION_ID,
    PROP_DEVICE_INDEX,
    PROP_DO_TIMESTAMP,
};

// A bin around the test reader with the properties of the vendor capture elements.
struct VendorElement {
    // Must stay the first member, since GObject casts between parent and derived instances by
    // address.
    GstBin parent;
    // GObject zero-fills new instances, which matches the defaults of 0 and FALSE given in
    // classInit.
    gint values[PROP_DO_TIMESTAMP + 1];
};

struct VendorElementClass {
    GstBinClass parent_class;
};

GstStaticPadTemplate srcTemplate =
    GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS, GST_STATIC_CAPS_ANY);

void setProperty(GObject* object, guint id, const GValue* value, GParamSpec*)
{
    auto* element = reinterpret_cast<VendorElement*>(object);
    element->values[id] = id == PROP_DO_TIMESTAMP ? g_value_get_boolean(value) : g_value_get_int(value);
}

void getProperty(GObject* object, guint id, GValue* value, GParamSpec*)
{
    auto* element = reinterpret_cast<VendorElement*>(object);
    if (id == PROP_DO_TIMESTAMP)
        g_value_set_boolean(value, element->values[id]);
    else
        g_value_set_int(value, element->values[id]);
}

void classInit(gpointer klass, gpointer)
{
    auto* objectClass = G_OBJECT_CLASS(klass);
    objectClass->set_property = setProperty;
    objectClass->get_property = getProperty;
    const auto flags = static_cast<GParamFlags>(G_PARAM_READWRITE);
    for (const auto& [id, name] : {std::pair{PROP_VID, "vid"}, std::pair{PROP_PID, "pid"},
                                   std::pair{PROP_LOCATION_ID, "location-id"},
                                   std::pair{PROP_DEVICE_INDEX, "device-index"}})
        g_object_class_install_property(objectClass, id,
                                        g_param_spec_int(name, name, name, 0, G_MAXINT, 0, flags));
    g_object_class_install_property(
        objectClass, PROP_DO_TIMESTAMP,
        g_param_spec_boolean("do-timestamp", "do-timestamp", "do-timestamp", FALSE, flags));
    gst_element_class_add_static_pad_template(GST_ELEMENT_CLASS(klass), &srcTemplate);
    gst_element_class_set_static_metadata(GST_ELEMENT_CLASS(klass), "Test capture", "Source/Video",
                                          "Test capture element", "tests");
}

void instanceInit(GTypeInstance* instance, gpointer)
{
    auto* element = reinterpret_cast<VendorElement*>(instance);
    // Asks for index 0 whatever device-index says, as that property is set only after this.
    // Without a reader the bin gets no src pad and cannot be linked.
    GstElement* reader = KivVideoDeviceReader::create(0);
    if (!reader)
        return;
    gst_bin_add(GST_BIN(element), reader);
    GstPad* target = gst_element_get_static_pad(reader, "src");
    gst_element_add_pad(GST_ELEMENT(element), gst_ghost_pad_new("src", target));
    gst_object_unref(target);
}

GType vendorElementType(const char* typeName)
{
    GTypeInfo info{};
    info.class_size = sizeof(VendorElementClass);
    info.class_init = classInit;
    info.instance_size = sizeof(VendorElement);
    info.instance_init = instanceInit;
    // Type names must be unique within the process, hence one name per element and the guard in
    // registerVendorCaptureElements.
    return g_type_register_static(GST_TYPE_BIN, typeName, &info, GTypeFlags(0));
}

} // namespace

void registerVendorCaptureElements()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // Rank none keeps both elements out of automatic selection, so they are made only by name.
    gst_element_register(nullptr, "kivuvcsrc", GST_RANK_NONE, vendorElementType("TestKivUvcSrc"));
    gst_element_register(nullptr, "kivcmiosrc", GST_RANK_NONE, vendorElementType("TestKivCmioSrc"));
}

QString probePictureSize(const QString& path)
{
    QProcess ffprobe;
    // The csv options put an x between the fields and leave out the section name, so the output is
    // like "320x240" plus a line break, which is trimmed.
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                   QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                   QStringLiteral("stream=width,height"), QStringLiteral("-of"),
                   QStringLiteral("csv=s=x:p=0"), path});
    if (!ffprobe.waitForFinished(10000) || ffprobe.exitCode() != 0)
        return {};
    return QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed();
}

} // namespace CaptureTestElements
