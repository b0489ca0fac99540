/*
 * Builds, links, inspects and takes apart GStreamer graphs from lists of element descriptors. An
 * element is created, stored in its descriptor, given its properties and then its signal handlers;
 * the bin builders repeat this along a list, link neighbours and expose the outer pads as ghost
 * pads. Once added, an element belongs to its container, so a builder that fails midway only has
 * to drop the container. Other functions change states with a bounded wait, probe a pad's media
 * type by trial linking, and write a masked dot dump.
 */
#include "core/helpers/GraphHelper.h"

#include "core/logging/KivGstLog.h"
#include "core/handles/KivThread.h"
#include "core/display/KivVulkanFrameHold.h"
#include "core/system/KivFirstStartPlugins.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <cstring>

#define KIV_LOG_MODULE "GraphHelper"
// Helpers log under the name of the public function they serve.
#define KIVLOG_FOR(function, ...) \
    KivGstLog::writeLogf(KIV_LOG_MODULE, LOG_LEVEL_ERROR, function, __LINE__, __VA_ARGS__)

namespace {

// Drops the one reference held: a floating element is sunk first so that it is destroyed cleanly.
void releaseElement(GstElement* element)
{
    if (!element)
        return;
    if (g_object_is_floating(element))
        gst_object_ref_sink(element);
    gst_object_unref(element);
}

const char* elementName(GstElement* element)
{
    return element ? GST_ELEMENT_NAME(element) : "(null)";
}

void setPropertyValue(GstElement* element, const QString& name, const GValue* value)
{
    g_object_set_property(G_OBJECT(element), name.toUtf8().constData(), value);
}

// The entries go through a GValue because g_object_set_property converts between number types, so
// an int entry can also set an unsigned property. QHash has no defined order, so properties of one
// type must not depend on which is set first.
template <typename T>
void setTypedProperties(GstElement* element, const QHash<QString, T>& properties, GType type,
                        void (*setter)(GValue*, T))
{
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        GValue value = G_VALUE_INIT;
        g_value_init(&value, type);
        setter(&value, it.value());
        setPropertyValue(element, it.key(), &value);
        g_value_unset(&value);
    }
}

void setInt(GValue* value, int v) { g_value_set_int(value, v); }
void setUint(GValue* value, unsigned int v) { g_value_set_uint(value, v); }
void setBool(GValue* value, bool v) { g_value_set_boolean(value, v); }
void setInt64(GValue* value, long long v) { g_value_set_int64(value, v); }
void setUint64(GValue* value, unsigned long long v) { g_value_set_uint64(value, v); }
void setDouble(GValue* value, double v) { g_value_set_double(value, v); }

// Pointer values go to the property as they are: objects, boxed values (caps) or plain pointers.
void setPointerProperty(GstElement* element, const QString& name, void* pointer)
{
    // g_object_set reads the argument by the property's declared type, so no GValue type has to be
    // chosen here. That type also decides whether the object is referenced, the boxed value copied
    // or the bare address stored.
    g_object_set(G_OBJECT(element), name.toUtf8().constData(), pointer, nullptr);
}

// Returns false when a "caps" text does not parse; the remaining string entries are then skipped.
bool setStringProperties(GstElement* element, const QHash<QString, QString>& properties)
{
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        const QByteArray value = it.value().toUtf8();
        if (it.key() != QLatin1String("caps")) {
            GValue text = G_VALUE_INIT;
            g_value_init(&text, G_TYPE_STRING);
            g_value_set_string(&text, value.constData());
            setPropertyValue(element, it.key(), &text);
            g_value_unset(&text);
            continue;
        }
        // A caps property takes a GstCaps, not a text, so the value is parsed first. The element
        // keeps its own hold on the caps and the autoptr drops this one at the end of the pass.
        g_autoptr(GstCaps) caps = gst_caps_from_string(value.constData());
        if (!caps)
            return false;
        g_object_set(G_OBJECT(element), "caps", caps, nullptr);
    }
    return true;
}

// Adds every descriptor's element to the container and links each to the one before it.
bool addAndLinkAll(GstElement* container, QList<ElementDescriptor>& list, const char* function)
{
    // Null only for the first descriptor, which has nothing to link to. A list of A, B, C gives
    // the links A-B and B-C. On failure nothing is undone here: the elements already added belong
    // to the container, which the caller discards.
    GstElement* previous = nullptr;
    for (ElementDescriptor& descriptor : list) {
        GstElement* element = GraphHelper::addElementToPipeline(container, descriptor);
        if (!element)
            return false;
        if (previous && !gst_element_link(previous, element)) {
            KIVLOG_FOR(function, "failed to link %s to %s", elementName(previous), elementName(element));
            return false;
        }
        previous = element;
    }
    return true;
}

bool checkBinOutput(GstElement** bin, const QList<ElementDescriptor>& list, const char* function)
{
    if (!bin) {
        KIVLOG_FOR(function, "bin cannot be nullptr");
        return false;
    }
    // A pointer that is already set may be the caller's only hold on another bin, so it is refused
    // rather than overwritten.
    if (*bin) {
        KIVLOG_FOR(function, "bin pointer must be nullptr");
        return false;
    }
    if (list.isEmpty()) {
        KIVLOG_FOR(function, "a bin must contain at least one element");
        return false;
    }
    return true;
}

// Dropping the container also drops the children it owns. The containers that come here were just
// built and never started, so no change to GST_STATE_NULL is needed first. The pointer is cleared
// because the builders refuse an output that is not null.
void discardContainer(GstElement** container)
{
    releaseElement(*container);
    *container = nullptr;
}

// Bit flags: a transform bin asks for both, 1 | 2 = 3, and each side is tested on its own.
enum GhostSides { GHOST_SINK = 1, GHOST_SRC = 2 };

// createBin, then the ghost pads that the bin's role asks for.
bool createGhostedBin(GstElement** bin, QList<ElementDescriptor>& list, int sides, const char* srcFailure,
                      const char* function)
{
    if (!GraphHelper::createBin(bin, list)) {
        KIVLOG_FOR(function, "failed to create bin");
        return false;
    }
    // createBin has refused an empty list and stored an element in each descriptor, so both ends
    // exist. With a single descriptor first and last are the same element, which then supplies
    // both pads.
    GstElement* first = list.first().getElement();
    GstElement* last = list.last().getElement();
    if ((sides & GHOST_SINK) && !GraphHelper::addStaticGhostPadToBin(*bin, first, "sink", "sink")) {
        KIVLOG_FOR(function, "failed to add sink ghost pad");
        discardContainer(bin);
        return false;
    }
    if ((sides & GHOST_SRC) && !GraphHelper::addStaticGhostPadToBin(*bin, last, "src", "src")) {
        KIVLOG_FOR(function, "%s", srcFailure);
        discardContainer(bin);
        return false;
    }
    return true;
}

// A single element already has the pads its neighbours link to, so it is handed out without a bin
// around it. An empty list takes the bin path, where checkBinOutput rejects it. The function name
// is passed along so that the log shows the public entry point.
bool createSingleOrBin(GstElement** element, QList<ElementDescriptor>& list,
                       bool (*createBinOfRole)(GstElement**, QList<ElementDescriptor>&),
                       const char* binFailure, const char* function)
{
    if (list.size() == 1) {
        if (GraphHelper::createElement(element, list.first()))
            return true;
        KIVLOG_FOR(function, "failed to create %s", list.first().getPluginName().toUtf8().constData());
        return false;
    }
    if (createBinOfRole(element, list))
        return true;
    KIVLOG_FOR(function, "%s", binFailure);
    return false;
}

// Walks from the element's pad to the linked peer and on to the peer's owner. At the edge of a bin
// the peer belongs to a ghost pad and not to an element, so the result is null there, as it is for
// an unlinked pad.
GstElement* neighbourThrough(GstElement* element, const char* padName)
{
    if (!element)
        return nullptr;
    g_autoptr(GstPad) pad = gst_element_get_static_pad(element, padName);
    if (!pad)
        return nullptr;
    g_autoptr(GstPad) peer = gst_pad_get_peer(pad);
    return peer ? gst_pad_get_parent_element(peer) : nullptr;
}

// Tries one capsfilter in the bin; keeps it when the pad links to it.
GstElement* tryCapsfilter(GstElement* bin, GstPad* pad, const char* caps, bool* created)
{
    ElementDescriptor descriptor(QStringLiteral("capsfilter"));
    descriptor.addProperty(QStringLiteral("caps"), caps);
    // The created flag separates two kinds of null result: no capsfilter could be made, which ends
    // the guessing, or the pad refused it, which only rules out this media type.
    GstElement* capsfilter = GraphHelper::addElementToPipeline(bin, descriptor);
    *created = capsfilter != nullptr;
    if (!capsfilter)
        return nullptr;
    if (GraphHelper::connect(pad, capsfilter))
        return capsfilter;
    // The bin held the reference, so removal also frees the rejected capsfilter and the next trial
    // starts without leftovers.
    gst_bin_remove(GST_BIN(bin), capsfilter);
    return nullptr;
}

// Lives on the stack of changePipelineStateByThread and is shared with its worker. The caller
// reads result only after the worker has ended, so the fields need no lock.
struct StateChangeRequest {
    GstElement* element;
    GstState state;
    bool result;
};

} // namespace

// The returned pointer is borrowed: the bin owns the element, and the caller must not unref it.
GstElement* GraphHelper::addElementToPipeline(GstElement* bin, const char* factoryName, const char* name)
{
    if (!bin || !factoryName)
        return nullptr;
    GstElement* element = KivFirstStartPlugins::makeElement(factoryName, name);
    if (!element)
        return nullptr;
    KivVulkanFrameHold::attach(element);
    // A refused element (a name already in the bin) is destroyed by the bin.
    return gst_bin_add(GST_BIN(bin), element) ? element : nullptr;
}

GstElement* GraphHelper::addElementToPipeline(GstElement* bin, ElementDescriptor& descriptor)
{
    const QByteArray plugin = descriptor.getPluginName().toUtf8();
    const QByteArray display = descriptor.getDisplayName().toUtf8();
    GstElement* element = addElementToPipeline(bin, plugin.constData(),
                                               display.isEmpty() ? nullptr : display.constData());
    // Stored before the next steps because setElementProperty and connectElementSignal fetch the
    // element from the descriptor. After a failed creation this stores null, which replaces any
    // earlier pointer.
    descriptor.setElement(element);
    if (!element) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create element [name: %s]", plugin.constData());
        return nullptr;
    }
    setElementProperty(descriptor);
    if (!connectElementSignal(descriptor)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect signals");
        // The bin owns the element by now, so it is removed there instead of being released
        // directly. Clearing the descriptor keeps it from pointing at a destroyed element.
        gst_bin_remove(GST_BIN(bin), element);
        descriptor.setElement(nullptr);
        return nullptr;
    }
    return element;
}

// Unlike addElementToPipeline this leaves the element without a container, so the caller has to
// add it to one or release it. On failure the caller's output is not written.
bool GraphHelper::createElement(GstElement** element, ElementDescriptor& descriptor)
{
    const QByteArray plugin = descriptor.getPluginName().toUtf8();
    const QByteArray display = descriptor.getDisplayName().toUtf8();
    GstElement* created = KivFirstStartPlugins::makeElement(plugin.constData(),
                                                            display.isEmpty() ? nullptr : display.constData());
    descriptor.setElement(created);
    if (!created) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create %s", plugin.constData());
        return false;
    }
    KivVulkanFrameHold::attach(created);
    setElementProperty(descriptor);
    if (!connectElementSignal(descriptor)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect signals of %s", plugin.constData());
        // No bin holds this element, so its one reference is dropped here, together with the
        // handlers connected so far.
        releaseElement(created);
        descriptor.setElement(nullptr);
        return false;
    }
    // The output is optional; without it the element is reached through the descriptor alone.
    if (element)
        *element = created;
    return true;
}

// Best effort: a caps text that does not parse is logged, the other property groups are still
// applied and the result stays true. Groups are applied in the order below, strings first and
// doubles last, which matters when one property affects how another is taken.
bool GraphHelper::setElementProperty(ElementDescriptor& descriptor)
{
    GstElement* element = descriptor.getElement();
    if (!element)
        return true;
    if (!setStringProperties(element, descriptor.getStringPropertyList()))
        KIVLOG(LOG_LEVEL_ERROR, "failed to create attributes %s",
               descriptor.getPluginName().toUtf8().constData());
    setTypedProperties(element, descriptor.getIntPropertyList(), G_TYPE_INT, setInt);
    setTypedProperties(element, descriptor.getUintPropertyList(), G_TYPE_UINT, setUint);
    setTypedProperties(element, descriptor.getBoolPropertyList(), G_TYPE_BOOLEAN, setBool);
    setTypedProperties(element, descriptor.getQint64PropertyList(), G_TYPE_INT64, setInt64);
    setTypedProperties(element, descriptor.getQuint64PropertyList(), G_TYPE_UINT64, setUint64);
    const auto pointers = descriptor.getPointerPropertyList();
    for (auto it = pointers.cbegin(); it != pointers.cend(); ++it)
        setPointerProperty(element, it.key(), it.value());
    setTypedProperties(element, descriptor.getDoublePropertyList(), G_TYPE_DOUBLE, setDouble);
    return true;
}

bool GraphHelper::connectElementSignal(ElementDescriptor& descriptor)
{
    GstElement* element = descriptor.getElement();
    // A copy of the list, because setSignalId changes the same descriptor while the loop runs.
    const auto signalList = descriptor.getSignalList();
    for (auto it = signalList.cbegin(); it != signalList.cend(); ++it) {
        const QByteArray name = it.key().toUtf8();
        // GLib rejects an unknown signal name with a warning; check first to report it cleanly.
        const unsigned long id = element && g_signal_lookup(name.constData(), G_OBJECT_TYPE(element))
            ? g_signal_connect_data(element, name.constData(), it->callback, it->userData, nullptr,
                                    GConnectFlags(0))
            : 0;
        // GLib handler ids start above zero, so 0 stands for every failure: no element, an unknown
        // signal or a refused connection. Handlers connected earlier in the loop stay; both
        // callers here destroy the element, and the handlers go with it.
        if (id == 0) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to connect signal %s", name.constData());
            return false;
        }
        descriptor.setSignalId(it.key(), id);
    }
    return true;
}

// The bin gets no ghost pads here, so nothing outside can link to it yet; createGhostedBin adds
// them according to role. A null name lets GStreamer generate a unique one.
bool GraphHelper::createBin(GstElement** bin, QList<ElementDescriptor>& list)
{
    if (!checkBinOutput(bin, list, __func__))
        return false;
    *bin = gst_bin_new(nullptr);
    if (!*bin) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create bin");
        return false;
    }
    if (!addAndLinkAll(*bin, list, __func__)) {
        discardContainer(bin);
        return false;
    }
    return true;
}

bool GraphHelper::createTransformBin(GstElement** bin, QList<ElementDescriptor>& list)
{
    return createGhostedBin(bin, list, GHOST_SINK | GHOST_SRC, "failed to add src sink pad", __func__);
}

bool GraphHelper::createSinkBin(GstElement** bin, QList<ElementDescriptor>& list)
{
    // The null text is harmless: srcFailure is read only when GHOST_SRC is requested.
    return createGhostedBin(bin, list, GHOST_SINK, nullptr, __func__);
}

bool GraphHelper::createSourceBin(GstElement** bin, QList<ElementDescriptor>& list)
{
    return createGhostedBin(bin, list, GHOST_SRC, "failed to add src ghost pad", __func__);
}

bool GraphHelper::createTransformElement(GstElement** element, QList<ElementDescriptor>& list)
{
    return createSingleOrBin(element, list, createTransformBin, "failed to create transform bin", __func__);
}

bool GraphHelper::createSinkElement(GstElement** element, QList<ElementDescriptor>& list)
{
    return createSingleOrBin(element, list, createSinkBin, "failed to create sink bin", __func__);
}

bool GraphHelper::createSourceElement(GstElement** element, QList<ElementDescriptor>& list)
{
    return createSingleOrBin(element, list, createSourceBin, "failed to create source bin", __func__);
}

// Elements are linked in list order and no ghost pads are added, since a pipeline is the top level
// and has no neighbours. It is returned without a state change; starting it is up to the caller.
bool GraphHelper::createTransformPipeline(GstElement** pipeline, QList<ElementDescriptor>& list,
                                          const char* name)
{
    if (!pipeline) {
        KIVLOG(LOG_LEVEL_ERROR, "pipeline cannot be nullptr");
        return false;
    }
    if (*pipeline) {
        KIVLOG(LOG_LEVEL_ERROR, "pipeline pointer must be nullptr");
        return false;
    }
    // One element would have nothing to link to, so sizes 0 and 1 are both refused before anything
    // is created.
    if (list.size() < 2) {
        KIVLOG(LOG_LEVEL_ERROR, "a pipeline must contain at least two elements");
        return false;
    }
    *pipeline = gst_pipeline_new(name);
    if (!*pipeline) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create pipeline");
        return false;
    }
    if (!addAndLinkAll(*pipeline, list, __func__)) {
        discardContainer(pipeline);
        return false;
    }
    return true;
}

GstElement* GraphHelper::createFakeSinkBin()
{
    GstElement* bin = gst_bin_new(nullptr);
    if (!bin) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create bin");
        return nullptr;
    }
    const char* failure = nullptr;
    GstElement* queue = addElementToPipeline(bin, "queue", nullptr);
    // Tried only when the queue exists, so the chain below reports the first step that failed. The
    // queue gives the fakesink a streaming thread of its own, which keeps this branch from running
    // in the thread that feeds it.
    GstElement* fakesink = queue ? addElementToPipeline(bin, "fakesink", nullptr) : nullptr;
    if (!queue)
        failure = "failed to queue element";
    else if (!fakesink)
        failure = "failed to fakesink element";
    else if (!gst_element_link(queue, fakesink))
        failure = "failed to link to fakesink";
    else if (!addStaticGhostPadToBin(bin, queue, "sink", "sink"))
        failure = "failed to add ghost sink pad of fakesink bin";
    if (failure) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
        // Releases the queue and fakesink too, as far as they were added.
        releaseElement(bin);
        return nullptr;
    }
    return bin;
}

bool GraphHelper::connect(GstPad* pad, GstElement* element)
{
    if (!pad || !element)
        return false;
    g_autoptr(GstPad) sinkPad = gst_element_get_static_pad(element, "sink");
    if (!sinkPad)
        return false;
    // Linking also compares the caps of both pads and fails when they have nothing in common.
    // guessMediaType relies on this refusal to tell video from audio.
    return gst_pad_link(pad, sinkPad) == GST_PAD_LINK_OK;
}

bool GraphHelper::disconnect(GstPad* pad)
{
    if (!pad)
        return false;
    g_autoptr(GstPad) peer = gst_pad_get_peer(pad);
    if (!peer)
        return false;
    // gst_pad_unlink takes the source pad first, whichever side the caller holds.
    if (GST_PAD_IS_SRC(pad))
        return gst_pad_unlink(pad, peer);
    return gst_pad_unlink(peer, pad);
}

// The ghost pad forwards to the inner element's existing pad, which must not be linked yet.
// Without a ghostName it takes the inner pad's name. A second ghost pad of the same name in one
// bin is refused, so a bin with several outputs needs distinct names.
bool GraphHelper::addStaticGhostPadToBin(GstElement* bin, GstElement* element, const char* padName,
                                         const char* ghostName)
{
    if (!bin || !element || !padName)
        return false;
    g_autoptr(GstPad) pad = gst_element_get_static_pad(element, padName);
    if (!pad)
        return false;
    GstPad* ghost = gst_ghost_pad_new(ghostName ? ghostName : padName, pad);
    // A refused pad is released by gst_element_add_pad.
    return ghost && gst_element_add_pad(bin, ghost);
}

bool GraphHelper::addGhostPadToBin(GstElement* bin, GstPad* pad, const char* name, bool activate)
{
    if (!bin || !pad || !name)
        return false;
    GstPad* ghost = gst_ghost_pad_new(name, pad);
    if (!ghost)
        return false;
    // Activation comes before the pad is added, as GStreamer requires when the bin is already
    // running; otherwise data could reach an inactive pad. If it fails, no element owns the
    // floating pad yet, so it is sunk and released here.
    if (activate && !gst_pad_set_active(ghost, TRUE)) {
        gst_object_ref_sink(ghost);
        gst_object_unref(ghost);
        return false;
    }
    return gst_element_add_pad(bin, ghost);
}

bool GraphHelper::checkElementHasPadLinked(GstElement* element, const char* direction)
{
    if (!element || !direction)
        return false;
    GstIterator* iterator = nullptr;
    if (strcmp(direction, "src") == 0)
        iterator = gst_element_iterate_src_pads(element);
    else if (strcmp(direction, "sink") == 0)
        iterator = gst_element_iterate_sink_pads(element);
    // Still null for a direction other than "src" or "sink", which therefore counts as not linked.
    if (!iterator)
        return false;
    bool linked = false;
    GValue item = G_VALUE_INIT;
    while (!linked && gst_iterator_next(iterator, &item) == GST_ITERATOR_OK) {
        linked = gst_pad_is_linked(GST_PAD(g_value_get_object(&item)));
        // Drops the reference to the pad just examined before the next one is fetched into the
        // same value.
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(iterator);
    return linked;
}

bool GraphHelper::isNoMoreSrcPad(GstElement* element)
{
    if (!element)
        return true;
    GstIterator* iterator = gst_element_iterate_src_pads(element);
    GValue item = G_VALUE_INIT;
    // One step is enough: GST_ITERATOR_DONE on the first call means that there is no source pad at
    // all. Whether an existing pad is linked plays no part.
    const bool none = gst_iterator_next(iterator, &item) == GST_ITERATOR_DONE;
    g_value_unset(&item);
    gst_iterator_free(iterator);
    return none;
}

void GraphHelper::releaseTeePad(GstPad* pad)
{
    if (!pad)
        return;
    g_autoptr(GstElement) parent = gst_pad_get_parent_element(pad);
    // The parent takes the pad off itself, but the reference the caller got when requesting the
    // pad remains the caller's to drop.
    if (parent)
        gst_element_release_request_pad(parent, pad);
}

GstElement* GraphHelper::getBeforeElement(GstElement* element)
{
    return neighbourThrough(element, "sink");
}

GstElement* GraphHelper::getAfterElement(GstElement* element)
{
    // Only a pad named exactly "src" is followed. A tee, whose outputs are named like "src_0",
    // gives null even when its branches are linked.
    return neighbourThrough(element, "src");
}

// Finds the type by experiment, video first. For a raw audio pad the video capsfilter fails to
// link and is removed, then the audio one links and 2 is returned. A pad that could accept either
// counts as video, and a compressed stream matches neither.
int GraphHelper::guessMediaType(GstElement* bin, GstPad* pad, GstElement** capsfilter)
{
    static const struct {
        const char* caps;
        int type;
    } kTrials[] = {{"video/x-raw", KIV_MEDIA_TYPE_VIDEO}, {"audio/x-raw", KIV_MEDIA_TYPE_AUDIO}};
    if (!bin || !pad)
        return KIV_MEDIA_TYPE_NONE;
    for (const auto& trial : kTrials) {
        bool created = false;
        GstElement* linked = tryCapsfilter(bin, pad, trial.caps, &created);
        if (!created) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to create capsfilter element");
            return KIV_MEDIA_TYPE_NONE;
        }
        if (linked) {
            // Written only on success, with a pointer the bin owns. The capsfilter's state is not
            // raised here, so in a running bin the caller still has to bring it up to the bin's
            // state.
            if (capsfilter)
                *capsfilter = linked;
            return trial.type;
        }
    }
    return KIV_MEDIA_TYPE_NONE;
}

bool GraphHelper::removeElement(GstElement* bin, GstElement** element)
{
    if (!bin || !element || !*element)
        return true;
    // Locked, the element no longer follows the bin's state changes while it leaves.
    gst_element_set_locked_state(*element, TRUE);
    // An element must be back in GST_STATE_NULL before its last reference goes, and gst_bin_remove
    // drops the one the bin holds. After that the pointer may be dangling, hence the null.
    gst_element_set_state(*element, GST_STATE_NULL);
    gst_bin_remove(GST_BIN(bin), *element);
    *element = nullptr;
    return true;
}

bool GraphHelper::removeElement(GstElement** element)
{
    if (!element || !*element)
        return true;
    // This reference keeps the parent alive until the removal has returned. An element without a
    // parent has no bin to leave, so its reference is dropped directly.
    g_autoptr(GstObject) parent = gst_element_get_parent(*element);
    if (!parent) {
        releaseElement(*element);
        *element = nullptr;
        return true;
    }
    return removeElement(GST_ELEMENT(parent), element);
}

bool GraphHelper::changePipelineState(GstElement* element, GstState state)
{
    // An asynchronous change passes the first test and is then waited for. Only
    // GST_STATE_CHANGE_SUCCESS counts: a timeout after 5 s gives false, and so does the no-preroll
    // result of a live source going to PAUSED. A timeout does not cancel the change, which may
    // still complete later.
    const bool done = element && gst_element_set_state(element, state) != GST_STATE_CHANGE_FAILURE
        && gst_element_get_state(element, nullptr, nullptr, 5 * GST_SECOND) == GST_STATE_CHANGE_SUCCESS;
    if (!done)
        KIVLOG(LOG_LEVEL_ERROR, "failed to change pipeline to %d", state);
    return done;
}

bool GraphHelper::changePipelineStateByThread(GstElement* element, GstState state)
{
    StateChangeRequest request{element, state, false};
    auto* worker = new KivThread();
    // The lambda captures nothing so that it can be passed as a plain function; its data travels
    // through the void pointer. That address lies in this stack frame, so the function must not
    // return before the worker ends. The result stays false unless the change succeeds.
    worker->startThread(1, [](void* data) -> int {
        auto* request = static_cast<StateChangeRequest*>(data);
        if (!GraphHelper::changePipelineState(request->element, request->state)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to change pipeline state %d", request->state);
            return 0;
        }
        request->result = true;
        return 0;
    }, &request);
    // Deleting the worker waits until the change has returned.
    delete worker;
    return request.result;
}

bool GraphHelper::isMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    // The main thread is the one the application object lives in, so the answer is false as long
    // as no such object exists.
    return app && QThread::currentThread() == app->thread();
}

gboolean GraphHelper::generateGraphDotFile(void* data)
{
    // Read but not freed here: the request and its bin must stay alive until an idle callback has
    // run, and the request remains the caller's to release.
    const auto* request = static_cast<const DotFileData*>(data);
    const char* directory = g_getenv("GST_DEBUG_DUMP_DOT_DIR");
    if (!directory) {
        KIVLOG(LOG_LEVEL_ERROR, "GST_DEBUG_DUMP_DOT_DIR environment variable not set");
        return FALSE;
    }
    if (!request || !request->bin || request->fileName.isEmpty())
        return FALSE;
    KIVLOG(LOG_LEVEL_DEBUG, "generate pipeline dot file [location: %s", directory);
    // Fetched as text rather than written by GStreamer itself, so that it passes through the mask
    // before it reaches the disk. The full detail level includes element property values, which is
    // where the secrets would show.
    g_autofree gchar* dot = gst_debug_bin_to_dot_data(GST_BIN(request->bin), GST_DEBUG_GRAPH_SHOW_ALL);
    // Stream keys and credentials of sinks and sources must not leave the process in a dot file.
    QFile file(QString::fromUtf8(directory) + QLatin1Char('/')
               + QString::fromUtf8(request->fileName) + QStringLiteral(".dot"));
    // Truncation replaces an earlier dump of the same name. Directory "/tmp" and file name "main"
    // give "/tmp/main.dot".
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to open dot file %s", request->fileName.constData());
        return FALSE;
    }
    file.write(maskSecretsInDotText(QByteArray(dot)));
    return FALSE;
}

QByteArray GraphHelper::maskSecretsInDotText(const QByteArray& dot)
{
    // In a dot label each parameter follows a literal "\n" as name=value; an escaped value ends at
    // the next unescaped "\n" or quote.
    static const QRegularExpression kSecret(QStringLiteral(
        R"(\\n(location|uri|stream|streamkey|stream-key|streamid|key|passphrase|password|passwd|)"
        R"(user|username|user-id|user-pw|proxy|http-proxy|proxy-id|proxy-pw|proxy-user|proxy-passwd|)"
        R"(turn-server|token|secure-token|cookies|extra-headers)"
        R"()=(?:\\\\|\\[^n]|[^\\"])*)"));
    QString text = QString::fromUtf8(dot);
    text.replace(kSecret, QStringLiteral("\\n\\1=***"));
    return text.toUtf8();
}
